#include "framework/Base.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/String.h"

std::atomic<HWND> g_hMainWnd(nullptr);
std::atomic<BOOL> g_bFatalError(FALSE);

namespace {
std::atomic<int> s_nCloseMode(FAILURE_CLOSE_POST);
} // namespace

void SetFailureCloseMode(int nMode)
{
    s_nCloseMode = nMode;
}

int GetFailureCloseMode()
{
    return s_nCloseMode;
}

void ReportInternalError(const char* lpText, int nClose)
{
    if (nClose == FAILURE_CLOSE_PROGRAM) {
        nClose = s_nCloseMode;
    }
    WriteTrace(lpText);
    WriteLog("%s", lpText);
    g_bFatalError = TRUE;
    HWND hWnd = g_hMainWnd;
    if (!hWnd) {
        return;
    }
    if (nClose == FAILURE_CLOSE_DESTROY
        && GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId()) {
        DestroyWindow(hWnd);
    } else {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
}

void FailAndPostClose()
{
    g_bFatalError = TRUE;
    HWND hWnd = g_hMainWnd;
    if (hWnd) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
}

void WriteTraceAndClose(HWND hWnd, const char* lpFormat, ...)
{
    cString str;
    va_list ap;
    va_start(ap, lpFormat);
    str.FormatV(lpFormat, ap);
    va_end(ap);
    WriteTrace(str.GetStr());
    g_bFatalError = TRUE;
    if (hWnd) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
}
