#include "framework/Base.h"
#include "game/actors/EffectInst.h"
#include "game/actors/MessageWin.h"
#include "game/actors/PictureView.h"
#include "game/data/GameDatabase.h"
#include "framework/Failure.h"
#include "tests/game/actors/FakeStage.h"

#include <gtest/gtest.h>

namespace {

class cOverlaysTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Stage.m_ScrollX.m_nMargin = m_Stage.m_ScrollY.m_nMargin = 10;
    }
    void TearDown() override
    {
        g_Database.m_vEffects.clear();
        g_EffectPatternTable.clear();
    }
    // Effect 1: a strip of 32 x 32 frames with these times in tenths.
    static void OneEffect(std::initializer_list<int> times, BOOL bEnlarge = FALSE)
    {
        g_Database.m_vEffects.resize(2);
        cEdEffect& e = g_Database.m_vEffects[1];
        e.m_nWidth = e.m_nHeight = 32;
        e.m_bAllowEnlarge = bEnlarge;
        e.m_vFrames.clear();
        int n = 0;
        for (int t : times) {
            cEdEffectFrame f;
            f.m_nFrame = n++;
            f.m_nTime = t;
            e.m_vFrames.push_back(f);
        }
        BuildEffectPatternTable(g_EffectPatternTable);
    }
    cFakeStage m_Stage;
};

// Frames of 1, 1 and 2 tenths show for 6, 6 and 12 frames; the 25th draw ends
// the effect.
TEST_F(cOverlaysTest, EffectFramesLastTheirTimes)
{
    OneEffect({ 1, 1, 2 });
    cEffectInst e;
    e.Init(1, 100, 50, 32, 32, 0);
    EXPECT_EQ(0, e.m_bScaled);
    std::vector<int> shown;
    int nEnd = 0;
    for (int i = 1; i <= 40 && !nEnd; i++) {
        if (e.Draw(nullptr, nullptr, nullptr, 0, 0, FALSE)) {
            nEnd = i;
        } else {
            shown.push_back(e.m_nShown);
        }
    }
    std::vector<int> expected(6, 0);
    expected.insert(expected.end(), 6, 1);
    expected.insert(expected.end(), 12, 2);
    EXPECT_EQ(expected, shown);
    EXPECT_EQ(25, nEnd);
}

// While the play is stopped an effect keeps its frame; one that keeps
// running goes on to its end.
TEST_F(cOverlaysTest, AStoppedPlayFreezesAnEffectUnlessItKeepsRunning)
{
    OneEffect({ 1, 1 });
    cEffectInst still, running;
    still.Init(1, 0, 0, 32, 32, 0);
    running.Init(1, 0, 0, 32, 32, 1);
    int nEnded = 0;
    for (int i = 0; i < 100; i++) {
        EXPECT_EQ(0, still.Draw(nullptr, nullptr, nullptr, 0, 0, TRUE));
        EXPECT_EQ(0, still.m_nShown);
        nEnded += running.Draw(nullptr, nullptr, nullptr, 0, 0, TRUE);
        if (nEnded) {
            break;
        }
    }
    EXPECT_EQ(1, nEnded);
    // Bad numbers are reported as damaged data and go on with entry 0.
    for (int nBad : { 77, -1, 0x8001 }) {
        g_bFatalError = FALSE;
        cEffectInst bad;
        bad.Init(nBad, 0, 0, 32, 32, 0);
        EXPECT_EQ(0, bad.m_sEffect) << nBad;
        EXPECT_TRUE(g_bFatalError) << nBad;
    }
    g_bFatalError = FALSE;
    cEffectInst good;
    good.Init(1, 0, 0, 32, 32, 0);
    EXPECT_FALSE(g_bFatalError);
}

// Two 32 x 32 boxes overlapping by 8 pixels: the overlap 96..103 has its
// centre at 96 + 4, so the 32-wide effect starts at 100 - 16 = 84, moved by
// at most 4 (8 when scale 2 enlarges it to 64 x 64: 100 - 32 = 68).
TEST_F(cOverlaysTest, AContactEffectSitsOnTheOverlap)
{
    OneEffect({ 1 }, TRUE);
    cRectD a, b;
    a.left = 72; a.right = 103; a.top = 0; a.bottom = 31;
    b.left = 96; b.right = 127; b.top = 0; b.bottom = 31;
    for (int i = 0; i < 50; i++) {
        cEffectInst e;
        e.InitAtContact(1, a, b, 1);
        EXPECT_EQ(32, e.m_nWidth);
        EXPECT_GE(e.m_dX, 84 - 4);
        EXPECT_LE(e.m_dX, 84 + 4);
        EXPECT_GE(e.m_dY, 0 - 4);
        EXPECT_LE(e.m_dY, 0 + 4);
        cEffectInst big;
        big.InitAtContact(1, a, b, 2);
        EXPECT_EQ(64, big.m_nWidth);
        EXPECT_EQ(1, big.m_bScaled);
        EXPECT_GE(big.m_dX, 68 - 8);
        EXPECT_LE(big.m_dX, 68 + 8);
    }
}

TEST_F(cOverlaysTest, PictureSizesRoundHalfAwayFromZero)
{
    cPictureView p;
    p.Init(0, PICTURE_SCREEN_CENTRE, 0, 0, 0, 0, 0, 33, 21, 0, 0, 150, SHOW_UNTIL_KEY, 0, 0, 0, 0, 0);
    EXPECT_EQ(50, p.m_nWidth);
    EXPECT_EQ(32, p.m_nHeight);
    EXPECT_EQ(1, p.m_bScaled);
    p.Init(0, PICTURE_SCREEN_CENTRE, 0, 0, 0, 0, 0, 33, 21, 0, 0, 100, SHOW_UNTIL_KEY, 0, 0, 0, 0, 0);
    EXPECT_EQ(33, p.m_nWidth);
    EXPECT_EQ(0, p.m_bScaled);
    EXPECT_EQ(-2, RoundHalfAway(-1.5));
    EXPECT_EQ(2, RoundHalfAway(1.5));
}

// 60 frames: drawn 60 times, removed at the 61st draw; a stopped play does
// not count unless the picture counts while stopped.
TEST_F(cOverlaysTest, ATimedPictureIsDrawnItsFramesThenRemoved)
{
    cPictureView p;
    p.Init(0, PICTURE_SCREEN_CENTRE, 0, 0, 0, 0, 0, 64, 32, 0, 0, 100, SHOW_FOR_FRAMES, 60, 0, 0, 0, 0);
    for (int i = 0; i < 10; i++) {
        ASSERT_EQ(0, p.Draw(nullptr, nullptr, TRUE));
    }
    int n = 1;
    while (!p.Draw(nullptr, nullptr, FALSE) && n < 100) {
        n++;
    }
    EXPECT_EQ(61, n);
    p.Init(0, PICTURE_SCREEN_CENTRE, 0, 0, 0, 0, 0, 64, 32, 0, 0, 100, SHOW_FOR_FRAMES, 2, 1, 0, 0, 0);
    EXPECT_EQ(0, p.Draw(nullptr, nullptr, TRUE));
    EXPECT_EQ(0, p.Draw(nullptr, nullptr, TRUE));
    EXPECT_EQ(1, p.Draw(nullptr, nullptr, TRUE));
}

// Positions by placement, worked out from the placement rules with the view
// scrolled to (400, 96) and a 64 x 32 picture.
TEST_F(cOverlaysTest, PicturePlacements)
{
    struct {
        int nPlace, nUnit, X, Y, nOffX, nOffY, bFixed;
        int x, y;
    } const cases[] = {
        { PICTURE_SCREEN_CENTRE, 0, 0, 0, 0, 0, 1, 288, 224 },
        { PICTURE_SCREEN_CENTRE, 0, 0, 0, 5, -3, 1, 293, 221 },
        { PICTURE_SCREEN_TOP_LEFT, 0, 2, 3, 1, 1, 1, 65, 97 },
        { PICTURE_SCREEN_TOP_LEFT, 1, 2, 3, 1, 1, 1, 3, 4 },
        { PICTURE_SCREEN_AT_CENTRE, 0, 2, 3, 0, 0, 1, 64 - 32 + 16, 96 - 16 + 16 },
        { PICTURE_SCREEN_AT_CENTRE, 1, 100, 50, 0, 0, 1, 68, 34 },
        { PICTURE_STAGE_TOP_LEFT, 0, 3, 1, 0, 0, 0, (3 + 10) * 32 - 400, (1 + 10) * 32 - 96 },
        { PICTURE_STAGE_TOP_LEFT, 1, 5, 7, 2, 0, 0, 2 + 320 + 5 - 400, 320 + 7 - 96 },
        { PICTURE_STAGE_AT_CENTRE, 0, 3, 1, 0, 0, 0, 16 - 32 + 16, 256 - 16 + 16 },
        { PICTURE_STAGE_AT_CENTRE, 1, 5, 7, 0, 0, 0, 325 - 400 - 32, 327 - 96 - 16 },
    };
    m_Stage.m_ScrollX.m_dPos = 400;
    m_Stage.m_ScrollY.m_dPos = 96;
    for (const auto& c : cases) {
        cPictureView p;
        p.Init(0, c.nPlace, c.nUnit, c.X, c.Y, c.nOffX, c.nOffY, 64, 32, c.bFixed, 0, 100, SHOW_UNTIL_KEY, 0, 0, 0,
               0, 0);
        int x = 0, y = 0;
        p.Position(&x, &y);
        EXPECT_EQ(c.x, x) << c.nPlace << "/" << c.nUnit;
        EXPECT_EQ(c.y, y) << c.nPlace << "/" << c.nUnit;
    }
}

// A screen-based picture that is not fixed keeps its stage place: scrolling
// by 40 moves it 40 the other way; a fixed one stays on the screen.
TEST_F(cOverlaysTest, ScreenPicturesScrollWithTheStageUnlessFixed)
{
    m_Stage.m_ScrollX.m_dPos = 320;
    cPictureView loose, fixed;
    loose.Init(0, PICTURE_SCREEN_CENTRE, 0, 0, 0, 0, 0, 64, 32, 0, 0, 100, SHOW_UNTIL_KEY, 0, 0, 0, 0, 0);
    fixed.Init(0, PICTURE_SCREEN_CENTRE, 0, 0, 0, 0, 0, 64, 32, 1, 0, 100, SHOW_UNTIL_KEY, 0, 0, 0, 0, 0);
    int x = 0, y = 0;
    loose.Position(&x, &y);
    EXPECT_EQ(288, x);
    m_Stage.m_ScrollX.m_dPos = 360;
    loose.Position(&x, &y);
    EXPECT_EQ(248, x);
    fixed.Position(&x, &y);
    EXPECT_EQ(288, x);
}

// On a character: the stored stage place, or with the compatibility switch
// the character's centre every frame, staying where it was last seen.
TEST_F(cOverlaysTest, APictureOnACharacterFollowsOnlyWithTheSwitch)
{
    cPlayer hero;
    PlaceHero(m_Stage, hero, 400, 300);
    hero.m_dX = 400;
    hero.m_dY = 300;
    hero.m_nWidth = hero.m_nHeight = 32;
    m_Stage.m_ScrollX.m_dPos = m_Stage.m_ScrollY.m_dPos = 0;
    cPictureView p;
    p.Init(0, PICTURE_ON_HERO, 0, 0, 0, 0, 0, 64, 32, 0, 0, 100, SHOW_UNTIL_KEY, 0, 0, hero.m_nId, 0, 0);
    int x = 0, y = 0;
    p.FollowCentre(&x, &y);
    EXPECT_EQ(416 - 32, x);
    EXPECT_EQ(316 - 16, y);
    p.m_nX = x;
    p.m_nY = y;
    hero.m_dX = 500;
    p.Position(&x, &y);
    EXPECT_EQ(384, x);
    m_Stage.m_Compat[COMPAT_PICTURE_CENTRE_832] = TRUE;
    p.Position(&x, &y);
    EXPECT_EQ(484, x);
    m_Stage.m_pPlayer = nullptr;
    p.Position(&x, &y);
    EXPECT_EQ(484, x);
}

cMessageSettings Text(int nPlace, int nMode, int nFrames)
{
    cMessageSettings s;
    s.m_nKind = MESSAGE_TEXT;
    s.m_strText = "hello";
    s.m_nPlace = nPlace;
    s.m_nMode = nMode;
    s.m_nFrames = nFrames;
    return s;
}

// A keep-on-screen window of width 100 asked for x = 600 goes to 540, and
// at y = 5 to 20.
TEST_F(cOverlaysTest, AKeptWindowStaysOnTheScreen)
{
    cMessageSettings s = Text(7, 2, 100);
    s.m_nUnit = 1;
    s.m_nX = 600;
    s.m_nY = 5;
    s.m_bKeepOnScreen = 1;
    s.m_bFixed = 1;
    cMessageWin w;
    w.Init(s, nullptr);
    w.m_nWidth = 100;
    w.m_nHeight = 30;
    int x = 0, y = 0;
    ASSERT_TRUE(w.Position(&x, &y));
    EXPECT_EQ(540, x);
    EXPECT_EQ(20, y);
    w.m_Set.m_nX = -5;
    w.m_Set.m_nY = 470;
    w.m_bRemembered = 0;
    ASSERT_TRUE(w.Position(&x, &y));
    EXPECT_EQ(0, x);
    EXPECT_EQ(450, y);
}

// A timed pop-up of 30 frames rises 7 pixels and is removed at its 31st
// draw; a text window whose character has gone is removed at its next draw.
TEST_F(cOverlaysTest, PopupsRiseAndWindowsOfAGoneCharacterEnd)
{
    cPlayer hero;
    PlaceHero(m_Stage, hero, 400, 300);
    cMessageSettings s;
    s.m_nKind = MESSAGE_POPUP;
    s.m_nPlace = 4;
    s.m_nMode = 2;
    s.m_nFrames = 30;
    s.m_bFixed = 1;
    s.m_nCharaId = hero.m_nId;
    cMessageWin pop;
    pop.Init(s, nullptr);
    EXPECT_EQ(16, pop.m_nWidth);
    int nFirstY = 0, nLastY = 0, n = 1;
    for (; n < 100; n++) {
        if (pop.Draw(nullptr, FALSE, n, nullptr)) {
            break;
        }
        if (n == 1) {
            nFirstY = pop.m_nDrawY;
        }
        nLastY = pop.m_nDrawY;
    }
    EXPECT_EQ(31, n);
    EXPECT_EQ(7, nFirstY - nLastY);

    cMessageSettings t = Text(1, 1, 0);
    t.m_nCharaId = hero.m_nId;
    cMessageWin w;
    w.Init(t, nullptr);
    EXPECT_EQ(0, w.Draw(nullptr, FALSE, 0, nullptr));
    m_Stage.m_pPlayer = nullptr;
    EXPECT_EQ(1, w.Draw(nullptr, FALSE, 1, nullptr));
}

// The opening zoom shows only the frame for 9 draws; a window shown for a
// time (or one that follows another) opens at once. 瞬間表示 (one frame):
// drawn once, removed at the second draw.
TEST_F(cOverlaysTest, TheOpeningZoomAndOneFrameWindows)
{
    cMessageWin w;
    w.Init(Text(0, 0, 0), nullptr);
    for (int i = 0; i < 9; i++) {
        w.Draw(nullptr, FALSE, i, nullptr);
        EXPECT_EQ(1, w.m_nDrawn) << i;
    }
    w.Draw(nullptr, FALSE, 9, nullptr);
    EXPECT_EQ(2, w.m_nDrawn);
    cMessageWin once;
    once.Init(Text(0, 2, 1), nullptr);
    EXPECT_EQ(0, once.Draw(nullptr, FALSE, 0, nullptr));
    EXPECT_EQ(2, once.m_nDrawn);
    EXPECT_EQ(1, once.Draw(nullptr, FALSE, 1, nullptr));
}

// Refreshing windows show the variables' new values on the frames of their
// interval.
TEST_F(cOverlaysTest, ARefreshingWindowFollowsItsVariable)
{
    cMessageSettings s = Text(0, 1, 0);
    s.m_strText = "#C3";
    s.m_bExpand = 1;
    s.m_bRefresh = 1;
    s.m_nRefreshInterval = 4;
    m_Stage.m_CommonVars[3] = 5;
    cMessageWin w;
    w.Init(s, nullptr);
    EXPECT_EQ("5", w.m_strShown);
    m_Stage.m_CommonVars[3] = 12;
    w.Draw(nullptr, FALSE, 5, nullptr);
    EXPECT_EQ("5", w.m_strShown);
    w.Draw(nullptr, FALSE, 8, nullptr);
    EXPECT_EQ("12", w.m_strShown);
}

} // namespace
