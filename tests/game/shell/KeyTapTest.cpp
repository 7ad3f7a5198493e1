#include "framework/Base.h"
#include "game/shell/KeyPresses.h"

#include "framework/Failure.h"
#include "game/shell/GameWindow.h"
#include "game/shell/InputState.h"
#include "game/shell/SceneManager.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/game/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// The game's main window on this thread (the window thread) and a frame
// thread that reads the input every 16 ms, as the game loop does.
class cKeyTapTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        ClearKeyPresses();
        ASSERT_TRUE(RegisterGameWindowClass(GetModuleHandleA(nullptr)) ||
                    GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
        g_GameWindow.SetLayout(640, 480, 100, 100, 640, 480, 0x80CB0000, FALSE, FALSE, FALSE, 0, 0);
        ASSERT_TRUE(g_GameWindow.CreateMain(GetModuleHandleA(nullptr)));
        g_GameWindow.Init();
        m_hWnd = g_GameWindow.GetHandle();
        ShowWindow(m_hWnd, SW_SHOWNORMAL);
        SetForegroundWindow(m_hWnd);
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == m_hWnd; }, 5000)) << "the window has no focus";
        m_Frames = std::thread([this] { RunFrames(); });
    }
    void TearDown() override
    {
        m_bStop = true;
        if (m_Frames.joinable()) {
            PumpUntil([&] { return m_bStopped.load(); }, 5000);
            m_Frames.join();
        }
        if (m_hWnd) {
            // The window goes without its close handling (no game runs).
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)DefWindowProcA);
            DestroyWindow(m_hWnd);
        }
        g_hMainWnd = nullptr;
        ClearKeyPresses();
        ResetShellState();
    }
    void RunFrames()
    {
        while (!m_bStop) {
            g_SceneManager.UpdateInput(g_vInputStates);
            {
                std::lock_guard<std::mutex> lock(m_Lock);
                m_vButtons.push_back(g_vInputStates[0].m_wButtons);
            }
            m_nFrames++;
            Sleep(16);
        }
        m_bStopped = true;
    }
    int Frames() const { return m_nFrames.load(); }

    HWND m_hWnd = nullptr;
    std::thread m_Frames;
    std::atomic<bool> m_bStop{ false };
    std::atomic<bool> m_bStopped{ false };
    std::atomic<int> m_nFrames{ 0 };
    std::mutex m_Lock;
    std::vector<WORD> m_vButtons;
};

} // namespace

// "Z" (button 1) pressed and let go at once, far quicker than a frame, 100
// times: each tap shows as one press in the button words of the frames.
TEST_F(cKeyTapTest, EveryTapWithinOneFrameCountsOnceInTheInputWord)
{
    for (int i = 0; i < 100; i++) {
        SetForegroundWindow(m_hWnd);
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_KEYBOARD;
        in[0].ki.wVk = in[1].ki.wVk = 'Z';
        in[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ASSERT_EQ(2u, SendInput(2, in, sizeof(INPUT)));
        // Until the window thread has seen the tap and two frames have read
        // the input since, so that taps never share a frame.
        PumpUntil([] { return !(GetAsyncKeyState('Z') & 0x8000); }, 2000);
        const int nAfter = Frames();
        PumpUntil([] { return false; }, 0);
        ASSERT_TRUE(PumpUntil([&] { return Frames() >= nAfter + 3; }, 5000)) << "the frames stopped";
    }
    m_bStop = true;
    PumpUntil([&] { return m_bStopped.load(); }, 5000);
    int nPresses = 0;
    std::lock_guard<std::mutex> lock(m_Lock);
    for (size_t i = 0; i < m_vButtons.size(); i++) {
        const bool bDown = m_vButtons[i] & 1;
        const bool bBefore = i > 0 && (m_vButtons[i - 1] & 1);
        nPresses += bDown && !bBefore;
    }
    EXPECT_EQ(100, nPresses);
}
