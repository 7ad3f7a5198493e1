// The real editor as an author sees it on a 1024 x 768 screen: where its
// windows open and what stays in front (the window order, which the window
// system's stacking follows).
#include "framework/Base.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/EditorProcess.h"
#include "tests/editor/shell/ShellTestEnv.h"

#include <prsht.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

bool WaitUntil(const std::function<bool()>& done, DWORD nMs = 15000)
{
    DWORD nStart = GetTickCount();
    while (!done()) {
        if (GetTickCount() - nStart > nMs) {
            return false;
        }
        Sleep(20);
    }
    return true;
}

struct EDITORWINDOWS {
    DWORD nPid;
    std::vector<HWND> vWindows; // front to back
};

BOOL CALLBACK CollectShown(HWND hWnd, LPARAM lParam)
{
    EDITORWINDOWS* lpWindows = (EDITORWINDOWS*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    if (nPid == lpWindows->nPid && IsWindowVisible(hWnd)) {
        lpWindows->vWindows.push_back(hWnd);
    }
    return TRUE;
}

// The editor's shown palette windows, front to back.
std::vector<HWND> Palettes(DWORD nPid)
{
    EDITORWINDOWS shown = { nPid, {} };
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

// Whether the window lies in front of hBehind in the window order.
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

class cAuthorViewTest : public cProjectTest {
protected:
    HWND StartEditor()
    {
        m_spEditor.reset(new cEditorProcess(m_strFolder));
        return m_spEditor->Started() ? m_spEditor->WaitWindow("Zantomir_StageEditor") : nullptr;
    }
    void Quit(HWND hEditor)
    {
        PostMessageA(hEditor, WM_CLOSE, 0, 0);
        EXPECT_TRUE(m_spEditor->WaitExit(20000));
    }
    // The data window of the first entry of a palette (0..5 as the ウィンドウ
    // menu lists them), opened with a right click; null when none came.
    HWND OpenFirstEntry(HWND hEditor, int nPalette)
    {
        static const char* const lpTitles[6] = {
            "[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット",
            "[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット",
        };
        static const char* const lpSheets[3] = { "ブロックデータ", "キャラデータ", "アイテムデータ" };
        PostMessageA(hEditor, WM_COMMAND, IDM_WINDOW_PALETTE_FIRST + nPalette, 0);
        HWND hPalette = m_spEditor->WaitWindow("Zantomir_Palette", 10000, lpTitles[nPalette]);
        if (!hPalette) {
            return nullptr;
        }
        PostMessageA(hPalette, WM_RBUTTONUP, 0, MAKELPARAM(17 + 34, 17));
        return m_spEditor->WaitWindow("#32770", 15000, lpSheets[nPalette % 3]);
    }
    bool Closed(HWND hEditor, HWND hSheet, DWORD nMs = 15000)
    {
        return WaitUntil(
            [&] {
                PostMessageA(hEditor, WM_NULL, 0, 0);
                return (!IsWindow(hSheet) || !IsWindowVisible(hSheet)) && IsWindowEnabled(hEditor);
            },
            nMs);
    }
    std::unique_ptr<cEditorProcess> m_spEditor;
};

// With no places stored, the six palettes open wholly on the screen, none
// over another, and on a screen too narrow to hold them beside the editor
// they hide little of its map.
TEST_F(cAuthorViewTest, PalettesOpenWhereTheyHideLittleOfTheMap)
{
    ASSERT_EQ(1024, GetSystemMetrics(SM_CXSCREEN));
    ASSERT_EQ(768, GetSystemMetrics(SM_CYSCREEN));
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const DWORD nPid = m_spEditor->GetPid();
    std::vector<HWND> vPalettes;
    ASSERT_TRUE(WaitUntil([&] { return (vPalettes = Palettes(nPid)).size() == 6; }));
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

// A palette the author put over the map stays in front of it, in the window
// order and on the screen, after a click on the map.
TEST_F(cAuthorViewTest, APaletteOverTheMapStaysInFrontAfterAClickOnTheMap)
{
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const DWORD nPid = m_spEditor->GetPid();
    std::vector<HWND> vPalettes;
    ASSERT_TRUE(WaitUntil([&] { return (vPalettes = Palettes(nPid)).size() == 6; }));
    const RECT rcMap = ClientOnScreen(hEditor);
    HWND hPalette = vPalettes.back();
    ASSERT_TRUE(SetWindowPos(hPalette, nullptr, rcMap.left + 300, rcMap.top + 100, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(InFrontOf(hPalette, hEditor));

    SetForegroundWindow(hEditor);
    SetCursorPos(rcMap.left + 40, rcMap.top + 300);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    // The map may come to the front for a moment; the palette comes back.
    WaitUntil([&] { return InFrontOf(hEditor, hPalette); }, 3000);
    EXPECT_TRUE(WaitUntil([&] { return InFrontOf(hPalette, hEditor); })) << "the map is in front of it";
    for (HWND hOther : vPalettes) {
        EXPECT_TRUE(InFrontOf(hOther, hEditor)) << "a palette stayed behind the map";
    }
    Quit(hEditor);
}

} // namespace

namespace {

const int ID_APPLY = 0x3021;

void ClickAt(HWND hWnd)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

// Every data window, the database window, the system settings and the
// project options open with 適用 off: nothing has changed yet.
TEST_F(cAuthorViewTest, ApplyIsOffInEveryWindowUntilSomethingChanges)
{
    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    const DWORD nPid = m_spEditor->GetPid();
    auto check = [&](HWND hSheet) {
        ASSERT_TRUE(hSheet);
        HWND hApply = GetDlgItem(hSheet, ID_APPLY);
        ASSERT_TRUE(hApply);
        // Off as it opens, and not turned on by what it does once open.
        EXPECT_FALSE(WaitUntil([&] { return IsWindowEnabled(hApply) != FALSE; }, 1500));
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
        WaitUntil([&] {
            EDITORWINDOWS shown = { nPid, {} };
            EnumWindows(CollectShown, (LPARAM)&shown);
            for (HWND hWnd : shown.vWindows) {
                if (GetDlgItem(hWnd, ID_APPLY)) {
                    hSheet = hWnd;
                }
            }
            return hSheet != nullptr;
        });
        check(hSheet);
    }
    Quit(hEditor);
}

// A name typed into the block data window and OK clicked with the mouse: the
// first click closes the window, the name is kept and the change is marked.
TEST_F(cAuthorViewTest, TheFirstOkClickedAfterTypingANameClosesTheBlockWindow)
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
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == hSheet; }, 5000));
    ClickAt(hName);
    SendKey(VK_END, FALSE);
    SendKey(VK_END, TRUE);
    for (WORD nKey : { 'Q', 'Z' }) {
        SendKey(nKey, FALSE);
        SendKey(nKey, TRUE);
    }
    char szName[256] = "";
    EXPECT_TRUE(WaitUntil([&] {
        wchar_t szWide[256] = L"";
        DWORD_PTR nResult = 0;
        SendMessageTimeoutW(hName, WM_GETTEXT, 256, (LPARAM)szWide, SMTO_ABORTIFHUNG, 5000, &nResult);
        WideCharToMultiByte(932, 0, szWide, -1, szName, sizeof(szName), nullptr, nullptr);
        return lstrlenA(szName) >= 2 && lstrcmpiA(szName + lstrlenA(szName) - 2, "qz") == 0;
    })) << szName;
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(hSheet, ID_APPLY)) != FALSE; }));
    ClickAt(GetDlgItem(hSheet, IDOK));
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
