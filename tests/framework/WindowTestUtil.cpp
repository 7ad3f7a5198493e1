#include "framework/Base.h"
#include "tests/framework/WindowTestUtil.h"

void PumpFor(DWORD nMs, cWindowList* lpList)
{
    DWORD nStart = GetTickCount();
    MSG msg;
    // The first pass always runs: on a busy machine the thread can lose the
    // whole span before its first look at the queue, and what the test just
    // posted must still be handled.
    for (BOOL bFirst = TRUE; bFirst || GetTickCount() - nStart < nMs; bFirst = FALSE) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (lpList && lpList->PreTranslateMessage(&msg)) {
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (GetTickCount() - nStart < nMs) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
}

void PressKey(WORD nKey)
{
    INPUT in[2] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = nKey;
    in[1] = in[0];
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

BOOL FocusWindow(HWND hTop, HWND hFocus)
{
    // Activation under a loaded display can take a while: try for up to 2 s.
    ShowWindow(hTop, SW_SHOW);
    for (int nTry = 0; nTry < 20; nTry++) {
        SetForegroundWindow(hTop);
        SetActiveWindow(hTop);
        SetFocus(hFocus);
        PumpFor(100);
        if (GetActiveWindow() == hTop && GetFocus() == hFocus) {
            return TRUE;
        }
    }
    return FALSE;
}
