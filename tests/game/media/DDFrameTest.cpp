#include "framework/Base.h"
#include "game/media/DDFrame.h"

#include "game/media/DDContext.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

DWORD s_dwNow = 0;
DWORD TestClock()
{
    return s_dwNow;
}

std::vector<std::string> s_vTexts;
void RecordFpsText(DDSURFACEDATA* lpSheet, int x, int y, const char* lpText)
{
    EXPECT_EQ(0, x);
    EXPECT_EQ(16, y);
    s_vTexts.push_back(lpText);
}

// A driven clock, Direct3D mode on, timers as before their first call.
class cDDFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        s_dwNow = 5000;
        s_vTexts.clear();
        SetFrameClock(TestClock);
        SetFpsTextFunc(RecordFpsText);
        ResetFrameTiming();
        // Direct3D mode is the presence of its context; the gates read nothing of it.
        lpDTCon = &m_Context;
    }
    void TearDown() override
    {
        lpDTCon = nullptr;
        SetFpsTextFunc(nullptr);
        SetFrameClock(nullptr);
        ResetFrameTiming();
        ResetFrameworkState();
    }
    // The times (relative to the start) at which the gate let a frame through
    // while polled every millisecond for nMs milliseconds.
    template <class Gate>
    std::vector<DWORD> PollEveryMs(DWORD nMs, Gate gate)
    {
        std::vector<DWORD> vPassed;
        DWORD dwStart = s_dwNow;
        for (DWORD i = 0; i < nMs; i++, s_dwNow++) {
            if (gate()) {
                vPassed.push_back(s_dwNow - dwStart);
            }
        }
        return vPassed;
    }
    DTCONTEXT m_Context = {};
};

TEST_F(cDDFrameTest, IsFrameDueLetsFramesThrough16MsApart)
{
    std::vector<DWORD> v = PollEveryMs(100, [] { return IsFrameDue(60); });
    EXPECT_EQ((std::vector<DWORD>{ 0, 16, 32, 48, 64, 80, 96 }), v);
}

TEST_F(cDDFrameTest, IsFrameDueWithZeroFpsAlwaysPasses)
{
    EXPECT_TRUE(IsFrameDue(60));
    EXPECT_FALSE(IsFrameDue(60));
    EXPECT_TRUE(IsFrameDue(0));
    EXPECT_TRUE(IsFrameDue(0));
}

TEST_F(cDDFrameTest, FrameGateFollowsThe60thOfASecondGrid)
{
    std::vector<DWORD> v = PollEveryMs(120, [] { return FrameGate(60, FALSE, nullptr); });
    // Frame k is due at k x 16.666... ms.
    EXPECT_EQ((std::vector<DWORD>{ 0, 17, 34, 50, 67, 84, 100, 117 }), v);
}

TEST_F(cDDFrameTest, FrameGateRestartsTheWindowAfter60Frames)
{
    std::vector<DWORD> v = PollEveryMs(1020, [] { return FrameGate(60, FALSE, nullptr); });
    ASSERT_GE(v.size(), 61u);
    // The 60th frame (k = 59) is due at 983.33 ms and restarts the window there.
    EXPECT_EQ(984u, v[59]);
    EXPECT_EQ(984u + 5000, g_FrameTimer.dwTime_OneSec);
    EXPECT_EQ(985u, v[60]);
    EXPECT_EQ(1001u, v[61]);
}

TEST_F(cDDFrameTest, FrameGateNeverBlocksWithZeroFpsOrUnderDirectDraw)
{
    for (int i = 0; i < 5; i++) {
        EXPECT_TRUE(FrameGate(0, FALSE, nullptr));
    }
    lpDTCon = nullptr;
    for (int i = 0; i < 5; i++) {
        EXPECT_TRUE(FrameGate(60, FALSE, nullptr));
    }
    EXPECT_EQ(0u, g_FrameTimer.nFrameCt_OneSec);
}

TEST_F(cDDFrameTest, CountFpsReportsTheLastCompletedSecond)
{
    for (int i = 0; i < 100; i++, s_dwNow += 10) {
        EXPECT_EQ(0u, CountFps(TRUE));
    }
    // 1000 ms after the start: the 100 frames counted become the value; this
    // frame is not counted.
    EXPECT_EQ(100u, CountFps(TRUE));
    for (int i = 0; i < 99; i++) {
        s_dwNow += 10;
        EXPECT_EQ(100u, CountFps(TRUE));
    }
    s_dwNow += 10;
    EXPECT_EQ(99u, CountFps(TRUE));
    s_dwNow += 5000;
    EXPECT_EQ(99u, CountFps(FALSE));
}

TEST_F(cDDFrameTest, CountFramesActsEveryNthFrame)
{
    EXPECT_FALSE(CountFrames(0, 3));
    EXPECT_TRUE(CountFrames(2, 3));
    std::vector<bool> v;
    for (int i = 0; i < 6; i++) {
        v.push_back(CountFrames(1, 3));
    }
    EXPECT_EQ((std::vector<bool>{ false, false, true, false, false, true }), v);
    EXPECT_TRUE(CountFrames(2, 3));
    CountFrames(1, 3);
    EXPECT_FALSE(CountFrames(2, 3));
    EXPECT_FALSE(CountFrames(0, 3));
    EXPECT_TRUE(CountFrames(2, 3));
}

TEST_F(cDDFrameTest, FrameTimeAndWorkTimeMeasureFromTheStamp)
{
    EXPECT_EQ(5000u, ResetFrameTimer());
    s_dwNow += 7;
    EXPECT_EQ(7u, GetWorkTime(TRUE));
    s_dwNow += 3;
    EXPECT_EQ(7u, GetWorkTime(FALSE));
    EXPECT_EQ(10u, GetFrameTime(TRUE));
    s_dwNow += 4;
    EXPECT_EQ(4u, GetFrameTime(FALSE));
    EXPECT_EQ(4u, GetFrameTime(FALSE));
}

TEST_F(cDDFrameTest, FpsTextAveragesChangeOnlyAfter16Samples)
{
    // One completed second of 30 frames makes the FPS value 30.
    for (int i = 0; i < 30; i++) {
        CountFps(TRUE);
    }
    s_dwNow += 1000;
    ASSERT_EQ(30u, CountFps(TRUE));

    DDSURFACEDATA sheet;
    DDSURFACEDATA* lpSheet = &sheet;
    for (DWORD k = 1; k <= 16; k++) {
        ResetFrameTimer();
        s_dwNow += k;
        GetWorkTime(TRUE);
        s_dwNow += 17 - k;
        ASSERT_TRUE(FrameGate(60, TRUE, lpSheet)) << k;
        ASSERT_EQ(k, s_vTexts.size());
        const char* lpExpect = k < 16 ? "FPS-Ave 0(0)\n" : "FPS-Ave 30(8)\n";
        EXPECT_EQ(0u, s_vTexts.back().find(lpExpect)) << k << ": " << s_vTexts.back();
    }
    char szExpect[128];
    snprintf(szExpect, sizeof(szExpect), "FPS-Ave 30(8)\ndwTime_OneSec %u\nnFrameCt_OneSec 16",
        (unsigned)g_FrameTimer.dwTime_OneSec);
    EXPECT_EQ(szExpect, s_vTexts.back());
}

TEST_F(cDDFrameTest, FpsTextOnlyWithShowFlagAndSheet)
{
    DDSURFACEDATA sheet;
    EXPECT_TRUE(FrameGate(60, FALSE, &sheet));
    s_dwNow += 17;
    EXPECT_TRUE(FrameGate(60, TRUE, nullptr));
    EXPECT_TRUE(s_vTexts.empty());
}

} // namespace

namespace {

std::vector<DWORD> s_vSleeps;
// The frame sleep moves the driven clock on by what it was asked for.
void RecordSleep(DWORD dwMs)
{
    s_vSleeps.push_back(dwMs);
    s_dwNow += dwMs;
}

} // namespace

// A finished frame waits by sleeping until its gate's due time, not by
// polling the gate every millisecond: one sleep a frame at 60 frames a
// second, and the frames still stand on their grid.
TEST_F(cDDFrameTest, TheFrameWaitsSleepUntilTheDueTime)
{
    SetFrameSleep(RecordSleep);
    std::vector<DWORD> vGate, vDue;
    const DWORD dwStart = s_dwNow;
    for (int i = 0; i < 61; i++) {
        WaitFrameGate(60, FALSE, nullptr);
        vGate.push_back(s_dwNow - dwStart);
        s_dwNow += 3;  // the frame's work
    }
    EXPECT_EQ(34u, vGate[2]) << "frame 2 is due at 33.3 ms";
    EXPECT_EQ(984u, vGate[59]) << "frame 59 is due at 983.3 ms";
    EXPECT_EQ(987u, vGate[60]) << "the window restarts where frame 59 passed: frame 60 is due at once";
    EXPECT_LE(s_vSleeps.size(), 60u);
    s_vSleeps.clear();
    lpDTCon = nullptr;
    const DWORD dwDue = s_dwNow;
    for (int i = 0; i < 10; i++) {
        WaitFrameDue(60);
        vDue.push_back(s_dwNow - dwDue);
        s_dwNow += 3;
    }
    EXPECT_EQ(16u, vDue[1] - vDue[0]);
    EXPECT_EQ(144u, vDue[9]);
    EXPECT_LE(s_vSleeps.size(), 9u);
    SetFrameSleep(nullptr);
}
