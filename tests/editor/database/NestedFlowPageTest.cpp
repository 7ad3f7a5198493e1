// The flow page in its nested role, "フローデータ", opened in real windows from
// the flow-change dialog's "フローの設定" on the command's own flows: its OK
// writes the flows back, its Cancel and close box leave the command as it was.
#include "framework/Base.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/database/CharaFlowPage.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/FlowChangeDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "framework/DataFile.h"
#include "resources/editor/database/CharaDataIds.h"
#include "resources/editor/database/CharaFlowIds.h"
#include "resources/editor/flow/FlowChangeIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/DialogScript.h"
#include "tests/support/TestEnv.h"
#include "framework/WindowList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A flow-change command ("変更" of flow ID B) with one flow of one wait.
cEdFlowCmd FlowChange()
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = CMD_FAMILY_ITEM;
    cmd.m_nKind = FLOW_CMD_CHANGE_FLOW;
    cmd.m_vecParam = { 1, 2 };
    cEdFlow flow;
    flow.m_strMemo = "old";
    flow.m_nId = 2;
    cEdFlowCmd wait;
    wait.m_nKind = CMD_WAIT;
    wait.m_nTime = 7;
    flow.m_vecCmd = { wait };
    cmd.m_vecFlow = { flow };
    return cmd;
}

// The command as a file holds it.
std::vector<unsigned char> CmdBytes(const cEdFlowCmd& cmd)
{
    cEdFlowCmd copy = cmd;
    FILE* fp = OpenSaveFile("nested_cmd.dat");
    EXPECT_NE(nullptr, fp);
    if (!fp) {
        return {};
    }
    copy.Write(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    return ReadWholeFile("nested_cmd.dat");
}

BOOL IsShown(HWND hDlg, WORD nId)
{
    return IsWindowVisible(GetDlgItem(hDlg, nId));
}

class cNestedFlowPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        // The item window is open on its effect page.
        FlowEditContext() = cFlowEditContext();
        FlowEditContext().m_nOpenWindow = DATA_WINDOW_ITEM;
        FlowEditContext().m_nCurrentPage = 1;
        InstallNestedFlowPage();
    }
    void TearDown() override
    {
        g_lpfnRunNestedFlowPage = nullptr;
        FlowEditContext() = cFlowEditContext();
        Pump(20);
    }
    // Runs the flow-change dialog on the command with the script's steps; its
    // result.
    int RunFlowChange(cEdFlowCmd& cmd, std::vector<cDialogScript::tStep> vSteps)
    {
        cEditTarget target;
        target.m_lpRecord = &cmd;
        cCmdFlowChangeDialog dialog(IDD_CMD_FLOW_CHANGE, nullptr, WINDOW_KIND_DIALOG, target, &m_Windows, nullptr,
                                    FALSE);
        cDialogScript script(vSteps);
        const int nResult = (int)dialog.DoModal(0);
        EXPECT_TRUE(script.Finished());
        return nResult;
    }
    cWindowList m_Windows;
};

TEST_F(cNestedFlowPageTest, TheFlowSettingsEditTheCommandsFlowsWhichTheNestedOkStores)
{
    cEdFlowCmd cmd = FlowChange();
    HWND hChange = nullptr;
    BOOL bChangeEnabled = TRUE;
    std::string strTitle, strId;
    std::vector<BOOL> vShown;
    BOOL bIdEnabled = TRUE;
    LONG nStyle = 0;
    std::vector<std::string> vFlowRows, vCmdRows, vFlowRowsAfter;
    const int nResult = RunFlowChange(
        cmd, { On("フローの変更",
                  [&](HWND h) {
                      hChange = h;
                      // "変更" of flow ID C.
                      Pick(h, IDC_FC_FLOW_ID, 3);
                      Press(h, IDC_FC_FLOWS);
                  }),
               On("フローデータ",
                  [&](HWND h) {
                      bChangeEnabled = IsWindowEnabled(hChange);
                      strTitle = WindowText(h);
                      nStyle = GetWindowLongA(h, GWL_STYLE);
                      vShown = { IsShown(h, IDC_CF_OK), IsShown(h, IDC_CF_CANCEL), IsShown(h, IDC_PREVIEW),
                                 IsShown(h, IDC_CF_INHERIT), IsShown(h, IDC_NAV_PREV), IsShown(h, IDC_NAV_NEXT),
                                 IsShown(h, IDC_NAV_NUMBER), IsShown(h, IDC_CF_TEST) };
                      strId = Shown(h, IDC_CF_ID);
                      bIdEnabled = Enabled(h, IDC_CF_ID);
                      vFlowRows = ListRows(GetDlgItem(h, IDC_CF_FLOWS));
                      Type(h, IDC_CF_MEMO, "nested memo");
                      // A second wait after the first, through the chooser.
                      SelectRow(h, IDC_CF_CMDS, 1);
                      Press(h, IDC_CF_CMD_INSERT);
                  }),
               On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_WAIT)); }),
               On("ウエイト",
                  [](HWND h) {
                      Type(h, IDC_CMD_TIME, "12");
                      Press(h, IDC_DLG_OK);
                  }),
               On("フローデータ",
                  [&](HWND h) {
                      vCmdRows = ListRows(GetDlgItem(h, IDC_CF_CMDS));
                      // A new flow takes the fixed ID too.
                      Press(h, IDC_CF_FLOW_INSERT);
                  }),
               On("フローデータ",
                  [&](HWND h) {
                      vFlowRowsAfter = ListRows(GetDlgItem(h, IDC_CF_FLOWS));
                      Press(h, IDC_CF_OK);
                  }),
               On("フローの変更", [](HWND h) { Press(h, IDC_DLG_OK); }) });
    EXPECT_EQ(1, nResult);
    EXPECT_FALSE(bChangeEnabled);
    EXPECT_EQ("フローデータ", strTitle);
    // A window of its own over the dialog, not a page.
    EXPECT_TRUE(nStyle & WS_POPUP);
    EXPECT_FALSE(nStyle & WS_CHILD);
    // OK and Cancel are the page's own; no preview, inheritance or navigation.
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE }), vShown);
    EXPECT_EQ("C", strId);
    EXPECT_FALSE(bIdEnabled);
    ASSERT_FALSE(vFlowRows.empty());
    EXPECT_EQ("1 ×1 - C", vFlowRows[0]);
    ASSERT_GE(vCmdRows.size(), 2u);
    ASSERT_GE(vFlowRowsAfter.size(), 2u);
    EXPECT_EQ("1 ×0 - C", vFlowRowsAfter[0]);
    EXPECT_EQ("2 ×2 - C", vFlowRowsAfter[1]);
    // The page wrote its flows into the command, the dialog its parameters.
    EXPECT_EQ((std::vector<int>{ 1, 3 }), std::vector<int>(cmd.m_vecParam.begin(), cmd.m_vecParam.end()));
    ASSERT_EQ(2u, cmd.m_vecFlow.size());
    EXPECT_EQ(3, cmd.m_vecFlow[0].m_nId);
    EXPECT_TRUE(cmd.m_vecFlow[0].m_vecCmd.empty());
    const cEdFlow& edited = cmd.m_vecFlow[1];
    EXPECT_EQ("nested memo", std::string(edited.m_strMemo.c_str()));
    EXPECT_EQ(3, edited.m_nId);
    ASSERT_EQ(2u, edited.m_vecCmd.size());
    EXPECT_EQ(7, edited.m_vecCmd[0].m_nTime);
    EXPECT_EQ(CMD_WAIT, edited.m_vecCmd[1].m_nKind);
    EXPECT_EQ(0, edited.m_vecCmd[1].m_nFamily);
    EXPECT_EQ(12, edited.m_vecCmd[1].m_nTime);
    // The context is the item window's again.
    EXPECT_EQ(nullptr, g_lpFlowChangeFlows);
    EXPECT_EQ(DATA_WINDOW_ITEM, FlowEditContext().m_nOpenWindow);
    EXPECT_EQ(nullptr, FlowEditContext().m_lpCmdList);
}

// Cancel and the close box of the nested page drop what it edited; with the
// flow-change dialog cancelled too the command is byte for byte as it was.
TEST_F(cNestedFlowPageTest, TheNestedCancelOrCloseBoxLeavesTheCommandByteIdentical)
{
    for (UINT uEnd : { (UINT)IDC_CF_CANCEL, (UINT)WM_CLOSE }) {
        cEdFlowCmd cmd = FlowChange();
        const std::vector<unsigned char> before = CmdBytes(cmd);
        BOOL bIdEnabled = FALSE;
        const int nResult = RunFlowChange(
            cmd, { On("フローの変更",
                      [](HWND h) {
                          Pick(h, IDC_FC_OPERATION, 0);
                          Press(h, IDC_FC_FLOWS);
                      }),
                   On("フローデータ",
                      [&](HWND h) {
                          // "追加": the flow keeps its own ID and may change it.
                          bIdEnabled = Enabled(h, IDC_CF_ID);
                          Type(h, IDC_CF_MEMO, "changed");
                          Pick(h, IDC_CF_TIMING, 5);
                          Press(h, IDC_CF_FLOW_INSERT);
                      }),
                   On("フローデータ",
                      [&](HWND h) {
                          if (uEnd == WM_CLOSE) {
                              PostMessageA(h, WM_CLOSE, 0, 0);
                          } else {
                              Press(h, IDC_CF_CANCEL);
                          }
                      }),
                   On("フローの変更", [](HWND h) {
                       Pick(h, IDC_FC_OPERATION, 2);
                       Press(h, IDC_DLG_CANCEL);
                   }) });
        EXPECT_EQ(0, nResult) << uEnd;
        EXPECT_TRUE(bIdEnabled) << uEnd;
        EXPECT_EQ(before, CmdBytes(cmd)) << uEnd;
        EXPECT_EQ(nullptr, g_lpFlowChangeFlows);
    }
}

} // namespace
