// The basic animations of the player and the characters in a running stage:
// the motion each shows (standing, walking, flying) runs frame after frame
// over a walk, a flight and a hit, from the definition's animation set.
#include "framework/Base.h"
#include "StageTestSupport.h"
#include "editor/data/DatabaseRecords.h"
#include "game/actors/FlowRun.h"
#include "game/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

cEdAnimeFrame Frame(int n)
{
    cEdAnimeFrame f;
    f.m_nFrame = n;
    f.m_nTime = 1; // a tenth: six frames
    return f;
}

// Set 0 of the database: standing 0 / 6, walking 1 / 2, flying 3 / 4 and
// flying on the move 5 / 7, each frame a tenth of a second.
struct AnimationFixture : testing::Test {
    AnimationFixture()
    {
        InstallMovementCommands();
        g_Database.m_vAnimeSets.assign(1, cEdAnimeSet());
        cEdAnimeSet& set = g_Database.m_vAnimeSets[0];
        set.m_vAnimes.assign(4, cEdAnime());
        set.m_vAnimes[0].m_vFrames = { Frame(0), Frame(6) };
        set.m_vAnimes[1].m_vFrames = { Frame(1), Frame(2) };
        set.m_vAnimes[2].m_vFrames = { Frame(3), Frame(4) };
        set.m_vAnimes[3].m_vFrames = { Frame(5), Frame(7) };
        st = MakeStage(30, 15, 2, 3, 5, 12);
    }
    ~AnimationFixture() override { g_Database.m_vAnimeSets.clear(); }

    // The stage set up and playing.
    void Start()
    {
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
    }
    // The frames drawn for each actor in n frames of play.
    std::vector<std::vector<int>> Frames(const std::vector<cActor*>& actors, int n)
    {
        std::vector<std::vector<int>> v(actors.size());
        for (int i = 0; i < n; i++) {
            PlayAndDraw(play);
            for (size_t k = 0; k < actors.size(); k++) {
                v[k].push_back(actors[k]->m_Graphic.m_Pattern.GetValue());
            }
        }
        return v;
    }
    // A walk forward at one pixel a frame for ten seconds.
    static cEdFlow Walk()
    {
        cEdFlowCmd cmd;
        cmd.m_nFamily = CMD_FAMILY_FLOW;
        cmd.m_nKind = 2; // 直線移動
        cmd.m_nTime = 100;
        cmd.m_move.Create();
        cEdFlow f;
        f.m_nTrigger = TRIGGER_ALWAYS;
        f.m_vecCmd.push_back(cmd);
        return f;
    }

    cEdStage st;
    cStagePlay play;
};

// The runs of equal values: (value, length).
std::vector<std::pair<int, int>> Runs(const std::vector<int>& v)
{
    std::vector<std::pair<int, int>> runs;
    for (int x : v) {
        if (runs.empty() || runs.back().first != x) {
            runs.push_back({ x, 0 });
        }
        runs.back().second++;
    }
    return runs;
}

// After the first run, the two frames take turns, six frames each.
void ExpectCycle(const std::vector<int>& v, int a, int b)
{
    const auto runs = Runs(v);
    ASSERT_GE(runs.size(), 4u) << "the animation does not run";
    for (size_t i = 1; i + 1 < runs.size(); i++) {
        EXPECT_EQ(6, runs[i].second) << "run " << i;
        EXPECT_EQ(runs[i].first == a ? b : a, runs[i + 1].first) << "run " << i;
        EXPECT_TRUE(runs[i].first == a || runs[i].first == b) << runs[i].first;
    }
}

} // namespace

TEST_F(AnimationFixture, AWalkingCharacterShowsItsWalkingFramesInTurn)
{
    cEdChara walker = MakeChara(8, 11, CONTROL_COMPUTER);
    walker.m_vFlow.push_back(Walk());
    st.m_vCharaCell.push_back(walker);
    ASSERT_NO_FATAL_FAILURE(Start());
    cChara& c = play.m_Charas.front();
    const double x0 = c.m_dX;
    const std::vector<int> v = Frames({ &c }, 40)[0];
    EXPECT_NE(x0, c.m_dX) << "it walks";
    EXPECT_EQ(1, c.m_Graphic.m_Pattern.GetPatternIndex());
    ExpectCycle(v, 1, 2);
}

TEST_F(AnimationFixture, AFlyingHeroAndCharacterShowTheirFlyingFrames)
{
    for (cEdChara& c : st.m_vCharaCell) {
        c.m_cFlight = 1;
    }
    cEdChara flyer = MakeChara(8, 6, CONTROL_COMPUTER);
    flyer.m_cFlight = 2;
    st.m_vCharaCell.push_back(flyer);
    ASSERT_NO_FATAL_FAILURE(Start());
    // The set-up starts the flying hero on its flying pattern.
    cPlayer& hero = play.m_Players.front();
    EXPECT_EQ(2, hero.m_Graphic.m_Pattern.GetPatternIndex());
    EXPECT_EQ(3, hero.m_Graphic.m_Pattern.GetValue());
    const std::vector<std::vector<int>> v = Frames({ &hero, &play.m_Charas.front() }, 40);
    ExpectCycle(v[0], 3, 4);
    ExpectCycle(v[1], 3, 4);
}

TEST_F(AnimationFixture, TheHerosStandingFramesRunOnThroughAHit)
{
    // An enemy on the floor where the hero lands hurts it at every contact
    // its invincibility allows.
    st.m_nHeroSameGuard = 20;
    st.m_vCharaCell.front().m_nHp = 100;
    cEdChara enemy = MakeChara(3, 11, CONTROL_COMPUTER);
    enemy.m_nBodyHitPower = 1;
    st.m_vCharaCell.push_back(enemy);
    ASSERT_NO_FATAL_FAILURE(Start());
    cPlayer& hero = play.m_Players.front();
    const std::vector<int> v = Frames({ &hero }, 60)[0];
    EXPECT_LT(hero.m_nHp, 100) << "the hero was hit";
    EXPECT_EQ(STAGE_STATE_PLAY, play.m_nState);
    EXPECT_EQ(0, hero.m_Graphic.m_Pattern.GetPatternIndex());
    ExpectCycle(v, 0, 6);
}

// Off the screen a character that acts (its activation range covers the
// whole stage) goes on animating; one that waits out of view stands still.
TEST_F(AnimationFixture, OffTheScreenOnlyACharacterThatActsAnimates)
{
    cEdChara waiting = MakeChara(28, 11, CONTROL_COMPUTER);
    cEdChara acting = waiting;
    acting.m_cActionRange = 3;
    st.m_vCharaCell.push_back(waiting);
    st.m_vCharaCell.push_back(acting);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(2u, play.m_Charas.size());
    cChara& w = play.m_Charas.front();
    cChara& a = play.m_Charas.back();
    const std::vector<std::vector<int>> v = Frames({ &w, &a }, 40);
    EXPECT_FALSE(w.IsOnScreen());
    EXPECT_FALSE(a.IsOnScreen());
    EXPECT_EQ(std::vector<int>(40, 1), v[0]) << "the walking pattern its set-up chose, never stepped";
    ExpectCycle(v[1], 0, 6);
}
