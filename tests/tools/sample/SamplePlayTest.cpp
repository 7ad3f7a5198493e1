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
// up to three blocks above the place is touched by the jump.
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
        auto solid = [&](int x, int y) {
            return x < 0 || x >= w || y >= h || (y >= 0 && !st.m_vBlockCell.At(st.GetCellIndex(x, y)).IsEmpty());
        };
        auto stand = [&](int x, int y) { return y >= 0 && !solid(x, y) && solid(x, y + 1); };
        std::set<std::pair<int, int>> reached;
        std::vector<std::pair<int, int>> todo;
        const POINT hero = st.FindPlayer();
        ASSERT_TRUE(stand(hero.x, hero.y));
        todo.push_back({ hero.x, hero.y });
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
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                if (st.m_vItemCell.At(st.GetCellIndex(x, y)).IsEmpty()) {
                    continue;
                }
                bool bReach = false;
                for (const auto& c : reached) {
                    bReach = bReach || (std::abs(c.first - x) <= 1 && c.second >= y && c.second - y <= 3);
                }
                EXPECT_TRUE(bReach) << "the item at (" << x << ", " << y << ")";
            }
        }
    }
    SetCurrentDirectoryA(strBack.c_str());
}

} // namespace
