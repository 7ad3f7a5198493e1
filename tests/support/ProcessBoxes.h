// The dialog boxes of another process (a program the test started): found by
// the process id and read through their window texts.
#pragma once
#include "framework/Base.h"

#include <string>

// A visible dialog box of the process, or null.
HWND FindProcessBox(DWORD nProcessId);
// The box's caption and the texts of its static items, one a line.
void ReadProcessBox(HWND hBox, std::string* lpCaption, std::string* lpText);
// Every visible dialog box of the process, one a line as "caption: texts"
// ("(none)" when it shows none): what a wait that ran out reports.
std::string DescribeProcessBoxes(DWORD nProcessId);
