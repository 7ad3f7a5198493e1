#include "framework/Base.h"
#include "framework/Log.h"
#include "game/media/DDBitmapFile.h"
#include "game/media/DDInit.h"
#include "game/media/DDSurface.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const int W = 6;
const int H = 3;

// Colours of a colour table: none black (the fill colour), all distinct.
DWORD TableColour(int i)
{
    return 0x103050u + 0x0B0711u * (DWORD)i;
}

// A BMP file of W x H pixels written by hand: the file header, a 40-byte
// information header (a negative height for rows stored top-down), the
// three masks for bit fields, the colour table and the rows.
struct BMPKIND {
    const char* lpName;
    int nBits;
    bool bTopDown;
    bool bBitFields;
    // The colour of pixel (x, y) as 0xRRGGBB, and its stored value.
    DWORD (*lpColour)(int x, int y);
    DWORD (*lpStored)(int x, int y);
};

DWORD Index1(int x, int y) { return (DWORD)((x + y) % 2); }
DWORD Index4(int x, int y) { return (DWORD)((x * 3 + y) % 16); }
DWORD Index8(int x, int y) { return (DWORD)((x + 2 * y) % 7); }
DWORD Colour1(int x, int y) { return TableColour((int)Index1(x, y)); }
DWORD Colour4(int x, int y) { return TableColour((int)Index4(x, y)); }
DWORD Colour8(int x, int y) { return TableColour((int)Index8(x, y)); }
DWORD ColourRgb(int x, int y) { return 0x200000u * (DWORD)(x + 1) + 0x001800u * (DWORD)(y + 1) + 0x31u * (DWORD)(x + y + 1); }
DWORD Stored24(int x, int y) { return ColourRgb(x, y); }
// Masks red 0x000000FF, green 0x0000FF00, blue 0x00FF0000: the reverse of
// the usual order.
DWORD StoredReversed(int x, int y)
{
    const DWORD c = ColourRgb(x, y);
    return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}

const BMPKIND s_Kinds[] = {
    { "8-bit stored top-down", 8, true, false, Colour8, Index8 },
    { "1-bit", 1, false, false, Colour1, Index1 },
    { "4-bit", 4, false, false, Colour4, Index4 },
    { "32-bit with bit-field masks", 32, false, true, ColourRgb, StoredReversed },
    { "24-bit", 24, false, false, ColourRgb, Stored24 },
};

bool WriteKind(const char* lpPath, const BMPKIND& k)
{
    const int nStride = (W * k.nBits + 31) / 32 * 4;
    const int nColours = k.nBits <= 8 ? 1 << k.nBits : 0;
    const int nHead = 14 + 40 + (k.bBitFields ? 12 : 0) + 4 * nColours;
    cByteBuilder b;
    b.Bytes({ 'B', 'M' }).I32(nHead + nStride * H).I32(0).I32(nHead);
    b.I32(40).I32(W).I32(k.bTopDown ? -H : H).I16(1).I16(k.nBits).I32(k.bBitFields ? BI_BITFIELDS : BI_RGB);
    b.I32(nStride * H).I32(2835).I32(2835).I32(0).I32(0);
    if (k.bBitFields) {
        b.I32(0x000000FF).I32(0x0000FF00).I32(0x00FF0000);
    }
    for (int i = 0; i < nColours; i++) {
        b.I32((int)TableColour(i));
    }
    for (int nRow = 0; nRow < H; nRow++) {
        const int y = k.bTopDown ? nRow : H - 1 - nRow;
        std::vector<BYTE> row(nStride, 0);
        for (int x = 0; x < W; x++) {
            const DWORD v = k.lpStored(x, y);
            const int nBit = x * k.nBits;
            if (k.nBits < 8) {
                row[nBit / 8] |= (BYTE)(v << (8 - k.nBits - nBit % 8));
            } else {
                for (int i = 0; i < k.nBits / 8; i++) {
                    row[nBit / 8 + i] = (BYTE)(v >> (8 * i));
                }
            }
        }
        b.Raw(row.data(), row.size());
    }
    return b.WriteTo(lpPath);
}

class cDDBitmapKindsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ASSERT_TRUE(StartWindowed(GetParam(), m_Window.Handle()));
    }
    void TearDown() override
    {
        DDReleaseAll();
        ResetFrameworkState();
    }

    cBoxAnswerer m_Boxes;
    cDDTestWindow m_Window;
};

} // namespace

// Each kind of picture either loads with the file's own colours, read back
// from the surface, or is refused with the log line that names it: never
// shown as something else. An ordinary 24-bit picture always loads.
TEST_P(cDDBitmapKindsTest, EachKindLoadsAsTheFileSaysOrIsRefused)
{
    for (const BMPKIND& k : s_Kinds) {
        SCOPED_TRACE(k.lpName);
        ASSERT_TRUE(WriteKind("kind.bmp", k));
        DDSURFACEDATA sd;
        const int nResult = DDCreateSurfaceFromFile(&sd, "kind.bmp", 0, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0);
        if (nResult != 0) {
            printf("  %s: %s refused (%d)\n", GetParam() ? "Direct3D" : "DirectDraw", k.lpName, nResult);
            EXPECT_NE(24, k.nBits);
            cString strLine;
            strLine.Format(g_lpBitmapMismatchText, "kind.bmp");
            EXPECT_TRUE(FileHasLine(GetLogFile(), strLine.c_str()) || FileHasLine(GetLogFile(), "テクスチャの作成に失敗。(kind.bmp)"));
            DDFreeSurfaceData(&sd);
            continue;
        }
        printf("  %s: %s loaded\n", GetParam() ? "Direct3D" : "DirectDraw", k.lpName);
        EXPECT_EQ(W, sd.nWidth);
        EXPECT_EQ(H, sd.nHeight);
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&sd));
        for (int y = 0; y < H; y++) {
            for (int x = 0; x < W; x++) {
                EXPECT_EQ(k.lpColour(x, y), lock.Pixel(x, y) & 0xFFFFFF) << x << "," << y;
            }
        }
        lock.Unlock();
        DDFreeSurfaceData(&sd);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, cDDBitmapKindsTest, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });
