#include "framework/Base.h"
#include "editor/flow/CondDialog.h"
#include "editor/flow/FlowChangeDialog.h"
#include "editor/flow/FlowCmdKindDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/flow/FlowChangeIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "tests/editor/flow/CmdChooserFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The family-1 table as the editor documents it: kind, name, parameter
// count, and the parameter dialog each kind opens.
struct cFamilyRow {
    int nKind;
    const char* lpName;
    size_t nParams;
    WORD nDialog;
};

const cFamilyRow s_Family[] = {
    { 1, "フローの変更", 2, 217 },
    { 2, "ステージクリア", 11, 245 },
    { 3, "ゲームウエイト", 1, 244 },
    { 4, "メッセージ", 19, 239 },
    { 5, "ワープ", 0, 264 },
    { 6, "ターゲットの設定", 16, 265 },
    { 7, "ステータスの操作", 22, 215 },
    { 8, "ステータスの操作2", 5, 266 },
    { 9, "消滅", 3, 281 },
    { 10, "アイテムの取得", 2, 268 },
    { 11, "グラフィックの変更", 3, 232 },
    { 12, "基本アニメセットの変更", 1, 230 },
    { 13, "アニメの実行", 2, 227 },
    { 14, "エフェクトの実行", 9, 234 },
    { 15, "キャラエフェクトの実行", 3, 213 },
    { 16, "画面エフェクトの実行", 3, 231 },
    { 17, "ピクチャーの表示", 16, 233 },
    { 18, "画面の色を変更", 8, 238 },
    { 19, "背景の変更", 2, 240 },
    { 20, "効果音の再生", 1, 228 },
    { 21, "BGMの再生", 2, 229 },
    { 22, "コードの実行", 0, 252 },
    { 23, "アレンジ", 5, 279 },
    { 24, "ループ", 2, 280 },
};

cEdFlowCmd Effect(int nKind, std::initializer_list<int> params)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = CMD_FAMILY_ITEM;
    cmd.m_nKind = (char)nKind;
    cmd.m_vecParam.assign(params.begin(), params.end());
    return cmd;
}

// The nested flow page as the tests stand it in: what it saw when it ran,
// and the flows it writes back as its own OK would.
struct cNestedRun {
    int nRuns = 0;
    cVector<cEdFlow>* lpFlows = nullptr;
    size_t nFlowsSeen = 0;
    int nOp = -1, nId = -1;
    BOOL bOwnerEnabled = TRUE;
    BOOL bItemFlowsOpen = FALSE;
    std::string strFirstSubject;
};
cNestedRun g_Nested;

int RunStandInPage(cWindow* lpOwner, cWindowList*)
{
    g_Nested.nRuns++;
    g_Nested.lpFlows = g_lpFlowChangeFlows;
    g_Nested.nFlowsSeen = g_lpFlowChangeFlows ? g_lpFlowChangeFlows->size() : 0;
    g_Nested.nOp = g_nFlowChangeOp;
    g_Nested.nId = g_nFlowChangeId;
    g_Nested.bOwnerEnabled = IsWindowEnabled(lpOwner->GetHandle());
    g_Nested.bItemFlowsOpen = FlowEditContext().m_bItemFlowsOpen;
    cVector<cString> vSubjects;
    FillSubjectNames(vSubjects, FALSE);
    g_Nested.strFirstSubject = vSubjects.empty() ? "" : vSubjects[0].c_str();
    if (g_lpFlowChangeFlows) {
        cEdFlow flow;
        flow.m_strMemo = "nested";
        flow.m_nId = 3;
        g_lpFlowChangeFlows->push_back(flow);
    }
    return 1;
}

class cFlowCmdPickerTest : public cCmdChooserTest {
protected:
    void SetUp() override
    {
        cCmdChooserTest::SetUp();
        m_lpfnEdit = EditEffectCommand;
        m_lpfnInsert = InsertEffectCommand;
        Page().m_vCmds = { Effect(3, { 5 }) };
        Page().Cmds().Refill();
        FlowEditContext().m_nOpenWindow = DATA_WINDOW_ITEM;
        FlowEditContext().m_nCurrentPage = 1;
        g_Nested = cNestedRun();
        g_lpfnRunNestedFlowPage = RunStandInPage;
        Page().m_nRedraws = 0;
    }
    void TearDown() override
    {
        g_lpfnRunNestedFlowPage = nullptr;
        cCmdChooserTest::TearDown();
    }
};

} // namespace

TEST_F(cFlowCmdPickerTest, ThePickerCaptionsTheTwentyFourKindsAndItsCloseBoxRemovesTheNewCommand)
{
    std::vector<std::string> vTexts;
    std::vector<BOOL> vShown;
    ASSERT_NO_FATAL_FAILURE(ReadChooserAndClose(vTexts, vShown));
    for (const cFamilyRow& row : s_Family) {
        EXPECT_EQ(row.lpName, vTexts[row.nKind - 1]) << row.nKind;
        EXPECT_TRUE(vShown[row.nKind - 1]) << row.nKind;
    }
    for (int i = 25; i < CMD_KIND_BUTTON_ROWS; i++) {
        EXPECT_FALSE(vShown[i - 1]) << i;
    }
    EXPECT_EQ(1267, CmdKindButtonId(1));
    EXPECT_EQ(1290, CmdKindButtonId(24));
    // The picker does not ask its owner to redraw its lists.
    EXPECT_EQ(0, Page().m_nRedraws);
}

// Every kind of the table opens its own dialog on a command of family 1 whose
// parameters the dialog sizes by the family-1 row; Cancel leaves the list as
// it was.
TEST_F(cFlowCmdPickerTest, EachKindOpensItsDialogOnParametersOfItsRow)
{
    const cVector<cEdFlowCmd> before = Page().m_vCmds;
    for (const cFamilyRow& row : s_Family) {
        EXPECT_EQ(row.nDialog, FlowCmdKindDialogId(row.nKind)) << row.lpName;
        size_t nParams = 99;
        int nFamily = -1, nKind = -1;
        EXPECT_FALSE(InsertNew(row.nKind, row.lpName, [&](HWND h) {
            const cEdFlowCmd& cmd = Page().m_vCmds[1];
            nParams = cmd.m_vecParam.size();
            nFamily = cmd.m_nFamily;
            nKind = cmd.m_nKind;
            Press(h, IDC_DLG_CANCEL);
        })) << row.lpName;
        EXPECT_EQ(row.nParams, nParams) << row.lpName;
        EXPECT_EQ(CMD_FAMILY_ITEM, nFamily) << row.lpName;
        EXPECT_EQ(row.nKind, nKind) << row.lpName;
        EXPECT_TRUE(before == Page().m_vCmds) << row.lpName;
    }
    EXPECT_EQ(0, FlowCmdKindDialogId(0));
    EXPECT_EQ(0, FlowCmdKindDialogId(25));
}

// A new effect of each kind accepted at once, opened again: Cancel after
// changing nothing or something leaves it exactly as it was.
TEST_F(cFlowCmdPickerTest, AnExistingEffectOpensItsDialogAtOnceAndCancelWritesNothing)
{
    for (const cFamilyRow& row : s_Family) {
        ASSERT_TRUE(InsertNew(row.nKind, row.lpName, [](HWND h) { Press(h, IDC_DLG_OK); })) << row.lpName;
        ASSERT_EQ(2u, Page().m_vCmds.size());
        const cEdFlowCmd before = Page().m_vCmds[1];
        Page().Choose(1);
        BOOL bPickerSeen = TRUE;
        cDialogScript script({ On(row.lpName, [&](HWND h) {
            bPickerSeen = FindDialog("コマンド") != nullptr;
            Press(h, IDC_DLG_CANCEL);
        }) });
        EXPECT_EQ(0, EditEffectCommand(Page().Cmds(), &m_Windows)) << row.lpName;
        EXPECT_TRUE(script.Finished()) << row.lpName;
        EXPECT_FALSE(bPickerSeen) << row.lpName;
        EXPECT_TRUE(before == Page().m_vCmds[1]) << row.lpName;
    }
}

TEST_F(cFlowCmdPickerTest, ANewMessageEffectKeepsNineteenParametersOnOk)
{
    ASSERT_TRUE(InsertNew(4, "メッセージ", [](HWND h) { Press(h, IDC_DLG_OK); }));
    ASSERT_EQ(2u, Page().m_vCmds.size());
    const cEdFlowCmd& cmd = Page().m_vCmds[1];
    EXPECT_EQ(CMD_FAMILY_ITEM, cmd.m_nFamily);
    EXPECT_EQ(4, cmd.m_nKind);
    EXPECT_EQ(19u, cmd.m_vecParam.size());
    // The same dialog for a character flow's message sizes it alike.
    cEdFlowCmd flowMessage;
    flowMessage.m_nKind = CMD_MESSAGE;
    EXPECT_EQ(19, GetCmdKindInfo(CMD_FAMILY_FLOW, flowMessage.m_nKind)->m_nParamCount);
}

TEST_F(cFlowCmdPickerTest, WithoutAnItemWindowAKindButtonEndsThePickerWithoutADialog)
{
    FlowEditContext().m_nOpenWindow = DATA_WINDOW_CHARA;
    Page().Choose(1);
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(5)); }) });
    EXPECT_TRUE(InsertEffectCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(2u, Page().m_vCmds.size());
    EXPECT_EQ(CMD_FAMILY_ITEM, Page().m_vCmds[1].m_nFamily);
    EXPECT_EQ(5, Page().m_vCmds[1].m_nKind);
    EXPECT_EQ(nullptr, FindDialog("ワープ"));
}

TEST_F(cFlowCmdPickerTest, TheFlowChangeEnablesItsIdAndFlowsByTheOperation)
{
    std::string strCaption;
    std::vector<std::string> vOps, vIds;
    std::vector<std::vector<BOOL>> vEnables;
    std::vector<std::string> vShown;
    const std::initializer_list<int> ids = { IDC_FC_FLOW_ID, IDC_FC_FLOWS };
    ASSERT_TRUE(InsertNew(1, "フローの変更", [&](HWND h) {
        strCaption = WindowText(h);
        vOps = ComboLines(h, IDC_FC_OPERATION);
        vIds = ComboLines(h, IDC_FC_FLOW_ID);
        vShown = { Shown(h, IDC_FC_OPERATION), Shown(h, IDC_FC_FLOW_ID) };
        vEnables.push_back(Enables(h, ids));
        Pick(h, IDC_FC_OPERATION, 2);
        vEnables.push_back(Enables(h, ids));
        Pick(h, IDC_FC_OPERATION, 1);
        vEnables.push_back(Enables(h, ids));
        Pick(h, IDC_FC_FLOW_ID, 3);
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ("フローの変更", strCaption);
    EXPECT_EQ((std::vector<std::string>{ "追加", "変更", "削除" }), vOps);
    std::vector<std::string> vExpectedIds = { "全て削除" };
    for (char c = 'A'; c <= 'Z'; c++) {
        vExpectedIds.push_back(std::string(1, c));
    }
    EXPECT_EQ(vExpectedIds, vIds);
    EXPECT_EQ((std::vector<std::string>{ "追加", "全て削除" }), vShown);
    ASSERT_EQ(3u, vEnables.size());
    EXPECT_EQ((std::vector<BOOL>{ FALSE, TRUE }), vEnables[0]);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, FALSE }), vEnables[1]);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE }), vEnables[2]);
    EXPECT_EQ((std::vector<int>{ 1, 3 }), std::vector<int>(Page().m_vCmds[1].m_vecParam.begin(),
                                                           Page().m_vCmds[1].m_vecParam.end()));
    EXPECT_TRUE(Page().m_vCmds[1].m_vecFlow.empty());
}

// The flows the nested page writes stay in the command when the flow-change
// dialog is cancelled; only the operation and the ID go back.
TEST_F(cFlowCmdPickerTest, TheFlowSettingsEditTheCommandsFlowsWhichCancelKeeps)
{
    BOOL bEnabledAfter = FALSE;
    BOOL bContextCleared = FALSE;
    cVector<cString> vSubjectsOutside;
    FillSubjectNames(vSubjectsOutside, FALSE);
    ASSERT_FALSE(vSubjectsOutside.empty());
    const int nResult = EditExisting(Effect(1, { 0, 0 }), "フローの変更", [&](HWND h) {
        Pick(h, IDC_FC_OPERATION, 1);
        Pick(h, IDC_FC_FLOW_ID, 3);
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FC_FLOWS, BN_CLICKED), (LPARAM)GetDlgItem(h, IDC_FC_FLOWS));
        bEnabledAfter = IsWindowEnabled(h);
        bContextCleared = g_lpFlowChangeFlows == nullptr && !FlowEditContext().m_bItemFlowsOpen;
        Press(h, IDC_DLG_CANCEL);
    });
    EXPECT_EQ(0, nResult);
    EXPECT_EQ(1, g_Nested.nRuns);
    EXPECT_EQ(&Page().m_vCmds[0].m_vecFlow, g_Nested.lpFlows);
    // A command without flows gets one default flow before the page opens.
    EXPECT_EQ(1u, g_Nested.nFlowsSeen);
    EXPECT_EQ(1, g_Nested.nOp);
    EXPECT_EQ(3, g_Nested.nId);
    EXPECT_FALSE(g_Nested.bOwnerEnabled);
    EXPECT_TRUE(g_Nested.bItemFlowsOpen);
    // Conditions of the nested flows name the running character first; the
    // item's own conditions do not.
    EXPECT_EQ("自分", g_Nested.strFirstSubject);
    EXPECT_NE("自分", std::string(vSubjectsOutside[0].c_str()));
    EXPECT_TRUE(bEnabledAfter);
    EXPECT_TRUE(bContextCleared);
    const cEdFlowCmd& cmd = Page().m_vCmds[0];
    EXPECT_EQ((std::vector<int>{ 0, 0 }), std::vector<int>(cmd.m_vecParam.begin(), cmd.m_vecParam.end()));
    ASSERT_EQ(2u, cmd.m_vecFlow.size());
    EXPECT_TRUE(cmd.m_vecFlow[0] == cEdFlow());
    EXPECT_EQ("nested", std::string(cmd.m_vecFlow[1].m_strMemo.c_str()));
}

TEST_F(cFlowCmdPickerTest, ThePickerAndTheFlowChangeLayOutCleanlyAtTheirSizes)
{
    struct {
        const char* lpCaption;
        int nWidth, nHeight;
    } sizes[] = { { "コマンド", 175, 291 }, { "フローの変更", 150, 91 } };
    RECT rcClient[2] = {};
    RECT rcUnits[2] = {};
    Page().Choose(1);
    auto check = [&](int i, HWND h) {
        rcUnits[i] = { 0, 0, sizes[i].nWidth, sizes[i].nHeight };
        MapDialogRect(h, &rcUnits[i]);
        GetClientRect(h, &rcClient[i]);
        ExpectCleanLayout(h, sizes[i].lpCaption);
    };
    cDialogScript script({ On("コマンド", [&](HWND h) {
                               check(0, h);
                               Press(h, CmdKindButtonId(1));
                           }),
                           On("フローの変更", [&](HWND h) {
                               check(1, h);
                               Press(h, IDC_DLG_CANCEL);
                           }) });
    EXPECT_FALSE(InsertEffectCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(rcUnits[i].right, rcClient[i].right) << sizes[i].lpCaption;
        EXPECT_EQ(rcUnits[i].bottom, rcClient[i].bottom) << sizes[i].lpCaption;
    }
}
