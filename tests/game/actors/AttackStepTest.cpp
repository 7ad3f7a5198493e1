// A shot's own sub-steps: its range and life, its facing, the horizontal
// hold inside the map, and the faction lists of the attack list.
#include "framework/Base.h"
#include "FakeStage.h"
#include "framework/Failure.h"
#include "game/actors/Attack.h"
#include "game/data/GameConstants.h"

#include <gtest/gtest.h>

namespace {

struct AttackStepFixture : testing::Test {
    AttackStepFixture()
    {
        stage.m_Constants.m_nSteps = 2;
        stage.m_Constants.m_dSteps = 2.0;
        stage.m_Constants.m_dTime = 2.0;
        stage.m_ScrollX.m_nExtent = 2000;
        owner.Place(nullptr, 400, 500);
        owner.m_nDir = 1;
    }
    ~AttackStepFixture() override { g_bFatalError = FALSE; }

    // A spawn at (500, 400) with this speed, velocity and range.
    static cSpawnRec Spawn(double dSpeed, double dVx, double dVy, int nRange)
    {
        cSpawnRec s;
        s.m_dSpeed = dSpeed;
        s.m_dVx = dVx;
        s.m_dVy = dVy;
        s.m_nRange = nRange;
        s.m_nX = 500;
        s.m_nY = 400;
        return s;
    }
    cEdShot Ranged(int bKeep)
    {
        cEdShot d;
        d.m_nGiant = 1;
        d.m_bRange = 1;
        d.m_bKeepAtEnd = (char)bKeep;
        return d;
    }
    cFakeStage stage;
    cTestActor owner;
};

} // namespace

// Two half blocks less the shot's 16 pixels leave 16 pixels, less than one
// frame at 40 pixels a frame: the shot covers them in that frame, split by
// |vx| : |vy|, and its range lasts T sub-steps.
TEST_F(AttackStepFixture, ARangeShorterThanOneFrameIsCoveredInThatFrame)
{
    cAttack shot;
    shot.Init(1, &owner, CMD_KIND_SHOT, Ranged(0), Spawn(40, 30, -10, 2));
    const double T = 2.0;
    EXPECT_DOUBLE_EQ(16 / T * 30 / 40, shot.m_dVx);
    EXPECT_DOUBLE_EQ(16 / T * -10 / 40, shot.m_dVy);
    EXPECT_EQ(2, shot.m_nRangeSteps);
    // Two sub-steps of travel, then the end of its range ends it.
    EXPECT_EQ(0, shot.Step());
    EXPECT_EQ(0, shot.Step());
    EXPECT_EQ(1, shot.Step());
}

// With "最後に消滅しない" the shot stops for good where its range ends.
TEST_F(AttackStepFixture, AShotKeptAtItsEndStopsThere)
{
    cAttack shot;
    shot.Init(1, &owner, CMD_KIND_SHOT, Ranged(1), Spawn(4, 4, 0, 4));
    // (4 × 16 − 16) / (4 / 2) = 24 sub-steps.
    ASSERT_EQ(24, shot.m_nRangeSteps);
    for (int i = 0; i < 24; i++) {
        ASSERT_EQ(0, shot.Step()) << i;
        EXPECT_DOUBLE_EQ(2.0, shot.m_dSpeedX);
    }
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(0, shot.Step());
        EXPECT_EQ(0.0, shot.m_dVx);
        EXPECT_EQ(0.0, shot.m_dSpeedX);
        EXPECT_EQ(SHOT_MOVE_STRAIGHT, shot.m_Def.m_nAim);
    }
}

// A shot without speed takes its owner's facing and keeps it.
TEST_F(AttackStepFixture, AShotWithoutSpeedNeverTurns)
{
    cEdShot d;
    d.m_nGiant = 1;
    cSpawnRec s = Spawn(0, 0, 0, 0);
    cAttack shot;
    shot.Init(1, &owner, CMD_KIND_SHOT, d, s);
    EXPECT_EQ(1, shot.m_nDir);
    for (int i = 0; i < 5; i++) {
        shot.Step();
        EXPECT_EQ(1, shot.m_nDir);
    }
    s.m_dVx = -3;
    cAttack left;
    left.Init(2, &owner, CMD_KIND_SHOT, d, s);
    EXPECT_EQ(0, left.m_nDir);
}

// An attack as wide as the map's margin (320 pixels) or wider is not held
// inside the map; a narrower one is.
TEST_F(AttackStepFixture, OnlyAttacksNarrowerThanTheMarginAreHeldInTheMap)
{
    struct {
        int giant, x, code, expectX;
    } cases[] = {
        { 2, -50, 3, 0 },       // 32 wide
        { 2, 1990, 3, 2000 - 32 },
        { 19, -50, 3, 0 },      // 304 wide
        { 20, -50, 0, -50 },    // 320 wide
        { 20, 1990, 0, 1990 },
    };
    for (const auto& c : cases) {
        cEdShot d;
        d.m_nGiant = (char)c.giant;
        cAttack a;
        a.Init(1, &owner, CMD_KIND_SHOT, d, cSpawnRec());
        ASSERT_EQ(16 * c.giant, a.m_nWidth);
        a.m_dX = c.x;
        EXPECT_EQ(c.code, a.ClampX()) << c.giant << " at " << c.x;
        EXPECT_EQ(c.expectX, (int)a.m_dX) << c.giant << " at " << c.x;
    }
}

// The faction lists hold factions 0-7; any other faction is damaged data.
TEST_F(AttackStepFixture, AnAttackOfAFactionPastTheListsIsReportedAsDamage)
{
    cAttackList list;
    cEdShot d;
    d.m_nGiant = 1;
    d.m_bForceOfUser = 0;
    d.m_nForce = 7;
    cAttack* lpGood = list.Create();
    lpGood->Init(list.m_nCounter++, &owner, CMD_KIND_SHOT, d, cSpawnRec());
    g_bFatalError = FALSE;
    ASSERT_TRUE(list.Register(*lpGood));
    EXPECT_FALSE(g_bFatalError);
    EXPECT_EQ(1u, list.m_Factions[7].size());
    d.m_nForce = 9;
    cAttack* lpBad = list.Create();
    lpBad->Init(list.m_nCounter++, &owner, CMD_KIND_SHOT, d, cSpawnRec());
    EXPECT_FALSE(list.Register(*lpBad));
    EXPECT_TRUE(g_bFatalError);
    EXPECT_EQ(1u, list.Size());
}

// A player's aimed shot reads its computer-controlled target's drawing
// rectangle where the target is now, not where it was last drawn.
TEST_F(AttackStepFixture, AimingRefreshesAComputerTargetsRectangle)
{
    owner.m_nControl = 0;
    owner.UpdateDrawRect();
    cTestActor target;
    target.Place(nullptr, 600, 500);
    target.m_nControl = 1;
    target.UpdateDrawRect();
    const int nStale = target.m_Graphic.m_Rect.m_nLeft;
    target.m_dX += 100;
    owner.SetTargetSlot(0, &target);
    cAttackList list;
    cEdShot d;
    d.m_nGiant = 1;
    d.m_nCount = 1;
    d.m_bAimTarget = 1;
    d.m_nAimSlot = 0;
    d.m_nSpeed = 20;
    SpawnShots(list, owner, d);
    EXPECT_EQ(nStale + 100, target.m_Graphic.m_Rect.m_nLeft);
    EXPECT_EQ(1u, list.Size());
    owner.SetTargetSlot(0, nullptr);
}

// The aim slot of a record names one of the four target slots; another
// number is damaged data and the first slot is used.
TEST_F(AttackStepFixture, AnAimSlotPastTheFourIsReportedAsDamage)
{
    owner.m_nDir = 0;
    cTestActor target;
    target.Place(nullptr, 600, 500);
    target.UpdateDrawRect();
    owner.SetTargetSlot(0, &target);
    const cDrawRect& t = target.m_Graphic.m_Rect;
    // Level with the target's centre (screen plus scroll), far to its left.
    const double y = t.m_nTop + t.m_nHeight / 2 + (int)stage.m_ScrollY.m_dPos;
    cEdShot d;
    cSpawnRec s;
    g_bFatalError = FALSE;
    d.m_nAimSlot = 0;
    EXPECT_EQ(180, AimAngle(100, y, owner, d, s)); // pointing right
    EXPECT_FALSE(g_bFatalError);
    d.m_nAimSlot = 9;
    EXPECT_EQ(180, AimAngle(100, y, owner, d, s));
    EXPECT_TRUE(g_bFatalError);
    owner.SetTargetSlot(0, nullptr);
}

// A diagonal shot's speed components are its speed times the object code's
// one constant 1 / sqrt(2), the same double as every other diagonal.
TEST_F(AttackStepFixture, ADiagonalShotsComponentsUseTheReciprocalOfTheRootOfTwo)
{
    auto FirstVelocity = [&](int nDirection) {
        cAttackList list;
        cEdShot d;
        d.m_nGiant = 1;
        d.m_nCount = 1;
        d.m_nSpeed = 20;
        d.m_nDirection = (char)nDirection;
        SpawnShots(list, owner, d);
        EXPECT_EQ(1u, list.Size());
        return list.Size() ? std::make_pair(list.m_List.front().m_dVx, list.m_List.front().m_dVy)
                           : std::make_pair(0.0, 0.0);
    };
    const double dSpeed = FirstVelocity(DIR_RIGHT).first;
    ASSERT_GT(dSpeed, 0);
    const std::pair<double, double> v = FirstVelocity(DIR_DOWN_RIGHT);
    EXPECT_EQ(dSpeed * INV_SQRT2, v.first);
    EXPECT_EQ(dSpeed * INV_SQRT2, v.second);
}
