#include "framework/Base.h"
#include "editor/database/EffectKindPages.h"
#include "framework/Dib.h"
#include "resources/editor/controls/ListCommandIds.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

const WORD PARAM_IDS[EFFECT_PARAM_COUNT] = { IDC_DB_PARAM_1, IDC_DB_PARAM_2, IDC_DB_PARAM_3, IDC_DB_PARAM_4,
                                             IDC_DB_PARAM_5 };
const WORD SPIN_IDS[EFFECT_PARAM_COUNT] = { IDC_DB_PARAM_1_SPIN, IDC_DB_PARAM_2_SPIN, IDC_DB_PARAM_3_SPIN,
                                            IDC_DB_PARAM_4_SPIN, IDC_DB_PARAM_5_SPIN };
const WORD LABEL_IDS[EFFECT_PARAM_COUNT] = { IDC_DB_PARAM_1_LABEL, IDC_DB_PARAM_2_LABEL, IDC_DB_PARAM_3_LABEL,
                                             IDC_DB_PARAM_4_LABEL, IDC_DB_PARAM_5_LABEL };
// The colour change's palette index is its fourth parameter.
const int SWATCH_PARAM = 3;
const int SWATCH_SIZE = 32;
// Paste by key and by menu: the pasted record becomes the current one.
const WORD PASTE_IDS[] = { 40007, 40040 };

//                                                   item  multi numbers min  max leading append no-sel
const LISTSETTINGS g_ScrEffectListSettings = { IDC_DB_SCREEN_EFFECT_LIST, TRUE, TRUE, 1, 999, 1, TRUE, FALSE };

} // namespace

const EFFECTCATALOGUE g_CharaEffectCatalogue = { g_CharaEffectNameTable, g_CharaEffectNoteTable,
                                                 g_CharaEffectParamTable, CHARA_EFFECT_KIND_COUNT, 13 };
const EFFECTCATALOGUE g_ScrEffectCatalogue = { g_ScrEffectNameTable, g_ScrEffectNoteTable, g_ScrEffectParamTable,
                                               SCR_EFFECT_KIND_COUNT, 0 };

template <class T>
cKindEffectPage<T>::cKindEffectPage(WORD nDialogId, const LISTSETTINGS& settings, cVector<T>* lpSource,
                                    cWindowList* lpWindowList, const EFFECTCATALOGUE& catalogue)
    : cRecordPage<T>(nDialogId, settings, lpSource, lpWindowList), m_Catalogue(catalogue), m_nRememberedKind(-1)
{
    this->m_vEdit.resize(1);
    this->m_vEdit.At(0).m_Param.Set(IDC_DB_NAME, &this->m_Current.m_strName, 12, TRUE);
    this->BindButtons({});
    m_vKind.resize(1);
    m_vKind.At(0).m_Param.Set(IDC_DB_EFFECT_KIND, &this->m_Current.m_nKind, catalogue.lpNames, 1);
    m_vParam.resize(EFFECT_PARAM_COUNT);
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        m_vParam.At((size_t)i).m_Param.Set(PARAM_IDS[i], &this->m_Current.m_anParam[i], 0, 9999, SPIN_IDS[i], 1);
    }
    if (catalogue.nSwatchKind) {
        m_vSwatch.resize(1);
        m_vSwatch.At(0).m_Param.Set(IDC_DB_SWATCH, SWATCH_SIZE, SWATCH_SIZE, -1, -1);
    }
}

template <class T>
void cKindEffectPage<T>::AttachPageTables()
{
    this->AttachCtrls(m_vKind);
    this->AttachCtrls(m_vParam);
    this->AttachCtrls(m_vSwatch);
}

template <class T>
void cKindEffectPage<T>::AfterInit()
{
    UpdateKindCtrls(TRUE, TRUE);
}

template <class T>
int cKindEffectPage<T>::ShownKind() const
{
    int nKind = m_vKind.At(0).m_Ctrl.GetCurData();
    return (nKind >= 1 && nKind <= m_Catalogue.nKinds) ? nKind : 0;
}

template <class T>
void cKindEffectPage<T>::UpdateKindCtrls(BOOL bRanges, BOOL bDefaults)
{
    HWND hPage = this->m_hWnd;
    int nKind = ShownKind();
    SetDlgItemTextA(hPage, IDC_DB_EFFECT_NOTE, nKind ? m_Catalogue.lpNotes[nKind - 1].c_str() : "");
    const cEffectParam* lpParams = m_Catalogue.lpParams[nKind];
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        const cEffectParam& param = lpParams[i];
        SetDlgItemTextA(hPage, LABEL_IDS[i], param.m_strLabel.c_str());
        Param(i).Enable(!param.m_strLabel.empty());
        if (bRanges) {
            Param(i).SetRange(param.m_nMin, param.m_nMax);
            Param(i).SetValue(Param(i).GetValue());
        }
    }
    if (m_Catalogue.nSwatchKind) {
        BOOL bSwatch = nKind == m_Catalogue.nSwatchKind;
        ShowWindow(GetDlgItem(hPage, IDC_DB_SWATCH), bSwatch ? SW_SHOW : SW_HIDE);
        if (bSwatch) {
            DrawColourSwatch();
        }
    }
    if (bDefaults) {
        if (m_nRememberedKind != -1 && m_nRememberedKind != nKind) {
            for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
                Param(i).SetValue(lpParams[i].m_nDefault);
            }
        }
        m_nRememberedKind = nKind;
    }
}

template <class T>
void cKindEffectPage<T>::WidenParamRanges()
{
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        Param(i).SetRange(-9999, 9999);
    }
}

template <class T>
void cKindEffectPage<T>::OnRecordChanged()
{
    // Wide first, so the record's stored values are not clamped by the
    // previous kind's ranges before its own apply.
    WidenParamRanges();
    this->List().OnSelChange();
    this->RefreshExcept(0, &this->List());
    if (this->m_bInitialised) {
        UpdateKindCtrls(TRUE, FALSE);
    }
}

template <class T>
void cKindEffectPage<T>::AfterListCommand(WORD nId)
{
    BOOL bPaste = nId == PASTE_IDS[0] || nId == PASTE_IDS[1];
    if (nId == IDC_DB_COUNT || bPaste) {
        OnRecordChanged();
    }
}

template <class T>
BOOL cKindEffectPage<T>::OnPageCommand(WORD nId, WORD nCode)
{
    if (nId == IDC_DB_EFFECT_KIND && nCode == CBN_SELCHANGE && this->m_bInitialised) {
        UpdateKindCtrls(TRUE, TRUE);
    }
    return TRUE;
}

template <class T>
void cKindEffectPage<T>::UpdatePageState()
{
    if (m_Catalogue.nSwatchKind && ShownKind() == m_Catalogue.nSwatchKind) {
        DrawColourSwatch();
    }
}

template <class T>
cDib* cKindEffectPage<T>::GetSwatchImage()
{
    return this->HasWindow() && !m_vSwatch.empty() ? &m_vSwatch.At(0).m_Ctrl.GetBackBuffer() : nullptr;
}

template <class T>
void cKindEffectPage<T>::DrawColourSwatch()
{
    cDib* lpImage = GetSwatchImage();
    if (!this->m_bInitialised || !lpImage || !lpImage->GetDC()) {
        return;
    }
    char szText[16] = "";
    GetDlgItemTextA(this->m_hWnd, PARAM_IDS[SWATCH_PARAM], szText, sizeof(szText));
    int nIndex = atoi(szText) & 0xFF;
    const RGBQUAD& rgb = g_DibPalette.rgbEntries[nIndex];
    lpImage->Clear(RGB(rgb.rgbRed, rgb.rgbGreen, rgb.rgbBlue));
    m_vSwatch.At(0).m_Ctrl.Present();
}

template class cKindEffectPage<cEdCharaEffect>;
template class cKindEffectPage<cEdScrEffect>;

cCharaEffectPage::cCharaEffectPage(cVector<cEdCharaEffect>* lpSource, cWindowList* lpWindowList)
    : cKindEffectPage<cEdCharaEffect>(IDD_DB_CHARA_EFFECT, g_CharaEffectListSettings, lpSource, lpWindowList,
                                      g_CharaEffectCatalogue)
{
}

cScrEffectPage::cScrEffectPage(cVector<cEdScrEffect>* lpSource, cWindowList* lpWindowList)
    : cKindEffectPage<cEdScrEffect>(IDD_DB_SCREEN_EFFECT, g_ScrEffectListSettings, lpSource, lpWindowList,
                                    g_ScrEffectCatalogue)
{
}
