#include "framework/Base.h"
#include "game/media/DDSurface.h"

#include "game/media/DDContext.h"

#include <gtest/gtest.h>

namespace {

// A palette whose entry i has red i.
void Numbered(PALETTEENTRY* p)
{
    for (int i = 0; i < 256; i++) {
        p[i] = PALETTEENTRY{ (BYTE)i, 0, 0, 0 };
    }
}

TEST(DDRotatePalette, TurnsARunUpOrDownAndCopiesTheRest)
{
    int nBpp = g_DD.nBpp;
    g_DD.nBpp = 8;
    PALETTEENTRY src[256];
    PALETTEENTRY dst[256];
    Numbered(src);
    // Up by one over 208-239: 239 moves to 208, every other entry one up.
    DDRotatePalette(dst, 208, 239, 1, 0, src);
    EXPECT_EQ(dst[208].peRed, 239);
    EXPECT_EQ(dst[209].peRed, 208);
    EXPECT_EQ(dst[239].peRed, 238);
    EXPECT_EQ(dst[207].peRed, 207);
    EXPECT_EQ(dst[240].peRed, 240);
    // Down by two over 0-3: 2 3 0 1.
    DDRotatePalette(dst, 0, 3, 2, 1, src);
    EXPECT_EQ(dst[0].peRed, 2);
    EXPECT_EQ(dst[1].peRed, 3);
    EXPECT_EQ(dst[2].peRed, 0);
    EXPECT_EQ(dst[3].peRed, 1);
    // Another direction, or a count longer than the run: a plain copy.
    for (int nCase = 0; nCase < 2; nCase++) {
        DDRotatePalette(dst, 16, 31, nCase ? 17 : 1, nCase ? 0 : 2, src);
        for (int i = 0; i < 256; i++) {
            EXPECT_EQ(dst[i].peRed, i);
        }
    }
    g_DD.nBpp = nBpp;
}

} // namespace
