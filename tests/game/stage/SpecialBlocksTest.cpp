#include "framework/Base.h"
#include "StageTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

std::vector<int> g_vSounds;
void RecordSound(int n) { g_vSounds.push_back(n); }

// The hero standing on a floor of plain blocks at speed level S.
struct BlockFixture : testing::Test {
    void Start(int S)
    {
        st = MakeStage(30, 15, S, 5, 11, 12);
        st.m_nShowStage = st.m_nShowReady = 0;
        cEdItem gem;
        gem.m_sGraphic = 1;
        gem.m_sSound = 7;
        st.m_vItemPalette.push_back(gem);
        nGem = (short)(st.m_vItemPalette.size() - 1);
        play.m_nLives = 3;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
        play.m_pfnPlaySound = RecordSound;
        g_vSounds.clear();
        Frames(60);
        ASSERT_EQ(0, Hero().m_nDead);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++) {
            play.Update(0, 0);
        }
    }
    cPlayer& Hero() { return play.m_Players.front(); }
    // The floor cell (row 12) under the middle of the hero's feet, and its
    // neighbours.
    int FloorIndex()
    {
        const int x = (int)(Hero().m_dX + Hero().m_dRight) / 2;
        return (x >> 5) + ((12 + MAP_MARGIN_CELLS) << play.m_Map.Shift());
    }
    cBlockCell& Floor(int dx = 0) { return *play.CellAt(FloorIndex() + dx); }
    int ItemsGiven() const { return (int)std::count(g_vSounds.begin(), g_vSounds.end(), 7); }
    cEdStage st;
    cStagePlay play;
    short nGem = 0; // the gem's entry in the stage's item palette
};

} // namespace

// A spring of X = 4 plays system sound 10 and throws the hero up four half
// blocks (64 pixels); at speed level 10 no speed limit cuts the jump short.
TEST_F(BlockFixture, ASpringOfFourLiftsFourHalfBlocks)
{
    Start(10);
    Floor().m_cAction = 1;
    Floor().m_nActionValue = 4;
    const double y0 = Hero().m_dY;
    double yTop = y0;
    for (int i = 0; i < 40; i++) {
        play.Update(0, 0);
        yTop = std::min(yTop, Hero().m_dY);
    }
    ASSERT_FALSE(play.m_SystemSounds.empty());
    EXPECT_EQ(10, play.m_SystemSounds.front());
    EXPECT_NEAR(64.0, y0 - yTop, 1.0);
}

// The action of the block under the feet, one call at S = 10, from the
// hero's horizontal speed and inertia before the call.
TEST_F(BlockFixture, BlockActionsChangeTheHerosSpeed)
{
    Start(10);
    struct {
        const char* lpName;
        int nAction, X;
        double dSpeed, dInertia;
        int nEffect;
        double dFactor;
        int nSteps;
        double dSpeedAfter, dInertiaAfter;
        int bNoJump;
    } cases[] = {
        { "none", 0, 0, 1.0, 0.5, 0, 0, 0, 1.0, 0.5, 0 },
        { "no jump", 2, 0, 1.0, 0.5, 0, 0, 0, 1.0, 0.5, 1 },
        { "speed 50 %", 3, 50, 2.0, 0.5, 3, 0.5, 9, 1.0, 0.5, 0 },
        // 10 x 0.1 / 10 = 0.1 pixel a sub-step; inertia against it stops.
        { "conveyor left 10", 4, 10, 0.0, 0.5, 4, 0.1, 9, -0.1, 0.0, 0 },
        { "conveyor right 10", 5, 10, 0.0, -0.5, 5, 0.1, 9, 0.1, 0.0, 0 },
        { "conveyor right, inertia with it", 5, 10, 0.0, 0.5, 5, 0.1, 9, 0.1, 0.5, 0 },
        { "unknown action", 9, 10, 1.0, 0.5, 0, 0, 0, 1.0, 0.5, 0 },
    };
    cPlayer& p = Hero();
    cBlockCell& cell = Floor();
    for (const auto& c : cases) {
        cell.m_cAction = (char)c.nAction;
        cell.m_nActionValue = c.X;
        p.m_pGroundCell = &cell;
        p.m_nBlockSteps = 0;
        p.m_nBlockEffect = 0;
        p.m_dBlockFactor = 0;
        p.m_bNoJump = 1; // cleared by every block but the no-jump one
        p.m_dSpeedX = c.dSpeed;
        p.m_dMoveX = c.dInertia;
        EXPECT_EQ(0, play.ApplyBlockAction(p)) << c.lpName;
        EXPECT_EQ(c.nEffect, p.m_nBlockEffect) << c.lpName;
        EXPECT_DOUBLE_EQ(c.dFactor, p.m_dBlockFactor) << c.lpName;
        EXPECT_EQ(c.nSteps, p.m_nBlockSteps) << c.lpName;
        EXPECT_DOUBLE_EQ(c.dSpeedAfter, p.m_dSpeedX) << c.lpName;
        EXPECT_DOUBLE_EQ(c.dInertiaAfter, p.m_dMoveX) << c.lpName;
        EXPECT_EQ(c.bNoJump, p.m_bNoJump) << c.lpName;
    }
    // A running effect goes on for its S sub-steps without a new start:
    // the conveyor right of 10 after its first sub-step.
    p.m_pGroundCell = nullptr;
    p.m_nBlockEffect = 5;
    p.m_dBlockFactor = 0.1;
    p.m_nBlockSteps = 9;
    for (int i = 0; i < 9; i++) {
        p.m_dSpeedX = 0;
        play.ApplyBlockAction(p);
        EXPECT_DOUBLE_EQ(0.1, p.m_dSpeedX) << i;
    }
    EXPECT_EQ(0, p.m_nBlockSteps);
    p.m_dSpeedX = 0;
    play.ApplyBlockAction(p);
    EXPECT_DOUBLE_EQ(0, p.m_dSpeedX);
}

// A conveyor of X = 10 at S = 10 carries the standing hero 0.1 pixel a
// sub-step, 1.0 pixel a frame. The effect is renewed in the first sub-step
// that finds the ground cell under the feet, so a renewal that comes while
// the hero hovers a fraction of a pixel above the floor (no ground cell)
// gives that frame 0.9.
TEST_F(BlockFixture, AConveyorOfTenCarriesOnePixelAFrame)
{
    Start(10);
    for (int dx = -2; dx <= 2; dx++) {
        Floor(dx).m_cAction = 5;
        Floor(dx).m_nActionValue = 10;
    }
    Frames(2);
    int nWhole = 0;
    for (int i = 0; i < 12; i++) {
        const double x0 = Hero().m_dX;
        Frames(1);
        const double d = Hero().m_dX - x0;
        EXPECT_TRUE(std::fabs(d - 1.0) < 1e-9 || std::fabs(d - 0.9) < 1e-9) << d;
        nWhole += std::fabs(d - 1.0) < 1e-9 ? 1 : 0;
    }
    EXPECT_GE(nWhole, 10);
}

// The item of the block under the feet: taken when stepped on, again after
// every further S x 60 sub-steps on the same cell; another cell under the
// feet or leaving the ground ends the pause at once.
TEST_F(BlockFixture, ABlockItemIsTakenOnceASecondWhileStandingOnIt)
{
    Start(1);
    cPlayer& p = Hero();
    cBlockCell& cell = Floor();
    cell.m_cItemSrc = 2; // the stage's palette
    cell.m_sItemIndex = nGem;
    auto stand = [&](cBlockCell* lpLast, cBlockCell* lpPrev) {
        p.m_pGroundCell = &cell;
        p.m_pLastGroundCell = lpLast;
        p.m_pPrevGroundCell = lpPrev;
        p.m_nAirborne = 0;
    };
    g_vSounds.clear();
    stand(&cell, &cell);
    EXPECT_EQ(0, play.PickBlockItem(p));
    EXPECT_EQ(1, ItemsGiven());
    for (int i = 2; i <= 60; i++) {
        play.PickBlockItem(p);
    }
    EXPECT_EQ(1, ItemsGiven());
    play.PickBlockItem(p); // the 61st sub-step: a second later
    EXPECT_EQ(2, ItemsGiven());

    // Stepping onto another cell ends the pause: the next call gives it.
    play.PickBlockItem(p);
    EXPECT_EQ(2, ItemsGiven());
    cBlockCell& other = Floor(1);
    stand(&cell, &other);
    play.PickBlockItem(p);
    EXPECT_EQ(0, p.m_nBlockItemPause);
    stand(&cell, &cell);
    play.PickBlockItem(p);
    EXPECT_EQ(3, ItemsGiven());

    // Leaving the ground ends it too.
    p.m_nAirborne = 1;
    play.PickBlockItem(p);
    EXPECT_EQ(0, p.m_nBlockItemPause);
    stand(&cell, &cell);
    play.PickBlockItem(p);
    EXPECT_EQ(4, ItemsGiven());

    // A spring that holds an item gives it in the same call.
    cell.m_cAction = 1;
    cell.m_nActionValue = 2;
    p.m_nBlockItemPause = 0;
    p.m_nBlockSteps = 0;
    play.ApplyBlockAction(p);
    EXPECT_EQ(5, ItemsGiven());
}

// Items touched: one of "何回でも取れる" once per continuous touch, one of
// "1回だけ取れる" once and then gone, one of "取れない" never.
TEST_F(BlockFixture, ItemsTouchedByTheHero)
{
    Start(1);
    cPlayer& p = Hero();
    p.m_ItemBox.m_Edges = { p.m_dX, p.m_dY, p.m_dRight, p.m_dBottom };
    const cEdItem& def = st.m_vItemPalette[(size_t)nGem];
    struct {
        int nType;
        int nTouches;     // calls while touching, then one apart, then one touching
        int nGiven;
        size_t nLeft;     // items left in the list
    } cases[] = {
        { PICKUP_ALWAYS, 3, 2, 1 },
        { PICKUP_ONCE, 3, 1, 0 },
        { PICKUP_NEVER, 3, 0, 1 },
    };
    for (const auto& c : cases) {
        play.m_Items.clear();
        p.m_TouchedItems.clear();
        play.m_Items.emplace_back();
        cItem& it = play.m_Items.back();
        it.Init(77, &def, FALSE);
        it.m_Def.m_cPickupType = (char)c.nType;
        it.m_nAppeared = 1;
        auto placeItem = [&](double dx) {
            for (cItem& i : play.m_Items) {
                i.m_dX = p.m_dX + dx;
                i.m_dRight = i.m_dX + 31;
                i.m_dY = p.m_dY;
                i.m_dBottom = p.m_dBottom;
            }
        };
        g_vSounds.clear();
        placeItem(4);
        for (int i = 0; i < c.nTouches; i++) {
            EXPECT_EQ(0, play.TouchItems(p));
        }
        placeItem(100);
        play.TouchItems(p);
        placeItem(4);
        play.TouchItems(p);
        EXPECT_EQ(c.nGiven, ItemsGiven()) << c.nType;
        EXPECT_EQ(c.nLeft, play.m_Items.size()) << c.nType;
    }
}
