// The test-play notices sent to the editor's host window (class
// "Zantomir_Editor", title "Zantomir") with WM_COPYDATA: dwData 1 when a test
// play starts; 0 when the game window is destroyed (payload 1) or start-up
// failed (payload 0). The payload is one int32; wParam is the game's window.
#pragma once
#include "framework/Base.h"

enum eEditorNotice {
    EDITOR_NOTICE_ENDED = 0,
    EDITOR_NOTICE_STARTED = 1,
};

extern const char* const g_lpEditorHostClass; // "Zantomir_Editor"
extern const char* const g_lpEditorHostTitle; // "Zantomir"

void NotifyEditorStarted(HWND hGameWnd);
// bDestroyed: 1 = the window was destroyed, 0 = start-up failed.
void NotifyEditorEnded(HWND hGameWnd, int bDestroyed);
