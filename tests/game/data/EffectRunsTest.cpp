#include "framework/Base.h"
#include "game/data/EffectRuns.h"
#include "game/data/GameDatabase.h"

#include <gtest/gtest.h>

namespace {

// Entry 1 of both lists is set up with a kind and its five parameters (the
// duration first), then the start-up's templates are built.
class cEffectRunsTest : public testing::Test {
protected:
    void TearDown() override
    {
        g_Database.m_vCharaEffects.clear();
        g_Database.m_vScrEffects.clear();
        g_vCharaEffectsWork.clear();
        g_vScrEffectsWork.clear();
        g_vCharaEffectRuns.clear();
        g_vCharaEffectWorkRuns.clear();
        g_vScrEffectRuns.clear();
        g_vScrEffectWorkRuns.clear();
    }
    void Chara(int nKind, std::initializer_list<int> params)
    {
        g_Database.m_vCharaEffects.resize(2);
        Fill(g_Database.m_vCharaEffects[1], nKind, params);
        g_vCharaEffectsWork = g_Database.m_vCharaEffects;
        BuildCharaEffectRunTables(g_vCharaEffectRuns, g_vCharaEffectWorkRuns);
    }
    void Screen(int nKind, std::initializer_list<int> params)
    {
        g_Database.m_vScrEffects.resize(2);
        Fill(g_Database.m_vScrEffects[1], nKind, params);
        g_vScrEffectsWork = g_Database.m_vScrEffects;
        BuildScreenEffectRunTables(g_vScrEffectRuns, g_vScrEffectWorkRuns);
    }
    static void Fill(cEdKindEffect& e, int nKind, std::initializer_list<int> params)
    {
        e.m_nKind = nKind;
        int i = 0;
        for (int p : params) {
            e.m_anParam[i++] = p;
        }
    }
    // Steps until the run reports its end; the step count (0 when it goes
    // on past nMax).
    static int StepsToEnd(cCharaEffectRun& run, int nMax)
    {
        for (int i = 1; i <= nMax; i++) {
            if (run.Step()) {
                return i;
            }
        }
        return 0;
    }
};

// Speeds that add up exactly: 0 to 120 over 10 tenths moves 2 a frame, so the
// value passes 120 at the 61st step; reversed it runs 120 down to 0.
TEST_F(cEffectRunsTest, ExactRunsEndAtTheirFrame)
{
    struct {
        int nMode, nLoop;
        double dFirst; // the value after the first step
        int nSteps;    // the step that reports the end, 0 never (in 1000)
    } const cases[] = {
        { EFFECT_MODE_NORMAL, 0, 2.0, 61 },
        { EFFECT_MODE_REVERSED, 0, 118.0, 61 },
        // There and back: 61 steps up, then the restart from 120 and 61 down.
        { EFFECT_MODE_THERE_AND_BACK, 0, 2.0, 122 },
        { EFFECT_MODE_THERE_AND_BACK, 1, 2.0, 0 },
        { EFFECT_MODE_NORMAL, 1, 2.0, 0 },
    };
    Chara(11, { 10, 0, 120 });
    for (const auto& c : cases) {
        cCharaEffectRun run;
        run.Start(1, c.nMode, c.nLoop);
        EXPECT_EQ(0, run.Step());
        EXPECT_EQ(c.dFirst, run.m_dValue) << c.nMode << c.nLoop;
        const int n = StepsToEnd(run, 999);
        EXPECT_EQ(c.nSteps, n ? n + 1 : 0) << c.nMode << c.nLoop;
    }
}

// The magnification from 32 to 64 over 10 tenths moves 32/60 a frame and
// ends about 60 frames after its start; there and back it comes back down to
// 32 from 64.
TEST_F(cEffectRunsTest, AMagnificationFrom32To64EndsAboutSixtyFramesOn)
{
    Chara(11, { 10, 32, 64 });
    cCharaEffectRun run;
    run.Start(1, EFFECT_MODE_NORMAL, 0);
    EXPECT_EQ(11, run.Kind());
    EXPECT_DOUBLE_EQ(32.0 / 60, run.m_dSpeed);
    const int n = StepsToEnd(run, 200);
    EXPECT_GE(n, 60);
    EXPECT_LE(n, 61);

    run.Start(1, EFFECT_MODE_THERE_AND_BACK, 0);
    for (int i = 0; i < n - 1; i++) {
        ASSERT_EQ(0, run.Step());
    }
    EXPECT_EQ(0, run.Step()); // the turn
    EXPECT_EQ(1, run.m_bReversed);
    EXPECT_EQ(64.0, run.m_dValue);
    EXPECT_EQ(0, run.m_nFrames);
    const int nBack = StepsToEnd(run, 200);
    EXPECT_GE(nBack, 60);
    EXPECT_LE(nBack, 61);
    EXPECT_LT(run.m_dValue, 32.0);
}

// Start equal to end counts the time (5 tenths: about 30 frames at 1/6), the
// value staying; the blink counts from 0 to its duration.
TEST_F(cEffectRunsTest, EqualEndsAndTheBlinkCountTheirTime)
{
    Chara(7, { 5, 0, 0 });
    cCharaEffectRun run;
    run.Start(1, EFFECT_MODE_NORMAL, 0);
    int n = StepsToEnd(run, 100);
    EXPECT_GE(n, 30);
    EXPECT_LE(n, 31);
    EXPECT_EQ(0.0, run.m_dValue);

    Chara(6, { 10, 3 });
    run.Start(1, EFFECT_MODE_REVERSED, 0); // a time kind has no reversed form
    EXPECT_EQ(0, run.m_nStart);
    EXPECT_EQ(10, run.m_nEnd);
    EXPECT_EQ(0.0, run.m_dValue);
    n = StepsToEnd(run, 100);
    EXPECT_GE(n, 60);
    EXPECT_LE(n, 61);
}

// A duration of 0 or less takes one frame's speed, never a division by zero;
// an effect the tables lack runs nothing.
TEST_F(cEffectRunsTest, ZeroDurationsAndMissingEffectsNeverHang)
{
    for (int nDuration : { 0, -5 }) {
        Chara(11, { nDuration, 32, 64 });
        cCharaEffectRun run;
        run.Start(1, EFFECT_MODE_NORMAL, 0);
        EXPECT_EQ(32.0, run.m_dSpeed) << nDuration;
        EXPECT_EQ(2, StepsToEnd(run, 10)) << nDuration;
        Chara(7, { nDuration, 9, 9 });
        run.Start(1, EFFECT_MODE_NORMAL, 0);
        EXPECT_EQ(1, StepsToEnd(run, 10)) << nDuration;
    }
    cCharaEffectRun run;
    for (int nEffect : { 2, -1, 32767 }) {
        run.Start(nEffect, EFFECT_MODE_NORMAL, 1);
        EXPECT_EQ(0, run.m_sEffect);
        EXPECT_EQ(1, run.Step()) << nEffect;
    }
}

// Screen runs: the reversed template of a move exchanges its start and end
// corners; a split counts its value from P3 down to P2.
TEST_F(cEffectRunsTest, ReversedScreenRunsTakeTheExchangedEntry)
{
    Screen(1, { 10, 1, 2, 640, 4 });
    cScreenEffectRun run;
    run.Start(1, EFFECT_MODE_REVERSED, 0);
    EXPECT_EQ(640, run.m_nWork[0]);
    EXPECT_EQ(4, run.m_nWork[1]);
    EXPECT_EQ(1, run.m_lpEffect->m_anParam[3]);
    run.Start(1, EFFECT_MODE_NORMAL, 0);
    EXPECT_EQ(1, run.m_nWork[0]);

    Screen(4, { 10, 0, 120, 15 });
    run.Start(1, EFFECT_MODE_REVERSED, 0);
    EXPECT_EQ(120.0, run.m_dValue);
    EXPECT_EQ(2.0, run.m_dSpeed);
    const int* P = run.m_lpEffect->m_anParam;
    int n = 0;
    while (!run.Step(P[1], P[2], run.m_dSpeed) && n < 200) {
        n++;
    }
    EXPECT_EQ(60, n); // the 61st step passes 0
}

TEST_F(cEffectRunsTest, ScreenRunsLoopAndTurnRound)
{
    Screen(13, { 10, 0, 120 });
    cScreenEffectRun run;
    run.Start(1, EFFECT_MODE_THERE_AND_BACK, 0);
    int nSteps = 0;
    for (;;) {
        const int* P = run.m_lpEffect->m_anParam;
        nSteps++;
        if (run.Step(P[1], P[2], run.m_dSpeed) || nSteps > 1000) {
            break;
        }
    }
    EXPECT_EQ(122, nSteps);
    run.Start(1, EFFECT_MODE_NORMAL, 1);
    for (int i = 0; i < 500; i++) {
        const int* P = run.m_lpEffect->m_anParam;
        ASSERT_EQ(0, run.Step(P[1], P[2], run.m_dSpeed)) << i;
    }
}

} // namespace
