#include "framework/Base.h"
#include "game/shell/GameWindow.h"
#include "game/shell/KeyPresses.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/WindowCenter.h"
#include "game/data/GameThreads.h"
#include "game/data/ShellState.h"
#include "game/media/DDContext.h"
#include "game/shell/EditorNotice.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameRequests.h"
#include "game/shell/IniSettings.h"
#include "game/shell/SceneManager.h"
#include "game/shell/UserSettings.h"

const char* const g_lpGameWindowClass = "Zantomir";

cGameWindow g_GameWindow;

namespace {

const int ICON_GAME = 101;
const int ZOOM_MAX = 5;

RECT WorkArea()
{
    RECT rc = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

// One axis of a zoomed window: never off the left or top, and pulled back
// when it would reach the work area's far edge.
int ClampZoomEdge(int nPos, int nSize, int nLimit)
{
    if (nPos < 0) {
        return 0;
    }
    return nPos + nSize >= nLimit ? nLimit - nSize : nPos;
}

} // namespace

LRESULT CALLBACK MainWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // An exception must not unwind through the system's frames: it ends the game here.
    try {
        return g_GameWindow.WindowProc(hWnd, uMsg, wParam, lParam);
    } catch (const std::exception& e) {
        WriteLog("MainWndProc: %s", e.what());
    } catch (...) {
        WriteLog("MainWndProc: unknown exception");
    }
    FailAndPostClose();
    return 0;
}

BOOL RegisterGameWindowClass(HINSTANCE hInstance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(ICON_GAME));
    wc.hIconSm = LoadIconA(hInstance, MAKEINTRESOURCEA(ICON_GAME));
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = g_lpGameWindowClass;
    return RegisterClassExA(&wc) != 0;
}

cGameWindow::cGameWindow() : m_rcScreenClient(), m_bZoomMenuBuilt(FALSE) {}

BOOL cGameWindow::CreateMain(HINSTANCE hInstance)
{
    m_hInstance = hInstance;
    return Create(0, g_lpGameWindowClass, "", m_nStyle, 100, 100, m_rcOuter.right - m_rcOuter.left,
                  m_rcOuter.bottom - m_rcOuter.top, nullptr) != nullptr;
}

void cGameWindow::CenterOnDesktop()
{
    POINT pt;
    if (GetDesktopCentredPosOf(m_hWnd, &pt)) {
        MoveTo(pt.x, pt.y);
    }
}

void cGameWindow::Init()
{
    cFrameWindow::Init(0, nullptr, nullptr);
    SetProcedure(MainWndProc);
}

LRESULT cGameWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (!m_bZoomMenuBuilt && g_DD.bInitialized && g_DD.bDirect3D && g_DD.nWindowMode != 0) {
        BuildZoomMenu();
    }
    // The messages of the window's creation arrive before Create has returned.
    if (!m_hWnd && uMsg != WM_DESTROY && uMsg != WM_NCDESTROY) {
        m_hWnd = hWnd;
    }
    UpdateMouse(FALSE, 7);
    LRESULT lResult = 0;
    if (HandleWindowRequest(hWnd, uMsg, wParam, lParam, &lResult)) {
        return lResult;
    }
    switch (uMsg) {
    case WM_CREATE:
        SetInitialised(TRUE);
        return 0;
    case WM_DESTROY:
        return OnDestroy();
    case WM_MOVE:
        OnMove();
        return 0;
    case WM_SIZE:
        UpdateMetrics();
        OnMove();
        return 0;
    case WM_PAINT:
        return OnPaint(hWnd, uMsg, wParam, lParam);
    case WM_CLOSE:
        return OnClose();
    case WM_ACTIVATEAPP:
        return OnActivateApp(wParam);
    case WM_GETMINMAXINFO:
        if (g_DD.bInitialized && !g_DD.bDirect3D) {
            OnGetMinMaxInfo((MINMAXINFO*)lParam);
            return 0;
        }
        break;
    case WM_KEYUP:
        NoteKeyUp((UINT)wParam);
        break;
    case WM_KILLFOCUS:
        NoteKeyboardLost();
        break;
    case WM_KEYDOWN:
        NoteKeyDown((UINT)wParam);
        if (wParam == VK_ESCAPE) {
            PostMessageA(hWnd, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    case WM_SYSCOMMAND:
        return OnSysCommand(hWnd, wParam, lParam);
    case WM_PALETTECHANGED:
        if ((HWND)wParam == hWnd) {
            return 0;
        }
        return OnPalette(hWnd, uMsg, wParam);
    case WM_QUERYNEWPALETTE:
        return OnPalette(hWnd, uMsg, wParam);
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

void cGameWindow::BuildZoomMenu()
{
    m_bZoomMenuBuilt = TRUE;
    static const char* const s_Labels[ZOOM_MAX] = {
        "100% (640*480)", "200% (1280*960)", "300% (1920*1440)", "400% (2560*1920)", "500% (3200*2400)",
    };
    HMENU hMenu = GetSystemMenu(m_hWnd, FALSE);
    if (!hMenu) {
        return;
    }
    RECT rcWork = WorkArea();
    InsertMenuA(hMenu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    for (int n = ZOOM_MAX; n >= 1; n--) {
        if (rcWork.right >= 640 * n && rcWork.bottom >= 480 * n) {
            InsertMenuA(hMenu, 0, MF_BYPOSITION | MF_STRING, (UINT_PTR)n, s_Labels[n - 1]);
        }
    }
}

LRESULT cGameWindow::OnDestroy()
{
    WriteTrace("WM_DESTROY");
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    g_hMainWnd = nullptr;
    if (g_bTestPlay) {
        NotifyEditorEnded(hWnd, 1);
    }
    PostQuitMessage(0);
    return 0;
}

void cGameWindow::OnMove()
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    POINT tl = {rc.left, rc.top}, br = {rc.right, rc.bottom};
    ClientToScreen(m_hWnd, &tl);
    ClientToScreen(m_hWnd, &br);
    m_rcScreenClient = RECT{tl.x, tl.y, br.x, br.y};
    g_DD.rcClient = m_rcScreenClient;
}

LRESULT cGameWindow::OnPaint(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (!g_DD.bInitialized || g_DD.bDirect3D) {
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
    // The game thread draws into the back buffer: it copies the finished
    // frame to the window itself, at its next present (also while inactive).
    PAINTSTRUCT ps;
    BeginPaint(hWnd, &ps);
    if (g_bGameStarted) {
        g_bRepaintRequested = 1;
    }
    EndPaint(hWnd, &ps);
    return 0;
}

void cGameWindow::SaveWindowPlacement()
{
    RECT rc, rcClient;
    GetWindowRect(m_hWnd, &rc);
    ::GetClientRect(m_hWnd, &rcClient);
    g_WindowSetting.Set(rc.left, rc.top, rcClient.right, rcClient.bottom, IsZoomed(m_hWnd) ? 1 : 0);
    if (!g_WindowSetting.Save(g_lpWindowSettingPath)) {
        WriteLog("%s の保存に失敗しました！", g_lpWindowSettingPath);
    }
}

LRESULT cGameWindow::OnClose()
{
    // The quit question: only in a window, outside the title, outside a
    // directly started stage or a test play, and not on the way out of an error.
    if (!g_bSingleStage && !g_bTestPlay && g_IniSettings.WindowMode != 0 && g_SceneManager.m_nCurrent != SCENE_TITLE &&
        !g_bFatalError && !m_bQuitConfirmed) {
        SuspendWorkerThreads();
        BOOL bQuit = ConfirmQuit(m_hWnd, g_IniSettings.English);
        ResumeWorkerThreads();
        if (!bQuit) {
            // A close that the stage-play scene passed on is withdrawn with the answer.
            g_bStagePlayCloseRequest = 0;
            return 0;
        }
        m_bQuitConfirmed = TRUE;
    }
    if (g_IniSettings.WindowMode != 0 && g_bGameStarted && !g_bFatalError && !IsIconic(m_hWnd)) {
        SaveWindowPlacement();
    }
    if (thPause.IsRunning()) {
        WriteTrace("WM_CLOSE thPause.m_hThread");
        g_bStagePlayCloseRequest = 1;
        PostThreadMessageA(thPause.GetThreadId(), WM_QUIT, 0, 0);
        return 0;
    }
    WriteTrace("WM_CLOSE 成功！");
    g_Bgm.Stop();
    // A pause the game thread is about to start ends at once: it must not
    // keep running after the game thread has stopped.
    g_bStagePlayCloseRequest = 1;
    // The stage loader stops by itself: the window thread waits on it inside
    // the load, and the WM_QUIT that follows DestroyWindow ends that wait.
    thPause.Exit();
    thRanking.Exit();
    WriteTrace("thPause.Exit()");
    thGame.Exit();
    WriteTrace("thGame.Exit()");
    // One the game thread started before it saw the request.
    thPause.Exit();
    DestroyWindow(m_hWnd);
    return 0;
}

LRESULT cGameWindow::OnActivateApp(WPARAM wParam)
{
    if (!g_bAppActive && wParam && g_DD.bInitialized && g_DD.bDirect3D && g_DD.nWindowMode == 0) {
        SendMessageA(m_hWnd, WM_GAME_RESTORE_DEVICE, 0, 0);
    }
    g_bAppActive = wParam ? 1 : 0;
    return 0;
}

LRESULT cGameWindow::OnSysCommand(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    WPARAM nCommand = wParam & 0xFFF0;
    if (nCommand == SC_SCREENSAVE || nCommand == SC_MONITORPOWER) {
        return 0;
    }
    int nId = (int)LOWORD(wParam);
    if (nId >= 1 && nId <= ZOOM_MAX) {
        OnZoom(nId);
        return 0;
    }
    return DefWindowProcA(hWnd, WM_SYSCOMMAND, wParam, lParam);
}

void cGameWindow::OnZoom(int n)
{
    if (IsZoomed(m_hWnd)) {
        ShowWindow(m_hWnd, SW_RESTORE);
    }
    RECT rc, rcClient;
    GetWindowRect(m_hWnd, &rc);
    ::GetClientRect(m_hWnd, &rcClient);
    RECT rcWork = WorkArea();
    int nWidth = 640 * n, nHeight = 480 * n;
    int x = ClampZoomEdge(rc.left + rcClient.right / 2 - nWidth / 2, nWidth, rcWork.right);
    int y = ClampZoomEdge(rc.top, nHeight, rcWork.bottom);
    SetClientRect(x, y, nWidth, nHeight);
}

LRESULT cGameWindow::OnPalette(HWND hWnd, UINT uMsg, WPARAM wParam)
{
    // The game thread sets it again at its next present, between frames.
    if (g_DD.bInitialized && !g_DD.bDirect3D) {
        g_bPaletteRequested = 1;
    }
    return 0;
}
