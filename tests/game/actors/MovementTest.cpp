#include "framework/Base.h"
#include "FakeStage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct MoveFixture : testing::Test {
    MoveFixture()
    {
        InstallMovementCommands();
        stage.m_Constants.m_dMaxSpeed = 100;
    }
    // A movement command of the kind.
    static cEdFlowCmd Move(int nKind, int nTime, int nSpeed)
    {
        cEdFlowCmd cmd = MakeCmd(nKind, nTime);
        cmd.m_move.Create();
        cmd.m_move->m_nSpeed = (short)nSpeed;
        return cmd;
    }
    // Builds the actor with one flow of this command and starts it.
    cFlowRun& Start(const cEdFlowCmd& cmd, int nFlight = 0)
    {
        cEdChara def;
        def.m_cFlight = (char)nFlight;
        def.m_cFixedDir = 0;
        def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { cmd }));
        actor.Place(&def, 500, 500);
        actor.UpdateDrawRect();
        actor.m_FlowRuns[0].Start(actor);
        return actor.m_FlowRuns[0];
    }
    // One sub-step: the speeds of the step start at 0, the flows run, the
    // actor moves.
    void SubStep()
    {
        actor.m_dSpeedX = actor.m_dSpeedY = 0;
        actor.UpdateFlows(0);
        actor.MoveXStep(CLAMP_MODE_MAP);
        actor.MoveYStep(CLAMP_MODE_MAP);
        actor.UpdateDrawRect();
    }
    int RunToEnd(cFlowRun& run, int nLimit = 10000)
    {
        for (int n = 1; n <= nLimit; n++) {
            SubStep();
            if (!run.m_bRunning) {
                return n;
            }
        }
        return -1;
    }
    cFakeStage stage;
    cTestActor actor;
};

} // namespace

TEST_F(MoveFixture, UpLeftWalkHasOnlyItsHorizontalPart)
{
    actor.Place(nullptr, 500, 500);
    actor.m_Def.m_cFixedDir = 0;
    double vx = 1, vy = 1;
    int facing = 0;
    actor.EightWayVelocity(&vx, &vy, &facing, 2.0, 8);
    EXPECT_DOUBLE_EQ(-2.0 / std::sqrt(2.0), vx);
    EXPECT_EQ(0, vy);
    EXPECT_EQ(1, facing);
    actor.SetFlight(1);
    actor.EightWayVelocity(&vx, &vy, &facing, 2.0, 8);
    EXPECT_DOUBLE_EQ(-2.0 / std::sqrt(2.0), vy);
}

TEST_F(MoveFixture, LinearMoveRightForTenTenths)
{
    cEdFlowCmd cmd = Move(2, 10, 10);
    cmd.m_move->m_nDirection = 3;
    cFlowRun& run = Start(cmd);
    EXPECT_EQ(60, RunToEnd(run));
    EXPECT_DOUBLE_EQ(560.0, actor.m_dX);
    EXPECT_EQ(1, actor.m_nDir);
    EXPECT_EQ(1, actor.m_nMotion);
}

TEST_F(MoveFixture, LinearMoveUntilItArrives)
{
    cEdFlowCmd cmd = Move(2, 100, 30);
    cmd.m_move->m_nDesignation = 1;
    cmd.m_move->m_nTargetType = 1;
    cmd.m_move->m_nTargetUnit = 1;
    cmd.m_move->m_nTargetDotX = 100;
    cmd.m_move->m_bUntilTarget = 1;
    cFlowRun& run = Start(cmd);
    EXPECT_EQ(33, RunToEnd(run));
    EXPECT_DOUBLE_EQ(599.0, actor.m_dX);
}

TEST_F(MoveFixture, FullCircleReturnsToItsStart)
{
    cEdFlowCmd cmd = Move(4, 6, 0);
    cmd.m_move->m_nHoming = 2;     // radius in half blocks
    cmd.m_move->m_nAngle = 0;
    cmd.m_move->m_nDistance = 360; // end angle
    cmd.m_move->m_nTimeMode = 0;
    cFlowRun& run = Start(cmd, 1);
    EXPECT_EQ(32, run.m_Cmds[0].m_nWork[0]);
    EXPECT_DOUBLE_EQ(10.0, run.m_Cmds[0].m_dSpeed);
    double maxDist = 0;
    for (int i = 0; i < 36; i++) {
        SubStep();
        maxDist = std::fmax(maxDist, std::fabs(actor.m_dX - 500) + std::fabs(actor.m_dY - 500));
    }
    EXPECT_NEAR(500.0, actor.m_dX, 1e-6);
    EXPECT_NEAR(500.0, actor.m_dY, 1e-6);
    EXPECT_GT(maxDist, 30.0);
    EXPECT_FALSE(run.m_bRunning);
}

TEST_F(MoveFixture, CircleWithRadiusZeroDoesNothing)
{
    cEdFlowCmd cmd = Move(4, 6, 10);
    cmd.m_move->m_nDistance = 360;
    Start(cmd, 1);
    for (int i = 0; i < 10; i++) {
        SubStep();
    }
    EXPECT_EQ(500, actor.m_dX);
    EXPECT_EQ(500, actor.m_dY);
}

TEST_F(MoveFixture, HomingWithLagAimsWhereTheTargetWas)
{
    cTestActor target;
    target.Place(nullptr, 700, 500);
    target.UpdateDrawRect();
    cEdFlowCmd cmd = Move(6, 100, 10);
    cmd.m_move->m_nHoming = 5;
    cmd.m_move->m_bUntilTarget = 0;
    cFlowRun& run = Start(cmd, 1);
    actor.SetTargetSlot(0, &target);
    EXPECT_EQ(5, run.m_Cmds[0].m_nWork[0]);
    std::vector<int> signs;
    for (int step = 0; step < 20; step++) {
        if (step == 7) {
            target.m_dX = 100; // the target jumps to the left
            target.ClampX();
            target.UpdateDrawRect();
        }
        actor.m_dSpeedX = actor.m_dSpeedY = 0;
        actor.UpdateFlows(0);
        signs.push_back(run.m_Cmds[0].m_dVelX > 0 ? 1 : -1);
    }
    // Sampled at 5 (still right), aimed at from 10; sampled at 10 (left), aimed at from 15.
    for (int step = 0; step < 20; step++) {
        EXPECT_EQ(step < 15 ? 1 : -1, signs[step]) << step;
    }
    actor.SetTargetSlot(0, nullptr);
}

TEST_F(MoveFixture, HomingWithoutLagFollowsAtOnce)
{
    cTestActor target;
    target.Place(nullptr, 700, 500);
    target.UpdateDrawRect();
    cEdFlowCmd cmd = Move(6, 100, 10);
    cFlowRun& run = Start(cmd, 1);
    actor.SetTargetSlot(0, &target);
    actor.UpdateFlows(0);
    EXPECT_GT(run.m_Cmds[0].m_dVelX, 0);
    target.m_dX = 100;
    target.ClampX();
    target.UpdateDrawRect();
    actor.UpdateFlows(0);
    EXPECT_LT(run.m_Cmds[0].m_dVelX, 0);
    actor.SetTargetSlot(0, nullptr);
}

TEST_F(MoveFixture, CancelMoveHoldsTheActor)
{
    Start(MakeCmd(8, 1));
    actor.m_dSpeedY = 3;
    actor.m_dImpactX = 2;
    actor.UpdateFlows(0);
    EXPECT_EQ(0, actor.m_dSpeedY);
    EXPECT_EQ(0, actor.m_dImpactX);
    EXPECT_EQ(1, actor.m_nNoGravity);
    actor.ApplyGravityChecked();
    EXPECT_EQ(0, actor.m_dSpeedY);
}

TEST_F(MoveFixture, ChangeDirectionOnlyForFixedFacing)
{
    cEdFlowCmd cmd = MakeCmd(9, 1);
    cmd.m_vecParam.assign(1, 1);
    Start(cmd);
    actor.m_nDir = 0;
    actor.UpdateFlows(0);
    EXPECT_EQ(0, actor.m_nDir);
    actor.m_Def.m_cFixedDir = 1;
    actor.m_FlowRuns[0].Start(actor);
    actor.UpdateFlows(0);
    EXPECT_EQ(1, actor.m_nDir);
}

// The turn plays its sound at each re-evaluation (every 6 x S steps), also
// while the actor is off screen and the sound is muted off screen.
TEST_F(MoveFixture, ChangeDirectionPlaysItsSoundAtEveryTurn)
{
    stage.m_Constants.m_nSteps = 1;
    cEdFlowCmd cmd = MakeCmd(9, 2); // two tenths: 12 steps
    cmd.m_vecParam.assign(1, 1);
    cmd.m_nSound = 7;
    cmd.m_bMuteOffScreen = 1;
    Start(cmd);
    actor.m_Def.m_cFixedDir = 1;
    actor.m_nOnScreen = 0;
    for (int i = 0; i < 12; i++) {
        actor.UpdateFlows(0);
    }
    EXPECT_EQ((std::vector<int>{ 7, 7 }), stage.m_Sounds);
    // Without fixed facing the command does nothing, its sound included.
    stage.m_Sounds.clear();
    actor.m_Def.m_cFixedDir = 0;
    actor.m_FlowRuns[0].Start(actor);
    actor.UpdateFlows(0);
    EXPECT_TRUE(stage.m_Sounds.empty());
}

TEST(KeyDirToMoveDir, ModesAndReplayVersions)
{
    cFakeStage stage;
    EXPECT_EQ(3, KeyDirToMoveDir(0, TRUE, TRUE));
    EXPECT_EQ(2, KeyDirToMoveDir(0, TRUE, FALSE));
    EXPECT_EQ(0, KeyDirToMoveDir(9, TRUE, TRUE));
    EXPECT_EQ(3, KeyDirToMoveDir(9, FALSE, TRUE));
    const int table[9] = { 0, 2, 3, 6, 7, 8, 9, 10, 11 };
    for (int k = 1; k <= 8; k++) {
        EXPECT_EQ(table[k], KeyDirToMoveDir(k, TRUE, TRUE));
        EXPECT_EQ(table[k], KeyDirToMoveDir(k, FALSE, FALSE));
    }
    struct Case {
        int version;
        BOOL flag;
        int result;
    } cases[] = {
        { 777, FALSE, 0 }, { 778, TRUE, 3 }, { 779, TRUE, 3 }, { 780, TRUE, 0 }, { 780, FALSE, 3 }, { 0, TRUE, 0 },
    };
    for (const Case& c : cases) {
        stage.m_Status.m_nReplayVersion = c.version;
        EXPECT_EQ(c.result, KeyDirToMoveDir(9, c.flag, TRUE)) << c.version;
    }
}

TEST_F(MoveFixture, CommandAngleIsReducedBelowAFullTurn)
{
    cEdFlowCmd cmd = Move(2, 1, 10);
    cmd.m_move->m_nAngle = 725;
    cFlowRun& run = Start(cmd);
    EXPECT_EQ(5, actor.CommandAngle(run.m_Cmds[0]));
    actor.m_Def.m_vFlow[0].m_vecCmd[0].m_move->m_nAngle = -30;
    EXPECT_EQ(-30, actor.CommandAngle(run.m_Cmds[0]));
}

TEST_F(MoveFixture, TowardOwnCentreGivesNoVelocity)
{
    actor.Place(nullptr, 500, 500);
    actor.m_Def.m_cFixedDir = 0;
    actor.UpdateDrawRect();
    cEdMove m;
    m.m_nTargetType = 1;
    double vx = 1, vy = 1;
    int facing = 7;
    int frames = 0;
    actor.TowardPointVelocity(&vx, &vy, &facing, 3, 0, 0, m, &frames);
    EXPECT_EQ(0, vx);
    EXPECT_EQ(0, vy);
    EXPECT_EQ(0, facing);
}

TEST_F(MoveFixture, GroundTurnAtALedge)
{
    cEdFlowCmd cmd = Move(3, 100, -10);
    cFlowRun& run = Start(cmd);
    // Standing on a block under its left edge only: the ground ends at the right.
    actor.m_dX = 20 * 32 + 16;
    actor.m_dY = 20 * 32;
    actor.ClampX();
    actor.ClampY();
    stage.PutBlock(20, 21);
    cFlowCmdRun& r = run.m_Cmds[0];
    r.m_dSpeed = -1;
    actor.GroundTurn(r);
    EXPECT_EQ(2, r.m_nDirResult); // a negative speed turns the other way
    stage.m_Compat[COMPAT_GROUND_TURN_804] = TRUE;
    actor.GroundTurn(r);
    EXPECT_EQ(1, r.m_nDirResult);
    r.m_dSpeed = 1;
    stage.m_Compat[COMPAT_GROUND_TURN_804] = FALSE;
    actor.GroundTurn(r);
    EXPECT_EQ(1, r.m_nDirResult);
    stage.PutBlock(21, 21);
    actor.GroundTurn(r);
    EXPECT_EQ(0, r.m_nDirResult);
}

TEST_F(MoveFixture, GroundTurnMoveOnAFlyerDoesNothing)
{
    Start(Move(3, 1, 10), 1);
    SubStep();
    EXPECT_EQ(500, actor.m_dX);
}

// The acceleration of a wave, -(b·π/180)² · sin((b·π/180)(phase / T + c)) · a / T²,
// taken at the phase before the step; the phase wraps at T × 360.
TEST_F(MoveFixture, WaveAccelerationAtThePhaseBeforeTheStep)
{
    struct CASE {
        double t, a, b, phase, step, c;
        double expected, phaseAfter;
    };
    const double k = 2.4674011002723395; // (π/2)²
    const CASE cases[] = {
        { 1, 16, 90, 0, 1, 0, 0, 1 },
        { 1, 16, 90, 1, 1, 0, -16 * k, 2 },
        { 2, 10, 90, 2, 1, 0, -10 * k / 4, 3 },
        { 1, 16, 90, 0, 1, 1, -16 * k, 1 },                   // start c = 1: sin 90°
        { 1, 16, 90, 359, 1, 0, 16 * k, 0 },                  // sin 270°; the phase wraps
        { 2, 10, 90, 719, 1, 0, 10 * k * 0.70710678118654752 / 4, 0 }, // sin 315°
    };
    for (const CASE& x : cases) {
        stage.m_Constants.m_dTime = x.t;
        double dPhase = x.phase;
        const double v = WaveAcceleration(x.a, x.b, dPhase, x.step, x.c);
        EXPECT_NEAR(x.phaseAfter, dPhase, 1e-9) << x.phase;
        EXPECT_NEAR(x.expected, v, 1e-9) << x.phase;
    }
}

// Aiming from (0, 0) at (30, 40) with speed 3 (the direct velocity is
// (1.8, 2.4)) while the view scrolls right by Sx per sub-step: a target that
// does not move with the view drifts on screen, so the drift is taken off;
// when both the aiming actor and its target move with the view nothing is
// corrected; an unsynchronised actor aiming at a synchronised target
// intercepts it, falling back to the direct velocity when the drift admits
// no real interception; with the old rule (2.12) the drift is added.
TEST_F(MoveFixture, AimingCorrectsForTheAutomaticScrollByWhoMovesWithTheView)
{
    cTestActor target;
    target.Place(nullptr, 600, 600);
    struct {
        int nTargetSync; // -1: no target
        BOOL bSelfSync;
        double dDrift;
        BOOL b212;
        double vx, vy;
    } cases[] = {
        { 0, TRUE, 2, FALSE, 1.8 - 2, 2.4 },  { 0, FALSE, 2, FALSE, 1.8 - 2, 2.4 }, { 1, TRUE, 2, FALSE, 1.8, 2.4 },
        { 1, FALSE, 10, FALSE, 1.8, 2.4 },    { -1, FALSE, 2, FALSE, 1.8, 2.4 },    { 1, TRUE, 2, TRUE, 1.8 + 2, 2.4 },
    };
    for (const auto& k : cases) {
        stage.m_ScrollX.m_dAutoSpeed = k.dDrift;
        stage.m_ScrollX.m_bAtLimit = 0;
        stage.m_ScrollY.m_dAutoSpeed = 0;
        stage.m_Compat[COMPAT_AUTOSCROLL_AIM_212] = k.b212;
        target.m_nScrollSync = k.nTargetSync == 1;
        double vx = 0, vy = 0;
        int nDir = 0;
        cActor::AimVelocity(&vx, &vy, &nDir, k.nTargetSync < 0 ? nullptr : &target, 0, 0, 30, 40, 3, k.bSelfSync,
                            FALSE, FALSE);
        EXPECT_NEAR(k.vx, vx, 1e-9) << k.nTargetSync << " " << k.bSelfSync << " " << k.dDrift << " " << k.b212;
        EXPECT_NEAR(k.vy, vy, 1e-9) << k.nTargetSync << " " << k.bSelfSync << " " << k.dDrift << " " << k.b212;
    }
}
