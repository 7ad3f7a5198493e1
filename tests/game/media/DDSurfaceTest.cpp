#include "framework/Base.h"
#include "framework/Log.h"
#include "game/media/DDInit.h"
#include "game/media/DDLock.h"
#include "game/media/DDRestore.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const DWORD KEY = 0xFF00FF;

// Distinct colours, none black (the fill colour) and none the key.
DWORD Colour(int x, int y)
{
    return 0x100000u * (1 + x % 15) + 0x000800u * (1 + y % 31) + 0x000003u * (1 + (x * 7 + y) % 80);
}

class cDDSurfaceTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ASSERT_TRUE(StartWindowed(Direct3D(), m_Window.Handle(), m_Table, m_Info, 3));
    }
    void TearDown() override
    {
        DDReleaseAll();
        ResetFrameworkState();
    }
    int Direct3D() const { return GetParam(); }
    // The colour of a pixel as a record holds it, without alpha.
    static DWORD Rgb(DWORD dw) { return dw & 0xFFFFFF; }

    cBoxAnswerer m_Boxes;
    cDDTestWindow m_Window;
    DDSURFACEDATA m_Table[3];
    DDSURFACEINFO m_Info[3] = {};
};

} // namespace

TEST_P(cDDSurfaceTest, KeyedBitmapReadsBackTransparentOnlyAtTheKey)
{
    auto pixel = [](int x, int y) { return ((x + y) % 3 == 0) ? KEY : Colour(x, y); };
    ASSERT_TRUE(WriteBmp24("keyed.bmp", 12, 5, pixel));
    DDSetTransmit(255, 0, 255);
    DDSURFACEDATA sd;
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "keyed.bmp", 1, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0));
    EXPECT_EQ(12, sd.nWidth);
    EXPECT_EQ(5, sd.nHeight);
    cSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(&sd));
    for (int y = 0; y < 5; y++) {
        for (int x = 0; x < 12; x++) {
            DWORD dw = lock.Pixel(x, y);
            if (Direct3D() && pixel(x, y) == KEY) {
                EXPECT_EQ(0u, dw >> 24) << x << "," << y;
            } else if (Direct3D()) {
                EXPECT_EQ(0xFF000000u | pixel(x, y), dw) << x << "," << y;
            } else {
                EXPECT_EQ(pixel(x, y), Rgb(dw)) << x << "," << y;
            }
        }
    }
    lock.Unlock();
    if (!Direct3D()) {
        DDCOLORKEY key = {};
        ASSERT_EQ(DD_OK, sd.lpDD->lpSurface->GetColorKey(DDCKEY_SRCBLT, &key));
        EXPECT_EQ(KEY, key.dwColorSpaceLowValue);
    }
}

// Frames of the mirror size come out reversed one by one; what lies past the
// last whole frame stays the fill colour (DirectDraw) or transparent (Direct3D).
TEST_P(cDDSurfaceTest, MirroredFramesComeOutReversed)
{
    struct {
        int nWidth, nHeight, nMirrorW, nMirrorH;
    } cases[] = {{70, 3, 32, 0}, {64, 4, 16, 0}, {5, 9, 0, 4}};
    for (const auto& c : cases) {
        if (Direct3D() && c.nMirrorH) {
            continue; // the Direct3D mirror works on columns only
        }
        ASSERT_TRUE(WriteBmp24("frames.bmp", c.nWidth, c.nHeight, Colour));
        DDSURFACEDATA sd;
        ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "frames.bmp", 0, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, c.nMirrorW,
                                             c.nMirrorH, 0));
        EXPECT_EQ(c.nMirrorW, sd.nMirrorWidth);
        for (int y = 0; y < c.nHeight; y++) {
            for (int x = 0; x < c.nWidth; x++) {
                int sx = x, sy = y;
                bool bCopied = true;
                if (c.nMirrorW) {
                    int nFrames = c.nWidth / c.nMirrorW;
                    bCopied = x < nFrames * c.nMirrorW;
                    sx = (x / c.nMirrorW) * c.nMirrorW + (c.nMirrorW - 1 - x % c.nMirrorW);
                }
                if (c.nMirrorH) {
                    int nFrames = c.nHeight / c.nMirrorH;
                    bCopied = y < nFrames * c.nMirrorH;
                    sy = (y / c.nMirrorH) * c.nMirrorH + (c.nMirrorH - 1 - y % c.nMirrorH);
                }
                DWORD dw = ReadPixel(&sd, x, y);
                DWORD dwWant = bCopied ? Colour(sx, sy) : 0;
                if (Direct3D()) {
                    EXPECT_EQ(bCopied ? 0xFF000000u | dwWant : 0u, dw) << c.nWidth << ":" << x << "," << y;
                } else {
                    EXPECT_EQ(dwWant, Rgb(dw)) << c.nWidth << ":" << x << "," << y;
                }
            }
        }
    }
}

TEST_P(cDDSurfaceTest, MissingRequiredTableBitmapShowsTheMessage)
{
    lstrcpyA(m_Info[0].szFile, "bmp\\missing.bmp");
    lstrcpyA(m_Info[1].szFile, "bmp\\optional.bmp");
    m_Info[1].bOptional = 1;
    lstrcpyA(m_Info[2].szFile, "E");
    m_Info[2].nWidth = 32;
    m_Info[2].nHeight = 16;
    int optional[] = {1, 2};
    EXPECT_TRUE(DDLoadTableSurfaces(m_Table, optional, 2));
    EXPECT_EQ(0u, m_Boxes.Count());
    EXPECT_EQ(32, m_Table[2].nWidth);
    int required[] = {0};
    EXPECT_FALSE(DDLoadTableSurfaces(m_Table, required, 1));
    ASSERT_TRUE(m_Boxes.WaitFor(1));
    std::vector<BOXSEEN> seen = m_Boxes.Seen();
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("bmp\\missing.bmp の読み込みに失敗！"));
}

TEST_P(cDDSurfaceTest, FillRectWithABadPaletteNumberFillsColourZero)
{
    SetTraceFile(1, "trace.txt");
    for (int i = 0; i < 256; i++) {
        g_DD.Palette[i] = PALETTEENTRY{(BYTE)i, 0x40, 0x20, 0};
    }
    DDSURFACEDATA sd;
    ASSERT_TRUE(DDCreateSurface(&sd, 8, 8, 0, 1, DTMEMORYTYPE_SYSTEM, 0, 0));
    ASSERT_TRUE(DDFillSurface(&sd, 7));
    EXPECT_EQ(0x074020u, Rgb(ReadPixel(&sd, 3, 3)));
    ASSERT_TRUE(DDFillRect(&sd, 2, 2, 20, 20, 300));
    EXPECT_EQ(0u, ReadPixel(&sd, 5, 5));
    EXPECT_EQ(0x074020u, Rgb(ReadPixel(&sd, 1, 1)));
    EXPECT_TRUE(FileHasLine("trace.txt", "PalNumToRGB(DWORD dwPalNum) Err dwPalNum = 300"));
    SetTraceFile(0, "trace.txt");
}

INSTANTIATE_TEST_SUITE_P(Modes, cDDSurfaceTest, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param ? "Direct3D" : "DirectDraw";
                         });

TEST_P(cDDSurfaceTest, IndexMapHoldsTheFirstMatchingPaletteEntry)
{
    for (int i = 0; i < 256; i++) {
        g_DD.Palette[i] = PALETTEENTRY{(BYTE)(i % 64 * 4), (BYTE)(i / 64 * 80), 0x11, 0};
    }
    // Entry 200 repeats entry 8's colour: the map keeps the first.
    g_DD.Palette[200] = g_DD.Palette[8];
    auto index = [](int x, int y) { return (x * 5 + y * 3) % 250 + 1; };
    auto pixel = [&](int x, int y) {
        const PALETTEENTRY& pe = g_DD.Palette[index(x, y)];
        return ((DWORD)pe.peRed << 16) | ((DWORD)pe.peGreen << 8) | pe.peBlue;
    };
    ASSERT_TRUE(WriteBmp24("indexed.bmp", 20, 6, pixel));
    DDSURFACEDATA sd;
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "indexed.bmp", 0, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 1, 0, 0, 0));
    BYTE* lpMap = *sd.IndexMapSlot();
    ASSERT_NE(nullptr, lpMap);
    cSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(&sd));
    int nPitch = lock.Pitch();
    lock.Unlock();
    for (int y = 0; y < 6; y++) {
        for (int x = 0; x < 20; x++) {
            int nWant = index(x, y) == 200 ? 8 : index(x, y);
            EXPECT_EQ(nWant, lpMap[y * nPitch + x]) << x << "," << y;
        }
    }
}

TEST_P(cDDSurfaceTest, TransmitColourFromRgbAndFromAFile)
{
    DDSetTransmit(255, 0, 0);
    if (Direct3D()) {
        EXPECT_EQ(0xFFFF0000u, lpDTCon->dwTransmitARGB);
        EXPECT_EQ(0u, lpDTCon->dwKeyClear);
        EXPECT_EQ(0u, g_DD.dwTransparent);
    } else {
        EXPECT_EQ(0x00FF0000u, g_DD.dwTransparent);
    }
    ASSERT_TRUE(WriteBmp24("transmit.bmp", 4, 4, [](int x, int y) { return (x || y) ? 0x123456u : 0x00FF80u; }));
    ASSERT_TRUE(DDSetTransmit("transmit.bmp"));
    if (Direct3D()) {
        EXPECT_EQ(0xFF00FF80u, lpDTCon->dwTransmitARGB);
        EXPECT_EQ(0x80, lpDTCon->rgbTransmit.rgbtBlue);
        EXPECT_EQ(0xFF, lpDTCon->rgbTransmit.rgbtGreen);
    } else {
        EXPECT_EQ(0x00FF80u, g_DD.dwTransparent & 0xFFFFFF);
        EXPECT_EQ(0x80, g_lpDDCon->rgbTransmit.rgbtBlue);
    }
    EXPECT_FALSE(DDSetTransmit("no-such-file.bmp"));
}

TEST_P(cDDSurfaceTest, BitmapSizeCheckAndReloadAfterLoss)
{
    ASSERT_TRUE(WriteBmp24("sized.bmp", 12, 5, Colour));
    int bLarger = 7;
    EXPECT_TRUE(DDIsBitmapLarger(&bLarger, "sized.bmp", 11, 5));
    EXPECT_EQ(Direct3D() ? 7 : 1, bLarger);
    if (!Direct3D()) {
        EXPECT_TRUE(DDIsBitmapLarger(&bLarger, "sized.bmp", 12, 5));
        EXPECT_EQ(0, bLarger);
        EXPECT_FALSE(DDIsBitmapLarger(&bLarger, "missing.bmp", 12, 5));
        EXPECT_EQ(0, bLarger);
    }
    DDSURFACEDATA sd;
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "sized.bmp", 0, 32, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0));
    EXPECT_STREQ("sized.bmp", sd.szFile);
    ASSERT_TRUE(DDFillSurfaceColor(&sd, 0));
    EXPECT_TRUE(DDReloadBitmap(&sd, 32));
    // DirectDraw copies the picture back; Direct3D has nothing to reload.
    EXPECT_EQ(Direct3D() ? 0 : Colour(4, 3), Rgb(ReadPixel(&sd, 4, 3)));
}

// A record made empty after it held a picture is an empty surface in either
// mode: after a loss of the display it is flagged for its owner to redraw,
// never refilled with the picture it held before.
TEST_P(cDDSurfaceTest, ARecordMadeEmptyAfterAPictureForgetsThePicture)
{
    ASSERT_TRUE(WriteBmp24("before.bmp", 16, 16, Colour));
    DDSURFACEDATA sd;
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "before.bmp", 0, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0));
    EXPECT_STREQ("OffScreenFromFile", sd.szName);
    EXPECT_STREQ("before.bmp", sd.szFile);
    DDReleaseSurface(&sd);
    ASSERT_TRUE(DDCreateSurface(&sd, 16, 16, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    EXPECT_STREQ("OffScreen", sd.szName);
    EXPECT_STREQ("E", sd.szFile);
    if (Direct3D()) {
        return;
    }
    ASSERT_TRUE(LoseDirectDrawSurfaces());
    EXPECT_TRUE(DDRestoreLostSurface(&sd));
    EXPECT_EQ(1, sd.bContentLost);
    EXPECT_NE(Colour(4, 3), Rgb(ReadPixel(&sd, 4, 3)));
}
