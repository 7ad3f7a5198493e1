#include "framework/Base.h"
#include "framework/Thread.h"
#include "framework/Log.h"

#include <process.h>

cThread::~cThread()
{
    Exit();
}

BOOL cThread::Start(LPTHREADPROC lpProc, void* lpArg)
{
    unsigned int nId = 0;
    uintptr_t h = _beginthreadex(nullptr, 0, lpProc, lpArg, 0, &nId);
    if (!h) {
        m_hThread.Reset();
        return FALSE;
    }
    m_nThreadId = nId;
    m_hThread.Reset((HANDLE)h);
    return TRUE;
}

BOOL cThread::Suspend()
{
    return !m_hThread.IsValid() || SuspendThread(m_hThread.Get()) != (DWORD)-1;
}

BOOL cThread::Resume()
{
    return !m_hThread.IsValid() || ResumeThread(m_hThread.Get()) != (DWORD)-1;
}

void cThread::Wait()
{
    if (!m_hThread.IsValid()) {
        return;
    }
    while (WaitForSingleObject(m_hThread.Get(), 0) == WAIT_TIMEOUT) {
        Sleep(1);
    }
    m_hThread.Reset();
}

void cThread::Exit()
{
    if (!m_hThread.IsValid()) {
        return;
    }
    // A suspended thread must run to see the request.
    ResumeThread(m_hThread.Get());
    WriteTraceF("Exit A");
    PostThreadMessageA(m_nThreadId, WM_QUIT, 0, 0);
    WriteTraceF("Exit B");
    WriteTraceF("Exit C");
    int nPolls = 0;
    bool bLogged = false;
    while (WaitForSingleObject(m_hThread.Get(), 0) == WAIT_TIMEOUT) {
        Sleep(1);
        PostThreadMessageA(m_nThreadId, WM_QUIT, 0, 0);
        if (++nPolls >= 200) {
            if (!bLogged) {
                WriteLog("Thread %u did not stop: terminated", m_nThreadId);
                bLogged = true;
            }
            TerminateThread(m_hThread.Get(), 0);
        }
    }
    WriteTraceF("Exit D");
    m_hThread.Reset();
    WriteTraceF("Exit E");
}
