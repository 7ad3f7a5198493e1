#include "framework/Base.h"
#include "game/media/DDClip.h"

#include <gtest/gtest.h>

namespace {

struct CLIPCASE {
    const char* lpName;
    bool bDirect3D;
    int nDstSurfW, nDstSurfH, nSrcSurfW, nSrcSurfH;
    int aIn[8];   // dstX, dstY, dstW, dstH, srcX, srcY, srcW, srcH
    bool bResult;
    int aOut[8];
};

const CLIPCASE g_ClipTable[] = {
    // A source starting at x = -10 keeps the destination x and loses 10 columns.
    {"SrcLeftOutsideD3D", true, 640, 480, 64, 64, {100, 50, 32, 32, -10, 0, 32, 32}, true,
     {100, 50, 22, 32, 0, 0, 22, 32}},
    {"SrcLeftOutsideDD", false, 640, 480, 64, 64, {100, 50, 32, 32, -10, 0, 32, 32}, true,
     {100, 50, 22, 32, 0, 0, 22, 32}},
    // A destination at x = -10 skips the first 10 source columns.
    {"DstLeftOutside", true, 640, 480, 64, 64, {-10, 5, 32, 32, 0, 0, 32, 32}, true, {0, 5, 22, 32, 10, 0, 22, 32}},
    {"DstTopOutsideDD", false, 640, 480, 64, 64, {5, -4, 32, 32, 0, 0, 32, 32}, true, {5, 0, 32, 28, 0, 4, 32, 28}},
    {"DstRightEdge", false, 640, 480, 64, 64, {630, 0, 32, 32, 0, 0, 32, 32}, true, {630, 0, 10, 32, 0, 0, 10, 32}},
    {"SrcPastSheet", false, 640, 480, 40, 40, {0, 0, 32, 32, 20, 20, 32, 32}, true, {0, 0, 20, 20, 20, 20, 20, 20}},
    {"FullyOutside", false, 640, 480, 64, 64, {700, 0, 32, 32, 0, 0, 32, 32}, false, {}},
    {"ZeroDest", true, 640, 480, 64, 64, {0, 0, 0, 32, 0, 0, 32, 32}, false, {}},
    {"ZeroSource", true, 640, 480, 64, 64, {0, 0, 32, 32, 0, 0, 0, 32}, false, {}},
    // Scaled under Direct3D: the destination is left to the device.
    {"ScaledD3DDestUnclipped", true, 640, 480, 64, 64, {-20, 0, 64, 64, 0, 0, 32, 32}, true,
     {-20, 0, 64, 64, 0, 0, 32, 32}},
    // Scaled with the source cut at the sheet edge: the kept fraction scales the destination.
    {"ScaledSrcCut", true, 640, 480, 48, 64, {0, 0, 64, 64, 32, 0, 32, 32}, true, {0, 0, 32, 64, 32, 0, 16, 32}},
    // A mirrored frame (right edge 96, width -32) under Direct3D keeps its sign.
    {"MirroredD3D", true, 640, 480, 128, 32, {10, 10, 32, 32, 96, 0, -32, 32}, true,
     {10, 10, 32, 32, 96, 0, -32, 32}},
    // A mirrored source hanging past the sheet's right edge is cut at the edge.
    {"MirroredD3DCut", true, 640, 480, 80, 32, {10, 10, 32, 32, 96, 0, -32, 32}, true,
     {10, 10, 16, 32, 80, 0, -16, 32}},
    // Scaled under DirectDraw hanging 20 pixels over the left edge: the source
    // start moves in proportion (2x scale: 10 source pixels).
    {"ScaledDDLeft", false, 640, 480, 64, 64, {-20, 0, 64, 64, 0, 0, 32, 32}, true, {0, 0, 44, 64, 10, 0, 22, 32}},
    {"ScaledDDRight", false, 640, 480, 64, 64, {600, 0, 64, 64, 0, 0, 32, 32}, true, {600, 0, 40, 64, 0, 0, 20, 32}},
    {"ScaledDDOutside", false, 640, 480, 64, 64, {-70, 0, 64, 64, 0, 0, 32, 32}, false, {}},
};

class cDDClipTest : public testing::TestWithParam<CLIPCASE> {};

TEST_P(cDDClipTest, ClipsAsTheRulesSay)
{
    const CLIPCASE& c = GetParam();
    int a[8];
    memcpy(a, c.aIn, sizeof(a));
    bool bResult = DDClipRects(c.bDirect3D, c.nDstSurfW, c.nDstSurfH, c.nSrcSurfW, c.nSrcSurfH, &a[0], &a[1],
                               &a[2], &a[3], &a[4], &a[5], &a[6], &a[7]);
    ASSERT_EQ(c.bResult, bResult);
    if (c.bResult) {
        for (int i = 0; i < 8; i++) {
            EXPECT_EQ(c.aOut[i], a[i]) << "value " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, cDDClipTest, testing::ValuesIn(g_ClipTable),
                         [](const testing::TestParamInfo<CLIPCASE>& info) { return info.param.lpName; });

TEST(cDDMirrorRectTest, WholeFrameIsAddressedFromItsRightEdge)
{
    int x = 64, y = 0, w = 32, h = 32;
    DDMirrorRectInFrames(32, 0, &x, &y, &w, &h);
    EXPECT_EQ(96, x);
    EXPECT_EQ(-32, w);
    EXPECT_EQ(0, y);
    EXPECT_EQ(32, h);
}

TEST(cDDMirrorRectTest, PartOfAFrameMapsInsideTheSameFrame)
{
    int x = 36, y = 0, w = 8, h = 32;
    DDMirrorRectInFrames(32, 0, &x, &y, &w, &h);
    EXPECT_EQ(60, x);
    EXPECT_EQ(-8, w);
}

TEST(cDDMirrorRectTest, VerticalFramesAndWiderRectangles)
{
    int x = 0, y = 40, w = 64, h = 16;
    DDMirrorRectInFrames(32, 32, &x, &y, &w, &h);
    // Wider than a frame: left alone. 16 rows at 40 in frames of 32 rows: 40 + 32 - 16.
    EXPECT_EQ(0, x);
    EXPECT_EQ(64, w);
    EXPECT_EQ(56, y);
    EXPECT_EQ(-16, h);
}

} // namespace
