#include "framework/Base.h"
#include "FakeStage.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdShot.h"
#include "editor/data/OptionTables.h"
#include "framework/Failure.h"
#include "game/actors/ArrangeEngine.h"
#include "game/actors/FlowRun.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"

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
    ~ArrangeFixture() override
    {
        ResetCmdTables();
        SetApplyArranges(nullptr);
        g_bFatalError = FALSE; // the damaged-entry cases report on purpose
    }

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

TEST_F(ArrangeFixture, AParameterTheKindDoesNotHaveIsReportedAsDamage)
{
    stage.m_CommonVars[1] = 20;
    cEdChara def;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, {Arrange(SHOT, 99, 0, 0, 1), Shot(7)}));
    g_bFatalError = FALSE;
    RunFlow(a, def);
    EXPECT_TRUE(g_bFatalError);
    g_bFatalError = FALSE;
    EXPECT_EQ(7, ShotOf(a, 1).m_nCount);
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

namespace {

// An entry "parameter = common variable 1" applied to the command.
int Arranged(cEdFlowCmd cmd, int nKind, int nParam, int nValue, cActor& actor)
{
    Stage().CommonVars()[1] = nValue;
    cFlowArrange e;
    e.m_nKind = nKind;
    e.m_nParam = nParam;
    e.m_nOp = 0;
    e.m_nSource = 0;
    e.m_nVarNo = 1;
    ApplyArrange(cmd, e, actor);
    int v = 0;
    GetArrangeParam(nKind, &v, (unsigned)nParam, cmd);
    return v;
}

struct ValidationFixture : ArrangeFixture {
    ValidationFixture()
    {
        m_Saved = g_Database;
        m_SavedPalette = g_CommonPalette;
        g_Database.m_vSounds.resize(10);
        g_Database.m_vEffects.resize(5);
        g_Database.m_vPictures.resize(3);
        g_Database.m_vBmpCharaExcs.resize(2);
        g_CommonPalette.m_vItem.resize(4);
        g_CommonPalette.m_vChara.resize(6);
        a.Place(nullptr, 500, 500);
    }
    ~ValidationFixture() override
    {
        g_Database = m_Saved;
        g_CommonPalette = m_SavedPalette;
    }
    cEdDatabase m_Saved;
    cEdCommonPalette m_SavedPalette;
};

} // namespace

TEST_F(ValidationFixture, ArrangedNumbersMustNameAnEntryOfTheirList)
{
    cEdFlowCmd jump = MakeCmd(10, 0);
    jump.m_nSound = 3;
    EXPECT_EQ(9, Arranged(jump, 10, 0, 9, a));  // below the ten sounds
    EXPECT_EQ(3, Arranged(jump, 10, 0, 10, a)); // not below: unchanged
    cEdFlowCmd effect = MakeCmd(29, 0);
    effect.m_vecParam.assign(9, 0);
    effect.m_vecParam[0] = 1;
    EXPECT_EQ(4, Arranged(effect, 29, 0, 4, a));
    EXPECT_EQ(1, Arranged(effect, 29, 0, 5, a));
    cEdFlowCmd picture = MakeCmd(32, 0);
    picture.m_vecParam.assign(16, 0);
    picture.m_vecParam[0] = 1;
    EXPECT_EQ(1, Arranged(picture, 32, 0, 3, a));
    EXPECT_EQ(2, Arranged(picture, 32, 0, 2, a));
    // The graphic of a graphic change: at most 119, or below the special
    // bitmaps' count for graphic source 4.
    cEdFlowCmd graphic = MakeCmd(26, 0);
    graphic.m_vecParam.assign(3, 0);
    graphic.m_vecParam[1] = 5;
    EXPECT_EQ(119, Arranged(graphic, 26, 0, 119, a));
    EXPECT_EQ(5, Arranged(graphic, 26, 0, 120, a));
    graphic.m_vecParam[0] = 4;
    EXPECT_EQ(1, Arranged(graphic, 26, 0, 1, a));
    EXPECT_EQ(5, Arranged(graphic, 26, 0, 2, a));
}

TEST_F(ValidationFixture, ItemsAndSummonsByTheirPalette)
{
    cEdFlowCmd shot = Shot(1);
    cEdShot& s = *shot.m_shot.Get();
    s.m_nItem = 2;
    s.m_nItemPalette = 0; // no item: never changed
    EXPECT_EQ(2, Arranged(shot, SHOT, 31, 3, a));
    s.m_nItemPalette = 1; // the common palette's four items
    EXPECT_EQ(3, Arranged(shot, SHOT, 31, 3, a));
    EXPECT_EQ(2, Arranged(shot, SHOT, 31, 4, a));
    s.m_nItemPalette = 2; // the stage palette of no stage: empty
    EXPECT_EQ(2, Arranged(shot, SHOT, 31, 1, a));

    cEdFlowCmd summon = MakeCmd(14, 0);
    summon.m_shot.Create();
    summon.m_shot.Get()->m_nSummonNo = 1;
    summon.m_shot.Get()->m_nSummonPalette = 0; // the common palette's six characters
    EXPECT_EQ(5, Arranged(summon, 14, 0, 5, a));
    EXPECT_EQ(1, Arranged(summon, 14, 0, 6, a));
}

TEST_F(ValidationFixture, StatusOperationVariablesBySide)
{
    cEdFlowCmd op = MakeCmd(22, 0);
    op.m_vecParam.assign(22, 0);
    op.m_vecParam[2] = 1;
    op.m_vecParam[11] = 1;
    // Left side a stage variable: below the stage variables' count.
    op.m_vecParam[0] = 1;
    op.m_vecParam[1] = 1;
    EXPECT_EQ(999, Arranged(op, 22, 0, 999, a));
    EXPECT_EQ(999, Arranged(op, 22, 0, 1000, a)); // clamped to 999 first: valid
    // Left side the character variable of the running character (nine).
    op.m_vecParam[0] = 0;
    op.m_vecParam[2] = 1;
    EXPECT_EQ(8, Arranged(op, 22, 0, 8, a));
    EXPECT_EQ(1, Arranged(op, 22, 0, 9, a));
    // Right side a common variable.
    op.m_vecParam[6] = 3;
    op.m_vecParam[10] = 0;
    EXPECT_EQ(999, Arranged(op, 22, 4, 999, a));
}
