#include "StageTestSupport.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameSystem.h"
#include "game/stage/PlayScreenDraw.h"

#include <gtest/gtest.h>

TEST(Placing, ClonesTakeConsecutiveNumbersAndDroppedOnesTakeNone)
{
    cEdStage st = MakeStage(20, 15, 2, 1, 1, 14);
    cEdChara walker = MakeChara(5, 5, CONTROL_COMPUTER);
    walker.m_cClones = 2;
    walker.m_sCloneX = 40; // each clone 40 dots further right
    st.m_vCharaCell.push_back(walker);
    cEdChara edge = MakeChara(19, 5, CONTROL_COMPUTER);
    edge.m_cClones = 2;
    edge.m_sCloneX = 400; // the second and third clone leave the map
    st.m_vCharaCell.push_back(edge);
    cEdChara none = MakeChara(8, 5, CONTROL_COMPUTER);
    none.m_cClones = -1;
    st.m_vCharaCell.push_back(none);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    ASSERT_EQ(4u, play.m_Charas.size());
    std::vector<int> ids;
    std::vector<double> xs;
    for (const cChara& c : play.m_Charas) {
        ids.push_back(c.m_nId);
        xs.push_back(c.m_dX);
    }
    // The player took 0.
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4 }), ids);
    EXPECT_DOUBLE_EQ(xs[0] + 40, xs[1]);
    EXPECT_DOUBLE_EQ(xs[0] + 80, xs[2]);
    EXPECT_EQ(4u, play.m_Factions[1].size());
    EXPECT_EQ(1u, play.m_Factions[0].size());
}

TEST(Placing, SummonLifeAndSummonedCharactersFitBetweenBlocks)
{
    cEdStage st = MakeStage(20, 15, 4, 1, 1, 14);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    ASSERT_EQ(4, play.m_Constants.m_nSteps);
    cEdShot summon;
    summon.m_bLifeTime = 1;
    summon.m_nLifeTime = 5; // half a second
    EXPECT_EQ(120, play.SummonLife(summon));
    summon.m_bLifeTime = 0;
    EXPECT_EQ(STAGE_NO_LIMIT, play.SummonLife(summon));

    // One pixel into the floor: moved up by one and kept.
    cEdChara def = MakeChara(0, 0, CONTROL_COMPUTER);
    const double floorTop = (14 + 10) * 32;
    summon.m_bLifeTime = 1;
    play.SpawnChara(15 * 32, floorTop - 31, 2, 1, summon, def, nullptr);
    ASSERT_EQ(1u, play.m_Charas.size());
    const cChara& c = play.m_Charas.back();
    EXPECT_DOUBLE_EQ(floorTop - 32, c.m_dY);
    EXPECT_EQ(120, c.m_nLife);
    EXPECT_EQ(2, c.m_nFaction);
    EXPECT_EQ(1u, play.m_Factions[2].size());
    // Deep inside the floor: it fits nowhere and disappears.
    play.SpawnChara(15 * 32, floorTop + 8, 2, 1, summon, def, nullptr);
    EXPECT_EQ(1u, play.m_Charas.size());
    EXPECT_EQ(1u, play.m_Factions[2].size());
}

TEST(SubSteps, MarksForHitChecks)
{
    struct {
        int S, N;
        std::vector<int> marks;
    } cases[] = {
        { 4, 3, { 1, 1, 1, 0 } },
        { 4, 0, { 1, 1, 1, 1 } },
        { 4, 1, { 1, 0, 0, 0 } },
        { 4, 2, { 1, 0, 1, 0 } },
        { 2, 3, { 1, 1 } },
        { 1, 5, { 1 } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.marks, cStagePlay::SubStepMarks(c.S, c.N)) << c.S << " " << c.N;
    }
}

namespace {

struct PlayFixture : testing::Test {
    PlayFixture()
    {
        st = MakeStage(30, 15, 2, 3, 5, 12);
        st.m_nShowStage = 1;
        st.m_nShowReady = 1;
    }
    void Start(int nLives)
    {
        play.m_nLives = nLives;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.CheckLives(); // starting a stage takes a life
        play.m_nState = STAGE_STATE_FADE_IN;
    }
    int FramesIn(int nState, int nLimit = 1000)
    {
        int n = 0;
        while (play.m_nState == nState && n < nLimit) {
            play.Update(0, 0);
            n++;
        }
        return n;
    }
    cEdStage st;
    cStagePlay play;
};

} // namespace

TEST_F(PlayFixture, BannersLastSeventyNineFramesEach)
{
    Start(3);
    EXPECT_EQ(1, FramesIn(STAGE_STATE_FADE_IN));
    // 79 frames of each banner, then the frame that leaves.
    EXPECT_EQ(79 + 79 + 1, FramesIn(STAGE_STATE_BANNER));
    EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState);
    st.m_nShowStage = st.m_nShowReady = 0;
    Start(3);
    FramesIn(STAGE_STATE_FADE_IN);
    EXPECT_EQ(1, FramesIn(STAGE_STATE_BANNER));
    // Test play of a single stage shows no banner either.
    st.m_nShowStage = st.m_nShowReady = 1;
    play.m_bTestPlay = play.m_bSingleStage = 1;
    Start(3);
    FramesIn(STAGE_STATE_FADE_IN);
    EXPECT_EQ(1, FramesIn(STAGE_STATE_BANNER));
}

TEST_F(PlayFixture, TheHeroFallsOntoTheFloorAndStays)
{
    Start(3);
    FramesIn(STAGE_STATE_FADE_IN);
    FramesIn(STAGE_STATE_BANNER);
    const cPlayer& p = play.m_Players.front();
    const double floorTop = (12 + 10) * 32;
    for (int i = 0; i < 120; i++) {
        play.Update(0, 0);
    }
    EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState);
    // Resting on the floor: gravity takes it less than a pixel down before
    // each landing, never into the block and never airborne.
    for (int i = 0; i < 30; i++) {
        play.Update(0, 0);
        EXPECT_GE(p.m_dBottom, floorTop - 1);
        EXPECT_LT(p.m_dBottom, floorTop);
        EXPECT_EQ(0, p.m_nAirborne);
    }
    EXPECT_EQ(0, p.m_nDead);
}

TEST_F(PlayFixture, OneLifeGivesGameOverOnTheFirstMiss)
{
    st.m_vBlockCell.clear(); // no floor: the hero falls out of the stage
    st.m_nShowStage = st.m_nShowReady = 0;
    Start(1);
    EXPECT_EQ(0, play.m_nLives);
    EXPECT_EQ(STAGE_STATE_GAME_OVER, [&] {
        for (int i = 0; i < 2000 && play.m_nState != STAGE_STATE_GAME_OVER; i++) {
            PlayAndDraw(play);
        }
        return play.m_nState;
    }());
    EXPECT_EQ(0, play.m_nRestarts);
}

TEST_F(PlayFixture, UnlimitedLivesNeverChange)
{
    st.m_vBlockCell.clear();
    st.m_nShowStage = st.m_nShowReady = 0;
    Start(INFINITE_LIVES);
    for (int i = 0; i < 3000 && play.m_nRestarts < 3; i++) {
        PlayAndDraw(play);
    }
    EXPECT_EQ(3, play.m_nRestarts);
    EXPECT_EQ(INFINITE_LIVES, play.m_nLives);
    EXPECT_NE(STAGE_STATE_GAME_OVER, play.m_nState);
    // Two lives: one restart, then game over.
    cStagePlay& p2 = play;
    p2.m_nRestarts = 0;
    Start(2);
    for (int i = 0; i < 3000 && p2.m_nState != STAGE_STATE_GAME_OVER; i++) {
        PlayAndDraw(p2);
    }
    EXPECT_EQ(1, p2.m_nRestarts);
}

TEST_F(PlayFixture, TouchingTheGoalItemClearsTheStage)
{
    cEdItem goal;
    goal.m_sCellX = 6;
    goal.m_sCellY = 11;
    goal.m_sGraphic = 1;
    cEdFlowCmd clear;
    clear.m_nFamily = CMD_FAMILY_ITEM;
    clear.m_nKind = 2;
    goal.m_vEffect.push_back(clear);
    st.m_vItemCell.push_back(goal);
    st.m_nShowStage = st.m_nShowReady = 0;
    Start(3);
    ASSERT_EQ(1u, play.m_Items.size());
    // Walking is the flows' work; here the hero is carried to the item.
    for (int i = 0; i < 60; i++) {
        play.Update(0, 0);
    }
    EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState);
    cPlayer& p = play.m_Players.front();
    p.m_dX = play.m_Items.front().m_dX;
    p.ClampX();
    play.Update(0, 0);
    EXPECT_EQ(STAGE_STATE_CLEAR, play.m_nState);
    EXPECT_EQ(std::string("state 2 -> 4"), play.m_StateLog.back());
}

TEST_F(PlayFixture, ACharacterRemovedInASubStepIsNotProcessedLater)
{
    cEdChara walker = MakeChara(10, 11, CONTROL_COMPUTER);
    walker.m_cActionJudge = 1; // always acts
    st.m_vCharaCell.push_back(walker);
    st.m_nShowStage = st.m_nShowReady = 0;
    Start(3);
    ASSERT_EQ(1u, play.m_Charas.size());
    FramesIn(STAGE_STATE_FADE_IN);
    FramesIn(STAGE_STATE_BANNER);
    play.m_Charas.front().m_nLife = 0; // runs out in the first sub-step
    play.Update(0, 0);
    EXPECT_TRUE(play.m_Charas.empty());
    EXPECT_TRUE(play.m_Factions[1].empty());
    EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState);
}

TEST_F(PlayFixture, ButtonsReadReleasedAfterAMenuUntilAllAreUp)
{
    Start(3);
    play.m_bDecideHeld = 1;
    play.PlayFrame(0, 1);
    EXPECT_EQ(0, play.Input(0).GetButtons());
    play.PlayFrame(0, 0);
    play.PlayFrame(0, 1);
    EXPECT_EQ(1, play.Input(0).GetButtons());
}

namespace {
std::vector<int> g_vPlayed;
void RecordSound(int n) { g_vPlayed.push_back(n); }
} // namespace

// Sounds reach the scene's sound layer taken as 16-bit numbers, none for 0;
// an item taken plays its sound before its commands run.
TEST_F(PlayFixture, SoundsGoToTheScenesSoundLayer)
{
    Start(3);
    g_vPlayed.clear();
    play.PlaySe(5);       // no layer set: silent
    play.m_pfnPlaySound = RecordSound;
    play.PlaySe(0);
    play.PlaySe(65536);   // 0 as a 16-bit value
    play.PlaySe(12);
    cItem item;
    item.m_Def.m_sGraphic = 1; // an empty item (graphic 0) gives nothing
    item.m_Def.m_sSound = 4;
    play.ApplyItemToPlayer(item);
    EXPECT_EQ((std::vector<int>{ 12, 4 }), g_vPlayed);
}

namespace {
// A stage play that keeps the pop-ups it is asked for.
class cPopupPlay : public cStagePlay {
public:
    void AddPopup(int nKind, int nNumber, int nFrame, int nCharaId) override
    {
        m_Popups.push_back({ nKind, nNumber, nFrame, nCharaId });
    }
    std::vector<std::vector<int>> m_Popups;
};
} // namespace

// An item with "取得時、キャラの頭上にアイテムを表示" shows its picture over the
// player that takes it; without it, none.
TEST(ItemTaking, TheItemsPictureShowsOverThePlayer)
{
    cEdStage st = MakeStage(30, 15, 2, 3, 5, 12);
    cPopupPlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    const int nPlayer = play.m_Players.front().m_nId;
    cEdItem def;
    def.m_sGraphic = 7;
    def.m_cSheet = 2;
    def.m_sFrame = 1;
    def.m_cHeadDisplay = 1;
    cItem item;
    item.Init(5, &def, FALSE);
    play.ApplyItemToPlayer(item);
    EXPECT_EQ((std::vector<std::vector<int>>{ { 2, 7, 1, nPlayer } }), play.m_Popups);
    item.m_Def.m_cHeadDisplay = 0;
    play.ApplyItemToPlayer(item);
    EXPECT_EQ(1u, play.m_Popups.size());
}

namespace {

// What the play had done when a system sound was asked for: the sound, the
// score, and whether the watched character was still alive in the list.
struct cSoundMoment {
    int nSound, nScore;
    bool bAlive;
    bool operator==(const cSoundMoment& o) const
    {
        return nSound == o.nSound && nScore == o.nScore && bAlive == o.bAlive;
    }
};
cStagePlay* g_lpWatchedPlay = nullptr;
int g_nWatchedId = -1;
std::vector<cSoundMoment> g_vMoments;

const cChara* FindChara(const cStagePlay& play, int nId)
{
    for (const cChara& c : play.m_Charas) {
        if (c.m_nId == nId) {
            return &c;
        }
    }
    return nullptr;
}

void RecordMoment(int n)
{
    const cChara* lpChara = FindChara(*g_lpWatchedPlay, g_nWatchedId);
    g_vMoments.push_back({ n, g_lpWatchedPlay->m_Status.m_nScore, lpChara && !lpChara->m_nDead });
}

std::ostream& operator<<(std::ostream& os, const cSoundMoment& m)
{
    return os << "{" << m.nSound << ", " << m.nScore << ", " << m.bAlive << "}";
}

// A stage with the hero (score 7) at (3, y) and one computer character (score
// 50) at (14, y), without floor under column nGap and the next when nGap is
// not -1; the play started, in play, with the character watched.
void StartWithOneCharacter(PlayFixture& f, int y, int nGap)
{
    f.st = MakeStage(30, 15, 2, 3, y, 12);
    f.st.m_nShowStage = f.st.m_nShowReady = 0;
    f.st.m_vCharaCell.front().m_nScore = 7;
    if (nGap >= 0) {
        f.st.m_vBlockCell.erase(f.st.m_vBlockCell.begin() + nGap, f.st.m_vBlockCell.begin() + nGap + 2);
    }
    cEdChara other = MakeChara(14, y, CONTROL_COMPUTER);
    other.m_cActionJudge = 1;
    other.m_nScore = 50;
    f.st.m_vCharaCell.push_back(other);
    f.play.m_nRestarts = 0;
    f.Start(3);
    f.play.m_nState = STAGE_STATE_PLAY;
    ASSERT_EQ(1u, f.play.m_Charas.size());
    g_lpWatchedPlay = &f.play;
    g_nWatchedId = f.play.m_Charas.front().m_nId;
    g_vMoments.clear();
}

} // namespace

// A computer character crushed or whose move failed in a play frame: sound 9
// "敵死亡" is asked for first, while it is still alive and its score not yet
// given, then it dies (its score) and is removed. One pressed against a wall
// by a moving solid character is crushed; one that falls out of the stage's
// bottom (also one that acts as a block), or a flier that dies on blocks
// flying into one, failed its move. One that only walks against a wall lives.
TEST_F(PlayFixture, ACrushedCharacterOrOneWhoseMoveFailedPlaysTheDefeatSoundThenDies)
{
    struct {
        const char* lpName;
        int nFlight, nVictimY, bSolidVictim, bSolidPusher, bOwnPush, bGap;
        bool bDies;
    } cases[] = {
        { "pressed against a wall by a solid character", 0, 11, 0, 1, 0, 0, true },
        { "fallen out of the stage's bottom", 0, 5, 0, 0, 0, 1, true },
        { "a solid character fallen out of the stage's bottom", 0, 5, 1, 0, 0, 1, true },
        { "a flier that dies on blocks flies into a wall", 3, 11, 0, 0, 1, 0, true },
        { "walking against a wall", 0, 11, 0, 0, 1, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        st = MakeStage(30, 15, 2, 3, 5, 12);
        st.m_nShowStage = st.m_nShowReady = 0;
        if (c.bGap) {
            // No floor under the character's column and the next.
            st.m_vBlockCell.erase(st.m_vBlockCell.begin() + 14, st.m_vBlockCell.begin() + 16);
        } else {
            st.m_vBlockCell.push_back(MakeBlock(15, c.nVictimY)); // the wall on its right
        }
        cEdChara victim = MakeChara(14, c.nVictimY, CONTROL_COMPUTER);
        victim.m_cActionJudge = 1;
        victim.m_cBlockChara = (char)c.bSolidVictim;
        victim.m_cFlight = (char)c.nFlight;
        victim.m_nScore = 50;
        st.m_vCharaCell.push_back(victim);
        if (c.bSolidPusher) {
            cEdChara solid = MakeChara(12, c.nVictimY, CONTROL_COMPUTER);
            solid.m_cActionJudge = 1;
            solid.m_cBlockChara = 1;
            st.m_vCharaCell.push_back(solid);
        }
        Start(3);
        play.m_nState = STAGE_STATE_PLAY;
        ASSERT_EQ(c.bSolidPusher ? 2u : 1u, play.m_Charas.size());
        g_lpWatchedPlay = &play;
        g_nWatchedId = play.m_Charas.front().m_nId;
        g_vMoments.clear();
        play.m_pfnPlaySystemSound = RecordMoment;
        for (int i = 0; i < 120 && g_vMoments.empty(); i++) {
            // Moving right: the flows' walk, given here directly.
            cChara& mover = c.bSolidPusher ? play.m_Charas.back() : play.m_Charas.front();
            if (c.bSolidPusher || c.bOwnPush) {
                mover.m_dMoveX = 1.0;
            }
            play.Update(0, 0);
        }
        play.m_pfnPlaySystemSound = nullptr;
        if (c.bDies) {
            EXPECT_EQ((std::vector<cSoundMoment>{ { 9, 0, true } }), g_vMoments);
            EXPECT_EQ(50, play.m_Status.m_nScore) << "the death gives its score";
            EXPECT_FALSE(FindChara(play, g_nWatchedId)) << "removed";
        } else {
            EXPECT_TRUE(g_vMoments.empty());
            EXPECT_TRUE(FindChara(play, g_nWatchedId));
            EXPECT_EQ(0, play.m_Status.m_nScore);
        }
        EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState);
        EXPECT_EQ(0, play.m_Players.front().m_nDead);
    }
}

// Who falls out of the stage's bottom decides what dies. A computer
// character: sound 9, it dies (its score) and is removed, and the frame goes
// on. A player-controlled character in the list is not killed: sound 9 for its
// failed move, then the hero's 8, the first player dies (its score) in its
// place and the frame ends; the miss then runs to its restart. The first
// player itself: its miss, sound 8 alone.
TEST_F(PlayFixture, APlayerControlledCharacterWhoseMoveFailedTakesTheFirstPlayerInItsPlace)
{
    struct {
        const char* lpName;
        int nControl;
        bool bHeroFalls;
        std::vector<cSoundMoment> moments;
        int nScore;
        bool bInList, bAlive, bHeroDead;
        int nFrameResult;
    } cases[] = {
        { "a computer character", CONTROL_COMPUTER, false, { { 9, 0, true } }, 50, false, false, false, PLAY_GO_ON },
        { "a player-controlled character in the list", CONTROL_PLAYER, false, { { 9, 0, true }, { 8, 0, true } }, 7,
          true, true, true, PLAY_MISS },
        { "the first player", CONTROL_COMPUTER, true, { { 8, 0, true } }, 7, true, true, true, PLAY_MISS },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        // No floor under the one that falls.
        ASSERT_NO_FATAL_FAILURE(StartWithOneCharacter(*this, 5, c.bHeroFalls ? 3 : 14));
        // A summoned character may be player-controlled; placed ones are not.
        play.m_Charas.front().m_nControl = c.nControl;
        play.m_pfnPlaySystemSound = RecordMoment;
        for (int i = 0; i < 120 && g_vMoments.empty(); i++) {
            PlayAndDraw(play);
        }
        play.m_pfnPlaySystemSound = nullptr;
        EXPECT_EQ(c.moments, g_vMoments);
        EXPECT_EQ(c.nScore, play.m_Status.m_nScore);
        const cChara* lpChara = FindChara(play, g_nWatchedId);
        EXPECT_EQ(c.bInList, lpChara != nullptr);
        EXPECT_EQ(c.bAlive, lpChara && !lpChara->m_nDead);
        EXPECT_EQ(c.bHeroDead, play.m_Players.front().m_nDead != 0);
        EXPECT_EQ(c.nFrameResult, play.m_nFrameResult) << "the frame ends only with the first player";
        EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState);
        for (int i = 0; i < 300 && play.m_nRestarts == 0; i++) {
            PlayAndDraw(play);
        }
        EXPECT_EQ(c.bHeroDead ? 1 : 0, play.m_nRestarts) << "the miss runs to its restart";
    }
}

// A player-controlled character in the list whose HP a command took to 0 is
// not killed when its flows have run: sound 8, the first player dies (its
// score) and the frame ends. Without the system's death-effect setting the
// character is then removed; with it, sound 9 plays and it stays, alive.
TEST_F(PlayFixture, APlayerControlledCharacterKilledByACommandTakesTheFirstPlayerInItsPlace)
{
    const int nOld = g_SystemData.m_bDeathEffectOnKill;
    struct {
        int bSetting;
        std::vector<cSoundMoment> moments;
        bool bInList;
    } cases[] = {
        { 0, { { 8, 0, true } }, false },
        { 1, { { 8, 0, true }, { 9, 7, true } }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bSetting);
        g_SystemData.m_bDeathEffectOnKill = c.bSetting;
        ASSERT_NO_FATAL_FAILURE(StartWithOneCharacter(*this, 11, -1));
        play.m_Charas.front().m_nControl = CONTROL_PLAYER;
        play.m_Charas.front().m_nHp = 0;
        play.m_pfnPlaySystemSound = RecordMoment;
        play.Update(0, 0);
        play.m_pfnPlaySystemSound = nullptr;
        EXPECT_EQ(c.moments, g_vMoments);
        EXPECT_EQ(7, play.m_Status.m_nScore);
        const cChara* lpChara = FindChara(play, g_nWatchedId);
        EXPECT_EQ(c.bInList, lpChara != nullptr);
        EXPECT_TRUE(!lpChara || !lpChara->m_nDead);
        EXPECT_EQ(1, play.m_Players.front().m_nDead);
        EXPECT_EQ(PLAY_MISS, play.m_nFrameResult);
        for (int i = 0; i < 300 && play.m_nRestarts == 0; i++) {
            PlayAndDraw(play);
        }
        EXPECT_EQ(1, play.m_nRestarts) << "the miss runs to its restart";
    }
    g_SystemData.m_bDeathEffectOnKill = nOld;
}

namespace {

// The frames from the hero's miss to the restart of the stage, each played and
// drawn as the scene does; nFrozenDraws frozen draws (a pause's) follow each
// frame of the display.
int FramesFromTheMissToTheRestart(cStagePlay& play, const cPlayScreenSurfaces& s, int nFrozenDraws)
{
    int nMiss = -1, n = 0;
    for (; n < 1000 && play.m_nRestarts == 0; n++) {
        PlayAndDraw(play, &s);
        if (nMiss < 0 && play.m_Players.front().m_nDead) {
            nMiss = n;
        }
        for (int i = 0; nMiss >= 0 && i < nFrozenDraws; i++) {
            play.DrawScreen(nullptr, s, TRUE, FALSE, TRUE);
        }
    }
    return nMiss < 0 ? -1 : n - 1 - nMiss;
}

} // namespace

// The miss waits for the end of the hero's death display: without a death
// effect a second of drawn frames (the 61st draw ends it, the outcome runs in
// the frame after); with one, the effect first. Frozen draws count for nothing.
TEST_F(PlayFixture, TheMissWaitsForTheEndOfTheHerosDeathDisplay)
{
    g_Database.m_vCharaEffects.assign(2, cEdCharaEffect());
    cEdCharaEffect& grow = g_Database.m_vCharaEffects[1];
    grow.m_nKind = 11; // "拡大" from 32 to 38 over a tenth: seven draws
    grow.m_anParam[0] = 1;
    grow.m_anParam[1] = 32;
    grow.m_anParam[2] = 38;
    g_vCharaEffectsWork = g_Database.m_vCharaEffects;
    BuildCharaEffectRunTables(g_vCharaEffectRuns, g_vCharaEffectWorkRuns);
    cPlayScreenSurfaces s;
    s.m_pCharaEffects = &g_vCharaEffectsWork;
    struct {
        int nDeathEffect, nFrozenDraws, nFrames;
    } cases[] = { { 0, 0, 62 }, { 0, 2, 62 }, { 1, 0, 7 + 62 }, { 1, 3, 7 + 62 } };
    st.m_nShowStage = st.m_nShowReady = 0;
    st.m_nTimeLimitOn = 1;
    st.m_nTimeLimit = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDeathEffect * 10 + c.nFrozenDraws);
        st.m_vCharaCell.front().m_sDeathEffect = (short)c.nDeathEffect;
        play.m_nRestarts = 0;
        Start(3);
        play.m_nState = STAGE_STATE_PLAY;
        EXPECT_EQ(c.nFrames, FramesFromTheMissToTheRestart(play, s, c.nFrozenDraws));
        EXPECT_EQ(STAGE_STATE_BANNER, play.m_nState);
        EXPECT_EQ(1, play.m_nRestarts);
    }
    g_Database.m_vCharaEffects.clear();
    g_vCharaEffectsWork.clear();
    g_vCharaEffectRuns.clear();
    g_vCharaEffectWorkRuns.clear();
}
