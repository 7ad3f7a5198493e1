// Helpers for tests: the global state the framework keeps, and a scratch window.
#pragma once
#include "framework/Base.h"

// Clears the flags the program never clears, so each test starts clean.
void ResetFrameworkState();

// A hidden top-level window that records whether WM_CLOSE reached it.
class cTestMainWindow {
public:
    cTestMainWindow();
    ~cTestMainWindow();
    HWND Handle() const { return m_hWnd; }
    // Dispatches what was posted to this thread so far (the failure paths
    // post WM_CLOSE), however slowly the thread runs (within 10 s).
    void Pump();
    int CloseCount() const;
    bool IsDestroyed() const { return !IsWindow(m_hWnd); }

private:
    HWND m_hWnd;
};

// The lines of a text file, without their line ends.
std::vector<std::string> ReadLines(const char* lpPath);
