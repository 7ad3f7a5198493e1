#include "framework/Base.h"
#include "editor/database/ListPopup.h"
#include "editor/controls/CtrlListBase.h"

#include <windowsx.h>

BOOL ShowListPopup(cCtrlListBase& list, HWND hPage, WPARAM wParam, LPARAM lParam)
{
    HWND hList = list.GetHandle();
    if (!hList || (HWND)wParam != hList) {
        return FALSE;
    }
    POINT pt = { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) };
    if (pt.x == -1 && pt.y == -1) {
        // From the keyboard: at the list's top left, on its current rows.
        RECT rc;
        GetWindowRect(hList, &rc);
        pt.x = rc.left + 8;
        pt.y = rc.top + 8;
    } else {
        list.SelectAtPoint(&pt);
    }
    HMENU hMenu = list.GetPopupMenu();
    if (!hMenu) {
        return TRUE;
    }
    // The list's commands run only while it has the focus.
    SetFocus(hList);
    int nCmd = (int)TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, pt.x, pt.y, 0, hPage,
                                   nullptr);
    if (nCmd != 0) {
        SetFocus(hList);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nCmd, 0), 0);
    }
    return TRUE;
}
