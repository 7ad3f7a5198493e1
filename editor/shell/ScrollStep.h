// The position a scroll-bar message asks for, shared by the editor's windows.
#pragma once
#include "framework/Base.h"

// The new position of the window's bar nBar (SB_HORZ, SB_VERT) for the
// scroll code of a WM_HSCROLL or WM_VSCROLL; the current position for a code
// that moves nothing.
inline int ScrollStepPos(HWND hWnd, int nBar, WORD nCode)
{
    SCROLLINFO si = { sizeof(si), SIF_ALL };
    GetScrollInfo(hWnd, nBar, &si);
    switch (nCode) {
    case SB_LINELEFT: return si.nPos - 1;
    case SB_LINERIGHT: return si.nPos + 1;
    case SB_PAGELEFT: return si.nPos - (int)si.nPage;
    case SB_PAGERIGHT: return si.nPos + (int)si.nPage;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return si.nTrackPos;
    case SB_LEFT: return si.nMin;
    case SB_RIGHT: return si.nMax;
    default: return si.nPos;
    }
}
