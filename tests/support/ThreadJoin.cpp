#include "framework/Base.h"
#include "tests/support/ThreadJoin.h"
#include "tests/support/BoxAnswerer.h"

#include <pthread.h>

#include <cstdio>

void WaitOrEnd(HANDLE hThread, const char* lpWhat, DWORD nMs)
{
    if (!WaitHandlingSent(hThread, nMs)) {
        fprintf(stderr, "FAILED: waited %lu ms for %s\n", (unsigned long)nMs, lpWhat);
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 1);
    }
}

void JoinOrEnd(std::thread& thread, const char* lpWhat, DWORD nMs)
{
    if (!thread.joinable()) {
        return;
    }
    WaitOrEnd((HANDLE)pthread_gethandle(thread.native_handle()), lpWhat, nMs);
    thread.join();
}
