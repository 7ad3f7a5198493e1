#include "framework/Base.h"
#include "FakeStage.h"

#include <gtest/gtest.h>

namespace {

const WORD DIR_LEFT = 1, DIR_RIGHT = 2, DIR_DOWN = 8;

cKeyCond Pressed(int nEntry)
{
    cKeyCond c;
    c.m_vKeyState[nEntry] = KEYSTATE_PRESSED;
    c.m_sPressMin = 1;
    c.m_sPressMax = 60;
    return c;
}

struct KeyFixture : testing::Test {
    // One flow whose key conditions are ↓ ↘ → Z with the given ease.
    cFlowRun& Build(int nEase, BOOL bRepeat = FALSE)
    {
        cEdChara def;
        cEdFlow f = MakeFlow(TRIGGER_NONE, { MakeCmd(1, 0) });
        f.m_nKeyEase = (char)nEase;
        f.m_bRepeatWhileHeld = (char)bRepeat;
        for (int e : { KEYCOND_DOWN, KEYCOND_RIGHT_DOWN, KEYCOND_RIGHT, KEYCOND_Z }) {
            f.m_vecKeyCond.push_back(Pressed(e));
        }
        def.m_vFlow.push_back(f);
        actor.Place(&def, 500, 500);
        return actor.m_FlowRuns[0];
    }
    void Hold(WORD wDir, WORD wButtons, int nFrames)
    {
        for (int i = 0; i < nFrames; i++) {
            stage.Press(wDir, wButtons);
        }
    }
    // ↓ ↘ → for three frames each, with a neutral gap of nGap frames before
    // →, then → with Z.
    void EnterSequence(int nGap)
    {
        Hold(0, 0, 5);
        Hold(DIR_DOWN, 0, 3);
        Hold(DIR_DOWN | DIR_RIGHT, 0, 3);
        Hold(0, 0, nGap);
        Hold(DIR_RIGHT, 0, 3);
        Hold(DIR_RIGHT, 1, 1);
    }
    cFakeStage stage;
    cTestActor actor;
};

} // namespace

TEST_F(KeyFixture, ExactSequenceMatchesWithEaseZero)
{
    cFlowRun& run = Build(0);
    EnterSequence(0);
    EXPECT_TRUE(actor.KeyConditions(run));
}

TEST_F(KeyFixture, GapNeedsEase)
{
    struct Case {
        int ease, gap;
        BOOL match;
    } cases[] = { { 0, 3, FALSE }, { 2, 3, FALSE }, { 3, 3, TRUE }, { 3, 1, TRUE }, { 3, 4, FALSE } };
    for (const Case& c : cases) {
        stage.m_Input[0].Reset();
        cFlowRun& run = Build(c.ease);
        EnterSequence(c.gap);
        EXPECT_EQ(c.match, actor.KeyConditions(run)) << c.ease << " " << c.gap;
    }
}

TEST_F(KeyFixture, WrongOrderFails)
{
    cFlowRun& run = Build(3);
    Hold(DIR_DOWN | DIR_RIGHT, 0, 3);
    Hold(DIR_DOWN, 0, 3);
    Hold(DIR_RIGHT, 0, 3);
    Hold(DIR_RIGHT, 1, 1);
    EXPECT_FALSE(actor.KeyConditions(run));
}

TEST_F(KeyFixture, WithoutHoldRepeatAHeldSequenceStartsOnce)
{
    cFlowRun& run = Build(0);
    EnterSequence(0);
    EXPECT_TRUE(actor.KeyConditions(run));
    EXPECT_FALSE(actor.KeyConditions(run)); // latched while held
    Hold(0, 0, 2);
    EXPECT_FALSE(actor.KeyConditions(run)); // fails once: the latch clears
    EXPECT_EQ(0, run.m_nKeyLatch);
    EnterSequence(0);
    EXPECT_TRUE(actor.KeyConditions(run));
}

TEST_F(KeyFixture, WithHoldRepeatAHeldSequenceKeepsMatching)
{
    cFlowRun& run = Build(0, TRUE);
    EnterSequence(0);
    EXPECT_TRUE(actor.KeyConditions(run));
    Hold(DIR_RIGHT, 1, 5);
    EXPECT_TRUE(actor.KeyConditions(run)); // the last condition alone, with the result kept
    EXPECT_EQ(1, run.m_nKeyResult);
}

TEST_F(KeyFixture, FrontBackMirrorsForALeftFacingActor)
{
    cEdChara def;
    cEdFlow f = MakeFlow(TRIGGER_NONE, { MakeCmd(1, 0) });
    cKeyCond c = Pressed(KEYCOND_LEFT);
    c.m_cFrontBack = 1;
    f.m_vecKeyCond.push_back(c);
    f.m_bRepeatWhileHeld = 1;
    def.m_vFlow.push_back(f);
    actor.Place(&def, 500, 500);
    Hold(DIR_RIGHT, 0, 2);
    actor.m_nDir = 0;
    EXPECT_TRUE(actor.KeyConditions(actor.m_FlowRuns[0]));
    actor.m_nDir = 1;
    EXPECT_FALSE(actor.KeyConditions(actor.m_FlowRuns[0]));
    Hold(DIR_LEFT, 0, 2);
    EXPECT_TRUE(actor.KeyConditions(actor.m_FlowRuns[0]));
}

TEST_F(KeyFixture, EmptySettingsFollowTheJudgement)
{
    Hold(DIR_RIGHT, 0, 2);
    cKeyCond c;
    for (int judge = 0; judge < 3; judge++) {
        c.m_cJudge = (char)judge;
        int len = 0;
        cKeyCursor cursors[KEY_ENTRY_COUNT];
        EXPECT_EQ(judge == 0, actor.MatchKeyCondAt(c, cursors, &len)) << judge;
        EXPECT_EQ(judge == 0, cActor::CheckKeyState(stage.m_Input[0], c)) << judge;
    }
}

TEST_F(KeyFixture, PlainKeyStateTest)
{
    Hold(DIR_DOWN, 2, 1);
    cKeyCond c;
    c.m_vKeyState[KEYCOND_DOWN] = KEYSTATE_PRESSED;
    c.m_vKeyState[KEYCOND_X] = KEYSTATE_PRESSED;
    c.m_vKeyState[KEYCOND_Z] = KEYSTATE_RELEASED;
    EXPECT_TRUE(cActor::CheckKeyState(stage.m_Input[0], c));
    c.m_vKeyState[KEYCOND_Z] = KEYSTATE_PRESSED;
    EXPECT_FALSE(cActor::CheckKeyState(stage.m_Input[0], c));
    c.m_cJudge = 1;
    EXPECT_TRUE(cActor::CheckKeyState(stage.m_Input[0], c));
    c.m_cJudge = 2;
    EXPECT_FALSE(cActor::CheckKeyState(stage.m_Input[0], c));
}

TEST_F(KeyFixture, FirstPressedDirectionEntry)
{
    Hold(DIR_DOWN | DIR_RIGHT, 0, 1);
    EXPECT_EQ(KEYCOND_RIGHT_DOWN, cActor::FirstPressedKey(stage.m_Input[0]));
    Hold(0, 0, 1);
    EXPECT_EQ(0, cActor::FirstPressedKey(stage.m_Input[0]));
}

TEST_F(KeyFixture, HistoryKeepsThirtyTwoRuns)
{
    for (int i = 0; i < 40; i++) {
        Hold(i % 2 ? DIR_LEFT : 0, 0, 1);
    }
    EXPECT_EQ(1, stage.m_Input[0].GetRun(KEYCOND_LEFT, 0).m_nState);
    EXPECT_EQ(1, stage.m_Input[0].GetRun(KEYCOND_LEFT, 31).m_nFrames);
    EXPECT_EQ(0, stage.m_Input[0].GetRun(KEYCOND_LEFT, 32).m_nFrames);
    // A cursor never walks past the 32nd run.
    cKeyCursor cursors[KEY_ENTRY_COUNT];
    cActor::ShiftCursors(stage.m_Input[0], cursors, -1000);
    EXPECT_EQ(31, cursors[KEYCOND_LEFT].m_nPos);
}
