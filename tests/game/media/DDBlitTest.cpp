#include "framework/Base.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDShape.h"
#include "tests/game/media/DDDrawFixture.h"

#include "framework/Failure.h"

#include <set>

namespace {

const DWORD BLACK = 0xFF000000;
const DWORD BLUE = 0xFF0000FF;
const DWORD RED = 0xFFFF0000;

// A sheet whose every pixel tells its position.
DWORD SheetPixel(int x, int y)
{
    return 0xFF000000 | ((DWORD)(x * 4) << 16) | ((DWORD)(y * 8) << 8) | 0x40;
}

class cDDBlitTest : public cDDDrawFixture {
protected:
    DDSURFACEDATA* PositionSheet()
    {
        DDSURFACEDATA* lpSD = NewSurface(64, 32);
        Paint(lpSD, SheetPixel);
        return lpSD;
    }
    DDSURFACEDATA* Target(int nDTMemory)
    {
        DDSURFACEDATA* lpSD = NewSurface(64, 64, 0, nDTMemory);
        if (nDTMemory == DTMEMORYTYPE_SYSTEM) {
            Paint(lpSD, [](int, int) { return BLACK; });
        } else {
            DDFillSurfaceColor(lpSD, BLACK);
        }
        return lpSD;
    }
    // Row y of the target from x0, nCount pixels, against the expected pixel
    // of each column (0 = untouched).
    void ExpectRow(DDSURFACEDATA* lpDst, int y, int x0, int nCount, const std::function<DWORD(int)>& want)
    {
        std::vector<DWORD> v = ReadAll(lpDst);
        for (int j = 0; j < nCount; j++) {
            DWORD dwWant = want(j);
            EXPECT_EQ(Rgb(dwWant ? dwWant : BLACK), Rgb(v[y * lpDst->nWidth + x0 + j])) << "column " << x0 + j;
        }
    }
};

// Frame 1 of the mirrored record is frame 1 of the sheet reversed.
TEST_F(cDDBlitTest, MirroredFrameThroughTheTextureAndSoftwarePaths)
{
    ASSERT_TRUE(Start(true));
    DDSURFACEDATA* lpSheet = PositionSheet();
    DDSURFACEDATA* lpMirror = NewMirrorLink(lpSheet, 32);
    for (int nKind : {DTMEMORYTYPE_VIDEO_RT, DTMEMORYTYPE_SYSTEM}) {
        SCOPED_TRACE(nKind == DTMEMORYTYPE_SYSTEM ? "software path" : "texture path");
        DDSURFACEDATA* lpDst = Target(nKind);
        DDBltFast(lpDst, 0, 0, 32, 32, lpMirror, 32, 0, 0);
        DDBltFast(lpDst, 40, 0, 8, 32, lpMirror, 36, 0, 0);  // part of frame 1
        for (int y : {0, 17, 31}) {
            ExpectRow(lpDst, y, 0, 32, [&](int j) { return SheetPixel(63 - j, y); });
            ExpectRow(lpDst, y, 40, 8, [&](int j) { return SheetPixel(59 - j, y); });
        }
    }
}

TEST_F(cDDBlitTest, MirroredFrameInDirectDraw)
{
    ASSERT_TRUE(Start(false));
    auto Bmp = [](int x, int y) { return SheetPixel(x, y) & 0xFFFFFF; };
    ASSERT_TRUE(WriteBmp24("sheet.bmp", 64, 32, Bmp));
    DDSURFACEDATA* lpMirror = Keep(std::make_unique<DDSURFACEDATA>());
    ASSERT_EQ(0, DDCreateSurfaceFromFile(lpMirror, "sheet.bmp", 0, 32, 1, 0, 0, 0, 32, 0, 0));
    DDSURFACEDATA* lpDst = NewSurface(64, 64);
    DDFillSurfaceColor(lpDst, 0);
    DDBltFast(lpDst, 0, 0, 32, 32, lpMirror, 32, 0, 0);
    for (int y : {0, 17, 31}) {
        ExpectRow(lpDst, y, 0, 32, [&](int j) { return Bmp(63 - j, y); });
    }
}

struct EDGECASE {
    const char* lpName;
    int nKind;  // -1: DirectDraw
    int nDstX, nSrcX;
    // Expected source column of destination column 0..41, -1 untouched.
    int (*lpSourceColumn)(int nDstCol);
};

int SrcFromZeroAtTen(int c) { return (c >= 10 && c < 32) ? c - 10 : -1; }
int SrcFromTenAtTen(int c) { return (c >= 20 && c < 42) ? c - 20 : -1; }
int SrcTenOnFromZero(int c) { return c < 22 ? c + 10 : -1; }

const EDGECASE g_EdgeTable[] = {
    // A source from x = -10: the copy keeps its place and loses 10 columns...
    {"SourceLeftTexture", DTMEMORYTYPE_VIDEO_RT, 10, -10, SrcFromZeroAtTen},
    {"SourceLeftDirectDraw", -1, 10, -10, SrcFromZeroAtTen},
    // ...but the software path tests each pixel and skips the first 10 columns.
    {"SourceLeftSoftware", DTMEMORYTYPE_SYSTEM, 10, -10, SrcFromTenAtTen},
    // A destination at x = -10 skips the first 10 source columns.
    {"DestLeftTexture", DTMEMORYTYPE_VIDEO_RT, -10, 0, SrcTenOnFromZero},
    {"DestLeftDirectDraw", -1, -10, 0, SrcTenOnFromZero},
    {"DestLeftSoftware", DTMEMORYTYPE_SYSTEM, -10, 0, SrcTenOnFromZero},
};

class cDDBlitEdgeTest : public cDDBlitTest, public testing::WithParamInterface<EDGECASE> {};

TEST_P(cDDBlitEdgeTest, CopyAtTheLeftEdge)
{
    const EDGECASE& c = GetParam();
    ASSERT_TRUE(Start(c.nKind >= 0));
    DDSURFACEDATA* lpSheet = NewSurface(64, 32);
    Paint(lpSheet, [](int x, int y) { return SheetPixel(x, y) & (lpDTCon ? 0xFFFFFFFF : 0xFFFFFF); });
    DDSURFACEDATA* lpDst = c.nKind >= 0 ? Target(c.nKind) : NewSurface(64, 64);
    if (c.nKind < 0) {
        DDFillSurfaceColor(lpDst, 0);
    }
    DDBltFast(lpDst, c.nDstX, 0, 32, 8, lpSheet, c.nSrcX, 0, 0);
    ExpectRow(lpDst, 3, 0, 42, [&](int j) {
        int nSrc = c.lpSourceColumn(j);
        return nSrc < 0 ? 0 : SheetPixel(nSrc, 3);
    });
}

INSTANTIATE_TEST_SUITE_P(Table, cDDBlitEdgeTest, testing::ValuesIn(g_EdgeTable),
                         [](const testing::TestParamInfo<EDGECASE>& info) { return info.param.lpName; });

TEST_F(cDDBlitTest, UnkeyedCopyOfKeyedTextureLeavesTheTransparentColour)
{
    ASSERT_TRUE(Start(true));
    DDSetTransmit(255, 0, 255);
    DDSURFACEDATA* lpKeyed = NewSurface(8, 8, 1);
    Paint(lpKeyed, [](int x, int) { return x < 4 ? 0x00000000u : RED; });
    DDFillSurfaceColor(&BackBuffer, BLUE);
    DDBltFast(&BackBuffer, 0, 0, 8, 8, lpKeyed, 0, 0, 0);
    DDBltFast(&BackBuffer, 16, 0, 8, 8, lpKeyed, 0, 0, 1);
    DDBeginBatch(0);
    DDBltFast(&BackBuffer, 32, 0, 8, 8, lpKeyed, 0, 0, 0);
    DDEndBatch();
    EXPECT_EQ(0xFF00FFu, Rgb(At(&BackBuffer, 1, 1)));
    EXPECT_EQ(Rgb(RED), Rgb(At(&BackBuffer, 5, 1)));
    EXPECT_EQ(Rgb(BLUE), Rgb(At(&BackBuffer, 17, 1)));  // keyed: destination kept
    EXPECT_EQ(Rgb(RED), Rgb(At(&BackBuffer, 21, 1)));
    EXPECT_EQ(0xFF00FFu, Rgb(At(&BackBuffer, 33, 1)));  // batched run clears the same way

    // Into a texture the transparent pixels become fully transparent.
    DDSURFACEDATA* lpTex = Target(DTMEMORYTYPE_VIDEO_RT);
    DDBltFast(lpTex, 0, 0, 8, 8, lpKeyed, 0, 0, 0);
    EXPECT_EQ(lpDTCon->dwKeyClear, At(lpTex, 1, 1));
    EXPECT_EQ(RED, At(lpTex, 5, 1));
}

TEST_F(cDDBlitTest, ColourPairCopiesResetTheDrawState)
{
    ASSERT_TRUE(Start(true));
    DDSURFACEDATA* lpSheet = NewSurface(8, 8);
    Paint(lpSheet, [](int, int) { return 0xFFFFFFFFu; });
    DDSURFACEDATA* lpDst = Target(DTMEMORYTYPE_VIDEO_RT);
    const int aPair[2] = {(int)0xFF00FF00, 4};
    DDSetDrawColor(0xFF123456);
    DDBltFastEx(lpDst, 0, 0, 8, 8, lpSheet, 0, 0, 0, aPair);
    EXPECT_EQ(0xFF00FF00u, At(lpDst, 2, 2));  // white modulated by the pair's colour
    EXPECT_EQ(0xFFFFFFFFu, lpDTCon->dwDrawColor);
    EXPECT_EQ(D3DTOP_MODULATE, lpDTCon->dwColorOp);
}

TEST_F(cDDBlitTest, CopiesDrawNothingWhileTheProgramCloses)
{
    ASSERT_TRUE(Start(true));
    DDSURFACEDATA* lpSheet = PositionSheet();
    DDSURFACEDATA* lpDst = Target(DTMEMORYTYPE_VIDEO_RT);
    g_bFatalError = TRUE;
    DDBltFast(lpDst, 0, 0, 8, 8, lpSheet, 0, 0, 0);
    g_bFatalError = FALSE;
    EXPECT_EQ(BLACK, At(lpDst, 2, 2));
}

// The points of the midpoint circle of radius 3, as offsets from the centre.
const int g_aCircle3[][2] = {{0, 3},  {0, -3},  {3, 0},  {-3, 0},  {1, 3},  {-1, 3},
                             {1, -3}, {-1, -3}, {3, 1},  {-3, 1},  {3, -1}, {-3, -1},
                             {2, 2},  {-2, 2},  {2, -2}, {-2, -2}};

class cDDCircleDrawTest : public cDDBlitTest, public testing::WithParamInterface<bool> {};

TEST_P(cDDCircleDrawTest, RadiusThreeSetsExactlyItsPointsInsideTheSurface)
{
    const bool bDirect3D = GetParam();
    ASSERT_TRUE(Start(bDirect3D));
    g_DD.Palette[5] = {10, 20, 30, 0};
    DDSURFACEDATA* lpDst = NewSurface(16, 16);
    DDFillSurfaceColor(lpDst, bDirect3D ? BLACK : 0);
    DDDrawCircle(lpDst, 8, 8, 3, 5);
    DDDrawCircle(lpDst, 1, 1, 3, 5);  // partly outside at the left and top
    DDDrawPixel(lpDst, 15, 15, 5);
    DDDrawPixel(lpDst, 16, 0, 5);     // outside: nothing, no wrap to the next row
    std::set<std::pair<int, int>> sWant = {{15, 15}};
    for (const auto& d : g_aCircle3) {
        sWant.insert({8 + d[0], 8 + d[1]});
        if (1 + d[0] >= 0 && 1 + d[1] >= 0) {
            sWant.insert({1 + d[0], 1 + d[1]});
        }
    }
    std::vector<DWORD> v = ReadAll(lpDst);
    ASSERT_EQ(256u, v.size());
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            DWORD dwWant = sWant.count({x, y}) ? 0x0A141E : 0;
            EXPECT_EQ(dwWant, Rgb(v[y * 16 + x])) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, cDDCircleDrawTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Direct3D" : "DirectDraw";
                         });

} // namespace
