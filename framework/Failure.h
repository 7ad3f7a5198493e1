// The shared failure path: an internal error is logged, every later save is
// refused and the main window is closed.
#pragma once
#include "framework/Base.h"

// The program's main window, closed by the failure path.
extern std::atomic<HWND> g_hMainWnd;
// The global error flag: set on every reported internal error, never cleared.
// While set no record file is written.
extern std::atomic<BOOL> g_bFatalError;

// How the failure path closes the main window: the framework and the game post
// WM_CLOSE; the editor destroys its window at once.
enum eFailureClose {
    FAILURE_CLOSE_PROGRAM = -1, // the program's own way, as set at start-up
    FAILURE_CLOSE_POST = 0,
    FAILURE_CLOSE_DESTROY = 1,
};
void SetFailureCloseMode(int nMode);
int GetFailureCloseMode();

// Logs the text (and traces it), sets the error flag and closes the main window
// in the configured way, or by posting when nClose says so (the framework's
// own callers: their objects may belong to that window). A window owned by
// another thread is always sent WM_CLOSE by posting, since DestroyWindow only
// works on its own thread.
void ReportInternalError(const char* lpText, int nClose = FAILURE_CLOSE_PROGRAM);
// Sets the error flag and posts WM_CLOSE to the main window.
void FailAndPostClose();
// The game's entry to the failure path: trace, flag, WM_CLOSE to hWnd.
void WriteTraceAndClose(HWND hWnd, const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));
