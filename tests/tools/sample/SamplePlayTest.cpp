#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "tools/sample/SampleStage.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageGrid.h"
#include "framework/Failure.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "game/data/StageForPlay.h"
#include "game/shell/StagePlayScene.h"
#include "game/stage/StagePlay.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>

// The sample's stages played in the game's own stage play, frame by frame,
// with the first player's input words: what a player of the sample meets.
namespace {

// Input words of the stage play: direction bit 2 is right; button bit 0 is
// Z (jump), bit 1 X (shoot).
const WORD DIR_RIGHT = 2;
const WORD BUTTON_Z = 1;
const WORD BUTTON_X = 2;
const WORD BUTTON_C = 4;

std::string FullPath(const char* lpName)
{
    char sz[MAX_PATH];
    GetFullPathNameA(lpName, MAX_PATH, sz, nullptr);
    return sz;
}

class cSamplePlayTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_strScratch = FullPath(".");
        s_strProject = FullPath("sample_play");
        ASSERT_TRUE(WriteSampleProject(s_strProject.c_str()));
        InstallActorCommands();
    }
    void SetUp() override
    {
        ResetGameDataState();
        ASSERT_TRUE(SetCurrentDirectoryA(s_strProject.c_str()));
        UseGameDataRules();
        g_hMainWnd = m_Window.Handle();
        ASSERT_TRUE(LoadGameDatabase());
        ASSERT_TRUE(LoadGameSystemData());
        ASSERT_TRUE(LoadGameCommonPalette());
    }
    void TearDown() override
    {
        m_lpPlay.reset();
        SetCurrentDirectoryA(s_strScratch.c_str());
        g_PlayStage = cPlayStage();
        g_StageHeader = cPlayStage();
        ResetGameDataState();
    }
    // The stage loaded as the game loads it, up to its first play frame.
    void Start(const char* lpStage)
    {
        ASSERT_EQ(1, LoadStageForPlay(lpStage, FALSE, &g_StageHeader, &g_PlayerRecord)) << lpStage;
        m_lpPlay.reset(new cStagePlay);
        m_lpPlay->TakeSwitches(g_SystemData);
        ASSERT_TRUE(m_lpPlay->SetupStage(g_PlayStage, nullptr)) << lpStage;
        for (int i = 0; i < 1000 && m_lpPlay->m_nState != STAGE_STATE_PLAY; i++) {
            m_lpPlay->Update(0, 0);
        }
        ASSERT_EQ(STAGE_STATE_PLAY, m_lpPlay->m_nState) << lpStage;
    }
    cPlayer& Hero() { return m_lpPlay->m_Players.front(); }
    // Frames of the same input.
    void Frames(int n, WORD wDir = 0, WORD wButtons = 0)
    {
        for (int i = 0; i < n && m_lpPlay->m_nState == STAGE_STATE_PLAY; i++) {
            m_lpPlay->Update(wDir, wButtons);
        }
    }
    // The highest the hero's feet rise while the input runs for nFrames.
    double Rise(std::function<WORD(int)> buttons, int nFrames)
    {
        const double y0 = Hero().m_dY;
        double yTop = y0;
        for (int i = 0; i < nFrames; i++) {
            m_lpPlay->Update(0, buttons(i));
            yTop = std::min(yTop, Hero().m_dY);
        }
        return y0 - yTop;
    }
    // The first live character placed from palette entry nEntry, or null.
    cChara* Placed(int nEntry)
    {
        for (cChara& c : m_lpPlay->m_Charas) {
            if (c.m_Def.m_sSrcIndex == nEntry && !c.m_nDead && !c.m_nRemoved) {
                return &c;
            }
        }
        return nullptr;
    }
    cItem* PlacedItem(int nEntry)
    {
        for (cItem& item : m_lpPlay->m_Items) {
            if (item.m_Def.m_sSrcIndex == nEntry) {
                return &item;
            }
        }
        return nullptr;
    }
    // The hero moved to dx pixels beside an object, on its row, facing
    // right, and a few frames later for the view to follow.
    void PutHeroBeside(const cObj& obj, double dx)
    {
        Hero().m_dX = obj.m_dX + dx;
        Hero().m_dY = obj.m_dY;
        Hero().ClampX();
        Hero().ClampY();
        Frames(1, DIR_RIGHT);
        Frames(5);
    }
    // The powers of the hero's attacks made while the buttons are pressed
    // for a tenth of a second, and the sizes of their pictures.
    std::vector<std::pair<int, int>> AttacksOfAPress(WORD wButtons)
    {
        const int nBefore = m_lpPlay->m_Attacks.m_nCounter;
        std::vector<std::pair<int, int>> v;
        std::set<int> seen;
        for (int i = 0; i < 6; i++) {
            m_lpPlay->Update(0, wButtons);
            for (const cAttack& a : m_lpPlay->m_Attacks.m_List) {
                if (a.m_nId >= nBefore && a.m_pOwner == &Hero() && seen.insert(a.m_nId).second) {
                    v.push_back({ a.m_Def.m_nPower, a.m_bShot ? a.m_Def.m_nGiant : 0 });
                }
            }
        }
        Frames(30);
        return v;
    }
    static std::string s_strScratch;
    static std::string s_strProject;
    cTestMainWindow m_Window;
    std::unique_ptr<cStagePlay> m_lpPlay;
};
std::string cSamplePlayTest::s_strScratch;
std::string cSamplePlayTest::s_strProject;

// The jump command's launch speed is the one that tops out at its height in
// half blocks x 16 pixels, and a jump whose height the key does not adjust
// takes it however briefly the key is pressed: three blocks.
TEST_F(cSamplePlayTest, EveryPressOfZJumpsThreeBlocksHigh)
{
    Start(SAMPLE_STAGE_FILE);
    Frames(30);
    for (int nHeld : { 1, 6, 60 }) {
        SCOPED_TRACE(nHeld);
        EXPECT_NEAR(3 * 32, Rise([&](int i) { return i < nHeld ? BUTTON_Z : 0; }, 120), 1.0);
        Frames(30);
    }
}

// A shot command fires its formation again every tenth of a second of its
// time: one tap of 0.1 s fires one shot, and each later tap another.
TEST_F(cSamplePlayTest, OneTapOfXFiresOneShot)
{
    Start(SAMPLE_STAGE_FILE);
    Frames(30);
    auto living = [&] {
        int n = 0;
        for (const cChara& c : m_lpPlay->m_Charas) {
            n += !c.m_nDead;
        }
        return n;
    };
    const int nBefore = m_lpPlay->m_Attacks.m_nCounter;
    const int nWalkers = living();
    Frames(6, 0, BUTTON_X);
    Frames(60);
    EXPECT_EQ(nBefore + 1, m_lpPlay->m_Attacks.m_nCounter);
    // It flies over the brick to the walker beyond it and defeats it.
    EXPECT_EQ(nWalkers - 1, living());
    Frames(6, 0, BUTTON_X);
    Frames(60);
    EXPECT_EQ(nBefore + 2, m_lpPlay->m_Attacks.m_nCounter);
}

// A walker held against the hero: a hit takes one HP, the hero blinks and
// takes no hit for the stage's second of safety; at 0 HP it bursts apart
// before the miss.
TEST_F(cSamplePlayTest, AHitTakesOneHpAndTheHeroBlinksForASecond)
{
    Start(SAMPLE_STAGE_FILE);
    ASSERT_FALSE(m_lpPlay->m_Charas.empty());
    cChara& walker = m_lpPlay->m_Charas.front();
    Hero().m_dX = walker.m_dX - 40;
    Hero().ClampX();
    std::vector<int> vHitFrames;
    int nHp = Hero().m_nHp;
    ASSERT_EQ(3, nHp);
    for (int i = 0; i < 600 && !Hero().m_nDead; i++) {
        m_lpPlay->Update(0, 0);
        if (Hero().m_nHp != nHp) {
            EXPECT_EQ(nHp - 1, Hero().m_nHp) << "one HP a hit";
            nHp = Hero().m_nHp;
            vHitFrames.push_back(i);
            if (nHp > 0) {
                EXPECT_EQ(SAMPLE_CHARA_EFFECT_BLINK, Hero().m_CharaEffect.m_nEffect) << "the hero blinks";
            }
        }
    }
    ASSERT_EQ(3u, vHitFrames.size());
    for (size_t i = 1; i < vHitFrames.size(); i++) {
        EXPECT_GE(vHitFrames[i] - vHitFrames[i - 1], SAMPLE_HERO_GUARD) << "no hit within the second of safety";
    }
    EXPECT_TRUE(Hero().m_nDead);
    EXPECT_EQ(SAMPLE_CHARA_EFFECT_BURST, Hero().m_CharaEffect.m_nEffect) << "the defeated hero bursts apart";
}

// The last world's boss, shot through the wall from the hero's side: its HP
// gauge shows each hit, and when it falls it shakes the screen and the world
// gem it carries goes to the hero, which clears the stage.
TEST_F(cSamplePlayTest, TheBossFallsShakingTheScreenAndGivesTheWorldGem)
{
    Start(SAMPLE_FINAL_STAGE_FILE);
    cChara* lpBoss = nullptr;
    for (cChara& c : m_lpPlay->m_Charas) {
        lpBoss = c.m_Def.m_nHp > 1 ? &c : lpBoss;
    }
    ASSERT_TRUE(lpBoss);
    // The hero against the wall of cell 30, facing the boss beyond it.
    Hero().m_dX = lpBoss->m_dX - 6 * 32;
    Hero().ClampX();
    Frames(30, DIR_RIGHT);
    bool bGauge = false, bShaken = false;
    for (int i = 0; i < 60 * 30 && m_lpPlay->m_nState == STAGE_STATE_PLAY; i++) {
        m_lpPlay->Update(0, i % 20 < 3 ? BUTTON_X : 0);
        bGauge = bGauge || (!lpBoss->m_nDead && lpBoss->m_HpGauge.m_nTimer > 0);
        bShaken = bShaken || m_lpPlay->m_Overlays.m_ScreenEffect.Kind() != 0;
    }
    EXPECT_EQ(STAGE_STATE_CLEAR, m_lpPlay->m_nState);
    EXPECT_TRUE(bGauge) << "the boss's HP gauge shows its hits";
    EXPECT_TRUE(bShaken) << "its fall shakes the screen";
}

// The spring of "ワールド2" throws the hero higher than its own jump, four
// blocks; the belt beyond it carries a hero who presses nothing to the right.
TEST_F(cSamplePlayTest, TheSpringThrowsTheHeroUpAndTheBeltCarriesItRight)
{
    Start(SAMPLE_WORLD2_STAGE_FILE);
    Frames(10);
    const double x0 = Hero().m_dX, y0 = Hero().m_dY;
    // The hero's start is cell (2, 12); the spring is cell (20, 12).
    Hero().m_dX = x0 + 18 * 32;
    Hero().m_dY = y0 - 40;
    Hero().ClampX();
    double yTop = Hero().m_dY;
    for (int i = 0; i < 180; i++) {
        m_lpPlay->Update(0, 0);
        yTop = std::min(yTop, Hero().m_dY);
    }
    EXPECT_GT((y0 - 32) - yTop, 3.5 * 32) << "thrown higher than the hero's own three blocks";
    // On the belt, cells 24 to 27, standing still.
    Hero().m_dX = x0 + 22 * 32;
    Hero().m_dY = y0 - 40;
    Hero().ClampX();
    Frames(30);
    const double xOnBelt = Hero().m_dX;
    Frames(30);
    EXPECT_GT(Hero().m_dX, xOnBelt + 8) << "the belt carries the hero right";
}

// The knight takes two HP: a shot, of one, leaves it standing; one stroke
// of the sword (C), of two, fells it.
TEST_F(cSamplePlayTest, OneStrokeOfTheSwordFellsTheKnightThatAShotDoesNot)
{
    struct CASE {
        WORD wButtons;
        int nDistance; // from the hero to the knight, in pixels
        bool bFalls;
    };
    // The knight walks left, into the swing half a block in front of the
    // hero (who comes to a stop after its step), or into the shot from
    // further away.
    for (const CASE& c : { CASE{ BUTTON_X, 96, false }, CASE{ BUTTON_C, 64, true } }) {
        SCOPED_TRACE(c.wButtons);
        Start(SAMPLE_WORLD_STAGE_FILE);
        cChara* lpKnight = Placed(SAMPLE_CHARA_KNIGHT);
        ASSERT_TRUE(lpKnight);
        EXPECT_EQ(SAMPLE_SWORD_POWER, lpKnight->m_nHp);
        Frames(1, DIR_RIGHT);
        lpKnight->m_dX = Hero().m_dX + c.nDistance;
        lpKnight->m_dY = Hero().m_dY;
        lpKnight->ClampX();
        lpKnight->ClampY();
        Frames(5);
        const std::vector<std::pair<int, int>> attacks = AttacksOfAPress(c.wButtons);
        ASSERT_EQ(1u, attacks.size()) << "one attack a press";
        EXPECT_EQ(c.wButtons == BUTTON_C ? SAMPLE_SWORD_POWER : SAMPLE_SHOT_POWER, attacks[0].first);
        EXPECT_EQ(c.bFalls, Placed(SAMPLE_CHARA_KNIGHT) == nullptr);
        EXPECT_EQ(3, Hero().m_nHp) << "struck before it touched the hero";
    }
}

// The locked door stops the hero until the key is taken; the key removes
// it, and the way to the gem is open.
TEST_F(cSamplePlayTest, TheKeyOpensTheLockedDoor)
{
    Start(SAMPLE_WORLD2_STAGE_FILE);
    cChara* lpDoor = Placed(SAMPLE_CHARA_DOOR);
    cItem* lpKey = PlacedItem(SAMPLE_ITEM_KEY);
    ASSERT_TRUE(lpDoor && lpKey);
    const double xDoor = lpDoor->m_dX;
    PutHeroBeside(*lpDoor, -64);
    Frames(90, DIR_RIGHT);
    EXPECT_LT(Hero().m_dX, xDoor) << "the door stops the hero";
    EXPECT_EQ(STAGE_STATE_PLAY, m_lpPlay->m_nState);
    PutHeroBeside(*lpKey, -40);
    Frames(30, DIR_RIGHT);
    EXPECT_FALSE(PlacedItem(SAMPLE_ITEM_KEY)) << "the key is taken";
    EXPECT_FALSE(Placed(SAMPLE_CHARA_DOOR)) << "the door is gone";
    Hero().m_dX = xDoor - 64;
    Hero().ClampX();
    Frames(180, DIR_RIGHT);
    EXPECT_EQ(STAGE_STATE_CLEAR, m_lpPlay->m_nState) << "through the doorway to the gem";
}

// Before the power item a shot is of one HP and the size of its picture;
// taken, the item replaces the shot by one of twice the size and power.
TEST_F(cSamplePlayTest, ThePowerItemGivesAShotOfTwiceTheSizeAndPower)
{
    Start(SAMPLE_WORLD3_STAGE_FILE);
    Frames(10);
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { SAMPLE_SHOT_POWER, 1 } }), AttacksOfAPress(BUTTON_X));
    cItem* lpPower = PlacedItem(SAMPLE_ITEM_POWER);
    ASSERT_TRUE(lpPower);
    PutHeroBeside(*lpPower, -40);
    Frames(30, DIR_RIGHT);
    EXPECT_FALSE(PlacedItem(SAMPLE_ITEM_POWER)) << "the item is taken";
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { SAMPLE_POWER_SHOT_POWER, 2 } }), AttacksOfAPress(BUTTON_X));
}

// The warp against the wall too high to jump moves the hero at once to the
// right, past the wall, where the gem is.
TEST_F(cSamplePlayTest, TheWarpMovesTheHeroPastTheWall)
{
    Start(SAMPLE_WORLD3_STAGE_FILE);
    cItem* lpWarp = PlacedItem(SAMPLE_ITEM_WARP);
    ASSERT_TRUE(lpWarp);
    const double xWarp = lpWarp->m_dX;
    PutHeroBeside(*lpWarp, -48);
    double dLeap = 0;
    for (int i = 0; i < 60 && m_lpPlay->m_nState == STAGE_STATE_PLAY; i++) {
        const double x = Hero().m_dX;
        m_lpPlay->Update(DIR_RIGHT, 0);
        dLeap = std::max(dLeap, Hero().m_dX - x);
    }
    EXPECT_NEAR(SAMPLE_WARP_DISTANCE * 16, dLeap, 4.0) << "one leap of the warp's distance";
    EXPECT_GT(Hero().m_dX, xWarp + 3 * 32) << "past the two blocks of the wall";
}

// The lift flies to and fro; a hero put on it and pressing nothing rides
// along, carried both ways, and does not fall.
TEST_F(cSamplePlayTest, TheLiftCarriesTheHeroToAndFro)
{
    Start(SAMPLE_WORLD2_STAGE_FILE);
    cChara* lpLift = Placed(SAMPLE_CHARA_LIFT);
    ASSERT_TRUE(lpLift);
    Hero().m_dX = lpLift->m_dX + 4;
    Hero().m_dY = lpLift->m_dY - 40;
    Hero().ClampX();
    Hero().ClampY();
    Frames(20);
    ASSERT_TRUE(Hero().m_nRiding) << "the hero stands on the lift";
    double xMin = Hero().m_dX, xMax = Hero().m_dX;
    for (int i = 0; i < 600; i++) {
        const double dLift = lpLift->m_dX, dHero = Hero().m_dX;
        m_lpPlay->Update(0, 0);
        EXPECT_NEAR(lpLift->m_dX - dLift, Hero().m_dX - dHero, 0.5) << "frame " << i;
        xMin = std::min(xMin, Hero().m_dX);
        xMax = std::max(xMax, Hero().m_dX);
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(xMax - xMin, 3 * 32) << "carried across the lift's row";
    EXPECT_NEAR(lpLift->m_dY, Hero().m_dY + Hero().m_nHeight, 2.0) << "still on the lift";
}

// The sign's window holds the game from the first frame of play until the
// decide key is pressed, shows its text, and is not shown again.
TEST_F(cSamplePlayTest, TheSignsMessageHoldsThePlayUntilTheDecideKey)
{
    class cHost : public cPauseHost {
    public:
        explicit cHost(cStagePlay& play) : m_Play(play) {}
        // A window that never closed on the key would hold the test: after
        // ten seconds of frames the loop is told to end.
        BOOL CloseRequested() override { return m_nFrame > 600; }
        void UpdateInput(BOOL* lpNow, BOOL* lpBefore) override
        {
            *lpBefore = m_bPressed;
            m_bPressed = m_nFrame >= 40 && m_nFrame < 44;
            *lpNow = m_bPressed;
            m_nFrame++;
        }
        void DrawFrozen() override
        {
            for (const cMessageWin& w : m_Play.m_Overlays.m_Messages) {
                m_strShown = w.m_strShown;
            }
        }
        cStagePlay& m_Play;
        std::atomic<int> m_nFrame{ 0 };
        BOOL m_bPressed = FALSE;
        std::string m_strShown;
    };
    Start(SAMPLE_WORLD2_STAGE_FILE);
    cHost host(*m_lpPlay);
    m_lpPlay->m_Overlays.m_pPauseHost = &host;
    const double x0 = Hero().m_dX;
    Frames(1, DIR_RIGHT);
    EXPECT_GE(host.m_nFrame, 40) << "the window waited for the key";
    EXPECT_LE(host.m_nFrame, 46) << "and closed on it";
    EXPECT_NE(std::string::npos, host.m_strShown.find("鍵を取ると扉が開きます。")) << host.m_strShown;
    EXPECT_TRUE(m_lpPlay->m_Overlays.m_Messages.empty()) << "the window is gone";
    const int nFrames = host.m_nFrame;
    Frames(120, DIR_RIGHT);
    EXPECT_EQ(nFrames, host.m_nFrame) << "read once";
    EXPECT_GT(Hero().m_dX, x0 + 32) << "the play goes on";
    m_lpPlay->m_Overlays.m_pPauseHost = nullptr;
}

// A player who holds right and keeps tapping jump and shoot, at any of
// several paces, clears every stage of the sample within its time limit.
TEST_F(cSamplePlayTest, HoldingRightAndTappingJumpAndShootClearsEveryStage)
{
    struct PACE {
        int nJump, nShot;
    };
    const PACE PACES[] = { { 12, 9 }, { 20, 15 }, { 31, 23 }, { 45, 37 } };
    for (const SAMPLESTAGE& def : SampleStageTable()) {
        for (const PACE& pace : PACES) {
            SCOPED_TRACE(std::string(def.lpFile) + " every " + std::to_string(pace.nJump) + "/" +
                         std::to_string(pace.nShot) + " frames");
            Start(def.lpFile);
            if (HasFatalFailure()) {
                return;
            }
            const int nLimit = def.nTimeLimit * 60;
            int f = 0;
            for (; f < nLimit && m_lpPlay->m_nState == STAGE_STATE_PLAY && !Hero().m_nDead; f++) {
                WORD wButtons = 0;
                if (f % pace.nJump < 3) wButtons |= BUTTON_Z;
                if ((f + 5) % pace.nShot < 3) wButtons |= BUTTON_X;
                m_lpPlay->Update(DIR_RIGHT, wButtons);
            }
            EXPECT_EQ(STAGE_STATE_CLEAR, m_lpPlay->m_nState) << "hero at x " << Hero().m_dX << " after " << f
                                                             << " frames, HP " << Hero().m_nHp;
            EXPECT_FALSE(Hero().m_nDead);
        }
    }
}

// Every item and every platform of every stage lies within the hero's reach:
// from where it starts, walking, dropping down and jumps of at most two
// blocks up reach a place to stand within a block of each item, and an item
// up to three blocks above the place is touched by the jump. A lift's row,
// from wall to wall, is a place to stand on; a warp that is touched puts the
// hero as far to the right as it moves it (or below, where it falls).
TEST(SampleStageReach, EveryItemIsWithinTheHerosReach)
{
    const std::string strBack = FullPath(".");
    const std::string strProject = FullPath("sample_reach");
    ASSERT_TRUE(WriteSampleProject(strProject.c_str()));
    ASSERT_TRUE(SetCurrentDirectoryA(strProject.c_str()));
    cEdCommonPalette palette;
    ASSERT_TRUE(palette.Load(g_lpCommonPalettePath));
    cPaletteScope common(SRC_COMMON, palette.GetPaletteLists());
    for (const SAMPLESTAGE& def : SampleStageTable()) {
        SCOPED_TRACE(def.lpFile);
        cEdStage st;
        ASSERT_TRUE(st.Load(def.lpFile));
        const int w = st.m_nWidth, h = st.m_nHeight;
        auto block = [&](int x, int y) {
            return x < 0 || x >= w || y >= h || (y >= 0 && !st.m_vBlockCell.At(st.GetCellIndex(x, y)).IsEmpty());
        };
        std::set<std::pair<int, int>> lifts;
        std::vector<std::pair<std::pair<int, int>, int>> warps;
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                const cEdChara& c = st.m_vCharaCell.At(st.GetCellIndex(x, y));
                if (!c.IsEmpty() && c.m_cBlockChara && c.m_cFlight != 0) {
                    for (int tx = x; !block(tx, y); tx--) lifts.insert({ tx, y });
                    for (int tx = x; !block(tx, y); tx++) lifts.insert({ tx, y });
                }
                for (const cEdFlowCmd& cmd : st.m_vItemCell.At(st.GetCellIndex(x, y)).m_vEffect) {
                    if (cmd.GetEquivalentKind() == CMD_WARP && cmd.m_move.IsHeld()) {
                        EXPECT_EQ(3, cmd.m_move->m_nDirection) << "a warp to the right";
                        warps.push_back({ { x, y }, cmd.m_move->m_nDistance / 2 });
                    }
                }
            }
        }
        auto solid = [&](int x, int y) { return block(x, y) || lifts.count({ x, y }) > 0; };
        auto stand = [&](int x, int y) { return y >= 0 && !solid(x, y) && solid(x, y + 1); };
        std::set<std::pair<int, int>> reached;
        auto touches = [&](int x, int y) {
            for (const auto& c : reached) {
                if (std::abs(c.first - x) <= 1 && c.second >= y && c.second - y <= 3) {
                    return true;
                }
            }
            return false;
        };
        std::vector<std::pair<int, int>> todo;
        const POINT hero = st.FindPlayer();
        ASSERT_TRUE(stand(hero.x, hero.y));
        todo.push_back({ hero.x, hero.y });
        while (!todo.empty()) {
            while (!todo.empty()) {
                auto c = todo.back();
                todo.pop_back();
                if (!reached.insert(c).second) {
                    continue;
                }
                for (int dx = -3; dx <= 3; dx++) {
                    for (int ty = 0; ty < h; ty++) {
                        const int tx = c.first + dx;
                        // Up by at most two cells within three columns, or down
                        // any depth from the next column over.
                        const bool bUp = ty >= c.second - 2 && ty <= c.second;
                        const bool bDown = ty > c.second && std::abs(dx) <= 1;
                        if ((bUp || bDown) && stand(tx, ty) && !reached.count({ tx, ty })) {
                            todo.push_back({ tx, ty });
                        }
                    }
                }
            }
            for (const auto& warp : warps) {
                if (!touches(warp.first.first, warp.first.second)) {
                    continue;
                }
                const int tx = warp.first.first + warp.second;
                int ty = warp.first.second;
                while (ty < h && !stand(tx, ty)) ty++;
                if (ty < h && !reached.count({ tx, ty })) {
                    todo.push_back({ tx, ty });
                }
            }
        }
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                if (!st.m_vItemCell.At(st.GetCellIndex(x, y)).IsEmpty()) {
                    EXPECT_TRUE(touches(x, y)) << "the item at (" << x << ", " << y << ")";
                }
            }
        }
    }
    SetCurrentDirectoryA(strBack.c_str());
}

} // namespace
