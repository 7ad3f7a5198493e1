#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/actors/ObjectCommands.h"
#include "game/actors/StatusCommands.h"

#include <gtest/gtest.h>

namespace {

cEdFlowCmd StatusCmd(int nKind, const std::vector<std::pair<int, int>>& params, int nCount)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = CMD_FAMILY_FLOW;
    cmd.m_nKind = (char)nKind;
    cmd.m_vecParam.assign(nCount, 0);
    for (const auto& p : params) {
        cmd.m_vecParam[p.first] = p.second;
    }
    return cmd;
}

} // namespace

TEST(StageCommands, StatusOperationsDriveTheAutomaticScroll)
{
    cEdStage st = MakeStage(40, 15, 1, 1, 13, 14);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    ASSERT_EQ(0, play.m_ScrollX.m_bAuto);
    cActor& hero = *play.FirstPlayer();
    // 横スクロール速度 = 50 (tenths of a pixel a frame), then the horizontal
    // automatic scrolling on.
    DoChangeStatus(hero, StatusCmd(22, { { 3, 5 }, { 4, 1 }, { 7, 50 } }, 22));
    EXPECT_EQ(50, play.m_Status.m_nScrollSpeedX);
    EXPECT_EQ(0, play.m_ScrollX.m_bAuto);
    DoChangeStatus2(hero, StatusCmd(23, { { 0, 5 }, { 1, 0 }, { 2, 1 } }, 5));
    EXPECT_EQ(1, play.m_ScrollX.m_bAuto);
    EXPECT_DOUBLE_EQ(5.0 / play.m_Constants.m_dTime, play.m_ScrollX.m_dAutoSpeed);
    // And off again.
    DoChangeStatus2(hero, StatusCmd(23, { { 0, 5 }, { 1, 0 }, { 2, 0 } }, 5));
    EXPECT_EQ(0, play.m_ScrollX.m_bAuto);
    EXPECT_EQ(0.0, play.m_ScrollX.m_dAutoSpeed);
}

TEST(StageCommands, AnXChangeIntoAWallOfTheStageLeavesTheCharacter)
{
    cEdStage st = MakeStage(20, 15, 1, 1, 13, 14);
    st.m_vBlockCell.push_back(MakeBlock(8, 13));
    st.m_vCharaCell.push_back(MakeChara(5, 13, CONTROL_COMPUTER));
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    ASSERT_EQ(1u, play.m_Charas.size());
    cChara& c = play.m_Charas.front();
    const double x0 = c.m_dX, y0 = c.m_dY;
    // Absolute X (stage pixels) = the centre of cell 8: inside the wall.
    DoChangeStatus(c, StatusCmd(22, { { 4, 6 }, { 7, 8 * 32 + 16 }, { 18, 1 } }, 22));
    EXPECT_EQ(x0, c.m_dX);
    EXPECT_EQ(y0, c.m_dY);
    // The centre of cell 6: free, so the box's left is 320 + 208 − half its width.
    DoChangeStatus(c, StatusCmd(22, { { 4, 6 }, { 7, 6 * 32 + 16 }, { 18, 1 } }, 22));
    EXPECT_EQ(320 + 208 - c.m_nWidth / 2, c.m_dX);
    EXPECT_EQ(y0, c.m_dY);
}

TEST(StageCommands, BackgroundsShownAndHiddenInThePlayCopyOnly)
{
    cEdStage st = MakeStage(20, 15, 1, 1, 13, 14);
    st.m_vBackground.resize(2);
    st.m_vBackground[0].m_nShowFromStart = 1;
    st.m_vBackground[1].m_nShowFromStart = 0;
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    cActor& hero = *play.FirstPlayer();
    DoChangeBackground(hero, StatusCmd(34, { { 0, 1 }, { 1, 1 } }, 2)); // hide the first
    DoChangeBackground(hero, StatusCmd(34, { { 0, 2 }, { 1, 2 } }, 2)); // toggle the second
    DoChangeBackground(hero, StatusCmd(34, { { 0, 3 }, { 1, 0 } }, 2)); // no third: nothing
    EXPECT_EQ(0, play.Background(0)->m_nShowFromStart);
    EXPECT_EQ(1, play.Background(1)->m_nShowFromStart);
    EXPECT_EQ(nullptr, play.Background(2));
    // The loaded stage keeps its flags, so a retry starts from them.
    EXPECT_EQ(1, st.m_vBackground[0].m_nShowFromStart);
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    EXPECT_EQ(1, play.Background(0)->m_nShowFromStart);
    EXPECT_EQ(0, play.Background(1)->m_nShowFromStart);
}

TEST(StageCommands, TimeAndLivesChangedByACommandStayChanged)
{
    cEdStage st = MakeStage(20, 15, 1, 1, 13, 14);
    st.m_nTimeLimitOn = 1;
    st.m_nTimeLimit = 50;
    cStagePlay play;
    play.m_nLives = 3;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    ASSERT_TRUE(play.CheckLives());
    cActor& hero = *play.FirstPlayer();
    DoChangeStatus(hero, StatusCmd(22, { { 3, 5 }, { 4, 0 }, { 7, 200 } }, 22)); // 時間 = 200
    DoChangeStatus(hero, StatusCmd(22, { { 3, 5 }, { 4, 4 }, { 5, 1 }, { 7, 5 } }, 22)); // 残り人数 + 5
    for (int i = 0; i < play.m_nFrameRate; i++) {
        play.PlayFrame(0, 0);
    }
    // A second has passed since the command set 200.
    EXPECT_EQ(199, play.m_nTime);
    EXPECT_EQ(199, play.m_Status.m_nTime);
    EXPECT_EQ(7, play.m_nLives);
}

// Shown pictures and text windows that stay until the decide key go at its
// press in a play frame (not while it is held); those until the stage ends
// stay until the stage is set up again; timed ones keep their time.
TEST(StageCommands, TheDecideKeyEndsWhatIsShownUntilItAndTheStageEndEndsTheRest)
{
    cEdStage st = MakeStage(20, 15, 1, 1, 13, 14);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    for (int nMode = 0; nMode < 3; nMode++) {
        cPictureStart p;
        p.m_nPicture = 1;
        p.m_nMode = nMode;
        p.m_nFrames = 600;
        ASSERT_NE(0, play.ShowPicture(p));
        cMessageSettings m;
        m.m_nKind = MESSAGE_TEXT;
        m.m_strText = "A";
        m.m_nMode = nMode;
        m.m_nFrames = 600;
        play.m_Overlays.m_Messages.emplace_back();
        play.m_Overlays.m_Messages.back().Init(m, nullptr);
    }
    auto modes = [&play]() {
        std::vector<int> v;
        for (const cShownPicture& s : play.m_Overlays.m_Pictures) {
            v.push_back(s.m_View.m_nMode);
        }
        for (const cMessageWin& w : play.m_Overlays.m_Messages) {
            v.push_back(10 + w.m_Set.m_nMode);
        }
        return v;
    };
    const WORD DECIDE = 1, OTHER = 2;
    play.PlayFrame(0, OTHER);
    EXPECT_EQ((std::vector<int>{ 0, 1, 2, 10, 11, 12 }), modes());
    play.PlayFrame(0, DECIDE | OTHER);
    EXPECT_EQ((std::vector<int>{ 1, 2, 11, 12 }), modes());
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    EXPECT_TRUE(modes().empty());
    for (int nMode = 0; nMode < 3; nMode++) {
        cPictureStart p;
        p.m_nMode = nMode;
        p.m_nFrames = 600;
        play.ShowPicture(p);
    }
    // A key held from the frame before counts only once it is pressed again.
    play.m_Overlays.m_wLastButtons = DECIDE;
    play.PlayFrame(0, DECIDE);
    play.PlayFrame(0, DECIDE | OTHER);
    EXPECT_EQ((std::vector<int>{ 0, 1, 2 }), modes());
    play.PlayFrame(0, 0);
    play.PlayFrame(0, OTHER | DECIDE);
    EXPECT_EQ((std::vector<int>{ 1, 2 }), modes());
    for (int i = 0; i < 100; i++) {
        play.PlayFrame(0, (i & 1) ? DECIDE : 0);
    }
    EXPECT_EQ((std::vector<int>{ 1, 2 }), modes());
}
