#include "framework/Base.h"
#include "game/media/DDBlit.h"

#include "framework/Log.h"
#include "game/media/DDScene.h"
#include "tests/game/media/DDDesktopRun.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/support/TestEnv.h"

namespace {

const char* const DRAW_OUT_VAR = "ZT_FULLSCREEN_DRAW_OUT";

// Direct3D at 16 bits full screen: an R5G6B5 back buffer under A1R5G5B5 textures.
std::string Draw16Line(HWND hWnd)
{
    if (!DDInit(1, hWnd, 640, 480, 16, 0, 0, 1, 60, 1, nullptr, nullptr, 0)) {
        return "D3D16 0";
    }
    DDSetTransmit(31, 0, 31);  // 16-bit mode: values in channel range
    std::string strLine;
    {
        // The keyed sheet as the game loads it: a bitmap whose magenta pixels
        // the loader makes transparent.
        lpDTCon->rgbTransmit16 = RGBTRIPLE{255, 0, 255};
        DDSURFACEDATA Keyed, System;
        bool bOk = WriteBmp24("key16.bmp", 8, 8, [](int x, int) { return x < 4 ? 0xFF00FFu : 0xFF0000u; }) &&
                   DDCreateSurfaceFromFile(&Keyed, "key16.bmp", 1, 16, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0) == 0 &&
                   DDCreateSurface(&System, 8, 8, 0, 1, DTMEMORYTYPE_SYSTEM, 0, 0);
        cSurfaceLock lock;
        bOk = bOk && lock.Lock(&System);
        for (int y = 0; bOk && y < 8; y++) {
            for (int x = 0; x < 8; x++) {
                lock.SetPixel(x, y, 0x83E0);  // opaque full green, 5 bits
            }
        }
        lock.Unlock();
        DDFillSurfaceColor(&BackBuffer, 0xFF0000FF);
        DDBltFast(&BackBuffer, 0, 0, 8, 8, &Keyed, 0, 0, 0);    // texture path, unkeyed
        DDBltFast(&BackBuffer, 16, 0, 8, 8, &System, 0, 0, 0);  // software path
        DDEndScene();
        char sz[128];
        snprintf(sz, sizeof(sz), "D3D16 %d key=%lx red=%lx soft=%lx", bOk ? 1 : 0,
                 (unsigned long)ReadPixel(&BackBuffer, 1, 1), (unsigned long)ReadPixel(&BackBuffer, 5, 1),
                 (unsigned long)ReadPixel(&BackBuffer, 17, 1));
        strLine = sz;
    }
    DDReleaseAll();
    return strLine;
}

} // namespace

// Run only inside the virtual desktop, by the test below.
TEST(cDDFullScreenDrawChild, DISABLED_Draw16)
{
    cDDTestWindow window(true);
    AppendDesktopLine(DRAW_OUT_VAR, Draw16Line(window.Handle()));
    AppendDesktopLine(DRAW_OUT_VAR, "END");
}

// In the 16-bit back buffer an unkeyed copy of a keyed texture leaves the
// transparent colour (magenta) in the back buffer's own format, and the
// software path converts its pixels (green five bits to six).
TEST(cDDFullScreenDrawTest, SixteenBitBackBufferGetsItsOwnPixelFormat)
{
    ResetFrameworkState();
    std::vector<std::string> vLines = RunInVirtualDesktop("cDDFullScreenDrawChild.*", DRAW_OUT_VAR);
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ("D3D16 1 key=f81f red=f800 soft=7c0", FindLineStarting(vLines, "D3D16"));
}
