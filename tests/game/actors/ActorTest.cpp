#include "framework/Base.h"
#include "FakeStage.h"

#include <gtest/gtest.h>

namespace {

struct ActorFixture : testing::Test {
    cFakeStage stage;
};

cEdChara CharaWithFlows()
{
    cEdChara def;
    def.m_nHp = 30;
    def.m_nSp = 7;
    def.m_cSightRange = 5;
    def.m_sStopEase = 25;
    cEdFlow f1 = MakeFlow(TRIGGER_ALWAYS, { MakeCmd(1, 1), MakeCmd(1, 2) }, 2, 5);
    f1.m_vecKeyCond.resize(2);
    def.m_vFlow.push_back(f1);
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { MakeCmd(1, 3) }));
    return def;
}

std::vector<int> KindsOf(const cVector<cEdFlowCmd>& cmds)
{
    std::vector<int> v;
    for (const cEdFlowCmd& c : cmds) {
        v.push_back(c.m_nKind);
    }
    return v;
}

} // namespace

TEST_F(ActorFixture, InitForcesTheVectorSizes)
{
    cTestActor a;
    a.m_CharaVars.assign(20, 5);
    a.m_GroupBlock.assign(40, 1);
    a.m_GroupFired.assign(3, 1);
    a.m_GroupHold.assign(30, 1);
    a.m_Targets.assign(9, &a);
    stage.m_Constants.m_dFrictionScale = 0.5;
    cEdChara def = CharaWithFlows();
    a.Init(&def, 100, 200, 2);
    EXPECT_EQ(4u, a.m_Targets.size());
    for (cActor* p : a.m_Targets) {
        EXPECT_EQ(nullptr, p);
    }
    EXPECT_EQ((cVector<char>(27, 0)), a.m_GroupBlock);
    EXPECT_EQ((cVector<char>(27, 0)), a.m_GroupFired);
    EXPECT_EQ((cVector<char>(27, 0)), a.m_GroupHold);
    EXPECT_EQ((cVector<int>(9, 0)), a.m_CharaVars);
    EXPECT_EQ(30, a.m_nHp);
    EXPECT_EQ(7, a.m_nSp);
    EXPECT_EQ(80, a.m_nSight);
    EXPECT_DOUBLE_EQ(0.5, a.m_dFriction);
    EXPECT_EQ(-1, a.m_nWallSide);
    EXPECT_EQ(1, a.m_nAirborne);
    EXPECT_EQ(2, a.m_sClone);
    EXPECT_EQ(100, a.m_dHomeX);
}

TEST_F(ActorFixture, AssignedRunsPointIntoTheCopysOwnDefinitions)
{
    cEdChara def = CharaWithFlows();
    cTestActor src;
    src.Place(&def, 500, 500);
    src.m_nKeepLinks = 1;
    src.m_nNoGravity = 1;
    src.m_FlowRuns[0].Start(src);
    cTestActor copy;
    copy.Assign(src);
    ASSERT_EQ(2u, copy.m_FlowRuns.size());
    for (size_t i = 0; i < copy.m_FlowRuns.size(); i++) {
        const cFlowRun& r = copy.m_FlowRuns[i];
        cEdFlow& f = copy.m_Def.m_vFlow[i];
        EXPECT_EQ(&f, r.m_pDef);
        ASSERT_EQ(f.m_vecCmd.size(), r.m_Cmds.size());
        for (size_t k = 0; k < r.m_Cmds.size(); k++) {
            EXPECT_EQ(&f.m_vecCmd[k], r.m_Cmds[k].m_pCmd);
        }
        ASSERT_EQ(f.m_vecKeyCond.size(), r.m_KeyConds.size());
        for (size_t k = 0; k < r.m_KeyConds.size(); k++) {
            EXPECT_EQ(&f.m_vecKeyCond[k], r.m_KeyConds[k]);
        }
        EXPECT_NE(src.m_FlowRuns[i].m_pDef, r.m_pDef);
    }
    EXPECT_TRUE(copy.m_FlowRuns[0].m_bRunning);
    EXPECT_EQ(0, copy.m_nKeepLinks);
    EXPECT_EQ(0, copy.m_nNoGravity);
    EXPECT_EQ(src.m_nFlowSerial, copy.m_nFlowSerial);
}

TEST(ExpandLoops, RepeatsTheBlockAndDropsTheLoop)
{
    struct Case {
        std::vector<cEdFlowCmd> in;
        std::vector<int> out;
    } cases[] = {
        { { MakeLoop(3, 2), MakeCmd(20, 0), MakeCmd(21, 0), MakeCmd(22, 0) }, { 20, 21, 20, 21, 20, 21, 22 } },
        // More following commands than there are: only those repeat.
        { { MakeCmd(19, 0), MakeLoop(2, 5), MakeCmd(20, 0) }, { 19, 20, 20 } },
        // A loop as the last command is removed.
        { { MakeCmd(20, 0), MakeLoop(4, 1) }, { 20 } },
        // Counts below 1 count as 1.
        { { MakeLoop(0, 1), MakeCmd(20, 0) }, { 20 } },
        { { MakeLoop(-5, 1), MakeCmd(20, 0) }, { 20 } },
        { { MakeLoop(2, -1), MakeCmd(20, 0) }, { 20 } },
        // Nested: the inner loop is copied with its block and expanded later.
        { { MakeLoop(2, 3), MakeLoop(2, 1), MakeCmd(20, 0), MakeCmd(21, 0) }, { 20, 20, 21, 20, 20, 21 } },
    };
    for (Case& c : cases) {
        cVector<cEdFlowCmd> cmds(c.in.begin(), c.in.end());
        ExpandLoops(cmds);
        EXPECT_EQ(c.out, KindsOf(cmds));
    }
}

// The editor's largest counts (99 times) nested two deep over two commands
// give 99 x 99 x 2 commands, all kept; 99 times the 998 commands after a loop
// at the head of the longest list (999) are kept too.
TEST(ExpandLoops, TheEditorsLargestLoopsAreKeptWhole)
{
    cVector<cEdFlowCmd> nested;
    nested.push_back(MakeLoop(99, 3));
    nested.push_back(MakeLoop(99, 2));
    nested.push_back(MakeCmd(20, 0));
    nested.push_back(MakeCmd(21, 0));
    ExpandLoops(nested);
    EXPECT_EQ(19602u, nested.size());
    cVector<cEdFlowCmd> longest;
    longest.push_back(MakeLoop(99, 999));
    for (int i = 0; i < 998; i++) {
        longest.push_back(MakeCmd(20 + i % 3, 0));
    }
    ExpandLoops(longest);
    ASSERT_EQ(99u * 998u, longest.size());
    EXPECT_EQ(20, KindsOf(longest)[998]);
}

TEST(ExpandLoops, HugeLoopsAreCut)
{
    cVector<cEdFlowCmd> cmds;
    cmds.push_back(MakeLoop(9999, 2));
    cmds.push_back(MakeLoop(9999, 1));
    cmds.push_back(MakeCmd(20, 0));
    ExpandLoops(cmds);
    EXPECT_LE(cmds.size(), (size_t)MAX_EXPANDED_COMMANDS);
    EXPECT_GT(cmds.size(), 1000u);
    for (const cEdFlowCmd& c : cmds) {
        EXPECT_FALSE(IsLoopCommand(c));
    }
}

TEST_F(ActorFixture, RemoveFlowsById)
{
    cEdChara def = CharaWithFlows();
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { MakeCmd(1, 0) }, 0, 5));
    cTestActor a;
    a.Place(&def, 500, 500);
    EXPECT_EQ(-1, a.RemoveFlows(9));
    EXPECT_EQ(3u, a.m_FlowRuns.size());
    EXPECT_EQ(0, a.RemoveFlows(5));
    ASSERT_EQ(1u, a.m_FlowRuns.size());
    EXPECT_EQ(&a.m_Def.m_vFlow[0], a.m_FlowRuns[0].m_pDef);
    EXPECT_EQ(0u, a.m_FlowRuns[0].m_nDefIndex);
    EXPECT_EQ(0, a.RemoveFlows(0));
    EXPECT_TRUE(a.m_FlowRuns.empty());
    EXPECT_TRUE(a.m_Def.m_vFlow.empty());
}

TEST_F(ActorFixture, InsertedFlowsGetNewSerialsAndRebind)
{
    cEdChara def = CharaWithFlows();
    cTestActor a;
    a.Place(&def, 500, 500);
    cVector<cEdFlow> extra;
    extra.push_back(MakeFlow(TRIGGER_NONE, { MakeLoop(2, 1), MakeCmd(20, 0) }));
    extra[0].m_bRepeatWhileHeld = 0;
    EXPECT_EQ(1, a.SetFlows(extra, TRUE, 1));
    ASSERT_EQ(3u, a.m_FlowRuns.size());
    EXPECT_EQ(2u, a.m_FlowRuns[1].m_nSerial);
    EXPECT_EQ(1, a.m_FlowRuns[1].m_nKeyLatch);
    EXPECT_EQ(2, a.m_FlowRuns[1].CmdCount());
    for (size_t i = 0; i < a.m_FlowRuns.size(); i++) {
        EXPECT_EQ(&a.m_Def.m_vFlow[i], a.m_FlowRuns[i].m_pDef);
    }
    // The caller's flows are left as given.
    EXPECT_EQ(2u, extra[0].m_vecCmd.size());
    EXPECT_TRUE(IsLoopCommand(extra[0].m_vecCmd[0]));
    EXPECT_EQ(0, a.SetFlows(cVector<cEdFlow>(), TRUE, -1));
}

TEST_F(ActorFixture, AnimationScheduleOfACommand)
{
    stage.m_Constants.m_nSteps = 2;
    stage.m_AnimeLengths[7] = 12; // 2 tenths
    cEdChara def;
    cEdFlowCmd wait = MakeCmd(1, 3);      // 36 steps
    cEdFlowCmd anim = MakeCmd(1, 1);
    anim.m_nAnime = 7;
    cEdFlowCmd jump = MakeCmd(CMD_KIND_JUMP, 1);
    jump.m_nAnime = 7;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { anim, wait, anim, jump }));
    cTestActor a;
    a.Place(&def, 500, 500);
    const cVector<cAnimSchedule>& s = a.m_FlowRuns[0].m_AnimSchedule;
    ASSERT_EQ(3u, s.size());
    // No earlier command: starts at once, nothing cut.
    EXPECT_EQ(0, s[0].m_nStart);
    EXPECT_EQ(0, s[0].m_sOffset);
    EXPECT_EQ(12, s[0].m_sLength);
    // The wait before it covers the 24 steps: the animation ends as it begins.
    EXPECT_EQ(48 - 24, s[1].m_nStart);
    EXPECT_EQ(6, s[1].m_sTime);
    EXPECT_EQ(1, s[1].m_bHold);
    EXPECT_EQ(0, s[2].m_bHold);
}
