#include "framework/Base.h"
#include "tests/framework/WindowTestUtil.h"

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
        if (PumpForUntil([&] { return GetActiveWindow() == hTop && GetFocus() == hFocus; }, nullptr, 100)) {
            return TRUE;
        }
    }
    return FALSE;
}
