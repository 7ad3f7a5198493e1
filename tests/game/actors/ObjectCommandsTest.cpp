#include "framework/Base.h"
#include "FakeStage.h"
#include "editor/data/EdFlowCmd.h"
#include "game/actors/ArrangeEngine.h"
#include "game/actors/Item.h"
#include "game/actors/ObjectCommands.h"
#include "game/actors/Player.h"
#include "game/actors/StatusCommands.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

cEdFlowCmd Cmd(int nKind, const std::vector<int>& params)
{
    cEdFlowCmd cmd = MakeCmd(nKind, 0);
    cmd.m_vecParam.assign(params.begin(), params.end());
    return cmd;
}

cEdFlowCmd ListCmd(int nKind, const std::vector<int>& params)
{
    cEdFlowCmd cmd = Cmd(nKind, params);
    cmd.m_nFamily = CMD_FAMILY_ITEM;
    return cmd;
}

struct ObjectFixture : testing::Test {
    ObjectFixture()
    {
        m_SavedDb = g_Database;
        m_SavedPalette = g_CommonPalette;
        def.m_cControl = CONTROL_COMPUTER;
        a.Place(&def, 500, 500);
        a.m_nAppeared = 1;
        a.UpdateDrawRect();
    }
    ~ObjectFixture() override
    {
        g_Database = m_SavedDb;
        g_CommonPalette = m_SavedPalette;
        ResetCmdTables();
    }

    cEdDatabase m_SavedDb;
    cEdCommonPalette m_SavedPalette;
    cFakeStage stage;
    cEdChara def;
    cTestActor a;
};

} // namespace

TEST_F(ObjectFixture, VanishOfDescendantsRemovesTheWholeChainButNotTheActor)
{
    cTestActor c1, c2, c3, other;
    cTestActor* chain[] = { &c1, &c2, &c3 };
    cActor* lpParent = &a;
    for (cTestActor* c : chain) {
        c->Place(&def, 600, 500);
        c->m_nAppeared = 1;
        c->SetTargetSlot(ACTOR_SUMMONER_SLOT, lpParent);
        lpParent = c;
    }
    other.Place(&def, 700, 500);
    other.m_nAppeared = 1;
    DoVanish(a, Cmd(24, { 2, 0, 1 }));
    EXPECT_EQ(0, a.m_nRemoved);
    EXPECT_EQ(1, c1.m_nRemoved);
    EXPECT_EQ(1, c2.m_nRemoved);
    EXPECT_EQ(1, c3.m_nRemoved);
    EXPECT_EQ(0, other.m_nRemoved);
    EXPECT_EQ(3, stage.m_nDeathChecks);
}

TEST_F(ObjectFixture, VanishOnScreenLeavesCharactersOutsideTheView)
{
    cTestActor in, out, hidden;
    for (cTestActor* c : { &in, &out, &hidden }) {
        c->Place(&def, 600, 500);
        c->m_nAppeared = 1;
        stage.m_Factions[3].push_back(c);
    }
    in.m_nOnScreen = 1;
    hidden.m_nAppeared = 0; // not appeared yet
    hidden.m_nOnScreen = 1;
    DoVanish(a, Cmd(24, { 0, 3, 0 }));
    EXPECT_EQ(1, in.m_nRemoved);
    EXPECT_EQ(0, out.m_nRemoved);
    EXPECT_EQ(0, hidden.m_nRemoved);
    DoVanish(a, Cmd(24, { 0, 3, 1 }));
    EXPECT_EQ(1, out.m_nRemoved);
    EXPECT_EQ(0, hidden.m_nRemoved);
}

TEST_F(ObjectFixture, VanishOfShots)
{
    DoVanish(a, Cmd(24, { 1, 2, 0 }));
    ASSERT_EQ(1u, stage.m_VanishedShots.size());
    EXPECT_EQ(2, stage.m_VanishedShots[0].first);
    EXPECT_TRUE(stage.m_VanishedShots[0].second);
    // Owned attacks leave the list; one aimed at the actor stays.
    int s1 = 0, s2 = 0, aimed = 0;
    a.m_AttackRefs.push_back({ &s1, 4 });
    a.m_AttackRefs.push_back({ &aimed, 0 });
    a.m_AttackRefs.push_back({ &s2, 4 });
    stage.m_bInAttackPass = TRUE; // only marked: the list stays
    DoVanish(a, Cmd(24, { 3, 0, 0 }));
    EXPECT_EQ(3u, a.m_AttackRefs.size());
    stage.m_bInAttackPass = FALSE;
    DoVanish(a, Cmd(24, { 3, 0, 0 }));
    ASSERT_EQ(1u, a.m_AttackRefs.size());
    EXPECT_EQ(&aimed, a.m_AttackRefs[0].m_pAttack);
}

TEST_F(ObjectFixture, GetItemRunsThePaletteItemOnTheFirstPlayer)
{
    cPlayer p;
    PlaceHero(stage, p, 400, 500);
    g_CommonPalette.m_vItem.resize(3);
    // Item 2: status operation (defence = 9), then stage clear.
    cEdFlowCmd status = ListCmd(7, std::vector<int>(22, 0));
    status.m_vecParam[4] = 13;
    status.m_vecParam[7] = 9;
    g_CommonPalette.m_vItem[2].m_vEffect.push_back(status);
    g_CommonPalette.m_vItem[2].m_vEffect.push_back(ListCmd(2, {}));
    InstallObjectCommands();
    InstallStatusCommands();
    DoGetItem(a, Cmd(25, { 0, 2 }));
    EXPECT_EQ(9, p.m_Def.m_nDefence);
    EXPECT_EQ(1, stage.m_nEndCode);
    // A number outside the palette takes the failure path and runs entry 0,
    // which ends nothing; the stage palette of no stage: nothing.
    stage.m_nEndCode = 0;
    {
        cFailureWatch watch;
        DoGetItem(a, Cmd(25, { 0, 3 }));
        EXPECT_TRUE(watch.Took(("err V[3] ( 3 , " + std::to_string(sizeof(cEdItem)) + " )").c_str()));
    }
    DoGetItem(a, Cmd(25, { 1, 0 }));
    EXPECT_EQ(0, stage.m_nEndCode);
    // A request made earlier in the frame stays when the item ends nothing.
    stage.m_nEndCode = 1;
    DoGetItem(a, Cmd(25, { 0, 0 }));
    EXPECT_EQ(1, stage.m_nEndCode);
    stage.m_pPlayer = nullptr;
}

TEST_F(ObjectFixture, LooksOfTheCharacter)
{
    DoChangeGraphic(a, Cmd(26, { 4, 12, -3 }));
    EXPECT_EQ(4, a.m_Graphic.m_nKind);
    EXPECT_EQ(12, a.m_Graphic.m_nNumber);
    EXPECT_EQ(4, a.m_Def.m_cSheet);
    EXPECT_EQ(12, a.m_Def.m_sGraphic);
    EXPECT_EQ(-3, a.m_Def.m_sGraphicOffset);

    // A set of two animations: frames (7, 0.2 s), (8, 0.1 s) and (9, 0.3 s).
    g_Database.m_vAnimeSets.resize(2);
    cEdAnimeSet& set = g_Database.m_vAnimeSets[1];
    set.m_vAnimes.resize(2);
    auto frame = [](int n, int t) {
        cEdAnimeFrame f;
        f.m_nFrame = n;
        f.m_nTime = t;
        return f;
    };
    set.m_vAnimes[0].m_vFrames = { frame(7, 2), frame(8, 1) };
    set.m_vAnimes[1].m_vFrames = { frame(9, 3) };
    DoChangeAnimeSet(a, Cmd(27, { 1 }));
    EXPECT_EQ(1, a.m_Def.m_sAnimeSet);
    ASSERT_EQ(2, a.m_Graphic.m_Pattern.GetPatternCount());
    const cAnimPatternRows& rows = a.m_Graphic.m_Pattern.GetPattern(0);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(7, rows[0].m_nValue);
    EXPECT_EQ(12, rows[0].m_nDuration);
    EXPECT_EQ(1, rows[0].m_nFlag);
    EXPECT_EQ(6, rows[1].m_nDuration);
    EXPECT_EQ(cAnimPatternRow::RESTART, rows[2].m_nValue);
    // An unknown set falls back to set 0.
    DoChangeAnimeSet(a, Cmd(27, { 55 }));
    EXPECT_EQ(0, a.m_Def.m_sAnimeSet);

    // アニメの実行 puts an instance in front; with the end option it goes.
    g_Database.m_vAnimes.resize(7);
    DoPlayAnime(a, Cmd(28, { 5, 0 }));
    DoPlayAnime(a, Cmd(28, { 6, 0 }));
    ASSERT_EQ(2u, a.m_Anims.size());
    EXPECT_EQ(6, a.m_Anims.front().m_nAnime);
    DoPlayAnime(a, Cmd(28, { 6, 1 }));
    ASSERT_EQ(1u, a.m_Anims.size());
    EXPECT_EQ(5, a.m_Anims.front().m_nAnime);

    DoPlayCharaEffect(a, Cmd(30, { 3, 1, 1 }));
    EXPECT_EQ(3, a.m_CharaEffect.m_nEffect);
    EXPECT_EQ(1, a.m_CharaEffect.m_nMode);
    EXPECT_EQ(1, a.m_CharaEffect.m_nLoop);
}

TEST_F(ObjectFixture, EffectPositions)
{
    // The view at (400, 350); the actor's image 32 × 32 at screen (100, 150)
    // (centre 116, 166); a 40 × 20 effect.
    stage.m_ScrollX.m_dPos = 400;
    stage.m_ScrollY.m_dPos = 350;
    a.m_dX = 500;
    a.m_dY = 500;
    a.UpdateDrawRect();
    ASSERT_EQ(100, a.m_Graphic.m_Rect.m_nLeft);
    struct Case {
        int nPlace, nUnit, x, y, ex, ey;
    } cases[] = {
        { 0, 1, 0, 0, 400 + 320 - 20 + 3, 350 + 240 - 10 - 4 },
        { 1, 1, 0, 0, 116 + 400 - 20 + 3, 166 + 350 - 10 - 4 },
        { 3, 1, 50, 60, 400 + 50 + 3, 350 + 60 - 4 },
        { 3, 0, 2, 1, 400 + 64 + 3, 350 + 32 - 4 },
        { 4, 1, 50, 60, 400 + 50 - 20 + 3, 350 + 60 - 10 - 4 },
        { 4, 0, 2, 1, 400 + 64 - 20 + 3 + 16, 350 + 32 - 10 - 4 + 16 },
        { 5, 1, 50, 60, 320 + 50 + 3, 320 + 60 - 4 },
        { 6, 0, 2, 1, 320 + 64 - 20 + 3 + 16, 320 + 32 - 10 - 4 + 16 },
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        EffectPosition(&x, &y, 40, 20, a, c.nPlace, c.nUnit, c.x, c.y, 3, -4);
        EXPECT_EQ(c.ex, x) << "place " << c.nPlace << " unit " << c.nUnit;
        EXPECT_EQ(c.ey, y) << "place " << c.nPlace << " unit " << c.nUnit;
    }
}

TEST_F(ObjectFixture, PlayEffectScalesStartsAndPauses)
{
    g_Database.m_vEffects.resize(3);
    cEdEffect& e = g_Database.m_vEffects[2];
    e.m_nWidth = 33;
    e.m_nHeight = 21;
    e.m_vFrames.resize(2);
    e.m_vFrames[0].m_nTime = 2;
    e.m_vFrames[1].m_nTime = 5;
    // 表示倍率 50: 16.5 and 10.5 round away from zero.
    DoPlayEffect(a, Cmd(29, { 2, 5, 100, 200, 0, 0, 50, 0, 1 }));
    ASSERT_EQ(1u, stage.m_Started.size());
    EXPECT_EQ(17, stage.m_Started[0].m_nWidth);
    EXPECT_EQ(11, stage.m_Started[0].m_nHeight);
    EXPECT_EQ(320 + 100, stage.m_Started[0].m_nX);
    EXPECT_EQ(320 + 200, stage.m_Started[0].m_nY);
    EXPECT_TRUE(stage.m_Pauses.empty());
    // 一時停止: 6 × (2 + 5) frames with sound kind 2 and no key.
    DoPlayEffect(a, Cmd(29, { 2, 0, 0, 0, 0, 0, 100, 1, 1 }));
    EXPECT_EQ(1, stage.m_Started[1].m_bKeepRunning);
    ASSERT_EQ(1u, stage.m_Pauses.size());
    EXPECT_EQ(std::vector<int>({ 2, 0, 42 }), stage.m_Pauses[0]);
    // Effect 0 clears; a closing game starts nothing.
    DoPlayEffect(a, Cmd(29, { 0 }));
    EXPECT_EQ(1, stage.m_nEffectClears);
    stage.m_bCloseRequested = TRUE;
    DoPlayEffect(a, Cmd(29, { 2, 0, 0, 0, 0, 0, 100 }));
    EXPECT_EQ(2u, stage.m_Started.size());
}

TEST_F(ObjectFixture, Pictures)
{
    g_Database.m_vPictures.resize(4);
    // Picture 0 without an ID erases all, with one that picture.
    DoShowPicture(a, Cmd(32, std::vector<int>(16, 0)));
    std::vector<int> p(16, 0);
    p[12] = 1;
    p[13] = 7;
    DoShowPicture(a, Cmd(32, p));
    ASSERT_EQ(2u, stage.m_Erased.size());
    EXPECT_FALSE(stage.m_Erased[0].first);
    EXPECT_TRUE(stage.m_Erased[1].first);
    EXPECT_EQ(7, stage.m_Erased[1].second);
    // Picture 3 on the character's centre for 2.5 s with a pause.
    p = { 3, 1, 10, 20, 1, 2, 1, 150, 2, 25, 1, 0, 1, 7, 0, 1 };
    DoShowPicture(a, Cmd(32, p));
    ASSERT_EQ(1u, stage.m_Pictures.size());
    const cPictureStart& s = stage.m_Pictures[0];
    EXPECT_EQ(3, s.m_nPicture);
    EXPECT_EQ(150, s.m_nFrames);
    EXPECT_EQ(150, s.m_nScale);
    EXPECT_EQ(1, s.m_nFollowId);
    EXPECT_EQ(516.0, s.m_dCentreX); // x 500 + 32 / 2
    EXPECT_EQ(1, s.m_bFollowOnce);
    EXPECT_EQ(7, s.m_nPictureId);
    ASSERT_EQ(1u, stage.m_Pauses.size());
    EXPECT_EQ(std::vector<int>({ 3, 0, 150 }), stage.m_Pauses[0]);
    EXPECT_EQ(std::vector<int>({ 1 }), stage.m_RemovedPictures);
    // 瞬間表示 shows for one frame; until the key: a pause for the key.
    p[14] = 1;
    p[8] = 0;
    DoShowPicture(a, Cmd(32, p));
    EXPECT_EQ(1, stage.m_Pictures[1].m_nFrames);
    EXPECT_EQ(std::vector<int>({ 3, 1, 0 }), stage.m_Pauses[1]);
}

// The centre of a character a picture is shown on keeps its fractions: x
// plus half the width, y plus half the height. A pausing picture shown until
// the stage ends sets no wait: the pause runs on what the last wait left.
TEST_F(ObjectFixture, APictureOnACharacterKeepsItsCentresFractionsAndItsLeftWait)
{
    g_Database.m_vPictures.resize(2);
    a.Place(&def, 500.75, 300.25, 33, 15);
    std::vector<int> p(16, 0);
    p[0] = 1;
    p[1] = 1;  // 表示位置: on the character
    p[7] = 100;
    p[8] = 1;  // 表示時間: until the stage ends
    p[10] = 1; // 一時停止
    DoShowPicture(a, Cmd(32, p));
    ASSERT_EQ(1u, stage.m_Pictures.size());
    EXPECT_EQ(517.25, stage.m_Pictures[0].m_dCentreX);
    EXPECT_EQ(307.75, stage.m_Pictures[0].m_dCentreY);
    EXPECT_TRUE(stage.m_Pauses.empty());
    ASSERT_EQ(1u, stage.m_LeftWaitPauses.size());
    EXPECT_EQ(0, stage.m_LeftWaitPauses[0][0]) << "a picture's, not a message's";
    EXPECT_EQ(1, stage.m_LeftWaitPauses[0][2]) << "shown during the pause";
    EXPECT_EQ(std::vector<int>({ 1 }), stage.m_RemovedPictures);
}

// A number outside its database list is a bad index: the failure path closes
// the game and entry 0 is used meanwhile; an empty list starts nothing.
TEST_F(ObjectFixture, BadDatabaseNumbersTakeTheFailurePathAndUseEntryZero)
{
    cFailureWatch watch;
    InstallObjectCommands();
    g_Database.m_vAnimes.resize(2);
    g_Database.m_vEffects.resize(3);
    g_Database.m_vPictures.resize(4);
    const int nAnime = (int)sizeof(cEdAnime), nEffect = (int)sizeof(cEdEffect), nPicture = (int)sizeof(cEdPicture);
    const struct {
        int nKind;
        int nNumber;
        int nSize;
        int nCount;
    } cases[] = {
        { 28, 2, nAnime, 2 }, { 28, -1, nAnime, 2 }, { 29, 3, nEffect, 3 }, { 29, -5, nEffect, 3 },
        { 32, 4, nPicture, 4 }, { 32, 70000, nPicture, 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nKind) + " " + std::to_string(c.nNumber));
        std::vector<int> p(16, 0);
        p[0] = c.nNumber;
        p[6] = 100; // an effect's 表示倍率
        p[7] = 100; // a picture's 表示倍率
        p[8] = 2;   // a picture's 表示時間: 時間で指定
        p[9] = 1;
        a.m_Anims.clear();
        stage.m_Started.clear();
        stage.m_Pictures.clear();
        cEdFlowCmd cmd = Cmd(c.nKind, p);
        cFlowCmdRun run;
        run.m_pCmd = &cmd;
        GetCmdHandler(c.nKind)(a, run);
        const std::string line = "err V[" + std::to_string(c.nNumber) + "] ( " + std::to_string(c.nCount) + " , "
                                 + std::to_string(c.nSize) + " )";
        EXPECT_TRUE(watch.Took(line.c_str()));
        int nShown = -1;
        if (c.nKind == 28 && !a.m_Anims.empty()) {
            nShown = a.m_Anims.front().m_nAnime;
        } else if (c.nKind == 29 && !stage.m_Started.empty()) {
            nShown = stage.m_Started.front().m_nEffect;
        } else if (c.nKind == 32 && !stage.m_Pictures.empty()) {
            nShown = stage.m_Pictures.front().m_nPicture;
        }
        EXPECT_EQ(0, nShown) << "entry 0 is shown";
    }
    // With no entries there is no entry 0: nothing starts, nothing throws.
    g_Database.m_vEffects.clear();
    stage.m_Started.clear();
    DoPlayEffect(a, Cmd(29, { 1, 0, 0, 0, 0, 0, 100 }));
    EXPECT_TRUE(watch.Took(("err V[1] ( 0 , " + std::to_string(nEffect) + " )").c_str()));
    EXPECT_TRUE(stage.m_Started.empty());
    // Numbers in range take no failure path.
    g_Database.m_vEffects.resize(3);
    DoPlayEffect(a, Cmd(29, { 2, 0, 0, 0, 0, 0, 100 }));
    DoShowPicture(a, Cmd(32, { 3, 0, 0, 0, 0, 0, 0, 100 }));
    DoPlayAnime(a, Cmd(28, { 1, 0 }));
    EXPECT_TRUE(watch.Clean());
}

TEST_F(ObjectFixture, ScreenBackgroundsSoundAndMusic)
{
    DoPlayScreenEffect(a, Cmd(31, { 4, 1, 1 }));
    EXPECT_EQ(std::vector<std::vector<int>>({ { 4, 1, 1 } }), stage.m_ScreenEffects);
    DoChangeScreenColor(a, Cmd(33, { 10, 20, 30, 40, 0, 5, 1, 3 }));
    ASSERT_EQ(1u, stage.m_Colors.size());
    EXPECT_EQ(20, stage.m_Colors[0].m_nGreen);
    EXPECT_EQ(40, stage.m_Colors[0].m_nPercent);
    EXPECT_EQ(5, stage.m_Colors[0].m_nTenths);
    EXPECT_EQ(3, stage.m_Colors[0].m_nFlashes);

    stage.m_Backgrounds.resize(2);
    stage.m_Backgrounds[0].m_nShowFromStart = 1;
    stage.m_Backgrounds[1].m_nShowFromStart = 1;
    DoChangeBackground(a, Cmd(34, { 0, 1 })); // number 0: nothing
    DoChangeBackground(a, Cmd(34, { 3, 1 })); // beyond the stage's: nothing
    EXPECT_EQ(1, stage.m_Backgrounds[0].m_nShowFromStart);
    EXPECT_EQ(1, stage.m_Backgrounds[1].m_nShowFromStart);
    DoChangeBackground(a, Cmd(34, { 2, 2 }));
    EXPECT_EQ(0, stage.m_Backgrounds[1].m_nShowFromStart);
    DoChangeBackground(a, Cmd(34, { 2, 2 }));
    EXPECT_EQ(1, stage.m_Backgrounds[1].m_nShowFromStart);
    DoChangeBackground(a, Cmd(34, { 1, 1 }));
    EXPECT_EQ(0, stage.m_Backgrounds[0].m_nShowFromStart);
    DoChangeBackground(a, Cmd(34, { 1, 0 }));
    EXPECT_EQ(1, stage.m_Backgrounds[0].m_nShowFromStart);

    cEdFlowCmd se = Cmd(35, { 12 });
    se.m_bMuteOffScreen = 1;
    a.m_nOnScreen = 0;
    DoPlaySound(a, se); // off screen with the option: silent
    a.m_nOnScreen = 1;
    DoPlaySound(a, se);
    EXPECT_EQ(std::vector<int>({ 12 }), stage.m_Sounds);
    DoPlayBgm(a, Cmd(36, { 5, 1 }));
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { 5, 1 } }), stage.m_Bgms);
}

TEST_F(ObjectFixture, ItemListsRunTheSameBodies)
{
    InstallObjectCommands();
    cPlayer p;
    PlaceHero(stage, p, 400, 500);
    p.m_nOnScreen = 1;
    const std::vector<cEdFlowCmd> list = { ListCmd(20, { 8 }), ListCmd(21, { 2, 0 }), ListCmd(11, { 1, 5, 0 }),
                                           ListCmd(19, { 1, 1 }) };
    stage.m_Backgrounds.resize(1);
    stage.m_Backgrounds[0].m_nShowFromStart = 1;
    cVector<cEdFlowCmd> run(list.begin(), list.end());
    EXPECT_EQ(0, p.RunCommandList(run));
    EXPECT_EQ(std::vector<int>({ 8 }), stage.m_Sounds);
    EXPECT_EQ((std::vector<std::pair<int, int>>{ { 2, 0 } }), stage.m_Bgms);
    EXPECT_EQ(5, p.m_Graphic.m_nNumber);
    EXPECT_EQ(0, stage.m_Backgrounds[0].m_nShowFromStart);
    stage.m_pPlayer = nullptr;
}

TEST_F(ObjectFixture, ItemListArrangementsAreWrittenIntoTheListAndStay)
{
    InstallObjectCommands();
    InstallArrangeCommands();
    g_Database.m_vSounds.resize(20);
    cPlayer p;
    PlaceHero(stage, p, 400, 500);
    p.m_nOnScreen = 1;
    stage.m_CommonVars[3] = 14;
    stage.m_CommonVars[4] = 40;
    // 効果音 of 効果音の再生 (unified kind 35) = common variable 3, then the
    // same with variable 4, beyond the sound list: that change is dropped.
    cVector<cEdFlowCmd> list = { ListCmd(23, { 35, 0, 0, 0, 3 }), ListCmd(20, { 2 }),
                                       ListCmd(20, { 2 }),
                                       ListCmd(23, { 35, 0, 0, 0, 4 }), ListCmd(20, { 2 }) };
    EXPECT_EQ(0, p.RunCommandList(list));
    EXPECT_EQ(std::vector<int>({ 14, 2, 2 }), stage.m_Sounds);
    EXPECT_TRUE(p.m_ArrangeList.empty());
    // The arranged value stays in the list for the next taking; the dropped
    // one changed nothing.
    EXPECT_EQ(14, list[1].m_vecParam[0]);
    EXPECT_EQ(2, list[2].m_vecParam[0]);
    EXPECT_EQ(2, list[4].m_vecParam[0]);
    stage.m_CommonVars[3] = 5;
    EXPECT_EQ(0, p.RunCommandList(list));
    EXPECT_EQ(std::vector<int>({ 14, 2, 2, 5, 2, 2 }), stage.m_Sounds);
    stage.m_pPlayer = nullptr;
    ResetCmdTables();
    SetApplyArranges(nullptr);
}

TEST_F(ObjectFixture, ParametersFromADamagedFileNeverCrash)
{
    // Bad numbers take the failure path; the flag is cleared after.
    cFailureWatch watch;
    InstallObjectCommands();
    InstallStatusCommands();
    InstallArrangeCommands();
    g_Database.m_vEffects.resize(2);
    g_Database.m_vPictures.resize(2);
    cPlayer p;
    PlaceHero(stage, p, 400, 500);
    cTestActor t;
    t.Place(&def, 600, 500);
    a.SetTargetSlot(0, &t);
    const int values[] = { INT_MIN, -1, 0, 1, 2, 5, INT_MAX };
    for (int k = 22; k <= 38; ++k) {
        for (int v : values) {
            cEdFlowCmd cmd = Cmd(k, std::vector<int>(22, v));
            cmd.m_strText = "C1 = 1";
            cFlowCmdRun run;
            run.m_pCmd = &cmd;
            GetCmdHandler(k)(a, run);
            cEdFlowCmd item = ListCmd(k - 15, std::vector<int>(22, v));
            RunListCommand(p, item);
        }
    }
    EXPECT_TRUE(std::isfinite(a.m_dX) && std::isfinite(a.m_dY));
    stage.m_pPlayer = nullptr;
    SetApplyArranges(nullptr);
}
