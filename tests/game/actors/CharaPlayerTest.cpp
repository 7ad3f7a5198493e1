#include "framework/Base.h"
#include "FakeStage.h"
#include "framework/Log.h"
#include "game/actors/Chara.h"
#include "game/actors/Player.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

struct CharaFixture : testing::Test {
    CharaFixture() { InstallMovementCommands(); }
    cFakeStage stage;
};

} // namespace

TEST_F(CharaFixture, BlockCharacterBoxesIgnoreTheHitRanges)
{
    stage.m_HitRanges.m_EnemyWalkBlock = { 20, 28, 1 };
    cEdChara def;
    def.m_cBlockChara = 1;
    def.m_cGiant = 2;
    cChara c;
    c.Init(1, &def, nullptr, 500, 500, 0, nullptr);
    EXPECT_EQ(64, c.m_nWidth);
    EXPECT_EQ(64, c.m_Box2.m_Scaled.w);
    EXPECT_EQ(0, c.m_Box2.m_Scaled.x);
    EXPECT_EQ(32, c.m_Box2.m_Base.w);
    // Another character takes the walking range, on the bottom of its image.
    cEdChara walker;
    cChara w;
    w.Init(2, &walker, nullptr, 500, 500, 0, nullptr);
    EXPECT_EQ(20, w.m_nWidth);
    EXPECT_EQ(28, w.m_nHeight);
    EXPECT_EQ(6, w.m_Graphic.m_Rect.m_nOffX);
    EXPECT_EQ(4, w.m_Graphic.m_Rect.m_nOffY);
}

TEST_F(CharaFixture, ActivationRangeAndStayingActive)
{
    cEdChara def;
    def.m_cActionRange = 3;
    cChara c;
    c.Init(1, &def, nullptr, 10, 10, 0, nullptr); // far off screen
    c.UpdateInView(stage.m_Switches);
    EXPECT_TRUE(c.CheckActivation(stage.m_Switches));
    cEdChara def2;
    def2.m_cActionJudge = 1;
    cChara d;
    d.Init(2, &def2, nullptr, stage.m_ScrollX.m_dPos + 100, stage.m_ScrollY.m_dPos + 100, 0, nullptr);
    d.UpdateInView(stage.m_Switches);
    EXPECT_TRUE(d.CheckActivation(stage.m_Switches));
    d.m_dX = 10;
    d.ClampX();
    d.UpdateInView(stage.m_Switches);
    EXPECT_TRUE(d.CheckActivation(stage.m_Switches)); // stays active
    cEdChara plain;
    cChara e;
    e.Init(3, &plain, nullptr, 10, 10, 0, nullptr);
    e.UpdateInView(stage.m_Switches);
    EXPECT_FALSE(e.CheckActivation(stage.m_Switches));
}

TEST_F(CharaFixture, MoveStepCodesAndImpact)
{
    cEdChara def;
    cChara c;
    c.Init(1, &def, nullptr, 500, 500, 0, nullptr);
    c.m_dMoveX = 3;
    c.m_dImpactX = -2;
    c.m_dSpeedX = 5;
    c.MoveX();
    EXPECT_EQ(498, c.m_dX); // the impact replaces base and inertial speed
    c.m_dY = 790;           // below the stage extent
    c.m_dSpeedY = 1;
    EXPECT_EQ(7, c.MoveY());
    cEdChara flyer;
    flyer.m_cFlight = 2;
    cChara f;
    f.Init(2, &flyer, nullptr, 500, 5, 0, nullptr);
    f.m_dSpeedY = -10;
    EXPECT_EQ(8, f.MoveY());
}

TEST_F(CharaFixture, DeathPassStepsOnlyDeathFlows)
{
    std::vector<int> kinds;
    static std::vector<int>* s_lpKinds;
    s_lpKinds = &kinds;
    SetCmdHandler(20, [](cActor&, cFlowCmdRun& r) {
        s_lpKinds->push_back(r.m_pCmd->m_nKind);
        return 0;
    });
    SetCmdHandler(21, [](cActor&, cFlowCmdRun& r) {
        s_lpKinds->push_back(r.m_pCmd->m_nKind);
        return 0;
    });
    cEdChara def;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { MakeCmd(20, 1) }));
    def.m_vFlow.push_back(MakeFlow(TRIGGER_DEATH, { MakeCmd(21, 1) }));
    cChara c;
    c.Init(1, &def, nullptr, 500, 500, 0, nullptr);
    c.m_FlowRuns[0].Start(c);
    c.m_FlowRuns[1].Start(c);
    c.UpdateFlows(1);
    EXPECT_EQ((std::vector<int>{ 21 }), kinds);
}

TEST_F(CharaFixture, CharacterJumpWaitsForLanding)
{
    stage.PutBlock(15, 17);
    cEdChara def;
    cEdFlowCmd jump = MakeCmd(CMD_KIND_JUMP, 0);
    jump.m_vecParam.assign(5, 0);
    jump.m_vecParam[2] = 4; // half blocks
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { jump }));
    cChara c;
    c.Init(1, &def, nullptr, 480, 512, 0, nullptr);
    c.m_nAirborne = 0;
    cFlowRun& run = c.m_FlowRuns[0];
    EXPECT_EQ(19 / 6 + 1, run.m_pDef->m_vecCmd[0].m_nTime);
    run.Start(c);
    c.UpdateFlows(0);
    EXPECT_NEAR(c.JumpSpeed(64), c.m_dSpeedY, 1e-12);
    EXPECT_EQ(1, c.m_nJumping);
    c.m_pGroundCell = stage.CellAtColRow(15, 17);
    c.UpdateFlows(0);
    EXPECT_FALSE(run.m_bRunning);
}

// A character's jump plays its sound when it starts, except off screen with
// the mute option; the computer-jump switch plays it always.
TEST_F(CharaFixture, CharacterJumpSound)
{
    struct CASE {
        int bCompat, bMute, bOnScreen;
        std::vector<int> sounds;
    };
    const CASE cases[] = {
        { 0, 0, 0, { 9 } },
        { 0, 1, 1, { 9 } },
        { 0, 1, 0, {} },
        { 1, 1, 0, { 9 } },
    };
    for (const CASE& k : cases) {
        cFakeStage s;
        InstallMovementCommands();
        s.m_Compat[COMPAT_COMPUTER_JUMP_747] = k.bCompat;
        cEdChara def;
        cEdFlowCmd jump = MakeCmd(CMD_KIND_JUMP, 0);
        jump.m_vecParam.assign(5, 0);
        jump.m_vecParam[2] = 4;
        jump.m_nSound = 9;
        jump.m_bMuteOffScreen = (char)k.bMute;
        def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { jump }));
        cChara c;
        c.Init(1, &def, nullptr, 480, 512, 0, nullptr);
        c.m_nAirborne = 0;
        c.m_nNoGroundSteps = 0;
        c.m_nOnScreen = k.bOnScreen;
        c.m_FlowRuns[0].Start(c);
        c.UpdateFlows(0);
        c.m_nAirborne = 1;
        c.UpdateFlows(0); // in the air: no second sound
        EXPECT_EQ(k.sounds, s.m_Sounds) << k.bCompat << k.bMute << k.bOnScreen;
    }
}

namespace {

struct PlayerFixture : testing::Test {
    PlayerFixture()
    {
        InstallMovementCommands();
        stage.m_Constants.m_dMaxSpeed = 100;
    }
    void Make(const cEdChara& def)
    {
        player.Init(1, &def, 500, 500, nullptr);
        stage.m_pPlayer = &player;
    }
    cFakeStage stage;
    cPlayer player;
};

cEdChara Hero()
{
    cEdChara def;
    def.m_cControl = CONTROL_PLAYER;
    def.m_cFixedDir = 0;
    def.m_nHp = 10;
    return def;
}

} // namespace

TEST_F(PlayerFixture, MovesByItsInput)
{
    cEdChara def = Hero();
    cEdFlowCmd walk = MakeCmd(2, 0);
    walk.m_move.Create();
    walk.m_move->m_nDirection = 12; // the input direction
    walk.m_move->m_nSpeed = 20;
    cEdFlow f = MakeFlow(TRIGGER_ALWAYS, { walk });
    cKeyCond k;
    k.m_vKeyState[KEYCOND_ANY_DIR] = KEYSTATE_PRESSED;
    k.m_cPressInfinite = 1;
    f.m_vecKeyCond.push_back(k);
    f.m_bRepeatWhileHeld = 1;
    def.m_vFlow.push_back(f);
    Make(def);
    const double x0 = player.m_dX;
    // Frames of one sub-step with the direction word held.
    auto frames = [&](WORD wDir, int n) {
        for (int i = 0; i < n; i++) {
            stage.Press(wDir, 0);
            player.ResetFlowFlags();
            player.RaiseEvent(TRIGGER_ALWAYS);
            player.UpdateFlows(0);
            player.MoveX();
        }
    };
    frames(2, 5); // right
    EXPECT_DOUBLE_EQ(x0 + 10, player.m_dX);
    EXPECT_EQ(1, player.m_nDir);
    frames(1, 3); // left
    EXPECT_DOUBLE_EQ(x0 + 4, player.m_dX);
    EXPECT_EQ(0, player.m_nDir);
    frames(0, 1);
    EXPECT_DOUBLE_EQ(x0 + 4, player.m_dX);
}

TEST_F(PlayerFixture, ScrollsTheView)
{
    cFakeStage wide(60, 15);
    Make(Hero());
    player.m_dX = 700;
    player.ClampX();
    EXPECT_EQ(700 - (320 - 16), wide.m_ScrollX.m_dPos);
    player.m_dX = 330;
    player.ClampX();
    EXPECT_EQ(wide.m_ScrollX.m_nLower, wide.m_ScrollX.m_dPos);
    // A stage narrower than the view: the upper rule wins.
    cFakeStage narrow(10, 10);
    narrow.m_pPlayer = &player;
    player.m_dX = 700;
    player.ClampX();
    EXPECT_EQ(narrow.m_ScrollX.m_nUpper - 640, narrow.m_ScrollX.m_dPos);
}

TEST_F(PlayerFixture, JumpReleasedEarlyCutsTheUpwardSpeed)
{
    stage.m_Constants.m_nSteps = 2;
    cEdChara def = Hero();
    cEdFlowCmd jump = MakeCmd(CMD_KIND_JUMP, 0);
    jump.m_vecParam.assign(5, 0);
    jump.m_vecParam[0] = 1; // held while the key condition holds
    jump.m_vecParam[2] = 4;
    cEdFlow f = MakeFlow(TRIGGER_NONE, { jump });
    cKeyCond z;
    z.m_vKeyState[KEYCOND_Z] = KEYSTATE_PRESSED;
    z.m_cPressInfinite = 1;
    f.m_vecKeyCond.push_back(z);
    def.m_vFlow.push_back(f);
    Make(def);
    player.m_nAirborne = 0;
    cFlowRun& run = player.m_FlowRuns[0];
    run.Start(player);
    stage.Press(0, 1);
    player.UpdateFlows(0);
    const double v = player.JumpSpeed(64);
    ASSERT_NEAR(v, player.m_dSpeedY, 1e-12);
    player.m_nAirborne = 1;
    stage.Press(0, 0); // released after one sub-step, well before the limit
    player.UpdateFlows(0);
    EXPECT_NEAR(v * 0.3, player.m_dSpeedY, 1e-12);
    EXPECT_EQ(1, player.m_nJumped);
}

// The key-driven jump plays its sound once, when it starts.
TEST_F(PlayerFixture, JumpPlaysItsSoundWhenItStarts)
{
    cEdChara def = Hero();
    cEdFlowCmd jump = MakeCmd(CMD_KIND_JUMP, 0);
    jump.m_vecParam.assign(5, 0);
    jump.m_vecParam[2] = 4;
    jump.m_nSound = 3;
    jump.m_bMuteOffScreen = 1; // the player's jump ignores the option
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { jump }));
    Make(def);
    player.m_nAirborne = 0;
    player.m_FlowRuns[0].Start(player);
    player.UpdateFlows(0);
    ASSERT_EQ(1, player.m_nJumping);
    player.UpdateFlows(0);
    EXPECT_EQ((std::vector<int>{ 3 }), stage.m_Sounds);
}

TEST_F(PlayerFixture, SightMaskWindow)
{
    cEdChara def = Hero();
    def.m_cSight = 2;
    Make(def);
    player.m_nSight = 80;
    player.m_nDir = 1;
    player.m_Graphic.m_Rect.m_nLeft = 300;
    player.m_Graphic.m_Rect.m_nTop = 200;
    RECT rc = player.SightMaskWindow(1280, 960);
    // 640 - 16 - 300 = 324, moved by 16 - 80 facing right: 260.
    EXPECT_EQ(260, rc.left);
    EXPECT_EQ(480 - 16 - 200, rc.top);
    EXPECT_EQ(rc.left + 640, rc.right);
    player.m_Graphic.m_Rect.m_nLeft = -2000;
    EXPECT_EQ(640, player.SightMaskWindow(1280, 960).left);
}

namespace {

std::vector<int> g_Shown;
int RecordMessage(cActor&, const cEdFlowCmd&)
{
    g_Shown.push_back(Stage().ListMessageShown());
    return 0;
}

cEdFlowCmd ListCmd(int nKind)
{
    cEdFlowCmd c;
    c.m_nFamily = CMD_FAMILY_ITEM;
    c.m_nKind = (char)nKind;
    return c;
}

} // namespace

TEST_F(PlayerFixture, ItemListCommands)
{
    Make(Hero());
    g_Shown.clear();
    SetListCmdBody(4, RecordMessage);
    cVector<cEdFlowCmd> list;
    list.push_back(ListCmd(4));
    list.push_back(ListCmd(4));
    list.push_back(ListCmd(2)); // stage clear ends the list
    list.push_back(ListCmd(4));
    EXPECT_EQ(1, player.RunCommandList(list));
    EXPECT_EQ((std::vector<int>{ 0, 1 }), g_Shown);
    SetListCmdBody(4, nullptr);
    player.m_nHp = 0;
    cVector<cEdFlowCmd> one(1, ListCmd(0));
    EXPECT_EQ(2, player.RunCommandList(one));
}

TEST_F(PlayerFixture, FlowChangesWhileItsFlowsRunWaitForTheLoop)
{
    cEdChara def = Hero();
    def.m_vFlow.push_back(MakeFlow(TRIGGER_NONE, { MakeCmd(30, 0), MakeCmd(1, 1) }, 0, 7));
    Make(def);
    static cPlayer* s_lpPlayer;
    static size_t s_nSeen;
    s_lpPlayer = &player;
    SetCmdHandler(30, [](cActor& a, cFlowCmdRun&) {
        cEdFlowCmd change = ListCmd(1);
        change.m_vecParam.assign(2, 0);
        change.m_vecParam[0] = 2; // delete every flow
        DoChangeFlow(a, change, FALSE);
        s_nSeen = s_lpPlayer->m_FlowRuns.size();
        return 0;
    });
    player.m_FlowRuns[0].Start(player);
    player.UpdateFlows(0);
    EXPECT_EQ(1u, s_nSeen);
    EXPECT_TRUE(player.m_FlowRuns.empty());
    EXPECT_TRUE(player.m_PendingFlowCmds.empty());
}

TEST_F(PlayerFixture, ItemWithFactorZeroActsAsOne)
{
    cEdItem def;
    def.m_cGiant = 0;
    def.m_sGraphic = 3;
    def.m_vEffect.push_back(ListCmd(24));
    cItem item;
    item.Init(5, &def, FALSE);
    EXPECT_EQ(1, item.Factor());
    EXPECT_EQ(3, item.m_Graphic.m_nNumber);
    EXPECT_TRUE(item.m_Def.m_vEffect.empty()); // loops expanded away
    cItem copy = item;
    EXPECT_EQ(5, copy.m_nId);
    EXPECT_EQ(3, copy.m_Def.m_sGraphic);
}

TEST_F(PlayerFixture, MovementLogLinesOnlyWhileTracing)
{
    Make(Hero());
    std::vector<std::string> before = ReadLines(GetLogFile());
    player.m_dImpactX = 1;
    player.MoveX();
    EXPECT_EQ(before.size(), ReadLines(GetLogFile()).size());
}
