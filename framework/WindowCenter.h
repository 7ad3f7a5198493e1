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

// The top-left corner that moves rcWindow inside rcWork by the least: a
// window larger than the work area keeps its top-left corner on it.
POINT GetPosInside(const RECT& rcWindow, const RECT& rcWork);
// Moves a top-level window (its size unchanged) fully onto the work area of
// the screen that holds its owner (the window's own screen without one);
// child windows are left alone. TRUE when it was moved.
BOOL KeepOnOwnerScreen(HWND hWnd, HWND hOwner);
// Moves a top-level window (its size unchanged) so that it is centred on its
// owner's window rectangle, then onto the work area of the owner's screen.
// FALSE when either rectangle cannot be read.
BOOL CentreOnOwner(HWND hWnd, HWND hOwner);
