// The popup menu of a record list on a page: a right click selects the row
// under the pointer and shows the list's menu; the chosen command goes to the
// page as a WM_COMMAND, as its key would.
#pragma once
#include "framework/Base.h"

class cCtrlListBase;

// For the page's WM_CONTEXTMENU (wParam, lParam as received): TRUE when the
// click was on the list (the menu was shown, whatever was chosen).
BOOL ShowListPopup(cCtrlListBase& list, HWND hPage, WPARAM wParam, LPARAM lParam);
