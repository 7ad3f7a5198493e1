#include "framework/Base.h"
#include "FakeStage.h"

#include <gtest/gtest.h>

namespace {

// Each handler call is recorded as (kind, step of the flow).
std::vector<std::pair<int, int>> g_Calls;
int g_nStep = 0;

int Record(cActor&, cFlowCmdRun& run)
{
    g_Calls.push_back({ run.m_pCmd->m_nKind, g_nStep });
    return 0;
}

struct RunnerFixture : testing::Test {
    RunnerFixture()
    {
        g_Calls.clear();
        g_nStep = 0;
        for (int k = 0; k < FLOW_CMD_KINDS; k++) {
            SetCmdHandler(k, Record);
        }
    }
    // Builds the actor with these flows and starts flow 0.
    cFlowRun& StartOne(const std::vector<cEdFlowCmd>& cmds, int nTrigger = TRIGGER_NONE)
    {
        cVector<cEdFlow> flows;
        flows.push_back(MakeFlow(nTrigger, cmds));
        actor.Place(nullptr, 500, 500);
        actor.SetFlows(flows, FALSE, 0);
        cFlowRun& run = actor.m_FlowRuns[0];
        run.Start(actor);
        return run;
    }
    // Steps the running flow until it finishes; the number of steps.
    int RunToEnd(cFlowRun& run, int nLimit = 1000)
    {
        for (g_nStep = 0; g_nStep < nLimit; g_nStep++) {
            if (run.Step(actor)) {
                run.Stop(actor);
                return g_nStep + 1;
            }
        }
        return -1;
    }
    cFakeStage stage;
    cTestActor actor;
};

} // namespace

TEST_F(RunnerFixture, UseTimeCountsSubSteps)
{
    stage.m_Constants.m_nSteps = 2;
    cFlowRun& run = StartOne({ MakeCmd(1, 1) });
    EXPECT_EQ(12, run.m_Cmds[0].m_nUseTime);
    EXPECT_EQ(12, RunToEnd(run));
    EXPECT_EQ(12u, g_Calls.size());
    EXPECT_FALSE(run.m_bRunning);
}

TEST_F(RunnerFixture, UseTimeZeroRunsOnce)
{
    cFlowRun& run = StartOne({ MakeCmd(1, 0, TRUE) });
    EXPECT_EQ(1, RunToEnd(run));
    EXPECT_EQ(1u, g_Calls.size());
}

TEST_F(RunnerFixture, TwoSequentialZeroTimeCommandsTakeTwoSteps)
{
    cFlowRun& run = StartOne({ MakeCmd(20, 0), MakeCmd(21, 0) });
    EXPECT_EQ(2, RunToEnd(run));
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { 20, 0 }, { 21, 1 } }), g_Calls);
}

TEST_F(RunnerFixture, ParallelCommandsStartTogetherAfterTheSequentialOne)
{
    stage.m_Constants.m_nSteps = 1;
    // A lasts 6 steps; B and C are parallel, then D is sequential.
    cFlowRun& run = StartOne({ MakeCmd(20, 1), MakeCmd(21, 1, TRUE), MakeCmd(22, 1, TRUE), MakeCmd(23, 0) });
    RunToEnd(run);
    auto firstOf = [](int kind) {
        for (auto& c : g_Calls) {
            if (c.first == kind) {
                return c.second;
            }
        }
        return -1;
    };
    EXPECT_EQ(0, firstOf(20));
    EXPECT_EQ(6, firstOf(21));
    EXPECT_EQ(6, firstOf(22));
    EXPECT_EQ(6, firstOf(23)); // the sequential after parallels starts in the same step
}

TEST_F(RunnerFixture, ParallelCommandOutlastingTheLastIsCutOff)
{
    cFlowRun& run = StartOne({ MakeCmd(20, 2, TRUE), MakeCmd(21, 0) });
    EXPECT_EQ(1, RunToEnd(run));
    EXPECT_EQ(0, run.m_Cmds[0].m_nRemaining);
}

TEST_F(RunnerFixture, LoopRepeatsItsBlockThenGoesOn)
{
    cFlowRun& run = StartOne({ MakeLoop(3, 2), MakeCmd(20, 0), MakeCmd(21, 0), MakeCmd(22, 0) });
    ASSERT_EQ(7, run.CmdCount());
    RunToEnd(run);
    std::vector<int> kinds;
    for (auto& c : g_Calls) {
        kinds.push_back(c.first);
    }
    EXPECT_EQ((std::vector<int>{ 20, 21, 20, 21, 20, 21, 22 }), kinds);
}

TEST_F(RunnerFixture, AlwaysFlowStartsOncePerFrame)
{
    stage.m_Constants.m_nSteps = 4;
    cVector<cEdFlow> flows;
    flows.push_back(MakeFlow(TRIGGER_ALWAYS, { MakeCmd(20, 0) }));
    actor.Place(nullptr, 500, 500);
    actor.SetFlows(flows, FALSE, 0);
    for (int frame = 0; frame < 3; frame++) {
        actor.ResetFlowFlags();
        for (int s = 0; s < 4; s++) {
            actor.RaiseEvent(TRIGGER_ALWAYS);
            actor.UpdateFlows(0);
        }
    }
    EXPECT_EQ(3u, g_Calls.size());
}

namespace {

// Restarts the flow that runs it, the first time, as the flow operation does.
int g_nRestarts = 0;
int RestartCurrent(cActor& actor, cFlowCmdRun& cmd)
{
    Record(actor, cmd);
    cFlowRun* lpRun = Stage().m_pCurRun;
    if (g_nRestarts++ == 0 && lpRun) {
        lpRun->Stop(actor);
        lpRun->Start(actor);
        lpRun->m_bAbort = 1;
    }
    return 0;
}

} // namespace

TEST_F(RunnerFixture, RestartFromItsOwnCommandBeginsAgainAtTheNextStep)
{
    g_nRestarts = 0;
    SetCmdHandler(21, RestartCurrent);
    cFlowRun& run = StartOne({ MakeCmd(20, 0), MakeCmd(21, 0), MakeCmd(22, 0) });
    RunToEnd(run);
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { 20, 0 }, { 21, 1 }, { 20, 2 }, { 21, 3 }, { 22, 4 } }), g_Calls);
}

namespace {

// Pauses the flow that runs it, as the flow operation does.
int PauseCurrent(cActor& actor, cFlowCmdRun& cmd)
{
    Record(actor, cmd);
    if (cFlowRun* lpRun = Stage().m_pCurRun) {
        lpRun->Pause();
        lpRun->m_bAbort = 1;
    }
    return 0;
}

} // namespace

// A flow that pauses itself ends that step, with its pausing command done:
// resumed, it goes on with the next command (and a parallel one with the
// ones beside it) instead of pausing itself again.
TEST_F(RunnerFixture, AFlowThatPausedItselfGoesOnWhenResumed)
{
    SetCmdHandler(21, PauseCurrent);
    const struct {
        BOOL bParallel;
        std::vector<std::pair<int, int>> calls;
    } cases[] = {
        { FALSE, { { 21, 0 }, { 22, 1 } } },
        { TRUE, { { 21, 0 }, { 22, 1 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bParallel ? "parallel" : "sequential");
        g_Calls.clear();
        cFlowRun& run = StartOne({ MakeCmd(21, 0, c.bParallel), MakeCmd(22, 0) });
        g_nStep = 0;
        EXPECT_FALSE(run.Step(actor));
        EXPECT_EQ(1, run.m_bPaused);
        run.Resume();
        g_nStep = 1;
        EXPECT_TRUE(run.Step(actor)) << "the last command ran";
        EXPECT_EQ(c.calls, g_Calls);
    }
}

TEST_F(RunnerFixture, AbortLeavesTheStepCounter)
{
    SetCmdHandler(20, [](cActor&, cFlowCmdRun&) {
        Stage().m_pCurRun->m_bAbort = 1;
        return 0;
    });
    cFlowRun& run = StartOne({ MakeCmd(20, 1), MakeCmd(21, 0) });
    run.Step(actor);
    run.Step(actor);
    EXPECT_EQ(0, run.m_nStepCount);
}

TEST_F(RunnerFixture, BeforeStartFlowRunsOnlyItsParallelActionCommandsAtOnce)
{
    cFlowRun& run = StartOne({ MakeCmd(2, 0, TRUE), MakeCmd(30, 0), MakeCmd(31, 0, TRUE), MakeCmd(32, 1, TRUE) },
                             TRIGGER_BEFORE_START);
    EXPECT_FALSE(run.m_bRunning);
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { 31, 0 }, { 32, 0 } }), g_Calls);
    ASSERT_EQ(1u, stage.m_Reporter.m_Debug.size());
    EXPECT_EQ("使用時間0なので、ここにくることはあり得ないはず！", stage.m_Reporter.m_Debug[0]);
}

TEST_F(RunnerFixture, BeforeStartFlowThatRestartsItselfIsCut)
{
    SetCmdHandler(CMD_KIND_FLOW_CONTROL, [](cActor& actor, cFlowCmdRun& cmd) {
        Record(actor, cmd);
        cFlowRun* lpRun = Stage().m_pCurRun;
        lpRun->Stop(actor);
        lpRun->Start(actor);
        return 0;
    });
    StartOne({ MakeCmd(CMD_KIND_FLOW_CONTROL, 0, TRUE) }, TRIGGER_BEFORE_START);
    EXPECT_EQ((size_t)MAX_IMMEDIATE_FLOW_DEPTH, g_Calls.size());
}

TEST_F(RunnerFixture, GroupFlowBlocksItsGroupUntilItEnds)
{
    cVector<cEdFlow> flows;
    flows.push_back(MakeFlow(TRIGGER_ALWAYS, { MakeCmd(20, 1) }, 3));
    flows.push_back(MakeFlow(TRIGGER_ALWAYS, { MakeCmd(21, 0) }, 3));
    flows.push_back(MakeFlow(TRIGGER_ALWAYS, { MakeCmd(22, 0) }, 0));
    actor.Place(nullptr, 500, 500);
    actor.SetFlows(flows, FALSE, 0);
    actor.RaiseEvent(TRIGGER_ALWAYS);
    EXPECT_TRUE(actor.m_FlowRuns[0].m_bRunning);
    EXPECT_FALSE(actor.m_FlowRuns[1].m_bRunning);
    EXPECT_TRUE(actor.m_FlowRuns[2].m_bRunning);
    for (int i = 0; i < 6; i++) {
        actor.UpdateFlows(0);
    }
    EXPECT_FALSE(actor.m_FlowRuns[0].m_bRunning);
    EXPECT_EQ(0, actor.m_GroupBlock[3]);
    actor.ResetFlowFlags();
    actor.RaiseEvent(TRIGGER_ALWAYS);
    EXPECT_TRUE(actor.m_FlowRuns[0].m_bRunning);
}

TEST_F(RunnerFixture, TargetBoundByAFailedTestIsRestored)
{
    cTestActor other, before;
    cVector<cEdFlow> flows;
    flows.push_back(MakeFlow(6, { MakeCmd(20, 0) }));
    flows[0].m_bTargetFromTrigger = 1;
    flows[0].m_nTargetSlot = 2;
    actor.Place(nullptr, 500, 500);
    actor.SetFlows(flows, FALSE, 0);
    actor.SetTargetSlot(2, &before);
    cActor* lpSeen = nullptr;
    stage.m_fnConditions = [&](cActor& a, cFlowRun&) {
        lpSeen = a.GetTargetSlot(2);
        return FALSE;
    };
    actor.TriggerFlows(6, &other, 0);
    EXPECT_EQ(&other, lpSeen);
    EXPECT_EQ(&before, actor.GetTargetSlot(2));
    EXPECT_EQ(1u, before.m_BackRefs.size());
    EXPECT_TRUE(other.m_BackRefs.empty());
    // A slot number outside 0..3 from a file binds nothing.
    actor.m_Def.m_vFlow[0].m_nTargetSlot = 9;
    stage.m_fnConditions = nullptr;
    actor.TriggerFlows(6, &other, 0);
    EXPECT_TRUE(actor.m_FlowRuns[0].m_bRunning);
    EXPECT_TRUE(other.m_BackRefs.empty());
}

TEST_F(RunnerFixture, DeriveTimeOrSpeed)
{
    cEdFlowCmd cmd = MakeCmd(2, 1);
    cmd.m_move.Create();
    cmd.m_move->m_nTimeMode = 2;
    cmd.m_move->m_nDistance = 4; // half blocks: 64 dots
    cmd.m_move->m_nDistanceUnit = 0;
    cmd.m_move->m_nSpeed = -20;  // -2 dots a step
    cFlowRun& run = StartOne({ cmd });
    EXPECT_EQ(32, run.m_Cmds[0].m_nUseTime);
    stage.m_Compat[COMPAT_NEGATIVE_SPEED_694] = TRUE;
    cFlowCmdRun c = run.m_Cmds[0];
    c.DeriveTimeOrSpeed(*c.m_pCmd, 0);
    EXPECT_EQ(-32, c.m_nUseTime);
    // A speed of 0 or a use time of 0 still gives finite values.
    c.m_dSpeed = 0;
    c.DeriveTimeOrSpeed(*c.m_pCmd, 0);
    EXPECT_EQ(0, c.m_nUseTime);
    cmd.m_move->m_nTimeMode = 1;
    c.m_nUseTime = 0;
    c.DeriveTimeOrSpeed(cmd, 0);
    EXPECT_EQ(64, c.m_dSpeed);
    c.m_nUseTime = 16;
    c.DeriveTimeOrSpeed(cmd, 0);
    EXPECT_EQ(4, c.m_dSpeed);
}

TEST_F(RunnerFixture, KindOutsideTheTablesRunsNothing)
{
    cEdFlowCmd bad = MakeCmd(20, 0);
    bad.m_nKind = 77;
    cFlowRun& run = StartOne({ bad });
    EXPECT_EQ(1, RunToEnd(run));
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_FALSE(SetCmdHandler(40, Record));
    EXPECT_EQ(nullptr, GetCmdHandler(-1));
}
