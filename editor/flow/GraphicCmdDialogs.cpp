#include "framework/Base.h"
#include "editor/flow/GraphicCmdDialogs.h"

#include "editor/data/Database.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "framework/Dib.h"
#include "resources/editor/flow/GraphicIds.h"

namespace {

const int GRAPHIC_CHARA = 1;
const int GRAPHIC_OWN_BMP = 4;
const int PREVIEW_SIZE = 32;

// New commands of these kinds run beside the flow, taking no time.
void NewCommandRunsBeside(cEdFlowCmd& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 1;
}

const cEdDatabase* Db() { return GetFlowProject().m_lpDatabase; }

} // namespace

// --- kind 26 ----------------------------------------------------------------

cCmdGraphicDialog::cCmdGraphicDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                     cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        NewCommandRunsBeside(Cmd());
        *P(0) = 1;
        *P(1) = 1;
        *P(2) = 0;
    }
    AddCombo(m_vIntCombo, IDC_GR_KIND, P(0), g_GraphicSheetTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_GR_NUMBER, P(1), 1, 999, IDC_GR_NUMBER_UD);
    AddEdit(m_vInt, IDC_GR_SHIFT, P(2), -999, 999, IDC_GR_SHIFT_UD);
    AppendParam(m_vButton).Set(IDC_GR_PICK);
    AppendParam(m_vPicture).Set(IDC_GR_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, 155, 12);
}

void cCmdGraphicDialog::UpdateCtrlState()
{
    const int nKind = ShownInt(IDC_GR_KIND);
    cCtrlEditVal<int>* lpNumber = FindCtrl(m_vInt, IDC_GR_NUMBER);
    cCtrlEditVal<int>* lpShift = FindCtrl(m_vInt, IDC_GR_SHIFT);
    if (nKind < 0 || !lpNumber || !lpShift) {
        return;
    }
    int nMaxNumber = 119;
    if (nKind == GRAPHIC_CHARA) {
        lpShift->Enable(TRUE);
        lpShift->SetRange(-19, 19);
    } else if (nKind == GRAPHIC_OWN_BMP) {
        lpShift->Enable(TRUE);
        lpShift->SetRange(-239, 239);
        nMaxNumber = Db() ? std::max(1, (int)Db()->m_vBmpCharaExcs.size() - 1) : 1;
    } else {
        lpShift->Enable(FALSE);
    }
    lpNumber->SetRange(1, nMaxNumber);
    // The shown values are checked against the new ranges.
    lpNumber->SetValue(lpNumber->GetValue());
    lpShift->SetValue(lpShift->GetValue());
    EnableItem(IDC_GR_PICK, nKind != GRAPHIC_OWN_BMP);
    DrawPreview();
}

BOOL cCmdGraphicDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) != IDC_GR_PICK) {
        return FALSE;
    }
    const int nKind = ShownInt(IDC_GR_KIND);
    cCtrlEditVal<int>* lpNumber = FindCtrl(m_vInt, IDC_GR_NUMBER);
    if (HIWORD(wParam) == BN_CLICKED && FlowEditContext().m_lpfnPickGraphic && lpNumber && nKind >= 0 &&
        nKind != GRAPHIC_OWN_BMP) {
        short nChosen = (short)lpNumber->GetValue();
        if (FlowEditContext().m_lpfnPickGraphic(&nChosen, nKind, this, FindCtrl(m_vButton, IDC_GR_PICK))) {
            lpNumber->SetValue(nChosen);
        }
    }
    return TRUE;
}

void cCmdGraphicDialog::OnPaint()
{
    if (m_hWnd && IsInitialised()) {
        DrawPreview();
    }
}

void cCmdGraphicDialog::DrawPreview()
{
    if (!m_hWnd || m_vPicture.empty()) {
        return;
    }
    cCtrlBitmap& picture = m_vPicture.At(0).m_Ctrl;
    cDib& back = picture.GetBackBuffer();
    if (!back.GetDC()) {
        return;
    }
    back.Clear(RGB(0, 0, 0));
    cCtrlEditVal<int>* lpNumber = FindCtrl(m_vInt, IDC_GR_NUMBER);
    cCtrlEditVal<int>* lpShift = FindCtrl(m_vInt, IDC_GR_SHIFT);
    const int nKind = ShownInt(IDC_GR_KIND);
    if (FlowEditContext().m_lpfnDrawCharaGraphic && lpNumber && lpShift && nKind >= 0) {
        FlowEditContext().m_lpfnDrawCharaGraphic(back, nKind, lpNumber->GetValue(), lpShift->GetValue());
    }
    picture.Present();
}

// --- kinds 27 and 28 --------------------------------------------------------

cCmdAnimeSetDialog::cCmdAnimeSetDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                       cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        NewCommandRunsBeside(Cmd());
        *P(0) = 0;
    }
    if (Db()) {
        MakeRecordLines(m_vLines, Db()->m_vAnimeSets, 0, 1, nullptr);
    }
    AppendParam(m_vIntCombo).SetVec(IDC_AS_SET, P(0), &m_vLines, 0);
}

cCmdAnimeDialog::cCmdAnimeDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                 cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        NewCommandRunsBeside(Cmd());
        *P(0) = 1;
    }
    if (Db()) {
        MakeRecordLines(m_vLines, Db()->m_vAnimes, 1, 0, nullptr);
    }
    AppendParam(m_vIntCombo).SetVec(IDC_AN_ANIME, P(0), &m_vLines, 1);
    AppendParam(m_vIntCheck).Set(IDC_AN_END, P(1));
}

// --- kind 29 ----------------------------------------------------------------

cCmdEffectDialog::cCmdEffectDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                   cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        NewCommandRunsBeside(Cmd());
        *P(0) = 1;
        *P(6) = 100;
    }
    m_vLines.push_back(cString("エフェクトの消去"));
    if (Db()) {
        cVector<cString> vRest;
        MakeRecordLines(vRest, Db()->m_vEffects, 1, 0, nullptr);
        m_vLines.insert(m_vLines.end(), vRest.begin(), vRest.end());
    }
    AppendParam(m_vIntCombo).SetVec(IDC_EF_EFFECT, P(0), &m_vLines, 0);
    AddCombo(m_vIntCombo, IDC_EF_POS, P(1), g_DisplayPosTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_EF_UNIT, P(8), g_UnitTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_EF_X, P(2), 0, 16383, IDC_EF_X_UD);
    AddEdit(m_vInt, IDC_EF_Y, P(3), 0, 16383, IDC_EF_Y_UD);
    AddEdit(m_vInt, IDC_EF_DX, P(4), -999, 999, IDC_EF_DX_UD);
    AddEdit(m_vInt, IDC_EF_DY, P(5), -999, 999, IDC_EF_DY_UD);
    AddEdit(m_vInt, IDC_EF_SCALE, P(6), 1, 1000, IDC_EF_SCALE_UD);
    AppendParam(m_vIntCheck).Set(IDC_EF_PAUSE, P(7));
}

BOOL cCmdEffectDialog::CheckOk()
{
    Cmd().m_bParallel = IsChecked(IDC_EF_PAUSE) ? 0 : 1;
    return TRUE;
}

void cCmdEffectDialog::UpdateCtrlState()
{
    const int nEffect = ShownInt(IDC_EF_EFFECT);
    if (nEffect < 0) {
        return;
    }
    const BOOL bShow = nEffect != 0;
    EnableItem(IDC_EF_POS, bShow);
    EnableItem(IDC_EF_PAUSE, bShow);
    for (WORD nId : { IDC_EF_DX, IDC_EF_DY, IDC_EF_SCALE }) {
        EnableCtrl(m_vInt, nId, bShow);
    }
    const int nPos = ShownInt(IDC_EF_POS);
    const BOOL bCoords = bShow && nPos >= 3 && nPos <= 6;
    EnableItem(IDC_EF_UNIT, bCoords);
    EnableCtrl(m_vInt, IDC_EF_X, bCoords);
    EnableCtrl(m_vInt, IDC_EF_Y, bCoords);
}

// --- kinds 30 and 31 --------------------------------------------------------

cCmdKindEffectDialog::cCmdKindEffectDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        NewCommandRunsBeside(Cmd());
        *P(0) = 1;
    }
    const BOOL bChara = nId == IDD_CMD_CHARA_EFFECT;
    if (Db()) {
        if (bChara) {
            MakeRecordLines(m_vLines, Db()->m_vCharaEffects, 1, 0, "なし");
        } else {
            MakeRecordLines(m_vLines, Db()->m_vScrEffects, 1, 0, "なし");
        }
    } else {
        m_vLines.push_back(cString("なし"));
    }
    AppendParam(m_vIntCombo).SetVec(bChara ? IDC_CE_EFFECT : IDC_SE_EFFECT, P(0), &m_vLines, 0);
    AddCombo(m_vIntCombo, IDC_XE_RUN_TYPE, P(1), g_EffectRunTypeTable.GetRows(), 0);
    AppendParam(m_vIntCheck).Set(IDC_XE_LOOP, P(2));
}
