// What the stage set-up takes from the stage and the progress: the start
// position a clear asked for, and the status bar's switch.
#include "framework/Base.h"
#include "StageTestSupport.h"
#include "editor/data/SystemItems.h"
#include "game/data/Progress.h"
#include "game/stage/PlayScreenDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The start position of the progress (set by a stage's clear command) puts
// the hero on its cell with its facing, wherever the stage places it; the
// stage itself keeps its hero's place.
TEST(SetUp, AForcedStartPositionPutsTheHeroOnItsCellWithItsFacing)
{
    cEdStage moved = MakeStage(30, 15, 2, 3, 5, 12);
    moved.m_vCharaCell.front().m_cFaceRight = 1;
    cEdStage there = MakeStage(30, 15, 2, 7, 9, 12);
    there.m_vCharaCell.front().m_cFaceRight = 0;
    g_Progress = cProgress();
    cStagePlay expected;
    ASSERT_TRUE(expected.SetupStage(there, nullptr));
    g_Progress.m_bStartPos = 1;
    g_Progress.m_nStartX = 7;
    g_Progress.m_nStartY = 9;
    g_Progress.m_nStartDir = 0;
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(moved, nullptr));
    const cPlayer& a = play.m_Players.front();
    const cPlayer& b = expected.m_Players.front();
    EXPECT_EQ(b.m_dX, a.m_dX);
    EXPECT_EQ(b.m_dY, a.m_dY);
    EXPECT_EQ(0, a.m_nDir);
    EXPECT_EQ(3, moved.m_vCharaCell.front().m_sCellX);
    // Facing right (1) the same way.
    g_Progress.m_nStartDir = 1;
    ASSERT_TRUE(play.SetupStage(moved, nullptr));
    EXPECT_EQ(1, play.m_Players.front().m_nDir);
    EXPECT_EQ(b.m_dY, play.m_Players.front().m_dY);
    g_Progress = cProgress();
}

// A stage with "ステータスウインドウを表示する" off draws no status bar.
TEST(SetUp, TheStagesSwitchHidesTheStatusBar)
{
    cVector<cStatusItem> items(5);
    for (cStatusItem& it : items) {
        it.m_bShown = 1;
    }
    cPlayScreenSurfaces s;
    s.m_pStatusItems = &items;
    for (int nOn : { 1, 0 }) {
        cEdStage st = MakeStage(30, 15, 2, 3, 5, 12);
        st.m_nStatusWindow = nOn;
        cStagePlay play;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
        play.DrawScreen(nullptr, s, FALSE, TRUE, FALSE);
        const std::vector<std::string>& v = play.m_DrawLayers;
        EXPECT_EQ(nOn, (int)std::count(v.begin(), v.end(), "status")) << "switch " << nOn;
    }
}
