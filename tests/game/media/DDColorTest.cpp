#include "framework/Base.h"
#include "game/media/DDColor.h"

#include <gtest/gtest.h>

namespace {

struct MASKCASE {
    DWORD dwR, dwG, dwB;
    int nBits;
    int aShift[3];
    int aMax[3];
};

TEST(cDDPixelMaskTest, ShiftsAndMaximumsOfCommonFormats)
{
    const MASKCASE aCases[] = {
        {0xF800, 0x07E0, 0x001F, 16, {11, 5, 0}, {31, 63, 31}},            // R5G6B5
        {0x7C00, 0x03E0, 0x001F, 16, {10, 5, 0}, {31, 31, 31}},            // X1R5G5B5
        {0xFF0000, 0x00FF00, 0x0000FF, 32, {16, 8, 0}, {255, 255, 255}},   // X8R8G8B8
    };
    for (const MASKCASE& c : aCases) {
        DWORD aMask[3] = {c.dwR, c.dwG, c.dwB};
        for (int i = 0; i < 3; i++) {
            int nShift = 0, nMax = -1;
            DDScanChannelMask(aMask[i], c.nBits, &nShift, &nMax);
            EXPECT_EQ(c.aShift[i], nShift) << std::hex << aMask[i];
            EXPECT_EQ(c.aMax[i], nMax) << std::hex << aMask[i];
        }
    }
}

TEST(cDDPixelMaskTest, ShiftIsAddedToWhatTheFormatHolds)
{
    int nShift = 2, nMax = 0;
    DDScanChannelMask(0xF800, 16, &nShift, &nMax);
    EXPECT_EQ(13, nShift);
    EXPECT_EQ(31, nMax);
}

TEST(cDDPack16Test, ChannelsAreMaskedNotScaled)
{
    // R5G6B5 with channel values already in range.
    EXPECT_EQ(0xF81F, DDPackChannels16(31, 0, 31, 11, 5, 0, 31, 63, 31));
    EXPECT_EQ(0x07E0, DDPackChannels16(0, 63, 0, 11, 5, 0, 31, 63, 31));
    // Out-of-range values lose their high bits instead of spilling over.
    EXPECT_EQ(0x0000, DDPackChannels16(32, 64, 32, 11, 5, 0, 31, 63, 31));
}

} // namespace
