#include "framework/Base.h"
#include "framework/Thread.h"
#include "framework/Log.h"
#include "framework/WorkerPause.h"
#include "framework/ScopedHandle.h"

#include <memory>
#include <process.h>

namespace {

struct QUEUESTART {
    LPTHREADPROC lpProc;
    void* lpArg;
    cHandle hReady;
};

unsigned __stdcall QueueStartProc(void* lpArg)
{
    std::unique_ptr<std::shared_ptr<QUEUESTART>> lpHeld((std::shared_ptr<QUEUESTART>*)lpArg);
    std::shared_ptr<QUEUESTART> lpStart = *lpHeld;
    MSG msg;
    // Any message call gives the thread its queue.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    SetEvent(lpStart->hReady.Get());
    return lpStart->lpProc(lpStart->lpArg);
}

// Waits up to 1 ms for the thread, answering sent messages; true when it ended.
bool WaitThreadPumping(HANDLE hThread)
{
    DWORD r = MsgWaitForMultipleObjects(1, &hThread, FALSE, 1, QS_SENDMESSAGE);
    if (r == WAIT_OBJECT_0) {
        return true;
    }
    PumpSentMessages();
    return false;
}

} // namespace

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

BOOL cThread::StartWithQueue(LPTHREADPROC lpProc, void* lpArg)
{
    std::shared_ptr<QUEUESTART> lpStart(new QUEUESTART{lpProc, lpArg, cHandle(CreateEventA(nullptr, TRUE, FALSE, nullptr))});
    if (!lpStart->hReady) {
        return FALSE;
    }
    std::shared_ptr<QUEUESTART>* lpHeld = new std::shared_ptr<QUEUESTART>(lpStart);
    if (!Start(QueueStartProc, lpHeld)) {
        delete lpHeld;
        return FALSE;
    }
    HANDLE h[2] = {lpStart->hReady.Get(), m_hThread.Get()};
    if (WaitForMultipleObjects(2, h, FALSE, INFINITE) != WAIT_OBJECT_0) {
        return FALSE;
    }
    while (!PostThreadMessageA(m_nThreadId, WM_APP, 0, 0)) {
        if (WaitForSingleObject(m_hThread.Get(), 0) != WAIT_TIMEOUT) {
            return FALSE;
        }
        Sleep(0);
    }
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
    while (!WaitThreadPumping(m_hThread.Get())) {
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
