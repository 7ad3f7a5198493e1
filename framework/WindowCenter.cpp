#include "framework/Base.h"
#include "framework/WindowCenter.h"

POINT GetDesktopCentredPos(const RECT& rcWindow, const RECT& rcDesktop)
{
    POINT pt;
    pt.x = (rcWindow.left + rcDesktop.right - rcWindow.right) / 2;
    pt.y = (rcWindow.top + rcDesktop.bottom - rcWindow.bottom) / 2;
    return pt;
}

BOOL GetDesktopCentredPosOf(HWND hWnd, POINT* lpPos)
{
    RECT rcWindow, rcDesktop;
    if (!GetWindowRect(hWnd, &rcWindow) || !GetWindowRect(GetDesktopWindow(), &rcDesktop)) {
        return FALSE;
    }
    *lpPos = GetDesktopCentredPos(rcWindow, rcDesktop);
    return TRUE;
}
