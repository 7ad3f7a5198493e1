#include "framework/Base.h"
#include "game/shell/InputState.h"

#include <gtest/gtest.h>

namespace {

// The frames (from 0) on which a direction held from frame 0 is reported
// after the menu repeat with the start-up delay 18 and interval 6.
TEST(InputRepeat, HeldDirectionIsReportedOnItsFirstFrameThenFromTheDelayEveryInterval)
{
    cInputState s;
    s.SetRepeat(18, 6);
    std::vector<int> vReported;
    for (int f = 0; f < 40; f++) {
        s.m_wDirection = INPUT_RIGHT;
        s.ApplyRepeat();
        if (s.m_wDirection & INPUT_RIGHT) {
            vReported.push_back(f);
        }
    }
    EXPECT_EQ(vReported, (std::vector<int>{ 0, 18, 24, 30, 36 }));
}

struct REPEATCASE {
    const char* lpName;
    std::vector<WORD> vIn;
    std::vector<WORD> vOut;
};

TEST(InputRepeat, AxesRepeatApartAndRestartOnEveryChange)
{
    const REPEATCASE cases[] = {
        // A press, a release and a press again: both presses are reported.
        { "PressReleasePress", { 2, 2, 0, 2, 2 }, { 2, 0, 0, 2, 0 } },
        // Right then left: the change of the horizontal bits is reported.
        { "RightThenLeft", { 2, 2, 1, 1 }, { 2, 0, 1, 0 } },
        // Up joins a held right: up is new, right stays held back.
        { "UpJoinsHeldRight", { 2, 2, 6, 6 }, { 2, 0, 4, 0 } },
        // Left and right together are one value of the horizontal bits.
        { "LeftAndRight", { 3, 3 }, { 3, 0 } },
    };
    for (const REPEATCASE& c : cases) {
        cInputState s;
        s.SetRepeat(18, 6);
        std::vector<WORD> vOut;
        for (WORD w : c.vIn) {
            s.m_wDirection = w;
            s.ApplyRepeat();
            vOut.push_back(s.m_wDirection);
        }
        EXPECT_EQ(vOut, c.vOut) << c.lpName;
    }
}

struct FILTERCASE {
    const char* lpName;
    int nMask;
    std::vector<WORD> vIn;
    std::vector<WORD> vOut;
};

TEST(InputOneShot, APressIsReportedOnceAndLocksUntilEveryMaskButtonIsReleased)
{
    const FILTERCASE cases[] = {
        { "HeldDecide", 3, { 1, 1, 1, 0, 1 }, { 1, 0, 0, 0, 1 } },
        // Decide and cancel on one frame are both reported: the step tests decide first.
        { "DecideAndCancelTogether", 3, { 3, 3, 0 }, { 3, 0, 0 } },
        // Cancel pressed while decide is still held stays locked.
        { "CancelWhileDecideHeld", 3, { 1, 3, 2, 0, 2 }, { 1, 0, 0, 0, 2 } },
        // Button 3 lies outside mask 3 and passes unchanged.
        { "OutsideTheMask", 3, { 4, 4, 5, 4 }, { 4, 4, 5, 4 } },
        // Mask 0 stands for all eight buttons.
        { "AllButtons", 0, { 128, 128, 0, 64 }, { 128, 0, 0, 64 } },
        { "WorldMapMask", 15, { 8, 9, 0 }, { 8, 0, 0 } },
    };
    for (const FILTERCASE& c : cases) {
        cInputState s;
        std::vector<WORD> vOut;
        for (WORD w : c.vIn) {
            s.m_wButtons = w;
            s.FilterButtons(c.nMask);
            vOut.push_back(s.m_wButtons);
        }
        EXPECT_EQ(vOut, c.vOut) << c.lpName;
    }
}

TEST(InputHistory, GivesEachWordAsItWasFramesBack)
{
    cInputState s;
    // Directions over 6 frames: 1, 1, 1, 4, 4, 8 (newest last).
    const WORD wFrames[] = { 1, 1, 1, 4, 4, 8 };
    for (WORD w : wFrames) {
        s.m_wDirection = w;
        s.m_wButtons = (WORD)(w == 4 ? 2 : 0);
        s.RecordHistory();
    }
    const int nExpected[] = { 8, 4, 4, 1, 1, 1 };
    for (int n = 0; n < 6; n++) {
        EXPECT_EQ(s.GetHistory(0, n), nExpected[n]) << n;
    }
    EXPECT_EQ(s.GetHistory(1, 0), 0);
    EXPECT_EQ(s.GetHistory(1, 1), 2);
    EXPECT_EQ(s.GetHistory(1, 3), 0);
    s.ClearHistory();
    EXPECT_EQ(s.GetHistory(0, 0), 0);
}

TEST(InputHistory, AlternatingWordsKeepTheLast32Runs)
{
    cInputState s;
    for (int f = 0; f < 40; f++) {
        s.m_wDirection = (WORD)(f % 2 ? 2 : 1);
        s.RecordHistory();
    }
    EXPECT_EQ(s.GetHistory(0, 0), 2);
    EXPECT_EQ(s.GetHistory(0, 31), 1);
    // Past the ring the walk stops after 32 slots instead of running on.
    int nFar = s.GetHistory(0, 1000);
    EXPECT_TRUE(nFar == 1 || nFar == 2);
}

TEST(InputEdges, ListsCountFramesInEachStateNewestFirst)
{
    cInputState s;
    s.Reset();
    s.ResetEdgeLists();
    const WORD wFrames[] = { 1, 1, 5, 0 };
    for (WORD w : wFrames) {
        s.m_wDirection = w;
        s.m_wButtons = (WORD)(w ? 1 : 0);
        s.UpdateEdgeLists();
    }
    const cActorInput& e = s.m_Edges;
    // List 1 (exactly left): pressed 2 frames, then released 2 frames.
    EXPECT_EQ(e.GetRun(1, 0).m_nState, 0);
    EXPECT_EQ(e.GetRun(1, 0).m_nFrames, 2);
    EXPECT_EQ(e.GetRun(1, 1).m_nState, 1);
    EXPECT_EQ(e.GetRun(1, 1).m_nFrames, 2);
    // List 5 (up-left): one frame pressed.
    EXPECT_EQ(e.GetRun(5, 1).m_nState, 1);
    EXPECT_EQ(e.GetRun(5, 1).m_nFrames, 1);
    // List 9 (any direction): pressed three frames.
    EXPECT_EQ(e.GetRun(9, 1).m_nFrames, 3);
    // Button list 0 (no button, entry 10) and button 1 (entry 11).
    EXPECT_EQ(e.GetRun(10, 0).m_nState, 1);
    EXPECT_EQ(e.GetRun(11, 1).m_nFrames, 3);
}

TEST(InputState, SaveToAndRestoreFromCopyTheControlsOneWayAndTheRingsTheOther)
{
    cInputState a;
    cInputState b;
    a.m_wDirection = 2;
    a.m_wButtons = 1;
    a.m_bOneShotLock = 1;
    b.m_wDirection = 8;
    b.RecordHistory();
    b.RecordHistory();
    a.SaveTo(b);
    EXPECT_EQ(b.m_wDirection, 2);
    EXPECT_EQ(b.m_wButtons, 1);
    EXPECT_EQ(b.m_bOneShotLock, 1);
    EXPECT_EQ(a.GetHistory(0, 1), 8);
    cInputState c;
    c.RestoreFrom(a);
    EXPECT_EQ(c.m_wDirection, 2);
}

TEST(InputState, KeypadDirections)
{
    const struct { WORD w; int n; } cases[] = {
        { 0, 5 }, { 1, 4 }, { 2, 6 }, { 4, 2 }, { 8, 8 }, { 5, 1 }, { 10, 9 }, { 3, 4 }, { 12, 2 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputBitsToDirection(c.w), c.n) << c.w;
    }
}

} // namespace
