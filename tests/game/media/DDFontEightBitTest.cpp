#include "framework/Base.h"
#include "game/media/DDFont.h"

#include "game/media/DDContext.h"
#include "game/media/DDLock.h"
#include "tests/game/media/DDDesktopRun.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

// An 8-bit display shows the working palette, which a fade may have darkened;
// glyphs rendered into a cache must still hold the text colour's own index.
// 8 bits need full screen: the check runs inside a 640×480 virtual desktop.

namespace {

const char* const FONT8_OUT_VAR = "ZT_FONT_EIGHT_BIT_OUT";
char s_szFace[] = "ＭＳ ゴシック";

// Counts the cell's pixels of index 241 and of any other index but 0.
std::string GlyphCellLine(Font& font, const char* lpChar)
{
    const FASTGLYPH* lpGlyph = font.m_lpFastFont_Full->FindGlyph(lpChar);
    if (!lpGlyph) {
        return "GLYPH8 missing";
    }
    cSurfaceLock lock;
    if (!lock.Lock(&font.m_lpFastFont_Full->Surface)) {
        return "GLYPH8 nolock";
    }
    int nText = 0, nOther = 0;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            DWORD dw = lock.Pixel(lpGlyph->x + x, lpGlyph->y + y);
            nText += dw == 241;
            nOther += dw != 241 && dw != 0;
        }
    }
    return "GLYPH8 text=" + std::string(nText > 5 ? "yes" : "no") + " other=" + std::to_string(nOther);
}

} // namespace

// Run only inside the virtual desktop, by the test below.
TEST(cDDFontEightBitChild, DISABLED_GlyphAddedWhileFaded)
{
    cDDTestWindow window(true);
    std::string strLine = "GLYPH8 noinit";
    if (DDInit(0, window.Handle(), 640, 480, 8, 0, 0, 1, 60, 1, nullptr, nullptr, 0)) {
        // Dark reds everywhere; colour 241 white in the palette, black on the
        // display (faded).
        for (int i = 0; i < 256; i++) {
            g_DD.Palette[i] = g_DD.WorkPalette[i] = PALETTEENTRY{ (BYTE)i, 0, 0, PC_RESERVED };
        }
        g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, PC_RESERVED };
        g_DD.WorkPalette[241] = PALETTEENTRY{ 0, 0, 0, PC_RESERVED };
        g_DD.lpPalette->SetEntries(0, 0, 256, g_DD.WorkPalette);
        {
            Font font;
            font.Create(s_szFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 1);
            DDSURFACEDATA target;
            if (font.m_lpFastFont_Full && DDCreateSurface(&target, 64, 32, 1, 1, 0, 0, 0)) {
                font.DrawText(&target, 0, 0, "漢", 1);
                strLine = GlyphCellLine(font, "漢");
                PALETTEENTRY pe = {};
                g_DD.lpPalette->GetEntries(0, 241, 1, &pe);
                strLine += " shown=" + std::to_string(pe.peRed);
            }
        }
        DDReleaseAll();
    }
    AppendDesktopLine(FONT8_OUT_VAR, strLine);
    AppendDesktopLine(FONT8_OUT_VAR, "END");
}

// A glyph added on first use is drawn with the text colour set on the
// display for the draw, and the faded colour is back afterwards.
TEST(cDDFontEightBitTest, AGlyphAddedWhileFadedHoldsTheTextColour)
{
    ResetFrameworkState();
    std::vector<std::string> vLines = RunInVirtualDesktop("cDDFontEightBitChild.*", FONT8_OUT_VAR);
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ("GLYPH8 text=yes other=0 shown=0", FindLineStarting(vLines, "GLYPH8"));
}
