#include "framework/Base.h"
#include "FakeStage.h"
#include "game/actors/Conditions.h"

#include <gtest/gtest.h>

#include <climits>

TEST(CompareByOperator, EveryOperatorBothOrdersAndBoundaries)
{
    // {a, b, results for operators 0..7}
    struct Case {
        int a, b;
        bool r[8];
    } cases[] = {
        { 5, 5, { 1, 0, 1, 1, 0, 0, 1, 0 } },
        { 3, 5, { 0, 1, 0, 1, 0, 1, 0, 1 } },
        { 5, 3, { 0, 1, 1, 0, 1, 0, 0, 1 } },
        { -6, 3, { 0, 1, 0, 1, 0, 1, 1, 0 } },   // -6 is a multiple of 3
        { 3, -6, { 0, 1, 1, 0, 1, 0, 0, 1 } },
        { 7, 0, { 0, 1, 1, 0, 1, 0, 1, 0 } },    // every value is a multiple of 0
        { 0, 7, { 0, 1, 0, 1, 0, 1, 1, 0 } },
        { INT_MIN, -1, { 0, 1, 0, 1, 0, 1, 1, 0 } },
        { -1, INT_MIN, { 0, 1, 1, 0, 1, 0, 0, 1 } },
        { INT_MAX, INT_MIN, { 0, 1, 1, 0, 1, 0, 0, 1 } },
        { INT_MIN, INT_MIN, { 1, 0, 1, 1, 0, 0, 1, 0 } },
        { INT_MIN, 0, { 0, 1, 0, 1, 0, 1, 1, 0 } },
    };
    for (const Case& c : cases) {
        for (int op = 0; op < 8; op++) {
            EXPECT_EQ(c.r[op], (bool)CompareByOperator(c.a, c.b, op)) << c.a << " op " << op << " " << c.b;
        }
        EXPECT_FALSE(CompareByOperator(c.a, c.b, 8));
        EXPECT_FALSE(CompareByOperator(c.a, c.b, -1));
    }
}

TEST(CompareByOperator, NarrowWidthsCompareInTheirOwnWidth)
{
    struct Case {
        int a, b;
        bool r[8];
    } cases16[] = {
        { SHRT_MIN, -1, { 0, 1, 0, 1, 0, 1, 1, 0 } },
        { SHRT_MAX, SHRT_MIN, { 0, 1, 1, 0, 1, 0, 0, 1 } },
        { -32, 0, { 0, 1, 0, 1, 0, 1, 1, 0 } },
    }, cases8[] = {
        { SCHAR_MIN, -1, { 0, 1, 0, 1, 0, 1, 1, 0 } },
        { SCHAR_MAX, SCHAR_MIN, { 0, 1, 1, 0, 1, 0, 0, 1 } },
        { -20, 5, { 0, 1, 0, 1, 0, 1, 1, 0 } },
    };
    for (const Case& c : cases16) {
        for (int op = 0; op < 8; op++) {
            EXPECT_EQ(c.r[op], (bool)CompareByOperator16((short)c.a, (short)c.b, op)) << c.a << " op " << op;
        }
    }
    for (const Case& c : cases8) {
        for (int op = 0; op < 8; op++) {
            EXPECT_EQ(c.r[op], (bool)CompareByOperator8((signed char)c.a, (signed char)c.b, op)) << c.a << " op " << op;
        }
    }
}

TEST(PercentOf, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(15, PercentOf(30, 50));
    EXPECT_EQ(13, PercentOf(25, 50));
    EXPECT_EQ(-13, PercentOf(25, -50));
    EXPECT_EQ(-13, PercentOf(-25, 50));
    EXPECT_EQ(0, PercentOf(0, 75));
}

namespace {

cCond StatusCond(int nItem, int nOp, int nValue, BOOL bPercent = FALSE, int nSubject = 0)
{
    cCond c;
    c.m_cKind = COND_STATUS;
    c.m_cLeftType = 0;
    c.m_cLeftSubject = (char)nSubject;
    c.m_cLeftStatus = (char)nItem;
    c.m_cRightType = 0;
    c.m_nValue = nValue;
    c.m_cCompare = (char)nOp;
    c.m_cPercent = (char)bPercent;
    return c;
}

cCond VarCond(int nKind, int nVar, int nOp, int nValue)
{
    cCond c;
    c.m_cKind = (char)nKind;
    c.m_sVarNo = (short)nVar;
    c.m_cCompare = (char)nOp;
    c.m_nValue = nValue;
    return c;
}

struct CondFixture : testing::Test {
    CondFixture() { actor.Place(nullptr, 500, 500); }
    cFakeStage stage;
    cTestActor actor;
};

} // namespace

TEST_F(CondFixture, PercentOfMaximumHp)
{
    actor.m_Def.m_nHp = 30;
    actor.m_nHp = 15;
    EXPECT_TRUE(CheckCond(StatusCond(1, 2, 50, TRUE), &actor));  // HP >= 15
    actor.m_nHp = 14;
    EXPECT_FALSE(CheckCond(StatusCond(1, 2, 50, TRUE), &actor));
    actor.m_Def.m_nHp = 25;
    actor.m_nHp = 13;
    EXPECT_TRUE(CheckCond(StatusCond(1, 0, 50, TRUE), &actor));  // 12.5 rounds to 13
    // Any other item is compared with 0.
    actor.m_Def.m_nDefence = 40;
    EXPECT_FALSE(CheckCond(StatusCond(13, 0, 50, TRUE), &actor));
    actor.m_Def.m_nDefence = 0;
    EXPECT_TRUE(CheckCond(StatusCond(13, 0, 50, TRUE), &actor));
}

TEST_F(CondFixture, EmptyListsByMode)
{
    cVector<cCond> none;
    EXPECT_TRUE(CheckCondList(none, 0, &actor));
    EXPECT_FALSE(CheckCondList(none, 1, &actor));
    EXPECT_FALSE(CheckCondList(none, 2, &actor));
    cVector<cCond> list;
    list.push_back(VarCond(COND_STAGE_VAR, 3, 0, 0));
    list.push_back(VarCond(COND_STAGE_VAR, 3, 0, 1));
    EXPECT_FALSE(CheckCondList(list, 0, &actor));
    EXPECT_TRUE(CheckCondList(list, 1, &actor));
}

TEST_F(CondFixture, LatchedFlowConditionStaysTrue)
{
    cEdChara def;
    cEdFlow f = MakeFlow(TRIGGER_NONE, { MakeCmd(1, 0) });
    f.m_vecCond.push_back(VarCond(COND_COMMON_VAR, 5, 0, 1));
    f.m_bLatch = 1;
    def.m_vFlow.push_back(f);
    actor.Place(&def, 500, 500);
    cFlowRun& run = actor.m_FlowRuns[0];
    EXPECT_FALSE(CheckFlowConditions(run, actor));
    stage.m_CommonVars[5] = 1;
    EXPECT_TRUE(CheckFlowConditions(run, actor));
    stage.m_CommonVars[5] = 0;
    EXPECT_TRUE(CheckFlowConditions(run, actor));
    // Without the once option the list is evaluated every time.
    actor.m_Def.m_vFlow[0].m_bLatch = 0;
    EXPECT_FALSE(CheckFlowConditions(run, actor));
}

TEST_F(CondFixture, RandomOperandsComeFromTheStageGenerator)
{
    cCond c = StatusCond(1, 0, 0);
    c.m_cRightType = 1;
    c.m_nRandMin = 9;
    c.m_nRandMax = 0;
    auto draw = [&](unsigned int seed) {
        stage.m_Random.Seed(seed);
        std::vector<int> hits;
        for (int hp = 0; hp < 40; hp++) {
            actor.m_nHp = hp % 10;
            hits.push_back(CheckCond(c, &actor));
        }
        return hits;
    };
    std::vector<int> a = draw(77), b = draw(77);
    EXPECT_EQ(a, b);
    // Each evaluation draws: the generator moved on 40 times.
    cLogicRandom r(77);
    for (int i = 0; i < 40; i++) {
        r.Next();
    }
    EXPECT_EQ(r.GetState(), stage.m_Random.GetState());
}

TEST_F(CondFixture, EmptyTargetSlotMakesTheConditionFalse)
{
    for (int op = 0; op < 8; op++) {
        EXPECT_FALSE(CheckCond(StatusCond(1, op, 0, FALSE, 2), &actor)) << op;
    }
}

TEST_F(CondFixture, InfiniteLivesReadAsAHundred)
{
    stage.m_Status.m_nLives = INFINITE_LIVES;
    EXPECT_TRUE(CheckCond(StatusCond(4, 0, 100, FALSE, 5), &actor));
    stage.m_Compat[COMPAT_INFINITE_LIVES_818] = TRUE;
    EXPECT_FALSE(CheckCond(StatusCond(4, 1, 100, FALSE, 5), &actor));
    // An unknown system item is false on the left.
    EXPECT_FALSE(CheckCond(StatusCond(9, 1, 100, FALSE, 5), &actor));
}

TEST_F(CondFixture, ByteItemsCompareAsSignedBytes)
{
    actor.m_Def.m_cBodyHitImpact = -5;
    EXPECT_TRUE(CheckCond(StatusCond(12, 5, 0), &actor));
    actor.m_Def.m_cCharaId = 44;
    EXPECT_TRUE(CheckCond(StatusCond(5, 0, 300), &actor)); // 300 as a byte is 44
}

// A bad variable number is a bad index: the failure path closes the game,
// and the condition reads entry 0 meanwhile.
TEST_F(CondFixture, VariableNumbersOutsideTheirVectorReadEntryZero)
{
    cFailureWatch watch;
    stage.m_CommonVars[0] = 9;
    EXPECT_TRUE(CheckCond(VarCond(COND_COMMON_VAR, 5000, 0, 9), &actor));
    EXPECT_TRUE(watch.Took("err V[5000] ( 1001 , 4 )"));
    EXPECT_TRUE(CheckCond(VarCond(COND_COMMON_VAR, -3, 0, 9), &actor));
    EXPECT_TRUE(watch.Took("err V[-3] ( 1001 , 4 )"));
    actor.m_CharaVars[0] = 4;
    const int nCharaVars = (int)actor.m_CharaVars.size();
    EXPECT_TRUE(CheckCond(VarCond(COND_CHARA_VAR, nCharaVars, 0, 4), &actor));
    EXPECT_TRUE(watch.Took(("err V[" + std::to_string(nCharaVars) + "] ( " + std::to_string(nCharaVars) + " , 4 )").c_str()));
    EXPECT_TRUE(CheckCond(VarCond(COND_COMMON_VAR, 1000, 0, 0), &actor));
    EXPECT_TRUE(watch.Clean()) << "the last entry is in range";
    stage.m_StageVars.clear();
    EXPECT_TRUE(CheckCond(VarCond(COND_STAGE_VAR, 1, 0, 0), &actor));
    EXPECT_TRUE(watch.Took("err V[1] ( 0 , 4 )")) << "an empty vector reads 0 without a throw";
    EXPECT_FALSE(CheckCond(VarCond(9, 1, 0, 0), &actor)); // an unknown kind
}

TEST_F(CondFixture, SituationOfAnEmptySlot)
{
    cCond c;
    c.m_cKind = COND_SITUATION;
    c.m_cLeftSubject = 1;
    c.m_cLeftStatus = 4; // exists
    EXPECT_FALSE(CheckCond(c, &actor));
    c.m_cCompare = 1;
    EXPECT_TRUE(CheckCond(c, &actor));
    c.m_cLeftStatus = 0; // facing left: false even inverted
    EXPECT_FALSE(CheckCond(c, &actor));
    c.m_cLeftSubject = 0;
    actor.m_nDir = 1;
    EXPECT_TRUE(CheckCond(c, &actor));
}

TEST_F(CondFixture, CoordinatesOfTheStatusOperands)
{
    stage.m_ScrollX.m_dPos = 400;
    actor.m_dX = 500;
    actor.UpdateDrawRect();
    int x = 0;
    ASSERT_TRUE(GetStatusX(actor, 2, nullptr, &x));
    EXPECT_EQ(500 - 400 + 16, x);
    ASSERT_TRUE(GetStatusX(actor, 1, nullptr, &x));
    EXPECT_EQ(500 + 16 - 320, x);
    EXPECT_FALSE(GetStatusX(actor, 0, nullptr, &x));
    ASSERT_TRUE(GetStatusX(actor, 0, &actor, &x));
    EXPECT_EQ(0, x);
    EXPECT_TRUE(IsBottomAnchored(1, 1));
    EXPECT_TRUE(IsBottomAnchored(2, 0));
    EXPECT_FALSE(IsBottomAnchored(2, 1));
    EXPECT_FALSE(IsBottomAnchored(0, 0));
}
