#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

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

// A nested loop that records what each of its frames shows: the kinds of the
// pop-ups in the play's message list.
class cPopupHost : public cPauseHost {
public:
    explicit cPopupHost(cStagePlay& play) : m_Play(play) {}
    BOOL CloseRequested() override { return m_bClose; }
    void UpdateInput(BOOL* lpNow, BOOL* lpBefore) override { *lpNow = *lpBefore = FALSE; }
    void DrawFrozen() override
    {
        m_nDraws++;
        for (const cMessageWin& m : m_Play.m_Overlays.m_Messages) {
            m_Kinds.push_back(m.m_Set.m_nGraphicKind);
        }
    }
    cStagePlay& m_Play;
    BOOL m_bClose = FALSE;
    int m_nDraws = 0;
    std::vector<int> m_Kinds;
};

// The play of the fixture to the end of the hero's death display: the time
// limit of one second runs out on the 60th frame, the display ends at the
// 61st draw after it, and the outcome runs in the frame after that.
void PlayToTheMissOutcome(cStagePlay& play)
{
    for (int i = 0; i < 60 + 62 && play.m_nState == STAGE_STATE_PLAY; i++) {
        PlayAndDraw(play);
    }
}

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
        progress.m_nTotalScore = c.nWorld;
        progress.m_nLives = c.nLives;
        play.m_Status.m_nScore = c.nScore;
        play.m_nLives = c.nLives;
        play.m_SystemSounds.clear();
        play.AddClearTotals(progress);
        EXPECT_EQ(c.nLivesAfter, play.m_nLives) << c.nWorld << "+" << c.nScore << " " << c.nLives;
        EXPECT_EQ(c.nWorldAfter, progress.m_nTotalScore) << c.nWorld << "+" << c.nScore;
        EXPECT_EQ(c.nScore, progress.m_nScore) << "the record's score is the stage's";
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
    progress.m_nTotalScore = 1000;
    progress.m_nTotalRestTime = 10;
    progress.m_nTotalClearTime = 40;
    progress.m_nTotalRestHp = 1;
    progress.m_nTotalRestSp = INT_MAX;
    play.OnStageClear(progress);
    EXPECT_EQ(14, play.m_SystemSounds.front());
    EXPECT_EQ(1300, progress.m_nTotalScore);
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

// Each extra life shows its pop-up (the extra-life picture, kind 3) at the
// hero for 30 frames of the nested loop, alone in the message list, which is
// empty again afterwards. A close asked for meanwhile shows no further one.
TEST_F(EndFixture, EachExtraLifeShowsItsPopupForThirtyFrames)
{
    Start(FALSE, 0);
    const int nOldOn = g_SystemData.m_bOneUpOnClear, nOldStep = g_SystemData.m_nOneUpScore;
    g_SystemData.m_bOneUpOnClear = 1;
    g_SystemData.m_nOneUpScore = 5000;
    cPopupHost host(play);
    play.m_Overlays.m_pPauseHost = &host;
    cProgress progress;
    progress.m_nTotalScore = 9900;
    play.m_Status.m_nScore = 10200;
    play.m_nLives = 3;
    play.AddClearTotals(progress);
    EXPECT_EQ(5, play.m_nLives);
    // The loop leaves, before drawing, in the frame its limit of 30 drops
    // below 0: 30 frames shown each.
    EXPECT_EQ(2 * 30, host.m_nDraws);
    EXPECT_EQ(std::vector<int>(2 * 30, 3), host.m_Kinds);
    EXPECT_TRUE(play.m_Overlays.m_Messages.empty());

    host.m_bClose = TRUE;
    host.m_nDraws = 0;
    play.m_pfnPostClose = CountClose;
    g_nClosesPosted = 0;
    play.m_SystemSounds.clear();
    progress.m_nTotalScore = 9900;
    play.AddClearTotals(progress);
    EXPECT_EQ(1u, play.m_SystemSounds.size()) << "one life, then the close";
    EXPECT_EQ(1, g_nClosesPosted);
    EXPECT_EQ(0, host.m_nDraws);
    EXPECT_TRUE(play.m_Overlays.m_Messages.empty());
    play.m_Overlays.m_pPauseHost = nullptr;
    g_SystemData.m_bOneUpOnClear = nOldOn;
    g_SystemData.m_nOneUpScore = nOldStep;
}

// The end of the hero's death display, by play kind: a life is taken and the
// stage starts again from its banners; in story play with the system's
// "back to the map after each death" the miss menu follows instead; with no
// life left the game is over; a replay's playback goes on with the next
// replay and takes no life.
TEST_F(EndFixture, TheMissOutcomeOfEachPlayKind)
{
    struct {
        const char* lpName;
        int nPlayMode, bMapOnDeath, bPlayback, nLives;
        int nState, nLivesAfter, nNextReplays;
    } cases[] = {
        { "story, map on each death", 0, 1, 0, 3, STAGE_STATE_MISS_MENU, 2, 0 },
        { "story", 0, 0, 0, 3, STAGE_STATE_BANNER, 2, 0 },
        { "challenge, map on each death", 1, 1, 0, 3, STAGE_STATE_BANNER, 2, 0 },
        { "free, map on each death", 2, 1, 0, 3, STAGE_STATE_BANNER, 2, 0 },
        { "story, no life left", 0, 1, 0, 0, STAGE_STATE_GAME_OVER, 0, 0 },
        { "unlimited lives", 0, 1, 0, INFINITE_LIVES, STAGE_STATE_MISS_MENU, INFINITE_LIVES, 0 },
        { "replay playback", 3, 1, 1, 0, STAGE_STATE_BANNER, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        Start(TRUE, 1);
        int nNextReplays = 0;
        play.m_nPlayMode = c.nPlayMode;
        play.m_bMapOnEachDeath = c.bMapOnDeath;
        play.m_bReplayPlayback = c.bPlayback;
        play.m_fnNextReplay = [&] { nNextReplays++; };
        play.m_nLives = play.m_Status.m_nLives = c.nLives;
        g_Progress.m_nTotalScoreStart = 70;
        g_Progress.m_nTotalScore = 990;
        PlayToTheMissOutcome(play);
        EXPECT_EQ(c.nState, play.m_nState);
        EXPECT_EQ(c.nLivesAfter, play.m_nLives);
        EXPECT_EQ(c.nNextReplays, nNextReplays);
        if (!c.bPlayback && c.nState != STAGE_STATE_GAME_OVER) {
            EXPECT_EQ(c.nLivesAfter, g_Progress.m_nLives) << "the progress keeps the lives";
            EXPECT_EQ(70, g_Progress.m_nTotalScore) << "the stage-start values come back";
        }
    }
    play.m_fnNextReplay = nullptr;
}

// A common variable the play changes is the progress's (saved with the game);
// a miss brings back its stage-start value when the play mode's reset setting
// says so, and keeps the changed value otherwise.
TEST_F(EndFixture, CommonVariablesAreTheProgressesAndAMissResetsThemByTheModesSetting)
{
    const int bOldReset = g_SystemData.m_bStoryResetVars;
    for (int bReset = 0; bReset <= 1; bReset++) {
        SCOPED_TRACE(bReset ? "reset after a miss" : "kept after a miss");
        g_SystemData.m_bStoryResetVars = bReset;
        g_Progress = cProgress();
        g_Progress.m_vnCommonVar[3] = 5;
        g_Progress.SaveStageStart();
        Start(TRUE, 1);
        play.m_nPlayMode = 0;
        play.m_nLives = play.m_Status.m_nLives = 3;
        ASSERT_EQ(5, play.CommonVars()[3]) << "the play starts from the progress's values";
        play.CommonVars()[3] = 9;
        EXPECT_EQ(9, g_Progress.m_vnCommonVar[3]);
        PlayToTheMissOutcome(play);
        EXPECT_EQ(bReset ? 5 : 9, g_Progress.m_vnCommonVar[3]);
        EXPECT_EQ(bReset ? 5 : 9, play.CommonVars()[3]);
    }
    g_SystemData.m_bStoryResetVars = bOldReset;
    g_Progress = cProgress();
}

// Every set-up saves the progress's stage-start values (common variables,
// lives, world score), so a miss gives back those of this stage's start; a
// replay's playback and a single stage's test play start the world score and
// the result totals from 0.
TEST_F(EndFixture, TheSetUpSavesTheStageStartValuesThatAMissGivesBack)
{
    const int bOldReset = g_SystemData.m_bStoryResetVars;
    g_SystemData.m_bStoryResetVars = 1;
    const struct {
        const char* lpName;
        int bPlayback, bTest, bSingle;
        int nScoreAtStart;
    } cases[] = {
        { "story", 0, 0, 0, 500 },
        { "test play of a series", 0, 1, 0, 500 },
        { "test play of a single stage", 0, 1, 1, 0 },
        { "replay playback", 1, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_Progress = cProgress();
        g_Progress.m_nTotalScore = 500;
        g_Progress.m_nTotalClearTime = 40;
        g_Progress.m_vnCommonVar[3] = 5;
        g_Progress.m_nScore = 12;
        play.m_bReplayPlayback = c.bPlayback;
        play.m_bTestPlay = c.bTest;
        play.m_bSingleStage = c.bSingle;
        play.m_nPlayMode = 0;
        Start(TRUE, 1);
        EXPECT_EQ(0, g_Progress.m_nScore);
        EXPECT_EQ(c.nScoreAtStart, g_Progress.m_nTotalScore);
        EXPECT_EQ(c.nScoreAtStart ? 40 : 0, g_Progress.m_nTotalClearTime);
        EXPECT_EQ(3, g_Progress.m_nLives) << "the play's lives";
        if (c.bPlayback) {
            continue; // a miss in playback goes on with the next replay
        }
        play.m_nLives = play.m_Status.m_nLives = 3;
        g_Progress.m_nTotalScore = 900;
        g_Progress.m_vnCommonVar[3] = 9;
        PlayToTheMissOutcome(play);
        EXPECT_EQ(c.nScoreAtStart, g_Progress.m_nTotalScore) << "the world score of this stage's start";
        EXPECT_EQ(5, g_Progress.m_vnCommonVar[3]) << "the common variables of this stage's start";
    }
    play.m_bReplayPlayback = play.m_bTestPlay = play.m_bSingleStage = 0;
    g_SystemData.m_bStoryResetVars = bOldReset;
    g_Progress = cProgress();
}

// A miss on a stage that takes its status from the stock drops the stock's
// entries that the system resets after a death, and only those.
TEST_F(EndFixture, AMissDropsTheStockEntriesADeathResets)
{
    cVector<BYTE> oldReset = g_SystemData.m_bbStockReset;
    g_SystemData.m_bbStockReset.assign(25, 0);
    g_SystemData.m_bbStockReset[3] = 1;
    g_Progress.m_vnCarrySaved.assign(25, 1);
    Start(TRUE, 1);
    play.m_nPlayMode = 2;
    PlayToTheMissOutcome(play);
    EXPECT_EQ(1, g_Progress.m_vnCarrySaved[3]) << "the stage does not take the stock";

    Start(TRUE, 1);
    st.m_nStatusFromStock = 1; // read at the miss
    play.m_nPlayMode = 2;
    PlayToTheMissOutcome(play);
    EXPECT_EQ(STAGE_STATE_BANNER, play.m_nState);
    EXPECT_EQ(0, g_Progress.m_vnCarrySaved[3]);
    EXPECT_EQ(1, g_Progress.m_vnCarrySaved[2]);
    EXPECT_EQ(1, g_Progress.m_vnCarrySaved[4]);
    g_SystemData.m_bbStockReset = oldReset;
    g_Progress.m_vnCarrySaved.assign(25, 0);
}

// A restart after a death gives the hero the stage's own value of a stock
// entry the death dropped; with the 8.25 switch ("the reset after death of
// the stock does not work") the hero keeps the value the stock gave it.
TEST_F(EndFixture, TheStocksResetAfterADeathFollowsThe825Switch)
{
    const cVector<BYTE> oldStock = g_SystemData.m_bbStock, oldReset = g_SystemData.m_bbStockReset;
    for (int bSwitch : { 0, 1 }) {
        SCOPED_TRACE(bSwitch);
        g_Progress = cProgress();
        g_SystemData.m_bbStock.assign(25, 0);
        g_SystemData.m_bbStock[13] = 1; // HP
        g_SystemData.m_bbStockReset.assign(25, 0);
        g_SystemData.m_bbStockReset[13] = 1;
        cEdChara running;
        running.m_nHp = 77;
        g_Progress.StorePlayerState(0, running, 10, 10, 0, 0, 0, 0, 3, 0);
        st = MakeStage(30, 15, 1, 5, 11, 12);
        st.m_nStatusFromStock = 1;
        const int nStageHp = st.m_vCharaCell.front().m_nHp;
        ASSERT_NE(77, nStageHp);
        cStagePlay fresh;
        fresh.m_Compat[COMPAT_STOCK_RESET_825] = bSwitch;
        fresh.m_nLives = 3;
        ASSERT_TRUE(fresh.SetupStage(st, nullptr));
        EXPECT_EQ(77, fresh.m_Players.front().m_Def.m_nHp);
        // The miss drops the entry; the restart sets the stage up again.
        g_Progress.DropCarriedItems();
        ASSERT_TRUE(fresh.SetupStage(st, nullptr));
        EXPECT_EQ(bSwitch ? 77 : nStageHp, fresh.m_Players.front().m_Def.m_nHp);
    }
    g_SystemData.m_bbStock = oldStock;
    g_SystemData.m_bbStockReset = oldReset;
    g_Progress = cProgress();
}

// A character whose HP a command took to 0 dies when its flows have run:
// without the system's death-effect setting it is gone at once, silently;
// with it, it stays for its death display and sound 9 plays.
TEST_F(EndFixture, ACharacterKilledByACommandFollowsTheDeathEffectSetting)
{
    const int nOld = g_SystemData.m_bDeathEffectOnKill;
    for (int bSetting : { 0, 1 }) {
        SCOPED_TRACE(bSetting);
        g_SystemData.m_bDeathEffectOnKill = bSetting;
        st = MakeStage(30, 15, 1, 5, 11, 12);
        st.m_vCharaCell.push_back(MakeChara(8, 11, CONTROL_COMPUTER));
        play.m_nLives = 3;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
        ASSERT_EQ(1u, play.m_Charas.size());
        play.m_Charas.front().m_nHp = 0;
        play.m_SystemSounds.clear();
        play.PlayFrame(0, 0);
        const bool bSound = std::find(play.m_SystemSounds.begin(), play.m_SystemSounds.end(), 9) !=
                            play.m_SystemSounds.end();
        if (bSetting) {
            ASSERT_EQ(1u, play.m_Charas.size());
            EXPECT_EQ(1, play.m_Charas.front().m_nDead);
            EXPECT_TRUE(bSound);
        } else {
            EXPECT_TRUE(play.m_Charas.empty());
            EXPECT_FALSE(bSound);
        }
    }
    g_SystemData.m_bDeathEffectOnKill = nOld;
}

// A stage that takes its status from the stock plays with the stock's
// remaining time (for the stage's seconds, only under a time limit) and its
// lives; a stage that does not keeps its own, and so does a value the stock
// does not hold. Stocked values out of range are brought into it.
TEST_F(EndFixture, TheStocksTimeAndLivesAreThePlaysOwn)
{
    const cVector<BYTE> oldStock = g_SystemData.m_bbStock;
    struct {
        const char* lpName;
        int bTimeOn, bLivesOn, bFromStock, bTimeLimit;
        int nStockTime, nStockLives;
        int nTime, nLives;
    } cases[] = {
        { "both stocked", 1, 1, 1, 1, 42, 7, 42, 7 },
        { "no time limit", 1, 1, 1, 0, 42, 7, 999, 7 },
        { "the stage does not take the stock", 1, 1, 0, 1, 42, 7, 100, 3 },
        { "time not a stock target", 0, 1, 1, 1, 42, 7, 100, 7 },
        { "lives not a stock target", 1, 0, 1, 1, 42, 7, 42, 3 },
        { "unlimited lives", 1, 1, 1, 1, 42, INFINITE_LIVES, 42, INFINITE_LIVES },
        { "out of range", 1, 1, 1, 1, 5000, 500, 999, 99 },
        { "below range", 1, 1, 1, 1, -4, -2, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_Progress = cProgress();
        g_SystemData.m_bbStock.assign(25, 0);
        g_SystemData.m_bbStock[22] = 1;
        g_SystemData.m_bbStock[23] = 1;
        cEdChara hero;
        g_Progress.StorePlayerState(0, hero, 10, 10, 0, 0, 0, c.nStockTime, c.nStockLives, 0);
        g_SystemData.m_bbStock[22] = (BYTE)c.bTimeOn;
        g_SystemData.m_bbStock[23] = (BYTE)c.bLivesOn;
        st = MakeStage(30, 15, 1, 5, 11, 12);
        st.m_nTimeLimitOn = c.bTimeLimit;
        st.m_nTimeLimit = 100;
        st.m_nStatusFromStock = c.bFromStock;
        play.m_nLives = 3;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        EXPECT_EQ(c.nTime, play.m_nTime);
        EXPECT_EQ(c.nTime, play.m_Status.m_nTime) << "the status window shows it";
        EXPECT_EQ(c.nLives, play.m_nLives);
        EXPECT_EQ(c.nLives, play.m_Status.m_nLives);
    }
    g_SystemData.m_bbStock = oldStock;
    g_Progress = cProgress();
}

// Two stages cleared in a row, with 100 and then 50 points: the world score
// carries the first stage's points into the second, the status bar shows it
// beside the stage's own score, and the ranking is offered the sum.
TEST_F(EndFixture, TwoStagesClearedInARowAddUpTheirScores)
{
    g_Progress = cProgress();
    const int nScores[2] = { 100, 50 };
    for (int i = 0; i < 2; i++) {
        Start(FALSE, 0);
        EXPECT_EQ(i == 0 ? 0 : 100, g_Progress.m_nTotalScore) << "stage " << i;
        EXPECT_EQ(i == 0 ? 0 : 100, play.StatusValue(0)) << "stage " << i;
        EXPECT_EQ(0, play.StatusValue(1)) << "stage " << i;
        play.m_Status.m_nScore = nScores[i];
        EXPECT_EQ(nScores[i], play.StatusValue(1));
        play.OnStageClear(g_Progress);
    }
    EXPECT_EQ(150, g_Progress.m_nTotalScore);
    EXPECT_EQ(50, g_Progress.m_nScore);
    EXPECT_EQ(150, play.StatusValue(0));
    EXPECT_EQ(1, play.m_bRankWanted);
    EXPECT_EQ(150, play.m_nRankScore[0]);
    // A retry of the next stage gives back the world score it started with.
    Start(FALSE, 0);
    g_Progress.m_nTotalScore = 999;
    g_Progress.RestoreStageStart(TRUE, 0);
    EXPECT_EQ(150, g_Progress.m_nTotalScore);
    g_Progress = cProgress();
}

// While the remaining time is above 0 and at most the stage's warning start,
// the time display sounds the warning (system sound 13) once a second, when
// the time limit's count of frames starts again.
TEST_F(EndFixture, TheTimeWarningSoundsOnceASecondWhileTheTimeRunsShort)
{
    const struct {
        int nLimit, nWarning, nFrames, nSounds;
    } cases[] = {
        { 5, 20, 120, 2 }, // 4 and 3 seconds left
        { 5, 3, 120, 1 },  // 3 left
        { 5, 2, 120, 0 },
        { 5, 2, 180, 1 },
    };
    for (const auto& c : cases) {
        Start(TRUE, c.nLimit);
        st.m_nWarningStart = c.nWarning;
        play.m_SystemSounds.clear();
        for (int i = 0; i < c.nFrames; i++) {
            PlayAndDraw(play);
        }
        EXPECT_EQ(c.nSounds, (int)std::count(play.m_SystemSounds.begin(), play.m_SystemSounds.end(), 13))
            << c.nLimit << " s, warning from " << c.nWarning << ", " << c.nFrames << " frames";
    }
    // No time limit: no warning.
    Start(FALSE, 0);
    st.m_nWarningStart = 999;
    play.m_SystemSounds.clear();
    for (int i = 0; i < 120; i++) {
        PlayAndDraw(play);
    }
    EXPECT_EQ(0, (int)std::count(play.m_SystemSounds.begin(), play.m_SystemSounds.end(), 13));
}
