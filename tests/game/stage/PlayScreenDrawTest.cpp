#include "framework/Base.h"
#include "editor/data/Cond.h"
#include "game/stage/PlayScreen.h"
#include "game/stage/PlayScreenDraw.h"
#include "game/stage/StagePlay.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/game/stage/StageTestSupport.h"
#include "editor/data/EdStage.h"
#include "game/media/BuiltinSurfaces.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/SystemItems.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameSystem.h"

#include <algorithm>
#include <cstring>
#include <string>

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
    void CheckPopup(bool bDirect3D);
    void CheckSword(bool bDirect3D);
    void CheckObjectBitmaps(bool bDirect3D);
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
    st.m_nZOn = 0; // one pass for all objects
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
    EXPECT_EQ(176, HintX("スペースキーで終了"));
    // A pause that hides the play field leaves the backgrounds only.
    play.m_bSingleStage = 1;
    play.m_bHidePlayField = 1;
    play.DrawScreen(m_lpTarget, s, TRUE, FALSE, TRUE);
    EXPECT_EQ((std::vector<std::string>{ "backgrounds 0", "backgrounds 1" }), play.m_DrawLayers);
}

// The hint line is the system text table's: an author's own words for
// texts 30 (single-stage play) and 29 (test play) are what the player reads.
TEST_F(cPlayScreenDrawTest, TheHintLineIsTheSystemTextTablesLine)
{
    const cVector<cString> oldTerms = g_SystemData.m_vstrTerms;
    g_SystemData.m_vstrTerms.resize(39);
    g_SystemData.m_vstrTerms[29] = "Space: back to the title";
    g_SystemData.m_vstrTerms[30] = "Space: quit";
    Prepare(false);
    Play();
    play.m_bSingleStage = 1;
    play.DrawScreen(m_lpTarget, s, FALSE, TRUE, TRUE);
    EXPECT_STREQ("Space: quit", play.m_strHintShown.CStr());
    play.m_bSingleStage = 0;
    play.m_bTestPlay = 1;
    play.DrawScreen(m_lpTarget, s, FALSE, TRUE, TRUE);
    EXPECT_STREQ("Space: back to the title", play.m_strHintShown.CStr());
    g_SystemData.m_vstrTerms = oldTerms;
}

// With the stage's depth switch the objects are drawn in eight passes by
// their depth: the hero (depth 3 by default) in pass 3, a character of depth
// 5 over it in pass 5; the items and characters of every pass in turn.
TEST_F(cPlayScreenDrawTest, DepthPassesDrawObjectsByTheirDepth)
{
    Prepare(false);
    cEdChara enemy = MakeChara(3, 5, CONTROL_COMPUTER); // on the hero's cell
    enemy.m_cZ = 5;
    enemy.m_sGraphic = 2; // row 2 of the character sheet
    st.m_vCharaCell.push_back(enemy);
    Paint(m_lpChara, [](int, int y) { return y >= 64 && y < 96 ? CYAN : RED; });
    Play();
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    std::vector<std::string> order = { "backgrounds 0", "blocks back" };
    for (int z = 0; z < 8; z++) {
        order.push_back("depth " + std::to_string(z));
        if (z == 3) {
            order.push_back("player");
        }
        order.push_back("items");
        order.push_back("characters");
    }
    order.insert(order.end(), { "blocks front", "backgrounds 1" });
    EXPECT_EQ(order, play.m_DrawLayers);
    const cDrawRect& r = play.m_Players.front().m_Graphic.m_Rect;
    EXPECT_EQ(Rgb(CYAN), Px(r.m_nLeft + 16, r.m_nTop + 16));
    // Deeper than the hero, the character lies under it.
    play.m_Charas.front().m_Def.m_cZ = 1;
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    EXPECT_EQ(Rgb(RED), Px(r.m_nLeft + 16, r.m_nTop + 16));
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

// A taken item with "取得時、キャラの頭上にアイテムを表示" shows its 16 x 16 icon
// centred over the hero's head, rising as it goes; after 30 frames it has
// gone. Item 7's icon sits at (0, 112) of the icon sheet.
void cPlayScreenDrawTest::CheckPopup(bool bDirect3D)
{
    Prepare(bDirect3D);
    const DWORD GREEN = 0xFF00FF00;
    DDSURFACEDATA* lpIcons = NewSurface(64, 240, 1);
    Paint(lpIcons, [&](int x, int y) { return x < 16 && y >= 112 && y < 128 ? GREEN : GREY; });
    s.m_Sheets.m_pItemIcons = lpIcons;
    Play();
    cEdItem def;
    def.m_sGraphic = 7;
    def.m_cSheet = 2;
    def.m_cHeadDisplay = 1;
    cItem item;
    item.Init(5, &def, FALSE);
    item.m_nAppeared = 1;
    play.ApplyItemToPlayer(item);
    ASSERT_EQ(1u, play.m_Overlays.m_Messages.size());
    EXPECT_EQ(MESSAGE_POPUP, play.m_Overlays.m_Messages.front().m_Set.m_nKind);
    const cDrawRect& r = play.m_Players.front().m_Graphic.m_Rect;
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    const int x = r.m_nLeft + 8, y = r.m_nTop - 16; // the first frame has not risen
    EXPECT_EQ(Rgb(GREEN), Px(x, y)) << bDirect3D;
    EXPECT_EQ(Rgb(GREEN), Px(x + 15, y + 15)) << bDirect3D;
    EXPECT_NE(Rgb(GREEN), Px(x - 1, y)) << bDirect3D;
    EXPECT_NE(Rgb(GREEN), Px(x, y - 1)) << bDirect3D;
    for (int n = 2; n <= 30; n++) {
        play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    }
    // The 30th frame is 29 / 4 = 7 pixels up.
    EXPECT_EQ(Rgb(GREEN), Px(x, y - 7)) << bDirect3D;
    EXPECT_NE(Rgb(GREEN), Px(x, y + 9)) << bDirect3D;
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    EXPECT_TRUE(play.m_Overlays.m_Messages.empty());
    EXPECT_NE(Rgb(GREEN), Px(x, y - 7)) << bDirect3D;
    s.m_Sheets.m_pItemIcons = nullptr;
}

TEST_F(cPlayScreenDrawTest, ATakenItemsIconRisesOverTheHeroThenGoes) { CheckPopup(false); }
TEST_F(cPlayScreenDrawTest, ATakenItemsIconRisesOverTheHeroThenGoesUnderDirect3D) { CheckPopup(true); }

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

namespace {

// The built-in entries a test fills, released again when it ends.
struct cBuiltinScope {
    std::vector<int> m_vIndices;
    ~cBuiltinScope()
    {
        for (int n : m_vIndices) {
            DDReleaseSurface(&g_BuiltinSurfaces[n]);
        }
    }
    DDSURFACEDATA* Make(int n, int nWidth, int nHeight)
    {
        m_vIndices.push_back(n);
        DDSURFACEDATA* lpSD = &g_BuiltinSurfaces[n];
        return DDCreateSurface(lpSD, nWidth, nHeight, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0) ? lpSD : nullptr;
    }
};

} // namespace

// The two 256 x 960 cell surfaces take each 16 x 16 shot frame centred in a
// 32 x 32 cell: frame (32c, 16r) at (8 + 64c, 8 + 32r), frame (16 + 32c, 16r)
// at (40 + 64c, 8 + 32r), from the shot sheet and from its mirrored copy.
TEST_F(cPlayScreenDrawTest, ShotCellsHoldEachShotFrameCentredInACell)
{
    ASSERT_TRUE(Start(false));
    cBuiltinScope scope;
    DDSURFACEDATA* lpShots[2] = { scope.Make(20, 128, 480), scope.Make(21, 128, 480) };
    DDSURFACEDATA* lpCells[2] = { scope.Make(64, 256, 960), scope.Make(65, 256, 960) };
    auto Frame = [](int nSheet, int x, int y) {
        return 0xFF000000 | (DWORD)(x / 16 + 1) << 16 | (DWORD)(y / 16 + 1) << 8 | (DWORD)(nSheet + 1) * 0x40;
    };
    for (int n = 0; n < 2; n++) {
        ASSERT_TRUE(lpShots[n] && lpCells[n]);
        Paint(lpShots[n], [&](int x, int y) { return Frame(n, x, y); });
        Paint(lpCells[n], [](int, int) { return 0xFFFFFFFF; });
    }
    BuildShotCells();
    for (int n = 0; n < 2; n++) {
        const DWORD dwFill = Rgb(At(lpCells[n], 0, 0));
        EXPECT_NE(Rgb(0xFFFFFFFF), dwFill) << "the cells are cleared first";
        for (int r : { 0, 13, 29 }) {
            for (int c : { 0, 1, 3 }) {
                EXPECT_EQ(Rgb(Frame(n, 32 * c, 16 * r)), Rgb(At(lpCells[n], 8 + 64 * c + 7, 8 + 32 * r + 7)));
                EXPECT_EQ(Rgb(Frame(n, 16 + 32 * c, 16 * r)), Rgb(At(lpCells[n], 40 + 64 * c + 15, 8 + 32 * r)));
                // The margin around each frame stays clear.
                EXPECT_EQ(dwFill, Rgb(At(lpCells[n], 64 * c + 7, 32 * r + 7)));
                EXPECT_EQ(dwFill, Rgb(At(lpCells[n], 40 + 64 * c + 16, 8 + 32 * r + 16)));
            }
        }
    }
}

// Entries 56-63 take the stage's picture names at 640 x 480; a colour, a
// missing background or a name longer than the entry holds leaves it empty.
TEST(PlayScreenSurfaces, BackgroundEntriesTakeTheStagesPictureNames)
{
    cEdStage st = MakeStage(20, 15, 10, 2, 5, 12);
    st.m_vBackground.resize(3);
    st.m_vBackground[0].m_nByColor = 0;
    st.m_vBackground[0].m_strPicture = "bmp\\back\\Sky.bmp";
    st.m_vBackground[1].m_nByColor = 1;
    st.m_vBackground[1].m_strPicture = "bmp\\back\\Hill.bmp";
    st.m_vBackground[2].m_nByColor = 0;
    st.m_vBackground[2].m_strPicture = std::string(300, 'a').c_str();
    DDSURFACEINFO saved[8];
    std::copy(g_BuiltinSurfaceTable + 56, g_BuiltinSurfaceTable + 64, saved);
    strcpy(g_BuiltinSurfaceTable[59].szFile, "old.bmp");
    SetBackgroundFiles(st);
    EXPECT_STREQ("bmp\\back\\Sky.bmp", g_BuiltinSurfaceTable[56].szFile);
    EXPECT_EQ(640, g_BuiltinSurfaceTable[56].nWidth);
    EXPECT_EQ(480, g_BuiltinSurfaceTable[56].nHeight);
    for (int n = 57; n < 64; n++) {
        EXPECT_STREQ("", g_BuiltinSurfaceTable[n].szFile) << n;
    }
    std::copy(saved, saved + 8, g_BuiltinSurfaceTable + 56);
}

// A background picture wider than 640 or taller than 480 is kept in system
// memory under DirectDraw; one that fits the screen in video memory, also
// when its entry held a larger picture for the stage before.
TEST(PlayScreenSurfaces, ABackgroundLargerThanTheScreenGoesToSystemMemory)
{
    ASSERT_TRUE(WriteBmp24("wide.bmp", 641, 8, [](int, int) { return 0x336699u; }));
    ASSERT_TRUE(WriteBmp24("tall.bmp", 8, 481, [](int, int) { return 0x336699u; }));
    ASSERT_TRUE(WriteBmp24("screen.bmp", 640, 480, [](int, int) { return 0x336699u; }));
    cEdStage st = MakeStage(20, 15, 10, 2, 5, 12);
    st.m_vBackground.resize(3);
    const char* lpFiles[] = {"wide.bmp", "tall.bmp", "screen.bmp"};
    for (int i = 0; i < 3; i++) {
        st.m_vBackground[i].m_nByColor = 0;
        st.m_vBackground[i].m_strPicture = lpFiles[i];
    }
    DDSURFACEINFO saved[8];
    std::copy(g_BuiltinSurfaceTable + 56, g_BuiltinSurfaceTable + 64, saved);
    g_BuiltinSurfaceTable[58].nDDMemory = 1;
    SetBackgroundFiles(st);
    EXPECT_EQ(1, g_BuiltinSurfaceTable[56].nDDMemory);
    EXPECT_EQ(1, g_BuiltinSurfaceTable[57].nDDMemory);
    EXPECT_EQ(0, g_BuiltinSurfaceTable[58].nDDMemory);
    std::copy(saved, saved + 8, g_BuiltinSurfaceTable + 56);
}

// The darkness overlay of a sight of r = 2 half blocks = 32 pixels: a mask of
// (1280 + 64) x (960 + 64) in colour 16, clear (colour 0, the key) inside the
// circle of radius 32 around its centre for sight kind 1, inside the square of
// side 64 for kind 3; a sight of 0 leaves the whole 1280 x 960 mask dark.
TEST_F(cPlayScreenDrawTest, TheSightMaskIsDarkAroundAClearCircleOrSquare)
{
    Prepare(false);
    DDSURFACEDATA* lpMask = NewSurface(16, 16, 1);
    DDSURFACEDATA* lpCircle = NewSurface(16, 16, 1);
    DDSURFACEDATA* lpClear = NewSurface(16, 16);
    // Colour 0 of a game's palette is its transparent colour.
    const PALETTEENTRY saved = g_DD.Palette[0];
    g_DD.Palette[0] = PALETTEENTRY{ 255, 0, 255, 0 };
    DDFillSurface(lpClear, 0);
    const DWORD dark = Rgb(At(m_lpEmpty, 0, 0)), clear = Rgb(At(lpClear, 0, 0));
    ASSERT_NE(dark, clear);
    struct CASE {
        int nKind, nRange;
        int w, h;
        DWORD centre, diagonal;
    };
    const CASE cases[] = {
        { 1, 2, 1344, 1024, clear, dark },
        { 3, 2, 1344, 1024, clear, clear },
        { 1, 0, 1280, 960, dark, dark },
    };
    for (const CASE& c : cases) {
        st.m_vCharaCell[0].m_cSight = (char)c.nKind;
        st.m_vCharaCell[0].m_cSightRange = (char)c.nRange;
        Play();
        BuildSightMask(play.m_Players.front(), lpMask, lpCircle);
        ASSERT_EQ(c.w, lpMask->nWidth) << c.nKind;
        ASSERT_EQ(c.h, lpMask->nHeight) << c.nKind;
        const int cx = c.w / 2, cy = c.h / 2;
        EXPECT_EQ(dark, Rgb(At(lpMask, 0, 0))) << c.nKind;
        EXPECT_EQ(dark, Rgb(At(lpMask, c.w - 1, c.h - 1))) << c.nKind;
        EXPECT_EQ(c.centre, Rgb(At(lpMask, cx, cy))) << c.nKind;
        EXPECT_EQ(c.centre, Rgb(At(lpMask, cx + 28, cy))) << c.nKind;
        // (28, 28) from the centre: outside the circle, inside the square.
        EXPECT_EQ(c.diagonal, Rgb(At(lpMask, cx + 28, cy + 28))) << c.nKind;
        EXPECT_EQ(dark, Rgb(At(lpMask, cx + 40, cy))) << c.nKind;
    }
    g_DD.Palette[0] = saved;
}

// Attacks draw from the 16 x 16 shot sheets; an object drawn as a shot takes
// the shot cells, where frame (n / 30, n mod 30) sits in 64 x 32.
TEST_F(cPlayScreenDrawTest, ObjectsDrawnAsShotsTakeTheShotCells)
{
    ASSERT_TRUE(Start(false));
    cDrawSheets k;
    k.m_pShot[0] = NewSurface(128, 480, 1);
    k.m_pShot[1] = NewSurface(128, 480, 1);
    k.m_pShotCells[0] = NewSurface(256, 960, 1);
    k.m_pShotCells[1] = NewSurface(256, 960, 1);
    cImageSource src;
    ASSERT_TRUE(SelectGraphic(src, k, GRAPHIC_KIND_SHOT, 31, 0, 1, 1));
    EXPECT_EQ(k.m_pShotCells[0], src.m_pSurface);
    EXPECT_EQ(64 + 32, src.m_nSrcX);
    EXPECT_EQ(32, src.m_nSrcY);
    ASSERT_TRUE(SelectGraphic(src, k, GRAPHIC_KIND_SHOT, 31, 0, 0, 0));
    EXPECT_EQ(k.m_pShotCells[1], src.m_pSurface);
}

// Under Direct3D the real back buffer cannot be read back: while a transition
// runs the frame is drawn into the virtual one, so the move's copy of it
// lands 100 pixels to the right over colour 16; once the move has ended the
// frame is drawn into the real one again.
TEST_F(cPlayScreenDrawTest, ATransitionMovesTheFrameDrawnForTheBackBufferUnderDirect3D)
{
    Prepare(true);
    Play();
    cEdScrEffect entry;
    entry.m_nKind = 1;
    const int params[5] = { 1, 100, 0, 100, 0 }; // 1 tenth, from (100, 0) to (100, 0)
    for (int i = 0; i < 5; i++) {
        entry.m_anParam[i] = params[i];
    }
    cScreenEffectRun& run = play.m_Overlays.m_ScreenEffect;
    run.m_lpEffect = &entry;
    run.m_sEffect = 1;
    run.SetUpValues();
    play.m_Overlays.m_pWork = NewSurface(640, 480);
    play.m_Overlays.m_pWork2 = NewSurface(640, 480);
    const DWORD dwEmpty = Rgb(At(m_lpEmpty, 0, 0));
    const int y = ScreenY(12) + 5;
    ASSERT_EQ(0, ScreenX(0));
    play.DrawScreen(&BackBuffer, s, FALSE, FALSE, FALSE);
    EXPECT_EQ(1, lpDTCon->bVirBackBuffer);
    EXPECT_EQ(dwEmpty, Rgb(At(&BackBuffer, 5, y)));
    EXPECT_EQ(Rgb(YELLOW), Rgb(At(&BackBuffer, 105, y)));
    int nDraws = 1;
    while (run.m_sEffect != 0 && nDraws < 20) {
        play.DrawScreen(&BackBuffer, s, FALSE, FALSE, FALSE);
        nDraws++;
    }
    EXPECT_EQ(0, run.m_sEffect);
    EXPECT_EQ(0, lpDTCon->bVirBackBuffer);
    play.DrawScreen(&BackBuffer, s, FALSE, FALSE, FALSE);
    EXPECT_EQ(Rgb(YELLOW), Rgb(At(&BackBuffer, 5, y)));
}

// A sword swing shows its frame's rectangle of its type's picture for the
// facing, in front of the hero: frame (0, 16, 32 x 16) of the picture for
// facing right (cyan below row 16) or of the one for facing left (yellow).
void cPlayScreenDrawTest::CheckSword(bool bDirect3D)
{
    Prepare(bDirect3D);
    g_Database.m_vSwordTypes.assign(1, cEdSwordType());
    cEdSwordPos& f = g_Database.m_vSwordTypes[0].m_vPositions[0];
    f.m_nSrcX = 0;
    f.m_nSrcY = 16;
    f.m_nWidth = 32;
    f.m_nHeight = 16;
    f.m_nTime = 50;
    DDSURFACEDATA* lpLeft = NewSurface(64, 64, 1);
    DDSURFACEDATA* lpRight = NewSurface(64, 64, 1);
    Paint(lpLeft, [](int, int y) { return y >= 16 ? YELLOW : GREY; });
    Paint(lpRight, [](int, int y) { return y >= 16 ? CYAN : GREY; });
    s.m_Sheets.m_vSword = { lpLeft, lpRight, nullptr, nullptr };
    Play();
    cPlayer& hero = play.m_Players.front();
    for (int nDir : { 1, 0 }) {
        hero.m_nDir = nDir;
        play.m_Attacks.Clear();
        cEdFlowCmd cmd;
        cmd.m_shot.Create();
        cFlowCmdRun run;
        run.m_pCmd = &cmd;
        CmdSword(hero, run);
        ASSERT_EQ(1u, play.m_Attacks.Size());
        cAttack& a = play.m_Attacks.m_List.front();
        a.Step();
        play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
        const cDrawRect& h = hero.m_Graphic.m_Rect;
        const int x = nDir ? h.m_nRight + 16 : h.m_nLeft - 16, y = h.m_nTop + h.m_nHeight / 2;
        EXPECT_EQ(Rgb(nDir ? CYAN : YELLOW), Px(x, y)) << nDir;
        EXPECT_NE(Rgb(nDir ? CYAN : YELLOW), Px(x, y - 9)) << nDir;
        EXPECT_NE(Rgb(nDir ? CYAN : YELLOW), Px(x, y + 8)) << nDir;
        EXPECT_EQ("attacks", play.m_DrawLayers[std::find(play.m_DrawLayers.begin(), play.m_DrawLayers.end(),
                                                         "characters") - play.m_DrawLayers.begin() + 1]);
    }
    play.m_Attacks.Clear();
    s.m_Sheets.m_vSword.clear();
    g_Database.m_vSwordTypes.clear();
}

TEST_F(cPlayScreenDrawTest, SwordSwingsShowTheirPictureForTheFacing) { CheckSword(false); }
TEST_F(cPlayScreenDrawTest, SwordSwingsShowTheirPictureForTheFacingUnderDirect3D) { CheckSword(true); }

// A defeated character stays while its death effect runs (its first frame
// drawn under it) and leaves the stage when the effect has ended; one
// without a death effect leaves at the next draw.
TEST_F(cPlayScreenDrawTest, ADefeatedCharacterLeavesWhenItsDeathDisplayEnds)
{
    Prepare(false);
    const cGrowDeathEffect grow; // seven draws
    grow.Attach(s);
    st.m_nZOn = 0;
    cEdChara enemy = MakeChara(8, 5, CONTROL_COMPUTER);
    enemy.m_sDeathEffect = 1;
    st.m_vCharaCell.push_back(enemy);
    st.m_vCharaCell.push_back(MakeChara(12, 5, CONTROL_COMPUTER));
    Play();
    ASSERT_EQ(2u, play.m_Charas.size());
    for (cChara& c : play.m_Charas) {
        EXPECT_EQ(0, c.Die());
    }
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    ASSERT_EQ(1u, play.m_Charas.size());
    EXPECT_EQ(Rgb(RED), Px(ScreenX(8) + 16, ScreenY(5) + 16));
    for (int n = 2; n <= 6; n++) {
        play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
        EXPECT_EQ(1u, play.m_Charas.size()) << n;
    }
    // Frozen draws keep it.
    play.DrawScreen(m_lpTarget, s, TRUE, FALSE, FALSE);
    EXPECT_EQ(1u, play.m_Charas.size());
    play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    EXPECT_TRUE(play.m_Charas.empty());
}

// The database's object pictures: a sword type's picture for each facing (one
// that cannot be read shows the other's), the characters' own bitmaps from
// entry 1 with their mirrored copies, each in its own size.
void cPlayScreenDrawTest::CheckObjectBitmaps(bool bDirect3D)
{
    ASSERT_TRUE(Start(bDirect3D));
    const std::string strBmp = std::string(ZT_TESTDATA_DIR) + "\\bmp\\rgb24.bmp"; // 127 x 64
    g_Database.m_vSwordTypes.assign(1, cEdSwordType());
    g_Database.m_vSwordTypes[0].m_strBmpLeft = strBmp;
    g_Database.m_vSwordTypes[0].m_strBmpRight = "no such picture.bmp";
    g_Database.m_vBmpCharaExcs.assign(3, cEdBmpCharaExc());
    g_Database.m_vBmpCharaExcs[1].m_strPath = strBmp;
    g_Database.m_vBmpCharaExcs[1].m_bGiant = 1;
    g_Database.m_vBmpCharaExcs[1].m_nGiantSize = 2;
    g_Database.m_vBmpCharaExcs[2].m_strPath = "no such picture.bmp";
    LoadObjectBitmaps(s);
    const cDrawSheets& k = s.m_Sheets;
    ASSERT_EQ(4u, k.m_vSword.size());
    ASSERT_NE(nullptr, k.m_vSword[0]);
    EXPECT_EQ(127, k.m_vSword[0]->nWidth);
    EXPECT_EQ(64, k.m_vSword[0]->nHeight);
    EXPECT_EQ(k.m_vSword[0], k.m_vSword[1]);
    EXPECT_EQ(bDirect3D, k.m_vSword[2] == nullptr);
    ASSERT_EQ(3u, k.m_vSpecial.size());
    EXPECT_EQ(nullptr, k.m_vSpecial[0]);
    ASSERT_NE(nullptr, k.m_vSpecial[1]);
    ASSERT_NE(nullptr, k.m_vSpecialMirror[1]);
    EXPECT_EQ(127, k.m_vSpecialMirror[1]->nWidth);
    EXPECT_EQ(64, k.m_vSpecialMirror[1]->nMirrorWidth);
    EXPECT_EQ(2, k.m_vSpecialCell[1]);
    EXPECT_EQ(nullptr, k.m_vSpecial[2]);
    // A second load (the stage again) takes the place of the first.
    LoadObjectBitmaps(s);
    EXPECT_EQ(4u, s.m_Sheets.m_vSword.size());
    ReleaseObjectBitmaps();
    g_Database.m_vSwordTypes.clear();
    g_Database.m_vBmpCharaExcs.clear();
}

TEST_F(cPlayScreenDrawTest, ObjectPicturesAreLoadedFromTheDatabase) { CheckObjectBitmaps(false); }
TEST_F(cPlayScreenDrawTest, ObjectPicturesAreLoadedFromTheDatabaseUnderDirect3D) { CheckObjectBitmaps(true); }

// A background that scrolls by itself moves its speed each frame, wrapped
// into its picture's width, and the screen shows it moved; one without the
// switch stays.
TEST_F(cPlayScreenDrawTest, AnAutoScrollingBackgroundMovesItsSpeedEachFrame)
{
    Prepare(false);
    cEdBackground b;
    b.m_nShowFromStart = 1;
    b.m_nByColor = 0;
    b.m_nFront = 0;
    b.m_dScrollRateX = b.m_dScrollRateY = 0;
    b.m_nAutoScrollX = 1;
    b.m_dAutoSpeedX = 30;
    b.m_nAutoScrollY = 0;
    b.m_dAutoSpeedY = 5;
    st.m_vBackground.assign(1, b);
    // Column x of the 100-pixel picture in blue x.
    DDSURFACEDATA* lpBack = NewSurface(100, 480);
    Paint(lpBack, [](int x, int) { return 0xFF000000u | (DWORD)x; });
    s.m_pBackgrounds[0] = lpBack;
    Play();
    const int expected[] = { 70, 40, 10, 80, 50 }; // 0 - 30 k, wrapped into 0..99
    for (int k = 0; k < 5; k++) {
        play.DrawScreen(m_lpTarget, s, FALSE, TRUE, FALSE);
        EXPECT_EQ(expected[k], play.m_dBackOffX[0]) << "frame " << k;
        EXPECT_EQ(0, play.m_dBackOffY[0]) << "its vertical scroll is off";
        EXPECT_EQ((DWORD)expected[k], Px(0, 300)) << "frame " << k;
        EXPECT_EQ((DWORD)(expected[k] + 10) % 100, Px(10, 300)) << "frame " << k;
    }
    // Paused, it stands; a new set-up starts it from 0 again.
    play.m_nState = STAGE_STATE_PAUSE;
    play.DrawScreen(m_lpTarget, s, TRUE, TRUE, FALSE);
    EXPECT_EQ(50, play.m_dBackOffX[0]);
    Play();
    EXPECT_EQ(0, play.m_dBackOffX[0]);
}

// A character's HP gauge shows its warning bar when the value is low by the
// HP status item's threshold (here in percent): 2 of 10 is 20 %.
TEST_F(cPlayScreenDrawTest, TheGaugesWarningBarFollowsTheHpStatusItem)
{
    Prepare(false);
    st.m_vCharaCell.push_back(MakeChara(10, 11, CONTROL_COMPUTER));
    DDSURFACEDATA* lpGauge = NewSurface(128, 208);
    Paint(lpGauge, [](int, int y) { return y >= 160 && y < 176 ? RED : y >= 144 && y < 160 ? CYAN : GREY; });
    s.m_Sheets.m_pGauge = lpGauge;
    cVector<cStatusItem> items(5);
    s.m_pStatusItems = &items;
    items[2].m_nWarnUnit = 1;
    for (int nThreshold : { 30, 20, 10 }) {
        items[2].m_nWarnValue = nThreshold;
        Play();
        cChara& c = play.m_Charas.front();
        c.m_nHp = 2;
        c.m_HpGauge.m_nTimer = 100;
        c.m_HpGauge.m_nWidth = 10;
        play.DrawScreen(m_lpTarget, s, TRUE, FALSE, FALSE);
        const cDrawRect& r = c.m_Graphic.m_Rect;
        const int x = r.m_nLeft + r.m_nWidth / 2 - 25, y = r.m_nTop - 3;
        EXPECT_EQ(Rgb(nThreshold >= 20 ? RED : CYAN), Px(x + 5, y)) << "threshold " << nThreshold << " %";
    }
}
