#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "framework/Log.h"
#include "game/media/DDScene.h"
#include "tests/game/media/DDDesktopRun.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/support/TestEnv.h"

// The effect loops of the depths a window cannot have, run for real: full
// screen inside a 640×480 virtual desktop, one run per depth.

namespace {

const char* const EFFECTS_OUT_VAR = "ZT_FULLSCREEN_EFFECTS_OUT";

std::string Hex(DWORD dw)
{
    char sz[16];
    snprintf(sz, sizeof(sz), "%lx", (unsigned long)dw);
    return sz;
}

// A table whose mix of a and b is (a + b) AND 255.
std::vector<BYTE> SumTable()
{
    std::vector<BYTE> v(DD_BLEND_TABLE_SIZE);
    for (int a = 0; a < 256; a++) {
        for (int b = 0; b < 256; b++) {
            v[a * 256 + b] = (BYTE)(a + b);
        }
    }
    return v;
}

// Fills a record with one raw pixel value through the lock guard.
bool FillRaw(DDSURFACEDATA* lpSD, DWORD dwPixel)
{
    cSurfaceLock lock;
    if (!lock.Lock(lpSD)) {
        return false;
    }
    for (int y = 0; y < lpSD->nHeight; y++) {
        for (int x = 0; x < lpSD->nWidth; x++) {
            lock.SetPixel(x, y, dwPixel);
        }
    }
    return true;
}

// Source pixel s over destination pixel d: mosaic, rotation by 0, half and
// tint (strength 1 toward palette entry 2), each into its own 8 × 8 block of
// the back buffer; the line gives what each block holds.
std::string EffectsLine(const char* lpName, int bDirect3D, int nBpp, DWORD s, DWORD d, HWND hWnd)
{
    if (!DDInit(bDirect3D, hWnd, 640, 480, nBpp, 0, 0, 1, 60, 1, nullptr, nullptr, 0)) {
        return std::string(lpName) + " 0";
    }
    std::string strLine = std::string(lpName) + " 1";
    {
        DDSURFACEDATA src;
        std::vector<BYTE> table = SumTable();
        std::vector<PALETTEENTRY> pal(256, PALETTEENTRY{ 0, 0, 0, 0 });
        pal[2] = PALETTEENTRY{ 2, 0, 0, 0 };
        bool bOk = DDCreateSurface(&src, 8, 8, 0, 1, DTMEMORYTYPE_SYSTEM, 0, 0) && FillRaw(&src, s) &&
                   FillRaw(&BackBuffer, d);
        bOk = bOk && DDMosaicBlt(&BackBuffer, 0, 0, 8, 8, 4, &src, 0, 0, 0, nullptr);
        bOk = bOk && DDRotateBlt(&BackBuffer, 12, 4, 8, 8, 4, 4, 0, &src, 0, 0, 0);
        bOk = bOk && DDHalfBlt(&BackBuffer, 16, 0, 8, 8, &src, 0, 0, 0, table.data());
        bOk = bOk && DDTintBlt(&BackBuffer, 24, 0, 8, 8, &src, 0, 0, 0, pal.data(), table.data(), 2, 1, nullptr);
        DDEndScene();
        strLine += std::string(bOk ? " ok" : " failed") + " mosaic=" + Hex(ReadPixel(&BackBuffer, 3, 3)) +
                   " rotate=" + Hex(ReadPixel(&BackBuffer, 11, 3)) + " half=" + Hex(ReadPixel(&BackBuffer, 19, 3)) +
                   " tint=" + Hex(ReadPixel(&BackBuffer, 27, 3));
        DDFreeSurfaceData(&src);
    }
    DDReleaseAll();
    return strLine;
}

} // namespace

// Run only inside the virtual desktop, by the test below.
TEST(cDDFullScreenEffectsChild, DISABLED_EachDepth)
{
    SetTraceFile(1, "effects_trace.txt");
    struct { const char* lpName; int bDirect3D, nBpp; DWORD s, d; } runs[] = {
        { "DD8", 0, 8, 5, 3 },
        { "DD16", 0, 16, 0xF800, 0x001F },
        { "D3D16", 1, 16, 0xFC00, 0x001F },
    };
    for (const auto& r : runs) {
        cDDTestWindow window(true);
        AppendDesktopLine(EFFECTS_OUT_VAR, EffectsLine(r.lpName, r.bDirect3D, r.nBpp, r.s, r.d, window.Handle()));
    }
    AppendDesktopLine(EFFECTS_OUT_VAR, "END");
}

TEST(cDDFullScreenEffectsTest, EffectLoopsOfEightAndSixteenBitsFullScreen)
{
    ResetFrameworkState();
    std::vector<std::string> vLines = RunInVirtualDesktop("cDDFullScreenEffectsChild.*", EFFECTS_OUT_VAR);
    ASSERT_FALSE(vLines.empty());
    for (const std::string& line : vLines) {
        printf("%s\n", line.c_str());
    }
    // 8 bits: indices; the half and the tint go through the table (3 + 5, 5 + 2).
    EXPECT_EQ("DD8 1 ok mosaic=5 rotate=5 half=8 tint=7", FindLineStarting(vLines, "DD8"));
    // DirectDraw R5G6B5: red over blue halves each channel widened to 0-255
    // (127 -> 15); the tint's entry holds raw channel values here (red 2 ->
    // 16 of 255): (255 + 16) >> 1 = 135 -> 16.
    EXPECT_EQ("DD16 1 ok mosaic=f800 rotate=f800 half=780f tint=8000", FindLineStarting(vLines, "DD16"));
    // Direct3D A1R5G5B5 textures into the R5G6B5 back buffer: red at its
    // shift; the entry's byte 2 is 0 of 31, so the tint halves red to 15.
    EXPECT_EQ("D3D16 1 ok mosaic=f800 rotate=f800 half=780f tint=7800", FindLineStarting(vLines, "D3D16"));
}
