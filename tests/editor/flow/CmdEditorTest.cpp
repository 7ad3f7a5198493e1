#include "framework/Base.h"
#include "editor/flow/CmdDialog.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/flow/FlowIds.h"
#include "tests/editor/flow/CmdChooserFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int g_nMusicStops = 0;
void CountMusicStop() { g_nMusicStops++; }

cEdFlowCmd Wait(int nTime)
{
    cEdFlowCmd cmd;
    cmd.m_nKind = CMD_WAIT;
    cmd.m_nTime = (short)nTime;
    return cmd;
}

// The character flow's chooser on a list of three waits.
class cCmdEditorTest : public cCmdChooserTest {
protected:
    void SetUp() override
    {
        cCmdChooserTest::SetUp();
        Page().m_vCmds = { Wait(10), Wait(20), Wait(30) };
        Page().Cmds().Refill();
        FlowEditContext().m_lpfnStopMusic = CountMusicStop;
        g_nMusicStops = 0;
    }
    std::vector<std::string> Rows() { return ListRows(Page().Cmds().GetHandle()); }
};

} // namespace

TEST_F(cCmdEditorTest, TheChooserNamesTheKindsAndItsCloseBoxRemovesTheInsertedCommand)
{
    std::vector<std::string> vTexts;
    std::vector<BOOL> vShown;
    ASSERT_NO_FATAL_FAILURE(ReadChooserAndClose(vTexts, vShown));
    for (int i = 1; i < CMD_KIND_BUTTON_ROWS; i++) {
        if (i < CMD_KIND_COUNT) {
            EXPECT_EQ(std::string(g_CmdKindTable[i].m_strName), vTexts[i - 1]) << i;
            EXPECT_TRUE(vShown[i - 1]) << i;
        } else {
            EXPECT_FALSE(vShown[i - 1]) << i;
        }
    }
    EXPECT_EQ(1299 + 1, CmdKindButtonId(33));
    EXPECT_EQ(1312, CmdKindButtonId(45));
    EXPECT_EQ(4u, Rows().size());
    EXPECT_GT(Page().m_nRedraws, 0);
}

TEST_F(cCmdEditorTest, ANewWaitTakesItsDefaultsAndTheValuesOnOk)
{
    std::string strTime;
    Page().Choose(1);
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, 1267); }), On("ウエイト", [&](HWND h) {
                               strTime = ItemText(h, IDC_CMD_TIME);
                               Type(h, IDC_CMD_TIME, "25");
                               CheckDlgButton(h, IDC_CMD_PARALLEL, BST_CHECKED);
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("1", strTime);
    ASSERT_EQ(4u, Page().m_vCmds.size());
    const cEdFlowCmd& cmd = Page().m_vCmds[1];
    EXPECT_EQ(CMD_WAIT, cmd.m_nKind);
    EXPECT_EQ(25, cmd.m_nTime);
    EXPECT_EQ(1, cmd.m_bParallel);
    EXPECT_TRUE(cmd.m_vecParam.empty());
    EXPECT_EQ(20, Page().m_vCmds[2].m_nTime);
    const std::vector<std::string> rows = { "10 ◆ ウエイト ◆", "P-25 ◆ ウエイト ◆", "20 ◆ ウエイト ◆",
                                            "30 ◆ ウエイト ◆" };
    std::vector<std::string> shown = Rows();
    shown.pop_back(); // the append row
    EXPECT_EQ(rows, shown);
    EXPECT_EQ(2, Page().Cmds().GetCurRow());
}

TEST_F(cCmdEditorTest, CancellingANewCommandsDialogRemovesExactlyThatCommand)
{
    const cVector<cEdFlowCmd> before = Page().m_vCmds;
    for (int nRow : { 0, 1, 3 }) {
        Page().Choose(nRow);
        cDialogScript script({ On("コマンド", [](HWND h) { Press(h, 1267); }), On("ウエイト", [](HWND h) {
                                   Type(h, IDC_CMD_TIME, "25");
                                   Press(h, IDC_DLG_CANCEL);
                               }) });
        EXPECT_FALSE(InsertCommand(Page().Cmds(), &m_Windows)) << nRow;
        EXPECT_TRUE(script.Finished()) << nRow;
        EXPECT_TRUE(before == Page().m_vCmds) << nRow;
        EXPECT_EQ(4u, Rows().size()) << nRow;
        EXPECT_EQ(nRow, Page().Cmds().GetCurRow()) << nRow;
    }
}

// The kind chosen gives the command parameters of its size, which its dialog
// fills with the kind's defaults.
TEST_F(cCmdEditorTest, AChosenKindGetsParametersOfItsSize)
{
    Page().Choose(0);
    size_t nSizeInDialog = 0;
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_LOOP)); }),
                           On("ループ", [&](HWND h) {
                               nSizeInDialog = Page().m_vCmds[0].m_vecParam.size();
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(4u, Page().m_vCmds.size());
    const cEdFlowCmd& cmd = Page().m_vCmds[0];
    EXPECT_EQ(CMD_LOOP, cmd.m_nKind);
    EXPECT_EQ(2u, nSizeInDialog);
    EXPECT_EQ((std::vector<int>{ 2, 1 }), std::vector<int>(cmd.m_vecParam.begin(), cmd.m_vecParam.end()));
    EXPECT_EQ("P-0 ◆ ループ ◆ 後続 1 個のコマンドを 2 回繰り返す", Rows()[0]);
}

TEST_F(cCmdEditorTest, AnExistingCommandOpensItsDialogAtOnceAndCancelKeepsItsValues)
{
    cEdFlowCmd& cmd = Page().m_vCmds[0];
    cmd.m_nKind = CMD_MOVE_CANCEL;
    cmd.m_nTime = 7;
    cmd.m_vecParam = { 5, 6, 7 };
    Page().Cmds().Refill();
    Page().Choose(0);
    BOOL bChooserSeen = TRUE;
    std::string strTime;
    cDialogScript cancel({ On("移動の無効化", [&](HWND h) {
        bChooserSeen = FindDialog("コマンド") != nullptr;
        strTime = ItemText(h, IDC_CMD_TIME);
        Type(h, IDC_CMD_TIME, "30");
        Press(h, IDC_DLG_CANCEL);
    }) });
    EXPECT_EQ(0, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(cancel.Finished());
    EXPECT_FALSE(bChooserSeen);
    EXPECT_EQ("7", strTime);
    EXPECT_EQ(7, Page().m_vCmds[0].m_nTime);
    // The vector is sized for the kind even after a Cancel; an existing
    // command gets no sub-record it did not have.
    EXPECT_TRUE(Page().m_vCmds[0].m_vecParam.empty());
    EXPECT_FALSE(Page().m_vCmds[0].m_move.IsHeld());

    cDialogScript ok({ On("移動の無効化", [](HWND h) {
        Type(h, IDC_CMD_TIME, "30");
        Press(h, IDC_DLG_OK);
    }) });
    EXPECT_EQ(1, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(ok.Finished());
    EXPECT_EQ(30, Page().m_vCmds[0].m_nTime);
    EXPECT_EQ("30 ◆ 移動の無効化 ◆", Rows()[0]);
    EXPECT_EQ(3u, Page().m_vCmds.size());
}

TEST_F(cCmdEditorTest, ANewCancelMoveCarriesADefaultMovementRecord)
{
    Page().Choose(3);
    std::string strTime;
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_MOVE_CANCEL)); }),
                           On("移動の無効化", [&](HWND h) {
                               strTime = ItemText(h, IDC_CMD_TIME);
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("1", strTime);
    ASSERT_EQ(4u, Page().m_vCmds.size());
    EXPECT_TRUE(Page().m_vCmds[3].m_move.IsHeld());
    EXPECT_EQ(1, Page().m_vCmds[3].m_nTime);
}

TEST_F(cCmdEditorTest, AnEmptyCommandWaitsInTheChooserForAKind)
{
    Page().m_vCmds[1] = cEdFlowCmd();
    Page().Cmds().Refill();
    Page().Choose(1);
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_WAIT)); }),
                           On("ウエイト", [](HWND h) { Press(h, IDC_DLG_OK); }) });
    EXPECT_EQ(1, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(CMD_WAIT, Page().m_vCmds[1].m_nKind);
    EXPECT_EQ(CMD_FAMILY_FLOW, Page().m_vCmds[1].m_nFamily);
    // The time edit keeps its range: OK stores at least 1/10 s.
    EXPECT_EQ(1, Page().m_vCmds[1].m_nTime);
}

TEST_F(cCmdEditorTest, TheCloseBoxOfAParameterDialogStopsTheMusicAndCancels)
{
    Page().Choose(2);
    cDialogScript script({ On("ウエイト", [](HWND h) {
        Type(h, IDC_CMD_TIME, "99");
        PostMessageA(h, WM_CLOSE, 0, 0);
    }) });
    EXPECT_EQ(0, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(1, g_nMusicStops);
    EXPECT_EQ(30, Page().m_vCmds[2].m_nTime);
}

TEST_F(cCmdEditorTest, TheAppendRowHasNoCommandToEdit)
{
    Page().Choose(3);
    EXPECT_EQ(0, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_EQ(3u, Page().m_vCmds.size());
}

// The dialog sizes the parameters by the command's own family table.
TEST(CmdDialog, ParametersAreSizedByTheFamilyTableWhenTheDialogIsMade)
{
    struct {
        int nFamily, nKind;
        std::vector<int> vIn, vOut;
    } cases[] = {
        { 0, CMD_LOOP, { 4 }, { 4, 0 } },
        { 0, CMD_LOOP, { 4, 5, 6 }, { 4, 5 } },
        { 1, FLOW_CMD_CHANGE_FLOW, {}, { 0, 0 } },
        { 1, CMD_LOOP - FLOW_CMD_KIND_OFFSET, { 1, 2, 3, 4 }, { 1, 2 } },
        { 0, CMD_WAIT, { 1, 2 }, {} },
    };
    for (const auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nFamily = (char)c.nFamily;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_vecParam.assign(c.vIn.begin(), c.vIn.end());
        cEditTarget target;
        target.m_lpRecord = &cmd;
        cCmdWaitDialog dialog(IDD_CMD_WAIT, nullptr, WINDOW_KIND_DIALOG, target, nullptr, nullptr, TRUE);
        EXPECT_EQ(c.vOut, std::vector<int>(cmd.m_vecParam.begin(), cmd.m_vecParam.end())) << c.nKind;
    }
}
