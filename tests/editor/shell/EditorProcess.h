// The real editor program in a process of its own, started in a project copy
// and ended when the test ends; its windows are found by class or caption.
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"

#include <string>

class cEditorProcess {
public:
    explicit cEditorProcess(const std::string& strFolder);
    ~cEditorProcess();
    bool Started() const { return (bool)m_hProcess; }
    DWORD GetPid() const { return m_nPid; }
    // A visible top-level window of the editor of the class (and, when
    // given, the caption); null after nMs or when the editor has ended.
    HWND WaitWindow(const char* lpClass, DWORD nMs = 30000, const char* lpCaption = nullptr);
    // The text of the next box the editor shows (of the caption, when
    // given) within nMs; it is answered with nAnswer. "(no box)" when none
    // came.
    std::string AnswerBox(int nAnswer, const char* lpCaption = nullptr, DWORD nMs = 30000);
    bool WaitExit(DWORD nMs = 30000);

private:
    // The process has ended (or never started).
    bool Ended() const;

    cHandle m_hProcess;
    DWORD m_nPid = 0;
};

// The static texts of a window's children, one a line.
std::string StaticTexts(HWND hWnd);
