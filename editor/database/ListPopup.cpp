#include "framework/Base.h"
#include "editor/database/ListPopup.h"
#include "editor/controls/CtrlListBase.h"

#include "resources/editor/controls/ListCommandIds.h"

#include <windowsx.h>

const LISTKEYS g_FlowListKeys = { IDA_LIST_G1_V1, IDM_LIST_G1_V1, 1, { 40009, 40001, 40007, 40033, 40032 } };
const LISTKEYS g_CondListKeys = { IDA_LIST_G2_V1, IDM_LIST_G2_V1, 2, { 40019, 40012, 40017, 40034, 40035 } };
const LISTKEYS g_KeyCondListKeys = { IDA_LIST_G3_V1, IDM_LIST_G3_V1, 3, { 40029, 40022, 40027, 40036, 40037 } };
const LISTKEYS g_CmdListKeys = { IDA_LIST_G4_V1, IDM_LIST_G4_V1, 4, { 40098, 40091, 40096, 40101, 40102 } };

void BindListKeys(cCtrlListBase& list, BOOL bLoaded, const LISTKEYS& keys)
{
    if (!bLoaded) {
        list.SetMenus(keys.nAccel, keys.nMenu, 1, keys.nGroup);
        return;
    }
    list.StoreAccelIds(keys.anAccel[0], keys.anAccel[1], keys.anAccel[2], 0, keys.anAccel[3], 0, keys.anAccel[4]);
    list.SetMenuIds(keys.nMenu, 1, keys.nGroup);
}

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
