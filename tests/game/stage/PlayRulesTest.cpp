#include "framework/Base.h"
#include "StageTestSupport.h"
#include "editor/data/EdSystem.h"
#include "game/actors/CodeRun.h"
#include "game/actors/PlayCommands.h"
#include "game/data/GameErrorBox.h"
#include "game/data/GameSystem.h"
#include "game/media/DDContext.h"
#include "game/stage/PlayScreenDraw.h"

#include <gtest/gtest.h>

namespace {

// Plays until the hero dies, at most nFrames frames; the frames played.
int PlayUntilTheHeroDies(cStagePlay& play, int nFrames)
{
    int n = 0;
    while (n < nFrames && !play.m_Players.front().m_nDead) {
        play.PlayFrame(0, 0);
        n++;
    }
    return n;
}

} // namespace

// The view scrolling by itself pushes the hero against a wall or down onto
// the floor: squeezed between the view's edge and the blocks, the hero dies
// at once, inside the view and above the floor.
TEST(PlayRules, TheAutomaticScrollCrushesTheHeroAgainstBlocks)
{
    for (int bVertical = 0; bVertical < 2; bVertical++) {
        SCOPED_TRACE(bVertical ? "onto the floor" : "into a wall");
        cEdStage st = MakeStage(60, 40, 1, 2, 13, 14);
        if (!bVertical) {
            for (int y = 10; y < 14; y++) {
                st.m_vBlockCell.push_back(MakeBlock(3, y));
            }
            st.m_nScrollModeX = 1;
            st.m_nAutoScrollSpeedX = 30;
        } else {
            st.m_nScrollModeY = 1;
            st.m_nAutoScrollSpeedY = 30;
        }
        cStagePlay play;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
        ASSERT_LT(PlayUntilTheHeroDies(play, 600), 600);
        const cPlayer& p = play.m_Players.front();
        if (!bVertical) {
            // Its box is the one before the view's last step.
            EXPECT_GE(p.m_dX, play.m_ScrollX.m_dPos - play.m_ScrollX.m_dAutoSpeed - 1.0) << "died in view";
            EXPECT_LE(p.m_dRight, (3 + 10) * 32.0) << "not inside the wall";
        } else {
            EXPECT_GE(p.m_dY, play.m_ScrollY.m_dPos - play.m_ScrollY.m_dAutoSpeed - 1.0) << "died in view";
            EXPECT_LE(p.m_dBottom, (14 + 10) * 32.0) << "not sunk into the floor";
        }
    }
}

// With no solid character on the stage, an actor touched on both sides by
// blocks is still reported squeezed by the contacts.
TEST(PlayRules, TheContactsReportASqueezeWithoutSolidCharacters)
{
    cEdStage st = MakeStage(30, 15, 1, 2, 13, 14);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    ASSERT_TRUE(play.m_Solids.empty());
    cPlayer& p = play.m_Players.front();
    p.m_nTouchLeft = p.m_nTouchRight = 1;
    EXPECT_EQ(PLAY_MISS, play.ResolveContacts(p));
    p.m_nTouchLeft = 0;
    p.m_nTouchTop = p.m_nTouchBottom = 1;
    EXPECT_EQ(PLAY_MISS, play.ResolveContacts(p));
    p.m_nTouchTop = 0;
    EXPECT_EQ(0, play.ResolveContacts(p));
}

// With the item margin's rule on, an item beyond the margin is removed in the
// first sub-step; without it, it stays.
TEST(PlayRules, ItemsBeyondTheirMarginAreRemoved)
{
    for (int bOn = 0; bOn < 2; bOn++) {
        cEdStage st = MakeStage(60, 15, 2, 1, 13, 14);
        cEdItem far1;
        far1.m_sCellX = 50;
        far1.m_sCellY = 13;
        far1.m_sGraphic = 1;
        st.m_vItemCell.push_back(far1);
        cEdItem near1 = far1;
        near1.m_sCellX = 10;
        st.m_vItemCell.push_back(near1);
        st.m_Margin[MARGIN_ITEM].m_nRightOn = bOn;
        st.m_Margin[MARGIN_ITEM].m_nRight = 2;
        cStagePlay play;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
        play.PlayFrame(0, 0);
        ASSERT_EQ(bOn ? 1u : 2u, play.m_Items.size()) << bOn;
        if (!bOn) {
            play.m_Items.pop_front();
        }
        EXPECT_EQ(10 + 10, (int)play.m_Items.front().m_dX / 32) << "the near one stays";
    }
}

namespace {


// A system record with only record switch n on (0: none).
cEdSystem OnlySwitch(int n)
{
    cEdSystem sys;
    for (int i = 1; i <= 49; i++) {
        *CompatSwitch(sys, i) = i == n ? 1 : 0;
    }
    return sys;
}

} // namespace

// Each rule of the game that a compatibility switch changes follows the
// record's switch of the release the rule is named by.
TEST(PlayRules, EachCompatibilityRuleReadsItsRecordSwitch)
{
    const struct {
        int nRule, nSwitch;
    } table[] = {
        { COMPAT_AUTOSCROLL_AIM_212, 1 },     { COMPAT_FLYER_START_260, 2 },         { COMPAT_CONDITIONS_523, 3 },
        { COMPAT_THUNDER_SPACING_554, 4 },    { COMPAT_SUMMON_DISABLED_616, 5 },     { COMPAT_KEYCOND_668, 6 },
        { COMPAT_LANDING_676, 7 },            { COMPAT_NEGATIVE_SPEED_694, 8 },      { COMPAT_START_FLOWS_696, 10 },
        { COMPAT_CHARGE_ANGLE_722, 12 },      { COMPAT_DISTANCE_VERTICAL_732, 13 },  { COMPAT_CONTINUOUS_FLOW_734, 14 },
        { COMPAT_COMPUTER_JUMP_747, 15 },     { COMPAT_CODE_751, 16 },               { COMPAT_DAMAGE_TIMING_759, 17 },
        { COMPAT_NO_EFFECT_SHOTS_759, 18 },   { COMPAT_RELATIVE_ORIGIN_759, 19 },    { COMPAT_LINEAR_NO_MOVE_772, 20 },
        { COMPAT_HEAD_BUMP_780, 21 },         { COMPAT_WARP_SCROLL_781, 22 },        { COMPAT_LINEAR_TARGET_782, 23 },
        { COMPAT_FALL_GRAVITY_792, 24 },      { COMPAT_GROUND_TURN_804, 25 },        { COMPAT_HEAD_BUMP_SOLID_807, 26 },
        { COMPAT_SOLID_CORRECTION_816, 27 },  { COMPAT_HERO_STANDING_817, 28 },      { COMPAT_INFINITE_LIVES_818, 29 },
        { COMPAT_WARP_COORDS_821, 30 },       { COMPAT_GIANT_FLYER_829, 32 },        { COMPAT_PICTURE_CENTRE_832, 33 },
        { COMPAT_SUMMON_FAIL_FLIERS_836, 34 }, { COMPAT_SOLID_TOUCH_837, 35 },       { COMPAT_IMPACT_SHOTS_840, 36 },
        { COMPAT_HERO_SHORT_JUMP_844, 37 },   { COMPAT_ENEMY_JUMP_844, 38 },         { COMPAT_HERO_JUMP_844, 39 },
        { COMPAT_RIDE_FALL_844, 40 },         { COMPAT_MOMENTARY_860, 41 },          { COMPAT_KEY_LATCH_873, 42 },
        { COMPAT_WARP_GIANT_SCREEN_890, 43 }, { COMPAT_STATUS_GIANT_XY_890, 44 },    { COMPAT_CODE_WALKER_Y_890, 45 },
        { COMPAT_IMPACT_WALKER_896, 46 },     { COMPAT_PAUSE_ANIMS_903, 47 },        { COMPAT_CRUSH_911, 48 },
        { COMPAT_WARP_TARGET_912, 49 },
    };
    cStagePlay play;
    for (int n = 0; n <= 49; n++) {
        play.TakeSwitches(OnlySwitch(n));
        for (const auto& t : table) {
            EXPECT_EQ(t.nSwitch == n, play.Compat(t.nRule) != 0) << "switch " << n << ", rule " << t.nRule;
        }
    }
}

// The 6.96 rule: with record switch 10 on, the flows before the stage start
// run for a character whose appearance condition does not hold; switch 9,
// which has no box in the editor, changes nothing.
TEST(PlayRules, TheStartFlowsOfAHiddenCharacterRunOnlyUnderThe696Switch)
{
    InstallPlayCommands();
    cEdStage st = MakeStage(30, 15, 1, 1, 13, 14);
    cEdChara c = MakeChara(5, 13, CONTROL_COMPUTER);
    cCond never;
    never.m_cKind = COND_STAGE_VAR;
    never.m_sVarNo = 1;
    never.m_nValue = 1;
    never.m_cCompare = 0;
    c.m_vCond.push_back(never);
    AddOneCommandFlow(c, TRIGGER_BEFORE_START, MakeFlowCommand(18, 0, 100));
    st.m_vCharaCell.push_back(c);
    for (int n : { 0, 9, 10 }) {
        cStagePlay play;
        play.TakeSwitches(OnlySwitch(n));
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        ASSERT_EQ(1u, play.m_Charas.size());
        ASSERT_EQ(1u, play.m_Charas.front().m_FlowRuns.size());
        // A flow that started is marked triggered for the frame.
        EXPECT_EQ(n == 10, play.m_Charas.front().m_FlowRuns[0].m_bTriggered != 0) << "switch " << n;
    }
    ResetCmdTables();
}

namespace {
std::vector<std::string> g_vBoxes;
void RecordBox(const char* lpText) { g_vBoxes.push_back(lpText); }
} // namespace

// A code-execution error is shown in the game's error box every time it
// happens, not only the first time in a stage.
TEST(PlayRules, EveryCodeExecutionErrorIsShown)
{
    InstallCodeCommand();
    cEdStage st = MakeStage(30, 15, 1, 1, 13, 14);
    cEdChara c = MakeChara(5, 13, CONTROL_COMPUTER);
    cEdFlowCmd code = MakeFlowCommand(37, 0, 0);
    code.m_strText = "C1 = 1 / 0";
    AddOneCommandFlow(c, TRIGGER_ALWAYS, code);
    st.m_vCharaCell.push_back(c);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    g_vBoxes.clear();
    SetGameErrorBoxFunc(RecordBox);
    for (int i = 0; i < 3; i++) {
        play.PlayFrame(0, 0);
    }
    SetGameErrorBoxFunc(nullptr);
    ASSERT_GE(g_vBoxes.size(), 2u);
    for (const std::string& s : g_vBoxes) {
        EXPECT_EQ("0除算が行われました！(C1 = 1 / 0)", s);
    }
    ResetCmdTables();
}

// A retry from the pause menu sets the stage up again: the decide key that
// chose it stays ignored until it is let go, and nothing pressed before the
// retry is left in the press lists that key sequences read.
TEST(PlayRules, ARetryKeepsTheHeldDecideKeyAndClearsThePressLists)
{
    cEdStage st = MakeStage(30, 15, 1, 1, 13, 14);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    for (int i = 0; i < 3; i++) {
        play.PlayFrame(0, 2);
        play.PlayFrame(0, 0);
    }
    ASSERT_NE(0, play.Input(0).GetRun(12, 1).m_nFrames) << "button 2's earlier press";
    play.m_bDecideHeld = 1; // the pause menu's decide
    play.RestartStage(FALSE); // as the pause menu's retry
    for (int nEntry = 0; nEntry < KEY_ENTRY_COUNT; nEntry++) {
        for (int nRun = 0; nRun < KEY_RUN_COUNT; nRun++) {
            EXPECT_EQ(0, play.Input(0).GetRun(nEntry, nRun).m_nFrames) << nEntry << " " << nRun;
        }
    }
    play.m_nState = STAGE_STATE_PLAY;
    play.PlayFrame(0, 1);
    EXPECT_EQ(0, play.Input(0).GetButtons()) << "the menu's key still held";
    play.PlayFrame(0, 0);
    play.PlayFrame(0, 1);
    EXPECT_EQ(1, play.Input(0).GetButtons());
}

// In 8-bit DirectDraw with the system's colour animation on, the palette
// cycles the hit ranges' colours, so their boxes keep their colour index;
// otherwise (the animation off, or more colours) the boxes cycle it.
TEST(PlayRules, HitRangeBoxesKeepTheirColourUnderThePaletteAnimation)
{
    const int nOldBpp = g_DD.nBpp, nOldAnim = g_SystemData.m_bColourAnim256;
    ASSERT_EQ(nullptr, lpDTCon) << "DirectDraw";
    const struct {
        int nBpp, bAnim, bSteady;
    } cases[] = { { 8, 1, 1 }, { 8, 0, 0 }, { 16, 1, 0 }, { 32, 1, 0 } };
    for (const auto& c : cases) {
        g_DD.nBpp = c.nBpp;
        g_SystemData.m_bColourAnim256 = c.bAnim;
        cPlayScreenSurfaces s;
        FillPlayScreenSurfaces(s);
        EXPECT_EQ(c.bSteady, s.m_bSteadyBoxColours) << c.nBpp << " " << c.bAnim;
    }
    g_DD.nBpp = nOldBpp;
    g_SystemData.m_bColourAnim256 = nOldAnim;
}
