// Full-screen modes need a display whose mode can change: a test runs this
// executable again inside a 640×480 Wine virtual desktop and reads back the
// lines that the child tests wrote there.
#pragma once
#include "framework/Base.h"

// Runs the tests of lpFilter (disabled ones included) in the desktop with the
// environment variable lpOutVar naming the output file; returns its lines once
// a line "END" arrived (empty after a minute without one).
std::vector<std::string> RunInVirtualDesktop(const char* lpFilter, const char* lpOutVar);
// The first line that starts with lpStart, or "".
std::string FindLineStarting(const std::vector<std::string>& vLines, const char* lpStart);
// Appends a line to the file of the child's output variable.
void AppendDesktopLine(const char* lpOutVar, const std::string& strLine);
