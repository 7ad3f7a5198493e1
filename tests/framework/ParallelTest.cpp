// Work split over helper threads: every part runs once with its own range,
// jobs inside jobs never wait on one another, and what a call throws comes
// back once every call has ended.
#include "framework/Base.h"
#include "framework/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ParallelTest, EachNumberedPartRunsOnceOverItsOwnRange)
{
    struct RANGE {
        std::atomic<int> nRuns{ 0 };
        size_t nFrom = 0;
        size_t nTo = 0;
    };
    std::vector<RANGE> vRanges(4);
    const DWORD nCaller = GetCurrentThreadId();
    std::atomic<DWORD> nPartZeroThread(0);
    RunInNumberedParts(10, 4, [&](size_t k, size_t nFrom, size_t nTo) {
        vRanges[k].nRuns++;
        vRanges[k].nFrom = nFrom;
        vRanges[k].nTo = nTo;
        if (k == 0) {
            nPartZeroThread = GetCurrentThreadId();
        }
    });
    // 10 cut in 4: 0-2, 2-5, 5-7, 7-10.
    const size_t nFrom[] = { 0, 2, 5, 7 };
    const size_t nTo[] = { 2, 5, 7, 10 };
    for (size_t k = 0; k < 4; k++) {
        EXPECT_EQ(1, vRanges[k].nRuns.load()) << k;
        EXPECT_EQ(nFrom[k], vRanges[k].nFrom) << k;
        EXPECT_EQ(nTo[k], vRanges[k].nTo) << k;
    }
    EXPECT_EQ(nCaller, nPartZeroThread.load()) << "part 0 runs on the calling thread";
}

TEST(ParallelTest, JobsInsideJobsRoundAfterRoundAllRun)
{
    // Three calls at once, each cut in parts, 300 times: the helpers kept
    // from one round serve the next, and a call waiting on its parts never
    // waits on another call's.
    std::atomic<long long> nSum(0);
    for (int nRound = 0; nRound < 300; nRound++) {
        auto job = [&] {
            RunInParts(1000, 4, [&](size_t nFrom, size_t nTo) {
                long long n = 0;
                for (size_t i = nFrom; i < nTo; i++) {
                    n += (long long)i;
                }
                nSum += n;
            });
        };
        RunAtOnce({ job, job, job });
    }
    EXPECT_EQ(300LL * 3 * (999LL * 1000 / 2), nSum.load());
}

TEST(ParallelTest, WhatACallThrowsComesBackOnceEveryCallHasEnded)
{
    std::atomic<bool> bSlowEnded(false);
    bool bCaught = false;
    try {
        RunAtOnce({ [] { throw std::runtime_error("first"); },
                    [&] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        bSlowEnded = true;
                    } });
    } catch (const std::runtime_error&) {
        bCaught = true;
        EXPECT_TRUE(bSlowEnded.load());
    }
    EXPECT_TRUE(bCaught);
}

} // namespace
