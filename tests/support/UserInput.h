// Real keys and mouse input, as the user gives them (SendInput).
#pragma once
#include "framework/Base.h"

// One mouse event; with MOUSEEVENTF_ABSOLUTE, (x, y) is a screen point.
void SendMouse(DWORD nFlags, int x = 0, int y = 0, DWORD nData = 0);
// One key going down or up.
void SendKey(WORD nKey, bool bUp);
// The pointer moved to the screen point, then the left button pressed and
// released there.
void ClickAt(int x, int y);
