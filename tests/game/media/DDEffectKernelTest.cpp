#include "framework/Base.h"
#include "game/media/DDEffectPixels.h"
#include "game/media/DDEffects.h"
#include "tests/game/media/DDDrawFixture.h"

#include <gtest/gtest.h>

namespace {

// Plain 32-bit memory of w × h pixels.
struct cPixels32 {
    int nWidth, nHeight;
    std::vector<DWORD> v;
    cPixels32(int w, int h, DWORD dwFill) : nWidth(w), nHeight(h), v((size_t)w * h, dwFill) {}
    DDPIXELS Pixels() { return DDPIXELS{ (BYTE*)v.data(), nWidth, nWidth, nHeight, 4 }; }
    DWORD& At(int x, int y) { return v[(size_t)y * nWidth + x]; }
};

DDPIXELRULES DirectDrawRules(DWORD dwTransparent)
{
    DDPIXELRULES r = {};
    r.Surface = DDPIXELFORMAT_INFO{ 16, 8, 0, 24, 255, 255, 255, 255 };
    r.dwTransparent = dwTransparent;
    return r;
}

DWORD Numbered(int x, int y)
{
    return 0xFF000000u | (DWORD)(x + 1) << 8 | (DWORD)(y + 1);
}

} // namespace

TEST(cDDEffectKernelTest, RotationByZeroIsTheIdentity)
{
    cPixels32 src(6, 4, 0), dst(6, 4, 0x12345678);
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 6; x++) {
            src.At(x, y) = Numbered(x, y);
        }
    }
    DDRotateKernel(DirectDrawRules(1), dst.Pixels(), 3, 2, 6, 4, 3, 2, 0, src.Pixels(), 0, 0, false);
    EXPECT_EQ(src.v, dst.v);
}

TEST(cDDEffectKernelTest, RotationBy90TurnsClockwiseAboutThePivot)
{
    cPixels32 src(4, 4, 0), dst(6, 6, 0x11);
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 4; x++) {
            src.At(x, y) = Numbered(x, y);
        }
    }
    DDRotateKernel(DirectDrawRules(1), dst.Pixels(), 2, 2, 4, 4, 2, 2, 90, src.Pixels(), 0, 0, false);
    // Clockwise on screen: a pixel (dx, dy) from the pivot lands at (-dy, dx).
    cPixels32 expect(6, 6, 0x11);
    for (int sy = 0; sy < 4; sy++) {
        for (int sx = 0; sx < 4; sx++) {
            expect.At(2 - (sy - 2), 2 + (sx - 2)) = src.At(sx, sy);
        }
    }
    EXPECT_EQ(expect.v, dst.v);
}

TEST(cDDEffectKernelTest, KeyedRotationSkipsTheTransparentValue)
{
    cPixels32 src(2, 2, 0x00FF00FF), dst(2, 2, 7);
    src.At(1, 1) = 0xFF010203;
    DDRotateKernel(DirectDrawRules(0x00FF00FF), dst.Pixels(), 1, 1, 2, 2, 1, 1, 0, src.Pixels(), 0, 0, true);
    EXPECT_EQ((std::vector<DWORD>{ 7, 7, 7, 0xFF010203 }), dst.v);
}

TEST(cDDEffectKernelTest, LensOfRadiusZeroRefusesAndDepthZeroShowsTheCentre)
{
    cPixels32 src(9, 9, 0), dst(9, 9, 5);
    for (int y = 0; y < 9; y++) {
        for (int x = 0; x < 9; x++) {
            src.At(x, y) = Numbered(x, y);
        }
    }
    EXPECT_FALSE(DDLensKernel(DirectDrawRules(1), dst.Pixels(), 4, 4, 0, 3, src.Pixels(), 4, 4, false, false));
    EXPECT_FALSE(DDLensKernel(DirectDrawRules(1), dst.Pixels(), 4, 4, 3, -1, src.Pixels(), 4, 4, false, false));
    EXPECT_EQ(std::vector<DWORD>(81, 5), dst.v);
    ASSERT_TRUE(DDLensKernel(DirectDrawRules(1), dst.Pixels(), 4, 4, 3, 0, src.Pixels(), 4, 4, false, false));
    for (int i = -3; i <= 3; i++) {
        for (int j = -3; j <= 3; j++) {
            DWORD dwGot = dst.At(4 + j, 4 + i);
            if (i * i + j * j > 9) {
                EXPECT_EQ(5u, dwGot) << j << "," << i;  // outside the disc
            } else if (i * i + j * j == 9) {
                EXPECT_EQ(src.At(4 + j, 4 + i), dwGot) << j << "," << i;  // the rim maps to itself
            } else {
                EXPECT_EQ(src.At(4, 4), dwGot) << j << "," << i;
            }
        }
    }
}

TEST(cDDEffectKernelTest, SixteenBitResultsIntoTheFullScreenBackBufferDoubleGreen)
{
    DDPIXELRULES r = {};
    r.bDirect3D = true;
    r.bBackBuffer = true;
    r.Surface = DDPIXELFORMAT_INFO{ 10, 5, 0, 15, 31, 31, 31, 1 };
    r.Back = DDPIXELFORMAT_INFO{ 11, 5, 0, 0, 31, 63, 31, 0 };
    WORD wDst = 0;
    DDPIXELS dst = { (BYTE*)&wDst, 1, 1, 1, 2 };
    // A1R5G5B5 red 3, green 5, blue 7 -> R5G6B5 red 3, green 10, blue 7.
    DDPutPixel(r, dst, 0, 0, 0x8000 | 3 << 10 | 5 << 5 | 7);
    EXPECT_EQ(3 << 11 | 10 << 5 | 7, wDst);
}

namespace {
class cDDRotateBltTest : public cDDDrawFixture {};
}

TEST_F(cDDRotateBltTest, ARotationByZeroCopiesInBothModes)
{
    for (bool bDirect3D : { false, true }) {
        SCOPED_TRACE(bDirect3D);
        ASSERT_TRUE(Start(bDirect3D));
        DDSURFACEDATA* lpSrc = NewSurface(16, 16);
        DDSURFACEDATA* lpDst = NewSurface(16, 16);
        Paint(lpSrc, [](int x, int y) { return 0xFF000000u | (DWORD)(x * 16) << 16 | (DWORD)(y * 16) << 8 | 0x40; });
        DDFillSurfaceColor(lpDst, bDirect3D ? 0xFF000000 : 0);
        EXPECT_TRUE(DDRotateBlt(lpDst, 8, 8, 16, 16, 8, 8, 0, lpSrc, 0, 0, 0));
        std::vector<DWORD> vSrc = ReadAll(lpSrc), vDst = ReadAll(lpDst);
        for (size_t i = 0; i < vSrc.size(); i++) {
            ASSERT_EQ(Rgb(vSrc[i]), Rgb(vDst[i])) << i;
        }
        m_vSurfaces.clear();
        DDReleaseAll();
    }
}

namespace {

DDPIXELRULES Direct3D32Rules()
{
    DDPIXELRULES r = DirectDrawRules(0);
    r.bDirect3D = true;
    return r;
}

} // namespace

TEST(cDDBlurMosaicKernelTest, BlurOfRadius1AveragesThePixelWithItsUpperAndLeftNeighbours)
{
    cPixels32 src(3, 3, 0), dst(3, 3, 0x77000000);
    const DWORD values[9] = { 10, 20, 30, 40, 50, 60, 70, 80, 90 };
    for (int i = 0; i < 9; i++) {
        src.v[i] = 0xFF000000u | values[i] << 16 | values[i] << 8 | values[i];
    }
    DDBlurKernel(DirectDrawRules(1), dst.Pixels(), 0, 0, 3, 3, 1, 1, src.Pixels(), 0, 0, false);
    // (1, 1): (10 + 20 + 40 + 50) / 4 = 30; (0, 0) alone: 10; (2, 0): (20 + 30) / 2 = 25.
    EXPECT_EQ(0x771E1E1Eu, dst.At(1, 1));
    EXPECT_EQ(0x770A0A0Au, dst.At(0, 0));
    EXPECT_EQ(0x77191919u, dst.At(2, 0));
    // Direct3D writes an opaque alpha byte.
    DDBlurKernel(Direct3D32Rules(), dst.Pixels(), 0, 0, 3, 3, 1, 1, src.Pixels(), 0, 0, false);
    EXPECT_EQ(0xFF1E1E1Eu, dst.At(1, 1));
    // A radius of 0 draws nothing.
    cPixels32 untouched(3, 3, 5);
    DDBlurKernel(DirectDrawRules(1), untouched.Pixels(), 0, 0, 3, 3, 0, 1, src.Pixels(), 0, 0, false);
    EXPECT_EQ(std::vector<DWORD>(9, 5), untouched.v);
}

TEST(cDDBlurMosaicKernelTest, KeyedBlurSkipsTransparentCentresAndNeighbours)
{
    cPixels32 src(2, 2, 0xFF404040), dst(2, 2, 9);
    src.At(0, 0) = 0x00FFFFFF;  // transparent in Direct3D: alpha 0
    DDBlurKernel(Direct3D32Rules(), dst.Pixels(), 0, 0, 2, 2, 1, 1, src.Pixels(), 0, 0, true);
    EXPECT_EQ(9u, dst.At(0, 0));
    EXPECT_EQ(0xFF404040u, dst.At(1, 1));
}

TEST(cDDBlurMosaicKernelTest, MosaicCellsAreCutAtTheRectangle)
{
    cPixels32 src(20, 20, 0), dst(20, 20, 0);
    for (int y = 0; y < 20; y++) {
        for (int x = 0; x < 20; x++) {
            src.At(x, y) = 0x01000000u | (DWORD)x << 8 | (DWORD)y;
        }
    }
    // Direct3D: each cell takes its top-left pixel, opaque.
    DDMosaicKernel(Direct3D32Rules(), dst.Pixels(), 0, 0, 20, 20, 8, src.Pixels(), 0, 0, false);
    const int starts[3] = { 0, 8, 16 }, sizes[3] = { 8, 8, 4 };
    for (int cy = 0; cy < 3; cy++) {
        for (int cx = 0; cx < 3; cx++) {
            DWORD dwExpect = 0xFF000000u | (DWORD)starts[cx] << 8 | (DWORD)starts[cy];
            for (int a = 0; a < sizes[cy]; a++) {
                for (int b = 0; b < sizes[cx]; b++) {
                    ASSERT_EQ(dwExpect, dst.At(starts[cx] + b, starts[cy] + a)) << cx << "," << cy;
                }
            }
        }
    }
    // DirectDraw: each cell the average of its pixels; the corner cell of 4 × 4
    // averages x 16..19 and y 16..19 to 17; alpha bytes kept.
    DDMosaicKernel(DirectDrawRules(0x00FF00FF), dst.Pixels(), 0, 0, 20, 20, 8, src.Pixels(), 0, 0, false);
    EXPECT_EQ(0xFF001111u, dst.At(19, 19));
    EXPECT_EQ(0xFF000303u, dst.At(0, 0));  // 0..7 average to 3
    // A cell size of 0 draws nothing.
    cPixels32 untouched(4, 4, 5);
    DDMosaicKernel(DirectDrawRules(1), untouched.Pixels(), 0, 0, 4, 4, 0, src.Pixels(), 0, 0, false);
    EXPECT_EQ(std::vector<DWORD>(16, 5), untouched.v);
}

TEST(cDDBlurMosaicKernelTest, AKeyedCellThatIsAllTransparentDrawsNothingInDirectDraw)
{
    cPixels32 src(4, 4, 0x00FF00FF), dst(4, 4, 3);
    DDMosaicKernel(DirectDrawRules(0x00FF00FF), dst.Pixels(), 0, 0, 4, 4, 2, src.Pixels(), 0, 0, true);
    EXPECT_EQ(std::vector<DWORD>(16, 3), dst.v);
}

TEST(cDDHalfKernelTest, HalfGivesTheMeanOfSourceAndDestination)
{
    // Direct3D 32 bits: (s + d) >> 1 per byte, alpha opaque.
    cPixels32 src(2, 1, 0xFF102030), dst(2, 1, 0xFF314151);
    src.At(1, 0) = 0x00FFFFFF;  // transparent: skipped in a keyed copy
    DDHalfKernel(Direct3D32Rules(), dst.Pixels(), 0, 0, 2, 1, src.Pixels(), 0, 0, true, nullptr);
    EXPECT_EQ(0xFF203040u, dst.At(0, 0));
    EXPECT_EQ(0xFF314151u, dst.At(1, 0));
    // DirectDraw 32 bits: a destination of the transparent value takes the
    // source; byte 3 is kept.
    cPixels32 src2(2, 1, 0xAA102030), dst2(2, 1, 0x11314151);
    dst2.At(1, 0) = 0x00FF00FF;
    DDHalfKernel(DirectDrawRules(0x00FF00FF), dst2.Pixels(), 0, 0, 2, 1, src2.Pixels(), 0, 0, false, nullptr);
    EXPECT_EQ(0x11203040u, dst2.At(0, 0));
    EXPECT_EQ(0x00102030u, dst2.At(1, 0));
}

TEST(cDDHalfKernelTest, EightBitsMixThroughTheBlendTable)
{
    std::vector<BYTE> table(DD_BLEND_TABLE_SIZE);
    for (int a = 0; a < 256; a++) {
        for (int b = 0; b < 256; b++) {
            table[a * 256 + b] = (BYTE)(a ^ b);
        }
    }
    BYTE src[3] = { 5, 0, 9 }, dst[3] = { 3, 7, 0 };
    DDPIXELS s = { src, 3, 3, 1, 1 }, d = { dst, 3, 3, 1, 1 };
    DDHalfKernel(DirectDrawRules(0), d, 0, 0, 3, 1, s, 0, 0, true, table.data());
    // 3 mixed with 5 by the table; source 0 skipped when keyed; destination 0 takes the source.
    EXPECT_EQ(3 ^ 5, dst[0]);
    EXPECT_EQ(7, dst[1]);
    EXPECT_EQ(9, dst[2]);
}

namespace {
class cDDColorEffectsTest : public cDDDrawFixture {};
}

TEST_F(cDDColorEffectsTest, HalfBltMixesOnTheDeviceAndInSystemMemory)
{
    ASSERT_TRUE(Start(true));
    for (int nDTMemory : { DTMEMORYTYPE_VIDEO_RT, DTMEMORYTYPE_SYSTEM }) {
        SCOPED_TRACE(nDTMemory);
        DDSURFACEDATA* lpSrc = NewSurface(8, 8, 0, nDTMemory);
        DDSURFACEDATA* lpDst = NewSurface(8, 8, 0, DTMEMORYTYPE_VIDEO_RT);
        Paint(lpSrc, [](int, int) { return 0xFFC08040u; });
        Paint(lpDst, [](int, int) { return 0xFF4080C0u; });
        EXPECT_TRUE(DDHalfBlt(lpDst, 0, 0, 8, 8, lpSrc, 0, 0, 0, nullptr));
        DWORD dw = Rgb(At(lpDst, 4, 4));
        // The device weighs 127 / 255 against exactly half in the loop: within one step.
        EXPECT_NEAR(0x80, (int)(dw >> 16 & 0xFF), 1);
        EXPECT_NEAR(0x80, (int)(dw >> 8 & 0xFF), 1);
        EXPECT_NEAR(0x80, (int)(dw & 0xFF), 1);
    }
}

TEST_F(cDDColorEffectsTest, PaletteFromAPicturesBlockTakesOnlyOpaquePixelsInDirect3D)
{
    ASSERT_TRUE(Start(true));
    DDSURFACEDATA* lpPicture = NewSurface(16, 24, 0, DTMEMORYTYPE_SYSTEM);
    Paint(lpPicture, [](int x, int y) {
        return y < 8 ? 0xFFFFFFFFu : (x == 3 && y == 9) ? 0x00FFFFFFu : 0xFF000000u | (DWORD)(y * 16 + x);
    });
    std::vector<PALETTEENTRY> pal(256, PALETTEENTRY{ 1, 2, 3, 4 });
    EXPECT_EQ(1, DDSetPalette_UnPal(pal.data(), lpPicture));
    EXPECT_EQ(8 * 16 + 5, pal[5].peBlue);  // row 0, column 5: pixel (5, 8)
    EXPECT_EQ(0xFF, pal[5].peFlags);
    EXPECT_EQ(3, pal[19].peBlue);         // (3, 9) has alpha 0: the entry stays
    EXPECT_EQ(4, pal[19].peFlags);
}

TEST(cDDTintKernelTest, StrengthsOfTheDirect3DLoops)
{
    std::vector<PALETTEENTRY> pal(256, PALETTEENTRY{ 0, 0, 0, 0 });
    pal[9] = PALETTEENTRY{ 0xA0, 0x80, 0x60, 0 };
    auto tint = [&](int nStrength) {
        cPixels32 src(1, 1, 0xFF204061), dst(1, 1, 0);
        DDTintKernel(Direct3D32Rules(), dst.Pixels(), 0, 0, 1, 1, src.Pixels(), 0, 0, false, pal.data(), nullptr,
                     0x109, nStrength);
        return dst.At(0, 0);
    };
    // 1: exactly half way; 2: 64/255 of the source; 5: the plain colour.
    EXPECT_EQ(0xFF606060u, tint(1));
    EXPECT_EQ(0xFF7F6F60u, tint(2));
    EXPECT_EQ(0xFFA08060u, tint(5));
}

TEST(cDDTintKernelTest, DirectDrawHalvesTowardTheColourStrengthTimes)
{
    std::vector<PALETTEENTRY> pal(256, PALETTEENTRY{ 0xFF, 0xFF, 0xFF, 0 });
    cPixels32 src(2, 1, 0x00000000), dst(2, 1, 0x44000000);
    src.At(1, 0) = 0x00FF00FF;  // the transparent value, skipped when keyed
    DDTintKernel(DirectDrawRules(0x00FF00FF), dst.Pixels(), 0, 0, 2, 1, src.Pixels(), 0, 0, true, pal.data(), nullptr,
                 3, 2);
    EXPECT_EQ(0x44BFBFBFu, dst.At(0, 0));  // 0 -> 127 -> 191, alpha kept
    EXPECT_EQ(0x44000000u, dst.At(1, 0));
    // 8 bits: the blend table strength times.
    std::vector<BYTE> table(DD_BLEND_TABLE_SIZE);
    for (int a = 0; a < 256; a++) {
        for (int b = 0; b < 256; b++) {
            table[a * 256 + b] = (BYTE)(a + b);
        }
    }
    BYTE s8 = 5, d8 = 0;
    DDPIXELS s = { &s8, 1, 1, 1, 1 }, d = { &d8, 1, 1, 1, 1 };
    DDTintKernel(DirectDrawRules(0), d, 0, 0, 1, 1, s, 0, 0, false, pal.data(), table.data(), 2, 3);
    EXPECT_EQ(11, d8);
}

TEST_F(cDDColorEffectsTest, TintOfStrength5DrawsThePlainColourOnTheDevice)
{
    ASSERT_TRUE(Start(true));
    std::vector<PALETTEENTRY> pal(256, PALETTEENTRY{ 0, 0, 0, 0 });
    pal[7] = PALETTEENTRY{ 0x20, 0xC0, 0x40, 0 };
    DDSURFACEDATA* lpSrc = NewSurface(8, 8);
    DDSURFACEDATA* lpDst = NewSurface(8, 8);
    Paint(lpSrc, [](int, int) { return 0xFF808080u; });
    DDFillSurfaceColor(lpDst, 0xFF000000);
    EXPECT_TRUE(DDTintBlt(lpDst, 0, 0, 8, 8, lpSrc, 0, 0, 0, pal.data(), nullptr, 7, 5, nullptr));
    EXPECT_EQ(0x20C040u, Rgb(At(lpDst, 4, 4)));
    // Strength 0 draws nothing.
    DDFillSurfaceColor(lpDst, 0xFF000000);
    EXPECT_TRUE(DDTintBlt(lpDst, 0, 0, 8, 8, lpSrc, 0, 0, 0, pal.data(), nullptr, 7, 0, nullptr));
    EXPECT_EQ(0u, Rgb(At(lpDst, 4, 4)));
}
