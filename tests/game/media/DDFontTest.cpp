#include "framework/Base.h"
#include "game/media/DDFont.h"

#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDContext.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

struct BLTCALL {
    DDSURFACEDATA* lpDst;
    int x, y, w, h;
    DDSURFACEDATA* lpSrc;
    int sx, sy;
};
std::vector<BLTCALL> s_vBlts;
std::vector<BLTCALL> s_vFramed;

int RecordBltFast(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int)
{
    s_vBlts.push_back(BLTCALL{ lpDst, x, y, w, h, lpSrc, sx, sy });
    return 1;
}

void RecordBltFramed(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int, DWORD)
{
    s_vFramed.push_back(BLTCALL{ lpDst, x, y, w, h, lpSrc, 0, 0 });
}

char s_szFace[] = "ＭＳ ゴシック";

// The graphics layer in a window (Direct3D or DirectDraw by the parameter),
// palette colour 241 white, copies recorded.
class cDDFontTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        s_vBlts.clear();
        s_vFramed.clear();
        ASSERT_TRUE(StartWindowed(GetParam(), m_Window.Handle()));
        g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
        SetFontBlitFuncs(RecordBltFast, RecordBltFramed);
    }
    void TearDown() override
    {
        SetFontBlitFuncs(nullptr, nullptr);
        m_Font.reset();
        DDReleaseAll();
        ResetFrameworkState();
    }
    Font& MakeFont(int nCell, int nCacheMode, DDSURFACEDATA* lpWindow = nullptr, DDSURFACEDATA* lpSymbol = nullptr)
    {
        m_Font.reset(new Font());
        m_Font->Create(s_szFace, 0, nCell, nCell, nCell, 241, lpWindow, 1, 240, lpSymbol, nCacheMode);
        return *m_Font;
    }
    bool Direct3D() const { return GetParam() != 0; }
    cDDTestWindow m_Window;
    std::unique_ptr<Font> m_Font;
};

TEST_P(cDDFontTest, CacheCellCountsFollowTheMode)
{
    EXPECT_EQ(258, CountTextChars(g_FullCacheGlyphs));
    Font& font = MakeFont(10, 1);
    ASSERT_NE(nullptr, font.m_lpFastFont_Half);
    ASSERT_NE(nullptr, font.m_lpFastFont_Full);
    EXPECT_EQ(16, font.m_lpFastFont_Half->nColumns);
    EXPECT_EQ(16, font.m_lpFastFont_Half->nRows);
    EXPECT_EQ(32, font.m_lpFastFont_Full->nColumns);
    EXPECT_EQ(Direct3D() ? 32 : 30, font.m_lpFastFont_Full->nRows);
    EXPECT_EQ(Direct3D() ? 1024 : 960, font.m_lpFastFont_Full->nCapacity);
    EXPECT_EQ(258, font.m_lpFastFont_Full->nCount);
    EXPECT_EQ(320, font.m_lpFastFont_Full->Surface.nWidth);
    // Glyph k sits in column k mod 32, row k / 32.
    const FASTGLYPH* lpA = font.m_lpFastFont_Full->FindGlyph("Ａ");
    ASSERT_NE(nullptr, lpA);
    EXPECT_EQ(36, lpA->nIndex);
    EXPECT_EQ(40, lpA->x);
    EXPECT_EQ(10, lpA->y);
}

TEST_P(cDDFontTest, CacheModeZeroOrNoCellSizeBuildsNoCaches)
{
    Font& font = MakeFont(16, 0);
    EXPECT_EQ(nullptr, font.m_lpFastFont_Half);
    EXPECT_EQ(nullptr, font.m_lpFastFont_Full);
    Font proportional;
    proportional.Create(s_szFace, 0, 16, 0, 16, 241, nullptr, 1, 240, nullptr, 2);
    EXPECT_EQ(0, proportional.nCacheMode);
    EXPECT_EQ(nullptr, proportional.m_lpFastFont_Full);
}

TEST_P(cDDFontTest, CachedCharactersAreCopiedAndNewOnesAppendedOnce)
{
    Font& font = MakeFont(16, 1);
    FastFont* lpFull = font.m_lpFastFont_Full;
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 128, 32, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    s_vBlts.clear();
    font.DrawText(&target, 5, 7, "Ａ", 1);
    font.DrawText(&target, 5, 7, "Ａ", 1);
    EXPECT_EQ(258, lpFull->nCount);
    const FASTGLYPH* lpA = lpFull->FindGlyph("Ａ");
    int nCopies = 0;
    for (const BLTCALL& b : s_vBlts) {
        if (b.lpSrc == &lpFull->Surface) {
            nCopies++;
            EXPECT_EQ(&target, b.lpDst);
            EXPECT_EQ(5, b.x);
            EXPECT_EQ(7, b.y);
            EXPECT_EQ(lpA->x, b.sx);
            EXPECT_EQ(lpA->y, b.sy);
            EXPECT_EQ(16, b.w);
        }
    }
    EXPECT_EQ(2, nCopies);

    font.DrawText(&target, 0, 0, "漢", 1);
    ASSERT_EQ(259, lpFull->nCount);
    const FASTGLYPH* lpKanji = lpFull->FindGlyph("漢");
    ASSERT_NE(nullptr, lpKanji);
    EXPECT_EQ(258, lpKanji->nIndex);
    s_vBlts.clear();
    font.DrawText(&target, 0, 0, "漢", 1);
    EXPECT_EQ(259, lpFull->nCount);
    bool bCopied = false;
    for (const BLTCALL& b : s_vBlts) {
        bCopied = bCopied || (b.lpSrc == &lpFull->Surface && b.sx == lpKanji->x && b.sy == lpKanji->y);
    }
    EXPECT_TRUE(bCopied);
}

TEST_P(cDDFontTest, SingleByteCodesCopyTheirOwnCell)
{
    Font& font = MakeFont(16, 1);
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 128, 64, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    s_vBlts.clear();
    font.DrawText(&target, 10, 20, "A z\nB", 1);
    std::vector<BLTCALL> v;
    for (const BLTCALL& b : s_vBlts) {
        if (b.lpSrc == &font.m_lpFastFont_Half->Surface) {
            v.push_back(b);
        }
    }
    ASSERT_EQ(3u, v.size());
    // 'A' 0x41 is cell (1, 4); the space draws nothing; 'z' 0x7A is (10, 7).
    EXPECT_EQ(16, v[0].sx);
    EXPECT_EQ(64, v[0].sy);
    EXPECT_EQ(10, v[0].x);
    EXPECT_EQ(160, v[1].sx);
    EXPECT_EQ(112, v[1].sy);
    EXPECT_EQ(42, v[1].x);
    EXPECT_EQ(10, v[2].x);
    EXPECT_EQ(36, v[2].y);
}

TEST_P(cDDFontTest, FullCacheDrawsMissingGlyphsDirectly)
{
    // 100-pixel cells: a 10 x 4 cache under DirectDraw, 10 x 10 under Direct3D.
    Font& font = MakeFont(100, 1);
    FastFont* lpFull = font.m_lpFastFont_Full;
    EXPECT_EQ(lpFull->nCapacity, lpFull->nCount);
    s_vBlts.clear();
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 200, 100, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    font.DrawText(&target, 0, 0, "漢", 1);
    EXPECT_EQ(lpFull->nCapacity, lpFull->nCount);
    for (const BLTCALL& b : s_vBlts) {
        EXPECT_NE(&lpFull->Surface, b.lpSrc);
    }
}

TEST_P(cDDFontTest, TextSizeIsWidestLineByLineCount)
{
    Font& font = MakeFont(16, 0);
    struct { const char* lpText; LONG cx, cy; } cases[] = {
        { "ab\ncde", 48, 32 }, { "", 0, 16 }, { "x\n", 16, 32 }, { "漢字\na", 32, 32 }, { "\n\n", 0, 48 },
    };
    for (const auto& c : cases) {
        SIZE size = font.GetTextSize(c.lpText);
        EXPECT_EQ(c.cx, size.cx) << c.lpText;
        EXPECT_EQ(c.cy, size.cy) << c.lpText;
    }
    std::string strLong(2000, 'w');
    EXPECT_EQ(511 * 16, font.GetTextSize(strLong.c_str()).cx);
}

TEST_P(cDDFontTest, SymbolLettersCopySymbolCellsInsteadOfLetters)
{
    DDSURFACEDATA symbols;
    ASSERT_TRUE(DDCreateSurface(&symbols, 26 * 16, 16, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    Font& font = MakeFont(16, 1, nullptr, &symbols);
    EXPECT_EQ(1, font.bSymbols);
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 128, 32, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    s_vBlts.clear();
    font.DrawText(&target, 4, 2, "ab", 0);
    std::vector<BLTCALL> v;
    for (const BLTCALL& b : s_vBlts) {
        EXPECT_NE(&font.m_lpFastFont_Half->Surface, b.lpSrc) << "no letter is drawn";
        if (b.lpSrc == &symbols) {
            v.push_back(b);
        }
    }
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(0, v[0].sx);
    EXPECT_EQ(4, v[0].x);
    EXPECT_EQ(16, v[1].sx);
    EXPECT_EQ(20, v[1].x);
    EXPECT_EQ(2, v[1].y);
}

TEST_P(cDDFontTest, WindowsCentreOnTheSkinAndFitTheText)
{
    DDSURFACEDATA skin;
    ASSERT_TRUE(DDCreateSurface(&skin, 640, 480, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    Font& font = MakeFont(16, 0, &skin);
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 640, 480, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    font.DrawWindow(&target, 10000, 40, 200, 100);
    ASSERT_EQ(1u, s_vFramed.size());
    EXPECT_EQ(220, s_vFramed[0].x);
    EXPECT_EQ(40, s_vFramed[0].y);
    EXPECT_EQ(&skin, s_vFramed[0].lpSrc);
    font.DrawTextBox(&target, 10, 10000, 0, 0, "abc\nde", 8);
    ASSERT_EQ(2u, s_vFramed.size());
    EXPECT_EQ(8 + 48, s_vFramed[1].w);
    EXPECT_EQ(32, s_vFramed[1].h);
    EXPECT_EQ(240 - 16, s_vFramed[1].y);
}

TEST_P(cDDFontTest, FontsFallBackToAnInstalledJapaneseFace)
{
    Font& font = MakeFont(16, 0);
    if (Direct3D()) {
        ASSERT_NE(nullptr, font.lpD3DXFont);
        ASSERT_NE(nullptr, font.lpSprite);
        return;
    }
    ASSERT_TRUE(font.hFont.IsValid());
    cMemoryDC hDC(CreateCompatibleDC(nullptr));
    cSelectObject select(hDC.Get(), font.hFont.Get());
    EXPECT_EQ(SHIFTJIS_CHARSET, GetTextCharset(hDC.Get()));
    SIZE size = {};
    GetTextExtentPoint32A(hDC.Get(), "漢", 2, &size);
    EXPECT_GT(size.cx, 0);
}

TEST_P(cDDFontTest, FormattedTextIsCutToItsBuffer)
{
    Font& font = MakeFont(16, 0);
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 640, 480, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    std::string strLong(3000, 'w');
    font.DrawTextF(&target, 0, 0, "%s", strLong.c_str());
    DDSURFACEDATA skin;
    ASSERT_TRUE(DDCreateSurface(&skin, 64, 64, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    font.lpWindowSurface = &skin;
    s_vFramed.clear();
    font.DrawTextBoxF(&target, 0, 0, 0, 0, "%s", strLong.c_str());
    ASSERT_EQ(1u, s_vFramed.size());
    EXPECT_EQ(511 * 16, s_vFramed[0].w);
}

INSTANTIATE_TEST_SUITE_P(Modes, cDDFontTest, testing::Values(0, 1),
    [](const testing::TestParamInfo<int>& info) { return info.param ? "Direct3D" : "DirectDraw"; });

// Glyphs drawn straight onto a Direct3D render target show up as pixels.
TEST(cDDFontDrawTest, Direct3DTextReachesTheRenderTarget)
{
    ResetFrameworkState();
    cDDTestWindow window;
    ASSERT_TRUE(StartWindowed(1, window.Handle()));
    g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
    {
        Font font;
        font.Create(s_szFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 0);
        DDSURFACEDATA target;
        ASSERT_TRUE(DDCreateSurface(&target, 64, 32, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
        DDFillSurfaceColor(&target, 0xFF000000);
        DWORD dwBack = ReadPixel(&target, 0, 0);
        font.DrawText(&target, 0, 0, "漢A", 1);
        int nLit = 0;
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < 32; x++) {
                nLit += ReadPixel(&target, x, y) != dwBack;
            }
        }
        EXPECT_GT(nLit, 10);
        int nBelow = 0;
        for (int x = 0; x < 64; x++) {
            nBelow += ReadPixel(&target, x, 24) != dwBack;
        }
        EXPECT_EQ(0, nBelow);
    }
    DDReleaseAll();
    ResetFrameworkState();
}

} // namespace

namespace {

// The three fonts of the built-in table with their digit strips.
TEST(cDDFontTableTest, BuiltinFontsAndDigitStrips)
{
    ResetFrameworkState();
    cDDTestWindow window;
    ASSERT_TRUE(StartWindowed(1, window.Handle()));
    g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
    {
        Font fonts[BUILTIN_FONT_COUNT];
        size_t nListed = GetFontList().size();
        EXPECT_EQ(1, CreateFonts(fonts, g_FontInfoTable, BUILTIN_FONT_COUNT));
        EXPECT_EQ(nListed + 3, GetFontList().size());
        EXPECT_NE(nullptr, fonts[0].m_lpFastFont_Full);
        EXPECT_NE(nullptr, fonts[1].m_lpFastFont_Full);
        EXPECT_EQ(nullptr, fonts[2].m_lpFastFont_Full);
        EXPECT_EQ(fonts[0].nId + 1, fonts[1].nId);
        EXPECT_EQ(&g_BuiltinSurfaces[BUILTIN_WINDOW], fonts[1].lpWindowSurface);
        EXPECT_EQ(0xFFFFFFFFu, fonts[2].dwTextColor);

        DDSURFACEDATA digits[BUILTIN_FONT_COUNT];
        EXPECT_EQ(1, CreateDigitSurfaces(digits, g_DigitSurfaceTable, BUILTIN_FONT_COUNT, fonts, g_FontInfoTable));
        const int widths[] = { 100, 160, 320 };
        for (int i = 0; i < BUILTIN_FONT_COUNT; i++) {
            EXPECT_EQ(widths[i], digits[i].nWidth) << i;
            EXPECT_EQ(g_FontInfoTable[i].nCellHeight, digits[i].nHeight) << i;
        }
        // Font 2 has no caches: its digits are drawn straight onto the strip.
        int nLit = 0;
        DWORD dwBack = ReadPixel(&digits[2], 0, 31);
        for (int x = 0; x < 320; x += 2) {
            for (int y = 0; y < 32; y += 2) {
                nLit += ReadPixel(&digits[2], x, y) != dwBack;
            }
        }
        EXPECT_GT(nLit, 20);
    }
    EXPECT_TRUE(GetFontList().empty());
    DDReleaseAll();
    ResetFrameworkState();
}

TEST(cDDFontTableTest, RestoreRendersLostCachesAgain)
{
    ResetFrameworkState();
    cDDTestWindow window;
    ASSERT_TRUE(StartWindowed(1, window.Handle()));
    {
        Font font;
        font.Create(s_szFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 1);
        ASSERT_NE(nullptr, font.m_lpFastFont_Full);
        font.m_lpFastFont_Full->AddGlyph("漢");
        font.m_lpFastFont_Full->Surface.bContentLost = 1;
        font.Restore();
        EXPECT_EQ(0, font.m_lpFastFont_Full->Surface.bContentLost);
        EXPECT_EQ(259, font.m_lpFastFont_Full->nCount);
        // The kanji's cell now holds its glyph; the last cell of the sheet stays empty.
        const FASTGLYPH* lpGlyph = font.m_lpFastFont_Full->FindGlyph("漢");
        ASSERT_NE(nullptr, lpGlyph);
        int nLit = 0;
        DDSURFACEDATA& sheet = font.m_lpFastFont_Full->Surface;
        DWORD dwBack = ReadPixel(&sheet, sheet.nWidth - 1, sheet.nHeight - 1);
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < 16; x++) {
                nLit += ReadPixel(&font.m_lpFastFont_Full->Surface, lpGlyph->x + x, lpGlyph->y + y) != dwBack;
            }
        }
        EXPECT_GT(nLit, 5);
    }
    DDReleaseAll();
    ResetFrameworkState();
}

} // namespace

namespace {

class cDDFontWorkTest : public cDDFontTest {};

TEST_P(cDDFontWorkTest, TextForAnOffScreenTargetIsComposedInWork)
{
    Font& font = MakeFont(16, 0);
    DDSURFACEDATA target;
    // Under Direct3D a system-memory texture; under DirectDraw every target.
    ASSERT_TRUE(DDCreateSurface(&target, 128, 64, 1, 1, DTMEMORYTYPE_SYSTEM, 0, 0));
    s_vBlts.clear();
    font.DrawText(&target, 3, 4, "ab\ncde", 1);
    ASSERT_EQ(1u, s_vBlts.size());
    EXPECT_EQ(&font.Work, s_vBlts[0].lpSrc);
    EXPECT_EQ(&target, s_vBlts[0].lpDst);
    EXPECT_EQ(3, s_vBlts[0].x);
    EXPECT_EQ(4, s_vBlts[0].y);
    EXPECT_EQ(48, s_vBlts[0].w);
    EXPECT_EQ(32, s_vBlts[0].h);
    EXPECT_EQ(0, s_vBlts[0].sx);
}

// A text whose glyphs all come from the caches is copied cell by cell; the
// work surface takes no part (its clear and copy are what a frame's texts
// cost under DirectDraw).
TEST_P(cDDFontWorkTest, TextFromTheCachesIsCopiedWithoutTheWorkSurface)
{
    Font& font = MakeFont(16, 1);
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 128, 64, 1, 1, DTMEMORYTYPE_SYSTEM, 0, 0));
    font.DrawText(&target, 3, 4, "Ａb", 1);
    s_vBlts.clear();
    font.DrawText(&target, 3, 4, "Ａb\n1", 1);
    ASSERT_EQ(3u, s_vBlts.size());
    for (const BLTCALL& b : s_vBlts) {
        EXPECT_NE(&font.Work, b.lpSrc);
        EXPECT_EQ(&target, b.lpDst);
    }
    EXPECT_EQ(&font.m_lpFastFont_Full->Surface, s_vBlts[0].lpSrc);
    EXPECT_EQ(&font.m_lpFastFont_Half->Surface, s_vBlts[1].lpSrc);
    EXPECT_EQ(19, s_vBlts[1].x);
    EXPECT_EQ(20, s_vBlts[2].y);
}

TEST_P(cDDFontWorkTest, RenderTargetsAreDrawnOnDirectly)
{
    if (!Direct3D()) {
        return;
    }
    Font& font = MakeFont(16, 0);
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 128, 64, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    s_vBlts.clear();
    font.DrawText(&target, 3, 4, "ab", 1);
    EXPECT_TRUE(s_vBlts.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, cDDFontWorkTest, testing::Values(0, 1),
    [](const testing::TestParamInfo<int>& info) { return info.param ? "Direct3D" : "DirectDraw"; });

// The leftmost lit column of a text drawn on a Direct3D render target.
int LeftmostLit(Font& font, const char* lpText)
{
    DDSURFACEDATA target;
    if (!DDCreateSurface(&target, 64, 32, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
        return -1;
    }
    DDFillSurfaceColor(&target, 0xFF000000);
    DWORD dwBack = ReadPixel(&target, 63, 31);
    font.DrawText(&target, 0, 0, lpText, 1);
    for (int x = 0; x < 64; x++) {
        for (int y = 0; y < 16; y++) {
            if (ReadPixel(&target, x, y) != dwBack) {
                return x;
            }
        }
    }
    return -1;
}

TEST(cDDFontBracketTest, ProportionalGothicShiftsBracketsAQuarterCell)
{
    ResetFrameworkState();
    cDDTestWindow window;
    ASSERT_TRUE(StartWindowed(1, window.Handle()));
    g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
    {
        char szGothic[] = "ＭＳ ゴシック";
        char szPGothic[] = "ＭＳ Ｐゴシック";
        Font plain, proportional;
        plain.Create(szGothic, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 0);
        proportional.Create(szPGothic, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 0);
        int nPlain = LeftmostLit(plain, "（");
        ASSERT_GE(nPlain, 0);
        EXPECT_EQ(nPlain + 4, LeftmostLit(proportional, "（"));
        EXPECT_EQ(LeftmostLit(plain, "Ａ"), LeftmostLit(proportional, "Ａ"));
        // Centred glyphs are not shifted.
        proportional.bCentreGlyphs = 1;
        plain.bCentreGlyphs = 1;
        EXPECT_EQ(LeftmostLit(plain, "（"), LeftmostLit(proportional, "（"));
    }
    DDReleaseAll();
    ResetFrameworkState();
}

} // namespace
