#include "framework/Base.h"
#include "editor/data/Cond.h"
#include "game/stage/PlayScreen.h"
#include "game/stage/PlayScreenDraw.h"
#include "game/stage/StagePlay.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/game/stage/StageTestSupport.h"

namespace {

const DWORD RED = 0xFFFF0000;
const DWORD YELLOW = 0xFFFFFF00;
const DWORD CYAN = 0xFF00FFFF;
const DWORD GREY = 0xFF808080;

// A 30 x 15 stage with its floor on row 12 drawn from block 1 (yellow), block
// 2 cyan; every character cell red.
class cPlayScreenDrawTest : public cDDDrawFixture {
protected:
    void Prepare(bool bDirect3D)
    {
        ASSERT_TRUE(Start(bDirect3D));
        st = MakeStage(30, 15, 2, 3, 5, 12);
        m_lpBlocks = NewSurface(64, 480, 1);
        Paint(m_lpBlocks, [](int, int y) { return y >= 64 && y < 96 ? CYAN : y >= 32 && y < 64 ? YELLOW : GREY; });
        m_lpChara = NewSurface(640, 480, 1);
        Paint(m_lpChara, [](int, int) { return RED; });
        m_lpTarget = NewSurface(640, 480);
        m_lpEmpty = NewSurface(640, 480);
        DDFillSurface(m_lpEmpty, PLAY_SCREEN_EMPTY_COLOUR);
        s.m_Sheets.m_pBlock = m_lpBlocks;
        s.m_Sheets.m_pChara[0] = s.m_Sheets.m_pCharaMirror[0] = m_lpChara;
    }
    void Play()
    {
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
    }
    void CheckFloorAndHero(bool bDirect3D);
    DWORD Px(int x, int y) { return Rgb(At(m_lpTarget, x, y)); }
    // The screen position of a map cell of the stage.
    int ScreenX(int nCell) { return 32 * (nCell + 10) - (int)play.m_ScrollX.m_dPos; }
    int ScreenY(int nCell) { return 32 * (nCell + 10) - (int)play.m_ScrollY.m_dPos; }

    cEdStage st;
    cStagePlay play;
    cPlayScreenSurfaces s;
    DDSURFACEDATA* m_lpBlocks = nullptr;
    DDSURFACEDATA* m_lpChara = nullptr;
    DDSURFACEDATA* m_lpTarget = nullptr;
    DDSURFACEDATA* m_lpEmpty = nullptr;
};

} // namespace

TEST_F(cPlayScreenDrawTest, LayersAreDrawnBackToFrontWithTheHintOfSingleStagePlay)
{
    Prepare(false);
    Play();
    play.m_bSingleStage = 1;
    play.DrawScreen(m_lpTarget, s, FALSE, TRUE, TRUE);
    const std::vector<std::string> order = { "backgrounds 0", "blocks back", "player", "items", "characters",
                                             "blocks front", "backgrounds 1", "hint" };
    EXPECT_EQ(order, play.m_DrawLayers);
    // No hint flag, or neither single-stage nor test play: no hint.
    play.DrawScreen(m_lpTarget, s, FALSE, TRUE, FALSE);
    EXPECT_EQ("backgrounds 1", play.m_DrawLayers.back());
    play.m_bSingleStage = 0;
    play.DrawScreen(m_lpTarget, s, FALSE, TRUE, TRUE);
    EXPECT_EQ("backgrounds 1", play.m_DrawLayers.back());
    EXPECT_EQ(176, HintX(HINT_SINGLE_STAGE));
}

void cPlayScreenDrawTest::CheckFloorAndHero(bool bDirect3D)
{
    Prepare(bDirect3D);
    Play();
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    EXPECT_EQ(Rgb(YELLOW), Px(ScreenX(0) + 5, ScreenY(12) + 5));
    EXPECT_EQ(Rgb(YELLOW), Px(ScreenX(19) + 31, ScreenY(12) + 31));
    // Above the floor, away from the hero: the empty colour.
    EXPECT_EQ(Rgb(At(m_lpEmpty, 0, 0)), Px(ScreenX(15), ScreenY(8)));
    const cDrawRect& r = play.m_Players.front().m_Graphic.m_Rect;
    EXPECT_EQ(Rgb(RED), Px(r.m_nLeft + r.m_nWidth / 2, r.m_nTop + r.m_nHeight / 2));
}

TEST_F(cPlayScreenDrawTest, WithoutBackgroundsTheFloorAndTheHeroStandOnColour16) { CheckFloorAndHero(false); }

TEST_F(cPlayScreenDrawTest, WithoutBackgroundsTheFloorAndTheHeroStandOnColour16UnderDirect3D)
{
    CheckFloorAndHero(true);
}

// Over the finished layers: the hero's hit-range frame around its block box
// and the range lines of a character's distance condition; the hero itself
// shows inside its frame.
TEST_F(cPlayScreenDrawTest, HitRangesAndDistanceRangesShowOverTheLayers)
{
    Prepare(false);
    g_DD.Palette[208] = PALETTEENTRY{ 10, 200, 30, 0 };
    const DWORD dwRange = 0x0AC81E;
    cEdChara enemy = MakeChara(8, 5, CONTROL_COMPUTER);
    cCond c;
    c.m_cKind = COND_DISTANCE;
    c.m_cDirection = 0; // 横
    c.m_nValue = 2;     // 32 px beyond each side
    c.m_sRightVarNo = 0;
    c.m_cLeftType = 1;  // shown
    c.m_cLeftStatus = 0;
    c.m_cRightType = 1; // also before it has appeared
    enemy.m_vCond.push_back(c);
    st.m_vCharaCell.push_back(enemy);
    play.m_HitRanges.m_ShowBlock = { 2, 0 }; // the frame of the 32 x 32 box
    Play();
    DistanceRangeBlink() = 31; // the first frame steps it to 0
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    const cDrawRect& r = play.m_Players.front().m_Graphic.m_Rect;
    EXPECT_EQ(dwRange, Px(r.m_nLeft, r.m_nTop));
    EXPECT_EQ(dwRange, Px(r.m_nLeft + 31, r.m_nTop + 31));
    EXPECT_EQ(Rgb(RED), Px(r.m_nLeft + 16, r.m_nTop + 16));
    // The character's middle is 16 px into its cell: lines 48 px either side.
    const int cx = ScreenX(8) + 16;
    for (int y : { 0, 100, 479 }) {
        EXPECT_EQ(dwRange, Px(cx - 48, y)) << y;
        EXPECT_EQ(dwRange, Px(cx + 48, y)) << y;
    }
    EXPECT_NE(dwRange, Px(cx - 47, 100));
}

TEST_F(cPlayScreenDrawTest, AFrontBlockCoversTheHeroAndABackBlockLiesUnderIt)
{
    Prepare(false);
    cEdBlock front = MakeBlock(3, 5);
    front.m_sGraphic = 2;
    front.m_cFront = 1;
    st.m_vBlockCell.push_back(front);
    cEdBlock back = MakeBlock(4, 5, BLOCK_TYPE_NONE);
    back.m_sGraphic = 2;
    st.m_vBlockCell.push_back(back);
    Play();
    cPlayer& hero = play.m_Players.front();
    hero.m_dX += 32; // half over the back block
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    const cDrawRect& r = hero.m_Graphic.m_Rect;
    EXPECT_EQ(Rgb(CYAN), Px(ScreenX(3) + 16, ScreenY(5) + 16));
    EXPECT_EQ(Rgb(RED), Px(r.m_nLeft + r.m_nWidth / 2, r.m_nTop + r.m_nHeight / 2));
    // A hidden hero shows the block behind it.
    hero.m_nHidden = 1;
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    EXPECT_EQ(Rgb(CYAN), Px(r.m_nLeft + r.m_nWidth / 2, r.m_nTop + r.m_nHeight / 2));
}
