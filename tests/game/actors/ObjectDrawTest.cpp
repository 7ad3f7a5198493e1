#include "framework/Base.h"
#include "FakeStage.h"
#include "editor/data/Cond.h"
#include "game/actors/ActorDraw.h"
#include "game/actors/Chara.h"
#include "game/actors/Item.h"
#include "game/actors/Player.h"
#include "game/media/DDBlit.h"
#include "tests/game/media/DDDrawFixture.h"

namespace {

const DWORD RED = 0xFFFF0000;
const DWORD GREEN = 0xFF00FF00;
const DWORD BLUE = 0xFF0000FF;
const DWORD YELLOW = 0xFFFFFF00;
const DWORD BLACK = 0xFF000000;

// The drawing of the player's hit ranges, items, carried-item marks, the
// darkness overlay and the ranges of distance conditions, read back from
// real surfaces. Palette entry n shows the colour (n, 3n mod 256, 255 - n),
// entry 0 black.
class cObjectDrawTest : public cDDDrawFixture {
protected:
    void Prepare(bool bDirect3D = false)
    {
        ASSERT_TRUE(Start(bDirect3D));
        for (int i = 0; i < 256; i++) {
            g_DD.Palette[i].peRed = (BYTE)i;
            g_DD.Palette[i].peGreen = (BYTE)(i * 3);
            g_DD.Palette[i].peBlue = (BYTE)(255 - i);
        }
        g_DD.Palette[0] = PALETTEENTRY{ 0, 0, 0, 0 }; // the transparent colour, as in the game's palettes
        m_lpTarget = NewSurface(640, 480);
        Clear();
    }
    void Clear() { Paint(m_lpTarget, [](int, int) { return BLACK; }); }
    static DWORD Pal(int n) { return (DWORD)(n << 16 | ((n * 3) & 255) << 8 | (255 - n)); }
    DWORD Px(int x, int y) { return Rgb(At(m_lpTarget, x, y)); }
    // The places along row y (or column x) of every pixel in colour dw.
    std::vector<int> Line(bool bRow, int n, DWORD dw)
    {
        std::vector<int> v;
        const std::vector<DWORD> all = ReadAll(m_lpTarget);
        for (int i = 0; i < (bRow ? 640 : 480); i++) {
            if (Rgb(all[bRow ? n * 640 + i : i * 640 + n]) == Rgb(dw)) {
                v.push_back(i);
            }
        }
        return v;
    }
    std::vector<int> Row(int y, DWORD dw) { return Line(true, y, dw); }
    std::vector<int> Column(int x, DWORD dw) { return Line(false, x, dw); }

    // An appeared actor drawn 32 x 32 at (300, 200), facing right.
    static void PlaceDrawn(cTestActor& a, const cEdChara& def)
    {
        a.Place(&def, 500, 500);
        a.m_nAppeared = 1;
        a.m_nDir = 1;
        cDrawRect& r = a.m_Graphic.m_Rect;
        r.m_nLeft = 300;
        r.m_nTop = 200;
        r.m_nWidth = r.m_nHeight = 32;
    }

    cFakeStage stage;
    DDSURFACEDATA* m_lpTarget = nullptr;
};

// A distance condition: shape, half blocks, colour, display 1.
cCond Distance(int nShape, int nHbl, int nColour)
{
    cCond c;
    c.m_cKind = COND_DISTANCE;
    c.m_cDirection = (char)nShape;
    c.m_nValue = nHbl;
    c.m_sRightVarNo = 0;
    c.m_cLeftType = 1;
    c.m_cLeftStatus = (char)nColour;
    c.m_cRightType = 0;
    c.m_cRightSubject = 0;
    return c;
}

} // namespace

// Hero ranges: blocks 20 x 28 on the bottom (object box at draw offset 6, 4),
// items 40 x 40 and shots 10 x 10 centred on the image. The records go
// largest first: items (frame, colour 1: 212), characters (hidden), blocks
// (filled, colour 0: 208), shots (filled, colour 3: 220).
TEST_F(cObjectDrawTest, HitRangesAreDrawnLargestFirstAndTheirColoursCycle)
{
    Prepare();
    stage.m_HitRanges.m_HeroWalkBlock = { 20, 28, 1 };
    stage.m_HitRanges.m_HeroItem = { 40, 40, 0 };
    stage.m_HitRanges.m_HeroShot = { 10, 10, 0 };
    stage.m_HitRanges.m_HeroWalkChara = { 24, 30, 1 };
    stage.m_HitRanges.m_ShowBlock = { 1, 0 };
    stage.m_HitRanges.m_ShowItem = { 2, 1 };
    stage.m_HitRanges.m_ShowChara = { 0, 2 };
    stage.m_HitRanges.m_ShowShot = { 1, 3 };
    cEdChara def;
    def.m_cControl = CONTROL_PLAYER;
    cPlayer p;
    p.Init(1, &def, 500, 500, nullptr);
    ASSERT_EQ(4u, p.m_BoxDisplay.size());
    const int kinds[4] = { 2, 1, 0, 3 }, colours[4] = { 212, 216, 208, 220 };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(kinds[i], p.m_BoxDisplay[i].m_nKind) << i;
        EXPECT_EQ(colours[i], p.m_BoxDisplay[i].m_nColour) << i;
    }
    cDrawRect& r = p.m_Graphic.m_Rect;
    r.m_nLeft = 100;
    r.m_nTop = 200;
    p.DrawBoxDisplay(m_lpTarget, FALSE);
    // Items: the frame of (96, 196) 40 x 40; its inside stays empty.
    EXPECT_EQ(Pal(212), Px(96, 196));
    EXPECT_EQ(Pal(212), Px(135, 235));
    EXPECT_EQ(Rgb(BLACK), Px(100, 200));
    // Blocks: (106, 204) 20 x 28 filled; shots (111, 211) 10 x 10 over it.
    EXPECT_EQ(Pal(208), Px(106, 204));
    EXPECT_EQ(Pal(208), Px(125, 231));
    EXPECT_EQ(Rgb(BLACK), Px(126, 204));
    EXPECT_EQ(Pal(220), Px(111, 211));
    EXPECT_EQ(Pal(220), Px(120, 220));
    EXPECT_EQ(Pal(208), Px(121, 221));
    // Each colour holds eight frames, then the next of its four entries.
    for (int i = 0; i < 8; i++) {
        p.DrawBoxDisplay(m_lpTarget, FALSE);
    }
    EXPECT_EQ(Pal(209), Px(106, 204));
    p.DrawBoxDisplay(m_lpTarget, TRUE);
    EXPECT_EQ(Pal(208), Px(106, 204));
}

// An item from the item sheet (frame 0 red, frame 1 green, 15 ticks each),
// stretched when enlarged; its mark on top; a transparent item draws
// nothing, also no mark.
TEST_F(cObjectDrawTest, ItemsAnimateStretchAndCarryTheirMark)
{
    Prepare();
    cDrawSheets sheets;
    sheets.m_pItem = NewSurface(64, 480, 1);
    Paint(sheets.m_pItem, [](int x, int) { return x < 32 ? RED : GREEN; });
    sheets.m_pMark = NewSurface(64, 480, 1);
    Paint(sheets.m_pMark, [](int, int) { return BLUE; });
    cEdItem def;
    def.m_sGraphic = 0;
    def.m_cSheet = GRAPHIC_KIND_ITEM;
    def.m_cGiant = 1;
    cItem item;
    item.Init(1, &def, FALSE);
    cDrawRect& r = item.m_Graphic.m_Rect;
    r.m_nLeft = r.m_nTop = 100;
    item.Draw(m_lpTarget, sheets, FALSE);
    EXPECT_EQ(Rgb(RED), Px(100, 100));
    EXPECT_EQ(Rgb(RED), Px(131, 131));
    EXPECT_EQ(Rgb(BLACK), Px(132, 132));
    for (int i = 0; i < 14; i++) {
        item.Draw(m_lpTarget, sheets, TRUE);
    }
    EXPECT_EQ(Rgb(RED), Px(110, 110));
    item.Draw(m_lpTarget, sheets, TRUE); // the fifteenth tick
    EXPECT_EQ(Rgb(GREEN), Px(110, 110));
    // Enlarged x 2: the 32 x 32 cell stretched over the 64 x 64 rectangle.
    Clear();
    def.m_cGiant = 2;
    cItem big;
    big.Init(2, &def, FALSE);
    cDrawRect& b = big.m_Graphic.m_Rect;
    b.m_nLeft = b.m_nTop = 100;
    ASSERT_EQ(64, b.m_nWidth);
    big.Draw(m_lpTarget, sheets, FALSE);
    EXPECT_EQ(Rgb(RED), Px(163, 163));
    EXPECT_EQ(Rgb(BLACK), Px(164, 164));
    // A mark (number 16: cell (32, 32) of the mark sheet) covers the item.
    Clear();
    item.m_Def.m_cMark = 1;
    item.m_Def.m_sMarkNo = 16;
    item.Draw(m_lpTarget, sheets, FALSE);
    EXPECT_EQ(Rgb(BLUE), Px(100, 100));
    EXPECT_EQ(Rgb(BLUE), Px(131, 131));
    Clear();
    item.m_Def.m_cTransparent = 1;
    item.Draw(m_lpTarget, sheets, FALSE);
    EXPECT_EQ(Rgb(BLACK), Px(100, 100));
    EXPECT_EQ(Rgb(BLACK), Px(131, 131));
}

// The carried item's icon (16 x 16 from the small item sheet) stands above
// the character at x = left + 16 - 8, y = top - 16: on calls 64 to 95 of
// every 96, and only while the character is on screen.
TEST_F(cObjectDrawTest, TheCarriedItemMarkShowsThirtyTwoCallsInNinetySix)
{
    Prepare();
    cDrawSheets sheets;
    sheets.m_pItemIcons = NewSurface(32, 240, 1);
    Paint(sheets.m_pItemIcons, [](int x, int y) { return x < 16 && y < 16 ? YELLOW : GREEN; });
    cEdChara def;
    cEdItem idef;
    idef.m_sGraphic = 0;
    idef.m_cSheet = GRAPHIC_KIND_ITEM;
    cItem carried;
    carried.Init(1, &idef, TRUE);
    cChara c;
    c.Init(2, &def, &carried, 500, 500, 0, nullptr);
    ASSERT_EQ(1, c.m_CarriedItem.m_bCarried);
    c.m_nOnScreen = 1;
    c.m_Graphic.m_Rect.m_nLeft = c.m_Graphic.m_Rect.m_nTop = 200;
    c.m_Graphic.m_Rect.m_nWidth = 32;
    std::vector<int> drawn;
    for (int n = 1; n <= 192; n++) {
        Paint(m_lpTarget, [](int, int) { return BLACK; });
        c.DrawCarriedItemMark(m_lpTarget, sheets);
        if (Px(208, 184) == Rgb(YELLOW)) {
            drawn.push_back(n);
            EXPECT_EQ(Rgb(YELLOW), Px(223, 199)) << n;
            EXPECT_EQ(Rgb(BLACK), Px(224, 200)) << n;
        }
    }
    std::vector<int> expected;
    for (int n = 64; n <= 95; n++) {
        expected.push_back(n);
    }
    for (int n = 160; n <= 191; n++) {
        expected.push_back(n);
    }
    EXPECT_EQ(expected, drawn);
    c.m_nOnScreen = 0;
    c.m_nItemMarkCount = 70;
    Clear();
    c.DrawCarriedItemMark(m_lpTarget, sheets);
    EXPECT_EQ(Rgb(BLACK), Px(208, 184));
}

// The darkness overlay is the mask's 640 x 480 window centred on the player:
// a 1280 x 960 mask and the player at (304, 224) give the window (320, 240).
TEST_F(cObjectDrawTest, TheSightMaskShowsItsWindowCentredOnThePlayer)
{
    Prepare();
    DDSURFACEDATA* lpMask = NewSurface(1280, 960, 1);
    Paint(lpMask, [](int x, int y) { return 0xFF000000 | (DWORD)(y & 255) << 8 | (DWORD)(x & 255) | 0x800000; });
    cEdChara def;
    def.m_cControl = CONTROL_PLAYER;
    def.m_cSight = 1;
    cPlayer p;
    p.Init(1, &def, 500, 500, nullptr);
    cDrawRect& r = p.m_Graphic.m_Rect;
    r.m_nLeft = 304;
    r.m_nTop = 224;
    r.m_nWidth = r.m_nHeight = 32;
    p.DrawSightMask(m_lpTarget, lpMask);
    EXPECT_EQ(0x800000u | (240 & 255) << 8 | (320 & 255), Px(0, 0));
    EXPECT_EQ(0x800000u | ((240 + 479) & 255) << 8 | ((320 + 639) & 255), Px(639, 479));
    Clear();
    p.m_Def.m_cSight = 0;
    p.DrawSightMask(m_lpTarget, lpMask);
    EXPECT_EQ(Rgb(BLACK), Px(0, 0));
}

// A 32 x 32 actor drawn at (300, 200) facing right, range 2 half blocks
// (32 px): 横 lines at x 268 and 364 (the middle 316 ± (16 + 32)); 前 from
// the middle to 364, or for a left-facing actor from 268 to the middle;
// 前Y downwards: rows 216 and 264. The colour is 208 + 4 × colour + the blink
// counter / 8.
TEST_F(cObjectDrawTest, DistanceRangesDrawTheirBandsAndCircles)
{
    Prepare();
    cEdChara def;
    cTestActor a;
    PlaceDrawn(a, def);
    struct CASE {
        int nShape, nDir;
        bool bVertical;
        int lo, hi;
    };
    const CASE cases[] = {
        { 0, 1, false, 268, 364 }, { 1, 1, false, 316, 364 }, { 1, 0, false, 268, 316 },
        { 2, 1, false, 268, 316 }, { 3, 1, true, 168, 264 },  { 4, 1, true, 216, 264 },
        { 4, 0, true, 168, 216 },  { 5, 1, true, 168, 216 },
    };
    for (const CASE& k : cases) {
        Clear();
        a.m_nDir = k.nDir;
        EXPECT_EQ(1, a.DrawDistanceRange(m_lpTarget, Distance(k.nShape, 2, 2), 9, FALSE, nullptr));
        const DWORD dw = Pal(216 + 1);
        if (k.bVertical) {
            EXPECT_EQ((std::vector<int>{ k.lo, k.hi }), Column(320, dw)) << k.nShape << k.nDir;
            EXPECT_EQ(640u, Row(k.lo, dw).size()) << k.nShape << k.nDir;
        } else {
            EXPECT_EQ((std::vector<int>{ k.lo, k.hi }), Row(240, dw)) << k.nShape << k.nDir;
            EXPECT_EQ(480u, Column(k.hi, dw).size()) << k.nShape << k.nDir;
        }
    }
    // With the palette animating the colours, they stay on the first entry.
    Clear();
    a.m_nDir = 1;
    a.DrawDistanceRange(m_lpTarget, Distance(0, 2, 2), 9, TRUE, nullptr);
    EXPECT_EQ((std::vector<int>{ 268, 364 }), Row(240, Pal(216)));
    // The circle of radius 16 around the middle (316, 216).
    Clear();
    EXPECT_EQ(1, a.DrawDistanceRange(m_lpTarget, Distance(6, 1, 0), 0, FALSE, nullptr));
    EXPECT_EQ((std::vector<int>{ 300, 332 }), Row(216, Pal(208)));
    EXPECT_EQ(Rgb(BLACK), Px(316, 216));
}

// Display 0 hides the range, display 2 shows it only in a test play; an
// actor that has not appeared shows it only with "自分が出現していなくても表示",
// a hidden or transparent one only with "自分が透明でも表示".
TEST_F(cObjectDrawTest, DistanceRangeDisplaySettings)
{
    Prepare();
    cEdChara def;
    cTestActor a;
    PlaceDrawn(a, def);
    cCond c = Distance(0, 2, 0);
    c.m_cLeftType = 0;
    EXPECT_EQ(0, a.DrawDistanceRange(m_lpTarget, c, 0, FALSE, nullptr));
    c.m_cLeftType = 2;
    EXPECT_EQ(0, a.DrawDistanceRange(m_lpTarget, c, 0, FALSE, nullptr));
    stage.m_bTestPlay = TRUE;
    EXPECT_EQ(1, a.DrawDistanceRange(m_lpTarget, c, 0, FALSE, nullptr));
    c.m_cLeftType = 1;
    a.m_nAppeared = 0;
    EXPECT_EQ(0, a.DrawDistanceRange(m_lpTarget, c, 0, FALSE, nullptr));
    c.m_cRightType = 1;
    EXPECT_EQ(1, a.DrawDistanceRange(m_lpTarget, c, 0, FALSE, nullptr));
    a.m_nAppeared = 1;
    a.m_nHidden = 1;
    EXPECT_EQ(0, a.DrawDistanceRange(m_lpTarget, c, 0, FALSE, nullptr));
    a.m_nHidden = 0;
    a.m_Def.m_cTransparent = 1;
    EXPECT_EQ(0, a.DrawDistanceRange(m_lpTarget, c, 0, FALSE, nullptr));
    c.m_cRightSubject = 1;
    EXPECT_EQ(1, a.DrawDistanceRange(m_lpTarget, c, 0, FALSE, nullptr));
}

// The play screen's pass: every live, on-screen character of the faction
// lists shows the distance conditions of its appearance conditions and of its
// flows; the blink counter steps once per pass.
TEST_F(cObjectDrawTest, DistanceRangesOfTheFactionListsOncePerFrame)
{
    Prepare();
    cEdChara def;
    def.m_vCond.push_back(Distance(0, 2, 0));      // 横: x 268 and 364
    cEdFlow flow = MakeFlow(TRIGGER_NONE, {});
    flow.m_vecCond.push_back(Distance(0, 1, 0));   // 横, 16 px: x 284 and 348
    def.m_vFlow.push_back(flow);
    cTestActor a;
    const double x = stage.m_ScrollX.m_dPos + 300, y = stage.m_ScrollY.m_dPos + 200;
    a.Place(&def, x, y);
    a.m_nAppeared = 1;
    a.UpdateDrawRect();
    ASSERT_EQ(300, a.m_Graphic.m_Rect.m_nLeft);
    stage.m_Factions[1].push_back(&a);
    DistanceRangeBlink() = 7;
    DrawDistanceRanges(m_lpTarget, FALSE, nullptr);
    EXPECT_EQ(8, DistanceRangeBlink());
    EXPECT_EQ((std::vector<int>{ 268, 284, 348, 364 }), Row(240, Pal(209)));
    // A dead character shows none.
    Clear();
    a.m_nDead = 1;
    DrawDistanceRanges(m_lpTarget, FALSE, nullptr);
    EXPECT_TRUE(Row(240, Pal(209)).empty());
    DistanceRangeBlink() = 31;
    a.m_nDead = 0;
    DrawDistanceRanges(m_lpTarget, FALSE, nullptr);
    EXPECT_EQ(0, DistanceRangeBlink());
    EXPECT_EQ(4u, Row(240, Pal(208)).size());
}

// Under Direct3D the lines go through the fill batch and come out the same.
TEST_F(cObjectDrawTest, DistanceRangesUnderDirect3D)
{
    Prepare(true);
    cEdChara def;
    def.m_vCond.push_back(Distance(0, 2, 0));
    cTestActor a;
    a.Place(&def, stage.m_ScrollX.m_dPos + 300, stage.m_ScrollY.m_dPos + 200);
    a.m_nAppeared = 1;
    a.UpdateDrawRect();
    stage.m_Factions[0].push_back(&a);
    DistanceRangeBlink() = 0;
    DrawDistanceRanges(m_lpTarget, FALSE, nullptr);
    EXPECT_EQ((std::vector<int>{ 268, 364 }), Row(240, Pal(208)));
}

// DirectDraw draws a circle wider than 64 once at radius 64 on the work
// surface and stretches it: radius 80 around (316, 216) covers 236..395.
TEST_F(cObjectDrawTest, LargeCirclesAreStretchedFromTheWorkSurfaceUnderDirectDraw)
{
    Prepare();
    DDSURFACEDATA* lpWork = NewSurface(256, 256, 1);
    cEdChara def;
    cTestActor a;
    PlaceDrawn(a, def);
    EXPECT_EQ(1, a.DrawDistanceRange(m_lpTarget, Distance(6, 5, 0), 0, FALSE, lpWork));
    const std::vector<int> row = Row(216, Pal(208));
    ASSERT_FALSE(row.empty());
    EXPECT_GE(row.front(), 236);
    EXPECT_LE(row.front(), 238);
    EXPECT_GE(row.back(), 393);
    EXPECT_LE(row.back(), 395);
    EXPECT_EQ(Rgb(BLACK), Px(316, 216)); // the keyed inside lets the screen show
}
