// The pair tests' grid: the boxes it finds are those that testing every pair
// finds, and a crowded stage plays the same with it as with every pair tested.
#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/actors/LogicRandom.h"
#include "game/stage/HitGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

bool MeetsByHand(const cRectD& a, const cRectD& b)
{
    return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

// Boxes of every kind a stage can hold: small and large, touching at an edge,
// inverted (an empty box's right edge is left of its left one), far away, not finite.
cRectD RandomBox(cLogicRandom& r)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double x = (double)(r.Next() % 2000), y = (double)(r.Next() % 600);
    switch (r.Next() % 10) {
    case 0: return { x, y, x - 1, y + 31 };                     // no width
    case 1: return { x, y, x + 3000, y + 5 };                   // over many cells
    case 2: return { 1e12 + x, y, 1e12 + x + 31, y + 31 };      // far off
    case 3: return { NaN, y, x + 31, y + 31 };
    case 4: return { x, y, x, y };                              // one pixel
    default: {
        const double w = (double)(r.Next() % 96), h = (double)(r.Next() % 96);
        return { x, y, x + w, y + h };
    }
    }
}

TEST(HitGrid, FindsWhatEveryPairFinds)
{
    cLogicRandom r;
    r.Seed(11);
    for (int nRound = 0; nRound < 20; nRound++) {
        std::vector<cRectD> boxes;
        const int n = 1 + (int)(r.Next() % 400);
        for (int i = 0; i < n; i++) {
            boxes.push_back(RandomBox(r));
        }
        cHitGrid grid;
        grid.Build(boxes);
        std::vector<int> found;
        for (int q = 0; q < 200; q++) {
            const cRectD box = q < n ? boxes[(size_t)q] : RandomBox(r);
            std::vector<int> expected;
            for (int i = 0; i < n; i++) {
                if (MeetsByHand(boxes[(size_t)i], box)) {
                    expected.push_back(i);
                }
            }
            grid.Query(box, found);
            ASSERT_EQ(expected, found) << "round " << nRound << ", query " << q;
        }
    }
}

TEST(HitGrid, EdgesThatTouchMeet)
{
    // Two blocks side by side share their edge pixel column.
    const std::vector<cRectD> boxes = { { 0, 0, 63, 63 }, { 64, 0, 127, 63 }, { 200, 200, 201, 201 } };
    cHitGrid grid;
    grid.Build(boxes);
    std::vector<int> found;
    grid.Query({ 63, 10, 63, 10 }, found);
    EXPECT_EQ(std::vector<int>({ 0 }), found);
    grid.Query({ 63, 63, 64, 64 }, found);
    EXPECT_EQ(std::vector<int>({ 0, 1 }), found);
    grid.Query({ 128, 0, 199, 199 }, found);
    EXPECT_TRUE(found.empty());
}

TEST(HitGrid, MovedBoxEndsTheGridWalk)
{
    // After a hit box moves, the walk visits every number after the last
    // one it gave, as the loop over every pair would.
    const std::vector<cRectD> boxes = { { 0, 0, 9, 9 }, { 500, 0, 509, 9 }, { 5, 5, 14, 14 }, { 900, 0, 909, 9 } };
    cHitGrid grid;
    grid.Build(boxes);
    std::vector<int> buffer;
    cPairWalk walk(grid, { 0, 0, 9, 9 }, boxes.size(), buffer);
    size_t i = 99;
    ASSERT_TRUE(walk.Next(&i));
    EXPECT_EQ(0u, i);
    cRectD2 moved;
    moved.Set(0, 0, 32, 32);
    moved.UpdateX(1000);
    ASSERT_TRUE(walk.Next(&i));
    EXPECT_EQ(1u, i);
    ASSERT_TRUE(walk.Next(&i));
    EXPECT_EQ(2u, i);
    ASSERT_TRUE(walk.Next(&i));
    EXPECT_EQ(3u, i);
    EXPECT_FALSE(walk.Next(&i));
    EXPECT_TRUE(grid.Stale());
}

// ---- a crowded stage --------------------------------------------------------

// A flow of the trigger with one command of flow kind nKind lasting nTime tenths.
cEdFlow OneCommand(int nTrigger, int nKind, int nTime)
{
    cEdFlow f;
    f.m_nTrigger = (char)nTrigger;
    cEdFlowCmd c = MakeFlowCommand(nKind, 0, nTime);
    c.m_vecParam.assign(5, 0);
    if (nKind >= 2 && nKind <= 7) {
        c.m_move.Create();
        c.m_move->m_nDirection = 0;
        c.m_move->m_nSpeed = 15;
    }
    if (nKind == 9 || nKind == 10) {
        c.m_vecParam[2] = 3;
    }
    f.m_vecCmd.push_back(c);
    return f;
}

// Two factions walking, jumping and shooting at each other over a floor,
// with body hits, deaths, shots that cancel shots and a few that act as
// blocks; the hero among them.
cEdStage CrowdedStage()
{
    const int W = 60, H = 15;
    cEdStage st = MakeStage(W, H, 4, 2, H - 3, H - 2);
    for (int m : { MARGIN_HERO_SHOT, MARGIN_ENEMY_SHOT }) {
        st.m_Margin[m].m_nLeftOn = st.m_Margin[m].m_nRightOn = 0;
        st.m_Margin[m].m_nTopOn = st.m_Margin[m].m_nBottomOn = 0;
    }
    st.m_vCharaCell[0].m_nHp = 999999;
    cLogicRandom r;
    r.Seed(5);
    for (int i = 0; i < 90; i++) {
        cEdChara c = MakeChara(4 + (int)(r.Next() % (W - 6)), (int)(r.Next() % (H - 4)), CONTROL_COMPUTER);
        c.m_cForce = (char)(1 + i % 2);
        c.m_nHp = 20 + (int)(r.Next() % 40);
        c.m_nBodyHitPower = (int)(r.Next() % 3);
        c.m_cActionRange = 3;
        c.m_cFixedDir = 0;
        static const int s_Kinds[] = { 1, 2, 2, 9, 10 };
        for (int f = 0; f < 3; f++) {
            c.m_vFlow.push_back(OneCommand(TRIGGER_ALWAYS, s_Kinds[r.Next() % 5], (int)(r.Next() % 4)));
        }
        cEdFlow shoot = OneCommand(TRIGGER_ALWAYS, 11, 3);
        shoot.m_nGroup = 5;
        shoot.m_vecCmd[0].m_shot.Create();
        cEdShot& d = *shoot.m_vecCmd[0].m_shot.Get();
        d.m_nCount = (char)(1 + r.Next() % 4);
        d.m_nFormation = 4;
        d.m_nSpeed = 30;
        d.m_nPower = 2;
        d.m_bRange = 1;
        d.m_nRange = 8;
        d.m_bThroughBlock = 1;
        d.m_bThroughChara = (char)(r.Next() % 2);
        d.m_bDieOnShot = (char)(r.Next() % 2);
        d.m_nVanish = (char)(r.Next() % 3);
        c.m_vFlow.push_back(shoot);
        if (i % 16 == 0) {
            c.m_cBlockChara = 1;
            c.m_cFlight = 2;
        }
        st.m_vCharaCell.push_back(c);
    }
    return st;
}

void Add(unsigned long long& h, const void* lpData, size_t nSize)
{
    const unsigned char* p = (const unsigned char*)lpData;
    for (size_t i = 0; i < nSize; i++) {
        h = (h ^ p[i]) * 1099511628211ull;
    }
}

template <class T>
void AddValue(unsigned long long& h, const T& v)
{
    Add(h, &v, sizeof(v));
}

void AddActor(unsigned long long& h, const cActor& a)
{
    for (const auto& v : { a.m_dX, a.m_dY, a.m_dRight, a.m_dBottom, a.m_dSpeedX, a.m_dSpeedY, a.m_dImpactX,
                           a.m_dImpactY }) {
        AddValue(h, v);
    }
    for (int v : { a.m_nId, a.m_nHp, a.m_nDead, a.m_nInvincible, a.m_nRiding, a.m_nTouchLeft, a.m_nTouchRight,
                   a.m_nTouchTop, a.m_nTouchBottom, (int)a.m_InvincibleFrom.size() }) {
        AddValue(h, v);
    }
    for (const cFlowRun& r : a.m_FlowRuns) {
        AddValue(h, r.m_bRunning);
        AddValue(h, r.m_nCurrent);
    }
}

// Everything the hits change, after each frame.
unsigned long long StateHash(const cStagePlay& play)
{
    unsigned long long h = 14695981039346656037ull;
    AddValue(h, play.m_Random.GetState());
    for (const cPlayer& p : play.m_Players) {
        AddActor(h, p);
    }
    AddValue(h, play.m_Charas.size());
    for (const cChara& c : play.m_Charas) {
        AddActor(h, c);
    }
    AddValue(h, play.m_Attacks.Size());
    AddValue(h, play.m_Attacks.m_nCounter);
    for (const cAttack& a : play.m_Attacks.m_List) {
        AddValue(h, a.m_dX);
        AddValue(h, a.m_dY);
        AddValue(h, a.m_bUsedUp);
        for (int n : a.m_HitList) {
            AddValue(h, n);
        }
    }
    for (int s : play.m_SystemSounds) {
        AddValue(h, s);
    }
    return h;
}

struct cRunResult {
    std::vector<unsigned long long> m_Hashes;
    size_t m_nDeaths = 0;
    size_t m_nMostAttacks = 0;
    long long m_nGridQueries = 0;
};

cRunResult PlayCrowd(BOOL bEveryPair)
{
    cRunResult res;
    const cEdStage st = CrowdedStage();
    cStagePlay play;
    InstallMovementCommands();
    InstallAttackCommands();
    play.m_PairGrid.m_bEveryPair = bEveryPair;
    cString why;
    EXPECT_TRUE(play.SetupStage(st, &why)) << why.c_str();
    play.m_nState = STAGE_STATE_PLAY;
    const size_t nStart = play.m_Charas.size();
    for (int n = 0; n < 600; n++) {
        const long long nBefore = play.m_PairGrid.m_nQueries;
        play.PlayFrame(n % 120 < 60 ? 0x0008 : 0, 0);
        res.m_nGridQueries += play.m_PairGrid.m_nQueries >= nBefore ? play.m_PairGrid.m_nQueries - nBefore : 0;
        res.m_Hashes.push_back(StateHash(play));
        res.m_nMostAttacks = std::max(res.m_nMostAttacks, play.m_Attacks.Size());
    }
    for (const cChara& c : play.m_Charas) {
        res.m_nDeaths += c.m_nDead ? 1 : 0;
    }
    res.m_nDeaths += nStart - play.m_Charas.size();
    return res;
}

TEST(PairIndex, CrowdedStagePlaysAsWithEveryPairTested)
{
    const cRunResult grid = PlayCrowd(FALSE);
    const cRunResult every = PlayCrowd(TRUE);
    ASSERT_EQ(every.m_Hashes.size(), grid.m_Hashes.size());
    for (size_t i = 0; i < grid.m_Hashes.size(); i++) {
        ASSERT_EQ(every.m_Hashes[i], grid.m_Hashes[i]) << "frame " << i + 1;
    }
    // The run holds what the pair tests decide: hits that kill, and many
    // attacks alive at once.
    EXPECT_GT(grid.m_nDeaths, 10u);
    EXPECT_GT(grid.m_nMostAttacks, 200u);
    EXPECT_GT(grid.m_nGridQueries, 10000);
}

} // namespace
