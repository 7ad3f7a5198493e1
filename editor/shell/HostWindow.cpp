#include "framework/Base.h"
#include "editor/shell/HostWindow.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/StageFileCommands.h"

cHostWindow g_HostWindow;

cHostWindow::cHostWindow() : m_lpMainWindow(nullptr), m_nStarted(0), m_nEnded(0), m_nLastEndValue(-1)
{
    SetProcedure(HostProc);
}

cHostWindow::~cHostWindow()
{
    delete m_lpMainWindow;
}

LRESULT CALLBACK cHostWindow::HostProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return FrameProc(hWnd, uMsg, wParam, lParam);
}

HWND cHostWindow::CreateHost()
{
    Init(0, nullptr, nullptr);
    SetProcedure(HostProc);
    static BOOL s_bRegistered = FALSE;
    if (!s_bRegistered) {
        s_bRegistered = RegisterClass(HOST_WINDOW_CLASS, 0, nullptr, LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    }
    if (!s_bRegistered) {
        return nullptr;
    }
    return Create(0, HOST_WINDOW_CLASS, HOST_WINDOW_TITLE, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr);
}

void cHostWindow::OnCreate(WPARAM wParam, LPARAM lParam)
{
    cFrameWindow::OnCreate(wParam, lParam);
    SetInitialised(TRUE);
}

void cHostWindow::SetMainWindow(cStageEditorWindow* lpWindow)
{
    if (m_lpMainWindow != lpWindow) {
        delete m_lpMainWindow;
    }
    m_lpMainWindow = lpWindow;
}

void cHostWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_lpMainWindow && m_lpMainWindow->HasWindow()) {
        m_lpMainWindow->OnCommand(wParam, lParam);
    }
}

BOOL cHostWindow::OnCopyData(HWND hSender, const COPYDATASTRUCT* lpData)
{
    // Any program may send this message: only a complete record from a window
    // of the game this editor started is taken.
    if (!lpData || lpData->cbData != sizeof(int) || !lpData->lpData
        || (lpData->dwData != TESTPLAY_STARTED && lpData->dwData != TESTPLAY_ENDED)) {
        WriteLog("テストプレイ通知 : 不正な通知を無視しました");
        return FALSE;
    }
    HANDLE hGame = GetTestPlayProcess();
    if (!hGame) {
        WriteLog("テストプレイ通知 : テストプレイ中ではないため無視しました");
        return FALSE;
    }
    if (hSender) {
        DWORD nPid = 0;
        if (!IsWindow(hSender) || !GetWindowThreadProcessId(hSender, &nPid) || nPid != GetProcessId(hGame)) {
            WriteLog("テストプレイ通知 : 起動したゲーム以外からの通知を無視しました");
            return FALSE;
        }
    }
    int nValue = *(const int*)lpData->lpData;
    if (lpData->dwData == TESTPLAY_STARTED) {
        m_nStarted++;
        WriteLog("テストプレイ通知 : 開始");
        return TRUE;
    }
    m_nEnded++;
    m_nLastEndValue = nValue;
    WriteLog("テストプレイ通知 : 終了 (%d)", nValue);
    EndTestPlay();
    // The edit state starts afresh with the same stage, and its undo history
    // is emptied; the stage stays open under its path, and what is still
    // unsaved stays marked so (the exit asks about it).
    cString strPath = g_EditBuffer.m_strStagePath;
    int bOpen = g_EditBuffer.m_bStageOpen;
    int bStageChanged = g_EditBuffer.m_bStageChanged;
    int bCommonChanged = g_EditBuffer.m_bCommonPaletteChanged;
    int bWorldMapChanged = g_EditBuffer.m_bWorldMapChanged;
    g_EditBuffer.Reset();
    g_EditBuffer.m_strStagePath = strPath;
    g_EditBuffer.m_bStageOpen = bOpen;
    g_EditBuffer.m_bStageChanged = bStageChanged;
    g_EditBuffer.m_bCommonPaletteChanged = bCommonChanged;
    g_EditBuffer.m_bWorldMapChanged = bWorldMapChanged;
    g_EditBuffer.InitUndo(g_EdStage.m_nUndoSteps, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
    if (m_lpMainWindow && m_lpMainWindow->HasWindow()) {
        HWND hMain = m_lpMainWindow->GetHandle();
        ShowWindow(hMain, SW_SHOW);
        SetForegroundWindow(hMain);
        SetActiveWindow(hMain);
        m_lpMainWindow->Redraw();
    }
    return TRUE;
}

LRESULT cHostWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_COPYDATA:
        SetResult(OnCopyData((HWND)wParam, (const COPYDATASTRUCT*)lParam));
        return 1;
    case WM_PAINT:
        return BaseProc(hWnd, uMsg, wParam, lParam);
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return 1;
    case WM_CREATE:
        OnCreate(wParam, lParam);
        return 0;
    case WM_DESTROY:
        if (m_lpMainWindow && m_lpMainWindow->HasWindow()) {
            DestroyWindow(m_lpMainWindow->GetHandle());
        }
        PostQuitMessage(0);
        return 0;
    default:
        return 0;
    }
}
