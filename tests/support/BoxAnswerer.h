// Finds the message boxes and dialogs this process shows, records their
// caption and text, and answers them, so no test waits on a box. A box is
// answered when it is activated, from a WH_CBT hook on every thread of the
// process that exists when the answerer is made; a box of a thread started
// later is found by a slow look over the process's windows.
#pragma once
#include "framework/Base.h"

#include <mutex>
#include <thread>

struct BOXSEEN {
    std::string strCaption;
    // The texts of the box's static items, joined by "\n".
    std::string strText;
};

class cBoxAnswerer {
public:
    // Answers every box with the command nAnswer (IDOK, IDYES, IDNO, IDCANCEL...).
    explicit cBoxAnswerer(int nAnswer = IDOK);
    ~cBoxAnswerer();
    cBoxAnswerer(const cBoxAnswerer&) = delete;
    cBoxAnswerer& operator=(const cBoxAnswerer&) = delete;

    void SetAnswer(int nAnswer) { m_nAnswer = nAnswer; }
    // Before answering a common file dialog, types this into its file-name
    // box (empty: leave the box as it is).
    void SetFileName(const std::string& strName);
    std::vector<BOXSEEN> Seen();
    size_t Count();
    void Clear();
    // Waits up to nMs for at least nCount boxes to have been seen.
    bool WaitFor(size_t nCount, DWORD nMs = 3000);

    // What the hook and the look call: records the box hWnd when it is new
    // and answers it; marks a destroyed one gone, so a look that found it just
    // before it went cannot count it again; a created one starts afresh (its
    // handle may come back).
    void Answer(HWND hWnd);
    void Forget(HWND hWnd);
    void Created(HWND hWnd);

private:
    struct HANDLED {
        HWND hWnd;
        DWORD nAnsweredAt;
        bool bGone;
    };
    void Look();
    HANDLED* FindHandled(HWND hWnd);

    std::atomic<int> m_nAnswer;
    std::atomic<bool> m_bStop;
    std::mutex m_Lock;
    std::vector<BOXSEEN> m_vSeen;
    std::vector<HANDLED> m_vHandled;
    std::string m_strFileName;
    std::thread m_Thread;
};
