// Where a window goes to be centred on the desktop; cWindow::CenterOnDesktop
// moves the window there with its outer size unchanged.
#pragma once
#include "framework/Base.h"

// The top-left corner that centres rcWindow on rcDesktop (integer division
// toward zero).
POINT GetDesktopCentredPos(const RECT& rcWindow, const RECT& rcDesktop);
// The same with the window's and the desktop's rectangles; FALSE when the
// window's rectangle cannot be read.
BOOL GetDesktopCentredPosOf(HWND hWnd, POINT* lpPos);
