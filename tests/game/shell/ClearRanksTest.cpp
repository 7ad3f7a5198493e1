#include "framework/Base.h"
#include "game/shell/ClearRanks.h"
#include "editor/data/EdStage.h"
#include "game/data/GameSystem.h"
#include "game/shell/Ranking.h"
#include "game/stage/StagePlay.h"

#include <gtest/gtest.h>

// The clear's values against the five tables: score 990 enters a full
// table of 1000..981 at row 11 (below the equal 990 of row 10) and the
// remaining time 5 an empty table at row 0; the clear time's table is off
// for the play mode, the HP table off for the stage, and SP 3 is below
// every entry of a full table.
TEST(ClearRanks, EachTableTheModeAndTheStageUseGivesItsRow)
{
    const cVector<cModeRanking> saved = g_SystemData.m_vModeRankings;
    g_SystemData.m_vModeRankings.resize(3);
    cModeRanking& mode = g_SystemData.m_vModeRankings[2];
    mode.m_bOn = 1;
    mode.m_bbItems.assign(5, 1);
    mode.m_bbItems[2] = 0;

    cRanking ranking;
    ranking.Reset();
    for (int i = 0; i < 20; i++) {
        ranking.m_vTables[0].Insert("x", 1000 - i);
        ranking.m_vTables[4].Insert("y", 1000);
    }
    cEdStage stage;
    stage.Reset();
    stage.m_vRankingItem.assign(5, 1);
    stage.m_vRankingItem[3] = 0;

    cStagePlay play;
    play.m_lpStage = &stage;
    const int scores[5] = { 990, 5, 100, 7, 3 };
    for (int i = 0; i < 5; i++) {
        play.m_nRankScore[i] = scores[i];
    }
    // Not asked for (a test play, or not the last stage): nothing.
    FindClearRanks(play, 2, ranking);
    EXPECT_EQ(-1, play.m_nRankPos[0]);
    EXPECT_EQ(0, play.m_bRankNew);

    play.m_bRankWanted = 1;
    FindClearRanks(play, 2, ranking);
    const int expected[5] = { 11, 0, -1, -1, -1 };
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(expected[i], play.m_nRankPos[i]) << i;
    }
    EXPECT_EQ(1, play.m_bRankNew);

    // Rankings off for the play mode: no table is asked.
    for (int& n : play.m_nRankPos) {
        n = -1;
    }
    play.m_bRankNew = 0;
    play.m_bRankWanted = 1;
    mode.m_bOn = 0;
    FindClearRanks(play, 2, ranking);
    EXPECT_EQ(-1, play.m_nRankPos[0]);
    EXPECT_EQ(0, play.m_bRankNew);
    g_SystemData.m_vModeRankings = saved;
}
