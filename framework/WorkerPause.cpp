#include "framework/Base.h"
#include "framework/WorkerPause.h"
#include "framework/Log.h"

#include <condition_variable>
#include <mutex>

namespace {

enum eWorkerState {
    WORKER_RUNNING = 0,
    WORKER_PARKED = 1,
    WORKER_WAITING = 2,
};

struct WORKER {
    std::atomic<int> nState;
    DWORD nThreadId;
};

std::mutex s_Lock;
std::condition_variable s_Resumed;
std::vector<WORKER*> s_vWorkers;
// Read by the workers without the lock at every safe point; the store of a
// pause and a worker's store of its state are both sequentially consistent,
// so either the pausing thread sees the worker running or the worker sees the pause.
std::atomic<int> s_nPause(0);

thread_local WORKER* t_lpWorker = nullptr;

void Park(WORKER* w)
{
    std::unique_lock<std::mutex> lock(s_Lock);
    if (s_nPause.load() == 0) {
        return;
    }
    w->nState.store(WORKER_PARKED);
    s_Resumed.wait(lock, [] { return s_nPause.load() == 0; });
    w->nState.store(WORKER_RUNNING);
}

} // namespace

cWorkerScope::cWorkerScope()
{
    WORKER* w = new WORKER;
    w->nState.store(WORKER_RUNNING);
    w->nThreadId = GetCurrentThreadId();
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        s_vWorkers.push_back(w);
    }
    t_lpWorker = w;
    WorkerSafePoint();
}

cWorkerScope::~cWorkerScope()
{
    WORKER* w = t_lpWorker;
    t_lpWorker = nullptr;
    if (!w) {
        return;
    }
    std::lock_guard<std::mutex> lock(s_Lock);
    s_vWorkers.erase(std::remove(s_vWorkers.begin(), s_vWorkers.end(), w), s_vWorkers.end());
    delete w;
}

cWorkerWaitScope::cWorkerWaitScope()
{
    if (t_lpWorker) {
        t_lpWorker->nState.store(WORKER_WAITING);
    }
}

cWorkerWaitScope::~cWorkerWaitScope()
{
    if (t_lpWorker) {
        t_lpWorker->nState.store(WORKER_RUNNING);
        WorkerSafePoint();
    }
}

void WorkerSafePoint()
{
    WORKER* w = t_lpWorker;
    if (w && s_nPause.load() != 0) {
        Park(w);
    }
}

int CountRunningWorkers()
{
    std::lock_guard<std::mutex> lock(s_Lock);
    int n = 0;
    for (WORKER* w : s_vWorkers) {
        if (w->nState.load() == WORKER_RUNNING) {
            n++;
        }
    }
    return n;
}

void PumpSentMessages()
{
    MSG msg;
    // PM_QS_SENDMESSAGE: only the sent messages are delivered (inside the call).
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

void PauseWorkers(DWORD nTimeoutMs)
{
    s_nPause.fetch_add(1);
    DWORD nStart = GetTickCount();
    while (CountRunningWorkers() > 0) {
        if (GetTickCount() - nStart >= nTimeoutMs) {
            WriteLog("A worker thread did not pause within %lu ms", (unsigned long)nTimeoutMs);
            return;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_SENDMESSAGE);
        PumpSentMessages();
    }
}

void ResumeWorkers()
{
    std::lock_guard<std::mutex> lock(s_Lock);
    if (s_nPause.load() > 0) {
        s_nPause.fetch_sub(1);
    }
    s_Resumed.notify_all();
}

BOOL IsWorkerPauseRequested()
{
    return s_nPause.load() != 0;
}
