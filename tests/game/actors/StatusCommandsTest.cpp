#include "framework/Base.h"
#include "FakeStage.h"
#include "editor/data/EdFlowCmd.h"
#include "game/actors/CodeRun.h"
#include "game/actors/Item.h"
#include "game/actors/Player.h"
#include "game/actors/StatusCommands.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const int CHANGE_STATUS = 22;
const int CHANGE_STATUS2 = 23;

// Parameter indices of the status operation.
enum {
    LEFT_KIND = 0, LEFT_SCOPE = 1, LEFT_VAR = 2, LEFT_OBJECT = 3, LEFT_ITEM = 4, OP = 5, OPERAND_KIND = 6,
    CONSTANT = 7, RAND_LO = 8, RAND_HI = 9, RIGHT_SCOPE = 10, RIGHT_VAR = 11, RIGHT_OBJECT = 12, RIGHT_ITEM = 13,
    PERCENT = 14, LIFE_CALC = 15, GAUGE = 16, SKIP_INVINCIBLE = 17, LEFT_COORD = 18,
};
enum { OP_SET = 0, OP_ADD = 1, OP_SUB = 2, OP_MUL = 3, OP_DIV = 4, OP_MOD = 5 };

cEdFlowCmd StatusCmd(const std::map<int, int>& params, int nKind = CHANGE_STATUS, int nParams = 22)
{
    cEdFlowCmd cmd = MakeCmd(nKind, 0);
    cmd.m_vecParam.assign(nParams, 0);
    for (const auto& p : params) {
        cmd.m_vecParam[p.first] = p.second;
    }
    return cmd;
}

// Item i of the character, "op constant".
cEdFlowCmd CharaOp(int nItem, int nOp, int nConstant)
{
    return StatusCmd({ { LEFT_ITEM, nItem }, { OP, nOp }, { CONSTANT, nConstant } });
}

struct StatusFixture : testing::Test {
    StatusFixture()
    {
        def.m_cControl = CONTROL_COMPUTER;
        def.m_nHp = 50;
        a.Place(&def, 500, 500);
        a.m_nHp = 20;
        a.UpdateDrawRect();
    }

    cFakeStage stage;
    cEdChara def;
    cTestActor a;
};

} // namespace

TEST_F(StatusFixture, CharacterItemsChangeWithinTheirRanges)
{
    struct Case {
        int nItem, nOp, nOperand;
        std::function<void(cActor&)> set;
        std::function<int(const cActor&)> get;
        int nExpected;
    };
    const std::vector<Case> cases = {
        // 防御力 999999 × 2 saturates at the range end.
        { 13, OP_MUL, 2, [](cActor& x) { x.m_Def.m_nDefence = 999999; }, [](const cActor& x) { return x.m_Def.m_nDefence; }, 999999 },
        // ÷ 0 and the remainder of ÷ 0 keep the value.
        { 13, OP_DIV, 0, [](cActor& x) { x.m_Def.m_nDefence = 40; }, [](const cActor& x) { return x.m_Def.m_nDefence; }, 40 },
        { 13, OP_MOD, 0, [](cActor& x) { x.m_Def.m_nDefence = 41; }, [](const cActor& x) { return x.m_Def.m_nDefence; }, 41 },
        { 13, OP_MOD, 7, [](cActor& x) { x.m_Def.m_nDefence = 41; }, [](const cActor& x) { return x.m_Def.m_nDefence; }, 6 },
        // The 8- and 16-bit items keep their own ranges.
        { 5, OP_ADD, 5, [](cActor& x) { x.m_Def.m_cCharaId = 98; }, [](const cActor& x) { return (int)x.m_Def.m_cCharaId; }, 99 },
        { 8, OP_ADD, 5, [](cActor& x) { x.m_Def.m_cZ = 6; }, [](const cActor& x) { return (int)x.m_Def.m_cZ; }, 7 },
        { 9, OP_ADD, 50, [](cActor& x) { x.m_Def.m_sMarkNo = 100; }, [](const cActor& x) { return (int)x.m_Def.m_sMarkNo; }, 119 },
        { 12, OP_SUB, 5, [](cActor& x) { x.m_Def.m_cBodyHitImpact = -18; }, [](const cActor& x) { return (int)x.m_Def.m_cBodyHitImpact; }, -20 },
        { 14, OP_SET, 30, [](cActor&) {}, [](const cActor& x) { return (int)x.m_Def.m_cImpactResist; }, 20 },
        { 11, OP_SET, -5, [](cActor&) {}, [](const cActor& x) { return x.m_Def.m_nBodyHitPower; }, -5 },
        { 16, OP_SUB, 2000000, [](cActor& x) { x.m_Def.m_nScore = 0; }, [](const cActor& x) { return x.m_Def.m_nScore; }, -999999 },
        // 最大HP below HP lowers HP.
        { 3, OP_SET, 15, [](cActor&) {}, [](const cActor& x) { return x.m_nHp; }, 15 },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        cTestActor x;
        x.Place(&def, 500, 500);
        x.m_nHp = 20;
        c.set(x);
        DoChangeStatus(x, CharaOp(c.nItem, c.nOp, c.nOperand));
        EXPECT_EQ(c.nExpected, c.get(x)) << "case " << i;
    }
}

TEST_F(StatusFixture, HpByPercentOfTheMaximum)
{
    // HP + 10 with "percent of the maximum" on a maximum of 50 adds 5.
    cEdFlowCmd cmd = StatusCmd({ { LEFT_ITEM, 1 }, { OP, OP_ADD }, { CONSTANT, 10 }, { LIFE_CALC, 1 } });
    DoChangeStatus(a, cmd);
    EXPECT_EQ(25, a.m_nHp);
    // Of the current HP (25): − 40 % is − 10.
    cmd = StatusCmd({ { LEFT_ITEM, 1 }, { OP, OP_SUB }, { CONSTANT, 40 }, { LIFE_CALC, 2 } });
    DoChangeStatus(a, cmd);
    EXPECT_EQ(15, a.m_nHp);
    // An unknown calculation skips the operator.
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 1 }, { OP, OP_SET }, { CONSTANT, 1 }, { LIFE_CALC, 3 } }));
    EXPECT_EQ(15, a.m_nHp);
}

TEST_F(StatusFixture, PercentOptionAndOperandsFromVariablesAndStatuses)
{
    a.m_Def.m_nDefence = 200;
    // + 50 %: 200 + round(200 × 50 × 0.01) = 300.
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 13 }, { OP, OP_ADD }, { CONSTANT, 50 }, { PERCENT, 1 } }));
    EXPECT_EQ(300, a.m_Def.m_nDefence);
    // Stage variable 4 = common variable 9 × 3 (operand from a variable).
    stage.m_CommonVars[9] = 3;
    stage.m_StageVars[4] = 7;
    DoChangeStatus(a, StatusCmd({ { LEFT_KIND, 1 }, { LEFT_SCOPE, 1 }, { LEFT_VAR, 4 }, { OP, OP_MUL },
                                  { OPERAND_KIND, 3 }, { RIGHT_SCOPE, 0 }, { RIGHT_VAR, 9 } }));
    EXPECT_EQ(21, stage.m_StageVars[4]);
    // Character variable 2 = the target's HP (operand from a status).
    cTestActor t;
    t.Place(&def, 600, 500);
    t.m_nHp = 33;
    a.SetTargetSlot(0, &t);
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 0 }, { LEFT_VAR, 2 }, { OPERAND_KIND, 2 }, { RIGHT_OBJECT, 1 },
                                  { RIGHT_ITEM, 1 } }));
    EXPECT_EQ(33, a.m_CharaVars[2]);
    // A variable number outside the vector changes nothing.
    DoChangeStatus(a, StatusCmd({ { LEFT_KIND, 1 }, { LEFT_SCOPE, 0 }, { LEFT_VAR, 5000 }, { CONSTANT, 1 } }));
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 0 }, { LEFT_VAR, 99 }, { CONSTANT, 1 } }));
}

TEST_F(StatusFixture, SystemItems)
{
    cPlayStatus& st = stage.m_Status;
    st.m_nTime = 100;
    st.m_nScore = 999000;
    st.m_nLives = 3;
    auto sys = [](int nItem, int nOp, int nValue) {
        return StatusCmd({ { LEFT_OBJECT, 5 }, { LEFT_ITEM, nItem }, { OP, nOp }, { CONSTANT, nValue } });
    };
    DoChangeStatus(a, sys(0, OP_ADD, 2000));
    EXPECT_EQ(999, st.m_nTime);
    DoChangeStatus(a, sys(1, OP_SET, -600));
    EXPECT_EQ(-480, st.m_nScrollSpeedX);
    EXPECT_EQ(std::vector<int>({ 0 }), stage.m_AutoScrollChanges);
    DoChangeStatus(a, sys(3, OP_ADD, 5000));
    EXPECT_EQ(999999, st.m_nScore);
    DoChangeStatus(a, sys(4, OP_ADD, 200));
    EXPECT_EQ(99, st.m_nLives);
    // An unlimited stock cannot be changed.
    st.m_nLives = INFINITE_LIVES;
    DoChangeStatus(a, sys(4, OP_SET, 1));
    EXPECT_EQ(INFINITE_LIVES, st.m_nLives);
}

TEST_F(StatusFixture, WhatChangesNothing)
{
    // Any item of an empty target slot.
    a.m_Def.m_nDefence = 5;
    DoChangeStatus(a, StatusCmd({ { LEFT_OBJECT, 2 }, { LEFT_ITEM, 13 }, { CONSTANT, 9 } }));
    EXPECT_EQ(5, a.m_Def.m_nDefence);
    // An operand from an empty target slot ends the command.
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 13 }, { OPERAND_KIND, 2 }, { RIGHT_OBJECT, 3 }, { RIGHT_ITEM, 13 } }));
    EXPECT_EQ(5, a.m_Def.m_nDefence);
    // The sight range of the player character.
    cEdChara hero;
    hero.m_cControl = CONTROL_PLAYER;
    hero.m_cSightRange = 4;
    cTestActor p;
    p.Place(&hero, 400, 500);
    DoChangeStatus(p, CharaOp(10, OP_SET, 9));
    EXPECT_EQ(4, p.m_Def.m_cSightRange);
    EXPECT_EQ(0, stage.m_nSightRebuilds);
    // A computer character's sight is set in pixels and the overlay rebuilt.
    DoChangeStatus(a, CharaOp(10, OP_SET, 9));
    EXPECT_EQ(144, a.m_nSight);
    EXPECT_EQ(1, stage.m_nSightRebuilds);
    // An invincible character with the command's invincible option.
    a.m_Def.m_cInvincible = 1;
    cEdFlowCmd cmd = CharaOp(1, OP_SUB, 5);
    cmd.m_vecParam[SKIP_INVINCIBLE] = 1;
    DoChangeStatus(a, cmd);
    EXPECT_EQ(20, a.m_nHp);
    // Without it the operation reaches the invincible character too.
    cmd.m_vecParam[SKIP_INVINCIBLE] = 0;
    DoChangeStatus(a, cmd);
    EXPECT_EQ(15, a.m_nHp);
}

TEST_F(StatusFixture, ATargetBroughtToNoHpHasItsDeathChecked)
{
    cTestActor t;
    t.Place(&def, 600, 500);
    t.m_nHp = 8;
    a.SetTargetSlot(1, &t);
    DoChangeStatus(a, StatusCmd({ { LEFT_OBJECT, 2 }, { LEFT_ITEM, 1 }, { OP, OP_SUB }, { CONSTANT, 100 } }));
    EXPECT_EQ(0, t.m_nHp);
    EXPECT_EQ(1, stage.m_nDeathChecks);
    // The acting character's own death is its own flow's.
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 1 }, { OP, OP_SET }, { CONSTANT, 0 } }));
    EXPECT_EQ(0, a.m_nHp);
    EXPECT_EQ(1, stage.m_nDeathChecks);
}

TEST_F(StatusFixture, StopEaseSetsTheFriction)
{
    DoChangeStatus(a, CharaOp(15, OP_SET, 150));
    EXPECT_EQ(150, a.m_Def.m_sStopEase);
    EXPECT_DOUBLE_EQ(1.5, a.m_dFriction); // 150 × 0.01 ÷ friction scale 1
}

TEST_F(StatusFixture, XByScreenCoordinatesWarpsAndPinsUnlessBlocked)
{
    // The view starts at map pixel 320; the 32 × 32 character is at 500.
    ASSERT_EQ(180, a.m_Graphic.m_Rect.m_nLeft);
    cEdFlowCmd cmd = StatusCmd({ { LEFT_ITEM, 6 }, { OP, OP_SET }, { CONSTANT, 300 }, { LEFT_COORD, 2 } });
    // Into a wall: the character stays.
    stage.PutBlock(18, 15);
    DoChangeStatus(a, cmd);
    EXPECT_EQ(500, a.m_dX);
    EXPECT_EQ(0, a.m_nPinX);
    // Free: the screen centre 300 puts the left at 300 + 320 − 16 = 604.
    stage.CellAtColRow(18, 15)->m_cBlockType = BLOCK_TYPE_NONE;
    DoChangeStatus(a, cmd);
    EXPECT_EQ(604, a.m_dX);
    EXPECT_EQ(1, a.m_nPinX);
    EXPECT_EQ(284, a.m_nPinScreenX);
}

TEST_F(StatusFixture, CoordinatesChangeInTheirOwnType)
{
    // Relative X + 10 of the acting character moves it 10 to the right.
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 6 }, { OP, OP_ADD }, { CONSTANT, 10 }, { LEFT_COORD, 0 } }));
    EXPECT_EQ(510, a.m_dX);
    // Absolute Y = 200: the centre at map 320 + 200, so the top at 520 − 16.
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 7 }, { OP, OP_SET }, { CONSTANT, 200 }, { LEFT_COORD, 1 } }));
    EXPECT_EQ(504, a.m_dY);
    // Outside the stage: nothing.
    DoChangeStatus(a, StatusCmd({ { LEFT_ITEM, 7 }, { OP, OP_SET }, { CONSTANT, -100 }, { LEFT_COORD, 1 } }));
    EXPECT_EQ(504, a.m_dY);
}

TEST_F(StatusFixture, CodeAssignsCoordinatesThroughTheSameWarp)
{
    EXPECT_EQ(1, RunCode("x_rel = x_rel + 20", a));
    EXPECT_EQ(520, a.m_dX);
    EXPECT_EQ(1, RunCode("x_scr = 300", a));
    EXPECT_EQ(604, a.m_dX);
}

TEST_F(StatusFixture, StateSwitches)
{
    auto s2 = [](int nObject, int nItem, int nValue) {
        return StatusCmd({ { 0, nObject }, { 1, nItem }, { 2, nValue } }, CHANGE_STATUS2, 5);
    };
    DoChangeStatus2(a, s2(0, 1, 1));
    EXPECT_EQ(1, a.m_Def.m_cTransparent);
    DoChangeStatus2(a, s2(0, 2, 1));
    EXPECT_EQ(1, a.m_Def.m_cFixedDir);
    DoChangeStatus2(a, s2(0, 4, 2));
    EXPECT_EQ(2, a.m_Def.m_cInvincible);
    DoChangeStatus2(a, s2(0, 6, 1));
    EXPECT_EQ(1, a.m_Def.m_cAutoScrollSync);
    EXPECT_EQ(1, a.m_nScrollSync);
    // Enlargement: the settle countdown and the new scale.
    DoChangeStatus2(a, s2(0, 5, 2));
    EXPECT_EQ(2, a.m_Def.m_cGiant);
    EXPECT_EQ(2, a.m_nSettleSteps);
    EXPECT_EQ(64, a.m_nWidth);
    // 飛行 on a computer character changes nothing.
    DoChangeStatus2(a, s2(0, 3, 1));
    EXPECT_EQ(0, a.m_nFlying);
    // The system's vertical automatic scrolling.
    DoChangeStatus2(a, s2(5, 1, 1));
    EXPECT_EQ(1, stage.m_Status.m_bAutoScrollY);
    EXPECT_EQ(std::vector<int>({ 1 }), stage.m_AutoScrollChanges);
    // 消滅: a computer character is removed, a target has its death checked.
    cTestActor t;
    t.Place(&def, 600, 500);
    a.SetTargetSlot(0, &t);
    DoChangeStatus2(a, s2(1, 0, 1));
    EXPECT_EQ(1, t.m_nRemoved);
    EXPECT_EQ(1, stage.m_nDeathChecks);
    // An empty slot: nothing.
    DoChangeStatus2(a, s2(3, 1, 0));
    EXPECT_EQ(1, a.m_Def.m_cTransparent);
}

TEST_F(StatusFixture, FlightOfThePlayerAndVanishOfThePlayer)
{
    cPlayer p;
    PlaceHero(stage, p, 400, 500);
    DoChangeStatus2(p, StatusCmd({ { 0, 0 }, { 1, 3 }, { 2, 1 }, { 3, 1 } }, CHANGE_STATUS2, 5));
    EXPECT_NE(0, p.m_nFlying);
    EXPECT_EQ(1, p.m_bPosSaved);
    p.m_nHp = 10;
    DoChangeStatus2(p, StatusCmd({ { 0, 0 }, { 1, 0 } }, CHANGE_STATUS2, 5));
    EXPECT_EQ(0, p.m_nHp);
    EXPECT_EQ(0, p.m_nRemoved);
    stage.m_pPlayer = nullptr;
}

// Enlarging the player to 2 doubles the shown hit ranges at once: blocks
// 20 x 28, items 40 x 40, characters 24 x 30 and shots 10 x 10 become 40 x 56,
// 80 x 80, 48 x 60 and 20 x 20, still largest first.
TEST_F(StatusFixture, EnlargingThePlayerRebuildsItsShownHitRanges)
{
    stage.m_HitRanges.m_HeroWalkBlock = { 20, 28, 1 };
    stage.m_HitRanges.m_HeroItem = { 40, 40, 0 };
    stage.m_HitRanges.m_HeroWalkChara = { 24, 30, 1 };
    stage.m_HitRanges.m_HeroShot = { 10, 10, 0 };
    cPlayer p;
    PlaceHero(stage, p, 400, 500);
    auto sizes = [&] {
        std::vector<int> v;
        for (const cBoxDisplay& d : p.m_BoxDisplay) {
            v.push_back(d.m_nWidth);
            v.push_back(d.m_nHeight);
        }
        return v;
    };
    EXPECT_EQ((std::vector<int>{ 40, 40, 24, 30, 20, 28, 10, 10 }), sizes());
    DoChangeStatus2(p, StatusCmd({ { 0, 0 }, { 1, 5 }, { 2, 2 } }, CHANGE_STATUS2, 5));
    EXPECT_EQ((std::vector<int>{ 80, 80, 48, 60, 40, 56, 20, 20 }), sizes());
    stage.m_pPlayer = nullptr;
}

TEST_F(StatusFixture, FlowAndItemListRunTheSameBodies)
{
    InstallStatusCommands();
    cEdChara d = def;
    d.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { CharaOp(13, OP_SET, 77) }));
    cTestActor b;
    b.Place(&d, 500, 500);
    cFlowRun& run = b.m_FlowRuns[0];
    run.Start(b);
    for (int i = 0; i < 10 && !run.Step(b); ++i) {
    }
    EXPECT_EQ(77, b.m_Def.m_nDefence);

    cEdFlowCmd item = CharaOp(13, OP_ADD, 3);
    item.m_nFamily = CMD_FAMILY_ITEM;
    item.m_nKind = 7;
    EXPECT_EQ(0, RunListCommand(b, item));
    EXPECT_EQ(80, b.m_Def.m_nDefence);
    item = StatusCmd({ { 0, 0 }, { 1, 1 }, { 2, 1 } }, 8, 5);
    item.m_nFamily = CMD_FAMILY_ITEM;
    EXPECT_EQ(0, RunListCommand(b, item));
    EXPECT_EQ(1, b.m_Def.m_cTransparent);
}
