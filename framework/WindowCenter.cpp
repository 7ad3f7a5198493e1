#include "framework/Base.h"
#include "framework/WindowCenter.h"

#include <algorithm>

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

POINT GetPosInside(const RECT& rcWindow, const RECT& rcWork)
{
    const LONG w = rcWindow.right - rcWindow.left, h = rcWindow.bottom - rcWindow.top;
    POINT pt = { rcWindow.left, rcWindow.top };
    pt.x = std::max(rcWork.left, std::min(pt.x, rcWork.right - w));
    pt.y = std::max(rcWork.top, std::min(pt.y, rcWork.bottom - h));
    return pt;
}

BOOL KeepOnOwnerScreen(HWND hWnd, HWND hOwner)
{
    RECT rc;
    if (!hWnd || !IsWindow(hWnd) || (GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) || !GetWindowRect(hWnd, &rc)) {
        return FALSE;
    }
    HMONITOR hMonitor = MonitorFromWindow(hOwner && IsWindow(hOwner) ? hOwner : hWnd, MONITOR_DEFAULTTONEAREST);
    MONITORINFO mi = { sizeof(mi) };
    RECT rcWork;
    if (hMonitor && GetMonitorInfoA(hMonitor, &mi)) {
        rcWork = mi.rcWork;
    } else if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0)) {
        return FALSE;
    }
    POINT pt = GetPosInside(rc, rcWork);
    if (pt.x == rc.left && pt.y == rc.top) {
        return FALSE;
    }
    return SetWindowPos(hWnd, nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CentreOnOwner(HWND hWnd, HWND hOwner)
{
    RECT rc, rcOwner;
    if (!hWnd || !hOwner || !GetWindowRect(hWnd, &rc) || !GetWindowRect(hOwner, &rcOwner)) {
        return FALSE;
    }
    const LONG x = rcOwner.left + ((rcOwner.right - rcOwner.left) - (rc.right - rc.left)) / 2;
    const LONG y = rcOwner.top + ((rcOwner.bottom - rcOwner.top) - (rc.bottom - rc.top)) / 2;
    if (!SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)) {
        return FALSE;
    }
    KeepOnOwnerScreen(hWnd, hOwner);
    return TRUE;
}
