// Attacks in a running stage: the formations that place shots, the shot and
// sword commands, the shot movement kinds, the hits of a sub-step and the
// summon commands. Expected values are worked out from the rules by hand.
#include "framework/Base.h"
#include "StageTestSupport.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/data/EdFlowCmd.h"
#include "game/actors/ObjectCommands.h"
#include "game/data/GameDatabase.h"
#include "game/stage/PlayScreenDraw.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const double PI = 3.14159265358979323846;

struct AttackFixture : testing::Test {
    AttackFixture()
    {
        st = MakeStage(40, 20, 2, 20, 10, -1);
        st.m_nHeroGuard = st.m_nEnemyGuard = 0;
        st.m_nHeroSameGuard = st.m_nEnemySameGuard = 0;
        st.m_nShotPrecision = 0;
    }
    void Start()
    {
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        T = play.m_Constants.m_dTime;
        hero().m_nDir = 0;
        hero().UpdateDrawRect();
    }
    cPlayer& hero() { return play.m_Players.front(); }
    cChara& chara(int n)
    {
        auto it = play.m_Charas.begin();
        std::advance(it, n);
        return *it;
    }
    std::vector<cAttack*> attacks()
    {
        std::vector<cAttack*> v;
        for (cAttack& a : play.m_Attacks.m_List) {
            v.push_back(&a);
        }
        return v;
    }
    // A shot record: count, formation, direction; speed 2 px a frame.
    static cEdShot Shot(int nCount, int nFormation, int nDirection)
    {
        cEdShot d;
        d.m_nCount = (char)nCount;
        d.m_nFormation = (char)nFormation;
        d.m_nDirection = (char)nDirection;
        d.m_nSpeed = 20;
        d.m_nPower = 3;
        return d;
    }
    // Puts an attack on an object's top-left corner, on screen as the
    // sub-step's activity update finds it.
    static void PutOn(cAttack& a, const cObj& o)
    {
        a.m_nOnScreen = 1;
        a.m_dX = o.m_dX;
        a.ClampX();
        a.m_dY = o.m_dY;
        a.cObj::ClampY(CLAMP_MODE_MAP);
    }
    int Sx() { return (int)play.m_ScrollX.m_dPos; }
    int Sy() { return (int)play.m_ScrollY.m_dPos; }

    cEdStage st;
    cStagePlay play;
    double T = 1;
};

} // namespace

TEST_F(AttackFixture, FormationsPlaceAndAimTheirShots)
{
    Start();
    const cDrawRect& r = hero().m_Graphic.m_Rect;
    const int L = r.m_nLeft, U = r.m_nTop, W = r.m_nWidth, H = r.m_nHeight;
    struct Expect {
        double x, y, vx, vy; // spawn position and velocity per frame
    };
    auto ring = [](double a) { return Expect{ 0, 0, -2 * std::cos(a * PI / 180), -2 * std::sin(a * PI / 180) }; };
    struct Case {
        const char* name;
        cEdShot def;
        std::vector<Expect> expect;
        bool bCheckPos;
    };
    std::vector<Case> cases;
    {
        // 直進A, 3 shots 2 hbl apart, to the left: a column centred on the hero.
        cEdShot d = Shot(3, FORMATION_STRAIGHT_A, DIR_LEFT);
        d.m_anFormationParam[0] = 2;
        const double x = Sx() + L + 1 - 16, y = Sy() + U + H / 2 - 2 * 16 - 3 * 8;
        cases.push_back({ "straight A", d, { { x, y, -2, 0 }, { x, y + 48, -2, 0 }, { x, y + 96, -2, 0 } }, true });
    }
    {
        // A spacing past the table's 40 hbl is used as 40: a row 656 apart.
        cEdShot d = Shot(2, FORMATION_STRAIGHT_A, DIR_UP);
        d.m_anFormationParam[0] = 100;
        const double x = Sx() + L + W / 2 - 40 * 8 - 2 * 8, y = Sy() + U - 16;
        cases.push_back({ "straight A clamped", d, { { x, y, 0, -2 }, { x + 656, y, 0, -2 } }, true });
    }
    {
        // 拡散 of 4 at 10 degrees round the left (0): -15, -5, +5, +15.
        cEdShot d = Shot(4, FORMATION_SPREAD, DIR_LEFT);
        d.m_anFormationParam[0] = 10;
        std::vector<Expect> e;
        for (double a : { -15.0, -5.0, 5.0, 15.0 }) {
            Expect x = ring(a);
            x.x = Sx() + L - 16 + 1;
            x.y = Sy() + U + H / 2 - 8;
            e.push_back(x);
        }
        cases.push_back({ "spread", d, e, true });
    }
    {
        // 爆発 of 8: from the hero's centre, 45 degrees apart from the left.
        cEdShot d = Shot(8, FORMATION_BURST, DIR_LEFT);
        std::vector<Expect> e;
        for (int k = 0; k < 8; k++) {
            Expect x = ring(45.0 * k);
            x.x = Sx() + L + W / 2 - 8;
            x.y = Sy() + U + H / 2 - 8;
            e.push_back(x);
        }
        cases.push_back({ "burst", d, e, true });
    }
    {
        // 包囲 of 4 round the hero itself at 2 hbl, moving inwards; each
        // offset is trunc(32 x cos + 0.5), so -32 + 0.5 gives -31.
        cEdShot d = Shot(4, FORMATION_SURROUND, DIR_LEFT);
        d.m_anFormationParam[0] = 2;
        d.m_nDirRef = 2;
        const double cx = Sx() + L + W / 2 - 8, cy = Sy() + U + H / 2 - 8;
        cases.push_back({ "surround", d,
                          { { cx + 32, cy, -2, 0 }, { cx, cy + 32, 0, -2 }, { cx - 31, cy, 2, 0 }, { cx, cy - 31, 0, 2 } },
                          true });
    }
    {
        // 分身数 2: the formation three times, each clone 1 px a frame faster.
        cEdShot d = Shot(1, FORMATION_STRAIGHT_A, DIR_LEFT);
        d.m_nClonesPerShot = 2;
        d.m_nSpeedPerClone = 10;
        cases.push_back({ "clones", d, { { 0, 0, -2, 0 }, { 0, 0, -3, 0 }, { 0, 0, -4, 0 } }, false });
    }
    // Nothing at all: no shots, or no target to surround or strike.
    cases.push_back({ "burst of 0", Shot(0, FORMATION_BURST, DIR_LEFT), {}, false });
    cases.push_back({ "surround of 0", Shot(0, FORMATION_SURROUND, DIR_LEFT), {}, false });
    cases.push_back({ "surround without a target", Shot(4, FORMATION_SURROUND, DIR_LEFT), {}, false });
    cases.push_back({ "thunder without a target", Shot(4, FORMATION_THUNDER, DIR_LEFT), {}, false });
    hero().SetTargetSlot(0, nullptr);

    for (const Case& c : cases) {
        play.m_Attacks.Clear();
        SpawnShots(play.m_Attacks, hero(), c.def);
        const std::vector<cAttack*> v = attacks();
        ASSERT_EQ(c.expect.size(), v.size()) << c.name;
        for (size_t i = 0; i < v.size(); i++) {
            const Expect& e = c.expect[i];
            EXPECT_NEAR(e.vx, v[i]->m_dVx * T, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(e.vy, v[i]->m_dVy * T, 1e-9) << c.name << " " << i;
            if (c.bCheckPos) {
                EXPECT_EQ(e.x, v[i]->m_dX) << c.name << " " << i;
                EXPECT_EQ(e.y, v[i]->m_dY) << c.name << " " << i;
            }
            EXPECT_EQ(0, v[i]->m_nFaction) << c.name; // the user's faction
            EXPECT_EQ((short)(c.def.m_nClonesPerShot ? i : 0), v[i]->m_sClone) << c.name;
        }
    }
}

namespace {
std::vector<int> g_Sounds;
void RecordSound(int n)
{
    g_Sounds.push_back(n);
}
} // namespace

TEST_F(AttackFixture, AnOnScreenOnlySoundIsSilentOffScreenAndTheShotStillFlies)
{
    Start();
    play.m_pfnPlaySound = RecordSound;
    g_Sounds.clear();
    cEdFlowCmd cmd;
    cmd.m_shot.Create();
    *cmd.m_shot.Get() = Shot(1, FORMATION_STRAIGHT_A, 0);
    cmd.m_nSound = 7;
    cmd.m_bMuteOffScreen = 1;
    for (int nOnScreen : { 1, 0 }) {
        hero().m_nOnScreen = nOnScreen;
        cFlowCmdRun run;
        run.m_pCmd = &cmd;
        CmdShot(hero(), run);
    }
    EXPECT_EQ((std::vector<int>{ 7 }), g_Sounds);
    EXPECT_EQ(2u, play.m_Attacks.Size());
    play.m_pfnPlaySound = nullptr;
}

TEST_F(AttackFixture, AShotCommandFiresEveryTenthOfASecondAndASwordSwingsOnce)
{
    Start();
    const int R = 6 * play.m_Constants.m_nSteps;
    cEdFlowCmd cmd;
    cmd.m_shot.Create();
    *cmd.m_shot.Get() = Shot(1, FORMATION_STRAIGHT_A, 0);
    cFlowCmdRun run;
    run.m_pCmd = &cmd;
    std::vector<int> fired;
    for (int n = 0; n < 3 * R; n++) {
        const size_t before = play.m_Attacks.Size();
        CmdShot(hero(), run);
        if (play.m_Attacks.Size() > before) {
            fired.push_back(n);
        }
    }
    EXPECT_EQ((std::vector<int>{ 0, R, 2 * R }), fired);

    // A sword of two frames a tenth of a second each, 20 x 10.
    g_Database.m_vSwordTypes.clear();
    g_Database.m_vSwordTypes.resize(1);
    cEdSwordType& type = g_Database.m_vSwordTypes[0];
    type.m_vPositions.resize(2);
    for (cEdSwordPos& p : type.m_vPositions) {
        p.m_nWidth = 20;
        p.m_nHeight = 10;
        p.m_nTime = 1;
        p.m_nDirection = 0;
        p.m_nOffsetX = 4;
        p.m_bMirrorX = 0;
    }
    play.m_Attacks.Clear();
    cFlowCmdRun swing;
    swing.m_pCmd = &cmd;
    for (int n = 0; n < 3 * R; n++) {
        CmdSword(hero(), swing);
    }
    ASSERT_EQ(1u, play.m_Attacks.Size());
    cAttack& s = play.m_Attacks.m_List.front();
    EXPECT_EQ(0, s.m_bShot);
    // In front of the hero facing left: its left edge minus the width, plus
    // the x offset; centred on its height.
    const cDrawRect& r = hero().m_Graphic.m_Rect;
    EXPECT_EQ(0, s.Step());
    EXPECT_EQ(Sx() + r.m_nLeft - 20 + 4, s.m_dX);
    EXPECT_EQ(Sy() + r.m_nTop + r.m_nHeight / 2 - 5, s.m_dY);
    // Each frame stays while its 12 sub-steps are not passed: 13 each.
    int nSteps = 1;
    while (s.Step() == 0 && nSteps < 100) {
        nSteps++;
    }
    EXPECT_EQ(26, nSteps + 1);
    g_Database.m_vSwordTypes.clear();
}

// A sword type outside the list is a bad index: the failure path closes the
// game and the swing uses type 0. An empty list of types or of frames swings
// nothing, after the same path, and never throws.
TEST_F(AttackFixture, ABadSwordTypeTakesTheFailurePath)
{
    Start();
    cTestMainWindow window;
    ResetFrameworkState();
    g_hMainWnd = window.Handle();
    g_Database.m_vSwordTypes.assign(1, cEdSwordType());
    g_Database.m_vSwordTypes[0].m_vPositions[0].m_nWidth = 24;
    g_Database.m_vSwordTypes[0].m_vPositions[0].m_nHeight = 8;
    const std::string type = std::to_string(sizeof(cEdSwordType)), frame = std::to_string(sizeof(cEdSwordPos));
    const struct {
        int nTypes;
        int nFrames;
        int nType;
        std::string line;
        size_t nSwings;
    } cases[] = {
        { 1, 1, 3, "err V[3] ( 1 , " + type + " )", 1 },
        { 1, 0, 0, "err V[0] ( 0 , " + frame + " )", 0 },
        { 0, 0, 0, "err V[0] ( 0 , " + type + " )", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        g_Database.m_vSwordTypes.resize(c.nTypes);
        if (c.nTypes) {
            g_Database.m_vSwordTypes[0].m_vPositions.resize(c.nFrames);
        }
        play.m_Attacks.Clear();
        const size_t nLines = ReadLines(GetLogFile()).size();
        cEdFlowCmd cmd;
        cmd.m_shot.Create();
        cmd.m_shot.Get()->m_nAim = (char)c.nType;
        cFlowCmdRun run;
        run.m_pCmd = &cmd;
        CmdSword(hero(), run);
        const std::vector<std::string> lines = ReadLines(GetLogFile());
        ASSERT_GT(lines.size(), nLines);
        EXPECT_EQ(c.line, lines[nLines]);
        EXPECT_TRUE(g_bFatalError);
        ASSERT_EQ(c.nSwings, play.m_Attacks.Size());
        if (c.nSwings) {
            EXPECT_EQ(24, play.m_Attacks.m_List.front().m_nWidth) << "type 0's first frame";
        }
        window.Pump();
        EXPECT_GE(window.CloseCount(), 1);
        g_bFatalError = FALSE;
    }
    ResetFrameworkState();
    g_Database.m_vSwordTypes.clear();
}

TEST_F(AttackFixture, ASwordWhoseOwnerGoesEndsInTheNextSubStep)
{
    st.m_vCharaCell.push_back(MakeChara(10, 10, CONTROL_COMPUTER));
    Start();
    g_Database.m_vSwordTypes.assign(1, cEdSwordType());
    g_Database.m_vSwordTypes[0].m_vPositions[0].m_nWidth = 16;
    g_Database.m_vSwordTypes[0].m_vPositions[0].m_nHeight = 16;
    g_Database.m_vSwordTypes[0].m_vPositions[0].m_nTime = 50;
    cEdFlowCmd cmd;
    cmd.m_shot.Create();
    cFlowCmdRun run;
    run.m_pCmd = &cmd;
    CmdSword(chara(0), run);
    ASSERT_EQ(1u, play.m_Attacks.Size());
    cAttack& s = play.m_Attacks.m_List.front();
    EXPECT_EQ(&chara(0), s.m_pOwner);
    EXPECT_EQ(0, s.Step());
    play.RemoveChara(play.m_Charas.begin());
    // The owner's links are gone with it, and the swing ends.
    EXPECT_EQ(nullptr, s.m_pOwner);
    play.StepAttacks(2);
    EXPECT_EQ(0u, play.m_Attacks.Size());
    g_Database.m_vSwordTypes.clear();
}

TEST_F(AttackFixture, ShotMovementKindsInTheirMainCase)
{
    // An enemy left of and above the hero fires right at 3 px a frame.
    st.m_vCharaCell.push_back(MakeChara(12, 6, CONTROL_COMPUTER));
    Start();
    cChara& enemy = chara(0);
    enemy.m_nDir = 1;
    const double s = 3.0 / T; // per sub-step
    struct Case {
        int kind;
        short p[3];
        int steps;    // sub-steps run
        int expect;   // 0 straight on, 1 aimed at the hero, 2 wave across, 3 falling
    };
    const Case cases[] = {
        { SHOT_MOVE_STRAIGHT, { 0, 0, 0 }, 5, 0 },
        { SHOT_MOVE_AIM_PLAYER, { 0, 0, 0 }, 1, 1 },
        { SHOT_MOVE_AIM_PLAYER, { 2, 0, 0 }, 21, 0 },  // turns at step trunc(32 / 1.5) = 21
        { SHOT_MOVE_AIM_PLAYER, { 2, 0, 0 }, 22, 1 },
        { SHOT_MOVE_AIM_NEAREST, { 0, 0, 0 }, 1, 1 },  // faction 0: the hero
        { SHOT_MOVE_AIM_TARGET, { 0, 0, 0 }, 1, 1 },   // target slot 0: the hero
        { SHOT_MOVE_HOME_PLAYER, { 0, 999, 0 }, 3, 1 },
        { SHOT_MOVE_HOME_PLAYER, { 0, 0, 0 }, 3, 0 },  // an end of 0: no homing
        { SHOT_MOVE_HOME_NEAREST, { 0, 999, 0 }, 3, 1 },
        { SHOT_MOVE_HOME_TARGET, { 0, 999, 0 }, 3, 1 },
        { SHOT_MOVE_HOME_NEAREST2, { 0, 999, 0 }, 3, 1 },
        { SHOT_MOVE_WAVE, { 1, 4, 0 }, 1, 2 },
        { SHOT_MOVE_FALL, { 0, 0, 0 }, 1, 3 },
    };
    for (const Case& c : cases) {
        play.m_Attacks.Clear();
        cEdShot d = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT);
        d.m_nSpeed = 30;
        d.m_nAim = (char)c.kind;
        for (int i = 0; i < 3; i++) {
            d.m_anAimParam[i] = c.p[i];
        }
        SpawnShots(play.m_Attacks, enemy, d);
        ASSERT_EQ(1u, play.m_Attacks.Size());
        cAttack& a = play.m_Attacks.m_List.front();
        for (int n = 0; n < c.steps; n++) {
            ASSERT_EQ(0, a.Step());
        }
        a.UpdateDrawRect();
        const cDrawRect& ar = a.m_Graphic.m_Rect;
        const cDrawRect& hr = hero().m_Graphic.m_Rect;
        const double dx = (hr.m_nLeft + hr.m_nWidth / 2) - (ar.m_nLeft + ar.m_nWidth / 2);
        const double dy = (hr.m_nTop + hr.m_nHeight / 2) - (ar.m_nTop + ar.m_nHeight / 2);
        const double n = std::sqrt(dx * dx + dy * dy);
        switch (c.expect) {
        case 0:
            EXPECT_DOUBLE_EQ(s, a.m_dVx) << c.kind;
            EXPECT_DOUBLE_EQ(0, a.m_dVy) << c.kind;
            break;
        case 1:
            EXPECT_NEAR(s * dx / n, a.m_dVx, 1e-9) << c.kind;
            EXPECT_NEAR(s * dy / n, a.m_dVy, 1e-9) << c.kind;
            EXPECT_GT(a.m_dVy, 0) << c.kind; // the hero is below
            break;
        case 2:
            // Across a rightward travel: upwards, (4 pi / 180) x 16 / T.
            EXPECT_DOUBLE_EQ(s, a.m_dVx);
            EXPECT_NEAR(-(4 * PI / 180) * 16 / T, a.m_dVy, 1e-9);
            break;
        case 3:
            EXPECT_EQ(0, a.m_nFlying);
            EXPECT_DOUBLE_EQ(a.m_dVy, a.m_dSpeedY);
            break;
        }
        EXPECT_DOUBLE_EQ(a.m_dVx, a.m_dSpeedX) << c.kind;
    }
}

TEST_F(AttackFixture, HitsOfAttacksBetweenFactions)
{
    // Two enemies on one spot and a third of their faction elsewhere.
    for (int n = 0; n < 2; n++) {
        st.m_vCharaCell.push_back(MakeChara(25, 10, CONTROL_COMPUTER));
    }
    st.m_vCharaCell.push_back(MakeChara(30, 10, CONTROL_COMPUTER));
    Start();
    cChara& e1 = chara(0);
    cChara& e2 = chara(1);
    cChara& e3 = chara(2);
    auto fire = [&](cActor& owner, const cEdShot& d) -> cAttack& {
        SpawnShots(play.m_Attacks, owner, d);
        return play.m_Attacks.m_List.back();
    };

    // The same faction never takes damage: an enemy's shot on its fellows.
    cAttack& own = fire(e3, Shot(1, FORMATION_STRAIGHT_A, DIR_LEFT));
    PutOn(own, e1);
    EXPECT_EQ(0, play.ResolveAttacks());
    EXPECT_EQ(10, e1.m_nHp);
    EXPECT_EQ(1u, play.m_Attacks.Size());
    play.m_Attacks.Clear();

    // A shot that does not pierce hits both overlapping enemies, then goes.
    cAttack& plain = fire(hero(), Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT));
    PutOn(plain, e1);
    EXPECT_EQ(0, play.ResolveAttacks());
    EXPECT_EQ(7, e1.m_nHp);
    EXPECT_EQ(7, e2.m_nHp);
    EXPECT_EQ(10, e3.m_nHp);
    EXPECT_EQ(0u, play.m_Attacks.Size());

    // A piercing shot left on them for 30 sub-steps hits each once.
    cEdShot pierce = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT);
    pierce.m_bThroughChara = 1;
    cAttack& p = fire(hero(), pierce);
    for (int n = 0; n < 30; n++) {
        PutOn(p, e1);
        EXPECT_EQ(0, play.ResolveAttacks());
    }
    EXPECT_EQ(4, e1.m_nHp);
    EXPECT_EQ(4, e2.m_nHp);
    EXPECT_EQ((std::vector<int>{ e1.m_nId, e2.m_nId }), p.m_HitList);
    play.m_Attacks.Clear();

    // A sword swing hits each target once while it lasts.
    g_Database.m_vSwordTypes.assign(1, cEdSwordType());
    g_Database.m_vSwordTypes[0].m_vPositions[0].m_nWidth = 32;
    g_Database.m_vSwordTypes[0].m_vPositions[0].m_nHeight = 32;
    cAttack* lpSword = play.m_Attacks.Create();
    cSpawnRec spawn;
    lpSword->Init(99, &hero(), CMD_KIND_SWORD, Shot(1, 0, 0), spawn);
    ASSERT_TRUE(play.m_Attacks.Register(*lpSword));
    for (int n = 0; n < 30; n++) {
        PutOn(*lpSword, e1);
        play.ResolveAttacks();
    }
    EXPECT_EQ(1, e1.m_nHp);
    EXPECT_EQ(1, e2.m_nHp);
    EXPECT_EQ(1u, play.m_Attacks.Size());
    play.m_Attacks.Clear();
    g_Database.m_vSwordTypes.clear();

    // A shot without power, impact or item is still a hit: it is spent and
    // starts no invincibility; under the old rule for such shots it passes on.
    play.m_Constants.m_nnInvincible[2] = 30;
    for (BOOL bOld : { FALSE, TRUE }) {
        play.m_Compat[COMPAT_NO_EFFECT_SHOTS_759] = bOld;
        cEdShot none = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT);
        none.m_nPower = 0;
        cAttack& n = fire(hero(), none);
        PutOn(n, e3);
        EXPECT_EQ(0, play.ResolveAttacks());
        EXPECT_EQ(bOld ? 1u : 0u, play.m_Attacks.Size()) << bOld;
        EXPECT_EQ(10, e3.m_nHp);
        EXPECT_FALSE(e3.IsInvincible());
        play.m_Attacks.Clear();
    }
    play.m_Compat[COMPAT_NO_EFFECT_SHOTS_759] = FALSE;
    play.m_Constants.m_nnInvincible[2] = 0;

    // A 無敵 2 target is not touched; a defeated one gives its score and stays,
    // dead, for its death display.
    e2.m_Def.m_cInvincible = 2;
    e1.m_Def.m_nScore = 100;
    cAttack& last = fire(hero(), Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT));
    PutOn(last, e1);
    EXPECT_EQ(0, play.ResolveAttacks());
    EXPECT_EQ(3u, play.m_Charas.size());
    EXPECT_EQ(1, e1.m_nDead);
    EXPECT_EQ(&e2, &chara(1));
    EXPECT_EQ(1, e2.m_nHp);
    EXPECT_EQ(100, play.m_Status.m_nScore);
}

TEST_F(AttackFixture, ShotsCancelShotsByTheirVanishValues)
{
    st.m_vCharaCell.push_back(MakeChara(5, 3, CONTROL_COMPUTER));
    Start();
    struct Case {
        int a, av, b, bv; // die-on-shot options and vanish values of the hero's and the enemy's shot
        size_t heroLeft, enemyLeft;
    };
    const Case cases[] = {
        { 1, 3, 1, 3, 0, 0 },
        { 1, 3, 0, 0, 0, 1 },
        { 0, 0, 1, 3, 1, 0 },
        { 1, 2, 1, 5, 0, 1 },
        { 1, 5, 1, 2, 1, 0 },
        { 0, 0, 0, 0, 1, 1 },
    };
    for (const Case& c : cases) {
        play.m_Attacks.Clear();
        cEdShot a = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT), b = a;
        a.m_bDieOnShot = (char)c.a;
        a.m_nVanish = (char)c.av;
        b.m_bDieOnShot = (char)c.b;
        b.m_nVanish = (char)c.bv;
        SpawnShots(play.m_Attacks, hero(), a);
        SpawnShots(play.m_Attacks, chara(0), b);
        cAttack& sa = play.m_Attacks.m_List.front();
        cAttack& sb = play.m_Attacks.m_List.back();
        // Both far from any actor, on each other.
        sa.m_dX = sb.m_dX = 40 * 32;
        sa.m_dY = sb.m_dY = 12 * 32;
        sa.ClampX();
        sb.ClampX();
        sa.cObj::ClampY(CLAMP_MODE_MAP);
        sb.cObj::ClampY(CLAMP_MODE_MAP);
        play.ResolveAttacks();
        EXPECT_EQ(c.heroLeft, play.m_Attacks.m_Factions[0].size()) << c.a << c.av << c.b << c.bv;
        EXPECT_EQ(c.enemyLeft, play.m_Attacks.m_Factions[1].size()) << c.a << c.av << c.b << c.bv;
        EXPECT_EQ(c.heroLeft + c.enemyLeft, play.m_Attacks.Size());
    }
}

TEST_F(AttackFixture, BodyContactHurtsTheOpenSideOnceAndStartsItsInvincibilityFrom)
{
    st.m_nHeroSameGuard = 30;
    cEdChara enemy = MakeChara(20, 10, CONTROL_COMPUTER);
    enemy.m_nBodyHitPower = 4;
    st.m_vCharaCell.push_back(enemy);
    cEdChara fellow = MakeChara(20, 10, CONTROL_COMPUTER);
    fellow.m_nBodyHitPower = 4;
    st.m_vCharaCell.push_back(fellow);
    Start();
    EXPECT_EQ(0, play.ResolveAttacks());
    // The hero takes 4 from each enemy; the enemies, of one faction with no
    // body power from the hero, take nothing.
    EXPECT_EQ(2, hero().m_nHp);
    EXPECT_EQ(10, chara(0).m_nHp);
    EXPECT_EQ(10, chara(1).m_nHp);
    EXPECT_TRUE(hero().IsInvincibleFrom(chara(0).m_nId));
    EXPECT_EQ(0, play.ResolveAttacks());
    EXPECT_EQ(2, hero().m_nHp);
    // Without the per-opponent time the next contact would defeat the hero: a miss.
    hero().m_InvincibleFrom.clear();
    EXPECT_EQ(PLAY_MISS, play.ResolveAttacks());
}

namespace {
std::vector<int> g_vSystemSounds;
void KeepSystemSound(int n)
{
    g_vSystemSounds.push_back(n);
}
} // namespace

// A hit that hurts plays "ダメージ" (7), one for a body contact however many
// sides it hurts; a computer character defeated plays "敵死亡" (9) instead of
// the damage sound of its own hit; a defeated player plays neither (its miss
// has a sound of its own).
TEST_F(AttackFixture, HitsPlayTheDamageAndDefeatSounds)
{
    const cEdStage base = st;
    st.m_vCharaCell.push_back(MakeChara(30, 10, CONTROL_COMPUTER));
    Start();
    play.m_pfnPlaySystemSound = KeepSystemSound;
    auto shoot = [&](cActor& owner, cActor& target, int nPower) {
        cEdShot d = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT);
        d.m_nPower = nPower;
        SpawnShots(play.m_Attacks, owner, d);
        PutOn(play.m_Attacks.m_List.back(), target);
        g_vSystemSounds.clear();
        return play.ResolveAttacks();
    };
    EXPECT_EQ(PLAY_GO_ON, shoot(hero(), chara(0), 3));
    EXPECT_EQ(7, chara(0).m_nHp);
    EXPECT_EQ((std::vector<int>{ 7 }), g_vSystemSounds);
    // Power 0 with nothing else is still a hit that is applied.
    EXPECT_EQ(PLAY_GO_ON, shoot(hero(), chara(0), 0));
    EXPECT_EQ((std::vector<int>{ 7 }), g_vSystemSounds);
    // A computer character defeated by a shot: the defeat sound alone.
    EXPECT_EQ(PLAY_GO_ON, shoot(hero(), chara(0), 50));
    EXPECT_EQ((std::vector<int>{ 9 }), g_vSystemSounds);
    ASSERT_EQ(1u, play.m_Charas.size()) << "it stays for its death display";
    EXPECT_EQ(1, chara(0).m_nDead);

    // A defeated player: no sound here (the miss has its own).
    st = base;
    st.m_vCharaCell.push_back(MakeChara(30, 10, CONTROL_COMPUTER));
    Start();
    EXPECT_EQ(PLAY_MISS, shoot(chara(0), hero(), 50));
    EXPECT_TRUE(g_vSystemSounds.empty());

    // Body contact on the hero with the hero's body power hurting back: one
    // sound for the pair; then the enemy, down to 1 HP, is defeated by it.
    cEdChara enemy = MakeChara(20, 10, CONTROL_COMPUTER);
    enemy.m_nBodyHitPower = 2;
    st = base;
    st.m_vCharaCell.push_back(enemy);
    Start();
    hero().m_Def.m_nBodyHitPower = 1;
    g_vSystemSounds.clear();
    EXPECT_EQ(PLAY_GO_ON, play.ResolveAttacks());
    EXPECT_EQ(8, hero().m_nHp);
    EXPECT_EQ(9, chara(0).m_nHp);
    EXPECT_EQ((std::vector<int>{ 7 }), g_vSystemSounds);
    hero().m_InvincibleFrom.clear();
    chara(0).m_InvincibleFrom.clear();
    chara(0).m_nHp = 1;
    g_vSystemSounds.clear();
    EXPECT_EQ(PLAY_GO_ON, play.ResolveAttacks());
    EXPECT_EQ(6, hero().m_nHp);
    EXPECT_EQ((std::vector<int>{ 7, 9 }), g_vSystemSounds);
    ASSERT_EQ(1u, play.m_Charas.size()) << "it stays for its death display";
    EXPECT_EQ(1, chara(0).m_nDead);
    play.m_pfnPlaySystemSound = nullptr;
}

// A hit with an effect starts it in the scene's effect list, centred on the
// overlap of the two boxes (give or take 4 pixels, 8 at scale 2): a shot's
// hit effect, and a body contact's effect at the toucher's enlargement. Effect
// 0 starts none.
TEST_F(AttackFixture, HitsStartTheirEffectsOnTheOverlap)
{
    g_Database.m_vEffects.resize(2);
    cEdEffect& fx = g_Database.m_vEffects[1];
    fx.m_nWidth = fx.m_nHeight = 16;
    fx.m_bAllowEnlarge = 1;
    fx.m_vFrames.assign(1, cEdEffectFrame());
    fx.m_vFrames[0].m_nTime = 1;
    BuildEffectPatternTable(g_EffectPatternTable);
    // The effect's centre lies within slack of the overlap's centre.
    auto centred = [](const cEffectInst& e, const cRectD& a, const cRectD& b, int nSlack) {
        const double cx = (std::max(a.left, b.left) + std::min(a.right, b.right)) / 2;
        const double cy = (std::max(a.top, b.top) + std::min(a.bottom, b.bottom)) / 2;
        return std::fabs(e.m_dX + e.m_nWidth / 2 - cx) <= nSlack + 1 && std::fabs(e.m_dY + e.m_nHeight / 2 - cy) <= nSlack + 1;
    };

    const cEdStage base = st;
    st.m_vCharaCell.push_back(MakeChara(30, 10, CONTROL_COMPUTER));
    Start();
    for (int nEffect : { 0, 1 }) {
        play.m_Overlays.m_Effects.clear();
        cEdShot d = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT);
        d.m_nEffect = (short)nEffect;
        SpawnShots(play.m_Attacks, hero(), d);
        cAttack& a = play.m_Attacks.m_List.back();
        PutOn(a, chara(0));
        const cRectD box = a.m_AttackBox.m_Edges;
        EXPECT_EQ(PLAY_GO_ON, play.ResolveAttacks());
        ASSERT_EQ(nEffect ? 1u : 0u, play.m_Overlays.m_Effects.size()) << nEffect;
        if (nEffect) {
            const cEffectInst& e = play.m_Overlays.m_Effects.front();
            EXPECT_EQ(1, e.m_sEffect);
            EXPECT_EQ(16, e.m_nWidth);
            EXPECT_TRUE(centred(e, chara(0).m_Box2.m_Edges, box, 4));
        }
    }

    cEdChara big = MakeChara(20, 10, CONTROL_COMPUTER);
    big.m_nBodyHitPower = 1;
    big.m_sBodyHitEffect = 1;
    big.m_cGiant = 2;
    st = base;
    st.m_vCharaCell.push_back(big);
    Start();
    play.m_Overlays.m_Effects.clear();
    EXPECT_EQ(PLAY_GO_ON, play.ResolveAttacks());
    EXPECT_EQ(9, hero().m_nHp);
    ASSERT_EQ(1u, play.m_Overlays.m_Effects.size());
    const cEffectInst& e = play.m_Overlays.m_Effects.front();
    EXPECT_EQ(32, e.m_nWidth);
    EXPECT_EQ(1, e.m_bScaled);
    EXPECT_TRUE(centred(e, hero().m_Box1.m_Edges, chara(0).m_Box1.m_Edges, 8));
    play.m_Overlays.m_Effects.clear();
    g_Database.m_vEffects.clear();
    g_EffectPatternTable.clear();
}

TEST_F(AttackFixture, SummonCommandsPlaceAtTheFormationsPositions)
{
    cEdChara def = MakeChara(0, 0, CONTROL_COMPUTER);
    st.m_vCharaPalette.assign(2, def);
    st.m_vCharaPalette.push_back(MakeChara(0, 0, CONTROL_PLAYER));
    cEdItem item;
    item.m_sGraphic = 3;
    st.m_vItemPalette.assign(2, item);
    cEdBlock block = MakeBlock(0, 0);
    block.m_sGraphic = 7;
    st.m_vBlockPalette.assign(2, block);
    Start();
    const cDrawRect& r = hero().m_Graphic.m_Rect;
    // 直進A of one to the right: past the hero's right edge, centred (32 high).
    const int x = Sx() + r.m_nRight + 1, y = Sy() + r.m_nTop + r.m_nHeight / 2 - 16;
    cEdFlowCmd cmd;
    cmd.m_shot.Create();
    cEdShot& d = *cmd.m_shot.Get();
    d = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT);
    d.m_nSummonPalette = 1;
    d.m_nSummonNo = 1;
    d.m_nForceMode = 2;
    d.m_nForce = 3;
    cFlowCmdRun run;
    run.m_pCmd = &cmd;
    CmdSummonChara(hero(), run);
    ASSERT_EQ(1u, play.m_Charas.size());
    const cChara& c = play.m_Charas.back();
    EXPECT_EQ(x, c.m_dX - c.m_Graphic.m_Rect.m_nOffX);
    EXPECT_EQ(y, c.m_dY - c.m_Graphic.m_Rect.m_nOffY);
    EXPECT_EQ(3, c.m_nFaction);
    EXPECT_EQ(1, c.m_nDir); // facing the way it was summoned
    EXPECT_EQ(&hero(), c.m_pSummoner);
    // An entry that the player controls is not summoned.
    d.m_nSummonNo = 2;
    cFlowCmdRun heroRun;
    heroRun.m_pCmd = &cmd;
    CmdSummonChara(hero(), heroRun);
    EXPECT_EQ(1u, play.m_Charas.size());
    d.m_nSummonNo = 1;

    cFlowCmdRun itemRun;
    itemRun.m_pCmd = &cmd;
    CmdSummonItem(hero(), itemRun);
    ASSERT_EQ(1u, play.m_Items.size());
    const cItem& it = play.m_Items.back();
    EXPECT_EQ(x, it.m_dX - it.m_Graphic.m_Rect.m_nOffX);
    EXPECT_EQ(y, it.m_dY - it.m_Graphic.m_Rect.m_nOffY);

    cFlowCmdRun blockRun;
    blockRun.m_pCmd = &cmd;
    CmdSummonBlock(hero(), blockRun);
    const int nIndex = ((x + 16) >> 5) + (((y + 16) >> 5) << play.m_Map.Shift());
    EXPECT_EQ(7, play.m_Map.At(nIndex)->m_sGraphic);

    // An entry outside the palette summons nothing.
    d.m_nSummonNo = 5;
    cFlowCmdRun none;
    none.m_pCmd = &cmd;
    CmdSummonChara(hero(), none);
    EXPECT_EQ(1u, play.m_Charas.size());
}

TEST_F(AttackFixture, LiveAttacksAreCappedAndTheCapIsLogged)
{
    Start();
    cEdShot d = Shot(127, FORMATION_BURST, DIR_LEFT);
    d.m_nClonesPerShot = 20;
    for (int n = 0; n < 20; n++) {
        SpawnShots(play.m_Attacks, hero(), d);
    }
    EXPECT_EQ(MAX_LIVE_ATTACKS, play.m_Attacks.Size());
    EXPECT_TRUE(play.m_Attacks.m_bCapLogged);
    // The owner holds one reference per attack it made; none stays behind.
    EXPECT_EQ(MAX_LIVE_ATTACKS, hero().m_AttackRefs.size());
    play.m_Attacks.Clear();
    EXPECT_EQ(0u, hero().m_AttackRefs.size());
}

TEST_F(AttackFixture, VanishedShotsLeaveAtOnceOrAreSpentWhileHitsAreResolved)
{
    Start();
    SpawnShots(play.m_Attacks, hero(), Shot(3, FORMATION_BURST, DIR_LEFT));
    ASSERT_EQ(3u, play.m_Attacks.Size());
    for (cAttack& a : play.m_Attacks.m_List) {
        a.m_nAppeared = 1;
    }
    // A death flow during the hits only spends the shot; the hits erase it after.
    cAttack& first = play.m_Attacks.m_List.front();
    play.m_bResolvingHits = 1;
    EXPECT_FALSE(play.RemoveAttack(&first));
    EXPECT_EQ(1, first.m_bUsedUp);
    EXPECT_EQ(3u, play.m_Attacks.Size());
    play.m_bResolvingHits = 0;
    play.ResolveAttacks();
    EXPECT_EQ(2u, play.m_Attacks.Size());
    EXPECT_EQ(2u, hero().m_AttackRefs.size());
    // Otherwise they leave at once, with their references.
    play.VanishShots(0, FALSE);
    EXPECT_EQ(0u, play.m_Attacks.Size());
    EXPECT_TRUE(hero().m_AttackRefs.empty());
    EXPECT_FALSE(play.RemoveAttack(&first)); // no longer an attack of the stage
}

// 消滅 of shots, by faction or as an owner's child shots, takes only the
// attacks that have appeared: one made earlier in the same sub-step stays.
TEST_F(AttackFixture, VanishLeavesAnAttackMadeInTheSameSubStep)
{
    Start();
    for (int bChildren = 0; bChildren < 2; bChildren++) {
        SCOPED_TRACE(bChildren ? "child shots" : "faction");
        play.m_Attacks.Clear();
        SpawnShots(play.m_Attacks, hero(), Shot(2, FORMATION_BURST, DIR_LEFT));
        // As the sub-step's activity update finds them.
        for (cAttack& a : play.m_Attacks.m_List) {
            a.m_nAppeared = 1;
        }
        SpawnShots(play.m_Attacks, hero(), Shot(1, FORMATION_STRAIGHT_A, DIR_LEFT));
        ASSERT_EQ(3u, play.m_Attacks.Size());
        const cAttack* lpNew = &play.m_Attacks.m_List.back();
        if (bChildren) {
            RemoveChildShots(hero());
        } else {
            play.VanishShots(hero().m_nFaction, FALSE);
        }
        ASSERT_EQ(1u, play.m_Attacks.Size());
        EXPECT_EQ(lpNew, &play.m_Attacks.m_List.front());
        ASSERT_EQ(1u, hero().m_AttackRefs.size());
        EXPECT_EQ(lpNew, hero().m_AttackRefs[0].m_pAttack);
    }
}

// A character defeated by a shot or a body contact stays on the stage, dead,
// while its death effect shows, and leaves when the display ends.
TEST_F(AttackFixture, ACharacterDefeatedByAHitShowsItsDeathThenLeaves)
{
    cGrowDeathEffect effect;
    cPlayScreenSurfaces s;
    effect.Attach(s);
    const cEdStage base = st;
    for (int bBody = 0; bBody < 2; bBody++) {
        SCOPED_TRACE(bBody ? "body contact" : "shot");
        st = base;
        cEdChara enemy = MakeChara(bBody ? 20 : 30, 10, CONTROL_COMPUTER);
        enemy.m_sDeathEffect = 1;
        st.m_vCharaCell.push_back(enemy);
        Start();
        if (bBody) {
            hero().m_Def.m_nBodyHitPower = 50;
        } else {
            cEdShot d = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT);
            d.m_nPower = 50;
            SpawnShots(play.m_Attacks, hero(), d);
            ASSERT_FALSE(play.m_Attacks.m_List.empty());
            PutOn(play.m_Attacks.m_List.back(), chara(0));
        }
        play.ResolveAttacks();
        ASSERT_EQ(1u, play.m_Charas.size());
        EXPECT_EQ(1, chara(0).m_nDead);
        int nDraws = 0;
        while (!play.m_Charas.empty() && nDraws < 30) {
            play.DrawScreen(nullptr, s, FALSE, TRUE, TRUE);
            nDraws++;
        }
        EXPECT_TRUE(play.m_Charas.empty()) << "gone after its death display";
        EXPECT_EQ(7, nDraws) << "the effect takes seven draws";
    }
}

// The toggling block summon (ブロックがなければ召喚、ブロックがあれば消す): each
// run of the command toggles its cells once, so running it again takes back
// what the run before did; within one run a cell toggles only once.
TEST_F(AttackFixture, EachRunOfATogglingBlockSummonTogglesItsCellsAgain)
{
    cEdBlock block = MakeBlock(0, 0);
    block.m_sGraphic = 7;
    st.m_vBlockPalette.assign(2, block);
    Start();
    cEdFlowCmd cmd;
    cmd.m_shot.Create();
    cEdShot& d = *cmd.m_shot.Get();
    d = Shot(1, FORMATION_STRAIGHT_A, DIR_RIGHT);
    d.m_nSummonPalette = 1;
    d.m_nSummonNo = 1;
    d.m_nSummonType = 2;
    d.m_bFailIfHero = d.m_bFailIfEnemy = 0;
    const cDrawRect& r = hero().m_Graphic.m_Rect;
    const int x = Sx() + r.m_nRight + 1, y = Sy() + r.m_nTop + r.m_nHeight / 2 - 16;
    const int nIndex = ((x + 16) >> 5) + (((y + 16) >> 5) << play.m_Map.Shift());
    for (int nRun = 1; nRun <= 3; nRun++) {
        cFlowCmdRun run;
        run.m_pCmd = &cmd;
        CmdSummonBlock(hero(), run);
        EXPECT_EQ(nRun % 2 == 1 ? 7 : 0, play.m_Map.At(nIndex)->m_sGraphic) << "run " << nRun;
    }
}
