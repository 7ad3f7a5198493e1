#include "framework/Base.h"
#include "tests/support/UserInput.h"

void SendMouse(DWORD nFlags, int x, int y, DWORD nData)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = nFlags;
    if (nFlags & MOUSEEVENTF_ABSOLUTE) {
        int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        in.mi.dx = (x * 65536 + w / 2) / w;
        in.mi.dy = (y * 65536 + h / 2) / h;
    }
    in.mi.mouseData = nData;
    SendInput(1, &in, sizeof(INPUT));
}

void SendKey(WORD nKey, bool bUp)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = nKey;
    in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(INPUT));
}

void ClickAt(int x, int y)
{
    SetCursorPos(x, y);
    // The move comes before the press in the queue, as a real pointer's: a
    // window that follows the pointer has seen it there when the press comes.
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}
