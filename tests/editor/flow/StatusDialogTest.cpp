// The status-operation, state, vanish and item command dialogs in real
// windows: defaults, the lists and enabling by the choices, what OK stores,
// Cancel and the layout.
#include "framework/Base.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/EdStageParts.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/StatusIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class cStatusDialogTest : public cCmdPageTest {
protected:
    void SetUp() override
    {
        SetVarNames(m_vCommon, { "", "所持金" });
        SetVarNames(m_vStage, { "", "扉", "宝箱" });
        cFlowProject project;
        project.m_lpCommonVars = &m_vCommon;
        project.m_lpStageVars = &m_vStage;
        SetFlowProject(project);
        m_vCommonItems.resize(3);
        m_vCommonItems[1].m_strName = "コイン";
        m_vCommonItems[2].m_strName = "鍵";
        m_vStageItems.resize(2);
        m_vStageItems[1].m_strName = "薬";
        SetCommonPaletteLists({ &m_vBlocks, &m_vCharas, &m_vCommonItems });
        SetStagePaletteLists({ &m_vBlocks, &m_vCharas, &m_vStageItems });
        cCmdPageTest::SetUp();
        FlowEditContext().m_nOpenWindow = DATA_WINDOW_CHARA;
    }
    void TearDown() override
    {
        SetCommonPaletteLists(cEdPaletteLists());
        SetStagePaletteLists(cEdPaletteLists());
        SetFlowProject(cFlowProject());
        cCmdPageTest::TearDown();
    }

    cVector<cEdVarName> m_vCommon, m_vStage;
    cVector<cEdItem> m_vCommonItems, m_vStageItems;
    cVector<cEdBlock> m_vBlocks;
    cVector<cEdChara> m_vCharas;
};

std::vector<std::string> Shows(HWND h, std::initializer_list<int> ids)
{
    std::vector<std::string> v;
    for (int nId : ids) {
        v.push_back(Shown(h, nId));
    }
    return v;
}

cEdFlowCmd Command(int nKind, std::vector<int> vParams)
{
    cEdFlowCmd cmd;
    cmd.m_nKind = (char)nKind;
    cmd.m_nTime = 4;
    cmd.Validate();
    for (size_t i = 0; i < vParams.size() && i < cmd.m_vecParam.size(); i++) {
        cmd.m_vecParam.At((int)i) = vParams[i];
    }
    return cmd;
}

} // namespace

TEST_F(cStatusDialogTest, ANewStatusOperationShowsItsDefaultsAndFollowsTheLeftItem)
{
    std::vector<std::string> vShown;
    std::vector<BOOL> vNew, vHp, vId, vY, vYAbsolute, vSystem;
    BOOL bBar = FALSE;
    const std::initializer_list<int> ids = { IDC_ST_PERCENT, IDC_ST_PERCENT_MODE, IDC_ST_BAR, IDC_ST_LEFT_COORD,
                                             IDC_ST_LEFT_ANCHOR, IDC_ST_VOID_INVINCIBLE, IDC_ST_LEFT_VAR,
                                             IDC_ST_LEFT_RENAME };
    ASSERT_TRUE(InsertNew(CMD_STATUS, "ステータスの操作", [&](HWND h) {
        vShown = Shows(h, { IDC_ST_LEFT_KIND, IDC_ST_LEFT_OBJECT, IDC_ST_LEFT_ITEM, IDC_ST_LEFT_VAR,
                            IDC_ST_OPERATOR, IDC_ST_RIGHT_KIND });
        vShown.push_back(ItemText(h, IDC_ST_CONST));
        bBar = Checked(h, IDC_ST_BAR);
        vNew = Enables(h, ids);
        Pick(h, IDC_ST_LEFT_ITEM, 1);
        vHp = Enables(h, ids);
        Pick(h, IDC_ST_LEFT_ITEM, 5);
        vId = Enables(h, ids);
        Type(h, IDC_ST_CONST, "500");
        Pick(h, IDC_ST_LEFT_ITEM, 7);
        vY = Enables(h, ids);
        Pick(h, IDC_ST_LEFT_COORD, 1);
        vYAbsolute = Enables(h, ids);
        Pick(h, IDC_ST_LEFT_OBJECT, 5);
        vSystem = Enables(h, ids);
        vSystem.push_back(ComboLines(h, IDC_ST_LEFT_ITEM).size() == 5);
        Pick(h, IDC_ST_LEFT_OBJECT, 2);
        Pick(h, IDC_ST_LEFT_ITEM, 5);
        Press(h, IDC_DLG_OK);
    }));
    const BOOL F = FALSE, T = TRUE;
    EXPECT_EQ((std::vector<std::string>{ "ステータス", "自分", "キャラ変数", "1 キャラ変数-1", "＝", "定数", "0" }),
              vShown);
    EXPECT_TRUE(bBar);
    EXPECT_EQ((std::vector<BOOL>{ T, F, F, F, F, T, T, F }), vNew);
    EXPECT_EQ((std::vector<BOOL>{ F, T, T, F, F, T, F, F }), vHp);
    EXPECT_EQ((std::vector<BOOL>{ F, F, F, F, F, T, F, F }), vId);
    EXPECT_EQ((std::vector<BOOL>{ F, F, F, T, F, T, F, F }), vY);
    EXPECT_EQ((std::vector<BOOL>{ F, F, F, T, T, T, F, F }), vYAbsolute);
    EXPECT_EQ((std::vector<BOOL>{ T, F, F, F, F, F, F, F, T }), vSystem);
    // The character ID takes operands -99..99.
    EXPECT_EQ((std::vector<int>{ 0, 0, 1, 2, 5, 0, 0, 99, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 2, 0 }),
              Params(1));
    EXPECT_EQ(1, Page().m_vCmds[1].m_bParallel);
}

TEST_F(cStatusDialogTest, TheRightVariableListFollowsItsScopeAndRenamesItsVariable)
{
    std::vector<std::string> vStage;
    std::vector<BOOL> vOn;
    std::string strAfter;
    cDialogScript script({ On("ステータスの操作",
                              [&](HWND h) {
                                  Pick(h, IDC_ST_RIGHT_KIND, 3);
                                  Pick(h, IDC_ST_RIGHT_SCOPE, 1);
                                  vStage = ComboLines(h, IDC_ST_RIGHT_VAR);
                                  vOn = Enables(h, { IDC_ST_RIGHT_VAR, IDC_ST_RIGHT_RENAME, IDC_ST_RIGHT_SCOPE,
                                                     IDC_ST_RIGHT_OBJECT, IDC_ST_CONST });
                                  Pick(h, IDC_ST_RIGHT_VAR, 1);
                                  Press(h, IDC_ST_RIGHT_RENAME);
                              }),
                           On("変数名の入力",
                              [](HWND h) {
                                  Type(h, IDC_INPUT_TEXT, "宝物庫");
                                  Press(h, IDC_DLG_OK);
                              }),
                           [&] {
                               HWND h = FindDialog("ステータスの操作");
                               if (!h || FindDialog("変数名の入力")) {
                                   return false;
                               }
                               strAfter = Shown(h, IDC_ST_RIGHT_VAR);
                               Press(h, IDC_DLG_OK);
                               return true;
                           } });
    Page().m_vCmds.resize(1);
    Page().m_vCmds[0] = Command(CMD_STATUS, { 0, 0, 1 });
    Page().Cmds().Refill();
    Page().Choose(0);
    EXPECT_EQ(1, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ((std::vector<std::string>{ "001 扉", "002 宝箱" }), vStage);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, TRUE, FALSE, FALSE }), vOn);
    EXPECT_EQ("002 宝物庫", strAfter);
    EXPECT_EQ("宝物庫", m_vStage[2].m_strName);
    EXPECT_EQ(3, Params(0).at(6));
    EXPECT_EQ(1, Params(0).at(10));
    EXPECT_EQ(2, Params(0).at(11));
}

TEST_F(cStatusDialogTest, TheStateValuesFollowTheStateAndStartAtItsMinimum)
{
    std::vector<std::string> vGiant, vSystem;
    std::string strShown;
    std::vector<BOOL> vFlying, vOther;
    // A stored 0 for the giant state shows as its first value; Cancel keeps 0.
    const cEdFlowCmd giant = Command(CMD_STATUS2, { 0, 5, 0 });
    EXPECT_EQ(0, EditExisting(giant, "ステータスの操作2", [&](HWND h) {
                  vGiant = ComboLines(h, IDC_S2_VALUE);
                  strShown = Shown(h, IDC_S2_VALUE);
                  Press(h, IDC_DLG_CANCEL);
              }));
    EXPECT_TRUE(giant == Page().m_vCmds[0]);
    EXPECT_EQ((std::vector<std::string>{ "しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100" }),
              vGiant);
    EXPECT_EQ("しない", strShown);
    EXPECT_EQ(1, EditExisting(giant, "ステータスの操作2", [&](HWND h) {
                  Pick(h, IDC_S2_VALUE, 9);
                  Press(h, IDC_DLG_OK);
              }));
    EXPECT_EQ((std::vector<int>{ 0, 5, 10, 0, 0 }), Params(0));
    ASSERT_TRUE(InsertNew(CMD_STATUS2, "ステータスの操作2", [&](HWND h) {
        Pick(h, IDC_S2_STATE, 3);
        vFlying = Enables(h, { IDC_S2_REMEMBER, IDC_S2_AVOID_CRUSH, IDC_S2_NOTE1, IDC_S2_NOTE2 });
        Pick(h, IDC_S2_VALUE, 2);
        Click(h, IDC_S2_AVOID_CRUSH, TRUE);
        Pick(h, IDC_S2_OBJECT, 5);
        vSystem = ComboLines(h, IDC_S2_STATE);
        vOther = Enables(h, { IDC_S2_REMEMBER, IDC_S2_AVOID_CRUSH });
        Pick(h, IDC_S2_STATE, 1);
        Pick(h, IDC_S2_VALUE, 1);
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, TRUE, TRUE }), vFlying);
    EXPECT_EQ((std::vector<std::string>{ "横スクロール", "縦スクロール" }), vSystem);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE }), vOther);
    EXPECT_EQ((std::vector<int>{ 5, 1, 1, 0, 1 }), Params(1));
    EXPECT_EQ(1, Page().m_vCmds[1].m_bParallel);
}

TEST_F(cStatusDialogTest, TheVanishAndTheItemDialogsFollowTheirChoices)
{
    std::vector<BOOL> vChara, vChildShots;
    ASSERT_TRUE(InsertNew(CMD_VANISH, "消滅", [&](HWND h) {
        vChara = Enables(h, { IDC_VN_RANGE, IDC_VN_FORCE });
        Pick(h, IDC_VN_SUBJECT, 3);
        vChildShots = Enables(h, { IDC_VN_RANGE, IDC_VN_FORCE });
        Pick(h, IDC_VN_SUBJECT, 1);
        Pick(h, IDC_VN_RANGE, 1);
        Type(h, IDC_VN_FORCE, "8");
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE }), vChara);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE }), vChildShots);
    EXPECT_EQ((std::vector<int>{ 1, 7, 1 }), Params(1));

    std::vector<std::string> vCommon, vStage;
    BOOL bNote = FALSE;
    ASSERT_TRUE(InsertNew(CMD_GET_ITEM, "アイテムの取得", [&](HWND h) {
        vCommon = ComboLines(h, IDC_GI_ITEM);
        vCommon.push_back(Shown(h, IDC_GI_ITEM));
        bNote = IsWindowVisible(GetDlgItem(h, IDC_GI_NOTE));
        Pick(h, IDC_GI_PALETTE, 1);
        vStage = ComboLines(h, IDC_GI_ITEM);
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ((std::vector<std::string>{ "001 コイン", "002 鍵", "001 コイン" }), vCommon);
    EXPECT_EQ((std::vector<std::string>{ "001 薬" }), vStage);
    EXPECT_TRUE(bNote);
    EXPECT_EQ((std::vector<int>{ 1, 1 }), Params(1));

    // On a common palette entry only the common palette is offered; without a
    // character window the note stays hidden.
    FlowEditContext().m_nEditKind = 2;
    FlowEditContext().m_nOpenWindow = DATA_WINDOW_BLOCK;
    std::vector<std::string> vPalettes;
    bNote = TRUE;
    InsertNew(CMD_GET_ITEM, "アイテムの取得", [&](HWND h) {
        vPalettes = ComboLines(h, IDC_GI_PALETTE);
        bNote = IsWindowVisible(GetDlgItem(h, IDC_GI_NOTE));
        Press(h, IDC_DLG_CANCEL);
    });
    EXPECT_EQ((std::vector<std::string>{ "コモンパレット" }), vPalettes);
    EXPECT_FALSE(bNote);
}

TEST_F(cStatusDialogTest, CancelLeavesAnExistingCommandOfEachKindAsItWas)
{
    const struct {
        int nKind;
        const char* lpCaption;
        std::vector<int> vParams;
    } cases[] = { { CMD_STATUS, "ステータスの操作", { 0, 0, 3, 1, 1, 2, 1, 0, 5, 9 } },
                  { CMD_STATUS2, "ステータスの操作2", { 1, 3, 2, 1, 0 } },
                  { CMD_VANISH, "消滅", { 0, 3, 1 } },
                  { CMD_GET_ITEM, "アイテムの取得", { 1, 1 } } };
    for (const auto& c : cases) {
        const cEdFlowCmd cmd = Command(c.nKind, c.vParams);
        EXPECT_EQ(0, EditExisting(cmd, c.lpCaption, [](HWND h) {
                      for (int nId : { IDC_ST_LEFT_KIND, IDC_S2_OBJECT, IDC_VN_SUBJECT, IDC_GI_PALETTE }) {
                          if (GetDlgItem(h, nId)) {
                              Pick(h, nId, 0);
                          }
                      }
                      Press(h, IDC_DLG_CANCEL);
                  }))
            << c.lpCaption;
        EXPECT_TRUE(cmd == Page().m_vCmds[0]) << c.lpCaption;
    }
}

TEST_F(cStatusDialogTest, EachDialogLaysOutCleanlyAtItsSize)
{
    ExpectCleanDialogs({ { CMD_STATUS, "ステータスの操作", 487, 231 },
                         { CMD_STATUS2, "ステータスの操作2", 371, 175 },
                         { CMD_VANISH, "消滅", 155, 115 },
                         { CMD_GET_ITEM, "アイテムの取得", 255, 101 } });
}

// Each kind opened on a command with every parameter at the largest value
// its dialog allows (lists at their last line) and accepted: OK stores the
// parameters unchanged.
TEST_F(cStatusDialogTest, EveryParameterAtItsMaximumIsShownAndStoredUnchanged)
{
    struct {
        int nKind;
        const char* lpCaption;
        std::vector<int> vParams;
    } cases[] = {
        // A stage variable (the last kind and the last name) set from a
        // variable, every other choice at its last line, the constant and the
        // random range at the largest operand.
        { CMD_STATUS, "ステータスの操作", { 1, 1, 2, 5, 4, 6, 3, 999999, 999999, 999999, 1, 2, 5, 4, 1, 2, 1, 1, 2, 2, 2, 2 } },
        // The last target's mark number: the constant and the random range
        // stop at that status's largest operand, 119.
        { CMD_STATUS, "ステータスの操作", { 0, 1, 2, 4, 9, 6, 0, 119, 119, 119, 1, 2, 4, 16, 1, 2, 1, 1, 2, 2, 2, 2 } },
        // The last target's last state; the size, the state with the largest
        // value; the last system state.
        { CMD_STATUS2, "ステータスの操作2", { 4, 6, 1, 1, 1 } },
        { CMD_STATUS2, "ステータスの操作2", { 4, 5, 10, 1, 1 } },
        { CMD_STATUS2, "ステータスの操作2", { 5, 1, 1, 1, 1 } },
        // The stage palette's last item, and the common palette's.
        { CMD_GET_ITEM, "アイテムの取得", { 1, 1 } },
        { CMD_GET_ITEM, "アイテムの取得", { 0, 2 } },
    };
    for (const auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nKind = (char)c.nKind;
        cmd.Validate();
        cmd.m_bParallel = 1;
        cmd.m_vecParam.assign(c.vParams.begin(), c.vParams.end());
        EXPECT_EQ(1, EditExisting(cmd, c.lpCaption, [](HWND h) { Press(h, IDC_DLG_OK); })) << c.lpCaption;
        EXPECT_EQ(c.vParams, Params(0)) << c.lpCaption;
    }
}
