// A worker thread with start, suspend, resume and a cooperative stop.
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"

typedef unsigned (__stdcall* LPTHREADPROC)(void* lpArg);

class cThread {
public:
    cThread() : m_nThreadId(0) {}
    ~cThread();
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    BOOL Start(LPTHREADPROC lpProc, void* lpArg);
    BOOL Suspend();
    BOOL Resume();
    // Waits for the thread to end by itself, then returns to idle.
    void Wait();
    // Posts WM_QUIT until the thread ends; a thread that never reads its queue
    // is terminated, with a log line, from the 200th poll on.
    void Exit();
    BOOL IsRunning() const { return m_hThread.IsValid(); }
    unsigned int GetThreadId() const { return m_nThreadId; }

private:
    unsigned int m_nThreadId;
    cHandle m_hThread;
};
