// The character window's flow page in real windows: the flows and the current
// flow's lists, the timing rules, the list clipboards across windows.
#include "framework/Base.h"
#include "editor/database/CharaFlowPage.h"
#include "resources/editor/database/CharaFlowIds.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "tests/support/FlowFixtures.h"
#include "tests/support/ThreadJoin.h"

#include <commctrl.h>
#include <prsht.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

const int FLOW = 3;

class cCharaFlow : public cCharaWindowTest {
protected:
    void SetUp() override
    {
        cCharaWindowTest::SetUp();
        g_nCharaSheetPage = FLOW;
        ClearClips();
    }
    void TearDown() override
    {
        cCharaWindowTest::TearDown();
        ClearClips();
    }
    static void ClearClips()
    {
        g_vFlowClip.clear();
        g_vFlowCondClip.clear();
        g_vKeyCondClip.clear();
        g_vCmdClip.clear();
    }
    cCharaFlowPage& FlowPage() { return *static_cast<cCharaFlowPage*>(PageObject(FLOW)); }
    std::vector<std::string> Rows(WORD nId)
    {
        std::vector<std::string> v;
        HWND hList = GetDlgItem(Page(FLOW), nId);
        int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            char sz[256] = "";
            SendMessageA(hList, LB_GETTEXT, i, (LPARAM)sz);
            v.push_back(sz);
        }
        return v;
    }
    // Selects one row of a list as a click does.
    void SelectRow(WORD nId, int nRow)
    {
        HWND hList = GetDlgItem(Page(FLOW), nId);
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        SendMessageA(hList, LB_SETSEL, TRUE, nRow);
        SendMessageA(hList, LB_SETCARETINDEX, nRow, 0);
        SendMessageA(Page(FLOW), WM_COMMAND, MAKEWPARAM(nId, LBN_SELCHANGE), (LPARAM)hList);
        PumpFor(5, &m_Windows);
    }
    // A list command as its key gives it: the list has the focus.
    void ListKey(WORD nListId, WORD nCmd)
    {
        SetFocus(GetDlgItem(Page(FLOW), nListId));
        SendMessageA(Page(FLOW), WM_COMMAND, MAKEWPARAM(nCmd, 1), 0);
        PumpFor(5, &m_Windows);
    }
};

cCond Cond(int nValue)
{
    cCond c;
    c.m_cKind = COND_STATUS;
    c.m_nValue = nValue;
    return c;
}

cKeyCond PressZ()
{
    cKeyCond k;
    k.m_sPressMin = 1;
    k.m_sPressMax = 10;
    k.m_vKeyState[KEYCOND_Z] = KEYSTATE_PRESSED;
    return k;
}

// A straight move with its movement record.
cEdFlowCmd Move(int nTargetX)
{
    cEdFlowCmd cmd;
    cmd.m_nKind = 2;
    cmd.m_move.Create();
    cmd.m_move->m_nTargetX = (short)nTargetX;
    return cmd;
}

TEST_F(cCharaFlow, TheFourthTabShowsTheFlowsAndAFlowlessCharacterOneEmptyFlow)
{
    cEdChara& rec = m_Stage.m_vCharaCell[0];
    ASSERT_TRUE(rec.m_vFlow.empty());
    Open(EDIT_KIND_CELL, &rec, 0);
    ASSERT_TRUE(Page(FLOW));
    HWND hTabs = (HWND)SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0);
    ASSERT_EQ(4, TabCtrl_GetItemCount(hTabs));
    char szTab[8] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szTab;
    item.cchTextMax = sizeof(szTab);
    SendMessageA(hTabs, TCM_GETITEMA, FLOW, (LPARAM)&item);
    EXPECT_STREQ("4", szTab);
    std::vector<std::string> vRows = Rows(IDC_CF_FLOWS);
    ASSERT_EQ(2u, vRows.size()); // the flow and the append row
    EXPECT_EQ("1 ×0 - -", vRows[0]);
    // A popup template, made a child window by the sheet.
    EXPECT_TRUE(GetWindowLongA(Page(FLOW), GWL_STYLE) & WS_CHILD);
    // The page's own buttons are the sheet's in the window.
    EXPECT_FALSE(IsShownItem(FLOW, IDC_CF_OK));
    EXPECT_FALSE(IsShownItem(FLOW, IDC_CF_CANCEL));
    EXPECT_FALSE(IsShownItem(FLOW, IDC_CF_TEST));
    // A placed character has no number and no arrows.
    EXPECT_FALSE(IsShownItem(FLOW, IDC_NAV_PREV));
}

TEST_F(cCharaFlow, TheTimingDecidesTheTargetChoiceTheGroupAndTheNote)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[1];
    Open(EDIT_KIND_STAGE, &rec, 1);
    ASSERT_TRUE(Page(FLOW));
    EXPECT_EQ("1 ×0 - B", Rows(IDC_CF_FLOWS)[0]);
    // Always: a group may be chosen, no target.
    EXPECT_TRUE(IsEnabledItem(FLOW, IDC_CF_GROUP));
    EXPECT_FALSE(IsEnabledItem(FLOW, IDC_CF_TARGET_SET));
    SelectCombo(FLOW, IDC_CF_GROUP, 1);
    EXPECT_EQ("1 ×0 a B", Rows(IDC_CF_FLOWS)[0]);
    SelectCombo(FLOW, IDC_CF_TIMING, 3);
    EXPECT_TRUE(IsEnabledItem(FLOW, IDC_CF_TARGET_SET));
    EXPECT_FALSE(IsEnabledItem(FLOW, IDC_CF_TARGET_NO));
    // Any other timing than always: no group.
    EXPECT_FALSE(IsEnabledItem(FLOW, IDC_CF_GROUP));
    EXPECT_EQ(0, ComboPos(FLOW, IDC_CF_GROUP));
    EXPECT_EQ("1 ×0 - B", Rows(IDC_CF_FLOWS)[0]);
    Click(FLOW, IDC_CF_TARGET_SET);
    EXPECT_TRUE(IsEnabledItem(FLOW, IDC_CF_TARGET_NO));
    SelectCombo(FLOW, IDC_CF_TARGET_NO, 2);
    SelectCombo(FLOW, IDC_CF_TIMING, 2);
    EXPECT_FALSE(IsEnabledItem(FLOW, IDC_CF_TARGET_SET));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(Page(FLOW), IDC_CF_TARGET_SET));
    EXPECT_FALSE(IsEnabledItem(FLOW, IDC_CF_TARGET_NO));
    EXPECT_EQ(" ", EditText(FLOW, IDC_CF_TIMING_NOTE));
    SelectCombo(FLOW, IDC_CF_TIMING, 5);
    EXPECT_EQ("※実行時間0の並列実行コマンド（P-0）のみ実行可", EditText(FLOW, IDC_CF_TIMING_NOTE));
    SelectCombo(FLOW, IDC_CF_TIMING, 25);
    EXPECT_EQ("※移動・アクション系以外の並列実行コマンド（P-）のみ実行可", EditText(FLOW, IDC_CF_TIMING_NOTE));
    SelectCombo(FLOW, IDC_CF_TIMING, 24);
    Click(FLOW, IDC_CF_TARGET_SET);
    SelectCombo(FLOW, IDC_CF_TARGET_NO, 3);
    Press(PSBTN_OK);
    const cEdFlow& flow = m_Stage.m_vCharaPalette[1].m_vFlow[0];
    EXPECT_EQ(24, flow.m_nTrigger);
    EXPECT_EQ(0, flow.m_nGroup);
    EXPECT_EQ(1, flow.m_bTargetFromTrigger);
    EXPECT_EQ(3, flow.m_nTargetSlot);
    EXPECT_EQ("walk", flow.m_strMemo);
}

TEST_F(cCharaFlow, FlowsAreInsertedAndDeletedButNeverAllAndOkWritesEachFlowsFields)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[2];
    const std::vector<BYTE> vBefore = RecordBytes(rec);
    for (int nButton : { PSBTN_CANCEL, PSBTN_OK }) {
        Open(EDIT_KIND_STAGE, &rec, 2);
        ASSERT_TRUE(Page(FLOW));
        // The only flow stays.
        Click(FLOW, IDC_CF_FLOW_DELETE);
        ASSERT_EQ(2u, Rows(IDC_CF_FLOWS).size());
        EXPECT_EQ("walk", EditText(FLOW, IDC_CF_MEMO));
        // A new flow before the selected one, shown at once.
        Click(FLOW, IDC_CF_FLOW_INSERT);
        ASSERT_EQ(3u, Rows(IDC_CF_FLOWS).size());
        EXPECT_EQ("", EditText(FLOW, IDC_CF_MEMO));
        SetEdit(FLOW, IDC_CF_MEMO, "jump");
        SelectCombo(FLOW, IDC_CF_ID, 3);
        EXPECT_EQ("1 ×0 - C", Rows(IDC_CF_FLOWS)[0]);
        SelectRow(IDC_CF_FLOWS, 1);
        EXPECT_EQ("walk", EditText(FLOW, IDC_CF_MEMO));
        SelectRow(IDC_CF_FLOWS, 0);
        EXPECT_EQ("jump", EditText(FLOW, IDC_CF_MEMO));
        // Leaving the page and coming back keeps the edits.
        SelectTab(0);
        SelectTab(FLOW);
        EXPECT_EQ("1 ×0 - C", Rows(IDC_CF_FLOWS)[0]);
        Press(nButton);
        ASSERT_FALSE(g_lpCharaSheet);
        if (nButton == PSBTN_CANCEL) {
            EXPECT_EQ(vBefore, RecordBytes(m_Stage.m_vCharaPalette[2]));
        }
    }
    const cVector<cEdFlow>& vFlows = m_Stage.m_vCharaPalette[2].m_vFlow;
    ASSERT_EQ(2u, vFlows.size());
    EXPECT_EQ("jump", vFlows[0].m_strMemo);
    EXPECT_EQ(3, vFlows[0].m_nId);
    EXPECT_EQ("walk", vFlows[1].m_strMemo);
    EXPECT_EQ(2, vFlows[1].m_nId);
}

TEST_F(cCharaFlow, TheLowerListsShowAndEditTheSelectedFlow)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[3];
    rec.m_vFlow.resize(2);
    rec.m_vFlow[0].m_vecCond = { Cond(5), Cond(6) };
    rec.m_vFlow[0].m_vecKeyCond = { PressZ() };
    rec.m_vFlow[1].m_vecCmd = { Move(4), Move(7), Move(9) };
    rec.m_vFlow[1].m_nGroup = 2;
    Open(EDIT_KIND_STAGE, &rec, 3);
    ASSERT_TRUE(Page(FLOW));
    // Each list ends in its append row.
    std::vector<std::string> vFlowRows = Rows(IDC_CF_FLOWS);
    ASSERT_EQ(3u, vFlowRows.size());
    EXPECT_EQ("1 ×0 - B", vFlowRows[0]);
    EXPECT_EQ("2 ×3 b -", vFlowRows[1]);
    EXPECT_EQ(3u, Rows(IDC_CF_CONDS).size());
    ASSERT_EQ(2u, Rows(IDC_CF_KEYS).size());
    EXPECT_EQ("1～10 ： Z ", Rows(IDC_CF_KEYS)[0]);
    EXPECT_EQ(1u, Rows(IDC_CF_CMDS).size());
    SelectRow(IDC_CF_FLOWS, 1);
    EXPECT_EQ(1u, Rows(IDC_CF_CONDS).size());
    EXPECT_EQ(1u, Rows(IDC_CF_KEYS).size());
    EXPECT_EQ(4u, Rows(IDC_CF_CMDS).size());
    // Deleting commands of the second flow shows in its row at once.
    SelectRow(IDC_CF_CMDS, 1);
    Click(FLOW, IDC_CF_CMD_DELETE);
    EXPECT_EQ("2 ×2 b -", Rows(IDC_CF_FLOWS)[1]);
    SelectRow(IDC_CF_FLOWS, 0);
    SelectRow(IDC_CF_CONDS, 0);
    Click(FLOW, IDC_CF_COND_DELETE);
    SelectRow(IDC_CF_KEYS, 0);
    ListKey(IDC_CF_KEYS, 40022); // copy
    Press(PSBTN_OK);
    const cVector<cEdFlow>& vFlows = m_Stage.m_vCharaPalette[3].m_vFlow;
    ASSERT_EQ(2u, vFlows.size());
    ASSERT_EQ(1u, vFlows[0].m_vecCond.size());
    EXPECT_EQ(6, vFlows[0].m_vecCond[0].m_nValue);
    EXPECT_EQ(1u, vFlows[0].m_vecKeyCond.size());
    ASSERT_EQ(2u, vFlows[1].m_vecCmd.size());
    EXPECT_EQ(4, vFlows[1].m_vecCmd[0].m_move->m_nTargetX);
    EXPECT_EQ(9, vFlows[1].m_vecCmd[1].m_move->m_nTargetX);
    // The copied key condition went back to the shared clipboard.
    ASSERT_EQ(1u, g_vKeyCondClip.size());
    EXPECT_TRUE(g_vKeyCondClip[0] == PressZ());
}

TEST_F(cCharaFlow, AFlowCopiedFromOneCharacterAndPastedIntoAnotherIsItsOwnCopy)
{
    cEdChara& from = m_Stage.m_vCharaPalette[1];
    from.m_vFlow[0].m_vecCmd = { Move(5) };
    const std::vector<BYTE> vFrom = RecordBytes(from);
    Open(EDIT_KIND_STAGE, &from, 1);
    ASSERT_TRUE(Page(FLOW));
    SelectRow(IDC_CF_FLOWS, 0);
    ListKey(IDC_CF_FLOWS, 40001); // Ctrl+C
    Press(PSBTN_CANCEL);
    ASSERT_EQ(1u, g_vFlowClip.size());
    // Another window, on a common entry.
    Open(EDIT_KIND_COMMON, &m_vCommon[2], 2);
    ASSERT_TRUE(Page(FLOW));
    SelectRow(IDC_CF_FLOWS, 0);
    ListKey(IDC_CF_FLOWS, 40007); // Ctrl+V
    EXPECT_EQ(3u, Rows(IDC_CF_FLOWS).size());
    EXPECT_EQ("1 ×1 - B", Rows(IDC_CF_FLOWS)[0]);
    Press(PSBTN_OK);
    cVector<cEdFlow>& vPasted = m_vCommon[2].m_vFlow;
    ASSERT_EQ(2u, vPasted.size());
    ASSERT_EQ(1u, vPasted[0].m_vecCmd.size());
    EXPECT_EQ(5, vPasted[0].m_vecCmd[0].m_move->m_nTargetX);
    // Changing the pasted flow's command changes nothing of the original.
    vPasted[0].m_vecCmd[0].m_move->m_nTargetX = 11;
    EXPECT_EQ(vFrom, RecordBytes(m_Stage.m_vCharaPalette[1]));
    EXPECT_EQ(5, g_vFlowClip[0].m_vecCmd[0].m_move->m_nTargetX);
}

// Flows pasted from a project with longer palettes: every pasted flow, not
// only the first, has its palette numbers brought within this project's.
TEST_F(cCharaFlow, EveryPastedFlowHasItsPaletteNumbersChecked)
{
    cFakeRefSource src;
    src.m_anPalette[PALETTE_COMMON][PALETTE_ITEM] = 10;
    auto getItem = [](int nItem) {
        cEdFlowCmd cmd;
        cmd.m_nKind = CMD_GET_ITEM;
        cmd.m_vecParam.assign({ PALETTE_COMMON, nItem });
        return cmd;
    };
    cEdFlow flow;
    flow.m_vecCmd = { getItem(50) };
    g_vFlowClip.assign(3, flow);
    cEdChara& rec = m_Stage.m_vCharaPalette[1];
    Open(EDIT_KIND_STAGE, &rec, 1);
    ASSERT_TRUE(Page(FLOW));
    SelectRow(IDC_CF_FLOWS, 0);
    ListKey(IDC_CF_FLOWS, 40007); // Ctrl+V
    Press(PSBTN_OK);
    ASSERT_GE(rec.m_vFlow.size(), 3u);
    for (int i = 0; i < 3; i++) {
        ASSERT_EQ(1u, rec.m_vFlow[i].m_vecCmd.size()) << i;
        EXPECT_EQ(1, rec.m_vFlow[i].m_vecCmd[0].m_vecParam.At(1)) << i;
    }
}

TEST_F(cCharaFlow, WithTheFlowsInheritedEveryFlowControlIsGreyed)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[1];
    rec.m_cSrcKind = SRC_COMMON;
    rec.m_sSrcIndex = 1;
    PrepareCharaRecord(rec);
    rec.m_bbInherit[CHARA_GROUP_FLOWS] = 1;
    Open(EDIT_KIND_STAGE, &rec, 1);
    ASSERT_TRUE(Page(FLOW));
    EXPECT_TRUE(IsEnabledItem(FLOW, IDC_CF_INHERIT));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(Page(FLOW), IDC_CF_INHERIT));
    for (WORD nId : { IDC_CF_FLOWS, IDC_CF_CONDS, IDC_CF_KEYS, IDC_CF_CMDS, IDC_CF_TIMING, IDC_CF_MEMO,
                      IDC_CF_FLOW_INSERT, IDC_CF_CMD_INSERT, IDC_CF_KEY_EASE, IDC_CF_KEY_REPEAT }) {
        EXPECT_FALSE(IsEnabledItem(FLOW, nId)) << nId;
    }
    // Unchecked: the flows are the source's and may be edited.
    Click(FLOW, IDC_CF_INHERIT);
    EXPECT_TRUE(IsEnabledItem(FLOW, IDC_CF_FLOWS));
    EXPECT_TRUE(IsEnabledItem(FLOW, IDC_CF_TIMING));
    EXPECT_EQ("walk", EditText(FLOW, IDC_CF_MEMO));
    // Without a source the check box is off.
    Press(PSBTN_CANCEL);
    Open(EDIT_KIND_STAGE, &m_Stage.m_vCharaPalette[2], 2);
    EXPECT_FALSE(IsEnabledItem(FLOW, IDC_CF_INHERIT));
}

// Chooses the nth item of the popup menu that opens, from another thread, by
// the keyboard as a user would.
class cMenuChooser {
public:
    explicit cMenuChooser(int nDowns) : m_Thread([this, nDowns] { Run(nDowns); }) {}
    ~cMenuChooser()
    {
        m_bStop = true;
        JoinOrEnd(m_Thread, "the thread that chooses from the popup menu");
    }
    bool Chose() const { return m_bChose; }

private:
    void Run(int nDowns)
    {
        for (int i = 0; i < 300 && !m_bStop; i++) {
            HWND hMenu = FindWindowA("#32768", nullptr);
            if (hMenu && IsWindowVisible(hMenu)) {
                // The keys go to the menu once its loop tracks it (or in 5 s).
                GUITHREADINFO gti = { sizeof(gti) };
                const DWORD nThread = GetWindowThreadProcessId(hMenu, nullptr);
                for (const DWORD nStart = GetTickCount(); GetTickCount() - nStart < 5000; Sleep(10)) {
                    if (GetGUIThreadInfo(nThread, &gti) && (gti.flags & GUI_INMENUMODE)) {
                        break;
                    }
                }
                for (int k = 0; k < nDowns; k++) {
                    Key(VK_DOWN);
                }
                // Said before the last key: the menu's end may be seen first.
                m_bChose = true;
                Key(VK_RETURN);
                return;
            }
            Sleep(10);
        }
    }
    static void Key(WORD nKey)
    {
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_KEYBOARD;
        in[0].ki.wVk = in[1].ki.wVk = nKey;
        in[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, in, sizeof(INPUT));
        // A typist's pace between keys, no wait for anything.
        Sleep(60);
    }
    std::atomic<bool> m_bStop{ false };
    std::atomic<bool> m_bChose{ false };
    std::thread m_Thread;
};

TEST_F(cCharaFlow, ARightClickOnAConditionRowSelectsItAndItsMenuCopiesIt)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[1];
    rec.m_vFlow[0].m_vecCond = { Cond(5), Cond(6), Cond(7) };
    Open(EDIT_KIND_STAGE, &rec, 1);
    ASSERT_TRUE(Page(FLOW));
    SetForegroundWindow(Sheet());
    PumpFor(50, &m_Windows);
    HWND hList = GetDlgItem(Page(FLOW), IDC_CF_CONDS);
    RECT rcRow;
    ASSERT_NE(LB_ERR, SendMessageA(hList, LB_GETITEMRECT, 1, (LPARAM)&rcRow));
    POINT pt = { (rcRow.left + rcRow.right) / 2, (rcRow.top + rcRow.bottom) / 2 };
    ClientToScreen(hList, &pt);
    {
        // "コピー": the second item.
        cMenuChooser chooser(2);
        SendMessageA(Page(FLOW), WM_CONTEXTMENU, (WPARAM)hList, MAKELPARAM(pt.x, pt.y));
        PumpFor(50, &m_Windows);
        EXPECT_TRUE(chooser.Chose());
    }
    Press(PSBTN_CANCEL);
    ASSERT_EQ(1u, g_vFlowCondClip.size());
    EXPECT_EQ(6, g_vFlowCondClip[0].m_nValue);
}

// A change of tab brings the other pages' edits over, and the page stays on
// the flow it showed.
TEST_F(cCharaFlow, AChangeOfTabKeepsTheSelectedFlow)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[3];
    rec.m_vFlow.resize(3);
    rec.m_vFlow[0].m_strMemo = "first";
    rec.m_vFlow[1].m_vecCmd = { Move(4), Move(7), Move(9) };
    rec.m_vFlow[1].m_strMemo = "second";
    Open(EDIT_KIND_STAGE, &rec, 3);
    ASSERT_TRUE(Page(FLOW));
    SelectRow(IDC_CF_FLOWS, 1);
    ASSERT_EQ(4u, Rows(IDC_CF_CMDS).size());
    SelectTab(0);
    SelectTab(FLOW);
    PumpFor(5, &m_Windows);
    HWND hFlows = GetDlgItem(Page(FLOW), IDC_CF_FLOWS);
    EXPECT_GT(SendMessageA(hFlows, LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(0, SendMessageA(hFlows, LB_GETSEL, 0, 0));
    EXPECT_EQ(4u, Rows(IDC_CF_CMDS).size());
    char szMemo[64] = "";
    GetDlgItemTextA(Page(FLOW), IDC_CF_MEMO, szMemo, sizeof(szMemo));
    EXPECT_STREQ("second", szMemo);
    // An edit there goes to that flow.
    SetDlgItemTextA(Page(FLOW), IDC_CF_MEMO, "kept");
    SelectTab(0);
    Press(PSBTN_OK);
    ASSERT_EQ(3u, m_Stage.m_vCharaPalette[3].m_vFlow.size());
    EXPECT_EQ("kept", std::string(m_Stage.m_vCharaPalette[3].m_vFlow[1].m_strMemo));
    EXPECT_EQ("first", std::string(m_Stage.m_vCharaPalette[3].m_vFlow[0].m_strMemo));
}

// The memo holds 200 bytes: 100 double-byte characters fill it.
TEST_F(cCharaFlow, TheMemoHoldsTwoHundredBytes)
{
    cEdChara& rec = m_Stage.m_vCharaPalette[3];
    rec.m_vFlow.resize(1);
    Open(EDIT_KIND_STAGE, &rec, 3);
    ASSERT_TRUE(Page(FLOW));
    std::string strLong;
    for (int i = 0; i < 150; i++) {
        strLong += "\x83\x81"; // "メ" in code page 932
    }
    SetDlgItemTextA(Page(FLOW), IDC_CF_MEMO, strLong.c_str());
    PumpFor(5, &m_Windows);
    Press(PSBTN_OK);
    const std::string strMemo = m_Stage.m_vCharaPalette[3].m_vFlow[0].m_strMemo;
    EXPECT_EQ(200u, strMemo.size());
    EXPECT_EQ(strLong.substr(0, 200), strMemo);
}

} // namespace
