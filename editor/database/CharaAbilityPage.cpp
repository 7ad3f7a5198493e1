#include "framework/Base.h"
#include "editor/database/CharaAbilityPage.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/database/DataContext.h"
#include "editor/database/DatabaseNames.h"
#include "editor/data/Database.h"
#include "resources/editor/database/CharaDataIds.h"

namespace {

const cString s_BodyRangeNames[] = { "キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲",
                                     "ショット対キャラの当たり判定範囲", "32×32", "" };
const cString s_ActRangeNames[] = { "画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲", "" };
const cString s_ActJudgeNames[] = { "範囲かグループが真なら成立", "一度範囲かグループが真になると、以後無条件で成立",
                                    "範囲とグループが偽なら成立", "" };

const std::vector<INHERITGROUP> s_Groups = {
    { IDC_INHERIT_1, 23, { IDC_CA_HP } },
    { IDC_INHERIT_2, 24, { IDC_CA_SP } },
    { IDC_INHERIT_3, 25, { IDC_CA_BODY_RANGE } },
    { IDC_INHERIT_4, 26, { IDC_CA_BODY_POWER } },
    { IDC_INHERIT_5, 27, { IDC_CA_BODY_IMPACT } },
    { IDC_INHERIT_6, 28, { IDC_CA_BODY_EFFECT } },
    { IDC_INHERIT_7, 29, { IDC_CA_DEFENCE } },
    { IDC_INHERIT_8, 30, { IDC_CA_IMPACT_RESIST } },
    { IDC_INHERIT_9, 31, { IDC_CA_STOP_EASE } },
    { IDC_INHERIT_10, 32, { IDC_CA_ACT_RANGE, IDC_CA_ACT_JUDGE } },
    { IDC_INHERIT_11, 33, { IDC_CA_GROUP_ON, IDC_CA_GROUP_NO } },
    { IDC_INHERIT_12, 34, { IDC_CA_SCORE } },
    { IDC_INHERIT_13, 35, { IDC_CA_CARRY_ITEM } },
};

// The groups only a computer character has.
const std::vector<std::vector<WORD>> s_ComputerGroups = {
    { IDC_CA_ACT_RANGE, IDC_CA_ACT_JUDGE },
    { IDC_CA_GROUP_ON, IDC_CA_GROUP_NO },
    { IDC_CA_SCORE },
    { IDC_CA_CARRY_ITEM },
};

} // namespace

class cCharaAbilityPage::cTables : public cCharaPageTables {
public:
    void Attach(cDialog* lpDialog) override
    {
        cCharaPageTables::Attach(lpDialog);
        lpDialog->AttachCtrls(m_vInt);
        lpDialog->AttachCtrls(m_vChar);
        lpDialog->AttachCtrls(m_vShort);
        lpDialog->AttachCtrls(m_vCombo);
        lpDialog->AttachCtrls(m_vComboShort);
        lpDialog->AttachCtrls(m_vCheck);
    }

    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlEditVal<char>>> m_vChar;
    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vShort;
    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vComboShort;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vCheck;
    cVector<cString> m_vEffectNames;
};

cCharaAbilityPage::cCharaAbilityPage(int nPage, cWindowList* lpWindowList)
    : cCharaPageOf(IDD_CHARA_ABILITY, nPage, s_Groups, lpWindowList)
{
    m_lpTables = MakeTables();
}



std::unique_ptr<cCharaPageTables> cCharaAbilityPage::MakeTables()
{
    std::unique_ptr<cTables> lpTables(new cTables);
    cTables& t = *lpTables;
    FillBase(t, { IDC_PREVIEW });
    cEdDatabase* lpDb = GetDataEditorProject().lpDatabase;
    if (lpDb) {
        MakeNameLines(t.m_vEffectNames, lpDb->m_vEffects, 1, 2, 0, "なし");
    }
    struct {
        WORD nId;
        int* lpValue;
        int nMin;
        int nMax;
        WORD nSpin;
    } ints[] = {
        { IDC_CA_HP, &m_Work.m_nHp, 1, 999999, IDC_CA_HP_SPIN },
        { IDC_CA_SP, &m_Work.m_nSp, 0, 999999, IDC_CA_SP_SPIN },
        { IDC_CA_BODY_POWER, &m_Work.m_nBodyHitPower, -999999, 999999, IDC_CA_BODY_POWER_SPIN },
        { IDC_CA_DEFENCE, &m_Work.m_nDefence, 0, 999999, IDC_CA_DEFENCE_SPIN },
        { IDC_CA_SCORE, &m_Work.m_nScore, -999999, 999999, IDC_CA_SCORE_SPIN },
    };
    t.m_vInt.resize(sizeof(ints) / sizeof(ints[0]));
    for (size_t i = 0; i < t.m_vInt.size(); i++) {
        t.m_vInt.At(i).m_Param.Set(ints[i].nId, ints[i].lpValue, ints[i].nMin, ints[i].nMax, ints[i].nSpin, 1);
    }
    t.m_vChar.resize(2);
    t.m_vChar.At(0).m_Param.Set(IDC_CA_BODY_IMPACT, &m_Work.m_cBodyHitImpact, -20, 20, IDC_CA_BODY_IMPACT_SPIN, 1);
    t.m_vChar.At(1).m_Param.Set(IDC_CA_IMPACT_RESIST, &m_Work.m_cImpactResist, 0, 20, IDC_CA_IMPACT_RESIST_SPIN, 1);
    t.m_vShort.resize(2);
    t.m_vShort.At(0).m_Param.Set(IDC_CA_STOP_EASE, &m_Work.m_sStopEase, 0, 200, IDC_CA_STOP_EASE_SPIN, 1);
    t.m_vShort.At(1).m_Param.Set(IDC_CA_GROUP_NO, &m_Work.m_sGroupNo, 0, 59, IDC_CA_GROUP_NO_SPIN, 1);
    t.m_vCombo.resize(3);
    t.m_vCombo.At(0).m_Param.Set(IDC_CA_BODY_RANGE, &m_Work.m_cBodyHitRange, s_BodyRangeNames, 0);
    t.m_vCombo.At(1).m_Param.Set(IDC_CA_ACT_RANGE, &m_Work.m_cActionRange, s_ActRangeNames, 0);
    t.m_vCombo.At(2).m_Param.Set(IDC_CA_ACT_JUDGE, &m_Work.m_cActionJudge, s_ActJudgeNames, 0);
    t.m_vComboShort.resize(1);
    t.m_vComboShort.At(0).m_Param.SetVec(IDC_CA_BODY_EFFECT, &m_Work.m_sBodyHitEffect, &t.m_vEffectNames, 0);
    t.m_vCheck.resize(2);
    t.m_vCheck.At(0).m_Param.Set(IDC_CA_GROUP_ON, &m_Work.m_cHasGroup);
    t.m_vCheck.At(1).m_Param.Set(IDC_CA_CARRY_ITEM, &m_Work.m_cCarrySameCell);
    return lpTables;
}

void cCharaAbilityPage::ApplyRules()
{
    EnableGroupsWhen(s_ComputerGroups, m_Work.m_cControl == CONTROL_COMPUTER);
}

void cCharaAbilityPage::ApplyGroupRule()
{
    if (IsIdEnabled(IDC_CA_GROUP_ON) && IsDlgButtonChecked(m_hWnd, IDC_INHERIT_11) != BST_CHECKED) {
        EnableId(IDC_CA_GROUP_NO, IsDlgButtonChecked(m_hWnd, IDC_CA_GROUP_ON) == BST_CHECKED);
    }
}

void cCharaAbilityPage::RunStatePass()
{
    ApplyGroupRule();
}

void cCharaAbilityPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (nId == IDC_CA_GROUP_ON && nCode == BN_CLICKED) {
        ApplyGroupRule();
    }
}
