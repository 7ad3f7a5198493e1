// The layout check of a dialog or page as it shows: every visible control
// inside the window and inside the group box it starts in, apart from every
// other, its text fitting (on its lines, for a control of several lines).
#pragma once
#include <windows.h>

void ExpectCleanLayout(HWND hPage, const char* lpName);
