#include "framework/Base.h"
#include "StageTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A 40 x 30 stage (map 60 x 50, stride 64) with no floor; actors made here.
struct CollisionFixture : testing::Test {
    CollisionFixture()
    {
        st = MakeStage(40, 30, 2, 1, 1, -1);
        EXPECT_TRUE(play.SetupStage(st, nullptr));
    }
    void Put(int col, int row, int nType = BLOCK_TYPE_SOLID)
    {
        cBlockCell* c = play.CellAtColRow(col, row);
        ASSERT_NE(nullptr, c);
        c->m_sGraphic = 1;
        c->m_cBlockType = (char)nType;
        play.m_Map.Refresh((int)(c - play.m_Map.m_Cells.data()));
    }
    // A computer character with a w x h box at map pixel (x, y).
    cChara& Make(double x, double y, int nGiant = 1, int nControl = CONTROL_COMPUTER)
    {
        cEdChara def = MakeChara(0, 0, nControl);
        def.m_cGiant = (char)nGiant;
        play.m_Charas.emplace_back();
        cChara& c = play.m_Charas.back();
        c.Init(100 + (int)play.m_Charas.size(), &def, nullptr, x, y, 0, nullptr);
        c.m_nBaseWidth = c.m_nBaseHeight = 32;
        c.m_nWidth = c.m_nHeight = 32 * nGiant;
        c.m_dX = x;
        c.m_dY = y;
        c.ClampX();
        c.ClampY();
        return c;
    }
    cEdStage st;
    cStagePlay play;
};

} // namespace

TEST_F(CollisionFixture, VerticalEdgeProbesOfAGiantCharacter)
{
    // Factor 3: probes at top, +31, +62, +93 down the left edge.
    cChara& c = Make(20 * 32, 20 * 32 + 2, 3);
    const int x = (int)c.m_dX, top = (int)c.m_dY;
    struct {
        int dy;
        bool found;
    } cases[] = { { 0, true }, { 31, true }, { 62, true }, { 93, true }, { 94 + 32, false } };
    for (const auto& k : cases) {
        for (size_t i = 0; i < play.m_Map.m_Cells.size(); i++) {
            play.m_Map.m_Cells[i].m_sGraphic = 0;
            play.m_Map.m_Cells[i].m_cBlockType = 0;
            play.m_Map.Refresh((int)i);
        }
        Put(20, (top + k.dy) >> 5);
        const int n = play.FindEdgeBlockCell(c, x, top, x, top + 95);
        EXPECT_EQ(k.found, n == 20 + (((top + k.dy) >> 5) << 6)) << k.dy;
    }
    // The deadly cell beats a solid one further up.
    Put(20, (top >> 5));
    Put(20, (top + 93) >> 5, BLOCK_TYPE_DEADLY);
    EXPECT_EQ(20 + (((top + 93) >> 5) << 6), play.FindEdgeBlockCell(c, x, top, x, top + 95));
}

TEST_F(CollisionFixture, FootProbeOfAGiantPlayerUsesFivePoints)
{
    // Factor 3 (odd): 5 points at width / 4; the one nearest the centre wins a tie.
    cChara& c = Make(20 * 32, 20 * 32, 3, CONTROL_PLAYER);
    const int row = (int)c.m_dBottom >> 5;
    Put(20, row);
    Put(22, row);
    Put(23, row);
    // Probes at +0, +24, +48, +72, +95: columns 20, 20, 21, 22, 22; the second
    // is nearest the centre (+47) among the solid ones.
    EXPECT_EQ(20 + (row << 6), play.FindFootBlockCell(c));
    Put(21, row, BLOCK_TYPE_DEADLY);
    EXPECT_EQ(21 + (row << 6), play.FindFootBlockCell(c));
}

TEST_F(CollisionFixture, LeftHitWithAndWithoutTheCrushSwitch)
{
    Put(20, 20);
    Put(20, 21);
    for (BOOL bCompat : { TRUE, FALSE }) {
        play.m_Compat[COMPAT_CRUSH_911] = bCompat;
        cChara& c = Make(20 * 32 + 20, 20 * 32 + 10);
        c.m_dMoveX = -2;
        EXPECT_EQ(0, play.CollideBlockLeft(c));
        EXPECT_EQ(1, c.m_nTouchLeft);
        EXPECT_EQ(0, c.m_dMoveX);
        EXPECT_EQ(0, c.m_nWallSide);
        if (bCompat) {
            EXPECT_DOUBLE_EQ(21 * 32, c.m_dX); // exactly the next cell boundary
        } else {
            // A corner no longer overlaps a block there, so no 0.1 steps.
            EXPECT_NEAR(21 * 32, c.m_dX, 1e-9);
        }
    }
}

TEST_F(CollisionFixture, RightHitStepsBackWhileACornerOverlaps)
{
    Put(22, 20);
    play.m_Compat[COMPAT_CRUSH_911] = TRUE;
    cChara& a = Make(21 * 32 + 5, 20 * 32);
    EXPECT_EQ(0, play.CollideBlockRight(a));
    EXPECT_DOUBLE_EQ(22 * 32 - 1, a.m_dRight); // right edge on the pixel before the block
    EXPECT_EQ(1, a.m_nTouchRight);
    play.m_Compat[COMPAT_CRUSH_911] = FALSE;
    cChara& b = Make(21 * 32 + 5, 20 * 32);
    EXPECT_EQ(0, play.CollideBlockRight(b));
    EXPECT_LT(b.m_dRight, 22 * 32);
    EXPECT_GE(b.m_dRight, 22 * 32 - 1.5 - 1e-9);
}

TEST_F(CollisionFixture, LandingWhileRisingDependsOnTheLandingSwitch)
{
    Put(20, 21);
    for (BOOL bCompat : { FALSE, TRUE }) {
        play.m_Compat[COMPAT_LANDING_676] = bCompat;
        cChara& c = Make(20 * 32, 21 * 32 - 20, 1, CONTROL_PLAYER); // bottom inside the block
        c.m_dSpeedY = -3;
        EXPECT_EQ(0, play.CollideBlockBottom(c));
        EXPECT_EQ(bCompat ? 1 : 0, c.m_nTouchBottom) << bCompat;
        if (bCompat) {
            EXPECT_DOUBLE_EQ(21 * 32 - 1, c.m_dBottom);
            EXPECT_EQ(play.CellAtColRow(20, 21), c.m_pLastGroundCell);
        }
    }
}

TEST_F(CollisionFixture, DeadlyBlocksKillThePlayerAndStopComputers)
{
    Put(20, 20, BLOCK_TYPE_DEADLY);
    cChara& computer = Make(20 * 32 + 20, 20 * 32);
    EXPECT_EQ(0, play.CollideBlockLeft(computer));
    EXPECT_EQ(1, computer.m_nTouchLeft);
    cChara& hero = Make(20 * 32 + 20, 20 * 32, 1, CONTROL_PLAYER);
    EXPECT_EQ(PLAY_MISS, play.CollideBlockLeft(hero));
    cChara& falling = Make(20 * 32, 20 * 32 - 20, 1, CONTROL_PLAYER);
    falling.m_dSpeedY = 2;
    EXPECT_EQ(PLAY_MISS, play.CollideBlocksY(falling));
    // A flier that dies on blocks gets 2 from every side; one that passes
    // through them is never tested.
    Put(22, 20);
    for (int side = 0; side < 4; side++) {
        cChara& f = Make(21 * 32 + 16, 20 * 32);
        f.SetFlight(3);
        f.m_dY = side == 2 ? 20 * 32 + 16 : side == 3 ? 19 * 32 + 16 : 20 * 32;
        f.m_dX = side < 2 ? (side == 0 ? 22 * 32 + 16 : 21 * 32 + 16) : 22 * 32;
        f.ClampX();
        f.ClampY();
        const int r = side == 0 ? play.CollideBlockLeft(f)
            : side == 1         ? play.CollideBlockRight(f)
            : side == 2         ? play.CollideBlockTop(f)
                                : play.CollideBlockBottom(f);
        EXPECT_EQ(PLAY_MISS, r) << side;
        f.SetFlight(1);
        EXPECT_EQ(0, play.CollideBlocksX(f));
        EXPECT_EQ(0, play.CollideBlocksYBoth(f));
    }
}

TEST(Collision, ThePlayerIsKeptInTheView)
{
    // A stage exactly as high as the view, so the view cannot move.
    cEdStage st = MakeStage(40, 15, 2, 1, 1, -1);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    cPlayer& p = play.m_Players.front();
    p.SetFlight(2);
    p.m_dY = play.m_ScrollY.m_dPos + 470;
    p.ClampY();
    EXPECT_EQ(0, play.KeepPlayerInViewY(p));
    EXPECT_EQ(1, p.m_nTouchBottom);
    EXPECT_DOUBLE_EQ(play.m_ScrollY.m_dPos + 480 - p.m_nHeight - 1, p.m_dY);
    // Walking with the view scrolling by itself: crushed against its bottom.
    p.SetFlight(0);
    play.m_ScrollY.m_bAuto = 1;
    p.m_dY = play.m_ScrollY.m_dPos + 470;
    p.ClampY();
    EXPECT_EQ(PLAY_MISS, play.KeepPlayerInViewY(p));
    // Neither flying nor scrolling: not held.
    play.m_ScrollY.m_bAuto = 0;
    p.m_nTouchBottom = 0;
    EXPECT_EQ(0, play.KeepPlayerInViewY(p));
    EXPECT_EQ(0, p.m_nTouchBottom);
}

TEST_F(CollisionFixture, TheCrushTestByTheSwitch)
{
    cChara& c = Make(20 * 32, 20 * 32);
    c.m_nTouchLeft = c.m_nTouchRight = 1;
    play.m_Compat[COMPAT_CRUSH_911] = TRUE;
    EXPECT_TRUE(play.IsCrushed(c));
    play.m_Compat[COMPAT_CRUSH_911] = FALSE;
    EXPECT_FALSE(play.IsCrushed(c)); // touched, not pressed
    c.m_dTouchSpeedLeft = 1;
    EXPECT_TRUE(play.IsCrushed(c));
    c.m_dTouchSpeedRight = 2; // the right one pushes harder away
    EXPECT_FALSE(play.IsCrushed(c));
}
