// Bounded joins for the helper threads of tests that drive windows.
#pragma once
#include "framework/Base.h"

#include <thread>

// Joins the thread, handling what it sends to this thread's windows while it
// is waited for. A thread that is not back within nMs ends the whole test
// program with a message naming lpWhat: it may still use the test's data, so
// the test cannot go on, and a hang would last until the suite's limit.
void JoinOrEnd(std::thread& thread, const char* lpWhat, DWORD nMs = 120000);
// The same for a thread's handle.
void WaitOrEnd(HANDLE hThread, const char* lpWhat, DWORD nMs = 120000);
