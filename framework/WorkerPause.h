// Cooperative pausing of worker threads around the window thread's modal
// dialogs. A worker is never stopped at an arbitrary instruction (it could hold
// the heap's or the log's lock, and the dialog would hang on it): it stops at
// its own safe points, and a worker blocked in a request to the window thread
// already counts as paused.
#pragma once
#include "framework/Base.h"

// Registers the calling thread as a worker for the scope's lifetime; only
// registered threads are waited for by PauseWorkers.
class cWorkerScope {
public:
    cWorkerScope();
    ~cWorkerScope();
    cWorkerScope(const cWorkerScope&) = delete;
    cWorkerScope& operator=(const cWorkerScope&) = delete;
};

// A registered worker waiting for the window thread (a SendMessage to it, or
// the done-flag poll of a request): it counts as paused while the scope lasts,
// and leaving it is a safe point.
class cWorkerWaitScope {
public:
    cWorkerWaitScope();
    ~cWorkerWaitScope();
    cWorkerWaitScope(const cWorkerWaitScope&) = delete;
    cWorkerWaitScope& operator=(const cWorkerWaitScope&) = delete;
};

// A safe point of a registered worker: while a pause is in force, the thread
// waits here until it ends. Does nothing on an unregistered thread.
void WorkerSafePoint();

// The window thread: asks every registered worker to stop at its next safe
// point and returns once each is stopped or waiting (messages sent to this
// thread are answered meanwhile, so a worker sending one can finish it). A
// worker that does not stop within nTimeoutMs is logged and the wait given up.
// Calls nest; each must be matched by ResumeWorkers.
void PauseWorkers(DWORD nTimeoutMs = 5000);
void ResumeWorkers();
// Whether a pause is in force (for tests and traces).
BOOL IsWorkerPauseRequested();
// The number of registered workers currently running (not parked or waiting).
int CountRunningWorkers();

// Answers the messages sent to this thread by other threads without taking any
// posted message off the queue.
void PumpSentMessages();
