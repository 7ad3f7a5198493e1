#include "framework/Base.h"
#include "game/data/ShellState.h"
#include "framework/Failure.h"
#include "framework/WorkerPause.h"

std::atomic<int> g_bTestPlay(0);
std::atomic<int> g_bGameStarted(0);
std::atomic<int> g_bAppActive(0);
std::atomic<int> g_bSingleStage(0);
std::atomic<int> g_bOpeningStage(0);
std::atomic<int> g_bStagePlayCloseRequest(0);
GAMEREQUESTS g_Requests;

int AskWindowThread(std::atomic<int>& bRequest, int nPrevious)
{
    cWorkerWaitScope wait;
    g_Requests.nSaveReplayPrevious = nPrevious;
    g_Requests.bDone = 0;
    bRequest = 1;
    // A WM_QUIT for this thread (the game is closing) ends the wait and stays
    // queued for the thread's own loop; so does a window that is gone.
    MSG msg;
    while (!g_Requests.bDone && IsWindow(g_hMainWnd.load())) {
        if (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) {
            break;
        }
        Sleep(1);
    }
    return g_Requests.bDone ? g_Requests.nResult.load() : 0;
}

LRESULT SendToWindowThread(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cWorkerWaitScope wait;
    return SendMessageA(g_hMainWnd.load(), uMsg, wParam, lParam);
}
