#include "framework/Base.h"
#include "game/shell/TitleScene.h"

#include "framework/Failure.h"
#include "game/data/ShellState.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/Progress.h"
#include "game/data/StageForPlay.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cStartStageFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ResetShellState();
        UseGameDataRules();
        g_hMainWnd = m_Window.Handle();
        g_SystemData = cEdSystem();
        g_SystemData.m_nnLives[2] = 3;
        g_SystemData.m_nnInfiniteLives[2] = 0;
        CreateDirectoryA("stg", nullptr);
        ASSERT_TRUE(WriteHeroStage("stg\\s.stg4_962"));
    }
    void TearDown() override
    {
        g_PlayStage = cPlayStage();
        g_StageHeader = cPlayStage();
        g_SystemData = cEdSystem();
        ResetShellState();
        ResetFrameworkState();
    }
    cTestMainWindow m_Window;
};

TEST_F(cStartStageFileTest, AStartedStageIsStageOneOneWithTheLivesOfFreePlay)
{
    g_Progress.m_nStageNo = 7;
    ASSERT_EQ(StartStageFile("stg\\s.stg4", 1), 1);
    EXPECT_EQ(std::string(g_PlayStage.m_strName), "test");
    EXPECT_EQ(g_Progress.m_nStageNo, 1);
    EXPECT_EQ(g_Progress.m_nSubStage, 1);
    EXPECT_EQ(g_Progress.m_nLivesOnContinue, 3);
    EXPECT_EQ(g_Progress.m_nLives, 2);
    // The started stage is recorded by its key: the path cut after the dot.
    EXPECT_EQ(std::string(g_Progress.m_strStagePath), "stg\\s.");
}

TEST_F(cStartStageFileTest, ASingleStageOrUnlimitedFreePlayHasUnlimitedLives)
{
    const struct { int bSingle, bInfinite, nLives; } cases[] = { { 1, 0, 999999 }, { 0, 1, 999999 }, { 0, 0, 3 } };
    for (const auto& c : cases) {
        g_bSingleStage = c.bSingle;
        g_SystemData.m_nnInfiniteLives[2] = c.bInfinite;
        ASSERT_EQ(StartStageFile("stg\\s.stg4_962", 0), 1);
        EXPECT_EQ(g_Progress.m_nLivesOnContinue, c.nLives);
        EXPECT_EQ(g_Progress.m_nLives, c.nLives == 999999 ? 999999 : c.nLives - 1);
    }
}

TEST_F(cStartStageFileTest, AStageThatDoesNotLoadIsNotStarted)
{
    EXPECT_EQ(StartStageFile("stg\\missing.stg4", 1), 0);
    std::string strLong(300, 'a');
    EXPECT_EQ(StartStageFile(strLong.c_str(), 0), 0);
    EXPECT_FALSE(g_bFatalError);
}

TEST(StartNewGame, AFreshProgressAtTheWorldMapStartWithTheStoryLives)
{
    ResetShellState();
    g_SystemData = cEdSystem();
    g_SystemData.m_nnLives[0] = 5;
    g_SystemData.m_nnInfiniteLives[0] = 0;
    g_WorldMap.m_nStartX = 4;
    g_WorldMap.m_nStartY = 9;
    g_Progress.m_nStageNo = 3;
    StartNewGame();
    EXPECT_EQ(g_Progress.m_nStageNo, 0);
    EXPECT_EQ(g_Progress.m_nMapX, 4);
    EXPECT_EQ(g_Progress.m_nMapY, 9);
    EXPECT_EQ(g_Progress.m_nLivesOnContinue, 5);
    EXPECT_EQ(g_Progress.m_nLives, 4);
    EXPECT_EQ(g_Progress.m_nSlot, -1);
    g_SystemData.m_nnInfiniteLives[0] = 1;
    StartNewGame();
    EXPECT_EQ(g_Progress.m_nLivesOnContinue, 999999);
    g_SystemData = cEdSystem();
    g_WorldMap = cEdWorldMap();
}

} // namespace
