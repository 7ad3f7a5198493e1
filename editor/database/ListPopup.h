// A record list's keys and popup menu on a page: a right click selects the row
// under the pointer and shows the list's menu; the chosen command goes to the
// page as a WM_COMMAND, as its key would.
#pragma once
#include "framework/Base.h"

class cCtrlListBase;

// A list's accelerator table and menu with the commands of its keys, in the
// order cut, copy, paste, insert, delete (insert-and-delete variant).
struct LISTKEYS {
    WORD nAccel;
    WORD nMenu;
    int nGroup;
    WORD anAccel[5];
};
// The four tables: flows and appearance conditions, basic conditions, key
// conditions, commands.
extern const LISTKEYS g_FlowListKeys;
extern const LISTKEYS g_CondListKeys;
extern const LISTKEYS g_KeyCondListKeys;
extern const LISTKEYS g_CmdListKeys;
// The first binding loads the table for the window list; a rebuilt control
// table only takes the IDs (the window translates the keys already).
void BindListKeys(cCtrlListBase& list, BOOL bLoaded, const LISTKEYS& keys);

// For the page's WM_CONTEXTMENU (wParam, lParam as received): TRUE when the
// click was on the list (the menu was shown, whatever was chosen).
BOOL ShowListPopup(cCtrlListBase& list, HWND hPage, WPARAM wParam, LPARAM lParam);
