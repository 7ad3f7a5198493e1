#include "framework/Base.h"
#include "game/media/DDFont.h"

#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "tests/game/media/DDDrawFixture.h"

namespace {

const DWORD BLUE = 0xFF0000FF;
const DWORD RED = 0xFFFF0000;

char s_szFace[] = "ＭＳ ゴシック";

// Text drawn through the blit layer with a 16-pixel white font, read back.
class cDDFontPixelTest : public cDDDrawFixture {
protected:
    void TearDown() override
    {
        m_Font.reset();
        cDDDrawFixture::TearDown();
    }
    // The layer as start-up leaves it: palette entry 0 is the transparent
    // colour, black, and 241 is white.
    bool StartLayer(bool bDirect3D)
    {
        if (!Start(bDirect3D)) {
            return false;
        }
        g_DD.Palette[0] = PALETTEENTRY{ 0, 0, 0, 0 };
        g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
        DDSetTransmit(0, 0, 0);
        return true;
    }
    void MakeFont(int nCacheMode, DDSURFACEDATA* lpSymbols = nullptr)
    {
        m_Font.reset(new Font());
        m_Font->Create(s_szFace, 0, 16, 16, 16, 241, nullptr, 1, 240, lpSymbols, nCacheMode);
    }
    DDSURFACEDATA* BlueTarget(int nDTMemory)
    {
        DDSURFACEDATA* lpSD = NewSurface(96, 48, 0, nDTMemory);
        if (lpDTCon && nDTMemory == DTMEMORYTYPE_SYSTEM) {
            Paint(lpSD, [](int, int) { return BLUE; });
        } else {
            DDFillSurfaceColor(lpSD, lpDTCon ? BLUE : 0x0000FF);
        }
        return lpSD;
    }
    // Pixels of the rectangle whose colour is not the one given.
    int CountOther(DDSURFACEDATA* lpSD, int x0, int y0, int nWidth, int nHeight, DWORD dwColor)
    {
        std::vector<DWORD> v = ReadAll(lpSD);
        int nCount = 0;
        for (int y = y0; y < y0 + nHeight; y++) {
            for (int x = x0; x < x0 + nWidth; x++) {
                nCount += Rgb(v[y * lpSD->nWidth + x]) != Rgb(dwColor);
            }
        }
        return nCount;
    }
    std::unique_ptr<Font> m_Font;
};

struct TEXTCASE {
    const char* lpName;
    bool bDirect3D;
    int nCacheMode;
    int nDTMemory;
};

const TEXTCASE g_TextCases[] = {
    { "DirectDrawDrawn", false, 0, DTMEMORYTYPE_VIDEO_RT },
    { "DirectDrawCached", false, 1, DTMEMORYTYPE_VIDEO_RT },
    { "Direct3DCachedRenderTarget", true, 1, DTMEMORYTYPE_VIDEO_RT },
    { "Direct3DCachedSystemMemory", true, 1, DTMEMORYTYPE_SYSTEM },
    { "Direct3DDrawnSystemMemory", true, 0, DTMEMORYTYPE_SYSTEM },
};

class cDDFontTextPixelTest : public cDDFontPixelTest, public testing::WithParamInterface<TEXTCASE> {};

// Glyphs land in their cells; the space's cell and everything beyond the text
// keep the background (the composed text is copied keyed).
TEST_P(cDDFontTextPixelTest, TextArrivesInItsCellsOnly)
{
    const TEXTCASE& c = GetParam();
    ASSERT_TRUE(StartLayer(c.bDirect3D));
    MakeFont(c.nCacheMode);
    DDSURFACEDATA* lpDst = BlueTarget(c.nDTMemory);
    m_Font->DrawText(lpDst, 8, 8, "漢 A\nＢ", 1);
    EXPECT_GT(CountOther(lpDst, 8, 8, 16, 16, BLUE), 10) << "漢";
    EXPECT_EQ(0, CountOther(lpDst, 24, 8, 16, 16, BLUE)) << "space";
    EXPECT_GT(CountOther(lpDst, 40, 8, 16, 16, BLUE), 5) << "A";
    EXPECT_GT(CountOther(lpDst, 8, 24, 16, 16, BLUE), 5) << "Ｂ";
    EXPECT_EQ(0, CountOther(lpDst, 24, 24, 32, 16, BLUE)) << "after the short line";
    EXPECT_EQ(0, CountOther(lpDst, 0, 0, 96, 8, BLUE)) << "above";
    EXPECT_EQ(0, CountOther(lpDst, 56, 8, 40, 40, BLUE)) << "right";
}

INSTANTIATE_TEST_SUITE_P(Cases, cDDFontTextPixelTest, testing::ValuesIn(g_TextCases),
    [](const testing::TestParamInfo<TEXTCASE>& info) { return info.param.lpName; });

// Symbol letters copy their cells of the symbol sheet, also when the text is
// composed in the work surface first.
TEST_P(cDDFontTextPixelTest, SymbolLettersShowTheirSymbolCells)
{
    const TEXTCASE& c = GetParam();
    ASSERT_TRUE(StartLayer(c.bDirect3D));
    const DWORD GREEN = 0xFF00FF00;
    DDSURFACEDATA* lpSymbols = NewSurface(26 * 16, 16, 1);
    Paint(lpSymbols, [&](int x, int) { return (x < 16 ? RED : GREEN) & (lpDTCon ? 0xFFFFFFFF : 0xFFFFFF); });
    MakeFont(c.nCacheMode, lpSymbols);
    DDSURFACEDATA* lpDst = BlueTarget(c.nDTMemory);
    m_Font->DrawText(lpDst, 8, 8, "ab", 0);
    EXPECT_EQ(0, CountOther(lpDst, 8, 8, 16, 16, RED));
    EXPECT_EQ(0, CountOther(lpDst, 24, 8, 16, 16, GREEN));
    EXPECT_EQ(0, CountOther(lpDst, 40, 8, 16, 16, BLUE));
}

// A text runs in a draw batch of its own: it is drawn when the call returns,
// even inside a caller's open batch, whether its glyphs are copied from the
// caches or drawn, and copies the caller queued before it are drawn later,
// over it, when the caller's batch ends.
TEST_F(cDDFontPixelTest, TextInsideAnOpenBatchIsDrawnWhenTheCallReturns)
{
    ASSERT_TRUE(StartLayer(true));
    DDSURFACEDATA* lpRed = NewSurface(32, 16);
    DDFillSurfaceColor(lpRed, RED);
    for (int nCacheMode : { 1, 0 }) {
        SCOPED_TRACE(nCacheMode ? "cached" : "drawn");
        MakeFont(nCacheMode);
        DDSURFACEDATA* lpDst = BlueTarget(DTMEMORYTYPE_VIDEO_RT);
        DDBeginBatch(0);
        DDBltFast(lpDst, 48, 0, 32, 16, lpRed, 0, 0, 0);
        m_Font->DrawText(lpDst, 8, 0, "AＡ", 1);
        m_Font->DrawText(lpDst, 48, 0, "BＢ", 1);
        EXPECT_GT(CountOther(lpDst, 8, 0, 32, 16, BLUE), 10) << "before the caller's batch ends";
        EXPECT_GT(CountOther(lpDst, 48, 0, 32, 16, BLUE), 10);
        EXPECT_EQ(32 * 16, CountOther(lpDst, 48, 0, 32, 16, RED)) << "the red copy waits";
        DDEndBatch();
        EXPECT_EQ(0, CountOther(lpDst, 48, 0, 32, 16, RED)) << "the earlier copy lies over the text";
        EXPECT_GT(CountOther(lpDst, 8, 0, 32, 16, BLUE), 10);
        EXPECT_EQ(nullptr, g_DDBatchStack.lpCurrent);
    }
}

} // namespace
