#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/actors/PlayCommands.h"
#include "game/data/GameDatabase.h"

#include <gtest/gtest.h>

namespace {

// Stage variable 1 equal to nValue.
cCond StageVarIs(int nValue)
{
    cCond c;
    c.m_cKind = COND_STAGE_VAR;
    c.m_sVarNo = 1;
    c.m_nValue = nValue;
    c.m_cCompare = 0;
    return c;
}

cEdItem MakeItem(int x, int y)
{
    cEdItem it;
    it.m_sCellX = (short)x;
    it.m_sCellY = (short)y;
    it.m_sGraphic = 1;
    it.m_cPickupType = PICKUP_ONCE;
    return it;
}

cChara* CharaAt(cStagePlay& play, int nIndex)
{
    for (cChara& c : play.m_Charas) {
        if (nIndex-- == 0) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace

// An item whose appearance condition does not hold has not appeared and
// cannot be taken, even under the hero; once it holds, the hero takes it.
TEST(Activity, AnItemAppearsOnlyWhileItsConditionHolds)
{
    cEdStage st = MakeStage(30, 15, 1, 1, 13, 14);
    cEdItem it = MakeItem(1, 13);
    it.m_vCond.push_back(StageVarIs(5));
    st.m_vItemCell.push_back(it);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    for (int i = 0; i < 3; i++) {
        PlayAndDraw(play);
    }
    ASSERT_EQ(1u, play.m_Items.size()) << "not taken";
    EXPECT_EQ(0, play.m_Items.front().m_nAppeared);
    EXPECT_EQ(0, play.m_Items.front().m_nOnScreen);
    cItem copy = play.m_Items.front();
    EXPECT_EQ(0, play.ApplyItemToPlayer(copy));

    play.m_StageVars[1] = 5;
    PlayAndDraw(play);
    EXPECT_TRUE(play.m_Items.empty()) << "taken once it appeared";
}

// A character's appearance is asked every sub-step: it disappears when its
// condition stops holding, and a solid one no longer carries the hero.
TEST(Activity, ACharacterDisappearsWhenItsConditionStopsHolding)
{
    cEdStage st = MakeStage(30, 15, 1, 1, 13, 14);
    cEdChara c = MakeChara(5, 13, CONTROL_COMPUTER);
    c.m_vCond.push_back(StageVarIs(0));
    st.m_vCharaCell.push_back(c);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    PlayAndDraw(play);
    ASSERT_EQ(1u, play.m_Charas.size());
    EXPECT_EQ(1, play.m_Charas.front().m_nAppeared);
    EXPECT_EQ(1, play.m_Charas.front().m_nOnScreen);
    play.m_StageVars[1] = 1;
    PlayAndDraw(play);
    EXPECT_EQ(0, play.m_Charas.front().m_nAppeared);
    EXPECT_EQ(0, play.m_Charas.front().m_nOnScreen);
    EXPECT_EQ(0, play.m_Charas.front().ActsNow());
    play.m_StageVars[1] = 0;
    PlayAndDraw(play);
    EXPECT_EQ(1, play.m_Charas.front().m_nAppeared) << "back while it holds again";
}

// The on-screen flag is the screen test, whatever range the character acts
// in; one that has not appeared is neither on screen nor wakes its group.
TEST(Activity, OnScreenIsTheScreenTestAndAHiddenCharacterWakesNoGroup)
{
    cEdStage st = MakeStage(60, 15, 1, 1, 13, 14);
    cEdChara distant = MakeChara(50, 13, CONTROL_COMPUTER);
    distant.m_cActionRange = 3; // acts anywhere on the stage
    st.m_vCharaCell.push_back(distant);
    cEdChara hidden = MakeChara(6, 13, CONTROL_COMPUTER);
    hidden.m_vCond.push_back(StageVarIs(1));
    hidden.m_cHasGroup = 1;
    hidden.m_sGroupNo = 5;
    st.m_vCharaCell.push_back(hidden);
    cEdChara sleeper = MakeChara(45, 13, CONTROL_COMPUTER);
    sleeper.m_cHasGroup = 1;
    sleeper.m_sGroupNo = 5;
    st.m_vCharaCell.push_back(sleeper);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    PlayAndDraw(play);
    ASSERT_EQ(3u, play.m_Charas.size());
    EXPECT_EQ(0, CharaAt(play, 0)->m_nOnScreen) << "50 cells away";
    EXPECT_EQ(1, CharaAt(play, 0)->ActsNow()) << "its range is the whole stage";
    EXPECT_EQ(0, CharaAt(play, 1)->m_nAppeared);
    EXPECT_EQ(0, CharaAt(play, 1)->m_nOnScreen);
    EXPECT_EQ(0, CharaAt(play, 2)->ActsNow()) << "its group was not woken";
    play.m_StageVars[1] = 1;
    PlayAndDraw(play);
    EXPECT_EQ(1, CharaAt(play, 1)->m_nOnScreen);
    EXPECT_EQ(1, CharaAt(play, 2)->ActsNow()) << "woken by the group";
}

// A command's animation plays its frames from the database and ends: the
// instance is gone after its length and the character's own pattern shows.
TEST(Activity, ACommandAnimationPlaysItsFramesAndEnds)
{
    InstallPlayCommands();
    g_Database.m_vAnimes.assign(2, cEdAnime());
    cEdAnime& a = g_Database.m_vAnimes[1];
    a.m_vFrames.assign(2, cEdAnimeFrame());
    a.m_vFrames[0].m_nFrame = 5;
    a.m_vFrames[0].m_nTime = 1;
    a.m_vFrames[1].m_nFrame = 6;
    a.m_vFrames[1].m_nTime = 2;
    BuildAnimePatternTable(g_AnimePatternTable);

    cEdStage st = MakeStage(30, 15, 1, 1, 13, 14);
    cEdChara c = MakeChara(5, 13, CONTROL_COMPUTER);
    cEdFlowCmd wait = MakeFlowCommand(18, 0, 100); // ten seconds
    wait.m_nAnime = 1;
    AddOneCommandFlow(c, TRIGGER_ALWAYS, wait);
    st.m_vCharaCell.push_back(c);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    EXPECT_EQ(18, play.AnimeLength(1)) << "6 x (1 + 2) tenths";
    EXPECT_EQ(0, play.AnimeLength(2));
    EXPECT_EQ(nullptr, play.AnimePatterns(2));
    play.m_nState = STAGE_STATE_PLAY;
    play.PlayFrame(0, 0);
    cChara& ch = play.m_Charas.front();
    ASSERT_EQ(1u, ch.m_Anims.size());
    std::vector<int> shown;
    for (int i = 0; i < 30; i++) {
        shown.push_back(ch.CurrentAnimValue(FALSE));
    }
    EXPECT_EQ(5, shown[0]);
    EXPECT_EQ(5, shown[4]);
    EXPECT_EQ(6, shown[8]);
    EXPECT_EQ(6, shown[15]);
    EXPECT_TRUE(ch.m_Anims.empty()) << "the ended instance is dropped";
    g_Database.m_vAnimes.clear();
    g_AnimePatternTable.clear();
    ResetCmdTables();
}

// A command naming an animation the database does not have starts none: no
// instance is left behind at each start of the flow.
TEST(Activity, ACommandAnimationMissingFromTheDatabaseStartsNothing)
{
    InstallPlayCommands();
    g_Database.m_vAnimes.assign(2, cEdAnime());
    BuildAnimePatternTable(g_AnimePatternTable);
    cEdStage st = MakeStage(30, 15, 1, 1, 13, 14);
    cEdChara c = MakeChara(5, 13, CONTROL_COMPUTER);
    cEdFlowCmd wait = MakeFlowCommand(18, 0, 1);
    wait.m_nAnime = 9;
    AddOneCommandFlow(c, TRIGGER_ALWAYS, wait);
    st.m_vCharaCell.push_back(c);
    cStagePlay play;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    for (int i = 0; i < 60; i++) {
        PlayAndDraw(play);
    }
    EXPECT_TRUE(play.m_Charas.front().m_Anims.empty());
    g_Database.m_vAnimes.clear();
    g_AnimePatternTable.clear();
    ResetCmdTables();
}
