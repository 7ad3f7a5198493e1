#include "FakeStage.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdShot.h"
#include "editor/data/OptionTables.h"
#include "game/actors/ArrangeEngine.h"
#include "game/actors/FlowRun.h"

#include <gtest/gtest.h>

namespace {

const int SHOT = 11;
const int SHOT_COUNT = 5;     // 発射数
const int SHOT_FORMATION3 = 4; // フォーメーション固有3

cEdFlowCmd Arrange(int nKind, int nParam, int nOp, int nSource, int nVarNo)
{
    cEdFlowCmd cmd = MakeCmd(CMD_KIND_ARRANGE, 0);
    cmd.m_vecParam.assign({nKind, nParam, nOp, nSource, nVarNo});
    return cmd;
}

cEdFlowCmd Shot(int nCount)
{
    cEdFlowCmd cmd = MakeCmd(SHOT, 0);
    cmd.m_shot.Create();
    cmd.m_shot.Get()->m_nCount = (char)nCount;
    return cmd;
}

struct ArrangeFixture : testing::Test {
    ArrangeFixture() { InstallArrangeCommands(); }
    ~ArrangeFixture() override { ResetCmdTables(); SetApplyArranges(nullptr); }

    // Places the actor with one flow of these commands and runs it through.
    void RunFlow(cTestActor& a, const cEdChara& def)
    {
        a.Place(&def, 500, 500);
        cFlowRun& run = a.m_FlowRuns[0];
        run.Start(a);
        for (int i = 0; i < 10 && !run.Step(a); ++i) {
        }
    }
    const cEdShot& ShotOf(cTestActor& a, int nCmd) { return *a.m_Def.m_vFlow[0].m_vecCmd[nCmd].m_shot.Get(); }

    cFakeStage stage;
    cTestActor a, b;
};

} // namespace

TEST_F(ArrangeFixture, ArrangedShotCountIsClampedAndStaysWithTheCharacter)
{
    stage.m_CommonVars[7] = 300;
    cEdChara def;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, {Arrange(SHOT, SHOT_COUNT, 0, 0, 7), Shot(3)}));
    RunFlow(a, def);
    EXPECT_EQ(127, ShotOf(a, 1).m_nCount);
    // The palette entry and another character placed from it keep theirs.
    EXPECT_EQ(3, def.m_vFlow[0].m_vecCmd[1].m_shot.Get()->m_nCount);
    b.Place(&def, 600, 500);
    EXPECT_EQ(3, ShotOf(b, 1).m_nCount);
}

TEST_F(ArrangeFixture, EntriesAccumulateAndApplyInOrder)
{
    stage.m_CommonVars[1] = 10;
    stage.m_StageVars[2] = 3;
    cEdChara def;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, {Arrange(SHOT, SHOT_COUNT, 0, 0, 1),
                                                  Arrange(SHOT, SHOT_COUNT, 3, 1, 2), Shot(1)}));
    RunFlow(a, def);
    EXPECT_EQ(30, ShotOf(a, 2).m_nCount); // = 10, then × 3
}

TEST_F(ArrangeFixture, EntriesThatDoNotApplyAreConsumed)
{
    stage.m_CommonVars[0] = 50;
    cEdChara def;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, {Arrange(SHOT + 1, 0, 0, 0, 1), Shot(4), // another kind
                                                  Arrange(SHOT, SHOT_COUNT, 0, 0, 0), Shot(5), // variable 0
                                                  Arrange(SHOT, SHOT_COUNT, 0, 7, 1), Shot(6), // no source
                                                  Arrange(SHOT, 99, 0, 0, 1), Shot(7), // no parameter
                                                  Shot(8)}));
    stage.m_CommonVars[1] = 20;
    RunFlow(a, def);
    EXPECT_EQ(4, ShotOf(a, 1).m_nCount);
    EXPECT_EQ(5, ShotOf(a, 3).m_nCount);
    EXPECT_EQ(6, ShotOf(a, 5).m_nCount);
    EXPECT_EQ(7, ShotOf(a, 7).m_nCount);
    EXPECT_EQ(8, ShotOf(a, 8).m_nCount);
}

TEST_F(ArrangeFixture, CharacterVariableZeroIsAnOperand)
{
    cEdChara def;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, {Arrange(SHOT, SHOT_COUNT, 1, 2, 0), Shot(4)}));
    a.Place(&def, 500, 500);
    a.m_CharaVars[0] = 9;
    cFlowRun& run = a.m_FlowRuns[0];
    run.Start(a);
    for (int i = 0; i < 10 && !run.Step(a); ++i) {
    }
    EXPECT_EQ(13, ShotOf(a, 1).m_nCount);
}

TEST_F(ArrangeFixture, UnusedFormationSlotForcesZero)
{
    // A formation whose third parameter has no label has the range 0..0.
    int nFormation = -1;
    for (int f = 0; f < g_FormationParamTable.GetChoiceCount(); ++f) {
        if (g_FormationParamTable.GetParam(f, 2).m_strLabel.empty()) {
            nFormation = f;
            break;
        }
    }
    ASSERT_GE(nFormation, 0);
    stage.m_CommonVars[1] = 55;
    cEdFlowCmd shot = Shot(1);
    shot.m_shot.Get()->m_nFormation = (char)nFormation;
    shot.m_shot.Get()->m_anFormationParam[2] = 12;
    cEdChara def;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, {Arrange(SHOT, SHOT_FORMATION3, 0, 0, 1), shot}));
    RunFlow(a, def);
    EXPECT_EQ(0, ShotOf(a, 1).m_anFormationParam[2]);
}
