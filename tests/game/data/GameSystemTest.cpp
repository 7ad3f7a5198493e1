#include "framework/Base.h"
#include "game/data/GameSystem.h"
#include "editor/data/ReadRules.h"
#include "framework/Failure.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameRules.h"
#include "game/data/Progress.h"
#include "tests/support/SystemFixture.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cGameSystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        UseGameDataRules();
        PrepareProjectFolders();
        g_hMainWnd = m_Window.Handle();
        g_SystemData = cEdSystem();
        g_Database.SetDefaults();
    }
    void TearDown() override
    {
        g_SystemData = cEdSystem();
        g_Database.SetDefaults();
        ResetGameDataState();
    }
    cTestMainWindow m_Window;
};

TEST_F(cGameSystemTest, NewProjectCounts)
{
    cEdSystem system;
    EXPECT_EQ(5, system.CountRankingTables(PLAY_STORY));
    EXPECT_EQ(5, system.CountRankingTables(PLAY_CHALLENGE));
    EXPECT_EQ(5, system.CountRankingTables(PLAY_FREE));
    EXPECT_EQ(0, system.CountRankingTables(PLAY_TEST));
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cGameSystemTest, CountFollowsTheFlags)
{
    struct CASE {
        int bOn;
        std::vector<BYTE> items;
        int nExpect;
    };
    const CASE cases[] = {
        { 0, { 1, 1, 1, 1, 1 }, 0 },
        { 1, { 0, 0, 1, 0, 0 }, 1 },
        { 1, { 1, 0, 2, 0, 255 }, 3 },
        { 1, { 0, 0, 0, 0, 0 }, 0 },
        { 1, { 1, 1 }, 2 },
        // Never past the tables a mode can have.
        { 1, { 1, 1, 1, 1, 1, 1, 1 }, 5 },
    };
    for (const CASE& c : cases) {
        cEdSystem system;
        system.m_vModeRankings[PLAY_TEST].m_bOn = c.bOn;
        system.m_vModeRankings[PLAY_TEST].m_bbItems.assign(c.items.begin(), c.items.end());
        EXPECT_EQ(c.nExpect, system.CountRankingTables(PLAY_TEST)) << c.items.size();
        EXPECT_LE(GetRankingTableEnd(system.m_vModeRankings[PLAY_TEST]), cModeRanking::ITEM_COUNT);
    }
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cGameSystemTest, ModeOutsideTheListCountsModeZero)
{
    cEdSystem system;
    system.m_vModeRankings[0].m_bbItems.assign({ 1, 0, 0, 0, 1 });
    EXPECT_EQ(2, system.CountRankingTables(4));
    EXPECT_TRUE(g_bFatalError);
    EXPECT_EQ(0u, LastLogLine().find("err V[4] ( 4 , "));
    m_Window.Pump();
    EXPECT_EQ(1, m_Window.CloseCount());
}

TEST_F(cGameSystemTest, OlderFileLoadsAndStaysOnDisk)
{
    cSystemFixture fix(700);
    fix.m_Bgm = { 0, 1, 2, 3, 4, 5 };
    ASSERT_TRUE(fix.Build().WriteTo(g_lpSystemDataPath));
    std::vector<unsigned char> before = ReadWholeFile(g_lpSystemDataPath);
    g_Database.m_vBgms.resize(3);
    ASSERT_TRUE(LoadGameSystemData());
    EXPECT_EQ((std::vector<int>{ 0, 1, 2, 0, 0, 0 }), std::vector<int>(g_SystemData.m_nnBgm.begin(), g_SystemData.m_nnBgm.end()))
        << "music past the database's list falls back to 0";
    EXPECT_EQ(SYSTEM_RANKING_MODE_COUNT, (int)g_SystemData.m_vModeRankings.size());
    EXPECT_EQ(before, ReadWholeFile(g_lpSystemDataPath));
}

TEST_F(cGameSystemTest, CurrentFileRankingsAndTestFlowSetting)
{
    cSystemFixture fix(DATA_VERSION);
    ASSERT_TRUE(fix.Build().WriteTo(g_lpSystemDataPath));
    ASSERT_TRUE(LoadGameSystemData());
    // The fixture turns rankings on for modes 1 and 3, with tables 0, 2 and 4.
    EXPECT_EQ(0, g_SystemData.CountRankingTables(PLAY_STORY));
    EXPECT_EQ(3, g_SystemData.CountRankingTables(PLAY_CHALLENGE));
    EXPECT_EQ(3, g_SystemData.CountRankingTables(PLAY_TEST));

    struct CASE {
        int bAlways;
        BOOL bTestPlay;
        BOOL bDrops;
    };
    const CASE cases[] = { { 0, FALSE, TRUE }, { 0, TRUE, FALSE }, { 1, FALSE, FALSE }, { 1, TRUE, FALSE } };
    for (const CASE& c : cases) {
        g_SystemData.m_bTestFlowsAlways = c.bAlways;
        SetGameTestPlay(c.bTestPlay);
        EXPECT_EQ(c.bDrops, DropsTestPlayFlows()) << c.bAlways << c.bTestPlay;
    }
}

TEST_F(cGameSystemTest, NumberedStageCountFromTheFileSizesTheResultsWithinItsBound)
{
    struct CASE {
        int nStored;
        int nResults;
    };
    const CASE cases[] = {
        { 1, 1 }, { 40, 40 }, { 99, 99 }, { 0, 0 },
        { 10000, 10000 }, { 10001, 10000 }, { 2000000000, 10000 }, { -7, 0 },
    };
    for (const CASE& c : cases) {
        cSystemFixture fix(DATA_VERSION);
        fix.m_Values["ChallengeWorlds"] = c.nStored;
        ASSERT_TRUE(fix.Build().WriteTo(g_lpSystemDataPath));
        ASSERT_TRUE(LoadGameSystemData()) << c.nStored;
        EXPECT_EQ(c.nResults, g_SystemData.m_nChallengeWorlds) << c.nStored;
        // What the start of a game does with it.
        cProgress progress;
        progress.Reset(g_SystemData.m_nChallengeWorlds);
        EXPECT_EQ(c.nResults, (int)progress.m_vStageResult.size()) << c.nStored;
    }
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cGameSystemTest, MissingOrNewerFileFails)
{
    DeleteFileA(g_lpSystemDataPath);
    EXPECT_FALSE(LoadGameSystemData());
    cByteBuilder b;
    b.I32(DATA_VERSION + 1);
    ASSERT_TRUE(b.WriteTo(g_lpSystemDataPath));
    EXPECT_FALSE(LoadGameSystemData());
    EXPECT_TRUE(g_bFileTooNew);
}

} // namespace
