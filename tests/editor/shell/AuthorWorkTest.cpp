// The real editor, driven through its windows: what an author changes is
// marked, saved and asked about, and nothing is written or lost behind the
// author's back. The project files are compared byte for byte.
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/EdStage.h"
#include "resources/editor/database/CharaDataIds.h"
#include "resources/editor/database/CharaFlowIds.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/shell/EditorData.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/EditorProcess.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/DialogScript.h"
#include "tests/support/FolderTree.h"
#include "tests/support/UserInput.h"
#include "tests/support/PumpWait.h"

#include <prsht.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

const char STAGE[] = "data\\stg4\\Sample.stg4_962";
const char COMMON[] = "data\\CommonPalette.cplt4";
const int PALETTE_PITCH = 34;
// The palette windows in the ウィンドウ menu's order.
const int COMMON_BLOCK = 0, COMMON_CHARA = 1, STAGE_CHARA = 4;
const char* const PALETTE_TITLES[6] = {
    "[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット",
    "[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット",
};

// The bound of a wait for one step of the editor's.
const DWORD STEP_WAIT = 15000;

std::string TextOf(HWND hWnd)
{
    // Another process's control gives its text only through the message.
    wchar_t szWide[512] = L"";
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(hWnd, WM_GETTEXT, 512, (LPARAM)szWide, SMTO_ABORTIFHUNG, 5000, &nResult);
    char sz[1024] = "";
    WideCharToMultiByte(932, 0, szWide, -1, sz, sizeof(sz), nullptr, nullptr);
    return sz;
}

// The data tree less the files every run of the editor rewrites (the
// options hold the backup time, the names are written at each exit).
std::map<std::string, std::string> DataFiles()
{
    std::map<std::string, std::string> tree = ReadTree("data");
    tree.erase("PrjOption.dat");
    tree.erase("GValInfo.dat");
    return tree;
}

// The keys whose bytes differ between two trees.
std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b)
{
    std::vector<std::string> v;
    for (const auto& entry : a) {
        auto it = b.find(entry.first);
        if (it == b.end() || it->second != entry.second) {
            v.push_back(entry.first);
        }
    }
    for (const auto& entry : b) {
        if (!a.count(entry.first)) {
            v.push_back(entry.first);
        }
    }
    return v;
}

struct SHOWNWINDOWS {
    DWORD nPid;
    std::vector<HWND> vWindows;
};

BOOL CALLBACK CollectShown(HWND hWnd, LPARAM lParam)
{
    SHOWNWINDOWS* lpShown = (SHOWNWINDOWS*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    if (nPid == lpShown->nPid && IsWindowVisible(hWnd)) {
        lpShown->vWindows.push_back(hWnd);
    }
    return TRUE;
}

// The editor's visible windows that do not lie wholly on the screen, with
// their captions and rectangles.
std::string WindowsPastTheScreen(DWORD nPid)
{
    SHOWNWINDOWS shown = { nPid, {} };
    EnumWindows(CollectShown, (LPARAM)&shown);
    std::string strOut;
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    for (HWND hWnd : shown.vWindows) {
        RECT rc;
        GetWindowRect(hWnd, &rc);
        if (rc.left < 0 || rc.top < 0 || rc.right > cx || rc.bottom > cy) {
            char sz[160];
            wsprintfA(sz, " (%ld,%ld)-(%ld,%ld)", rc.left, rc.top, rc.right, rc.bottom);
            strOut += "[" + TextOf(hWnd) + sz + "]";
        }
    }
    return strOut;
}

// A visible dialog of the editor that is none of the given ones; null after nMs.
HWND WaitNewDialog(DWORD nPid, const std::vector<HWND>& vKnown, DWORD nMs = 10000)
{
    HWND hFound = nullptr;
    PumpUntil(
        [&] {
            SHOWNWINDOWS shown = { nPid, {} };
            EnumWindows(CollectShown, (LPARAM)&shown);
            for (HWND hWnd : shown.vWindows) {
                char szClass[16] = "";
                GetClassNameA(hWnd, szClass, sizeof(szClass));
                if (lstrcmpA(szClass, "#32770") == 0
                    && std::find(vKnown.begin(), vKnown.end(), hWnd) == vKnown.end()) {
                    hFound = hWnd;
                    return true;
                }
            }
            return false;
        },
        nMs);
    return hFound;
}

// The editor's shown palette windows, front to back.
std::vector<HWND> Palettes(DWORD nPid)
{
    SHOWNWINDOWS shown = { nPid, {} };
    EnumWindows(CollectShown, (LPARAM)&shown);
    std::vector<HWND> v;
    for (HWND hWnd : shown.vWindows) {
        char szClass[32] = "";
        GetClassNameA(hWnd, szClass, sizeof(szClass));
        if (lstrcmpA(szClass, "Zantomir_Palette") == 0) {
            v.push_back(hWnd);
        }
    }
    return v;
}

// Whether the window lies in front of hBehind in the window order (which
// the window system's stacking follows).
bool InFrontOf(HWND hWnd, HWND hBehind)
{
    for (HWND h = GetWindow(hBehind, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) {
        if (h == hWnd) {
            return true;
        }
    }
    return false;
}

RECT ClientOnScreen(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    MapWindowPoints(hWnd, nullptr, (POINT*)&rc, 2);
    return rc;
}

long long Area(const RECT& a, const RECT& b)
{
    RECT rc;
    return IntersectRect(&rc, &a, &b) ? (long long)(rc.right - rc.left) * (rc.bottom - rc.top) : 0;
}

void ClickMiddle(HWND hWnd)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    ClickAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

const int ID_APPLY = 0x3021;

class cAuthorWorkTest : public cProjectTest {
protected:
    // The editor started, the boxes of its start (a box about the last
    // stage first when lpStageBox is given) answered.
    HWND StartEditor(const char* lpStageBox = nullptr)
    {
        m_spEditor.reset(new cEditorProcess(m_strFolder));
        if (!m_spEditor->Started()) {
            return nullptr;
        }
        if (lpStageBox) {
            EXPECT_EQ(lpStageBox, m_spEditor->AnswerBox(IDOK));
        }
        // Vox.dll is beside the editor: no box for the music manager.
        return m_spEditor->WaitWindow("Zantomir_StageEditor");
    }
    HWND ShowPalette(HWND hEditor, int nIndex)
    {
        PostMessageA(hEditor, WM_COMMAND, IDM_WINDOW_PALETTE_FIRST + nIndex, 0);
        return m_spEditor->WaitWindow("Zantomir_Palette", 10000, PALETTE_TITLES[nIndex]);
    }
    // A right click on a palette entry opens its character data window,
    // shown on page nPage; the page, or null.
    HWND OpenCharaEntry(HWND hPalette, int nEntry, int nPage, HWND* phSheet)
    {
        const int nPick = PALETTE_PITCH / 2;
        PostMessageA(hPalette, WM_RBUTTONUP, 0, MAKELPARAM(nEntry * PALETTE_PITCH + nPick, nPick));
        *phSheet = m_spEditor->WaitWindow("#32770", 15000, "キャラデータ");
        if (!*phSheet) {
            return nullptr;
        }
        SendMessageA(*phSheet, PSM_SETCURSEL, nPage, 0);
        return (HWND)SendMessageA(*phSheet, PSM_INDEXTOHWND, nPage, 0);
    }
    // OK on a data window; true once it is gone and the editor is usable.
    bool Ok(HWND hEditor, HWND hSheet)
    {
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        return PumpUntil([&] {
                   PostMessageA(hEditor, WM_NULL, 0, 0);
                   return !IsWindow(hSheet) || !IsWindowVisible(hSheet);
               }, STEP_WAIT)
               && PumpUntil([&] { return IsWindowEnabled(hEditor) != FALSE; }, STEP_WAIT);
    }
    bool TitleMarked(HWND hEditor)
    {
        std::string strTitle = TextOf(hEditor);
        return strTitle.size() >= 2 && strTitle.compare(strTitle.size() - 2, 2, " *") == 0;
    }
    // Renames common character 1 through its data window.
    bool RenameCommonChara(HWND hEditor, const char* lpName)
    {
        HWND hPalette = ShowPalette(hEditor, COMMON_CHARA);
        HWND hSheet = nullptr;
        HWND hPage = hPalette ? OpenCharaEntry(hPalette, 1, 0, &hSheet) : nullptr;
        if (!hPage) {
            return false;
        }
        SetDlgItemTextA(hPage, IDC_CB_NAME, lpName);
        return Ok(hEditor, hSheet);
    }
    static std::string CommonCharaName()
    {
        cEdCommonPalette common;
        return common.Load(COMMON) && common.m_vChara.size() > 1 ? std::string(common.m_vChara[1].m_strName)
                                                                  : std::string("(unreadable)");
    }
    void Quit(HWND hEditor)
    {
        PostMessageA(hEditor, WM_CLOSE, 0, 0);
        EXPECT_TRUE(m_spEditor->WaitExit(20000)) << "the editor did not end: a box asked " << StaticTexts(
            m_spEditor->WaitWindow("#32770", 1000));
    }

    // The data window of entry 1 of a palette, opened with a right click;
    // null when none came.
    HWND OpenFirstEntry(HWND hEditor, int nPalette)
    {
        static const char* const lpSheets[3] = { "ブロックデータ", "キャラデータ", "アイテムデータ" };
        HWND hPalette = ShowPalette(hEditor, nPalette);
        if (!hPalette) {
            return nullptr;
        }
        PostMessageA(hPalette, WM_RBUTTONUP, 0, MAKELPARAM(PALETTE_PITCH + PALETTE_PITCH / 2, PALETTE_PITCH / 2));
        return m_spEditor->WaitWindow("#32770", 15000, lpSheets[nPalette % 3]);
    }
    // True once the window is gone and the editor is usable again.
    bool Closed(HWND hEditor, HWND hSheet)
    {
        return PumpUntil([&] {
            PostMessageA(hEditor, WM_NULL, 0, 0);
            return (!IsWindow(hSheet) || !IsWindowVisible(hSheet)) && IsWindowEnabled(hEditor);
        }, STEP_WAIT);
    }

    std::unique_ptr<cEditorProcess> m_spEditor;
};

// An edit of the common palette is marked in the title, written before the
// test play starts (the game reads it from its file), still marked as it is
// after the play, and written by 上書き保存; nothing else changes on disk.
TEST_F(cAuthorWorkTest, CommonPaletteEditsAreMarkedSavedByTheTestPlayAndBySave)
{
    // The stand-in game answers the editor's search in place of the real one.
    ASSERT_TRUE(DeleteFileA("Zantomir_Game.exe"));
    ASSERT_TRUE(CopyFileA(WinPath(ZT_STANDIN_GAME).c_str(), "Game.exe", FALSE));
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const std::map<std::string, std::string> before = DataFiles();
    const std::string strOldName = CommonCharaName();
    ASSERT_NE("renamed55", strOldName);

    ASSERT_TRUE(RenameCommonChara(hEditor, "renamed55"));
    EXPECT_TRUE(PumpUntil([&] { return TitleMarked(hEditor); }, STEP_WAIT)) << TextOf(hEditor);
    EXPECT_EQ(strOldName, CommonCharaName()) << "written before a save";

    PostMessageA(hEditor, WM_COMMAND, IDM_FILE_TEST_PLAY, 0);
    HWND hGame = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (hGame = FindWindowA("ZtStandinGame", nullptr)) != nullptr; }, 30000));
    // The game plays what the editor shows: the palette is on disk.
    EXPECT_EQ("renamed55", CommonCharaName());
    EXPECT_EQ((std::vector<std::string>{ "CommonPalette.cplt4" }), Differences(before, DataFiles()));
    PostMessageA(hGame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(hGame); }, STEP_WAIT));
    PumpUntil([&] { return !TitleMarked(hEditor); }, 5000);
    EXPECT_FALSE(TitleMarked(hEditor)) << TextOf(hEditor);

    // An edit after the play: marked again, and 上書き保存 by its keys,
    // Ctrl+S, writes it.
    ASSERT_TRUE(RenameCommonChara(hEditor, "again55"));
    EXPECT_TRUE(PumpUntil([&] { return TitleMarked(hEditor); }, STEP_WAIT)) << TextOf(hEditor);
    SetForegroundWindow(hEditor);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == hEditor; }, 5000));
    SendKey(VK_CONTROL, FALSE);
    SendKey('S', FALSE);
    SendKey('S', TRUE);
    SendKey(VK_CONTROL, TRUE);
    // The mark goes once the save is over; only then is the file read (a
    // read while the editor replaces the file makes the replacement fail).
    EXPECT_TRUE(PumpUntil([&] { return !TitleMarked(hEditor); }, STEP_WAIT)) << TextOf(hEditor);
    EXPECT_EQ("again55", CommonCharaName());

    // Nothing is left to ask about at the exit.
    Quit(hEditor);
    EXPECT_EQ("again55", CommonCharaName());
    EXPECT_EQ((std::vector<std::string>{ "CommonPalette.cplt4" }), Differences(before, DataFiles()));
}

// "データ数の変更" on the common palette: a count out of range is refused
// with a box and changes nothing; a smaller count, which rewrites the
// project's files at once, is asked about first, and No writes nothing.
TEST_F(cAuthorWorkTest, TheDataCountRefusesBadNumbersAndAsksBeforeRewritingFiles)
{
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const std::map<std::string, std::string> before = DataFiles();
    cEdCommonPalette common;
    ASSERT_TRUE(common.Load(COMMON));
    const int nData = (int)common.m_vBlock.size() - 1;
    ASSERT_GE(nData, 2);
    HWND hPalette = ShowPalette(hEditor, COMMON_BLOCK);
    ASSERT_TRUE(hPalette);

    PostMessageA(hPalette, WM_COMMAND, IDM_PALETTE_COUNT, 0);
    HWND hCount = m_spEditor->WaitWindow("#32770", 10000, "データ数");
    ASSERT_TRUE(hCount);
    EXPECT_EQ(std::to_string(nData), TextOf(GetDlgItem(hCount, 1003)));
    for (const char* lpBad : { "-5", "0", "1000" }) {
        SCOPED_TRACE(lpBad);
        SetDlgItemTextA(hCount, 1003, lpBad);
        PostMessageA(hCount, WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED), (LPARAM)GetDlgItem(hCount, 1000));
        std::string strBox = m_spEditor->AnswerBox(IDOK, "エラー", STEP_WAIT);
        EXPECT_NE(std::string::npos, strBox.find("1 から 999 までの整数")) << strBox;
        EXPECT_TRUE(IsWindow(hCount) && IsWindowVisible(hCount)) << "the count dialog closed";
        EXPECT_EQ(std::vector<std::string>(), Differences(before, DataFiles()));
    }

    // One fewer: the question, answered No.
    SetDlgItemTextA(hCount, 1003, std::to_string(nData - 1).c_str());
    PostMessageA(hCount, WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED), (LPARAM)GetDlgItem(hCount, 1000));
    std::string strAsk = m_spEditor->AnswerBox(IDNO, "データの書き換えの確認", STEP_WAIT);
    EXPECT_NE(std::string::npos, strAsk.find("元に戻せません")) << strAsk;
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(hCount) || !IsWindowVisible(hCount); }, STEP_WAIT));
    EXPECT_EQ(std::vector<std::string>(), Differences(before, DataFiles()));

    // Nothing changed: the exit asks nothing and writes nothing.
    Quit(hEditor);
    EXPECT_EQ(std::vector<std::string>(), Differences(before, DataFiles()));
    ASSERT_TRUE(common.Load(COMMON));
    EXPECT_EQ(nData + 1, (int)common.m_vBlock.size());
}

// Ticking "継承" on the flow page of a stage-palette character shows the
// flows of the common character it inherits from, and OK stores exactly
// those: its own flow is neither shown nor written over one of them.
TEST_F(cAuthorWorkTest, TickingInheritOnTheFlowPageShowsAndStoresTheSourcesFlows)
{
    auto flow = [](const char* lpMemo) {
        cEdFlow f;
        f.m_strMemo = lpMemo;
        return f;
    };
    {
        cEdCommonPalette common;
        ASSERT_TRUE(common.Load(COMMON));
        ASSERT_GE(common.m_vChara.size(), 2u);
        common.m_vChara[1].m_vFlow.clear();
        common.m_vChara[1].m_vFlow.push_back(flow("src1"));
        common.m_vChara[1].m_vFlow.push_back(flow("src2"));
        ASSERT_TRUE(common.Save(COMMON));
        cEdStage stage;
        ASSERT_TRUE(stage.Load(STAGE));
        ASSERT_GE(stage.m_vCharaPalette.size(), 2u);
        cEdChara& entry = stage.m_vCharaPalette[1];
        entry.m_cSrcKind = SRC_COMMON;
        entry.m_sSrcIndex = 1;
        entry.m_bbInherit.Fill(0);
        entry.m_vFlow.clear();
        entry.m_vFlow.push_back(flow("mine"));
        ASSERT_TRUE(stage.Save(STAGE));
    }
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const std::map<std::string, std::string> before = DataFiles();
    HWND hPalette = ShowPalette(hEditor, STAGE_CHARA);
    ASSERT_TRUE(hPalette);
    HWND hSheet = nullptr;
    HWND hPage = OpenCharaEntry(hPalette, 1, 3, &hSheet);
    ASSERT_TRUE(hPage);
    EXPECT_EQ("mine", TextOf(GetDlgItem(hPage, IDC_CF_MEMO)));
    ASSERT_EQ(BST_UNCHECKED, SendDlgItemMessageA(hPage, IDC_CF_INHERIT, BM_GETCHECK, 0, 0));
    SendDlgItemMessageA(hPage, IDC_CF_INHERIT, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_CF_INHERIT, BN_CLICKED), (LPARAM)GetDlgItem(hPage, IDC_CF_INHERIT));
    // The page shows the source's first flow.
    EXPECT_EQ("src1", TextOf(GetDlgItem(hPage, IDC_CF_MEMO)));
    ASSERT_TRUE(Ok(hEditor, hSheet));
    EXPECT_TRUE(TitleMarked(hEditor));
    PostMessageA(hEditor, WM_COMMAND, IDM_FILE_SAVE, 0);
    // Saved once the mark is gone; the stage is the only file it wrote.
    ASSERT_TRUE(PumpUntil([&] { return !TitleMarked(hEditor); }, STEP_WAIT));
    EXPECT_EQ((std::vector<std::string>{ "stg4\\Sample.stg4_962" }), Differences(before, DataFiles()));
    // A stage read here takes its inherited fields from this process's
    // common palette: the project's, as the editor had it.
    ASSERT_TRUE(g_EdCommonPalette.Load(COMMON));
    cEdStage stage;
    ASSERT_TRUE(stage.Load(STAGE));
    const cEdChara& entry = stage.m_vCharaPalette[1];
    std::vector<std::string> vMemos;
    for (const cEdFlow& f : entry.m_vFlow) {
        vMemos.push_back(f.m_strMemo);
    }
    EXPECT_EQ((std::vector<std::string>{ "src1", "src2" }), vMemos);
    EXPECT_EQ(1, entry.m_bbInherit[CHARA_GROUP_FLOWS]);
    g_EdCommonPalette = cEdCommonPalette();
    Quit(hEditor);
}

// A last stage that is there but cannot be read is not backed up over its
// good copy: the start that finds it damaged makes no backup, nor does a
// later one while the file is still as it was found; once it is written
// again the backups go on.
TEST_F(cAuthorWorkTest, TheStartUpBackupKeepsTheLastGoodCopyOfADamagedStage)
{
    const std::string strBackup = std::string("data_backup\\") + (STAGE + 5);
    // The first start measures the dialog scale and makes no backup; the
    // second makes one with the good stage.
    for (int i = 0; i < 2; i++) {
        HWND hEditor = StartEditor();
        ASSERT_TRUE(hEditor);
        Quit(hEditor);
    }
    const std::string strGood = ReadBytes(STAGE);
    ASSERT_EQ(strGood, ReadBytes(strBackup.c_str()));
    WriteBytes(STAGE, strGood.substr(0, strGood.size() / 2));
    // Found damaged at this start, then no longer the last stage.
    const std::string strRepair = std::string("破損ファイル ") + STAGE + " を復旧するためのファイルが見つかりません！";
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        HWND hEditor = StartEditor(i == 0 ? strRepair.c_str() : nullptr);
        ASSERT_TRUE(hEditor);
        Quit(hEditor);
        EXPECT_EQ(strGood, ReadBytes(strBackup.c_str()));
    }
    // Mended: the next start backs up again.
    WriteBytes(STAGE, strGood);
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    Quit(hEditor);
    EXPECT_FALSE(Exists("e_data\\BackupHold.dat"));
}

// Every data window, sheet and command dialog of the editor opened at its own
// place lies wholly on the 1024 x 768 screen, also the data windows of the
// palettes at the screen's bottom and the command dialogs over them.
TEST_F(cAuthorWorkTest, NoDataWindowOrDialogOpenedAtItsPlacePassesTheScreen)
{
    ASSERT_EQ(1024, GetSystemMetrics(SM_CXSCREEN));
    ASSERT_EQ(768, GetSystemMetrics(SM_CYSCREEN));
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const DWORD nPid = m_spEditor->GetPid();
    const char* const lpSheets[3] = { "ブロックデータ", "キャラデータ", "アイテムデータ" };
    for (int i = 0; i < 6; i++) {
        SCOPED_TRACE(PALETTE_TITLES[i]);
        HWND hPalette = ShowPalette(hEditor, i);
        ASSERT_TRUE(hPalette);
        PostMessageA(hPalette, WM_RBUTTONUP, 0, MAKELPARAM(PALETTE_PITCH / 2, PALETTE_PITCH / 2));
        HWND hSheet = m_spEditor->WaitWindow("#32770", 15000, lpSheets[i % 3]);
        ASSERT_TRUE(hSheet);
        EXPECT_EQ("", WindowsPastTheScreen(nPid));
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        ASSERT_TRUE(PumpUntil([&] {
            PostMessageA(hEditor, WM_NULL, 0, 0);
            return (!IsWindow(hSheet) || !IsWindowVisible(hSheet)) && IsWindowEnabled(hEditor);
        }, STEP_WAIT));
    }
    for (int nCmd : { IDM_PROJECT_DATABASE, IDM_PROJECT_SYSTEM, IDM_PROJECT_OPTIONS, IDM_STAGE_OPTIONS,
                      IDM_EDIT_OPTIONS }) {
        SCOPED_TRACE(nCmd);
        PostMessageA(hEditor, WM_COMMAND, nCmd, 0);
        HWND hWnd = WaitNewDialog(nPid, {});
        ASSERT_TRUE(hWnd);
        EXPECT_EQ("", WindowsPastTheScreen(nPid));
        if (nCmd == IDM_STAGE_OPTIONS || nCmd == IDM_EDIT_OPTIONS) {
            PostMessageA(hWnd, WM_CLOSE, 0, 0);
        } else {
            PostMessageA(hWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        }
        ASSERT_TRUE(PumpUntil([&] {
            PostMessageA(hEditor, WM_NULL, 0, 0);
            return (!IsWindow(hWnd) || !IsWindowVisible(hWnd)) && IsWindowEnabled(hEditor);
        }, STEP_WAIT));
    }

    // The command dialogs over the common character window, which opens
    // over its palette at the bottom of the screen.
    HWND hPalette = ShowPalette(hEditor, COMMON_CHARA);
    ASSERT_TRUE(hPalette);
    HWND hSheet = nullptr;
    HWND hPage = OpenCharaEntry(hPalette, 1, 3, &hSheet);
    ASSERT_TRUE(hPage);
    SelectRow(hPage, IDC_CF_FLOWS, (int)SendDlgItemMessageA(hPage, IDC_CF_FLOWS, LB_GETCOUNT, 0, 0) - 1);
    Press(hPage, IDC_CF_FLOW_INSERT);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(GetDlgItem(hPage, IDC_CF_CMD_INSERT)) != FALSE; }, STEP_WAIT));
    for (int nKind = 1; nKind < CMD_KIND_COUNT; nKind++) {
        if (!CmdKindDialogId(nKind)) {
            continue;
        }
        SCOPED_TRACE(nKind);
        SelectRow(hPage, IDC_CF_CMDS, 0);
        Press(hPage, IDC_CF_CMD_INSERT);
        HWND hChooser = m_spEditor->WaitWindow("#32770", 10000, "コマンド");
        ASSERT_TRUE(hChooser);
        Press(hChooser, CmdKindButtonId(nKind));
        HWND hDialog = WaitNewDialog(nPid, { hSheet, hChooser });
        ASSERT_TRUE(hDialog);
        EXPECT_EQ("", WindowsPastTheScreen(nPid)) << TextOf(hDialog);
        Press(hDialog, IDC_DLG_CANCEL);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(hChooser) || !IsWindowVisible(hChooser); }, STEP_WAIT));
    }
    PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(PumpUntil([&] {
        PostMessageA(hEditor, WM_NULL, 0, 0);
        return (!IsWindow(hSheet) || !IsWindowVisible(hSheet)) && IsWindowEnabled(hEditor);
    }, STEP_WAIT));
    Quit(hEditor);
}

// A palette moved by the author opens at its new place at the next start.
TEST_F(cAuthorWorkTest, APaletteOpensWhereTheAuthorLeftIt)
{
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    HWND hPalette = ShowPalette(hEditor, COMMON_CHARA);
    ASSERT_TRUE(hPalette);
    ASSERT_TRUE(SetWindowPos(hPalette, nullptr, 120, 140, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    Quit(hEditor);
    hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    hPalette = ShowPalette(hEditor, COMMON_CHARA);
    ASSERT_TRUE(hPalette);
    RECT rc;
    GetWindowRect(hPalette, &rc);
    EXPECT_EQ(120, rc.left);
    EXPECT_EQ(140, rc.top);
    Quit(hEditor);
}

// With no places stored, the six palettes open wholly on the screen, none
// over another, and on a screen too narrow to hold them beside the editor
// they hide little of its map.
TEST_F(cAuthorWorkTest, PalettesOpenWhereTheyHideLittleOfTheMap)
{
    ASSERT_EQ(1024, GetSystemMetrics(SM_CXSCREEN));
    ASSERT_EQ(768, GetSystemMetrics(SM_CYSCREEN));
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const DWORD nPid = m_spEditor->GetPid();
    std::vector<HWND> vPalettes;
    ASSERT_TRUE(PumpUntil([&] { return (vPalettes = Palettes(nPid)).size() == 6; }, STEP_WAIT));
    RECT rcEditor;
    GetWindowRect(hEditor, &rcEditor);
    // The editor's own size leaves no room for two columns beside it.
    RECT rcWork;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0));
    std::vector<RECT> vRects;
    for (HWND hPalette : vPalettes) {
        RECT rc;
        GetWindowRect(hPalette, &rc);
        vRects.push_back(rc);
    }
    ASSERT_GT(rcEditor.right - rcEditor.left + 2 * (vRects[0].right - vRects[0].left), rcWork.right - rcWork.left);
    const RECT rcMap = ClientOnScreen(hEditor);
    long long nHidden = 0;
    for (size_t i = 0; i < vRects.size(); i++) {
        const RECT& rc = vRects[i];
        EXPECT_TRUE(rc.left >= rcWork.left && rc.top >= rcWork.top && rc.right <= rcWork.right
                    && rc.bottom <= rcWork.bottom)
            << rc.left << "," << rc.top << "-" << rc.right << "," << rc.bottom;
        for (size_t j = i + 1; j < vRects.size(); j++) {
            EXPECT_EQ(0, Area(rc, vRects[j])) << i << " over " << j;
        }
        nHidden += Area(rc, rcMap);
    }
    const long long nMap = (long long)(rcMap.right - rcMap.left) * (rcMap.bottom - rcMap.top);
    EXPECT_LT(nHidden * 10, nMap) << nHidden << " of " << nMap << " pixels of the map hidden";
    Quit(hEditor);
}

// A palette the author put over the map stays in front of it after a click
// on the map.
TEST_F(cAuthorWorkTest, APaletteOverTheMapStaysInFrontAfterAClickOnTheMap)
{
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const DWORD nPid = m_spEditor->GetPid();
    std::vector<HWND> vPalettes;
    ASSERT_TRUE(PumpUntil([&] { return (vPalettes = Palettes(nPid)).size() == 6; }, STEP_WAIT));
    const RECT rcMap = ClientOnScreen(hEditor);
    HWND hPalette = vPalettes.back();
    ASSERT_TRUE(SetWindowPos(hPalette, nullptr, rcMap.left + 300, rcMap.top + 100, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(InFrontOf(hPalette, hEditor));

    SetForegroundWindow(hEditor);
    ClickAt(rcMap.left + 40, rcMap.top + 300);
    // The map may come to the front for a moment; the palette comes back.
    PumpUntil([&] { return InFrontOf(hEditor, hPalette); }, 3000);
    EXPECT_TRUE(PumpUntil([&] { return InFrontOf(hPalette, hEditor); }, STEP_WAIT)) << "the map is in front of it";
    // The others come back one by one, each at the editor's next look.
    EXPECT_TRUE(PumpUntil([&] {
        for (HWND hOther : vPalettes) {
            if (!InFrontOf(hOther, hEditor)) {
                return false;
            }
        }
        return true;
    }, STEP_WAIT)) << "a palette stayed behind the map";
    Quit(hEditor);
}

// Every data window, the database window, the system settings and the
// project options open with 適用 off: nothing has changed yet.
TEST_F(cAuthorWorkTest, ApplyIsOffInEveryWindowUntilSomethingChanges)
{
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const DWORD nPid = m_spEditor->GetPid();
    auto check = [&](HWND hSheet) {
        ASSERT_TRUE(hSheet);
        HWND hApply = GetDlgItem(hSheet, ID_APPLY);
        ASSERT_TRUE(hApply);
        // Off as it opens, and not turned on by what it does once open.
        EXPECT_FALSE(PumpUntil([&] { return IsWindowEnabled(hApply) != FALSE; }, 1500));
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        ASSERT_TRUE(Closed(hEditor, hSheet));
    };
    for (int nPalette = 0; nPalette < 6; nPalette++) {
        SCOPED_TRACE(nPalette);
        check(OpenFirstEntry(hEditor, nPalette));
    }
    for (int nCmd : { IDM_PROJECT_DATABASE, IDM_PROJECT_SYSTEM, IDM_PROJECT_OPTIONS }) {
        SCOPED_TRACE(nCmd);
        PostMessageA(hEditor, WM_COMMAND, nCmd, 0);
        HWND hSheet = nullptr;
        PumpUntil([&] {
            SHOWNWINDOWS shown = { nPid, {} };
            EnumWindows(CollectShown, (LPARAM)&shown);
            for (HWND hWnd : shown.vWindows) {
                if (GetDlgItem(hWnd, ID_APPLY)) {
                    hSheet = hWnd;
                }
            }
            return hSheet != nullptr;
        }, STEP_WAIT);
        check(hSheet);
    }
    Quit(hEditor);
}

// A name typed into the block data window and OK clicked with the mouse: the
// first click closes the window, the name is kept and the change is marked.
TEST_F(cAuthorWorkTest, TheFirstOkClickedAfterTypingANameClosesTheBlockWindow)
{
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    HWND hSheet = OpenFirstEntry(hEditor, 0);
    ASSERT_TRUE(hSheet);
    HWND hPage = (HWND)SendMessageA(hSheet, PSM_INDEXTOHWND, 0, 0);
    ASSERT_TRUE(hPage);
    HWND hName = GetDlgItem(hPage, 1002);
    ASSERT_TRUE(hName);
    SetForegroundWindow(hSheet);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == hSheet; }, 5000));
    ClickMiddle(hName);
    SendKey(VK_END, FALSE);
    SendKey(VK_END, TRUE);
    for (WORD nKey : { 'Q', 'Z' }) {
        SendKey(nKey, FALSE);
        SendKey(nKey, TRUE);
    }
    char szName[256] = "";
    EXPECT_TRUE(PumpUntil([&] {
        wchar_t szWide[256] = L"";
        DWORD_PTR nResult = 0;
        SendMessageTimeoutW(hName, WM_GETTEXT, 256, (LPARAM)szWide, SMTO_ABORTIFHUNG, 5000, &nResult);
        WideCharToMultiByte(932, 0, szWide, -1, szName, sizeof(szName), nullptr, nullptr);
        return lstrlenA(szName) >= 2 && lstrcmpiA(szName + lstrlenA(szName) - 2, "qz") == 0;
    }, STEP_WAIT)) << szName;
    EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(GetDlgItem(hSheet, ID_APPLY)) != FALSE; }, STEP_WAIT));
    ClickMiddle(GetDlgItem(hSheet, IDOK));
    EXPECT_TRUE(Closed(hEditor, hSheet)) << "the first OK was ignored";
    if (IsWindow(hSheet) && IsWindowVisible(hSheet)) {
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        ASSERT_TRUE(Closed(hEditor, hSheet));
    }
    // The renamed block is an unsaved change of the common palette.
    PostMessageA(hEditor, WM_CLOSE, 0, 0);
    EXPECT_NE(std::string::npos, m_spEditor->AnswerBox(IDNO).find("コモンパレット"));
    EXPECT_TRUE(m_spEditor->WaitExit(20000));
}

} // namespace
