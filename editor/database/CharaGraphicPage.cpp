#include "framework/Base.h"
#include "editor/database/CharaGraphicPage.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/database/DataContext.h"
#include "editor/database/DatabaseNames.h"
#include "editor/database/GraphicDialog.h"
#include "editor/database/GraphicRules.h"
#include "editor/data/Database.h"
#include "resources/editor/database/CharaDataIds.h"

namespace {

const cString s_SheetNames[] = { "ブロック", "キャラ", "アイテム", "ショット", "専用bmp", "" };
const cString s_OnOffNames[] = { "OFF", "ON", "" };
const cString s_RunTypeNames[] = { "通常実行", "反転実行", "往復実行", "" };
const cString s_MarkNames[] = { "表示しない", "表示する", "エディターでのみ表示", "" };
const cString s_FlightNames[] = { "OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)", "" };
const cString s_InvincibleNames[] = { "OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", "" };
const cString s_ColourNames[] = { "なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", "" };
const cString s_GiantNames[] = { "しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", "" };
const cString s_SightNames[] = { "画面内全て", "キャラを中心とした円形", "キャラの前方に円形", "キャラを中心とした正方形",
                                 "キャラの前方に正方形", "" };

const int SHEET_KIND_CHARA = 1;
const int SHEET_KIND_BITMAP = 4;

const std::vector<INHERITGROUP> s_Groups = {
    { IDC_INHERIT_1, 9, { IDC_CG_SHEET, IDC_CG_GRAPHIC, IDC_CG_GRAPHIC_LIST, IDC_CG_SHIFT } },
    { IDC_INHERIT_2, 10, { IDC_CG_ANIMESET } },
    { IDC_INHERIT_3, 11, { IDC_CG_Z } },
    { IDC_INHERIT_4, 12, { IDC_CG_TRANSPARENT } },
    { IDC_INHERIT_5, 13, { IDC_CG_INIT_EFFECT, IDC_CG_INIT_EFFECT_TYPE, IDC_CG_INIT_EFFECT_LOOP } },
    { IDC_INHERIT_6, 14, { IDC_CG_DEATH_EFFECT, IDC_CG_DEATH_EFFECT_TYPE } },
    { IDC_INHERIT_7, 15, { IDC_CG_MARK_KIND, IDC_CG_MARK, IDC_CG_MARK_LIST } },
    { IDC_INHERIT_8, 16, { IDC_CG_FIXED_DIR } },
    { IDC_INHERIT_9, 17, { IDC_CG_FLIGHT } },
    { IDC_INHERIT_10, 18, { IDC_CG_INVINCIBLE, IDC_CG_INVINCIBLE_EFFECT } },
    { IDC_INHERIT_11, 19, { IDC_CG_BLOCK } },
    { IDC_INHERIT_12, 20, { IDC_CG_GIANT } },
    { IDC_INHERIT_13, 21, { IDC_CG_SCROLL_SYNC } },
    { IDC_INHERIT_14, 22, { IDC_CG_SIGHT, IDC_CG_SIGHT_RANGE } },
};

} // namespace

class cCharaGraphicPage::cTables : public cCharaPageTables {
public:
    void Attach(cDialog* lpDialog) override
    {
        cCharaPageTables::Attach(lpDialog);
        lpDialog->AttachCtrls(m_vShort);
        lpDialog->AttachCtrls(m_vChar);
        lpDialog->AttachCtrls(m_vCombo);
        lpDialog->AttachCtrls(m_vComboShort);
        lpDialog->AttachCtrls(m_vCheck);
    }

    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vShort;
    cVector<cCtrlEntry<cCtrlEditVal<char>>> m_vChar;
    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vComboShort;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vCheck;
    cVector<cString> m_vAnimeSetNames;
    cVector<cString> m_vCharaEffectNames;
};

cCharaGraphicPage::cCharaGraphicPage(int nPage, cWindowList* lpWindowList)
    : cCharaPageOf(IDD_CHARA_GRAPHIC, nPage, s_Groups, lpWindowList)
{
    m_lpTables = MakeTables();
}



cCharaGraphicPage::cTables& cCharaGraphicPage::Tables() const
{
    return static_cast<cTables&>(*m_lpTables);
}

std::unique_ptr<cCharaPageTables> cCharaGraphicPage::MakeTables()
{
    std::unique_ptr<cTables> lpTables(new cTables);
    cTables& t = *lpTables;
    FillBase(t, { IDC_PREVIEW, IDC_PREVIEW_2 });
    t.m_vButton.resize(4);
    t.m_vButton.At(2).m_Param.Set(IDC_CG_GRAPHIC_LIST);
    t.m_vButton.At(3).m_Param.Set(IDC_CG_MARK_LIST);
    cEdDatabase* lpDb = GetDataEditorProject().lpDatabase;
    if (lpDb) {
        MakeNameLines(t.m_vAnimeSetNames, lpDb->m_vAnimeSets, 0, 2, 1, nullptr);
        MakeNameLines(t.m_vCharaEffectNames, lpDb->m_vCharaEffects, 1, 3, 0, "なし");
    }
    t.m_vShort.resize(3);
    t.m_vShort.At(0).m_Param.Set(IDC_CG_GRAPHIC, &m_Work.m_sGraphic, 1, 999, IDC_CG_GRAPHIC_SPIN, 1);
    t.m_vShort.At(1).m_Param.Set(IDC_CG_SHIFT, &m_Work.m_sGraphicOffset, -999, 999, IDC_CG_SHIFT_SPIN, 1);
    t.m_vShort.At(2).m_Param.Set(IDC_CG_MARK, &m_Work.m_sMarkNo, 0, 119, IDC_CG_MARK_SPIN, 1);
    t.m_vChar.resize(2);
    t.m_vChar.At(0).m_Param.Set(IDC_CG_Z, &m_Work.m_cZ, 0, 7, IDC_CG_Z_SPIN, 1);
    t.m_vChar.At(1).m_Param.Set(IDC_CG_SIGHT_RANGE, &m_Work.m_cSightRange, 0, 40, IDC_CG_SIGHT_RANGE_SPIN, 1);
    struct {
        WORD nId;
        char* lpValue;
        const cString* lpNames;
        int nFirst;
    } combos[] = {
        { IDC_CG_SHEET, &m_Work.m_cSheet, s_SheetNames, 0 },
        { IDC_CG_TRANSPARENT, &m_Work.m_cTransparent, s_OnOffNames, 0 },
        { IDC_CG_INIT_EFFECT_TYPE, &m_Work.m_cInitEffectType, s_RunTypeNames, 0 },
        { IDC_CG_DEATH_EFFECT_TYPE, &m_Work.m_cDeathEffectType, s_RunTypeNames, 0 },
        { IDC_CG_MARK_KIND, &m_Work.m_cMark, s_MarkNames, 0 },
        { IDC_CG_FLIGHT, &m_Work.m_cFlight, s_FlightNames, 0 },
        { IDC_CG_INVINCIBLE, &m_Work.m_cInvincible, s_InvincibleNames, 0 },
        { IDC_CG_INVINCIBLE_EFFECT, &m_Work.m_cInvincibleEffect, s_ColourNames, 0 },
        { IDC_CG_BLOCK, &m_Work.m_cBlockChara, s_OnOffNames, 0 },
        { IDC_CG_GIANT, &m_Work.m_cGiant, s_GiantNames, 1 },
        { IDC_CG_SIGHT, &m_Work.m_cSight, s_SightNames, 0 },
    };
    t.m_vCombo.resize(sizeof(combos) / sizeof(combos[0]));
    for (size_t i = 0; i < t.m_vCombo.size(); i++) {
        t.m_vCombo.At(i).m_Param.Set(combos[i].nId, combos[i].lpValue, combos[i].lpNames, combos[i].nFirst);
    }
    t.m_vComboShort.resize(3);
    t.m_vComboShort.At(0).m_Param.SetVec(IDC_CG_ANIMESET, &m_Work.m_sAnimeSet, &t.m_vAnimeSetNames, 0);
    t.m_vComboShort.At(1).m_Param.SetVec(IDC_CG_INIT_EFFECT, &m_Work.m_sInitEffect, &t.m_vCharaEffectNames, 0);
    t.m_vComboShort.At(2).m_Param.SetVec(IDC_CG_DEATH_EFFECT, &m_Work.m_sDeathEffect, &t.m_vCharaEffectNames, 0);
    t.m_vCheck.resize(3);
    t.m_vCheck.At(0).m_Param.Set(IDC_CG_INIT_EFFECT_LOOP, &m_Work.m_cInitEffectLoop);
    t.m_vCheck.At(1).m_Param.Set(IDC_CG_FIXED_DIR, &m_Work.m_cFixedDir);
    t.m_vCheck.At(2).m_Param.Set(IDC_CG_SCROLL_SYNC, &m_Work.m_cAutoScrollSync);
    return lpTables;
}

void cCharaGraphicPage::ApplySheetRule()
{
    cTables& t = Tables();
    if (!IsIdEnabled(IDC_CG_SHEET) || IsDlgButtonChecked(m_hWnd, IDC_INHERIT_1) == BST_CHECKED) {
        DrawPreviews();
        return;
    }
    cCtrlCombo<char>* lpSheet = FindCtrl(t.m_vCombo, IDC_CG_SHEET);
    cCtrlEditVal<short>* lpGraphic = FindCtrl(t.m_vShort, IDC_CG_GRAPHIC);
    cCtrlEditVal<short>* lpShift = FindCtrl(t.m_vShort, IDC_CG_SHIFT);
    if (!lpSheet || !lpGraphic || !lpShift) {
        return;
    }
    int nKind = lpSheet->GetCurData();
    if (nKind == SHEET_KIND_CHARA) {
        lpShift->Enable(TRUE);
        lpShift->SetRange(-19, 19);
        lpGraphic->SetRange(1, 119);
        EnableId(IDC_CG_GRAPHIC_LIST, TRUE);
    } else if (nKind == SHEET_KIND_BITMAP) {
        lpShift->Enable(TRUE);
        lpShift->SetRange(-239, 239);
        lpGraphic->SetRange(1, LastSpecialBitmapNumber(GetDataEditorProject().lpDatabase));
        EnableId(IDC_CG_GRAPHIC_LIST, FALSE);
    } else {
        lpShift->Enable(FALSE);
        lpGraphic->SetRange(1, 119);
        EnableId(IDC_CG_GRAPHIC_LIST, TRUE);
    }
    // The shown values follow the new ranges.
    lpGraphic->OnChange();
    lpShift->OnChange();
    DrawPreviews();
}

void cCharaGraphicPage::ApplyMarkRule()
{
    if (IsIdEnabled(IDC_CG_MARK_KIND)) {
        cCtrlCombo<char>* lpMark = FindCtrl(Tables().m_vCombo, IDC_CG_MARK_KIND);
        BOOL bShown = lpMark && lpMark->GetCurData() != 0;
        EnableId(IDC_CG_MARK, bShown);
        EnableId(IDC_CG_MARK_LIST, bShown);
    }
    DrawPreviews();
}

void cCharaGraphicPage::ApplySightRule()
{
    if (!IsIdEnabled(IDC_CG_SIGHT) || IsDlgButtonChecked(m_hWnd, IDC_INHERIT_14) == BST_CHECKED) {
        return;
    }
    if (m_Work.m_cControl == CONTROL_PLAYER) {
        cCtrlCombo<char>* lpSight = FindCtrl(Tables().m_vCombo, IDC_CG_SIGHT);
        EnableId(IDC_CG_SIGHT, TRUE);
        EnableId(IDC_CG_SIGHT_RANGE, lpSight && lpSight->GetCurData() != 0);
    } else {
        EnableId(IDC_CG_SIGHT, FALSE);
        EnableId(IDC_CG_SIGHT_RANGE, FALSE);
    }
}

void cCharaGraphicPage::ApplyRules()
{
    // The block switch is a computer character's.
    if (IsDlgButtonChecked(m_hWnd, IDC_INHERIT_11) != BST_CHECKED) {
        EnableId(IDC_CG_BLOCK, m_Work.m_cControl == CONTROL_COMPUTER);
    }
}

void cCharaGraphicPage::RunStatePass()
{
    ApplySheetRule();
    ApplyMarkRule();
    ApplySightRule();
}

void cCharaGraphicPage::Pick(WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId)
{
    cCtrlEditVal<short>* lpEdit = FindCtrl(Tables().m_vShort, nEditId);
    if (!lpEdit) {
        return;
    }
    short sNumber = lpEdit->GetValue();
    BOOL bPicked = bKind ? PickGraphic(&sNumber, nSheet, this, FindId(nButtonId))
                         : PickGraphicOnSheet(&sNumber, nSheet, this, FindId(nButtonId));
    if (bPicked) {
        lpEdit->SetValue(sNumber);
        lpEdit->ControlToData();
        DrawPreviews();
    }
}

void cCharaGraphicPage::OnPageCommand(WORD nId, WORD nCode)
{
    switch (nId) {
    case IDC_CG_SHEET:
        if (nCode == CBN_SELCHANGE) {
            ApplySheetRule();
        }
        break;
    case IDC_CG_GRAPHIC:
    case IDC_CG_SHIFT:
    case IDC_CG_MARK:
        if (nCode == EN_CHANGE) {
            DrawPreviews();
        }
        break;
    case IDC_CG_GRAPHIC_LIST:
        if (nCode == BN_CLICKED) {
            cCtrlCombo<char>* lpSheet = FindCtrl(Tables().m_vCombo, IDC_CG_SHEET);
            Pick(IDC_CG_GRAPHIC, lpSheet ? (int)lpSheet->GetCurData() : 0, TRUE, IDC_CG_GRAPHIC_LIST);
        }
        break;
    case IDC_CG_MARK_KIND:
        if (nCode == CBN_SELCHANGE) {
            ApplyMarkRule();
        }
        break;
    case IDC_CG_MARK_LIST:
        if (nCode == BN_CLICKED) {
            Pick(IDC_CG_MARK, SHEET_MARK, FALSE, IDC_CG_MARK_LIST);
        }
        break;
    case IDC_CG_FLIGHT:
    case IDC_CG_INVINCIBLE:
    case IDC_CG_BLOCK:
        if (nCode == CBN_SELCHANGE) {
            DrawPreviews();
        }
        break;
    case IDC_CG_SIGHT:
        if (nCode == CBN_SELCHANGE) {
            ApplySightRule();
        }
        break;
    default:
        break;
    }
}

cEdChara cCharaGraphicPage::MakePreview()
{
    cEdChara chara = m_Work;
    if (!m_lpTables || !HasWindow()) {
        return chara;
    }
    cTables& t = Tables();
    for (cCtrlEntry<cCtrlCombo<char>>& e : t.m_vCombo) {
        WORD nId = e.m_Ctrl.GetId();
        char cValue = e.m_Ctrl.GetCurData();
        if (nId == IDC_CG_SHEET) {
            chara.m_cSheet = cValue;
        } else if (nId == IDC_CG_FLIGHT) {
            chara.m_cFlight = cValue;
        } else if (nId == IDC_CG_INVINCIBLE) {
            chara.m_cInvincible = cValue;
        } else if (nId == IDC_CG_BLOCK) {
            chara.m_cBlockChara = cValue;
        } else if (nId == IDC_CG_MARK_KIND) {
            chara.m_cMark = cValue;
        }
    }
    for (cCtrlEntry<cCtrlEditVal<short>>& e : t.m_vShort) {
        WORD nId = e.m_Ctrl.GetId();
        short sValue = e.m_Ctrl.GetValue();
        if (nId == IDC_CG_GRAPHIC) {
            chara.m_sGraphic = sValue;
        } else if (nId == IDC_CG_SHIFT) {
            chara.m_sGraphicOffset = sValue;
        } else if (nId == IDC_CG_MARK) {
            chara.m_sMarkNo = sValue;
        }
    }
    cCtrlCombo<short>* lpAnime = FindCtrl(t.m_vComboShort, IDC_CG_ANIMESET);
    if (lpAnime) {
        chara.m_sAnimeSet = lpAnime->GetCurData();
    }
    return chara;
}
