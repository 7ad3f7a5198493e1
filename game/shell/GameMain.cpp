#include "framework/Base.h"
#include "game/shell/GameMain.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "framework/ScopedHandle.h"
#include "framework/SystemReport.h"
#include "framework/WorkerPause.h"
#include "game/data/GameRules.h"
#include "game/data/GameThreads.h"
#include "game/data/ShellState.h"
#include "game/shell/EditorNotice.h"
#include "game/shell/GameRequests.h"
#include "game/shell/GameStartup.h"
#include "game/shell/GameWindow.h"
#include "game/shell/SceneManager.h"

const char* const g_lpGameMutexName = "ゲーム";

namespace {

const char* const s_lpSecondStartCaption = "二重起動";
// How long a running copy asked to close may take before it is ended.
const DWORD SECOND_START_CLOSE_MS = 5000;

std::string s_strTestPlayStage;

// The named mutex, held for the life of the process and released before it is closed.
class cGameMutex {
public:
    cGameMutex() {}
    ~cGameMutex() { Release(); }
    // FALSE when another copy holds it.
    BOOL Create()
    {
        m_hMutex.Reset(CreateMutexA(nullptr, FALSE, g_lpGameMutexName));
        return !(m_hMutex && GetLastError() == ERROR_ALREADY_EXISTS);
    }
    void Release()
    {
        if (m_hMutex) {
            ReleaseMutex(m_hMutex.Get());
            m_hMutex.Reset();
        }
    }

private:
    cHandle m_hMutex;
};

// An exception that reaches the top of a thread: the error flag, and the game closes.
void OnTopLevelException(const char* lpThread, const char* lpWhat)
{
    WriteLog("%s: %s", lpThread, lpWhat);
    FailAndPostClose();
}

// The second start: the running copy is asked to close, and is ended only
// when it has not done so in time. FALSE when this copy is to stop.
BOOL ReplaceRunningGame()
{
    if (MesBox(nullptr, "既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\nWould you like to restart the game?",
               s_lpSecondStartCaption, MB_YESNO) != IDYES) {
        return FALSE;
    }
    HWND hRunning = FindWindowA(g_lpGameWindowClass, nullptr);
    if (!hRunning) {
        return TRUE;
    }
    DWORD nProcessId = 0;
    GetWindowThreadProcessId(hRunning, &nProcessId);
    cHandle hProcess(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, nProcessId));
    if (!hProcess) {
        MesBox(nullptr, "プログラムの終了に失敗しました。", s_lpSecondStartCaption, MB_OK);
        return FALSE;
    }
    PostMessageA(hRunning, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(hProcess.Get(), SECOND_START_CLOSE_MS) != WAIT_OBJECT_0) {
        WriteLog("The running game did not close within %lu ms: terminated", (unsigned long)SECOND_START_CLOSE_MS);
        TerminateProcess(hProcess.Get(), 0);
        WaitForSingleObject(hProcess.Get(), 500);
    }
    return TRUE;
}

BOOL CreateMainWindow(HINSTANCE hInstance)
{
    if (!RegisterGameWindowClass(hInstance)) {
        return FALSE;
    }
    const DWORD nStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    g_GameWindow.SetLayout(640, 480, 100, 100, 640, 480, nStyle, FALSE, FALSE, FALSE, 0, 0);
    if (!g_GameWindow.CreateMain(hInstance)) {
        ErrorBoxText("ウインドウが生成出来ません！");
        return FALSE;
    }
    g_hMainWnd = g_GameWindow.GetHandle();
    g_GameWindow.CenterOnDesktop();
    return TRUE;
}

int RunMessageLoop()
{
    MSG msg;
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return (int)msg.wParam;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (!g_bAppActive) {
            WaitMessage();
        } else {
            OnIdleRequests();
        }
        Sleep(1);
    }
}

int GameLoopBody()
{
    cWorkerScope worker;
    MSG msg;
    for (;;) {
        WorkerSafePoint();
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                WriteTrace("GameLoop WM_QUIT!");
                return 1;
            }
            continue;
        }
        if (!g_bAppActive) {
            RepaintIfRequested();
            Sleep(1);
            continue;
        }
        if (!g_SceneManager.Tick()) {
            PostMessageA(g_hMainWnd.load(), WM_CLOSE, 0, 0);
            return 1;
        }
    }
}

int GameMainBody(HINSTANCE hInstance, const char* lpCmdLine, int nCmdShow)
{
    SetTraceFile(0, "RI_Voda.txt");
    char szLog[MAX_PATH] = "Report_Game.txt";
    MakeFullPath(szLog);
    if (!SetLogFile(szLog)) {
        return 0;
    }
    WriteLog("App : ver %d", DATA_VERSION);
    // Measured beside the window's opening; in the log when this returns.
    cStartupReport report;
    report.Start();
    UseGameDataRules();
    g_bTestPlay = nCmdShow == SW_SHOW ? 1 : 0;
    s_strTestPlayStage = g_bTestPlay && lpCmdLine ? lpCmdLine : "";

    cGameMutex mutex;
    if (!mutex.Create() && !ReplaceRunningGame()) {
        return 0;
    }
    if (!CreateMainWindow(hInstance)) {
        return 0;
    }
    HWND hWnd = g_GameWindow.GetHandle();
    if (g_bTestPlay) {
        NotifyEditorStarted(hWnd);
    }
    if (!GameStartup(hWnd, s_strTestPlayStage.c_str(), nCmdShow)) {
        GameShutdown();
        if (g_bTestPlay) {
            NotifyEditorEnded(hWnd, 0);
        }
        // The window was never used; its end is not the test play's end.
        g_bTestPlay = 0;
        DestroyWindow(hWnd);
        return 0;
    }
    g_bGameStarted = 1;
    if (!thGame.StartWithQueue(GameLoop, nullptr)) {
        WriteLog("The game loop thread could not be started");
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
    int nExit = RunMessageLoop();
    GameShutdown();
    return nExit;
}

} // namespace

unsigned __stdcall GameLoop(void* lpArg)
{
    try {
        return GameLoopBody();
    } catch (const std::exception& e) {
        OnTopLevelException("GameLoop", e.what());
    } catch (...) {
        OnTopLevelException("GameLoop", "unknown exception");
    }
    return 1;
}

int GameMain(HINSTANCE hInstance, const char* lpCmdLine, int nCmdShow)
{
    try {
        return GameMainBody(hInstance, lpCmdLine, nCmdShow);
    } catch (const std::exception& e) {
        WriteLog("WinMain: %s", e.what());
    } catch (...) {
        WriteLog("WinMain: unknown exception");
    }
    g_bFatalError = TRUE;
    return 0;
}
