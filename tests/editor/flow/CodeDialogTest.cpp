// The code-execution, arrange and loop command dialogs in real windows.
#include "framework/Base.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdStageParts.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/CodeIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class cCodeDialogTest : public cCmdPageTest {
protected:
    void SetUp() override
    {
        SetVarNames(m_vCommon, { "", "所持金", "残機" });
        SetVarNames(m_vStage, { "", "扉" });
        cFlowProject project;
        project.m_lpCommonVars = &m_vCommon;
        project.m_lpStageVars = &m_vStage;
        SetFlowProject(project);
        cCmdPageTest::SetUp();
    }
    void TearDown() override
    {
        SetFlowProject(cFlowProject());
        cCmdPageTest::TearDown();
    }

    cVector<cEdVarName> m_vCommon, m_vStage;
};

// The first kind with arrangeable settings, and one without, from the
// catalogue.
void KindsOfTheCatalogue(int* lpWith, int* lpWithout)
{
    if (g_ArrangeCatalogue.empty()) {
        BuildArrangeCatalogue();
    }
    *lpWith = *lpWithout = -1;
    for (int k = 1; k < (int)g_ArrangeCatalogue.size() && k < CMD_KIND_COUNT; k++) {
        if (g_ArrangeCatalogue[k].empty()) {
            if (*lpWithout < 0) {
                *lpWithout = k;
            }
        } else if (*lpWith < 0) {
            *lpWith = k;
        }
    }
}

} // namespace

// OK runs the checker on the line: a fault keeps the dialog open with the
// checker's own message, a passing line is stored.
TEST_F(cCodeDialogTest, TheCodeIsStoredOnlyWhenTheCheckerPassesIt)
{
    std::vector<std::string> vErrors;
    std::string strKept;
    ASSERT_TRUE(InsertNew(CMD_CODE, "コードの実行",
                          [](HWND h) {
                              Type(h, IDC_CD_TEXT, "hp=hp+10");
                              Press(h, IDC_DLG_OK);
                          },
                          { On("エラー",
                               [&](HWND h) {
                                   vErrors.push_back(ItemText(h, 0xFFFF));
                                   Press(h, IDOK);
                               }),
                            [&] {
                                HWND h = FindDialog("コードの実行");
                                if (!h || FindDialog("エラー")) {
                                    return false;
                                }
                                strKept = ItemText(h, IDC_CD_TEXT);
                                Type(h, IDC_CD_TEXT, "C5 = rand(0,5)");
                                Press(h, IDC_DLG_OK);
                                return true;
                            } }));
    EXPECT_EQ((std::vector<std::string>{ "定数 \"hp=hp+10\" が認識できません！" }), vErrors);
    EXPECT_EQ("hp=hp+10", strKept);
    const cEdFlowCmd& cmd = Page().m_vCmds[1];
    EXPECT_EQ("C5 = rand(0,5)", cmd.m_strText);
    EXPECT_EQ(1, cmd.m_bParallel);
    EXPECT_EQ(0, cmd.m_nTime);
    EXPECT_TRUE(cmd.m_vecParam.empty());
    // An empty line goes to the checker like any other, and passes.
    ASSERT_TRUE(InsertNew(CMD_CODE, "コードの実行", [](HWND h) { Press(h, IDC_DLG_OK); }));
    EXPECT_EQ("", Page().m_vCmds[1].m_strText);
}

TEST_F(cCodeDialogTest, TheArrangeListsTheSettingsOfTheChosenKindAndItsVariables)
{
    int nWith = -1, nWithout = -1;
    KindsOfTheCatalogue(&nWith, &nWithout);
    ASSERT_GT(nWith, 0);
    ASSERT_GT(nWithout, 0);
    std::vector<std::string> vKinds, vSettings, vNone, vChara, vStage;
    std::vector<BOOL> vOff, vOn, vCharaOn;
    const std::initializer_list<int> ids = { IDC_AR_SCOPE, IDC_AR_VAR, IDC_AR_OPERATOR, IDC_AR_RENAME };
    auto enables = [&](HWND h) {
        std::vector<BOOL> v;
        for (int nId : ids) {
            v.push_back(Enabled(h, nId));
        }
        return v;
    };
    ASSERT_TRUE(InsertNew(CMD_ARRANGE, "アレンジ", [&](HWND h) {
        vKinds = ComboLines(h, IDC_AR_KIND);
        Pick(h, IDC_AR_KIND, nWithout - 1);
        vNone = ComboLines(h, IDC_AR_PARAM);
        vOff = enables(h);
        Pick(h, IDC_AR_KIND, nWith - 1);
        vSettings = ComboLines(h, IDC_AR_PARAM);
        vOn = enables(h);
        Pick(h, IDC_AR_SCOPE, 1);
        vStage = ComboLines(h, IDC_AR_VAR);
        Pick(h, IDC_AR_SCOPE, 2);
        vChara = ComboLines(h, IDC_AR_VAR);
        vCharaOn = enables(h);
        Pick(h, IDC_AR_VAR, 7);
        Pick(h, IDC_AR_OPERATOR, 3);
        Press(h, IDC_DLG_OK);
    }));
    ASSERT_EQ(39u, vKinds.size());
    EXPECT_EQ("ウエイト", vKinds[0]);
    EXPECT_EQ("ループ", vKinds[38]);
    EXPECT_EQ((std::vector<std::string>{ "×　非対応" }), vNone);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE, FALSE, FALSE }), vOff);
    ASSERT_EQ(g_ArrangeCatalogue[nWith].size(), vSettings.size());
    EXPECT_EQ(std::string(g_ArrangeCatalogue[nWith][0].m_strName), vSettings[0]);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, TRUE, TRUE }), vOn);
    EXPECT_EQ((std::vector<std::string>{ "001 扉" }), vStage);
    ASSERT_EQ(8u, vChara.size());
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, TRUE, FALSE }), vCharaOn);
    EXPECT_EQ((std::vector<int>{ nWith, 0, 3, 2, 8 }), Params(1));
    EXPECT_EQ(1, Page().m_vCmds[1].m_bParallel);
}

TEST_F(cCodeDialogTest, TheLoopClampsItsCountsAndCancelWritesNothing)
{
    ASSERT_TRUE(InsertNew(CMD_LOOP, "ループ", [](HWND h) {
        Type(h, IDC_LP_COUNT, "1000");
        Type(h, IDC_LP_TIMES, "0");
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ((std::vector<int>{ 1, 999 }), Params(1));
    const struct {
        int nKind;
        const char* lpCaption;
    } cases[] = { { CMD_CODE, "コードの実行" }, { CMD_ARRANGE, "アレンジ" }, { CMD_LOOP, "ループ" } };
    for (const auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_nTime = 3;
        cmd.m_strText = "hp = 1";
        cmd.Validate();
        Page().m_vCmds.resize(1);
        Page().m_vCmds[0] = cmd;
        Page().Cmds().Refill();
        Page().Choose(0);
        cDialogScript script({ On(c.lpCaption, [](HWND h) {
            for (int nId : { IDC_CD_TEXT, IDC_LP_COUNT }) {
                if (GetDlgItem(h, nId)) {
                    Type(h, nId, "7");
                }
            }
            if (GetDlgItem(h, IDC_AR_KIND)) {
                Pick(h, IDC_AR_KIND, 5);
            }
            Press(h, IDC_DLG_CANCEL);
        }) });
        EXPECT_EQ(0, EditCommand(Page().Cmds(), &m_Windows)) << c.lpCaption;
        EXPECT_TRUE(script.Finished()) << c.lpCaption;
        EXPECT_TRUE(cmd == Page().m_vCmds[0]) << c.lpCaption;
    }
}

TEST_F(cCodeDialogTest, EachDialogLaysOutCleanlyAtItsSize)
{
    ExpectCleanDialogs({ { CMD_CODE, "コードの実行", 311, 261 },
                         { CMD_ARRANGE, "アレンジ", 430, 161 },
                         { CMD_LOOP, "ループ", 245, 101 } });
}
