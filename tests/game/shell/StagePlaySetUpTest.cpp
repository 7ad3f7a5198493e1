#include "framework/Base.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "game/data/StageForPlay.h"
#include "game/data/Progress.h"
#include "game/shell/GameMusic.h"
#include "game/shell/Ranking.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StagePauseHost.h"
#include "game/shell/StagePlayReplay.h"
#include "game/shell/StagePlayScene.h"
#include "game/shell/InputState.h"
#include "game/stage/PauseLoop.h"
#include "game/stage/StagePlay.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/game/stage/StageTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

// What the stage-play set-up hands the scene manager (the stage's frame
// rate), and the replay option that ends a message by itself in playback.
namespace {

class cStagePlaySetUpTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ResetShellState();
        UseGameDataRules();
        g_Option = cOption();
        g_Progress.Reset(1);
        g_vReplays.clear();
    }
    void TearDown() override
    {
        g_Option = cOption();
        g_SceneManager.m_nPlayType = PLAYTYPE_FREE;
        ResetShellState();
        UseSharedDataRules();
        ResetFrameworkState();
    }
};

// Setting the stage up again (a replay's playback going on from its start,
// with no list) makes the stage's frame rate the frame timer's, whatever the
// manager ran at before.
TEST_F(cStagePlaySetUpTest, TheStagesFrameRateBecomesTheSceneManagersAtTheSetUp)
{
    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    // A rate outside the stage's 30..120 (a damaged file) plays at the default 60.
    const struct {
        int nRate, nPlayed;
    } cases[] = { { 30, 30 }, { 75, 75 }, { 120, 120 }, { 29, 60 }, { 121, 60 }, { 0, 60 }, { -5, 60 }, { 100000, 60 } };
    for (const auto& c : cases) {
        cEdStage st = MakeStage(20, 15, 3, 3, 5, 12);
        st.m_nFrameRate = c.nRate;
        cStagePlay play;
        play.m_nLives = 99;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        g_SceneManager.m_nFrameRate = 45;
        ASSERT_TRUE(PlayNextReplay(play, TRUE, 0));
        EXPECT_EQ(c.nPlayed, g_SceneManager.m_nFrameRate) << c.nRate;
        EXPECT_EQ(c.nPlayed, StagePauseHost().FrameRate()) << c.nRate;
    }
}

// The option is the message's automatic progress in a replay's playback
// only; every other play waits for the key (-1).
TEST_F(cStagePlaySetUpTest, ThePauseHostAnswersTheReplayMessageOptionOnlyInPlayback)
{
    struct {
        int nPlayType, nOption, nExpected;
    } const cases[] = {
        { PLAYTYPE_REPLAY, 0, 0 },          { PLAYTYPE_REPLAY, 7, 7 },
        { PLAYTYPE_REPLAY, 20, 20 },        { PLAYTYPE_REPLAY, 21, 21 },
        { PLAYTYPE_NEW_STORY, 7, -1 },      { PLAYTYPE_CONTINUE, 0, -1 },
        { PLAYTYPE_CHALLENGE, 7, -1 },      { PLAYTYPE_FREE, 4, -1 },
    };
    for (const auto& c : cases) {
        g_SceneManager.m_nPlayType = c.nPlayType;
        g_Option.m_nReplayMsgSeconds = c.nOption;
        EXPECT_EQ(c.nExpected, StagePauseHost().AutoProgress()) << c.nPlayType << " " << c.nOption;
    }
}

// In playback with the option at 4 (2 seconds) and a stage of 120 frames a
// second, a message waiting for the key ends by itself after 2 x 120 counted
// frames; the same message in free play still waits.
TEST_F(cStagePlaySetUpTest, APlaybackMessageEndsByItselfAfterTheOptionsSecondsAtTheStagesRate)
{
    g_Option.m_nReplayMsgSeconds = 4;
    g_SceneManager.m_nFrameRate = 120;
    for (int nPlayType : { PLAYTYPE_REPLAY, PLAYTYPE_FREE }) {
        g_SceneManager.m_nPlayType = nPlayType;
        cStagePauseHost& host = StagePauseHost();
        cMessageWait wait;
        wait.Set(1, TRUE, 0, TRUE);
        int nCount = 0, nSteps = 0, nEnd = WAIT_GOES_ON;
        while (nEnd == WAIT_GOES_ON && nSteps < 1000) {
            nEnd = StepMessageWait(wait, FALSE, FALSE, host.AutoProgress(), &nCount, host.FrameRate());
            nSteps++;
        }
        if (nPlayType == PLAYTYPE_REPLAY) {
            EXPECT_EQ(WAIT_ENDED_BY_KEY, nEnd);
            EXPECT_EQ(241, nSteps);
        } else {
            EXPECT_EQ(WAIT_GOES_ON, nEnd);
        }
    }
}

} // namespace

// Two stages of a series cleared with 100 and then 50 points: the clear
// screen's results show the world score, 150, in their first row.
TEST_F(cStagePlaySetUpTest, TheClearResultsShowTheWorldScoreOfTheStagesClearedInARow)
{
    cEdStage st = MakeStage(20, 15, 3, 3, 5, 12);
    cStagePlay play;
    play.m_nLives = 99;
    for (int nScore : { 100, 50 }) {
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_Status.m_nScore = nScore;
        play.OnStageClear(g_Progress);
    }
    CLEARRESULTS r = CurrentClearResults();
    EXPECT_EQ(150, r.nValue[0]);
    // The score row alone, whatever the mode's tables.
    for (BOOL& b : r.bShown) {
        b = FALSE;
    }
    r.bShown[0] = TRUE;
    const CLEARRESULTLAYOUT layout = ClearResultsLayout(r, 0, 0);
    ASSERT_EQ(2u, layout.vTexts.size());
    EXPECT_EQ("150", layout.vTexts[1].strText);
}

// The set-up clears every input state: its history, its press / release
// lists and both words, so nothing pressed before a stage (or a retry)
// reaches its play.
TEST_F(cStagePlaySetUpTest, TheSetUpClearsEveryInputState)
{
    g_vInputStates.resize(2);
    for (cInputState& input : g_vInputStates) {
        input.m_wDirection = 2;
        input.m_wButtons = 1;
        input.RecordHistory();
        input.UpdateEdgeLists();
    }
    cEdStage st = MakeStage(20, 15, 3, 3, 5, 12);
    cStagePlay play;
    ASSERT_TRUE(SetUpStagePlay(play, st, nullptr));
    for (const cInputState& input : g_vInputStates) {
        EXPECT_EQ(0, input.m_wDirection);
        EXPECT_EQ(0, input.m_wButtons);
        EXPECT_EQ(5, input.m_nKeypad);
        EXPECT_EQ(0, input.GetHistory(0, 0));
        EXPECT_EQ(0, input.GetHistory(1, 0));
        EXPECT_EQ(0, input.m_Edges.GetRun(2, 0).m_nFrames) << "the right arrow's press";
        EXPECT_EQ(0, input.m_Edges.GetRun(11, 0).m_nFrames) << "button 1's press";
    }
    g_vInputStates.clear();
}

// A stage entered from a menu: the world-map event's variation sets its
// common variable (not in a replay's playback, which brings its own), the
// play takes the lives the menu gave the coming stage, and a single stage
// is stage 1. With 3 lives for the mode the hero starts on 2 (the life the
// stage takes), as the title and the world map leave it.
TEST_F(cStagePlaySetUpTest, AStageEnteredFromAMenuTakesTheComingLivesAndItsVariation)
{
    struct {
        const char* lpWhat;
        int nCarry, nRemaining, bPlayback, bSingle, nVar, nSubStage;
        int nLives, nVarValue, nSubStageNo;
    } const cases[] = {
        { "story, first stage", 3, 2, 0, 0, 12, 4, 2, 7, 4 },
        { "playback keeps the recorded variables", 3, 2, 1, 0, 12, 4, 2, 0, 4 },
        { "single stage", 999999, 999999, 0, 1, 12, 3, 999999, 7, 1 },
        { "a variable outside the list is left", 5, 4, 0, 0, 1001, 2, 4, 0, 2 },
    };
    for (const auto& c : cases) {
        g_Progress.Reset(1);
        g_Progress.m_nLivesOnContinue = c.nCarry;
        g_Progress.m_nLives = c.nRemaining;
        g_Progress.m_nSubStage = c.nSubStage;
        g_Progress.m_nScore = 40;
        g_Progress.m_nTotalScore = 900;
        g_Progress.SetStage("data\\stg4\\w.stg4", 1, c.nVar, 7);
        cStagePlay play;
        play.m_nLives = c.nRemaining;
        play.m_nSubStageNo = c.nSubStage;
        play.m_bReplayPlayback = c.bPlayback;
        play.m_bSingleStage = c.bSingle;
        cStagePlayScene::ResetForNewStage(play);
        play.CheckLives();
        EXPECT_EQ(c.nLives, play.m_nLives) << c.lpWhat;
        EXPECT_EQ(c.nVarValue, g_Progress.m_vnCommonVar.At(12)) << c.lpWhat;
        EXPECT_EQ(c.nSubStageNo, play.m_nSubStageNo) << c.lpWhat;
        EXPECT_EQ(0, g_Progress.m_nScore) << c.lpWhat;
        EXPECT_EQ(0, g_Progress.m_nTotalScore) << c.lpWhat;
    }
    // Without a variation no variable changes.
    g_Progress.Reset(1);
    g_Progress.SetStage("data\\stg4\\w.stg4", 0, 12, 7);
    cStagePlay play;
    cStagePlayScene::ResetForNewStage(play);
    EXPECT_EQ(0, g_Progress.m_vnCommonVar.At(12));
}

// A stage that takes the stock's remaining time runs on it; after a death
// that drops that entry, the stage set up again has its own time limit,
// not the one the stock left in the play copy.
TEST_F(cStagePlaySetUpTest, ARestartAfterTheStocksTimeIsDroppedHasTheStagesLimit)
{
    const cVector<BYTE> oldStock = g_SystemData.m_bbStock, oldReset = g_SystemData.m_bbStockReset;
    g_SystemData.m_bbStock.assign(25, 0);
    g_SystemData.m_bbStock[22] = 1; // remaining time
    g_SystemData.m_bbStockReset.assign(25, 0);
    g_SystemData.m_bbStockReset[22] = 1;
    cEdChara hero;
    g_Progress.StorePlayerState(0, hero, 10, 10, 0, 0, 0, 42, 3, 0);
    static_cast<cEdStage&>(g_PlayStage) = MakeStage(20, 15, 3, 3, 5, 12);
    g_PlayStage.m_nTimeLimitOn = 1;
    g_PlayStage.m_nTimeLimit = 100;
    g_PlayStage.m_nStatusFromStock = 1;
    g_StageHeader.AssignHeader(g_PlayStage);
    cStagePlay play;
    play.m_nLives = 3;
    ASSERT_TRUE(SetUpStagePlay(play, g_PlayStage, nullptr));
    EXPECT_EQ(42, play.m_nTime);
    g_Progress.DropCarriedItems();
    ASSERT_TRUE(SetUpStagePlay(play, g_PlayStage, nullptr));
    EXPECT_EQ(100, play.m_nTime);
    g_SystemData.m_bbStock = oldStock;
    g_SystemData.m_bbStockReset = oldReset;
    g_PlayStage = cPlayStage();
    g_StageHeader = cPlayStage();
}
