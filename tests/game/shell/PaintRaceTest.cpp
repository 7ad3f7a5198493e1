#include "framework/Base.h"
#include "game/shell/GameWindow.h"

#include "framework/Failure.h"
#include "framework/ScopedHandle.h"
#include "game/data/ShellState.h"
#include "game/media/DDContext.h"
#include "game/media/DDInit.h"
#include "game/media/DDSurface.h"
#include "game/shell/SceneManager.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/game/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Whether the client area as shown (one copy from the screen) holds one
// frame: its rows 20 (top half) and 260 (bottom half) alike.
bool ShowsOneFrame(HWND hWnd)
{
    const IMAGE32 shown = CaptureClient(hWnd);
    for (int x = 0; x < 320; x += 32) {
        if (shown.At(x, 20) != shown.At(x, 260)) {
            return false;
        }
    }
    return true;
}

} // namespace

// While a game thread draws frames into the back buffer (each frame's top
// half, a pause, then its bottom half, then the present), the window thread
// paints the window and sets the palette again hundreds of times: the screen
// shows only whole frames, top and bottom always of one frame.
TEST(cPaintRaceTest, PaintsAndPaletteChangesOnTheWindowThreadNeverShowAHalfDrawnFrame)
{
    ResetShellState();
    ASSERT_TRUE(RegisterGameWindowClass(GetModuleHandleA(nullptr)) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
    g_GameWindow.SetLayout(640, 480, 100, 100, 640, 480, 0x80CB0000, FALSE, FALSE, FALSE, 0, 0);
    ASSERT_TRUE(g_GameWindow.CreateMain(GetModuleHandleA(nullptr)));
    g_GameWindow.Init();
    HWND hWnd = g_GameWindow.GetHandle();
    g_hMainWnd = hWnd;
    ShowWindow(hWnd, SW_SHOWNORMAL);
    // At the top left, the whole client area on the screen however small.
    SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE);
    PumpUntil([] { return false; }, 200);
    ASSERT_TRUE(DDInit(0, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, nullptr, nullptr, 0));
    g_bGameStarted = 1;
    std::atomic<bool> bStop{ false };
    std::atomic<int> nFrames{ 0 };
    std::thread game([&] {
        for (int i = 0; !bStop; i++) {
            const DWORD dwColour = (i & 1) ? 0xFF0000 : 0x0000FF;
            DDFillRectColor(&BackBuffer, 0, 0, 640, 240, dwColour);
            Sleep(2);
            DDFillRectColor(&BackBuffer, 0, 240, 640, 240, dwColour);
            g_SceneManager.Present();
            nFrames++;
        }
    });
    PumpUntil([&] { return nFrames.load() > 2; }, 5000);
    int nTorn = 0;
    for (int i = 0; i < 300; i++) {
        InvalidateRect(hWnd, nullptr, FALSE);
        UpdateWindow(hWnd);
        SendMessageA(hWnd, WM_QUERYNEWPALETTE, 0, 0);
        nTorn += ShowsOneFrame(hWnd) ? 0 : 1;
    }
    bStop = true;
    game.join();
    EXPECT_GT(nFrames.load(), 10);
    EXPECT_EQ(0, nTorn) << "frames shown half drawn";
    g_bGameStarted = 0;
    DDReleaseAll();
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)DefWindowProcA);
    DestroyWindow(hWnd);
    g_hMainWnd = nullptr;
    ResetShellState();
}
