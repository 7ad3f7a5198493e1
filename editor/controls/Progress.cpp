#include "framework/Base.h"
#include "editor/controls/Progress.h"

#include "framework/WindowCenter.h"
#include "resources/editor/controls/ProgressIds.h"
#include "editor/data/Backup.h"
#include "framework/Log.h"

namespace {
HWND s_hProgress = nullptr;
// Only the windows this window disabled are enabled again.
std::vector<HWND> s_vDisabled;

BOOL CALLBACK DisableOther(HWND hWnd, LPARAM)
{
    if (hWnd != s_hProgress && IsWindowEnabled(hWnd)) {
        EnableWindow(hWnd, FALSE);
        s_vDisabled.push_back(hWnd);
    }
    return TRUE;
}

INT_PTR CALLBACK ProgressProc(HWND hWnd, UINT nMsg, WPARAM, LPARAM)
{
    switch (nMsg) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
    case WM_CLOSE:
        // Only CloseProgress ends it: the operation it covers is still running.
        return TRUE;
    case WM_SETCURSOR:
        SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT));
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_DESTROY:
        if (hWnd == s_hProgress) {
            s_hProgress = nullptr;
        }
        return FALSE;
    }
    return FALSE;
}

void CentreOver(HWND hWnd, HWND hAnchor)
{
    RECT rcAnchor, rcWnd;
    if (!hAnchor || !GetWindowRect(hAnchor, &rcAnchor) || !GetWindowRect(hWnd, &rcWnd)) {
        return;
    }
    int nWidth = rcWnd.right - rcWnd.left;
    int nHeight = rcWnd.bottom - rcWnd.top;
    int nLeft = (rcAnchor.left + rcAnchor.right - nWidth) / 2;
    int nTop = (rcAnchor.top + rcAnchor.bottom - nHeight) / 2;
    SetWindowPos(hWnd, nullptr, std::max(0, nLeft), std::max(0, nTop), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    KeepOnOwnerScreen(hWnd, hAnchor);
}

void OpenBackupProgress(HWND hOwner, const char* lpText, const char* lpTitle)
{
    OpenProgress(hOwner, hOwner, lpText, lpTitle, hOwner, 0, 0);
}
} // namespace

void OpenProgress(HWND hOwner, HWND hParent, const char* lpText, const char* lpTitle, HWND hAnchor, int nFlag1,
                  int nFlag2)
{
    CloseProgress();
    HWND hOwnerWnd = hOwner ? hOwner : hParent;
    HWND hWnd = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PROGRESS), hOwnerWnd,
                                   ProgressProc, 0);
    if (!hWnd) {
        // The operation goes on without its window.
        WriteLog("OpenProgress: CreateDialogParam 失敗 (%lu)", GetLastError());
        return;
    }
    s_hProgress = hWnd;
    SetWindowTextA(hWnd, lpTitle ? lpTitle : "");
    SetDlgItemTextA(hWnd, IDC_PROGRESS_TEXT, lpText ? lpText : "");
    CentreOver(hWnd, hAnchor ? hAnchor : hOwnerWnd);
    EnumThreadWindows(GetCurrentThreadId(), DisableOther, 0);
    ShowWindow(hWnd, SW_SHOW);
    // The caller blocks this thread next: paint the texts now.
    UpdateWindow(hWnd);
    SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT));
}

void CloseProgress()
{
    for (HWND hWnd : s_vDisabled) {
        if (IsWindow(hWnd)) {
            EnableWindow(hWnd, TRUE);
        }
    }
    s_vDisabled.clear();
    if (s_hProgress) {
        HWND hWnd = s_hProgress;
        s_hProgress = nullptr;
        DestroyWindow(hWnd);
    }
    SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW));
}

HWND GetProgressWindow()
{
    return s_hProgress;
}

void InstallBackupProgress()
{
    SetBackupProgress(OpenBackupProgress, CloseProgress);
}
