#include "framework/Base.h"
#include "game/actors/ActorDraw.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "tests/game/media/DDDrawFixture.h"

namespace {

const DWORD RED = 0xFFFF0000;
const DWORD GREEN = 0xFF00FF00;
const DWORD BLUE = 0xFF0000FF;
const DWORD BLACK = 0xFF000000;

class cActorDrawTest : public cDDDrawFixture {
protected:
    // A 2 × 2-cell character sheet: cell (0, 0) red, the others green; its
    // mirrored copy blue; a black 640 × 480 target.
    void Prepare(bool bDirect3D = false)
    {
        ASSERT_TRUE(Start(bDirect3D));
        m_lpSheet = NewSurface(64, 64, 1);
        m_lpMirror = NewSurface(64, 64, 1);
        m_lpTarget = NewSurface(640, 480);
        Paint(m_lpSheet, [](int x, int y) { return x < 32 && y < 32 ? RED : GREEN; });
        Paint(m_lpMirror, [](int, int) { return BLUE; });
        Clear();
        m_Sheets.m_pChara[0] = m_lpSheet;
        m_Sheets.m_pCharaMirror[0] = m_lpMirror;
        m_Source.m_pSurface = m_lpSheet;
        m_Source.m_pAlt = m_lpMirror;
        m_Draw.m_pTarget = m_lpTarget;
        m_Draw.m_pSheets = &m_Sheets;
        m_Draw.L = m_Draw.T = 100;
    }
    void CheckEveryKind();
    void Clear() { Paint(m_lpTarget, [](int, int) { return BLACK; }); }
    DWORD Px(int x, int y) { return Rgb(At(m_lpTarget, x, y)); }
    int Count(DWORD dwColour)
    {
        int n = 0;
        for (DWORD p : ReadAll(m_lpTarget)) {
            n += Rgb(p) == Rgb(dwColour);
        }
        return n;
    }

    DDSURFACEDATA* m_lpSheet = nullptr;
    DDSURFACEDATA* m_lpMirror = nullptr;
    DDSURFACEDATA* m_lpTarget = nullptr;
    cDrawSheets m_Sheets;
    cImageSource m_Source;
    cEffectDraw m_Draw;
    cEffectDrawState m_Run;
};

} // namespace

TEST_F(cActorDrawTest, CharacterFramesComeFromTheSheetOfTheirFacingAndFallBackToTheFirstCell)
{
    Prepare();
    cImageSource s;
    ASSERT_TRUE(SelectGraphic(s, m_Sheets, GRAPHIC_KIND_CHARA, 1, 0, 1, 1));
    EXPECT_EQ(m_lpSheet, s.m_pSurface);
    EXPECT_EQ(m_lpMirror, s.m_pAlt);
    EXPECT_EQ(32, s.m_nSrcX);
    EXPECT_EQ(32, s.m_nSrcY);
    ASSERT_TRUE(SelectGraphic(s, m_Sheets, GRAPHIC_KIND_CHARA, 0, 0, 0, 0));
    EXPECT_EQ(m_lpMirror, s.m_pSurface);
    // Frame 2 lies past the 64-pixel sheet; number 200 names sheet 13, which
    // no game has: both draw the first sheet's first cell.
    for (int n : { 0, 200 }) {
        ASSERT_TRUE(SelectGraphic(s, m_Sheets, GRAPHIC_KIND_CHARA, n, 1, 1, 1)) << n;
        EXPECT_EQ(m_lpSheet, s.m_pSurface);
        EXPECT_EQ(0, s.m_nSrcX);
        EXPECT_EQ(0, s.m_nSrcY);
    }
}

// A block cell (no object) shows a character graphic's frames 0..19 from the
// plain sheet and frames from 20 on as frame - 20 from the mirrored copy;
// other kinds take their frame as it is.
TEST_F(cActorDrawTest, ABlockCellsCharacterFramesFromTwentyOnComeFromTheMirroredCopy)
{
    Prepare();
    const struct {
        int nFrame;
        bool bMirror;
        int nSrcX;
    } cases[] = { { 0, false, 0 }, { 1, false, 32 }, { 20, true, 0 }, { 21, true, 32 } };
    for (const auto& k : cases) {
        cImageSource s;
        ASSERT_TRUE(SelectCellGraphic(s, m_Sheets, GRAPHIC_KIND_CHARA, 1, k.nFrame)) << k.nFrame;
        EXPECT_EQ(k.bMirror ? m_lpMirror : m_lpSheet, s.m_pSurface) << k.nFrame;
        EXPECT_EQ(k.nSrcX, s.m_nSrcX) << k.nFrame;
        EXPECT_EQ(32, s.m_nSrcY) << k.nFrame;
    }
}

TEST_F(cActorDrawTest, AMissingSheetOrSpecialBitmapGivesNoImageInsteadOfAReadOutsideIt)
{
    Prepare();
    cImageSource s;
    const struct {
        int nKind, nNumber;
    } cases[] = { { GRAPHIC_KIND_BLOCK, 0 },   { GRAPHIC_KIND_ITEM, 3 },     { GRAPHIC_KIND_SHOT, 0 },
                  { GRAPHIC_KIND_SPECIAL, 0 }, { GRAPHIC_KIND_SPECIAL, -1 }, { 7, 0 } };
    for (const auto& c : cases) {
        EXPECT_FALSE(SelectGraphic(s, m_Sheets, c.nKind, c.nNumber, 0, 0, 1)) << c.nKind << "," << c.nNumber;
        EXPECT_EQ(nullptr, s.m_pSurface);
    }
    // A special bitmap the game has, in large cells of 2: frame 9 of a
    // 16 / 2 = 8-cell row is at (1 × 64, 1 × 64); the sheet is too small.
    m_Sheets.m_vSpecial = { m_lpSheet };
    m_Sheets.m_vSpecialMirror = { m_lpMirror };
    m_Sheets.m_vSpecialCell = { 2 };
    EXPECT_FALSE(SelectGraphic(s, m_Sheets, GRAPHIC_KIND_SPECIAL, 0, 0, 9, 1));
    ASSERT_TRUE(SelectGraphic(s, m_Sheets, GRAPHIC_KIND_SPECIAL, 0, 0, 0, 1));
    EXPECT_EQ(2, s.m_nScale);
    // Nothing is drawn without an image.
    cImageSource none;
    EXPECT_EQ(0, DrawCharaEffect(0, m_Draw, none, m_Run, FALSE, TRUE));
    EXPECT_EQ(0, Count(RED) + Count(GREEN));
}

TEST_F(cActorDrawTest, EveryEffectKindDrawsTheCellAndNothingOfItsNeighbours)
{
    Prepare();
    CheckEveryKind();
}

TEST_F(cActorDrawTest, EveryEffectKindDrawsTheCellUnderDirect3D)
{
    Prepare(true);
    CheckEveryKind();
}

void cActorDrawTest::CheckEveryKind()
{
    // Values for the main case of each kind: no spread, no turn, a radius
    // covering the cell, the normal size, a mosaic of 4, a blur of 1.
    const double values[CHARA_EFFECT_KINDS] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 32, 100, 1, 0, 4, 1 };
    m_Draw.P4 = 1;
    m_Draw.P5 = 4;
    for (int k = 0; k < CHARA_EFFECT_KINDS; k++) {
        Clear();
        m_Run = cEffectDrawState();
        m_Run.m_dValue = values[k];
        m_Run.m_nPhase = 1; // the blink drawn, the translucence's other phase
        if (k == 14) {
            m_Run.m_nPhase = 0;
        }
        EXPECT_EQ(0, DrawCharaEffect(k, m_Draw, m_Source, m_Run, FALSE, TRUE)) << k;
        EXPECT_NE(0u, Px(116, 116) & 0xFF0000) << "kind " << k;
        EXPECT_EQ(0, Count(GREEN)) << "kind " << k;
        EXPECT_EQ(Rgb(BLACK), Px(99, 116)) << "kind " << k;
        EXPECT_EQ(Rgb(BLACK), Px(132, 116)) << "kind " << k;
    }
}

TEST_F(cActorDrawTest, PlainDrawingCopiesTheCellAtTheRectangle)
{
    Prepare();
    DrawCharaEffect(0, m_Draw, m_Source, m_Run, FALSE, TRUE);
    EXPECT_EQ(32 * 32, Count(RED));
    EXPECT_EQ(Rgb(RED), Px(100, 100));
    EXPECT_EQ(Rgb(RED), Px(131, 131));
}

TEST_F(cActorDrawTest, MagnifyAt32IsTheNormalSizeAndAt16ShrinksEightPixelsEachSide)
{
    Prepare();
    m_Run.m_dValue = 32;
    DrawCharaEffect(11, m_Draw, m_Source, m_Run, FALSE, TRUE);
    EXPECT_EQ(32 * 32, Count(RED));
    Clear();
    m_Run.m_dValue = 16;
    DrawCharaEffect(11, m_Draw, m_Source, m_Run, FALSE, TRUE);
    EXPECT_EQ(16 * 16, Count(RED));
    EXPECT_EQ(Rgb(RED), Px(108, 108));
    EXPECT_EQ(Rgb(RED), Px(123, 123));
    EXPECT_EQ(Rgb(BLACK), Px(107, 108));
    EXPECT_EQ(Rgb(BLACK), Px(124, 123));
}

TEST_F(cActorDrawTest, BlinkOfThreeAlternatesThreeFramesAndTranslucenceTakesTheOtherPhase)
{
    Prepare();
    m_Draw.P2 = 3;
    std::string blink, half;
    for (int f = 0; f < 13; f++) {
        Clear();
        DrawCharaEffect(6, m_Draw, m_Source, m_Run, FALSE, TRUE);
        blink += Px(116, 116) == Rgb(RED) ? 'X' : '.';
    }
    m_Run = cEffectDrawState();
    for (int f = 0; f < 13; f++) {
        Clear();
        DrawCharaEffect(14, m_Draw, m_Source, m_Run, FALSE, TRUE);
        half += Px(116, 116) != Rgb(BLACK) ? 'X' : '.';
    }
    // The counter starts at 0, so the first phase lasts one frame longer.
    EXPECT_EQ("....XXX...XXX", blink);
    EXPECT_EQ("XXXX...XXX...", half);
}

TEST_F(cActorDrawTest, AnUndrawnBlinkStillKeepsItsTime)
{
    Prepare();
    m_Draw.P2 = 3;
    for (int f = 0; f < 4; f++) {
        DrawCharaEffect(6, m_Draw, m_Source, m_Run, FALSE, FALSE);
    }
    EXPECT_EQ(0, Count(RED));
    DrawCharaEffect(6, m_Draw, m_Source, m_Run, FALSE, TRUE);
    EXPECT_EQ(Rgb(RED), Px(116, 116));
}

TEST_F(cActorDrawTest, SplitStripsMoveApartByTheValue)
{
    Prepare();
    m_Draw.P4 = 2; // two strips of 16 rows
    m_Run.m_dValue = 4;
    DrawCharaEffect(2, m_Draw, m_Source, m_Run, FALSE, TRUE);
    EXPECT_EQ(32 * 32, Count(RED));
    // One strip is 4 to the left, the other 4 to the right.
    const bool bTopLeft = Px(96, 100) == Rgb(RED);
    EXPECT_EQ(bTopLeft, Px(135, 131) == Rgb(RED));
    EXPECT_NE(bTopLeft, Px(96, 131) == Rgb(RED));
    EXPECT_NE(Px(96, 100) == Rgb(RED), Px(135, 100) == Rgb(RED));
}

TEST_F(cActorDrawTest, GaugesShowTheBackgroundTheRemainingBarAndTheChangeWhileTheirTimerRuns)
{
    Prepare();
    // Rows 128, 144, 160, 176 and 192 of a 200-pixel sheet (step 16).
    const DWORD BACK = 0xFF101010, NORMAL = 0xFF202020, LOW = 0xFF303030, LOSS = 0xFF404040, GAIN = 0xFF505050;
    DDSURFACEDATA* lpGauge = NewSurface(128, 200);
    Paint(lpGauge, [&](int, int y) {
        return y >= 192 ? GAIN : y >= 176 ? LOSS : y >= 160 ? LOW : y >= 144 ? NORMAL : y >= 128 ? BACK : BLACK;
    });
    cDrawRect r;
    r.m_nLeft = 100;
    r.m_nTop = 100;
    r.m_nWidth = 32;
    struct {
        double dChange;
        BOOL bLow;
        DWORD dwBar, dwChange;
        int nChangeX;
    } cases[] = {
        { 5, FALSE, NORMAL, GAIN, 116 }, // a heal: the gained part ends the bar
        { -5, FALSE, NORMAL, LOSS, 121 }, // a loss: just after it
        { 0, TRUE, LOW, BACK, 121 },
    };
    for (const auto& c : cases) {
        Clear();
        cGauge g;
        g.m_nTimer = 120;
        g.m_nWidth = 30;
        g.m_dLoss = c.dChange;
        g.m_dShrink = c.dChange / 60;
        DrawActorGauge(m_lpTarget, lpGauge, r, g, TRUE, c.bLow, FALSE);
        // x = 100 + 16 − 25 = 91, y = 100 − 3.
        EXPECT_EQ(Rgb(c.dwBar), Px(91, 97)) << c.dChange;
        EXPECT_EQ(Rgb(c.dwBar), Px(91, 98)) << c.dChange;
        EXPECT_EQ(Rgb(c.dwChange), Px(c.nChangeX, 97)) << c.dChange;
        EXPECT_EQ(Rgb(BACK), Px(140, 97)) << c.dChange;
        EXPECT_EQ(Rgb(BLACK), Px(141, 97)) << c.dChange;
        EXPECT_EQ(Rgb(BLACK), Px(91, 99)) << c.dChange;
        EXPECT_EQ(119, g.m_nTimer);
    }
    // The SP gauge sits 4 rows higher; a dead actor or a spent timer draws none.
    Clear();
    cGauge g;
    g.m_nTimer = 1;
    g.m_nWidth = 50;
    DrawActorGauge(m_lpTarget, lpGauge, r, g, FALSE, FALSE, FALSE);
    EXPECT_EQ(Rgb(NORMAL), Px(91, 93));
    EXPECT_EQ(0, g.m_nTimer);
    Clear();
    DrawActorGauge(m_lpTarget, lpGauge, r, g, FALSE, FALSE, FALSE);
    g.m_nTimer = 5;
    DrawActorGauge(m_lpTarget, lpGauge, r, g, TRUE, FALSE, TRUE);
    EXPECT_EQ(0, Count(NORMAL) + Count(BACK));
}

// DirectDraw keeps a facing-right copy of built-in sheet n at n + 18 and
// falls back to the other one while the wanted one is not loaded; Direct3D
// keeps one sheet.
TEST_F(cActorDrawTest, SheetForFacingTakesTheLoadedCopy)
{
    Prepare();
    const int n = 20;
    DDSURFACEDATA& left = g_BuiltinSurfaces[n];
    DDSURFACEDATA& right = g_BuiltinSurfaces[n + 18];
    ASSERT_TRUE(DDCreateSurface(&left, 32, 32, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    EXPECT_EQ(n, SheetForFacing(n, TRUE));
    EXPECT_EQ(n, SheetForFacing(n, FALSE));
    ASSERT_TRUE(DDCreateSurface(&right, 32, 32, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    EXPECT_EQ(n + 18, SheetForFacing(n, TRUE));
    EXPECT_EQ(n, SheetForFacing(n, FALSE));
    DDReleaseSurface(&left);
    EXPECT_EQ(n + 18, SheetForFacing(n, FALSE));
    DDReleaseSurface(&right);
    // A copy past the table is never loaded.
    EXPECT_EQ(BUILTIN_SURFACE_COUNT - 1, SheetForFacing(BUILTIN_SURFACE_COUNT - 1, TRUE));
}

TEST_F(cActorDrawTest, SheetForFacingUnderDirect3DIsTheSheetItself)
{
    Prepare(true);
    EXPECT_EQ(20, SheetForFacing(20, TRUE));
    EXPECT_EQ(20, SheetForFacing(20, FALSE));
}

// Under Direct3D the lens is drawn in two steps: its pixels go into work
// surface 2 (a system-memory texture), centred on (r, r), and that square is
// then drawn over the image, through the third work surface when there is
// one. A 32 x 32 cell with no offset: the radius is cut to the cell, 15 (a
// rim at column 16 + 16 would lie in the next cell), and depth 8 gives K =
// 17. A 3 x 3 blue centre is magnified: along the centre row the offset 3
// reads source offset trunc(3 x 8 / sqrt(17² - 9) + 0.5) = 1 (blue), the
// offset 4 trunc(4 x 8 / sqrt(17² - 16) + 0.5) = 2 (red); drawn plainly the
// blue would end at offset 1.
TEST_F(cActorDrawTest, UnderDirect3DTheLensIsDrawnThroughTheWorkSurfaces)
{
    Prepare(true);
    Paint(m_lpSheet, [](int x, int y) {
        return x >= 32 || y >= 32 ? GREEN : std::abs(x - 16) <= 1 && std::abs(y - 16) <= 1 ? BLUE : RED;
    });
    DDSURFACEDATA* lpWork = NewSurface(128, 128, 1, DTMEMORYTYPE_SYSTEM);
    DDSURFACEDATA* lpThird = NewSurface(128, 128, 1, DTMEMORYTYPE_VIDEO_RT);
    for (bool bThird : { true, false }) {
        SCOPED_TRACE(bThird ? "through the third work surface" : "straight from work surface 2");
        Clear();
        Paint(lpWork, [](int, int) { return GREEN; });
        Paint(lpThird, [](int, int) { return GREEN; });
        m_Sheets.m_pLensWork = lpWork;
        m_Sheets.m_pLensThird = bThird ? lpThird : nullptr;
        m_Draw.P4 = m_Draw.P5 = 0;
        m_Run = cEffectDrawState();
        m_Run.m_dValue = 8;
        EXPECT_EQ(0, DrawCharaEffect(12, m_Draw, m_Source, m_Run, TRUE, TRUE));
        EXPECT_EQ(Rgb(BLUE), Px(116 + 3, 116));
        EXPECT_EQ(Rgb(RED), Px(116 + 4, 116));
        EXPECT_EQ(Rgb(BLUE), Px(116, 116 + 3));
        EXPECT_EQ(Rgb(RED), Px(116, 116 + 4));
        EXPECT_EQ(Rgb(RED), Px(100, 100));
        EXPECT_EQ(Rgb(RED), Px(131, 131));
        // The square is in work surface 2 (and the third): its outside is
        // cleared, so none of the green painted there shows on the target.
        EXPECT_EQ(Rgb(BLUE), Rgb(At(lpWork, 15 + 3, 15)));
        EXPECT_EQ(Rgb(RED), Rgb(At(lpWork, 15 + 4, 15)));
        EXPECT_EQ(bThird ? Rgb(BLUE) : Rgb(GREEN), Rgb(At(lpThird, 15 + 3, 15)));
        EXPECT_EQ(0, Count(GREEN));
        EXPECT_EQ(Rgb(BLACK), Px(99, 116));
        EXPECT_EQ(Rgb(BLACK), Px(116, 99));
    }
}
