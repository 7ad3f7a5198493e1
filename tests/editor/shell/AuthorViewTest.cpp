// The real editor as an author sees it on a 1024 x 768 screen: where its
// windows open and what stays in front (the window order, which the window
// system's stacking follows).
#include "framework/Base.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/EditorProcess.h"
#include "tests/editor/shell/ShellTestEnv.h"

#include <functional>
#include <memory>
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
