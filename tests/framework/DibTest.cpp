#include "framework/Base.h"
#include "framework/Dib.h"
#include "framework/Failure.h"
#include "framework/GraphicsState.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const MSG_BAD_COLOURS_TAIL = "の読み込みに失敗しました！\n対応していない色数です。";
const char* const MSG_CANNOT_LOAD_TAIL = "が読み込めません！";

// A plain decoder of uncompressed / bit-field BMP files, from the format:
// pixels top-down, 1 byte (index) or 3 bytes (blue, green, red) each.
struct DECODED {
    int nWidth = 0;
    int nHeight = 0;
    int nBytes = 0;
    std::vector<unsigned char> vPixels;
};

unsigned U32(const std::vector<unsigned char>& d, size_t o) { return d[o] | d[o + 1] << 8 | d[o + 2] << 16 | (unsigned)d[o + 3] << 24; }
unsigned U16(const std::vector<unsigned char>& d, size_t o) { return d[o] | d[o + 1] << 8; }

int Shift(unsigned nMask)
{
    int n = 0;
    while (nMask && !(nMask & 1)) { nMask >>= 1; n++; }
    return n;
}

DECODED Decode(const std::vector<unsigned char>& d)
{
    DECODED out;
    unsigned nOff = U32(d, 10);
    unsigned nHeaderSize = U32(d, 14);
    int nHeight;
    int nBits;
    unsigned nCompression = 0;
    if (nHeaderSize == 12) {
        out.nWidth = U16(d, 18);
        nHeight = U16(d, 20);
        nBits = U16(d, 24);
    } else {
        out.nWidth = (int)U32(d, 18);
        nHeight = (int)U32(d, 22);
        nBits = U16(d, 28);
        nCompression = U32(d, 30);
    }
    bool bTopDown = nHeight < 0;
    out.nHeight = bTopDown ? -nHeight : nHeight;
    out.nBytes = nBits == 8 ? 1 : 3;
    size_t nStride = ((size_t)out.nWidth * nBits + 31) / 32 * 4;
    for (int y = 0; y < out.nHeight; y++) {
        size_t nRow = nOff + (bTopDown ? y : out.nHeight - 1 - y) * nStride;
        for (int x = 0; x < out.nWidth; x++) {
            if (nBits == 8) {
                out.vPixels.push_back(d[nRow + x]);
            } else if (nBits == 24) {
                for (int i = 0; i < 3; i++) out.vPixels.push_back(d[nRow + x * 3 + i]);
            } else if (nCompression == 3) {
                unsigned v = U32(d, nRow + x * 4);
                unsigned r = U32(d, 54), g = U32(d, 58), b = U32(d, 62);
                out.vPixels.push_back((unsigned char)((v & b) >> Shift(b)));
                out.vPixels.push_back((unsigned char)((v & g) >> Shift(g)));
                out.vPixels.push_back((unsigned char)((v & r) >> Shift(r)));
            } else {
                for (int i = 0; i < 3; i++) out.vPixels.push_back(d[nRow + x * 4 + i]);
            }
        }
    }
    return out;
}

// A bottom-up BMP of w x h pixels, bits 8 or 24, pixel(x, y) given top-down.
std::vector<unsigned char> MakeBmp(int w, int h, int nBits, std::function<unsigned(int, int)> pixel)
{
    int nStride = (w * nBits + 31) / 32 * 4;
    int nPalette = nBits == 8 ? 256 * 4 : 0;
    int nOff = 54 + nPalette;
    cByteBuilder b;
    b.Bytes({ 'B', 'M' }).I32(nOff + nStride * h).I32(0).I32(nOff);
    b.I32(40).I32(w).I32(h).I16(1).I16(nBits).I32(0).I32(nStride * h).I32(2835).I32(2835).I32(0).I32(0);
    for (int i = 0; i < nPalette; i++) b.I8(i / 4);
    for (int y = h - 1; y >= 0; y--) {
        for (int x = 0; x < w; x++) {
            unsigned v = pixel(x, y);
            if (nBits == 8) b.I8(v);
            else b.I8(v & 0xFF).I8(v >> 8 & 0xFF).I8(v >> 16 & 0xFF);
        }
        for (int p = w * nBits / 8; p < nStride; p++) b.I8(0xEE);
    }
    return b.Data();
}

std::string TestBmp(const char* lpName)
{
    return std::string(ZT_TESTDATA_DIR) + "/bmp/" + lpName;
}

// Pixel (x, y) of the surface as the decoder's units: index or 0xRRGGBB.
unsigned DibPixel(const cDib& dib, int x, int y)
{
    const BYTE* p = dib.PixelAt(x, y);
    return dib.GetBitCount() == 8 ? p[0] : (unsigned)(p[2] << 16 | p[1] << 8 | p[0]);
}
unsigned MaskPixel(const cDib& dib, int x, int y)
{
    const BYTE* p = dib.MaskPixelAt(x, y);
    return dib.GetBitCount() == 8 ? p[0] : (unsigned)(p[2] << 16 | p[1] << 8 | p[0]);
}

// Boxes shown while the stand-in full-screen box is bound (quicker than real ones).
std::vector<BOXSEEN> s_vBoxes;
int CaptureBox(const char* lpText, const char* lpCaption, UINT)
{
    s_vBoxes.push_back({ lpCaption, lpText });
    return IDOK;
}

class cDibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        g_DibPalette = DIBPALETTE();
        s_vBoxes.clear();
        // No pixel of the test files is this colour.
        SetTransparentColor(0x123457);
    }
    void TearDown() override
    {
        g_DibPalette = DIBPALETTE();
        g_DDLayerState = DDLAYERSTATE();
        SetDDMesBoxFunc(nullptr);
        ResetFrameworkState();
    }
    void CaptureBoxes()
    {
        g_DDLayerState.bInitialized = TRUE;
        SetDDMesBoxFunc(CaptureBox);
    }
};

TEST_F(cDibTest, EveryWellFormedTestFileLoadsWithTheRightPixels)
{
    cBoxAnswerer answerer;
    const char* const files[] = { "pal8.bmp", "pal8-0.bmp", "pal8gs.bmp", "pal8nonsquare.bmp", "pal8os2.bmp",
                                  "pal8topdown.bmp", "pal8v4.bmp", "pal8v5.bmp", "pal8w124.bmp", "pal8w125.bmp",
                                  "pal8w126.bmp", "rgb24.bmp", "rgb24pal.bmp", "rgb32.bmp", "rgb32bf.bmp",
                                  "rgb32bfdef.bmp" };
    for (const char* lpName : files) {
        std::string strPath = TestBmp(lpName);
        std::vector<unsigned char> vFile = ReadWholeFile(strPath.c_str());
        ASSERT_FALSE(vFile.empty()) << lpName;
        DECODED expected = Decode(vFile);
        cDib dib;
        ASSERT_TRUE(dib.LoadBmp(strPath.c_str(), 0, FALSE, 0, 0, 1, 0, 0)) << lpName;
        ASSERT_EQ(expected.nWidth, dib.GetWidth()) << lpName;
        ASSERT_EQ(expected.nHeight, dib.GetHeight()) << lpName;
        int nMismatches = 0;
        for (int y = 0; y < expected.nHeight; y++) {
            for (int x = 0; x < expected.nWidth; x++) {
                const unsigned char* e = &expected.vPixels[(y * expected.nWidth + x) * expected.nBytes];
                unsigned nWant = expected.nBytes == 1 ? e[0] : (unsigned)(e[2] << 16 | e[1] << 8 | e[0]);
                if (DibPixel(dib, x, y) != nWant) nMismatches++;
            }
        }
        EXPECT_EQ(0, nMismatches) << lpName;
    }
    EXPECT_EQ(0u, answerer.Count());
}

TEST_F(cDibTest, OtherBitCountsGiveTheColourCountMessage)
{
    cBoxAnswerer answerer;
    CaptureBoxes();
    const char* const files[] = { "pal1.bmp", "pal1bg.bmp", "pal1wb.bmp", "pal4.bmp", "pal4gs.bmp", "pal4rle.bmp",
                                  "rgb16.bmp", "rgb16-565.bmp", "rgb16-565pal.bmp", "rgb16bfdef.bmp" };
    for (const char* lpName : files) {
        s_vBoxes.clear();
        std::string strPath = TestBmp(lpName);
        cDib dib;
        EXPECT_FALSE(dib.LoadBmp(strPath.c_str(), 0, FALSE, 0, 0, 1, 0, 0)) << lpName;
        std::vector<BOXSEEN> seen = s_vBoxes;
        ASSERT_EQ(1u, seen.size()) << lpName;
        EXPECT_EQ("エラー", seen[0].strCaption);
        EXPECT_NE(std::string::npos, seen[0].strText.find(strPath + " " + MSG_BAD_COLOURS_TAIL)) << seen[0].strText;
        EXPECT_EQ(nullptr, dib.GetBits());
    }
    EXPECT_EQ(0u, answerer.Count());
}

TEST_F(cDibTest, CompressedEightBitFileIsRefusedWithAMessage)
{
    cBoxAnswerer answerer;
    std::string strPath = TestBmp("pal8rle.bmp");
    cDib dib;
    EXPECT_FALSE(dib.LoadBmp(strPath.c_str(), 0, FALSE, 0, 0, 1, 0, 0));
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_NE(std::string::npos, answerer.Seen()[0].strText.find(MSG_CANNOT_LOAD_TAIL));
}

TEST_F(cDibTest, DamagedFilesAreOrdinaryFailuresAndKeepTheOldImage)
{
    cBoxAnswerer answerer;
    CaptureBoxes();
    auto gradient = [](int x, int y) { return (unsigned)(x * 3 + y * 5); };
    std::vector<unsigned char> vGood = MakeBmp(16, 8, 24, gradient);
    std::vector<unsigned char> vTruncated(vGood.begin(), vGood.end() - 10);
    std::vector<unsigned char> vBadMagic = vGood;
    vBadMagic[0] = 'X';
    std::vector<unsigned char> vHuge = vGood;
    vHuge[18] = 0xA0; vHuge[19] = 0x86; vHuge[20] = 0x01; // width 100000
    std::vector<unsigned char> vTall = vGood;
    vTall[22] = 0x00; vTall[23] = 0x40; // height 16384, far more than the file holds
    std::vector<unsigned char> vHeaderSize = vGood;
    vHeaderSize[14] = 20;
    std::vector<unsigned char> vBadOffset = vGood;
    vBadOffset[10] = 0xFF; vBadOffset[11] = 0xFF; vBadOffset[12] = 0xFF; vBadOffset[13] = 0x7F;
    std::vector<unsigned char> vNoHeight = vGood;
    vNoHeight[22] = 0;
    std::vector<unsigned char> vShort(vGood.begin(), vGood.begin() + 20);
    const std::pair<const char*, std::vector<unsigned char>*> cases[] = {
        { "truncated pixels", &vTruncated }, { "bad signature", &vBadMagic }, { "huge width", &vHuge },
        { "height beyond the file", &vTall }, { "header size", &vHeaderSize }, { "pixel offset", &vBadOffset },
        { "zero height", &vNoHeight }, { "cut header", &vShort },
    };
    ASSERT_TRUE(WriteWholeFile("good.bmp", vGood));
    for (const auto& c : cases) {
        s_vBoxes.clear();
        cDib dib;
        ASSERT_TRUE(dib.LoadBmp("good.bmp", 0, FALSE, 0, 0, 1, 0, 0));
        ASSERT_TRUE(WriteWholeFile("bad.bmp", *c.second));
        EXPECT_FALSE(dib.LoadBmp("bad.bmp", 0, FALSE, 0, 0, 1, 0, 0)) << c.first;
        EXPECT_FALSE(dib.LoadBmp("bad.bmp", 0, TRUE, 0, 0, 2, 0, 0)) << c.first;
        ASSERT_EQ(2u, s_vBoxes.size()) << c.first;
        EXPECT_NE(std::string::npos, s_vBoxes[1].strText.find(std::string("bad.bmp ") + MSG_CANNOT_LOAD_TAIL)) << c.first;
        EXPECT_FALSE(g_bFatalError) << c.first;
        EXPECT_EQ(16, dib.GetWidth()) << c.first;
        EXPECT_EQ(gradient(5, 3), DibPixel(dib, 5, 3)) << c.first;
    }
    EXPECT_EQ(0u, answerer.Count());
}

TEST_F(cDibTest, MissingEmptyAndBlankPaths)
{
    CaptureBoxes();
    cDib dib;
    EXPECT_FALSE(dib.LoadBmp("", 0, FALSE, 0, 0, 1, 0, 0));
    EXPECT_EQ(0u, s_vBoxes.size());
    EXPECT_FALSE(dib.LoadBmp("nosuch.bmp", 0, FALSE, 0, 0, 1, 0, 0));
    ASSERT_EQ(1u, s_vBoxes.size());
    EXPECT_NE(std::string::npos, s_vBoxes[0].strText.find(std::string("nosuch.bmp ") + MSG_CANNOT_LOAD_TAIL));

    cBmpLoadParam param = {};
    strcpy(param.m_szPath, "E");
    param.m_nBitCount = 24;
    param.m_bMask = TRUE;
    param.m_nWidth = 40;
    param.m_nHeight = 20;
    ASSERT_TRUE(dib.LoadBmpEx(&param));
    EXPECT_EQ(40, dib.GetWidth());
    EXPECT_EQ(20, dib.GetHeight());
    EXPECT_NE(nullptr, dib.GetMaskBits());
    EXPECT_EQ(0xFFFFFFu, DibPixel(dib, 39, 19));
    param.m_nWidth = 0;
    EXPECT_FALSE(dib.LoadBmpEx(&param));
    EXPECT_EQ(2u, s_vBoxes.size());
    EXPECT_EQ(40, dib.GetWidth());
}

TEST_F(cDibTest, ReductionCropsToMultiplesAndSamplesTheCentre)
{
    auto pixel = [](int x, int y) { return (unsigned)(x | y << 8 | (x ^ y) << 16); };
    ASSERT_TRUE(WriteWholeFile("big.bmp", MakeBmp(100, 64, 24, pixel)));
    cDib dib;
    ASSERT_TRUE(dib.LoadBmp("big.bmp", 0, FALSE, 0, 0, 2, 32, 32));
    ASSERT_EQ(48, dib.GetWidth());
    ASSERT_EQ(32, dib.GetHeight());
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 48; x++) {
            ASSERT_EQ(pixel(x * 2 + 1, y * 2), DibPixel(dib, x, y)) << x << "," << y;
        }
    }
    // Factor 3 with a height multiple: 100 x 60 source rows, 33 x 20 image.
    ASSERT_TRUE(dib.LoadBmp("big.bmp", 0, FALSE, 0, 0, 3, 0, 20));
    ASSERT_EQ(33, dib.GetWidth());
    ASSERT_EQ(20, dib.GetHeight());
    EXPECT_EQ(pixel(32 * 3 + 1, 19 * 3), DibPixel(dib, 32, 19));
    EXPECT_EQ(pixel(1, 0), DibPixel(dib, 0, 0));
}

TEST_F(cDibTest, CellsAreMirrored)
{
    auto pixel = [](int x, int y) { return (unsigned)((x * 7 + y * 13) & 0xFF); };
    ASSERT_TRUE(WriteWholeFile("cells.bmp", MakeBmp(128, 32, 8, pixel)));
    cDib dib;
    // Columns only: four 32-pixel strips, each mirrored left to right.
    ASSERT_TRUE(dib.LoadBmp("cells.bmp", 0, FALSE, 32, 0, 1, 0, 0));
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 128; x++) {
            ASSERT_EQ(pixel(x / 32 * 32 + 31 - x % 32, y), DibPixel(dib, x, y)) << x << "," << y;
        }
    }
    // Rows only: 16-pixel strips mirrored top to bottom.
    ASSERT_TRUE(dib.LoadBmp("cells.bmp", 0, FALSE, 0, 16, 1, 0, 0));
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 128; x++) {
            ASSERT_EQ(pixel(x, y / 16 * 16 + 15 - y % 16), DibPixel(dib, x, y)) << x << "," << y;
        }
    }
    // Both: every 32 x 16 cell turned in both directions.
    ASSERT_TRUE(dib.LoadBmp("cells.bmp", 0, FALSE, 32, 16, 1, 0, 0));
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 128; x++) {
            ASSERT_EQ(pixel(x / 32 * 32 + 31 - x % 32, y / 16 * 16 + 15 - y % 16), DibPixel(dib, x, y)) << x << "," << y;
        }
    }
    // With reduction the cell sizes are scaled too: 64 x 16 image, 16-pixel strips.
    ASSERT_TRUE(dib.LoadBmp("cells.bmp", 0, FALSE, 32, 0, 2, 0, 0));
    EXPECT_EQ(16, dib.GetCellWidth());
    for (int x = 0; x < 64; x++) {
        int nSource = x / 16 * 16 + 15 - x % 16;
        ASSERT_EQ(pixel(nSource * 2 + 1, 2), DibPixel(dib, x, 1)) << x;
    }
}

TEST_F(cDibTest, EightBitMask)
{
    g_DibPalette.rgbEntries[5] = RGBQUAD{ 10, 20, 30, 0 };
    g_DibPalette.rgbEntries[7] = RGBQUAD{ 1, 2, 3, 0 };
    SetTransparentIndex(RGBQUAD{ 10, 20, 30, 0 });
    SetMaskIndex(1, 2, 3);
    EXPECT_EQ(5, g_DibPalette.nTransparentIndex);
    EXPECT_EQ(7, g_DibPalette.nMaskIndex);
    SetMaskIndex(99, 98, 97); // no such entry: unchanged
    EXPECT_EQ(7, g_DibPalette.nMaskIndex);
    auto pixel = [](int x, int y) { return (unsigned)((x + y) % 3 == 0 ? 5 : 40 + x); };
    ASSERT_TRUE(WriteWholeFile("m8.bmp", MakeBmp(20, 6, 8, pixel)));
    cDib dib;
    ASSERT_TRUE(dib.LoadBmp("m8.bmp", 0, TRUE, 0, 0, 1, 0, 0));
    for (int y = 0; y < 6; y++) {
        for (int x = 0; x < 20; x++) {
            EXPECT_EQ(pixel(x, y), DibPixel(dib, x, y));
            EXPECT_EQ(pixel(x, y) == 5 ? 255u : 7u, MaskPixel(dib, x, y)) << x << "," << y;
        }
    }
}

TEST_F(cDibTest, TrueColourMaskAndBlackUnderIt)
{
    SetTransparentColor(0xFF00FF);
    auto pixel = [](int x, int y) { return (x * y) % 4 == 1 ? 0xFF00FFu : (unsigned)(0x102030 + x + (y << 8)); };
    ASSERT_TRUE(WriteWholeFile("m24.bmp", MakeBmp(10, 5, 24, pixel)));
    cDib masked;
    ASSERT_TRUE(masked.LoadBmp("m24.bmp", 0, TRUE, 0, 0, 1, 0, 0));
    cDib plain;
    ASSERT_TRUE(plain.LoadBmp("m24.bmp", 0, FALSE, 0, 0, 1, 0, 0));
    EXPECT_EQ(nullptr, plain.GetMaskBits());
    for (int y = 0; y < 5; y++) {
        for (int x = 0; x < 10; x++) {
            bool bTransparent = pixel(x, y) == 0xFF00FF;
            EXPECT_EQ(bTransparent ? 0u : pixel(x, y), DibPixel(masked, x, y)) << x << "," << y;
            EXPECT_EQ(bTransparent ? 0u : pixel(x, y), DibPixel(plain, x, y)) << x << "," << y;
            EXPECT_EQ(bTransparent ? 0xFFFFFFu : 0u, MaskPixel(masked, x, y)) << x << "," << y;
        }
    }
    // Blitting with the mask shows the destination through the transparent pixels.
    cDib dest;
    ASSERT_TRUE(dest.Create(10, 5, 24, FALSE));
    dest.Clear(RGB(0x40, 0x80, 0xC0));
    dest.Blt(0, 0, 10, 5, &masked, 0, 0, FALSE);
    GdiFlush();
    for (int y = 0; y < 5; y++) {
        for (int x = 0; x < 10; x++) {
            bool bTransparent = pixel(x, y) == 0xFF00FF;
            EXPECT_EQ(bTransparent ? 0x4080C0u : pixel(x, y), DibPixel(dest, x, y)) << x << "," << y;
        }
    }
}

TEST_F(cDibTest, CreateUsesTheProgramPaletteWithBlackAndWhiteEnds)
{
    for (int i = 0; i < 256; i++) g_DibPalette.rgbEntries[i] = RGBQUAD{ (BYTE)i, (BYTE)(255 - i), 7, 0 };
    cDib dib;
    ASSERT_TRUE(dib.Create(8, 4, 8, TRUE));
    EXPECT_EQ(255u, DibPixel(dib, 0, 0)); // filled white
    EXPECT_EQ(255u, MaskPixel(dib, 7, 3));
    RGBQUAD table[256];
    ASSERT_EQ(256u, GetDIBColorTable(dib.GetDC(), 0, 256, table));
    EXPECT_EQ(0, table[0].rgbBlue | table[0].rgbGreen | table[0].rgbRed);
    EXPECT_EQ(255, table[255].rgbBlue & table[255].rgbGreen & table[255].rgbRed);
    EXPECT_EQ(100, table[100].rgbBlue);
    EXPECT_EQ(155, table[100].rgbGreen);
    EXPECT_FALSE(dib.Create(0, 4, 8, FALSE));
    EXPECT_FALSE(dib.Create(4, 4, 7, FALSE));
}

TEST_F(cDibTest, ReadBmpPaletteTakesTheFileColourTable)
{
    std::string strPath = TestBmp("pal8.bmp");
    std::vector<unsigned char> vFile = ReadWholeFile(strPath.c_str());
    unsigned nUsed = U32(vFile, 46);
    ASSERT_EQ(252u, nUsed);
    ASSERT_TRUE(LoadPalette(strPath.c_str()));
    for (unsigned i = 0; i < nUsed; i++) {
        const RGBQUAD& e = g_DibPalette.rgbEntries[i];
        ASSERT_EQ(vFile[54 + i * 4], e.rgbBlue) << i;
        ASSERT_EQ(vFile[54 + i * 4 + 1], e.rgbGreen) << i;
        ASSERT_EQ(vFile[54 + i * 4 + 2], e.rgbRed) << i;
    }
    EXPECT_EQ(0, g_DibPalette.rgbEntries[255].rgbRed);
    EXPECT_FALSE(LoadPalette("nosuch.bmp"));
    std::vector<unsigned char> vCut(vFile.begin(), vFile.begin() + 100);
    ASSERT_TRUE(WriteWholeFile("cut.bmp", vCut));
    RGBQUAD before = g_DibPalette.rgbEntries[30];
    EXPECT_FALSE(LoadPalette("cut.bmp"));
    EXPECT_EQ(before.rgbRed, g_DibPalette.rgbEntries[30].rgbRed);
}

TEST_F(cDibTest, DrawingHelpers)
{
    cDib dib;
    ASSERT_TRUE(dib.Create(64, 64, 24, FALSE));
    dib.ClearRgb(0x11, 0x22, 0x33);
    GdiFlush();
    EXPECT_EQ(0x332211u, DibPixel(dib, 63, 63));
    dib.FillRows(2, 0, 10, 3, RGB(255, 0, 0));
    dib.SetPen(PS_SOLID, 1, RGB(0, 255, 0));
    dib.FrameRect(20, 20, 10, 5);
    GdiFlush();
    EXPECT_EQ(0xFF0000u, DibPixel(dib, 2, 0));
    EXPECT_EQ(0xFF0000u, DibPixel(dib, 9, 2));
    EXPECT_EQ(0x332211u, DibPixel(dib, 2, 3));
    for (int x = 20; x < 30; x++) {
        EXPECT_EQ(0x00FF00u, DibPixel(dib, x, 20)) << x;
        EXPECT_EQ(0x00FF00u, DibPixel(dib, x, 24)) << x;
    }
    EXPECT_EQ(0x00FF00u, DibPixel(dib, 29, 22));
    EXPECT_EQ(0x332211u, DibPixel(dib, 30, 22));
    EXPECT_EQ(0x332211u, DibPixel(dib, 25, 22));
    EXPECT_TRUE(dib.DeletePen());
    EXPECT_FALSE(dib.DeletePen());

    dib.Clear(RGB(0, 0, 0));
    dib.Grid(0, 0, 64, 64, 32, 32, RGB(0, 0, 255));
    GdiFlush();
    for (int i = 0; i < 64; i++) {
        EXPECT_EQ(0x0000FFu, DibPixel(dib, 32, i)) << i;
        EXPECT_EQ(0x0000FFu, DibPixel(dib, i, 0)) << i;
        EXPECT_EQ(0x0000FFu, DibPixel(dib, 63, i)) << i;
    }
    EXPECT_EQ(0u, DibPixel(dib, 10, 10));

    dib.Clear(RGB(0, 0, 0));
    ASSERT_TRUE(dib.CreateFont("MS Gothic", 0, 16));
    dib.Printf(0, 0, "%s", "あA\nB");
    GdiFlush();
    int nTop = 0, nBottom = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
            if (DibPixel(dib, x, y) != 0) (y < 20 ? nTop : nBottom)++;
    EXPECT_GT(nTop, 0);
    EXPECT_GT(nBottom, 0);
    EXPECT_EQ(2, LineLength("ab\ncd"));
    EXPECT_EQ(4, LineLength("abcd"));
}

} // namespace
