// Answers the boxes a test expects the code under test to show, and records
// their caption and text, so no test waits on a box. It answers only what it
// is told: the message boxes, the common file dialogs and the folder choice of
// this process, and the dialogs whose caption it was given; never a property
// sheet or another dialog of the code under test.
//
// A box is answered from inside its own thread: a WH_CBT hook on every thread
// of the process that exists when the answerer is made subclasses the box at
// creation and answers it as WM_INITDIALOG finishes, so it closes before it
// is ever shown. A box of a thread started later is found by a look over the
// process's windows, which reads them only through calls that send the
// window's thread no message: it can never wait on a thread that waits for it.
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct BOXSEEN {
    std::string strCaption;
    // The texts of the box's static items, joined by "\n".
    std::string strText;
};

struct BOXANSWERSTATE;

class cBoxAnswerer {
public:
    // Answers the message boxes, file dialogs and folder choices with the command nAnswer
    // (IDOK, IDYES, IDNO, IDCANCEL...).
    explicit cBoxAnswerer(int nAnswer = IDOK);
    // Also answers the dialogs of the code under test with one of the captions.
    cBoxAnswerer(int nAnswer, std::vector<std::string> vCaptions);
    ~cBoxAnswerer();
    cBoxAnswerer(const cBoxAnswerer&) = delete;
    cBoxAnswerer& operator=(const cBoxAnswerer&) = delete;

    void SetAnswer(int nAnswer);
    // Before answering a common file dialog, types this into its file-name
    // box (empty: leave the box as it is).
    void SetFileName(const std::string& strName);
    std::vector<BOXSEEN> Seen();
    size_t Count();
    void Clear();
    // Waits up to nMs for at least nCount boxes to have been seen, handling
    // the messages sent to this thread meanwhile; fails naming what it awaited.
    ::testing::AssertionResult WaitFor(size_t nCount, DWORD nMs = 15000);

private:
    std::shared_ptr<BOXANSWERSTATE> m_lpState;
    cHandle m_hLook;
};

// A dialog's caption and static texts, read without sending its thread a
// message: safe from any thread, whatever the dialog's thread is doing.
BOXSEEN ReadBoxQuietly(HWND hWnd);

// Waits up to nMs for the handle, handling the messages other threads send
// to this one meanwhile (posted ones stay queued for the test): a thread it
// waits for may be sending to a window of this thread.
bool WaitHandlingSent(HANDLE hWait, DWORD nMs);
