// The flow-operation, stage-clear, message, warp and target command dialogs
// in real windows: defaults, what OK stores, Cancel, clamping, the enabling
// rules and the layout of each dialog.
#include "framework/Base.h"
#include "editor/data/EdMove.h"
#include "editor/data/EdStageParts.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/GameIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class cGameDialogTest : public cCmdPageTest {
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
        FlowEditContext().m_nOpenWindow = DATA_WINDOW_CHARA;
        FlowEditContext().m_nCurrentPage = 1;
        FlowEditContext().m_lpFlowCondList = &Page().Conds();
    }
    void TearDown() override
    {
        SetFlowProject(cFlowProject());
        cCmdPageTest::TearDown();
    }
    const cEdFlowCmd& Row(int n) { return Page().m_vCmds[n]; }

    cVector<cEdVarName> m_vCommon, m_vStage;
};

struct cKindCase {
    int nKind;
    const char* lpCaption;
};

const cKindCase s_Kinds[] = { { CMD_FLOW_OP, "フローの操作" },
                              { CMD_STAGE_CLEAR, "ステージクリア" },
                              { CMD_MESSAGE, "メッセージ" },
                              { CMD_WARP, "ワープ" },
                              { CMD_TARGET, "ターゲットの設定" } };

} // namespace

// Each kind opened new and accepted at once stores its defaults, nothing else.
TEST_F(cGameDialogTest, EachNewCommandStoresItsDefaults)
{
    struct {
        int nKind;
        const char* lpCaption;
        std::vector<int> vParams;
        char bParallel;
    } cases[] = {
        { CMD_FLOW_OP, "フローの操作", { 0, 0, 0, 0 }, 1 },
        { CMD_STAGE_CLEAR, "ステージクリア", { 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1 }, 0 },
        { CMD_MESSAGE, "メッセージ", { 0, 0, 0, 0, 0, 1, 0, 30, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0 }, 0 },
        { CMD_WARP, "ワープ", {}, 1 },
        { CMD_TARGET, "ターゲットの設定", { 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0 }, 1 },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(InsertNew(c.nKind, c.lpCaption, [](HWND h) { Press(h, IDC_DLG_OK); })) << c.lpCaption;
        const cEdFlowCmd& cmd = Row(1);
        EXPECT_EQ(c.nKind, cmd.m_nKind);
        EXPECT_EQ(c.vParams, Params(1)) << c.lpCaption;
        EXPECT_EQ(0, cmd.m_nTime) << c.lpCaption;
        EXPECT_EQ(c.bParallel, cmd.m_bParallel) << c.lpCaption;
        EXPECT_EQ("", cmd.m_strText) << c.lpCaption;
    }
    // The two kinds with a record of their own.
    ASSERT_TRUE(InsertNew(CMD_FLOW_OP, "フローの操作", [](HWND h) { Press(h, IDC_DLG_OK); }));
    ASSERT_TRUE(Row(1).m_condList.IsHeld());
    EXPECT_EQ(0, Row(1).m_condList->m_cEnabled);
    EXPECT_EQ(0, Row(1).m_condList->m_cJudge);
    EXPECT_TRUE(Row(1).m_condList->m_vCond.empty());
    ASSERT_TRUE(InsertNew(CMD_WARP, "ワープ", [](HWND h) { Press(h, IDC_DLG_OK); }));
    ASSERT_TRUE(Row(1).m_move.IsHeld());
    cEdMove expected;
    expected.m_nDistance = 2;
    expected.m_bMirrorX = 0;
    expected.m_nGiantRef = 2;
    EXPECT_TRUE(expected == *Row(1).m_move.Get());
}

// A value typed past its range is stored clamped.
TEST_F(cGameDialogTest, TypedValuesAreStoredWithinTheirRanges)
{
    struct {
        int nKind;
        const char* lpCaption;
        int nEdit;
        const char* lpTyped;
        int nParam; // -1: the warp's target X
        int nStored;
    } cases[] = {
        { CMD_STAGE_CLEAR, "ステージクリア", IDC_SC_NUMBER, "100", 1, 99 },
        { CMD_STAGE_CLEAR, "ステージクリア", IDC_SC_MAP_X, "-5", 3, 0 },
        { CMD_MESSAGE, "メッセージ", IDC_MS_X, "20000", 1, 16383 },
        { CMD_MESSAGE, "メッセージ", IDC_MS_DY, "-1000", 4, -999 },
        { CMD_MESSAGE, "メッセージ", IDC_MS_INTERVAL, "0", 16, 1 },
        { CMD_TARGET, "ターゲットの設定", IDC_TG_VALUE, "1000000", 13, 999999 },
        { CMD_TARGET, "ターゲットの設定", IDC_TG_ID, "100", 10, 99 },
        { CMD_WARP, "ワープ", IDC_WP_X, "-20000", -1, -16383 },
    };
    for (const auto& c : cases) {
        const int nEdit = c.nEdit;
        const char* lpTyped = c.lpTyped;
        ASSERT_TRUE(InsertNew(c.nKind, c.lpCaption, [&](HWND h) {
            Type(h, nEdit, lpTyped);
            Press(h, IDC_DLG_OK);
        })) << c.lpCaption;
        if (c.nParam < 0) {
            EXPECT_EQ(c.nStored, Row(1).m_move->m_nTargetX) << c.lpCaption;
        } else {
            EXPECT_EQ(c.nStored, Params(1).at(c.nParam)) << c.lpCaption << " " << nEdit;
        }
    }
}

TEST_F(cGameDialogTest, CancelLeavesAnExistingCommandOfEachKindAsItWas)
{
    for (const cKindCase& k : s_Kinds) {
        cEdFlowCmd cmd;
        cmd.m_nKind = (char)k.nKind;
        cmd.m_nTime = 7;
        cmd.m_strText = "data\\stg4\\x.stg4_1";
        cmd.Validate();
        if (k.nKind == CMD_FLOW_OP) {
            cmd.m_condList.Create();
            cmd.m_condList->m_cEnabled = 1;
            cmd.m_condList->m_vCond.resize(2);
        }
        if (k.nKind == CMD_WARP) {
            cmd.m_move.Create();
            cmd.m_move->m_nDistance = 9;
        }
        const cEdFlowCmd before = cmd;
        EXPECT_EQ(0, EditExisting(cmd, k.lpCaption, [](HWND h) {
                      for (int nId : { IDC_SC_NUMBER, IDC_MS_X, IDC_TG_VALUE, IDC_WP_DIST }) {
                          if (GetDlgItem(h, nId)) {
                              Type(h, nId, "3");
                          }
                      }
                      for (int nId : { IDC_FO_CONDS_ON, IDC_SC_MAP_ON, IDC_MS_ERASE, IDC_WP_X_ON, IDC_TG_ALL_FORCES }) {
                          if (GetDlgItem(h, nId)) {
                              Click(h, nId, !Checked(h, nId));
                          }
                      }
                      Press(h, IDC_DLG_CANCEL);
                  }))
            << k.lpCaption;
        EXPECT_TRUE(before == Row(0)) << k.lpCaption;
    }
}

TEST_F(cGameDialogTest, TheFlowOperationNamesOtherFlowsByIdAndEditsItsConditionsOnACopy)
{
    std::vector<std::string> vShown;
    std::vector<BOOL> vBefore, vChecked, vTarget, vSelf;
    std::string strWhich;
    size_t nRowsAfterInsert = 0, nRowsAfterCancel = 0;
    const std::initializer_list<int> conds = { IDC_FO_CONDS, IDC_FO_JUDGE, IDC_FO_INSERT, IDC_FO_EDIT, IDC_FO_DELETE };
    ASSERT_TRUE(InsertNew(
        CMD_FLOW_OP, "フローの操作",
        [&](HWND h) {
            for (int nId : { IDC_FO_SUBJECT, IDC_FO_WHICH, IDC_FO_OPERATION, IDC_FO_FLOW_ID }) {
                vShown.push_back(Shown(h, nId));
            }
            vBefore = Enables(h, conds);
            vBefore.push_back(Checked(h, IDC_FO_CONDS_ON));
            vBefore.push_back(Enabled(h, IDC_FO_FLOW_ID));
            Click(h, IDC_FO_CONDS_ON, TRUE);
            vChecked = Enables(h, conds);
            Pick(h, IDC_FO_SUBJECT, 2);
            strWhich = Shown(h, IDC_FO_WHICH);
            vTarget = Enables(h, { IDC_FO_WHICH, IDC_FO_FLOW_ID });
            Pick(h, IDC_FO_SUBJECT, 0);
            vSelf = Enables(h, { IDC_FO_WHICH, IDC_FO_FLOW_ID });
            vShown.push_back(Shown(h, IDC_FO_WHICH));
            Pick(h, IDC_FO_FLOW_ID, 3);
            Pick(h, IDC_FO_OPERATION, 5);
            Press(h, IDC_FO_INSERT);
        },
        { On("条件", [](HWND h) { Press(h, IDC_COND_KIND_FIRST + 2); }),
          On("キャラ変数条件", [](HWND h) { Press(h, IDC_DLG_OK); }),
          On("フローの操作",
             [&](HWND h) {
                 nRowsAfterInsert = ListRows(GetDlgItem(h, IDC_FO_CONDS)).size();
                 Press(h, IDC_FO_INSERT);
             }),
          On("条件", [](HWND h) { Press(h, IDC_COND_KIND_FIRST + 2); }),
          On("キャラ変数条件", [](HWND h) { Press(h, IDC_DLG_CANCEL); }),
          On("フローの操作", [&](HWND h) {
              nRowsAfterCancel = ListRows(GetDlgItem(h, IDC_FO_CONDS)).size();
              Press(h, IDC_DLG_OK);
          }) }));
    EXPECT_EQ((std::vector<std::string>{ "自分", "このフロー", "開始", "-", "指定IDのフロー" }), vShown);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE }), vBefore);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, TRUE, TRUE, TRUE }), vChecked);
    EXPECT_EQ("指定IDのフロー", strWhich);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, TRUE }), vTarget);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE }), vSelf);
    // One condition and the append row; the cancelled insertion left no row.
    EXPECT_EQ(2u, nRowsAfterInsert);
    EXPECT_EQ(2u, nRowsAfterCancel);
    EXPECT_EQ((std::vector<int>{ 5, 2, 3, 0 }), Params(1));
    ASSERT_TRUE(Row(1).m_condList.IsHeld());
    EXPECT_EQ(1, Row(1).m_condList->m_cEnabled);
    ASSERT_EQ(1u, Row(1).m_condList->m_vCond.size());
    EXPECT_EQ(3, Row(1).m_condList->m_vCond[0].m_cKind);
}

TEST_F(cGameDialogTest, TheStageClearEnablesWhatItsChoicesUse)
{
    std::vector<std::vector<BOOL>> vStates;
    const std::initializer_list<int> ids = { IDC_SC_NUMBER, IDC_SC_PATH, IDC_SC_BROWSE, IDC_SC_START_X,
                                             IDC_SC_START_Y, IDC_SC_FACING, IDC_SC_MAP_X, IDC_SC_MAP_Y,
                                             IDC_SC_AUTOSAVE, IDC_SC_CLEAR_MARK };
    ASSERT_TRUE(InsertNew(CMD_STAGE_CLEAR, "ステージクリア", [&](HWND h) {
        vStates.push_back(Enables(h, ids));
        Pick(h, IDC_SC_DEST, 1);
        vStates.push_back(Enables(h, ids));
        Pick(h, IDC_SC_DEST, 2);
        Click(h, IDC_SC_FORCE_START, TRUE);
        Click(h, IDC_SC_MAP_ON, TRUE);
        vStates.push_back(Enables(h, ids));
        Type(h, IDC_SC_PATH, "data\\stg4\\two.stg4_2");
        Type(h, IDC_SC_START_X, "1000");
        Pick(h, IDC_SC_FACING, 2);
        Press(h, IDC_DLG_OK);
    }));
    const BOOL F = FALSE, T = TRUE;
    EXPECT_EQ((std::vector<BOOL>{ F, F, F, F, F, F, F, F, T, T }), vStates[0]);
    EXPECT_EQ((std::vector<BOOL>{ T, F, F, F, F, F, F, F, T, T }), vStates[1]);
    EXPECT_EQ((std::vector<BOOL>{ F, T, T, T, T, T, T, T, T, T }), vStates[2]);
    EXPECT_EQ("data\\stg4\\two.stg4_2", Row(1).m_strText);
    EXPECT_EQ((std::vector<int>{ 2, 1, 1, 0, 0, 1, 999, 0, 2, 0, 1 }), Params(1));
}

TEST_F(cGameDialogTest, TheMessageStoresItsTextAndRunsBesideTheFlowUnlessItPauses)
{
    std::vector<BOOL> vKey, vStageEnd, vTimed, vInstant, vErase;
    BOOL bPauseByKey = FALSE, bPauseByStageEnd = TRUE;
    std::string strInstantTime;
    std::vector<std::string> vCommon;
    const std::initializer_list<int> timing = { IDC_MS_FOLLOW, IDC_MS_TIME, IDC_MS_INSTANT, IDC_MS_PAUSE };
    ASSERT_TRUE(InsertNew(CMD_MESSAGE, "メッセージ", [&](HWND h) {
        vCommon = ComboLines(h, IDC_MS_COMMON_VAR);
        vKey = Enables(h, timing);
        bPauseByKey = Checked(h, IDC_MS_PAUSE);
        Pick(h, IDC_MS_DURATION, 1);
        vStageEnd = Enables(h, timing);
        bPauseByStageEnd = Checked(h, IDC_MS_PAUSE);
        Pick(h, IDC_MS_DURATION, 2);
        vTimed = Enables(h, timing);
        Type(h, IDC_MS_TIME, "55");
        Click(h, IDC_MS_INSTANT, TRUE);
        vInstant = Enables(h, { IDC_MS_TIME });
        strInstantTime = ItemText(h, IDC_MS_TIME);
        Click(h, IDC_MS_INSTANT, FALSE);
        vInstant.push_back(Enabled(h, IDC_MS_TIME));
        strInstantTime += "/" + ItemText(h, IDC_MS_TIME);
        Click(h, IDC_MS_ERASE, TRUE);
        vErase = Enables(h, { IDC_MS_TEXT, IDC_MS_VARS, IDC_MS_POS, IDC_MS_DURATION, IDC_MS_TIME, IDC_MS_PAUSE,
                              IDC_MS_ID });
        Click(h, IDC_MS_ERASE, FALSE);
        Click(h, IDC_MS_VARS, TRUE);
        Pick(h, IDC_MS_POS, 8);
        Type(h, IDC_MS_X, "320");
        Type(h, IDC_MS_TEXT, "所持金 #C1. 円\r\n扉 #S1.");
        Press(h, IDC_DLG_OK);
    }));
    const BOOL F = FALSE, T = TRUE;
    EXPECT_EQ((std::vector<std::string>{ "001 所持金", "002 残機" }), vCommon);
    EXPECT_EQ((std::vector<BOOL>{ F, F, F, F }), vKey);
    EXPECT_TRUE(bPauseByKey);
    EXPECT_EQ((std::vector<BOOL>{ T, F, F, F }), vStageEnd);
    EXPECT_FALSE(bPauseByStageEnd);
    EXPECT_EQ((std::vector<BOOL>{ T, T, T, T }), vTimed);
    EXPECT_EQ((std::vector<BOOL>{ F, T }), vInstant);
    EXPECT_EQ("1/1", strInstantTime);
    EXPECT_EQ((std::vector<BOOL>{ F, F, F, F, F, F, F }), vErase);
    const cEdFlowCmd& cmd = Row(1);
    EXPECT_EQ("所持金 #C1. 円\r\n扉 #S1.", cmd.m_strText);
    // Timed and not pausing: the command runs beside the flow.
    EXPECT_EQ(1, cmd.m_bParallel);
    EXPECT_EQ((std::vector<int>{ 8, 320, 0, 0, 0, 1, 2, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0 }), Params(1));

    // Until the advance key: pausing, so not beside the flow.
    cEdFlowCmd timed = cmd;
    EXPECT_EQ(1, EditExisting(timed, "メッセージ", [](HWND h) {
                  Pick(h, IDC_MS_DURATION, 0);
                  Press(h, IDC_DLG_OK);
              }));
    EXPECT_EQ(0, Row(0).m_bParallel);
    EXPECT_EQ(1, Params(0).at(8));
}

TEST_F(cGameDialogTest, TheWarpEnablesTheTargetCoordinatesByModeAxisAndKind)
{
    std::vector<BOOL> vDirection, vRelative, vAbsolute;
    BOOL bMirrorAfter = TRUE;
    ASSERT_TRUE(InsertNew(CMD_WARP, "ワープ", [&](HWND h) {
        vDirection = Enables(h, { IDC_WP_DIRECTION, IDC_WP_DIST, IDC_WP_DIST_CLONE, IDC_WP_X_ON, IDC_WP_X,
                                  IDC_WP_COORD, IDC_WP_ANCHOR });
        Pick(h, IDC_WP_MODE, 5);
        Click(h, IDC_WP_Y_ON, TRUE);
        Click(h, IDC_WP_MIRROR_Y, TRUE);
        vRelative = Enables(h, { IDC_WP_DIRECTION, IDC_WP_X_ON, IDC_WP_X, IDC_WP_Y, IDC_WP_DY, IDC_WP_MIRROR_Y,
                                 IDC_WP_ANCHOR, IDC_WP_COORD, IDC_WP_UNIT });
        Pick(h, IDC_WP_COORD, 1);
        vAbsolute = Enables(h, { IDC_WP_MIRROR_Y, IDC_WP_ANCHOR });
        bMirrorAfter = Checked(h, IDC_WP_MIRROR_Y);
        Type(h, IDC_WP_Y, "12");
        Press(h, IDC_DLG_OK);
    }));
    const BOOL F = FALSE, T = TRUE;
    EXPECT_EQ((std::vector<BOOL>{ T, T, T, F, F, F, F }), vDirection);
    // Target X is on in a default movement record.
    EXPECT_EQ((std::vector<BOOL>{ F, T, T, T, T, T, F, T, T }), vRelative);
    EXPECT_EQ((std::vector<BOOL>{ F, T }), vAbsolute);
    EXPECT_FALSE(bMirrorAfter);
    const cEdMove& m = *Row(1).m_move.Get();
    EXPECT_EQ(5, m.m_nDesignation);
    EXPECT_EQ(1, m.m_nTargetType);
    EXPECT_EQ(1, m.m_bTargetY);
    EXPECT_EQ(12, m.m_nTargetY);
    EXPECT_EQ(0, m.m_bMirrorY);
    EXPECT_EQ(2, m.m_nDistance);
}

TEST_F(cGameDialogTest, TheTargetEnablesItsSearchFiltersOnlyForTheSearchingChoices)
{
    std::vector<BOOL> vHero, vNearest, vById;
    std::vector<std::string> vVars, vCompare;
    const std::initializer_list<int> ids = { IDC_TG_RANGE, IDC_TG_FORCE, IDC_TG_ALL_FORCES, IDC_TG_ID_ON, IDC_TG_ID,
                                             IDC_TG_VAR_ON, IDC_TG_VAR, IDC_TG_VALUE, IDC_TG_COMPARE,
                                             IDC_TG_NOT_SELF, IDC_TG_NOT_BLOCK, IDC_TG_FALLBACK, IDC_TG_SLOT };
    ASSERT_TRUE(InsertNew(CMD_TARGET, "ターゲットの設定", [&](HWND h) {
        vVars = ComboLines(h, IDC_TG_VAR);
        vCompare = ComboLines(h, IDC_TG_COMPARE);
        vHero = Enables(h, ids);
        Pick(h, IDC_TG_WHOM, 2);
        Click(h, IDC_TG_ALL_FORCES, TRUE);
        vNearest = Enables(h, ids);
        Pick(h, IDC_TG_WHOM, 3);
        Click(h, IDC_TG_ALL_FORCES, FALSE);
        Click(h, IDC_TG_ID_ON, TRUE);
        Click(h, IDC_TG_VAR_ON, TRUE);
        vById = Enables(h, ids);
        Type(h, IDC_TG_ID, "12");
        Pick(h, IDC_TG_VAR, 7);
        Pick(h, IDC_TG_COMPARE, 6);
        Pick(h, IDC_TG_SLOT, 3);
        Press(h, IDC_DLG_OK);
    }));
    const BOOL F = FALSE, T = TRUE;
    ASSERT_EQ(8u, vVars.size());
    EXPECT_EQ("1 キャラ変数-1", vVars[0]);
    EXPECT_EQ("8 キャラ変数-8", vVars[7]);
    EXPECT_EQ((std::vector<std::string>{ "である", "でない", "以上", "以下", "より上", "より下", "の倍数である",
                                         "の倍数でない" }),
              vCompare);
    EXPECT_EQ((std::vector<BOOL>{ F, F, F, F, F, F, F, F, F, F, F, T, T }), vHero);
    EXPECT_EQ((std::vector<BOOL>{ T, F, T, T, F, T, F, F, F, T, T, T, T }), vNearest);
    EXPECT_EQ((std::vector<BOOL>{ F, T, T, T, T, T, T, T, T, T, T, T, T }), vById);
    EXPECT_EQ((std::vector<int>{ 3, 3, 0, 0, 0, 1, 0, 1, 0, 1, 12, 1, 8, 0, 6, 0 }), Params(1));
}

TEST_F(cGameDialogTest, EachDialogLaysOutCleanlyAtItsSize)
{
    ExpectCleanDialogs({ { CMD_FLOW_OP, "フローの操作", 335, 211 },
                         { CMD_STAGE_CLEAR, "ステージクリア", 350, 271 },
                         { CMD_MESSAGE, "メッセージ", 441, 401 },
                         { CMD_WARP, "ワープ", 223, 195 },
                         { CMD_TARGET, "ターゲットの設定", 265, 271 } });
}
