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
    // Starts the thread and hands it WM_APP once its message queue exists (the
    // thread makes its queue before it runs lpProc). FALSE when the thread could
    // not be started or ended before the post; never spins on a thread that
    // is gone.
    BOOL StartWithQueue(LPTHREADPROC lpProc, void* lpArg);
    BOOL Suspend();
    BOOL Resume();
    // Waits for the thread to end by itself, then returns to idle.
    void Wait();
    // Posts WM_QUIT until the thread ends, answering the messages other threads
    // send to the calling thread meanwhile (a thread blocked in SendMessage to
    // it can finish); a thread that never reads its queue is terminated, with a
    // log line, from the 200th poll on.
    void Exit();
    BOOL IsRunning() const { return m_hThread.IsValid(); }
    unsigned int GetThreadId() const { return m_nThreadId; }

private:
    unsigned int m_nThreadId;
    cHandle m_hThread;
};
