#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/actors/FlowRun.h"
#include "game/actors/PlayCommands.h"
#include "game/actors/StatusCommands.h"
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

// A replay's playback shows only its own word for 79 frames, whatever the
// stage's "STAGE X" and "READY" switches say.
TEST_F(PlayFixture, APlaybackShowsOnlyTheReplayBanner)
{
    play.m_bReplayPlayback = 1;
    for (int nSwitches : { 1, 0 }) {
        st.m_nShowStage = st.m_nShowReady = nSwitches;
        Start(3);
        FramesIn(STAGE_STATE_FADE_IN);
        EXPECT_EQ(79 + 1, FramesIn(STAGE_STATE_BANNER)) << nSwitches;
        EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState);
    }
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
    item.m_nAppeared = 1;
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
    item.m_nAppeared = 1;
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
// 50, with a flow when given) at (14, y), without floor under column nGap and
// the next when nGap is not -1; the play started, in play, with the character
// watched.
void StartWithOneCharacter(PlayFixture& f, int y, int nGap, const cEdFlow* lpFlow = nullptr)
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
    if (lpFlow) {
        other.m_vFlow.push_back(*lpFlow);
    }
    f.st.m_vCharaCell.push_back(other);
    f.play.m_nRestarts = 0;
    f.Start(3);
    f.play.m_nState = STAGE_STATE_PLAY;
    ASSERT_EQ(1u, f.play.m_Charas.size());
    g_lpWatchedPlay = &f.play;
    g_nWatchedId = f.play.m_Charas.front().m_nId;
    g_vMoments.clear();
}

// The sounds asked for, the score, whether the watched character is in the
// list and alive, and whether the first player is dead.
void ExpectDeaths(const cStagePlay& play, const std::vector<cSoundMoment>& moments, int nScore, bool bInList,
                  bool bAlive, bool bHeroDead)
{
    EXPECT_EQ(moments, g_vMoments);
    EXPECT_EQ(nScore, play.m_Status.m_nScore);
    const cChara* lpChara = FindChara(play, g_nWatchedId);
    EXPECT_EQ(bInList, lpChara != nullptr);
    EXPECT_EQ(bAlive, lpChara && !lpChara->m_nDead);
    EXPECT_EQ(bHeroDead, play.m_Players.front().m_nDead != 0);
}

} // namespace

// A computer character crushed or whose move failed in a play frame: sound 9
// "敵死亡" is asked for first, while it is still alive and its score not yet
// given, then it dies (its score). Dead, it stays in the list for its death
// display; without a death effect that ends at its first draw, which removes
// it. One pressed against a wall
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
            const cChara* lpVictim = FindChara(play, g_nWatchedId);
            ASSERT_TRUE(lpVictim) << "kept for its death display";
            EXPECT_EQ(1, lpVictim->m_nDead);
            PlayAndDraw(play);
            EXPECT_FALSE(FindChara(play, g_nWatchedId)) << "removed when its display has been drawn";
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
        ExpectDeaths(play, c.moments, c.nScore, c.bInList, c.bAlive, c.bHeroDead);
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
    const cGrowDeathEffect grow;
    cPlayScreenSurfaces s;
    grow.Attach(s);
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
}

// A computer character that falls out of the stage's bottom (its move failed)
// dies in that frame and stays in the list, dead, for its death display; the
// frame goes on and draws it. Without a death effect that first draw ends the
// display and removes it; with the seven-draw effect it stays after that
// frame and the next five and leaves at the seventh draw. The death-effect
// setting, which is about deaths by commands, changes nothing here.
TEST_F(PlayFixture, ACharacterWhoseMoveFailedStaysForItsDeathDisplay)
{
    const cGrowDeathEffect grow;
    cPlayScreenSurfaces s;
    grow.Attach(s);
    const int nOld = g_SystemData.m_bDeathEffectOnKill;
    struct {
        int nDeathEffect, bSetting, nFramesKept;
    } cases[] = { { 0, 0, 0 }, { 0, 1, 0 }, { 1, 0, 6 }, { 1, 1, 6 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDeathEffect * 10 + c.bSetting);
        g_SystemData.m_bDeathEffectOnKill = c.bSetting;
        ASSERT_NO_FATAL_FAILURE(StartWithOneCharacter(*this, 5, 14));
        play.m_Charas.front().m_Def.m_sDeathEffect = (short)c.nDeathEffect;
        play.m_pfnPlaySystemSound = RecordMoment;
        for (int i = 0; i < 120 && g_vMoments.empty(); i++) {
            PlayAndDraw(play, &s);
        }
        play.m_pfnPlaySystemSound = nullptr;
        EXPECT_EQ((std::vector<cSoundMoment>{ { 9, 0, true } }), g_vMoments);
        EXPECT_EQ(50, play.m_Status.m_nScore);
        EXPECT_EQ(PLAY_GO_ON, play.m_nFrameResult);
        int nKept = 0;
        for (const cChara* lpChara; nKept < 100 && (lpChara = FindChara(play, g_nWatchedId)) != nullptr; nKept++) {
            EXPECT_EQ(1, lpChara->m_nDead);
            PlayAndDraw(play, &s);
        }
        EXPECT_EQ(c.nFramesKept, nKept);
        EXPECT_EQ(0, play.m_Players.front().m_nDead);
    }
    g_SystemData.m_bDeathEffectOnKill = nOld;
}

// The HP check a command asks for when it takes another character's HP or
// removes it. The first player without HP: sound 8 and its miss. Else each
// character: one marked removed leaves; one without HP dies as a command's
// death does (without the death-effect setting removed at once; with it sound
// 9 after its death and it stays for its display; a player-controlled one
// takes the first player in its place). One that is already dead, showing its
// display, was handled: no second sound, and it is not cut short.
TEST_F(PlayFixture, TheHpCheckHandlesTheDeathsACommandLeft)
{
    const int nOld = g_SystemData.m_bDeathEffectOnKill;
    struct {
        const char* lpName;
        int bHeroNoHp, nControl, nHp, bRemoved, bDead, bSetting;
        std::vector<cSoundMoment> moments;
        int nScore;
        bool bInList, bAlive, bHeroDead;
        int nResult;
    } cases[] = {
        { "the first player without HP", 1, CONTROL_COMPUTER, 10, 0, 0, 0, { { 8, 0, true } }, 7, true, true, true,
          PLAY_MISS },
        { "a character marked removed", 0, CONTROL_COMPUTER, 10, 1, 0, 0, {}, 0, false, false, false, PLAY_GO_ON },
        { "a character without HP", 0, CONTROL_COMPUTER, 0, 0, 0, 0, {}, 50, false, false, false, PLAY_GO_ON },
        { "a character without HP, with the setting", 0, CONTROL_COMPUTER, 0, 0, 0, 1, { { 9, 50, false } }, 50, true,
          false, false, PLAY_GO_ON },
        { "a player-controlled character without HP", 0, CONTROL_PLAYER, 0, 0, 0, 0, { { 8, 0, true } }, 7, false,
          false, true, PLAY_MISS },
        { "a player-controlled character without HP, with the setting", 0, CONTROL_PLAYER, 0, 0, 0, 1,
          { { 8, 0, true }, { 9, 7, true } }, 7, true, true, true, PLAY_MISS },
        { "a dead character showing its display", 0, CONTROL_COMPUTER, 0, 0, 1, 0, {}, 0, true, false, false,
          PLAY_GO_ON },
        { "a dead character showing its display, with the setting", 0, CONTROL_COMPUTER, 0, 0, 1, 1, {}, 0, true,
          false, false, PLAY_GO_ON },
        { "a character with HP", 0, CONTROL_COMPUTER, 10, 0, 0, 1, {}, 0, true, true, false, PLAY_GO_ON },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_SystemData.m_bDeathEffectOnKill = c.bSetting;
        ASSERT_NO_FATAL_FAILURE(StartWithOneCharacter(*this, 11, -1));
        cChara& other = play.m_Charas.front();
        other.m_nControl = c.nControl;
        other.m_nHp = c.nHp;
        other.m_nRemoved = c.bRemoved;
        other.m_nDead = c.bDead;
        if (c.bHeroNoHp) {
            play.m_Players.front().m_nHp = 0;
        }
        play.m_pfnPlaySystemSound = RecordMoment;
        EXPECT_EQ(c.nResult, play.CheckHpZero());
        play.m_pfnPlaySystemSound = nullptr;
        ExpectDeaths(play, c.moments, c.nScore, c.bInList, c.bAlive, c.bHeroDead);
    }
    g_SystemData.m_bDeathEffectOnKill = nOld;
}

namespace {

// The frame, the sub-step and the watched character's X when a system sound
// was asked for.
struct cWhen {
    int nSound, nFrame, nSubStep;
    double dX;
};
std::vector<cWhen> g_vWhen;

void RecordWhen(int n)
{
    const cChara* lpChara = FindChara(*g_lpWatchedPlay, g_nWatchedId);
    g_vWhen.push_back({ n, g_lpWatchedPlay->m_nPlayFrames, g_lpWatchedPlay->m_nSubStep, lpChara ? lpChara->m_dX : -1 });
}

} // namespace

// A character's flow that removes the first player (消滅 of its first
// target, which is the first player) takes its HP and asks for the HP check.
// The check runs right after that character's flows, before its move: the
// hero's death sound comes in the first frame's first sub-step with the
// character where it stood, and the frame ends in the miss. (Without the
// check the hero would die only at its own next flows.)
TEST_F(PlayFixture, AFlowThatRemovesTheFirstPlayerEndsTheFrameBeforeItsOwnMove)
{
    InstallStatusCommands();
    cEdFlowCmd vanish;
    vanish.m_nFamily = CMD_FAMILY_FLOW;
    vanish.m_nKind = 23; // the second status operation: object, item, value
    vanish.m_vecParam.assign(5, 0);
    vanish.m_vecParam[0] = 1; // the first target slot: the first player
    vanish.m_nTime = 0;
    cEdFlow f;
    f.m_nTrigger = TRIGGER_ALWAYS;
    f.m_vecCmd.push_back(vanish);
    ASSERT_NO_FATAL_FAILURE(StartWithOneCharacter(*this, 11, -1, &f));
    cChara& other = play.m_Charas.front();
    const double x0 = other.m_dX;
    other.m_dMoveX = 1.0;
    const int nFrames = play.m_nPlayFrames;
    g_vWhen.clear();
    play.m_pfnPlaySystemSound = RecordWhen;
    play.Update(0, 0);
    play.m_pfnPlaySystemSound = nullptr;
    ASSERT_EQ(1u, g_vWhen.size());
    EXPECT_EQ(8, g_vWhen[0].nSound);
    EXPECT_EQ(nFrames + 1, g_vWhen[0].nFrame);
    EXPECT_EQ(1, g_vWhen[0].nSubStep);
    EXPECT_EQ(x0, g_vWhen[0].dX) << "before the character's move";
    EXPECT_EQ(PLAY_MISS, play.m_nFrameResult);
    EXPECT_EQ(1, play.m_Players.front().m_nDead);
    EXPECT_EQ(0, play.m_bHpCheck) << "the hero's death flows started and cleared the request";
    ResetCmdTables();
}

// A character left without HP by the flows before the stage starts goes
// through the play's death handling and is removed, without the defeat sound.
// A computer one dies (its score); a player-controlled one (a start flow's
// summon) takes the first player in its place, sound 8, and the miss follows
// in play as any miss does, to the restart. A death that clears the stage
// (its death flow's stage clear) is taken by the first play frame, the clear
// with its sound 14.
TEST_F(PlayFixture, ACharacterWithoutHpAtTheStartGoesThroughTheDeathHandling)
{
    InstallPlayCommands();
    cEdFlowCmd clear;
    clear.m_nFamily = CMD_FAMILY_FLOW;
    clear.m_nKind = 17; // stage clear, on to the next sub-stage
    clear.m_vecParam.assign(12, 0);
    clear.m_nTime = 0;
    cEdFlow onDeath;
    onDeath.m_nTrigger = TRIGGER_DEATH;
    onDeath.m_vecCmd.push_back(clear);
    struct {
        const char* lpName;
        int nControl, bRemoved, bClears;
        std::vector<cSoundMoment> moments;
        int nScore;
        bool bHeroDead;
        int nEndCode;
    } cases[] = {
        { "a computer character", CONTROL_COMPUTER, 0, 0, {}, 50, false, 0 },
        { "a computer character marked removed", CONTROL_COMPUTER, 1, 0, {}, 0, false, 0 },
        { "a player-controlled character", CONTROL_PLAYER, 0, 0, { { 8, 0, true } }, 7, true, 0 },
        { "a computer character whose death clears the stage", CONTROL_COMPUTER, 0, 1, {}, 50, false, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        ASSERT_NO_FATAL_FAILURE(StartWithOneCharacter(*this, 11, -1, c.bClears ? &onDeath : nullptr));
        cChara& other = play.m_Charas.front();
        other.m_nControl = c.nControl;
        other.m_nHp = c.bRemoved ? 10 : 0;
        other.m_nRemoved = c.bRemoved;
        play.m_pfnPlaySystemSound = RecordMoment;
        play.RunStartFlows();
        play.m_pfnPlaySystemSound = nullptr;
        EXPECT_EQ(c.moments, g_vMoments);
        EXPECT_EQ(c.nScore, play.m_Status.m_nScore);
        EXPECT_FALSE(FindChara(play, g_nWatchedId)) << "removed";
        EXPECT_EQ(c.bHeroDead, play.m_Players.front().m_nDead != 0);
        EXPECT_EQ(c.nEndCode, play.m_nEndCode);
        EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState) << "the set-up sets no state";
        g_vMoments.clear();
        play.m_pfnPlaySystemSound = RecordMoment;
        for (int i = 0; i < 300 && play.m_nRestarts == 0 && play.m_nState == STAGE_STATE_PLAY; i++) {
            PlayAndDraw(play);
        }
        play.m_pfnPlaySystemSound = nullptr;
        if (c.bHeroDead) {
            EXPECT_EQ(1, play.m_nRestarts) << "the miss runs to its restart";
        } else if (c.nEndCode == 1) {
            EXPECT_EQ(STAGE_STATE_CLEAR, play.m_nState);
            ASSERT_FALSE(g_vMoments.empty());
            EXPECT_EQ(14, g_vMoments.front().nSound);
            EXPECT_EQ(0, play.m_nRestarts);
        }
    }
    ResetCmdTables();
}

namespace {
int g_nDeathSubStep = -1;
void RecordDeathSubStep(int n)
{
    if (n == 9 && g_nDeathSubStep < 0) {
        g_nDeathSubStep = g_lpWatchedPlay->m_nSubStep;
    }
}
} // namespace

// What the both-sides block passes after the contacts find is no death of its
// own. A solid character walks a character into a deadly wall. A computer
// character is stopped there by the both-sides pass and crushed in the
// sub-step of the push. A player-controlled one is not stopped: the pass
// after the contacts finds it inside the wall, and it dies only by the next
// sub-step's own horizontal pass, one sub-step later.
TEST_F(PlayFixture, ABothSidesPassAfterTheContactsKillsNoCharacter)
{
    std::vector<int> deaths; // sub-steps since the start
    for (const int nControl : { CONTROL_COMPUTER, CONTROL_PLAYER }) {
        SCOPED_TRACE(nControl == CONTROL_PLAYER ? "player-controlled" : "computer");
        st = MakeStage(30, 15, 2, 3, 5, 12);
        st.m_nShowStage = st.m_nShowReady = 0;
        st.m_vBlockCell.push_back(MakeBlock(15, 11, BLOCK_TYPE_DEADLY));
        cEdChara victim = MakeChara(14, 11, CONTROL_COMPUTER);
        victim.m_cActionJudge = 1;
        st.m_vCharaCell.push_back(victim);
        cEdChara solid = MakeChara(12, 11, CONTROL_COMPUTER);
        solid.m_cActionJudge = 1;
        solid.m_cBlockChara = 1;
        st.m_vCharaCell.push_back(solid);
        Start(3);
        play.m_nState = STAGE_STATE_PLAY;
        ASSERT_EQ(2u, play.m_Charas.size());
        // A summoned character may be player-controlled; placed ones are not.
        play.m_Charas.front().m_nControl = nControl;
        g_lpWatchedPlay = &play;
        g_nDeathSubStep = -1;
        play.m_pfnPlaySystemSound = RecordDeathSubStep;
        int nFrame = 0;
        for (; nFrame < 120 && g_nDeathSubStep < 0; nFrame++) {
            play.m_Charas.back().m_dMoveX = 1.0; // the solid one walks right
            play.Update(0, 0);
        }
        play.m_pfnPlaySystemSound = nullptr;
        ASSERT_GT(g_nDeathSubStep, 0) << "it dies";
        deaths.push_back((nFrame - 1) * play.m_Constants.m_nSteps + g_nDeathSubStep);
    }
    EXPECT_EQ(deaths[0] + 1, deaths[1]);
}
