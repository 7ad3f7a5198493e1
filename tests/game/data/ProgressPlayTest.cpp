#include "framework/Base.h"
#include "game/data/Progress.h"
#include "framework/Failure.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/StageForPlay.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cProgressPlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        g_hMainWnd = m_Window.Handle();
        g_SystemData = cEdSystem();
        g_WorldMap = cEdWorldMap();
    }
    void TearDown() override
    {
        g_SystemData = cEdSystem();
        g_WorldMap = cEdWorldMap();
        ResetGameDataState();
    }
    cTestMainWindow m_Window;
};

TEST_F(cProgressPlayTest, StagePathsAndRecordNames)
{
    struct CASE {
        const char* lpPath;
        int n1, n2, n3;
        const char* lpStage;
        int bNumbered;
        const char* lpRecord;
    };
    const CASE cases[] = {
        { "data\\stg4\\c03-1.stg4_962", 0, 0, 0, "data\\stg4\\c03.", 1, "data\\stg4\\c03." },
        { "data\\stg4\\Boss.stg4_962", 0, 0, 0, "data\\stg4\\Boss.", 0, "data\\stg4\\Boss." },
        { "data\\stg4\\my-1st.stg4_962", 0, 0, 0, "data\\stg4\\my.", 1, "data\\stg4\\my." },
        { "data\\stg4\\Boss.stg4_962", 1, 5, 3, "data\\stg4\\Boss.", 0, "data\\stg4\\Boss_c005_3." },
        { "data\\stg4\\a.stg4_962", 1, 12, -2, "data\\stg4\\a.", 0, "data\\stg4\\a_c012_-2." },
        { "data\\stg4\\a-1-1.stg4_962", 0, 0, 0, "data\\stg4\\a-1.", 1, "data\\stg4\\a-1." },
        { "noext", 0, 0, 0, "", 0, "" },
        { "noext", 1, 1, 1, "", 0, "_c001_1" },
        { nullptr, 0, 0, 0, "", 0, "" },
    };
    for (const CASE& c : cases) {
        cProgress p;
        p.SetStage(c.lpPath, c.n1, c.n2, c.n3);
        EXPECT_EQ(c.lpStage, p.m_strStagePath) << (c.lpPath ? c.lpPath : "null");
        EXPECT_EQ(c.bNumbered, p.m_bNumbered) << (c.lpPath ? c.lpPath : "null");
        EXPECT_EQ(c.lpRecord, p.m_strRecordName) << (c.lpPath ? c.lpPath : "null");
        EXPECT_EQ(c.n2, p.m_nCmdValue2);
    }
}

TEST_F(cProgressPlayTest, BestScorePerRecordName)
{
    cProgress p;
    p.RecordStageResult("s.", "s.", 0, 0, 0, 500);
    p.RecordStageResult("s.", "s.", 0, 0, 0, 300);
    p.RecordStageResult("s.", "s.", 0, 0, 0, 800);
    p.RecordStageResult("s.", "s_c001_1.", 1, 1, 1, 50);
    ASSERT_EQ(2u, p.m_vStageRecord.size());
    EXPECT_EQ(800, p.GetBestScore("s."));
    EXPECT_EQ(50, p.GetBestScore("s_c001_1."));
    EXPECT_EQ(0, p.GetBestScore("none."));
    EXPECT_EQ(850, p.m_nBestTotal);
    EXPECT_EQ(1, p.m_vStageRecord[1].m_nCmdValue1);
}

TEST_F(cProgressPlayTest, TheBestTotalCountsOnlyStagesTheMapStillStarts)
{
    g_WorldMap.m_vEvent.resize(1);
    cEdWorldEvent& event = g_WorldMap.m_vEvent[0];
    event.m_vPage.resize(3);
    event.m_vPage[0].m_nType = WORLD_EVENT_WORLD;
    event.m_vPage[0].m_strStartStage = "data\\stg4\\a-1.stg4_962";
    event.m_vPage[1].m_nType = WORLD_EVENT_WORLD;
    event.m_vPage[1].m_strStartStage = "data\\stg4\\b.stg4_962";
    event.m_vPage[1].m_nVariationOn = 1;
    event.m_vPage[1].m_nVariationVar = 5;
    event.m_vPage[1].m_nVariationValue = 3;
    event.m_vPage[2].m_nType = WORLD_EVENT_ROAD;
    event.m_vPage[2].m_strStartStage = "data\\stg4\\c.stg4_962";
    cProgress p;
    p.RecordStageResult("data\\stg4\\a.", "data\\stg4\\a.", 0, 0, 0, 1);
    p.RecordStageResult("data\\stg4\\b.", "data\\stg4\\b_c005_3.", 1, 5, 3, 10);
    p.RecordStageResult("data\\stg4\\b.", "data\\stg4\\b.", 0, 0, 0, 100);
    p.RecordStageResult("data\\stg4\\b.", "data\\stg4\\b_c005_4.", 1, 5, 4, 1000);
    p.RecordStageResult("data\\stg4\\c.", "data\\stg4\\c.", 0, 0, 0, 10000);
    p.RecountBestTotal();
    EXPECT_EQ(11, p.m_nBestTotal);
}

TEST_F(cProgressPlayTest, StageStartAndRetry)
{
    g_SystemData.m_bStoryResetVars = 0;
    g_SystemData.m_bChallengeResetVars = 1;
    struct CASE {
        BOOL bFull;
        int nMode;
        int nExpectVar, nExpectLives;
    };
    const CASE cases[] = {
        { TRUE, PLAY_STORY, 1, 3 },
        { FALSE, PLAY_STORY, 9, 1 },
        { FALSE, PLAY_CHALLENGE, 1, 1 },
        { FALSE, 7, 1, 1 },
    };
    for (const CASE& c : cases) {
        cProgress p;
        p.m_vnCommonVar[4] = 1;
        p.m_nLives = 3;
        p.m_nTotalScore = 100;
        p.SaveStageStart();
        p.m_vnCommonVar[4] = 9;
        p.m_nLives = 1;
        p.m_nTotalScore = 250;
        EXPECT_EQ(100, p.RestoreStageStart(c.bFull, c.nMode));
        EXPECT_EQ(100, p.m_nTotalScore);
        EXPECT_EQ(c.nExpectVar, p.m_vnCommonVar[4]) << c.bFull << c.nMode;
        EXPECT_EQ(c.nExpectLives, p.m_nLives) << c.bFull << c.nMode;
    }
    cProgress p;
    p.m_nTotalScore = p.m_nTotalRestTime = p.m_nTotalClearTime = p.m_nTotalRestHp = p.m_nTotalRestSp = 5;
    p.m_nBestTotal = 5;
    p.ClearStageTotals();
    EXPECT_EQ(0, p.m_nTotalScore + p.m_nTotalRestTime + p.m_nTotalClearTime + p.m_nTotalRestHp + p.m_nTotalRestSp);
    EXPECT_EQ(5, p.m_nBestTotal);
}

TEST_F(cProgressPlayTest, CarriedPlayerState)
{
    g_SystemData.m_bbStock.assign(25, 0);
    for (int nItem : { 0, 4, 11, 13, 21, 22, 23 }) g_SystemData.m_bbStock[nItem] = 1;
    cEdChara running;
    running.m_sGraphic = 0;
    running.m_cSheet = 2;
    running.m_sGraphicOffset = 7;
    running.m_nHp = 50;   // item 13
    running.m_nSp = 60;   // item 14, not carried
    running.m_vFlow.resize(2);
    running.m_vFlow[1].m_strMemo = "flow";
    cProgress p;
    p.StorePlayerState(0, running, 30, 40, 5, 1, 2, 77, 4, 9);
    EXPECT_EQ(1, p.m_bPlayerSaved);
    const cPlayerSave& save = p.m_vPlayerSave[0];
    EXPECT_EQ(30, save.m_nCarry11);
    EXPECT_EQ(0, save.m_nCarry12);
    EXPECT_EQ(77, save.m_nCarry22);
    EXPECT_EQ(4, save.m_nCarry23);
    EXPECT_EQ(0, save.m_nCarry24);
    EXPECT_EQ(5, save.m_Chara.m_sInitEffect);
    EXPECT_EQ(1, save.m_Chara.m_cInitEffectType);
    EXPECT_EQ(2, save.m_Chara.m_cInitEffectLoop);
    EXPECT_EQ(2u, save.m_Chara.m_vFlow.size());
    std::vector<int> vFlags(25, 0);
    for (int nItem : { 0, 4, 11, 13, 21, 22, 23 }) vFlags[nItem] = 1;
    EXPECT_EQ(vFlags, p.m_vnCarrySaved);

    cEdChara hero;
    hero.m_nSp = 3;
    p.m_nLives = 1;
    g_PlayStage.m_nTimeLimit = 500;
    p.RestorePlayerState(0, hero);
    EXPECT_EQ(1, hero.m_sGraphic) << "a stored graphic 0 becomes 1";
    EXPECT_EQ(2, hero.m_cSheet);
    EXPECT_EQ(7, hero.m_sGraphicOffset);
    EXPECT_EQ(50, hero.m_nHp);
    EXPECT_EQ(3, hero.m_nSp);
    EXPECT_EQ(5, hero.m_sInitEffect);
    ASSERT_EQ(2u, hero.m_vFlow.size());
    EXPECT_EQ("flow", hero.m_vFlow[1].m_strMemo);
    EXPECT_EQ(4, p.m_nLives);
    EXPECT_EQ(77, g_PlayStage.m_nTimeLimit);

    int nHp = -1, nSp = -1;
    p.GetSavedHpSp(0, &nHp, &nSp);
    EXPECT_EQ(30, nHp);
    EXPECT_EQ(-1, nSp);

    // The drop switches forget what they name.
    g_SystemData.m_bbStockReset.assign(25, 0);
    g_SystemData.m_bbStockReset[11] = 1;
    g_SystemData.m_bbStockReset[13] = 1;
    p.DropCarriedItems();
    nHp = -1;
    p.GetSavedHpSp(0, &nHp, &nSp);
    EXPECT_EQ(-1, nHp);
    cEdChara hero2;
    p.RestorePlayerState(0, hero2);
    EXPECT_EQ(cEdChara().m_nHp, hero2.m_nHp);
    EXPECT_EQ(2, hero2.m_cSheet);

    // Nothing stored: nothing given back.
    cProgress fresh;
    cEdChara hero3;
    hero3.m_sGraphic = 0;
    fresh.RestorePlayerState(0, hero3);
    EXPECT_EQ(0, hero3.m_sGraphic);
    g_PlayStage.m_nTimeLimit = 0;
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cProgressPlayTest, RestartingTheWorldMap)
{
    g_WorldMap.m_nStartX = 4;
    g_WorldMap.m_nStartY = 6;
    cProgress p;
    p.m_vnMapCleared[3] = 1;
    p.m_vnMapCleared[0] = 0;
    p.RestartWorldMap();
    p.RestartWorldMap();
    EXPECT_EQ(2, p.m_nMapRound);
    EXPECT_EQ(1, std::count(p.m_vnMapCleared.begin(), p.m_vnMapCleared.end(), 1));
    EXPECT_EQ(1, p.m_vnMapCleared[0]);
    EXPECT_EQ(4, p.m_nMapX);
    EXPECT_EQ(6, p.m_nMapY);
}

TEST_F(cProgressPlayTest, RankingTableSelection)
{
    struct CASE {
        std::vector<BYTE> items;
        int nFrom, nSteps, nExpect;
    };
    const CASE cases[] = {
        { { 0, 1, 0, 1, 0 }, 4, 1, 1 },
        { { 0, 1, 0, 1, 0 }, 1, -1, 3 },
        { { 0, 1, 0, 1, 0 }, 1, 2, 1 },
        { { 0, 1, 0, 1, 0 }, 0, 0, 1 },
        { { 0, 1, 0, 1, 0 }, 3, 0, 3 },
        { { 0, 0, 0, 0, 0 }, 2, 1, 2 },
        // Fewer than five flags: the missing tables are off.
        { { 0, 1 }, 3, 1, 1 },
        { { }, 3, 1, 3 },
        // More than five: only the first five count.
        { { 0, 0, 0, 0, 0, 1, 1 }, 2, 1, 2 },
        // A table number from outside 0..4 starts from a wrapped one.
        { { 1, 0, 0, 0, 1 }, 9, 0, 0 },
    };
    for (const CASE& c : cases) {
        g_SystemData.m_vModeRankings.At(PLAY_STORY).m_bbItems = cVector<BYTE>(c.items.begin(), c.items.end());
        cProgress p;
        p.m_nRankingTable = c.nFrom;
        p.SelectRankingTable(PLAY_STORY, c.nSteps);
        EXPECT_EQ(c.nExpect, p.m_nRankingTable) << c.nFrom << " " << c.nSteps << " " << c.items.size();
    }
    EXPECT_FALSE(g_bFatalError);
}

} // namespace
