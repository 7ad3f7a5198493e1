// The world-map editor's window made on the sample project with an empty
// grid and no placed events, in front, and the input its tests send.
#pragma once
#include "editor/data/EditConfig.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/WorldMapEditBuffer.h"
#include "editor/shell/WorldMapWindow.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

// A click of the left (or right) button at a client point, through SendInput.
// A click near the last one within the double-click time would be a double
// click, which places and edits nothing: a second click there comes as a
// user's does, once that time has passed since the first.
inline void ClickMap(HWND hWnd, POINT ptClient, BOOL bRight = FALSE)
{
    static POINT s_ptLast = { -10000, -10000 };
    static DWORD s_nLast = 0;
    ClientToScreen(hWnd, &ptClient);
    if (abs(ptClient.x - s_ptLast.x) <= GetSystemMetrics(SM_CXDOUBLECLK)
        && abs(ptClient.y - s_ptLast.y) <= GetSystemMetrics(SM_CYDOUBLECLK)) {
        const DWORD nApart = GetDoubleClickTime() + 100;
        PumpUntilState([&] { return GetTickCount() - s_nLast > nApart; }, nApart + 100);
    }
    // Nothing else may lie over the point.
    for (int nTry = 0; nTry < 20 && WindowFromPoint(ptClient) != hWnd; nTry++) {
        SetForegroundWindow(hWnd);
        PumpMessages(100);
    }
    EXPECT_EQ(hWnd, WindowFromPoint(ptClient));
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptClient.x, ptClient.y);
    PumpMessages(50);
    SendMouse(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    SendMouse(bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    s_ptLast = ptClient;
    s_nLast = GetTickCount();
    EXPECT_TRUE(WaitEditorInput()) << "the click never reached the window";
}

inline void CtrlKey(WORD nKey)
{
    SendKey(VK_CONTROL, FALSE);
    SendKey(nKey, FALSE);
    SendKey(nKey, TRUE);
    SendKey(VK_CONTROL, TRUE);
    EXPECT_TRUE(WaitEditorInput()) << "the keys never reached the window";
}

class cWorldMapWindowTest : public cProjectTest {
protected:
    void SetUp() override
    {
        cProjectTest::SetUp();
        ASSERT_TRUE(OpenSampleStage());
        ASSERT_TRUE(m_lpEditor = MakeEditorInHost());
        ASSERT_GE(g_EdWorldMap.m_vChip.size(), 3u);
        g_EdWorldMap.ClearGrid();
        g_EdWorldMap.m_vEvent.clear();
        // A click on the event layer places at once; the tests of the event
        // dialog switch these on.
        g_EditConfig.m_bEditBeforePlace = 0;
        g_EditConfig.m_bEditPlacedEvent = 0;
        // The stage editor's palettes out of the way of the world map.
        for (int i = 0; i < PALETTE_WINDOW_COUNT; i++) {
            if (m_lpEditor->GetPalette(i)) {
                ShowWindow(m_lpEditor->GetPalette(i)->GetHandle(), SW_HIDE);
            }
        }
        SendMessageA(m_lpEditor->GetHandle(), WM_COMMAND, IDM_WINDOW_WORLD_MAP, 0);
        m_lpWorld = m_lpEditor->GetWorldMap();
        ASSERT_TRUE(m_lpWorld && m_lpWorld->HasWindow());
        MoveWindow(m_lpWorld->GetHandle(), 0, 0, 700, 500, TRUE);
        HWND hWnd = m_lpWorld->GetHandle();
        for (int i = 0; i < 20 && GetForegroundWindow() != hWnd; i++) {
            SetForegroundWindow(hWnd);
            PumpMessages(100);
        }
        SetFocus(hWnd);
        // Keys reach the window from here on.
        EXPECT_TRUE(WaitEditorInput());
    }
    void TearDown() override
    {
        g_EditBuffer.m_bWorldMapChanged = 0;
        g_EditBuffer.m_bStageChanged = 0;
        CloseHost();
        g_EditBuffer.Reset();
        cProjectTest::TearDown();
    }
    POINT Centre(POINT pt) { return POINT{ pt.x + 16, pt.y + 16 }; }
    int ChipAt(int x, int y) { return g_EdWorldMap.m_vGrid[g_EdWorldMap.GetCellIndex(x, y)]; }

    cStageEditorWindow* m_lpEditor = nullptr;
    cWorldMapWindow* m_lpWorld = nullptr;
};

