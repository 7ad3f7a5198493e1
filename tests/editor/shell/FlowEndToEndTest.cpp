// End to end in the real editor: a character placed on the sample stage gets a
// flow with a straight move through its data window's flow page, the stage is
// saved with it, and the test play runs it in the real game.
#include "framework/Base.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/flow/CmdKindDialog.h"
#include "resources/editor/database/CharaFlowIds.h"
#include "resources/editor/database/ItemDataIds.h"
#include "resources/editor/flow/FlowChangeIds.h"
#include "resources/editor/flow/GameIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/MoveIds.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/EditorProcess.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/DialogScript.h"
#include "tests/support/ProcessBoxes.h"
#include "tests/support/PumpWait.h"
#include "tests/support/TestEnv.h"

#include <prsht.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const char STAGE[] = "data\\stg4\\Sample.stg4_962";
const int CELL = 32;
// The hero's cell on the sample stage.
const int HERO_X = 2, HERO_Y = 12;
const int FLOW_PAGE = 3;
// A coin of the sample stage, alone in its cell, and the item window's page
// with the effect list.
const int COIN_X = 13, COIN_Y = 7;
const int ITEM_GET_PAGE = 1;
// The picker's button of the family-1 kind "メッセージ".
const int MESSAGE_BUTTON = 1270;
// The common item palette's window, its coin entry and the pitch of its
// entries; an empty cell on the ground between the hero and the first brick,
// where the test puts a coin the hero walks into.
const int ITEM_PALETTE = 2;
const int PALETTE_COIN = 2;
const int PALETTE_PITCH = CELL + 2;
const int GROUND_COIN_X = 5, GROUND_COIN_Y = 12;

// The bound of a wait for one step of the editor's or the game's.
const DWORD STEP_WAIT = 15000;

// The last lines of a log of the project copy, for a wait that ran out.
std::string LogTail(const char* lpLog, size_t nLines = 12)
{
    const std::vector<std::string> vLog = ReadLines(lpLog);
    std::string str;
    for (size_t i = vLog.size() > nLines ? vLog.size() - nLines : 0; i < vLog.size(); i++) {
        str += "  " + vLog[i] + "\n";
    }
    return str.empty() ? "  (nothing)\n" : str;
}

int RowCount(HWND hDlg, int nId)
{
    return (int)SendMessageA(GetDlgItem(hDlg, nId), LB_GETCOUNT, 0, 0);
}

// A row's text in the editor's code page (a list box of another process
// gives its text whole only as wide characters).
std::string RowText(HWND hDlg, int nId, int nRow)
{
    wchar_t szWide[512] = L"";
    SendMessageW(GetDlgItem(hDlg, nId), LB_GETTEXT, nRow, (LPARAM)szWide);
    char sz[1024] = "";
    WideCharToMultiByte(932, 0, szWide, -1, sz, sizeof(sz), nullptr, nullptr);
    return sz;
}

// The straight move the test gives the hero, as a file holds its flow: a flow
// that always runs ("常時"), memo "e2e", one condition that holds at the
// start (common variable 1 is 0), one command "直線移動" of 20 tenths
// to the right ("右") at speed 30 (distance 4, unused when time and speed are
// set), every other setting the new command's.
cByteBuilder StraightMoveFlowBytes()
{
    cByteBuilder move;
    move.Fields(35).I8(0).I8(3).I16(0).I16(0).I8(1);   // by direction, right, angle, clone, rotation mirror
    move.I8(1).I8(1).I16(0).I16(0).I16(0).I16(0).I8(0); // target X and Y on, target, dots, kind
    move.I8(0).I8(0);                                   // target unit, giant anchor
    move.Bytes({ 1, 0, 0, 1, 0, 1, 0 }).I8(0);          // until target .. anti-jitter, keep facing
    move.I8(0).I16(30).I16(0).I16(4).I16(0).I8(0);      // time and speed, speed 30, distance 4
    move.I16(0).I16(0).I8(0).I16(200);                  // radius, inertia, maximum speed 200
    move.F64(1.0).I8(0).I8(0).Strings(0);               // turn correction, animation mode, target
    cByteBuilder b;
    b.Fields(10).Bytes({ 0, 0, 0, 0, 0, 0, 0, 0 }).I8(3).I8(0); // ID .. target slot, key ease 3
    b.Strings(1).Str("e2e").I32(1);
    // "コモン変数条件": common variable 1 "である" 0, the new condition's.
    b.Fields(21).I8(1).I32(0).I32(0).I32(0).Bytes({ 0, 0, 0, 0 }).I16(1);
    b.Bytes({ 0, 0, 0, 0 }).I16(0).Bytes({ 0, 0, 0, 0, 0, 0, 0 }).Strings(0);
    b.I32(0).I32(1); // no key conditions, one command
    b.Fields(8).I8(0).I8(2).I16(20).I16(0).I8(0).I16(0).I8(1).I16(0);
    b.Strings(1).Str("");
    b.I32(1).Raw(move.Data().data(), move.Size());
    b.I32(0).I32(0).I32(0).I32(0); // no shot, no condition set, no nested flows, no parameters
    return b;
}

// The window brought to the front; true once it is there.
bool FrontWindow(HWND hWnd)
{
    SetForegroundWindow(hWnd);
    return PumpUntil([&] { return GetForegroundWindow() == hWnd; }, 3000);
}

// A key tapped for the game. The game reads the keys' state once a frame:
// the times are a real tap's, down and then up for several frames of a
// loaded machine (so a next tap is a new press), and wait for nothing.
void TapKey(HWND hWnd, WORD wVk)
{
    FrontWindow(hWnd);
    SendKey(wVk, FALSE);
    Pump(200);
    SendKey(wVk, TRUE);
    Pump(300);
}

bool Contains(const std::string& strHay, const std::vector<unsigned char>& vNeedle)
{
    return std::search(strHay.begin(), strHay.end(), vNeedle.begin(), vNeedle.end(),
                       [](char a, unsigned char b) { return (unsigned char)a == b; }) != strHay.end();
}

// The hero's x in the game's log lines "stage play: hero at x N in state 2 ...".
std::vector<int> HeroPlayXs(const std::vector<std::string>& vLog)
{
    std::vector<int> v;
    for (const std::string& line : vLog) {
        int nX = 0, nState = 0;
        if (sscanf(line.c_str(), "stage play: hero at x %d in state %d", &nX, &nState) == 2 && nState == 2) {
            v.push_back(nX);
        }
    }
    return v;
}

// The game started by the test play: its window and process, its boxes
// answered; ended when the test ends.
struct cGameWindow {
    HWND hWnd = nullptr;
    DWORD nPid = 0;
    std::string strBoxes;
    bool Find()
    {
        hWnd = FindWindowA("Zantomir", nullptr);
        if (hWnd) {
            GetWindowThreadProcessId(hWnd, &nPid);
        }
        return hWnd != nullptr;
    }
    void AnswerBoxes()
    {
        HWND hBox = nPid ? FindProcessBox(nPid) : nullptr;
        if (hBox) {
            std::string strCaption, strText;
            ReadProcessBox(hBox, &strCaption, &strText);
            strBoxes += strText + "\n";
            PostMessageA(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(hBox, IDOK));
            // The next look finds the next box, not this one once more.
            PumpUntil([&] { return !IsWindow(hBox) || !IsWindowVisible(hBox); }, 5000);
        }
    }
    ~cGameWindow()
    {
        if (nPid) {
            HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, nPid);
            if (h && WaitForSingleObject(h, 0) == WAIT_TIMEOUT) {
                TerminateProcess(h, 1);
                WaitForSingleObject(h, 5000);
            }
            if (h) {
                CloseHandle(h);
            }
        }
    }
};

class cFlowEndToEndTest : public cProjectTest {
protected:
    // What the editor shows and logged, and what the game logged, for a
    // wait that ran out.
    std::string State()
    {
        return "\nthe editor's boxes:\n" + DescribeProcessBoxes(m_spEditor ? m_spEditor->GetPid() : 0)
               + "the editor's log ends:\n" + LogTail("Report_Editor.txt") + "the game's log ends:\n"
               + LogTail("Report_Game.txt", 6);
    }
    // A bounded wait that handles this thread's messages; one that runs out
    // fails the test naming what it waited for.
    bool WaitFor(const std::string& strWhat, const std::function<bool()>& done, DWORD nMs = STEP_WAIT)
    {
        if (PumpUntil(done, nMs)) {
            return true;
        }
        ADD_FAILURE() << "no " << strWhat << " within " << nMs << " ms" << State();
        return false;
    }
    // A window of the editor's (of the class and caption); null, and the
    // test failed naming it, when none came.
    HWND EditorWindow(const char* lpClass, const char* lpCaption, DWORD nMs = 10000)
    {
        HWND hWnd = m_spEditor->WaitWindow(lpClass, nMs, lpCaption);
        if (!hWnd) {
            ADD_FAILURE() << "no window " << lpClass << " \"" << (lpCaption ? lpCaption : "") << "\" of the editor within "
                          << nMs << " ms" << State();
        }
        return hWnd;
    }
    // The editor started in the project copy (no box: its Ogg library is
    // there); its stage window sized to the whole height of the stage.
    HWND StartEditor()
    {
        m_spEditor.reset(new cEditorProcess(m_strFolder));
        if (!m_spEditor->Started()) {
            return nullptr;
        }
        HWND hEditor = EditorWindow("Zantomir_StageEditor", nullptr, 30000);
        if (hEditor) {
            // Sent: the editor has laid itself out at the new size when it returns.
            DWORD_PTR nResult = 0;
            SetWindowPos(hEditor, nullptr, 0, 0, 900, 640, SWP_NOZORDER | SWP_NOACTIVATE);
            if (!SendMessageTimeoutA(hEditor, WM_NULL, 0, 0, SMTO_NORMAL, STEP_WAIT, &nResult)) {
                ADD_FAILURE() << "the editor did not answer after its resize" << State();
                return nullptr;
            }
        }
        return hEditor;
    }
    // The edit tool on a placed cell opens its data window (of the caption),
    // shown on page nPage; null when it did not open.
    HWND OpenCellPage(HWND hEditor, int x, int y, const char* lpCaption, int nPage, HWND* phSheet)
    {
        PostMessageA(hEditor, WM_COMMAND, IDM_TOOL_EDIT, 0);
        const LPARAM lpCell = MAKELPARAM(x * CELL + CELL / 2, y * CELL + CELL / 2);
        // On a busy machine a click can go unanswered; it is given again while
        // no window of the editor's is open (the data window disables it).
        *phSheet = nullptr;
        for (int nTry = 0; nTry < 4 && !*phSheet; nTry++) {
            if (nTry == 0 || IsWindowEnabled(hEditor)) {
                PostMessageA(hEditor, WM_LBUTTONDOWN, MK_LBUTTON, lpCell);
                PostMessageA(hEditor, WM_LBUTTONUP, 0, lpCell);
            }
            *phSheet = m_spEditor->WaitWindow("#32770", 5000, lpCaption);
        }
        if (!*phSheet) {
            ADD_FAILURE() << "no data window \"" << lpCaption << "\" after four clicks on the cell (" << x << ", " << y
                          << ")" << State();
            return nullptr;
        }
        SendMessageA(*phSheet, PSM_SETCURSEL, nPage, 0);
        return (HWND)SendMessageA(*phSheet, PSM_INDEXTOHWND, nPage, 0);
    }
    // OK on the sheet, then the stage saved: true once the file holds vBytes.
    bool OkAndSave(HWND hEditor, HWND hSheet, const std::vector<unsigned char>& vBytes)
    {
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        // The editor's loop takes the finished sheet down at its next message;
        // the data window's end gives the stage its changes and enables the
        // editor again.
        if (!WaitFor("end of the data window after its OK",
                     [&] {
                         PostMessageA(hEditor, WM_NULL, 0, 0);
                         return !IsWindow(hSheet) || !IsWindowVisible(hSheet);
                     }) ||
            !WaitFor("editor enabled again after the data window", [&] { return IsWindowEnabled(hEditor) != FALSE; })) {
            return false;
        }
        // The save sent, as the menu sends it: it returns once the save is
        // over. Only then is the file read: a read while the editor replaces
        // the file makes the replacement fail (and the editor says so in a
        // box that nobody answers).
        DWORD_PTR nResult = 0;
        if (!SendMessageTimeoutA(hEditor, WM_COMMAND, IDM_FILE_SAVE, 0, SMTO_NORMAL, 30000, &nResult)) {
            ADD_FAILURE() << "the save did not end within 30 s" << State();
            return false;
        }
        const std::string strSaved = ReadBytes(STAGE);
        if (!Contains(strSaved, vBytes)) {
            ADD_FAILURE() << "the saved stage (" << strSaved.size() << " bytes) lacks the data window's change" << State();
            return false;
        }
        return true;
    }
    // The test play: true once the game has started the saved stage and
    // logged the hero's play lines that done() accepts.
    bool TestPlay(HWND hEditor, cGameWindow& game, const std::function<bool(const std::vector<int>&)>& done)
    {
        PostMessageA(hEditor, WM_COMMAND, IDM_FILE_TEST_PLAY, 0);
        if (!WaitFor("game window after the test play command", [&] { return game.Find(); }, 30000)) {
            return false;
        }
        const std::string strStarted = std::string("Stage to start: ") + STAGE;
        return WaitFor(
            "start of the saved stage with the hero's play lines the test wants in the game's log",
            [&] {
                game.AnswerBoxes();
                std::vector<std::string> vLog = ReadLines("Report_Game.txt");
                return std::find(vLog.begin(), vLog.end(), strStarted) != vLog.end() && done(HeroPlayXs(vLog));
            },
            40000);
    }
    // The pen takes entry nEntry of the common item palette and puts it in
    // the cell; false when the palette did not show.
    bool PenItem(HWND hEditor, int nEntry, int x, int y)
    {
        PostMessageA(hEditor, WM_COMMAND, IDM_WINDOW_PALETTE_FIRST + ITEM_PALETTE, 0);
        HWND hPalette = EditorWindow("Zantomir_Palette", "[コモン]アイテムパレット");
        if (!hPalette) {
            return false;
        }
        const int nPick = PALETTE_PITCH / 2;
        PostMessageA(hPalette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(nEntry * PALETTE_PITCH + nPick, nPick));
        PostMessageA(hEditor, WM_COMMAND, IDM_TOOL_PEN, 0);
        const LPARAM lpCell = MAKELPARAM(x * CELL + CELL / 2, y * CELL + CELL / 2);
        PostMessageA(hEditor, WM_LBUTTONDOWN, MK_LBUTTON, lpCell);
        PostMessageA(hEditor, WM_LBUTTONUP, 0, lpCell);
        // The editor handles the posted messages in order: whatever is
        // posted next sees the item in its cell.
        return true;
    }
    void CloseGame(cGameWindow& game)
    {
        PostMessageA(game.hWnd, WM_CLOSE, 0, 0);
        WaitFor("end of the game after its window's WM_CLOSE", [&] { return !IsWindow(game.hWnd); });
    }
    // "挿入" on a list's row opens a chooser (of the caption); its button
    // nButton opens a kind's dialog (of the caption), which is returned
    // (null when one of them did not open).
    HWND ChooseKind(HWND hPage, int nList, int nRow, int nInsert, const char* lpChooser, int nButton,
                    const char* lpDialog, HWND* phChooser)
    {
        SelectRow(hPage, nList, nRow);
        Press(hPage, nInsert);
        *phChooser = EditorWindow("#32770", lpChooser);
        if (!*phChooser) {
            return nullptr;
        }
        Press(*phChooser, nButton);
        return EditorWindow("#32770", lpDialog);
    }
    // The item window's effect list gains a "メッセージ" with the text
    // "coin コイン" through the picker, after the item's own effects.
    void GiveCoinMessage(HWND hPage)
    {
        // The placed coin inherits its effects: its own from here on.
        if (SendDlgItemMessageA(hPage, IDC_INHERIT_5, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            SendDlgItemMessageA(hPage, IDC_INHERIT_5, BM_SETCHECK, BST_UNCHECKED, 0);
            SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_INHERIT_5, BN_CLICKED), (LPARAM)GetDlgItem(hPage, IDC_INHERIT_5));
        }
        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(hPage, IDC_IT_EFFECT_INSERT)));
        // The new command before the append row, after the coin's score.
        const int nRows = RowCount(hPage, IDC_IT_EFFECTS);
        HWND hPicker = nullptr;
        HWND hMessage = ChooseKind(hPage, IDC_IT_EFFECTS, nRows - 1, IDC_IT_EFFECT_INSERT, "コマンド", MESSAGE_BUTTON,
                                   "メッセージ", &hPicker);
        ASSERT_TRUE(hMessage);
        SetDlgItemTextW(hMessage, IDC_MS_TEXT, L"coin \u30B3\u30A4\u30F3");
        Press(hMessage, IDC_DLG_OK);
        ASSERT_TRUE(WaitFor("end of the command chooser after the message's OK", [&] { return !IsWindow(hPicker); }));
        ASSERT_TRUE(WaitFor("new row in the effect list",
                            [&] { return RowCount(hPage, IDC_IT_EFFECTS) == nRows + 1; }));
        EXPECT_NE(std::string::npos, RowText(hPage, IDC_IT_EFFECTS, nRows - 1).find("coin コイン"))
            << RowText(hPage, IDC_IT_EFFECTS, nRows - 1);
    }
    bool HasLine(const char* lpLine)
    {
        std::vector<std::string> vLog = ReadLines("Report_Game.txt");
        return std::find(vLog.begin(), vLog.end(), lpLine) != vLog.end();
    }
    std::unique_ptr<cEditorProcess> m_spEditor;
};

TEST_F(cFlowEndToEndTest, AStraightMoveAddedOnTheFlowPageIsSavedAndPlayed)
{
    const std::string strBefore = ReadBytes(STAGE);
    const std::vector<unsigned char> vFlow = StraightMoveFlowBytes().Data();
    ASSERT_FALSE(Contains(strBefore, vFlow));
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    // The edit tool on the hero's cell opens its data window.
    HWND hSheet = nullptr;
    HWND hPage = OpenCellPage(hEditor, HERO_X, HERO_Y, "キャラデータ", FLOW_PAGE, &hSheet);
    ASSERT_TRUE(hPage);

    // The placed hero inherits its flows: its own from here on.
    ASSERT_EQ(BST_CHECKED, SendDlgItemMessageA(hPage, IDC_CF_INHERIT, BM_GETCHECK, 0, 0));
    SendDlgItemMessageA(hPage, IDC_CF_INHERIT, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_CF_INHERIT, BN_CLICKED), (LPARAM)GetDlgItem(hPage, IDC_CF_INHERIT));
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(hPage, IDC_CF_FLOW_INSERT)));
    // A new flow before the append row, that is at the end.
    const int nFlowRows = RowCount(hPage, IDC_CF_FLOWS);
    SelectRow(hPage, IDC_CF_FLOWS, nFlowRows - 1);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_CF_FLOW_INSERT, BN_CLICKED),
                 (LPARAM)GetDlgItem(hPage, IDC_CF_FLOW_INSERT));
    ASSERT_EQ(nFlowRows + 1, RowCount(hPage, IDC_CF_FLOWS));
    SetDlgItemTextA(hPage, IDC_CF_MEMO, "e2e");

    // Its condition through the condition chooser.
    // The first button, "コモン変数条件".
    HWND hCondChooser = nullptr;
    HWND hCond = ChooseKind(hPage, IDC_CF_CONDS, 0, IDC_CF_COND_INSERT, "条件", IDC_COND_KIND_FIRST, "コモン変数条件",
                            &hCondChooser);
    ASSERT_TRUE(hCond);
    Press(hCond, IDC_DLG_OK);
    ASSERT_TRUE(WaitFor("end of the condition chooser after the condition's OK",
                        [&] { return !IsWindow(hCondChooser); }));
    ASSERT_TRUE(WaitFor("condition row in the flow page", [&] { return RowCount(hPage, IDC_CF_CONDS) == 2; }));

    // Its command through the chooser and the straight move's dialog.
    HWND hChooser = nullptr;
    HWND hMove = ChooseKind(hPage, IDC_CF_CMDS, 0, IDC_CF_CMD_INSERT, "コマンド", CmdKindButtonId(CMD_MOVE_LINE),
                            "直線移動", &hChooser);
    ASSERT_TRUE(hMove);
    SetDlgItemTextA(hMove, IDC_CMD_TIME, "20");
    SetDlgItemTextA(hMove, IDC_MV_SPEED, "30");
    SetDlgItemTextA(hMove, IDC_MV_DIST, "4");
    Pick(hMove, IDC_MV_DIRECTION, 3);
    Press(hMove, IDC_DLG_OK);
    ASSERT_TRUE(WaitFor("end of the command chooser after the move's OK", [&] { return !IsWindow(hChooser); }));
    ASSERT_TRUE(WaitFor("command row in the flow page", [&] { return RowCount(hPage, IDC_CF_CMDS) == 2; }));
    EXPECT_NE(std::string::npos, RowText(hPage, IDC_CF_CMDS, 0).find("直線移動")) << RowText(hPage, IDC_CF_CMDS, 0);

    // OK, then the stage saved with the hero's new flow.
    ASSERT_TRUE(OkAndSave(hEditor, hSheet, vFlow)) << "the saved stage lacks the flow";

    // The test play starts the game on the saved stage, where the hero walks
    // right as the flow says.
    cGameWindow game;
    EXPECT_TRUE(TestPlay(hEditor, game, [](const std::vector<int>& vXs) {
        return vXs.size() >= 2 && vXs.back() > vXs.front();
    })) << "the hero never walked right; boxes: " << game.strBoxes;
    CloseGame(game);
    std::vector<std::string> vEditorLog = ReadLines("Report_Editor.txt");
    EXPECT_TRUE(std::any_of(vEditorLog.begin(), vEditorLog.end(), [](const std::string& s) {
        return s.find("テストプレイ開始 : ") == 0 && s.find(STAGE) != std::string::npos;
    }));
    PostMessageA(hEditor, WM_CLOSE, 0, 0);
    m_spEditor->WaitExit(10000);
}

// The command a new "メッセージ" of an item's effect list holds after its
// dialog's OK with the text "coin コイン" (code page 932) and every setting the
// new command's: family 1, kind 4, time 0, clone factor 0, not parallel (the
// game pauses while the message waits for the key), no sound, muted off
// screen, no animation; no sub-records, no nested flows; 19 parameters: centre
// of the screen, X/Y 0, offsets 0, kept inside, shown until the key, 30
// tenths, paused, no variables, not following, no refresh, no ID, window
// shown, not erasing, interval 1, not instant, unit blocks.
cByteBuilder CoinMessageBytes()
{
    cByteBuilder b;
    b.Fields(8).I8(1).I8(4).I16(0).I16(0).I8(0).I16(0).I8(1).I16(0);
    b.Strings(1).I32(12).Bytes({ 'c', 'o', 'i', 'n', ' ', 0x83, 0x52, 0x83, 0x43, 0x83, 0x93, 0 });
    b.I32(0).I32(0).I32(0).I32(0); // no move, shot, condition set, nested flows
    b.I32(19);
    for (int n : { 0, 0, 0, 0, 0, 1, 0, 30, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0 }) {
        b.I32(n);
    }
    return b;
}

TEST_F(cFlowEndToEndTest, AMessageGivenToAPlacedCoinThroughThePickerIsSavedAndTheStagePlays)
{
    const std::vector<unsigned char> vCmd = CoinMessageBytes().Data();
    ASSERT_FALSE(Contains(ReadBytes(STAGE), vCmd));
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    // The edit tool on the coin's cell opens the item window.
    HWND hSheet = nullptr;
    HWND hPage = OpenCellPage(hEditor, COIN_X, COIN_Y, "アイテムデータ", ITEM_GET_PAGE, &hSheet);
    ASSERT_TRUE(hPage);
    ASSERT_NO_FATAL_FAILURE(GiveCoinMessage(hPage));

    // OK, then the stage saved with the coin's new command.
    ASSERT_TRUE(OkAndSave(hEditor, hSheet, vCmd)) << "the saved stage lacks the message";

    // The game reads the saved stage with the coin's message and plays it,
    // with no box.
    cGameWindow game;
    EXPECT_TRUE(TestPlay(hEditor, game, [](const std::vector<int>& vXs) { return !vXs.empty(); }))
        << "the stage never played; boxes: " << game.strBoxes;
    EXPECT_EQ("", game.strBoxes);
    CloseGame(game);
    PostMessageA(hEditor, WM_CLOSE, 0, 0);
    m_spEditor->WaitExit(10000);
}

// The whole run: a coin put with the pen on the ground in front of the hero
// gets the message, the stage is saved and test-played, the hero walks right
// into the coin (the right arrow held, as a player does) and the game shows
// the message window with the text.
TEST_F(cFlowEndToEndTest, TheHeroWalksIntoACoinGivenAMessageAndTheGameShowsItsText)
{
    const std::vector<unsigned char> vCmd = CoinMessageBytes().Data();
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    ASSERT_TRUE(PenItem(hEditor, PALETTE_COIN, GROUND_COIN_X, GROUND_COIN_Y)) << "no item palette";
    HWND hSheet = nullptr;
    HWND hPage = OpenCellPage(hEditor, GROUND_COIN_X, GROUND_COIN_Y, "アイテムデータ", ITEM_GET_PAGE, &hSheet);
    ASSERT_TRUE(hPage) << "the pen put no item in the cell";
    ASSERT_NO_FATAL_FAILURE(GiveCoinMessage(hPage));
    ASSERT_TRUE(OkAndSave(hEditor, hSheet, vCmd)) << "the saved stage lacks the message";

    cGameWindow game;
    ASSERT_TRUE(TestPlay(hEditor, game, [](const std::vector<int>& vXs) { return !vXs.empty(); }))
        << "the stage never played; boxes: " << game.strBoxes;
    const char* lpShown = "message: shown coin コイン";
    ASSERT_FALSE(HasLine(lpShown)) << "shown before the hero touched the coin";
    const std::vector<int> vStart = HeroPlayXs(ReadLines("Report_Game.txt"));
    ASSERT_TRUE(std::all_of(vStart.begin(), vStart.end(), [&](int x) { return x == vStart[0]; }))
        << "the hero moved before the right arrow";
    // The game reads the keys only while its window is in front.
    ASSERT_TRUE(WaitFor("game window in front", [&] { return FrontWindow(game.hWnd); }));
    SendKey(VK_RIGHT, FALSE);
    const bool bShown = WaitFor(
        std::string("line \"") + lpShown + "\" in the game's log while the right arrow is held",
        [&] {
            game.AnswerBoxes();
            return HasLine(lpShown);
        },
        20000);
    SendKey(VK_RIGHT, TRUE);
    ASSERT_TRUE(bShown) << "no message shown; boxes: " << game.strBoxes;
    // The message holds the play until the decide key; then the play goes
    // on, and the hero's next place shows it walked right into the coin.
    const size_t nShownLines = HeroPlayXs(ReadLines("Report_Game.txt")).size();
    WaitFor("pause of the play for the message", [&] { return HasLine("stage play: pause of kind 1"); });
    const bool bResumed = WaitFor(
        "hero's next place in the game's log after taps of the decide key",
        [&] {
            if (HeroPlayXs(ReadLines("Report_Game.txt")).size() > nShownLines) {
                return true;
            }
            TapKey(game.hWnd, 'Z');
            return false;
        },
        20000);
    ASSERT_TRUE(bResumed) << "the play did not go on after the decide key";
    EXPECT_GT(HeroPlayXs(ReadLines("Report_Game.txt")).back(), vStart[0]);
    EXPECT_EQ("", game.strBoxes);
    CloseGame(game);
    PostMessageA(hEditor, WM_CLOSE, 0, 0);
    m_spEditor->WaitExit(10000);
}

} // namespace
