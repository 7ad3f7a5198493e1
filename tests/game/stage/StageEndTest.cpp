#include "StageTestSupport.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct EndFixture : testing::Test {
    void Start(BOOL bTimeLimit, int nSeconds)
    {
        st = MakeStage(30, 15, 1, 5, 11, 12);
        st.m_nShowStage = st.m_nShowReady = 0;
        st.m_nTimeLimitOn = bTimeLimit;
        st.m_nTimeLimit = nSeconds;
        play.m_nLives = 3;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
    }
    cEdStage st;
    cStagePlay play;
};

int g_nClosesPosted = 0;
void CountClose() { g_nClosesPosted++; }

} // namespace

// With one second left, the time runs out on the 60th frame, not earlier;
// the remaining time stays within 0..999.
TEST_F(EndFixture, TheTimeLimitRunsOutSixtyFramesAfterItsLastTick)
{
    Start(TRUE, 1);
    for (int i = 1; i < 60; i++) {
        ASSERT_EQ(0, play.TickTimeLimit(-1)) << i;
    }
    EXPECT_EQ(1, play.TickTimeLimit(-1));
    EXPECT_EQ(0, play.m_nTime);
    // Below 0 a tick holds 0; above 999 it holds 999.
    play.m_nTime = -5;
    for (int i = 1; i < 60; i++) {
        play.TickTimeLimit(-1);
    }
    EXPECT_EQ(1, play.TickTimeLimit(-1));
    EXPECT_EQ(0, play.m_nTime);
    play.m_nTime = 999;
    for (int i = 1; i < 60; i++) {
        play.TickTimeLimit(1);
    }
    EXPECT_EQ(0, play.TickTimeLimit(1));
    EXPECT_EQ(999, play.m_nTime);

    // In play: alive after 59 frames, the miss in the 60th.
    Start(TRUE, 1);
    for (int i = 0; i < 59; i++) {
        play.Update(0, 0);
    }
    EXPECT_EQ(0, play.m_Players.front().m_nDead);
    play.Update(0, 0);
    EXPECT_EQ(1, play.m_Players.front().m_nDead);
    EXPECT_EQ(8, play.m_SystemSounds.back());
}

// The play time in 1/100 s: 1 after a frame, 100 after 60, held at
// 599,999 (99:59.99) once reached.
TEST_F(EndFixture, ThePlayTimeCountsHundredthsAndStopsAtItsLimit)
{
    Start(FALSE, 0);
    play.PlayFrame(0, 0);
    EXPECT_EQ(1, play.m_nPlayTime);
    for (int i = 1; i < 60; i++) {
        play.PlayFrame(0, 0);
    }
    EXPECT_EQ(100, play.m_nPlayTime);
    play.m_nPlayTimeFrames = 359998; // the next frame is 359,999: 599,998.3
    play.CountPlayTime();
    EXPECT_EQ(599998, play.m_nPlayTime);
    play.CountPlayTime();
    EXPECT_EQ(599999, play.m_nPlayTime); // 360,000 frames would be 600,000
    play.m_nPlayTimeFrames = INT_MAX - 1;
    play.CountPlayTime();
    EXPECT_EQ(599999, play.m_nPlayTime);
    EXPECT_EQ(INT_MAX - 1, play.m_nPlayTimeFrames);
}

// Extra lives at a clear: one for every whole step of the score setting in
// the points the clear adds to the world score (9,900 to 10,100 at 5,000:
// none; 9,900 to 20,100: two); none with unlimited lives; never above 99.
TEST_F(EndFixture, ExtraLivesForEachScoreStepPassed)
{
    Start(FALSE, 0);
    const int nOldOn = g_SystemData.m_bOneUpOnClear, nOldStep = g_SystemData.m_nOneUpScore;
    g_SystemData.m_bOneUpOnClear = 1;
    g_SystemData.m_nOneUpScore = 5000;
    struct {
        int nWorld, nScore, nLives;
        int nLivesAfter, nSounds, nWorldAfter;
    } cases[] = {
        { 9900, 200, 3, 3, 0, 10100 },
        { 9900, 10200, 3, 5, 2, 20100 },
        { 9900, 10200, 99, 99, 2, 20100 },
        { 9900, 10200, INFINITE_LIVES, INFINITE_LIVES, 0, 20100 },
        { INT_MAX - 100, 999999, 3, 3, 0, INT_MAX }, // held at the largest value
    };
    for (const auto& c : cases) {
        cProgress progress;
        progress.m_nScore = c.nWorld;
        progress.m_nLives = c.nLives;
        play.m_Status.m_nScore = c.nScore;
        play.m_nLives = c.nLives;
        play.m_SystemSounds.clear();
        play.AddClearTotals(progress);
        EXPECT_EQ(c.nLivesAfter, play.m_nLives) << c.nWorld << "+" << c.nScore << " " << c.nLives;
        EXPECT_EQ(c.nWorldAfter, progress.m_nScore) << c.nWorld << "+" << c.nScore;
        EXPECT_EQ((size_t)c.nSounds, play.m_SystemSounds.size());
        for (int n : play.m_SystemSounds) {
            EXPECT_EQ(15, n);
        }
    }
    g_SystemData.m_bOneUpOnClear = nOldOn;
    g_SystemData.m_nOneUpScore = nOldStep;
}

// The clear's totals: the remaining time only with a time limit, the play
// time, the hero's HP and SP; in a test play no ranking is looked for.
TEST_F(EndFixture, TheClearAddsItsTotalsAndATestPlayLooksForNoRanking)
{
    Start(TRUE, 30);
    play.m_bTestPlay = 1;
    play.m_nTime = 25;
    play.m_nPlayTime = 500;
    play.m_Players.front().m_nHp = 7;
    play.m_Players.front().m_nSp = 2;
    play.m_Status.m_nScore = 300;
    cProgress progress;
    progress.m_nScore = 1000;
    progress.m_nTotalRestTime = 10;
    progress.m_nTotalClearTime = 40;
    progress.m_nTotalRestHp = 1;
    progress.m_nTotalRestSp = INT_MAX;
    play.OnStageClear(progress);
    EXPECT_EQ(14, play.m_SystemSounds.front());
    EXPECT_EQ(1300, progress.m_nScore);
    EXPECT_EQ(35, progress.m_nTotalRestTime);
    EXPECT_EQ(540, progress.m_nTotalClearTime);
    EXPECT_EQ(8, progress.m_nTotalRestHp);
    EXPECT_EQ(INT_MAX, progress.m_nTotalRestSp);
    EXPECT_EQ(0, play.m_bRankWanted);
    EXPECT_EQ(-1, play.m_nRankPos[0]);

    // Outside a test play the last stage's values are offered to the tables.
    play.m_bTestPlay = 0;
    play.m_bNoTimeLimit = 1;
    play.OnStageClear(progress);
    EXPECT_EQ(35, progress.m_nTotalRestTime); // no time limit: unchanged
    EXPECT_EQ(1, play.m_bRankWanted);
    EXPECT_EQ(1600, play.m_nRankScore[0]);
    EXPECT_EQ(1040, play.m_nRankScore[2]);
}

// The window's close request is taken once: the frame closes and does
// nothing else; the next frame plays and closes nothing again, so a quit
// the player declined does not ask again.
TEST_F(EndFixture, ACloseRequestIsTakenOnce)
{
    Start(FALSE, 0);
    play.m_pfnPostClose = CountClose;
    g_nClosesPosted = 0;
    g_bStagePlayCloseRequest = 1;
    play.PlayFrame(0, 0);
    EXPECT_EQ(1, g_nClosesPosted);
    EXPECT_EQ(0, play.m_nPlayFrames);
    EXPECT_EQ(0, g_bStagePlayCloseRequest.load());
    play.PlayFrame(0, 0);
    EXPECT_EQ(1, g_nClosesPosted);
    EXPECT_EQ(1, play.m_nPlayFrames);
}
