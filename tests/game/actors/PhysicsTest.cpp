#include "framework/Base.h"
#include "FakeStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct PhysicsFixture : testing::Test {
    PhysicsFixture()
    {
        stage.m_Constants.m_dGravity = 0.4;
        stage.m_Constants.m_dTime = 1;
        stage.m_Constants.m_nSteps = 1;
        actor.Place(nullptr, 500, 500);
    }
    cFakeStage stage;
    cTestActor actor;
};

} // namespace

TEST_F(PhysicsFixture, JumpSpeedAndSteps)
{
    EXPECT_DOUBLE_EQ(-0.4, actor.JumpSpeed(0));
    const double v = actor.JumpSpeed(64);
    EXPECT_NEAR(-7.358212067269313, v, 1e-12);
    EXPECT_EQ(19, actor.StepsFromSpeed(v));
    EXPECT_NEAR(v, actor.JumpSpeedHbl(4), 1e-12);
}

TEST_F(PhysicsFixture, LandingMovesToTheCellAboveAndRaisesItsEventsInOrder)
{
    std::vector<int> raised;
    stage.m_fnConditions = [&](cActor&, cFlowRun& run) {
        raised.push_back(run.Trigger());
        return FALSE;
    };
    cVector<cEdFlow> flows;
    for (int t : { 17, 15, 11, 16 }) {
        flows.push_back(MakeFlow(t, { MakeCmd(1, 1) }));
    }
    actor.SetFlows(flows, FALSE, 0);
    // Bottom at pixel 95: 31 + 1 up, to 63.
    actor.m_dY = 64;
    actor.ClampY();
    ASSERT_EQ(95, actor.m_dBottom);
    actor.m_dSpeedY = 3;
    actor.m_nAirborne = actor.m_nJumping = actor.m_nImpactApplied = 1;
    actor.LandOnBlock();
    EXPECT_EQ(32, actor.m_dY);
    EXPECT_EQ(63, actor.m_dBottom);
    EXPECT_EQ(0, actor.m_dSpeedY);
    EXPECT_EQ(1, actor.m_nTouchBottom);
    EXPECT_EQ(0, actor.m_nAirborne);
    EXPECT_EQ(0, actor.m_nJumping);
    EXPECT_EQ(0, actor.m_nImpactApplied);
    EXPECT_EQ((std::vector<int>{ 11, 15, 17 }), raised);
    // Bottom at 64: one pixel up.
    actor.m_dY = 33;
    actor.ClampY();
    actor.LandOnBlock();
    EXPECT_EQ(32, actor.m_dY);
    // Bumping into a block above: to the first pixel of the next cell, 11 15 16.
    raised.clear();
    actor.m_dY = 70.5;
    actor.ClampY();
    actor.HitBlockAbove();
    EXPECT_EQ(96.5, actor.m_dY);
    EXPECT_EQ(1, actor.m_nHeadBump);
    EXPECT_EQ((std::vector<int>{ 11, 15, 16 }), raised);
}

TEST_F(PhysicsFixture, ImpactBelowTheResistance)
{
    actor.m_Def.m_cImpactResist = 7;
    actor.m_dImpactX = -1.5;
    actor.m_dImpactY = 0.5;
    actor.m_dMoveX = 2;
    actor.m_dSpeedY = -1;
    int out = 99;
    actor.ApplyImpact(5, 1, 0, &out);
    EXPECT_EQ(0, out);
    EXPECT_EQ(-1.5, actor.m_dImpactX);
    EXPECT_EQ(0.5, actor.m_dImpactY);
    EXPECT_EQ(0, actor.m_dMoveX);   // against the kept impact
    EXPECT_EQ(0, actor.m_dSpeedY);
    EXPECT_EQ(1, actor.m_nImpactApplied);
}

TEST_F(PhysicsFixture, ImpactStrengthLimitAndSpeed)
{
    int out = 0;
    actor.ApplyImpact(-30, 1, 0, &out);
    EXPECT_EQ(-20, out);
    // A speed that loses 1/T per step covers 16 x 20 pixels.
    const double p = -20;
    EXPECT_DOUBLE_EQ(-(std::sqrt(1 - 128 * p) - 1) / 2, actor.m_dImpactX);
    EXPECT_EQ(0, actor.m_dImpactY);
    actor.ImpactSpeed(5, 0, 0);
    EXPECT_EQ(0, actor.m_dImpactX);
    EXPECT_EQ(0, actor.m_dImpactY);
}

TEST_F(PhysicsFixture, BrakeNeverOvershoots)
{
    actor.m_dFriction = 0.5;
    double v = 0.3;
    actor.Brake(v, 1);
    EXPECT_EQ(0, v);
    v = -0.3;
    actor.Brake(v, 1);
    EXPECT_EQ(0, v);
    v = 2;
    actor.Brake(v, 1);
    EXPECT_EQ(1.5, v);
    actor.Brake(v, 0);
    EXPECT_EQ(1.5, v);
}

TEST_F(PhysicsFixture, DownwardImpactOnAGroundedWalkerIsDropped)
{
    stage.PutBlock(15, 16);
    actor.m_pGroundCell = stage.CellAtColRow(15, 16);
    actor.m_dImpactY = 2;
    actor.m_dLastImpactY = 1;
    actor.MergeImpactY();
    EXPECT_EQ(0, actor.m_dImpactY);
    EXPECT_EQ(0, actor.m_dLastImpactY);
}

TEST_F(PhysicsFixture, ImpactDecaysToExactlyZero)
{
    actor.m_dImpactX = 0.5;
    actor.DecayImpactX();
    EXPECT_EQ(0, actor.m_dImpactX);
    actor.m_dImpactY = -0.25;
    actor.m_dLastImpactY = -0.25;
    actor.DecayImpactY();
    EXPECT_EQ(0, actor.m_dImpactY);
    EXPECT_EQ(0, actor.m_dLastImpactY);
}

TEST_F(PhysicsFixture, MoveStepsLimitTheSpeed)
{
    stage.m_Constants.m_dMaxSpeed = 8;
    actor.m_dX = 500;
    actor.m_dSpeedX = 20;
    EXPECT_EQ(0, actor.MoveXStep(CLAMP_MODE_MAP));
    EXPECT_EQ(508, actor.m_dX);
    EXPECT_EQ(8, actor.m_dSpeedX);
}

TEST_F(PhysicsFixture, SqueezeNeedsClosingContacts)
{
    cTestActor wallL, wallR;
    wallL.m_dSpeedX = 1;
    wallR.m_dSpeedX = 0;
    actor.TouchLeft(wallL);
    actor.TouchRight(wallR);
    EXPECT_TRUE(actor.IsSqueezedX());
    wallL.m_dSpeedX = 0;
    actor.ClearContacts();
    actor.TouchLeft(wallL);
    actor.TouchRight(wallR);
    EXPECT_FALSE(actor.IsSqueezedX());
}

TEST_F(PhysicsFixture, NonFinitePositionRestoresTheSavedBox)
{
    actor.m_dX = 500;
    actor.ClampX();
    actor.SaveBox();
    actor.m_dX = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(actor.RestoreIfNotFinite());
    EXPECT_EQ(500, actor.m_dX);
    EXPECT_EQ(531, actor.m_dRight);
    EXPECT_FALSE(actor.RestoreIfNotFinite());
}

TEST(PlayConstants, ValidationNamesTheBadConstant)
{
    struct Case {
        int s;
        double t, g, f;
        BOOL ok;
    } cases[] = {
        { 1, 1, 0.4, 1, TRUE }, { 0, 1, 0.4, 1, FALSE }, { 2, 0, 0.4, 1, FALSE },
        { 2, 1, 0, 1, FALSE },  { 2, 1, 0.4, 0, FALSE }, { 2, 1, -0.4, 1, FALSE },
        { 2, std::numeric_limits<double>::infinity(), 0.4, 1, FALSE },
    };
    for (const Case& c : cases) {
        cPlayConstants k;
        k.m_nSteps = c.s;
        k.m_dSteps = c.s;
        k.m_dTime = c.t;
        k.m_dGravity = c.g;
        k.m_dFrictionScale = c.f;
        cString why;
        EXPECT_EQ(c.ok, k.Validate(&why)) << c.s << " " << c.t << " " << c.g << " " << c.f;
        EXPECT_EQ(c.ok, why.empty());
    }
}
