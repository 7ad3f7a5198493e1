#include "framework/Base.h"
#include "game/shell/PaletteVariant.h"
#include "game/shell/SceneManager.h"

#include "game/data/GameSystem.h"
#include "game/media/DDContext.h"

#include <gtest/gtest.h>

namespace {

void Numbered(PALETTEENTRY* p)
{
    for (int i = 0; i < 256; i++) {
        p[i] = PALETTEENTRY{ (BYTE)i, 0, 0, 0 };
    }
}

struct VARIANTCASE {
    int nVariant;
    int nEntry;
    int nWant;  // the red (= original index) the entry then holds
};

TEST(PaletteVariant, VariantsTurnOrRepeatTheColourBlocks)
{
    int nBpp = g_DD.nBpp;
    g_DD.nBpp = 8;
    const VARIANTCASE cases[] = {
        { 0, 16, 16 }, { 0, 207, 207 },
        // Variant 1: the blocks move up by 16, the last one wrapping.
        { 1, 16, 192 }, { 1, 32, 16 }, { 1, 207, 191 },
        { 11, 16, 32 }, { 11, 191, 207 },
        // Variant 12: every block holds entries 16-31.
        { 12, 16, 16 }, { 12, 31, 31 }, { 12, 32, 16 }, { 12, 207, 31 },
        { 13, 48, 32 }, { 23, 200, 200 },
        // Outside the twelve blocks nothing moves.
        { 5, 15, 15 }, { 12, 208, 208 },
    };
    for (const VARIANTCASE& c : cases) {
        PALETTEENTRY pal[256];
        Numbered(pal);
        ApplyPaletteVariant(pal, c.nVariant);
        EXPECT_EQ(pal[c.nEntry].peRed, c.nWant) << c.nVariant << " " << c.nEntry;
    }
    g_DD.nBpp = nBpp;
}

TEST(PaletteVariant, OutsideEightBitDirectDrawNothingIsRead)
{
    int nBpp = g_DD.nBpp;
    g_DD.nBpp = 32;
    EXPECT_TRUE(LoadPaletteVariant(3));
    g_DD.nBpp = nBpp;
}

// Under Direct3D the nine levels pulse by the system data's step and the
// entries show the levels before this call's step.
TEST(HighlightColors, LevelsPulseBetweenTheEndsAndEntryNineCyclesItsColour)
{
    DTCONTEXT* lpSaved = lpDTCon;
    DTCONTEXT con = {};
    lpDTCon = &con;
    g_SystemData = cEdSystem();
    g_SystemData.m_nInvincibleEffectSpeed = 100;
    ResetHighlightColors();
    // Levels: 0 -> 100 -> 200 -> (300 refused: turn) 200 -> 100 -> (0 refused: turn) 100 ...
    const int nLevels[] = { 0, 100, 200, 200, 100, 100, 200 };
    const DWORD dwPhase[] = { 0, 0, 0, 0, 0, 1, 1 };
    for (int i = 0; i < 7; i++) {
        UpdateHighlightColors();
        DWORD v = (DWORD)nLevels[i];
        EXPECT_EQ(g_HighlightColors[1].dwColor, 0xFF000000 | v << 16 | v << 8 | v) << i;
        EXPECT_EQ(g_HighlightColors[2].nColorOp, 10);
        EXPECT_EQ(g_HighlightColors[3].dwColor, 0xFF000000 | v << 16) << i;
        EXPECT_EQ(g_HighlightColors[6].dwColor, 0xFF000000 | v << 16 | v << 8) << i;
        EXPECT_EQ(g_HighlightColors[7].dwColor, 0xFF000000 | v << 16 | v / 4) << i;
        EXPECT_EQ(g_HighlightColors[8].dwColor, 0xFF000000 | (v / 4) << 16 | v) << i;
        DWORD dwNine = dwPhase[i] == 0 ? (0xFF000000 | v << 16) : (0xFF000000 | v << 8);
        EXPECT_EQ(g_HighlightColors[9].dwColor, dwNine) << i;
        EXPECT_EQ(g_HighlightColors[9].nColorOp, 7);
    }
    EXPECT_EQ(g_HighlightColors[0].dwColor, 0u);
    lpDTCon = lpSaved;
    ResetHighlightColors();
}

} // namespace
