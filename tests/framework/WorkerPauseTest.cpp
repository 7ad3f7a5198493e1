#include "framework/Base.h"
#include "framework/Log.h"
#include "framework/Thread.h"
#include "framework/WorkerPause.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

std::atomic<int> s_nSteps(0);
std::atomic<int> s_bStop(0);

// A worker that counts its steps, with a safe point before each.
unsigned __stdcall CountingWorker(void*)
{
    cWorkerScope worker;
    MSG msg;
    while (!s_bStop) {
        WorkerSafePoint();
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_QUIT) {
            return 0;
        }
        s_nSteps++;
        Sleep(1);
    }
    return 0;
}

TEST(WorkerPauseTest, WorkersStopAtTheirSafePointsUntilResumed)
{
    s_nSteps = 0;
    s_bStop = 0;
    cThread t;
    ASSERT_TRUE(t.StartWithQueue(CountingWorker, nullptr));
    while (s_nSteps < 5) {
        Sleep(1);
    }
    PauseWorkers();
    EXPECT_EQ(0, CountRunningWorkers());
    int n = s_nSteps;
    Sleep(50);
    EXPECT_EQ(n, s_nSteps.load()) << "no step while paused";
    ResumeWorkers();
    DWORD nStart = GetTickCount();
    while (s_nSteps == n && GetTickCount() - nStart < 2000) {
        Sleep(1);
    }
    EXPECT_GT(s_nSteps.load(), n) << "runs again after the resume";
    t.Exit();
    EXPECT_FALSE(t.IsRunning());
}

// A hidden window of this thread with its own class and procedure.
HWND CreateTargetWindow(const char* lpClass, WNDPROC lpProc)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = lpProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = lpClass;
    RegisterClassA(&wc);
    return CreateWindowA(lpClass, "", 0, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

// A worker blocked in SendMessage to the pausing thread counts as paused, and
// the pausing thread answers it meanwhile.
HWND s_hTarget = nullptr;
std::atomic<int> s_nAnswered(0);

unsigned __stdcall SendingWorker(void*)
{
    cWorkerScope worker;
    {
        cWorkerWaitScope wait;
        s_nAnswered = (int)SendMessageA(s_hTarget, WM_APP + 7, 0, 0);
    }
    s_nSteps++;
    return 0;
}

LRESULT CALLBACK AnswerProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_APP + 7) {
        // The request opens the "dialog": the workers pause around it.
        PauseWorkers(3000);
        int nRunning = CountRunningWorkers();
        ResumeWorkers();
        return nRunning == 0 ? 42 : -1;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

TEST(WorkerPauseTest, AWorkerWaitingForTheWindowThreadCountsAsPaused)
{
    s_hTarget = CreateTargetWindow("WorkerPauseTarget", AnswerProc);
    s_nSteps = 0;
    s_nAnswered = 0;
    cThread t;
    ASSERT_TRUE(t.Start(SendingWorker, nullptr));
    DWORD nStart = GetTickCount();
    while (s_nSteps == 0 && GetTickCount() - nStart < 3000) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
        Sleep(1);
    }
    EXPECT_EQ(42, s_nAnswered.load());
    EXPECT_LT(GetTickCount() - nStart, 1000u) << "the pause did not wait for the sender";
    t.Wait();
    DestroyWindow(s_hTarget);
}

// Stopping a thread that is blocked in SendMessage to the stopping thread:
// the stop answers it, so the thread ends by itself (nothing terminated).
unsigned __stdcall SendThenQuitWorker(void*)
{
    SendMessageA(s_hTarget, WM_APP + 8, 0, 0);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    return 0;
}

LRESULT CALLBACK PlainProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return uMsg == WM_APP + 8 ? 1 : DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

TEST(WorkerPauseTest, ExitAnswersAThreadSendingToTheStopper)
{
    s_hTarget = CreateTargetWindow("ExitPumpTarget", PlainProc);
    cThread t;
    ASSERT_TRUE(t.StartWithQueue(SendThenQuitWorker, nullptr));
    // The worker is now (or soon) blocked in SendMessage to this thread.
    Sleep(20);
    DWORD nStart = GetTickCount();
    t.Exit();
    EXPECT_LT(GetTickCount() - nStart, 150u) << "ended by itself, before the 200 polls";
    DestroyWindow(s_hTarget);
}

unsigned __stdcall EndsAtOnce(void*)
{
    return 0;
}

TEST(WorkerPauseTest, StartWithQueueNeverSpinsOnAnEndedThread)
{
    cThread t;
    DWORD nStart = GetTickCount();
    // The thread may end before or after the post: either way the start returns.
    t.StartWithQueue(EndsAtOnce, nullptr);
    EXPECT_LT(GetTickCount() - nStart, 1000u);
    t.Wait();
}

} // namespace
