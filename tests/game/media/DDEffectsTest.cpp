#include "framework/Base.h"
#include "game/media/DDEffects.h"
#include "game/media/DDBlit.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/support/ByteBuilder.h"

namespace {

const DWORD BLACK = 0xFF000000;
const DWORD GREEN = 0xFF00FF00;

std::vector<PALETTEENTRY> NumberedPalette()
{
    std::vector<PALETTEENTRY> v(256);
    for (int i = 0; i < 256; i++) {
        v[i] = PALETTEENTRY{ (BYTE)i, (BYTE)(255 - i), (BYTE)(i / 2), 0 };
    }
    return v;
}

class cDDEffectsTest : public cDDDrawFixture {};

} // namespace

TEST(cDDPaletteStepTest, RotationUpMovesTheLastEntryOfTheRunToItsStart)
{
    std::vector<PALETTEENTRY> src = NumberedPalette(), out(256);
    DDRotatePalette(out.data(), 208, 239, 1, 0, src.data());
    EXPECT_EQ(239, out[208].peRed);
    for (int i = 209; i <= 239; i++) {
        EXPECT_EQ(i - 1, out[i].peRed) << i;
    }
    EXPECT_EQ(207, out[207].peRed);
    EXPECT_EQ(240, out[240].peRed);
    // Down by 2: the first two wrap to the end.
    DDRotatePalette(out.data(), 208, 239, 2, 1, src.data());
    EXPECT_EQ(210, out[208].peRed);
    EXPECT_EQ(208, out[238].peRed);
    EXPECT_EQ(209, out[239].peRed);
}

TEST(cDDPaletteStepTest, OutOfRangeRunsAreClampedToThePalette)
{
    std::vector<PALETTEENTRY> src = NumberedPalette(), out(256);
    // A count longer than the run turns it whole; ends past the palette stop at it.
    DDRotatePalette(out.data(), 250, 400, 999, 0, src.data());
    EXPECT_EQ(src[250].peRed, out[250].peRed);
    DDRotatePalette(out.data(), -10, 3, 1, 0, src.data());
    EXPECT_EQ(3, out[0].peRed);
    EXPECT_EQ(0, out[1].peRed);
    DDBlendPalette(out.data(), -3, 300, 999, 0, 0, 0, src.data());
    EXPECT_EQ(255, out[255].peRed);
}

TEST(cDDPaletteStepTest, BlendGoesFromTheSourceAtLevel256ToTheColourAt0)
{
    std::vector<PALETTEENTRY> src = NumberedPalette(), out(256);
    DDBlendPalette(out.data(), 10, 12, 256, 200, 100, 50, src.data());
    EXPECT_EQ(11, out[11].peRed);
    EXPECT_EQ(244, out[11].peGreen);
    EXPECT_EQ(PC_RESERVED, out[11].peFlags);
    DDBlendPalette(out.data(), 10, 12, 0, 200, 100, 50, src.data());
    EXPECT_EQ(200, out[12].peRed);
    EXPECT_EQ(100, out[12].peGreen);
    EXPECT_EQ(50, out[12].peBlue);
    // Half way: (200 × 128 + 128 × 12) >> 8 = 106.
    DDBlendPalette(out.data(), 12, 12, 128, 200, 100, 50, src.data());
    EXPECT_EQ(106, out[12].peRed);
    EXPECT_EQ(0, out[13].peRed);
}

TEST(cDDFadeKernelTest, LevelsOfBothDepths)
{
    // 32 bits: level 256 is the source, 0 the colour, byte 3 untouched.
    const BYTE src32[8] = { 0x10, 0x20, 0x30, 0x40, 0xFF, 0x80, 0x01, 0x7F };
    BYTE dst32[8] = { 0, 0, 0, 0xAA, 0, 0, 0, 0xBB };
    DDPIXELFORMAT_INFO f32 = { 16, 8, 0, 24, 255, 255, 255, 255 };
    DDFadeKernel(dst32, 2, src32, 2, 2, 1, 4, f32, 256, 9, 9, 9);
    EXPECT_EQ((std::vector<BYTE>{ 0x10, 0x20, 0x30, 0xAA, 0xFF, 0x80, 0x01, 0xBB }), std::vector<BYTE>(dst32, dst32 + 8));
    DDFadeKernel(dst32, 2, src32, 2, 2, 1, 4, f32, 0, 1, 2, 3);
    EXPECT_EQ((std::vector<BYTE>{ 3, 2, 1, 0xAA, 3, 2, 1, 0xBB }), std::vector<BYTE>(dst32, dst32 + 8));
    // 16 bits, R5G6B5: full red half way to black: 31 -> 255 -> 127 -> 15.
    DDPIXELFORMAT_INFO f565 = { 11, 5, 0, 0, 31, 63, 31, 0 };
    const WORD src16[2] = { 0xF800, 0x07E0 };
    WORD dst16[2] = {};
    DDFadeKernel((BYTE*)dst16, 2, (const BYTE*)src16, 2, 2, 1, 2, f565, 128, 0, 0, 0);
    EXPECT_EQ(0x7800, dst16[0]);
    EXPECT_EQ(31 << 5, dst16[1]);  // green 63 -> 255 -> 127 -> 31
    // A level past 256 is taken as 256.
    DDFadeKernel((BYTE*)dst16, 2, (const BYTE*)src16, 2, 2, 1, 2, f565, 999, 0, 0, 0);
    EXPECT_EQ(0xF800, dst16[0]);
}

TEST(cDDBlendTableTest, OnlyAFileOfExactlyTheTableSizeIsTaken)
{
    std::vector<BYTE> table(DD_BLEND_TABLE_SIZE, 7);
    cByteBuilder whole, shorter, longer;
    for (int i = 0; i < DD_BLEND_TABLE_SIZE; i++) {
        whole.I8((BYTE)(i * 13));
    }
    for (int i = 0; i < DD_BLEND_TABLE_SIZE - 1; i++) {
        shorter.I8(1);
    }
    for (int i = 0; i < DD_BLEND_TABLE_SIZE + 1; i++) {
        longer.I8(2);
    }
    ASSERT_TRUE(shorter.WriteTo("short.dat"));
    ASSERT_TRUE(longer.WriteTo("long.dat"));
    ASSERT_TRUE(whole.WriteTo("whole.dat"));
    EXPECT_FALSE(DDReadBlendTable(table.data(), "short.dat"));
    EXPECT_FALSE(DDReadBlendTable(table.data(), "long.dat"));
    EXPECT_FALSE(DDReadBlendTable(table.data(), "missing.dat"));
    EXPECT_EQ(std::vector<BYTE>(DD_BLEND_TABLE_SIZE, 7), table);
    EXPECT_TRUE(DDReadBlendTable(table.data(), "whole.dat"));
    EXPECT_EQ(whole.Data(), table);
}

TEST_F(cDDEffectsTest, AFadeOutOfStep10EndsOnItsTenthCall)
{
    ASSERT_TRUE(Start(true));
    std::vector<PALETTEENTRY> pal(256), src = NumberedPalette();
    for (int i = 0; i < 9; i++) {
        EXPECT_FALSE(DDFadeOut(pal.data(), 0, 255, 0, 0, 0, 10.0, src.data(), 0)) << i;
    }
    EXPECT_TRUE(DDFadeOut(pal.data(), 0, 255, 0, 0, 0, 10.0, src.data(), 0));
    // The last call drew full black over the screen; the next fade starts again.
    EXPECT_EQ(0u, Rgb(At(&BackBuffer, 320, 240)));
    EXPECT_FALSE(DDFadeOut(pal.data(), 0, 255, 0, 0, 0, 10.0, src.data(), 0));
    EXPECT_TRUE(DDFadeOut(pal.data(), 0, 255, 0, 0, 0, 10.0, src.data(), 1));
}

TEST_F(cDDEffectsTest, FadeAtLevel256CopiesTheSourceInDirectDraw)
{
    ASSERT_TRUE(Start(false));
    DDSURFACEDATA* lpSrc = NewSurface(8, 8);
    DDSURFACEDATA* lpDst = NewSurface(8, 8);
    Paint(lpSrc, [](int x, int y) { return (DWORD)(x * 30) << 16 | (DWORD)(y * 30) << 8 | 0x55; });
    EXPECT_EQ(1, DDFade_UnPal(lpDst, 256, 255, 255, 255, lpSrc));
    std::vector<DWORD> vSrc = ReadAll(lpSrc), vDst = ReadAll(lpDst);
    for (size_t i = 0; i < vSrc.size(); i++) {
        EXPECT_EQ(Rgb(vSrc[i]), Rgb(vDst[i])) << i;
    }
    EXPECT_EQ(1, DDFade_UnPal(lpDst, 0, 255, 0, 0, lpSrc));
    EXPECT_EQ(0xFF0000u, Rgb(At(lpDst, 3, 3)));
}

TEST_F(cDDEffectsTest, ADiscOfRadius2InRowsCopiesThreeRowsTwoPixelsWide)
{
    ASSERT_TRUE(Start(true));
    DDSURFACEDATA* lpSrc = NewSurface(16, 16);
    DDSURFACEDATA* lpDst = NewSurface(16, 16);
    Paint(lpSrc, [](int, int) { return GREEN; });
    DDFillSurfaceColor(lpDst, BLACK);
    EXPECT_EQ(0, DDCircleBlt(lpDst, 8, 8, 8, 8, 0, 1, lpSrc, 4, 4, 0));
    EXPECT_EQ(0, DDCircleBlt(lpDst, 8, 8, 8, 8, 2, 0, lpSrc, 4, 4, 0));
    EXPECT_NE(0, DDCircleBlt(lpDst, 8, 8, 8, 8, 2, 1, lpSrc, 4, 4, 0));
    std::vector<DWORD> v = ReadAll(lpDst);
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            bool bInDisc = y >= 7 && y <= 9 && x >= 7 && x <= 8;
            EXPECT_EQ(bInDisc ? Rgb(GREEN) : Rgb(BLACK), Rgb(v[y * 16 + x])) << x << "," << y;
        }
    }
}
