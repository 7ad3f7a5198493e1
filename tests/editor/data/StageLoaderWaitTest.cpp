// The thread that waits for the stage loader sleeps while nothing happens,
// and still takes the messages that arrive meanwhile.
#include "framework/Base.h"
#include "editor/data/StageLoader.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

ULONGLONG ProcessCpuTime100ns()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto toU64 = [](const FILETIME& f) { return ((ULONGLONG)f.dwHighDateTime << 32) | f.dwLowDateTime; };
    return toU64(kernel) + toU64(user);
}

TEST(cStageLoaderWaitTest, TheWaitingThreadSleepsAndStillTakesItsMessages)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    const DWORD nCaller = GetCurrentThreadId();
    // The read's own length (the subject), no wait for anything.
    auto read = [nCaller]() {
        Sleep(250);
        PostThreadMessageA(nCaller, WM_APP + 7, 0, 0);
        Sleep(250);
    };
    ULONGLONG nCpuBefore = ProcessCpuTime100ns();
    DWORD nStart = GetTickCount();
    EXPECT_TRUE(RunStageLoader(read, STAGE_LOAD_DISCARD));
    DWORD nElapsed = GetTickCount() - nStart;
    ULONGLONG nCpuMs = (ProcessCpuTime100ns() - nCpuBefore) / 10000;
    EXPECT_GE(nElapsed, 450u);
    // A waiting loop that spins costs the whole half second of one core.
    EXPECT_LT(nCpuMs, 150u) << "over " << nElapsed << " ms";
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_APP + 7, WM_APP + 7, PM_REMOVE)) << "taken while waiting";
}

} // namespace
