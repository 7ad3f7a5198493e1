#include "framework/Base.h"
#include "editor/data/Cond.h"
#include "editor/database/CharaBasicPage.h"
#include "resources/editor/database/CharaDataIds.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "tests/editor/database/DataWindowChecks.h"

#include <prsht.h>

#include <string>
#include <vector>

namespace {

const int BASIC = 0;
const int GRAPHIC = 1;

class cCharaBasic : public cCharaWindowTest {
protected:
    void SetUp() override
    {
        cCharaWindowTest::SetUp();
        g_nCharaSheetPage = BASIC;
        g_vAppearCondClip.clear();
    }
    void TearDown() override
    {
        cCharaWindowTest::TearDown();
        g_vAppearCondClip.clear();
    }
    int ComboCount(WORD nId) { return (int)SendDlgItemMessageA(Page(BASIC), nId, CB_GETCOUNT, 0, 0); }
    cCtrlList<cCond>& Conds() { return *static_cast<cCharaBasicPage*>(PageObject(BASIC))->GetCondList(); }
    std::vector<std::string> CondRows()
    {
        std::vector<std::string> v;
        HWND hList = GetDlgItem(Page(BASIC), IDC_CB_CONDS);
        int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            char sz[256] = "";
            SendMessageA(hList, LB_GETTEXT, i, (LPARAM)sz);
            v.push_back(sz);
        }
        return v;
    }
};

cCond Distance(int nTarget, int nValue)
{
    cCond c;
    c.m_cKind = COND_DISTANCE;
    c.m_cLeftSubject = (char)nTarget;
    c.m_nValue = nValue;
    return c;
}

TEST_F(cCharaBasic, TheWindowOpensOnTheBasicPageWhichShowsTheRecord)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[2];
    rec.m_cForce = 3;
    rec.m_sStartX = -12;
    Open(EDIT_KIND_STAGE, &rec, 2);
    EXPECT_EQ(BASIC, g_lpCharaSheet->GetPage());
    EXPECT_EQ("chara2", EditText(BASIC, IDC_CB_NAME));
    EXPECT_EQ("3", EditText(BASIC, IDC_CB_FORCE));
    EXPECT_EQ("-12", EditText(BASIC, IDC_CB_START_X));
    EXPECT_EQ(CONTROL_COMPUTER, ComboPos(BASIC, IDC_CB_CONTROL));
    char szTab[8] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szTab;
    item.cchTextMax = sizeof(szTab);
    SendMessageA((HWND)SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0), TCM_GETITEMA, 0, (LPARAM)&item);
    EXPECT_STREQ("1", szTab);
    Press(PSBTN_CANCEL);
}

TEST_F(cCharaBasic, TheSourcesFollowTheEditorKind)
{
    for (const EDITPLACE& c : EditPlaces(2, 1, 1)) {
        g_nCharaSheetPage = BASIC;
        Open(c.nKind, RecordOf(c.nKind, c.nIndex), c.nIndex);
        ExpectSources(Page(BASIC), IDC_CB_SOURCE, c);
        // No source chosen: no entry to choose.
        EXPECT_FALSE(IsEnabledItem(BASIC, IDC_CB_ENTRY)) << c.nKind;
        Press(PSBTN_CANCEL);
    }
}

TEST_F(cCharaBasic, APlacedCharactersControlStaysDisabledWhateverTheSource)
{
    Open(EDIT_KIND_CELL, RecordOf(EDIT_KIND_CELL, 2), 2);
    for (int nSource : { 0, 1, 2, 0 }) {
        SelectCombo(BASIC, IDC_CB_SOURCE, nSource);
        EXPECT_FALSE(IsEnabledItem(BASIC, IDC_CB_CONTROL)) << nSource;
        EXPECT_FALSE(IsEnabledItem(BASIC, IDC_INHERIT_2)) << nSource;
        EXPECT_EQ(nSource != 0, IsEnabledItem(BASIC, IDC_CB_ENTRY)) << nSource;
        EXPECT_EQ(nSource != 0, IsEnabledItem(BASIC, IDC_INHERIT_1)) << nSource;
    }
    // The stage palette's four entries 1..4 as "%03d %s".
    SelectCombo(BASIC, IDC_CB_SOURCE, 2);
    ASSERT_EQ(4, ComboCount(IDC_CB_ENTRY));
    char szLine[64] = "";
    SendDlgItemMessageA(Page(BASIC), IDC_CB_ENTRY, CB_GETLBTEXT, 2, (LPARAM)szLine);
    EXPECT_STREQ("003 chara3", szLine);
    Press(PSBTN_CANCEL);
}

TEST_F(cCharaBasic, CheckingTheNameGroupTakesTheSourcesNameAndGreysTheEdit)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[1];
    rec.m_cSrcKind = SRC_COMMON;
    rec.m_sSrcIndex = 2;
    Open(EDIT_KIND_STAGE, &rec, 1);
    EXPECT_TRUE(IsEnabledItem(BASIC, IDC_CB_ENTRY));
    EXPECT_EQ(1, ComboPos(BASIC, IDC_CB_ENTRY));
    Click(BASIC, IDC_INHERIT_1);
    EXPECT_EQ("chara22", EditText(BASIC, IDC_CB_NAME));
    EXPECT_FALSE(IsEnabledItem(BASIC, IDC_CB_NAME));
    // Another entry: the checked group follows it at once.
    SelectCombo(BASIC, IDC_CB_ENTRY, 2);
    EXPECT_EQ("chara23", EditText(BASIC, IDC_CB_NAME));
    Click(BASIC, IDC_INHERIT_1);
    EXPECT_TRUE(IsEnabledItem(BASIC, IDC_CB_NAME));
    EXPECT_EQ("chara23", EditText(BASIC, IDC_CB_NAME));
    Press(PSBTN_OK);
    EXPECT_EQ("chara23", m_Stage.m_vCharaPalette[1].m_strName);
    EXPECT_EQ(3, m_Stage.m_vCharaPalette[1].m_sSrcIndex);
    EXPECT_EQ(0, m_Stage.m_vCharaPalette[1].m_bbInherit[0]);
}

TEST_F(cCharaBasic, NoSourceClearsTheInheritanceFlagsOfEveryPage)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[1];
    rec.m_cSrcKind = SRC_COMMON;
    rec.m_sSrcIndex = 1;
    rec.m_bbInherit.assign(CHARA_GROUP_COUNT, 0);
    for (int nFlag : { 0, 5, 11, 23, 35 }) {
        rec.m_bbInherit[(size_t)nFlag] = 1;
    }
    Open(EDIT_KIND_STAGE, &rec, 1);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(Page(BASIC), IDC_INHERIT_1));
    SelectCombo(BASIC, IDC_CB_SOURCE, 0);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(Page(BASIC), IDC_INHERIT_1));
    for (WORD nId : { IDC_INHERIT_1, IDC_INHERIT_5, IDC_INHERIT_9 }) {
        EXPECT_FALSE(IsEnabledItem(BASIC, nId)) << nId;
    }
    EXPECT_TRUE(IsEnabledItem(BASIC, IDC_CB_NAME));
    Press(PSBTN_OK);
    const cEdChara& after = m_Stage.m_vCharaPalette[1];
    EXPECT_EQ(SRC_NONE, after.m_cSrcKind);
    for (size_t i = 0; i < after.m_bbInherit.size(); i++) {
        EXPECT_EQ(0, after.m_bbInherit[i]) << i;
    }
}

TEST_F(cCharaBasic, APlayerHasNoAppearanceConditionsNorClonesUnlessInherited)
{
    Open(EDIT_KIND_COMMON, RecordOf(EDIT_KIND_COMMON, 1), 1);
    const WORD ids[] = { IDC_CB_CONDS, IDC_CB_INSERT, IDC_CB_EDIT, IDC_CB_DELETE, IDC_CB_JUDGE, IDC_CB_ONCE,
                         IDC_CB_CLONES, IDC_CB_CLONES_SPIN };
    for (WORD nId : ids) {
        EXPECT_TRUE(IsEnabledItem(BASIC, nId)) << nId;
    }
    SelectCombo(BASIC, IDC_CB_CONTROL, CONTROL_PLAYER);
    for (WORD nId : ids) {
        EXPECT_FALSE(IsEnabledItem(BASIC, nId)) << nId;
    }
    EXPECT_TRUE(IsEnabledItem(BASIC, IDC_CB_FORCE));
    SelectCombo(BASIC, IDC_CB_CONTROL, CONTROL_COMPUTER);
    EXPECT_TRUE(IsEnabledItem(BASIC, IDC_CB_CLONES));
    Press(PSBTN_CANCEL);
}

TEST_F(cCharaBasic, OffsetsStopAtSixHundredAndFortyAndTheFieldsReachTheRecordOnOk)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    SetEdit(BASIC, IDC_CB_NAME, "スライム");
    SetEdit(BASIC, IDC_CB_START_X, "640");
    SetEdit(BASIC, IDC_CB_START_Y, "-640");
    SetEdit(BASIC, IDC_CB_CLONE_X, "700");
    SetEdit(BASIC, IDC_CB_CLONE_Y, "-641");
    SetEdit(BASIC, IDC_CB_FORCE, "8");
    SetEdit(BASIC, IDC_CB_CHARA_ID, "99");
    SetEdit(BASIC, IDC_CB_CLONES, "33");
    Click(BASIC, IDC_CB_FACE_RIGHT);
    Click(BASIC, IDC_CB_INVERT_Y);
    SelectCombo(BASIC, IDC_CB_JUDGE, 1);
    Press(PSBTN_OK);
    EXPECT_EQ("スライム", m_Default.m_strName);
    EXPECT_EQ(640, m_Default.m_sStartX);
    EXPECT_EQ(-640, m_Default.m_sStartY);
    EXPECT_EQ(640, m_Default.m_sCloneX);
    EXPECT_EQ(-640, m_Default.m_sCloneY);
    EXPECT_EQ(7, m_Default.m_cForce);
    EXPECT_EQ(99, m_Default.m_cCharaId);
    EXPECT_EQ(32, m_Default.m_cClones);
    EXPECT_EQ(1, m_Default.m_cFaceRight);
    EXPECT_EQ(0, m_Default.m_cInvertX);
    EXPECT_EQ(1, m_Default.m_cInvertY);
    EXPECT_EQ(1, m_Default.m_cJudge);
}

TEST_F(cCharaBasic, TheNameTakesAtMostTwentyBytes)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    SetEdit(BASIC, IDC_CB_NAME, "abcdefghijklmnopqrstuvwxyz");
    Press(PSBTN_OK);
    EXPECT_EQ("abcdefghijklmnopqrst", m_Default.m_strName);
}

TEST_F(cCharaBasic, ConditionsShowTheirLinesAndTheClipboardComesInAndGoesBack)
{
    cEdChara& rec = m_vCommon[1];
    rec.m_vCond = { Distance(0, 100) };
    g_vAppearCondClip = { Distance(4, 3) };
    Open(EDIT_KIND_COMMON, &rec, 1);
    std::vector<std::string> rows = CondRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("距離条件 ： 主人公 が 横 100 以内", rows[0]);
    // The shared clipboard pastes before the selected row.
    EXPECT_EQ(1, Conds().Paste());
    rows = CondRows();
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("距離条件 ： ターゲット4 が 横 3 以内", rows[0]);
    // Copy the first row: the clipboard goes back when the page goes.
    Conds().SelectOnly(1, TRUE);
    EXPECT_EQ(1, Conds().Copy());
    Press(PSBTN_OK);
    ASSERT_EQ(2u, rec.m_vCond.size());
    EXPECT_EQ(4, rec.m_vCond[0].m_cLeftSubject);
    EXPECT_EQ(0, rec.m_vCond[1].m_cLeftSubject);
    ASSERT_EQ(1u, g_vAppearCondClip.size());
    EXPECT_EQ(0, g_vAppearCondClip[0].m_cLeftSubject);
    EXPECT_EQ(100, g_vAppearCondClip[0].m_nValue);
}

TEST_F(cCharaBasic, DeleteRemovesTheSelectedConditionsAndCancelWritesNothing)
{
    cEdChara& rec = m_vCommon[2];
    rec.m_vCond = { Distance(0, 1), Distance(1, 2), Distance(2, 3) };
    const std::vector<BYTE> before = ListBytes(m_vCommon);
    Open(EDIT_KIND_COMMON, &rec, 2);
    Conds().SelectOnly(1, TRUE);
    Click(BASIC, IDC_CB_DELETE);
    std::vector<std::string> rows = CondRows();
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("距離条件 ： 主人公 が 横 1 以内", rows[0]);
    EXPECT_EQ("距離条件 ： ターゲット2 が 横 3 以内", rows[1]);
    SetEdit(BASIC, IDC_CB_NAME, "changed");
    SelectTab(GRAPHIC);
    SelectTab(BASIC);
    EXPECT_EQ(2u, CondRows().size() - 1);
    Press(PSBTN_CANCEL);
    EXPECT_EQ(before, ListBytes(m_vCommon));
    EXPECT_FALSE(g_bCommonModified);
}

} // namespace
