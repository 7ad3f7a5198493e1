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
