#include "framework/Base.h"
#include "framework/GraphicsState.h"
#include "framework/Log.h"
#include "game/media/DDInit.h"
#include "game/media/DDLock.h"
#include "tests/game/media/DDDesktopRun.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

// Full screen needs a display whose mode can change: the test runs itself
// again inside a 640×480 Wine virtual desktop and reads what happened there.

namespace {

const char* const OUT_VAR = "ZT_FULLSCREEN_OUT";

struct FULLSCREENCASE {
    const char* lpName;
    int bDirect3D;
    int nBpp;
};
const FULLSCREENCASE g_FullScreenCaseTable[] = {
    {"DirectDraw32", 0, 32},
    {"DirectDraw16", 0, 16},
    {"DirectDraw8", 0, 8},
    {"Direct3D32", 1, 32},
};

// In 16-bit mode: the key itself, a colour that converts to the key (kept
// one off, blue being the lowest field) and an ordinary colour.
std::string Convert16Line()
{
    DDSetTransmit(255, 0, 255);
    g_lpDDCon->rgbTransmit16 = RGBTRIPLE{255, 0, 255};
    const DWORD colours[] = {0xFF00FF, 0xFF03FF, 0x088242};
    if (!WriteBmp24("convert16.bmp", 3, 1, [&](int x, int) { return colours[x]; })) {
        return " convert16=nofile";
    }
    DDSURFACEDATA sd;
    if (DDCreateSurfaceFromFile(&sd, "convert16.bmp", 1, 16, 1, 0, 0, 0, 0, 0, 0) != 0) {
        return " convert16=noload";
    }
    char sz[64];
    snprintf(sz, sizeof(sz), " convert16=%lx,%lx,%lx key=%lx", (unsigned long)ReadPixel(&sd, 0, 0),
             (unsigned long)ReadPixel(&sd, 1, 0), (unsigned long)ReadPixel(&sd, 2, 0),
             (unsigned long)g_DD.dwTransparent);
    return sz;
}

// In 8-bit mode: entry 0 of the primary palette is black while a system
// dialog is up and the layer's own afterwards.
std::string BoxPaletteLine()
{
    PALETTEENTRY peBefore = {}, peDuring = {}, peAfter = {};
    g_DD.lpPalette->GetEntries(0, 0, 1, &peBefore);
    {
        cDDBoxScope box;
        g_DD.lpPalette->GetEntries(0, 0, 1, &peDuring);
    }
    g_DD.lpPalette->GetEntries(0, 0, 1, &peAfter);
    bool bBlack = (peDuring.peRed | peDuring.peGreen | peDuring.peBlue) == 0;
    bool bBack = memcmp(&peBefore, &peAfter, sizeof(peBefore)) == 0;
    return std::string(" dialog0=") + (bBlack ? "black" : "kept") + (bBack ? ",back" : ",lost");
}

std::string RunCase(const FULLSCREENCASE& c, HWND hWnd)
{
    bool bOk = DDInit(c.bDirect3D, hWnd, 640, 480, c.nBpp, 0, 0, 1, 60, 1, nullptr, nullptr, 0);
    char szLine[256];
    snprintf(szLine, sizeof(szLine), "%s %d layer=%d,%d,%d,%d,%d palette=%d shifts=%d,%d,%d", c.lpName, bOk ? 1 : 0,
             g_DDLayerState.bInitialized, g_DDLayerState.bHasDirectDraw, g_DDLayerState.bHasDirect3D,
             g_DDLayerState.bWindowed, g_DDLayerState.nBpp, g_DD.nBpp == 8 && g_DD.lpPalette != nullptr,
             g_SurfaceFormat.nRShift, g_SurfaceFormat.nGShift, g_SurfaceFormat.nBShift);
    std::string strLine = szLine;
    if (bOk) {
        cBoxAnswerer boxes(IDNO);
        strLine += " mesbox=" + std::to_string(DDMesBox("full", "screen", MB_YESNO));
        if (!c.bDirect3D && c.nBpp == 16) {
            strLine += Convert16Line();
        }
        if (c.nBpp == 8) {
            strLine += BoxPaletteLine();
        }
    }
    DDReleaseAll();
    return strLine;
}

} // namespace

// Run only inside the virtual desktop, by the test below.
TEST(cDDFullScreenChild, DISABLED_StartEachMode)
{
    ASSERT_NE(nullptr, getenv(OUT_VAR));
    SetTraceFile(1, "fullscreen_trace.txt");
    for (const FULLSCREENCASE& c : g_FullScreenCaseTable) {
        cDDTestWindow window(true);
        AppendDesktopLine(OUT_VAR, RunCase(c, window.Handle()));
    }
    AppendDesktopLine(OUT_VAR, "END");
}

TEST(cDDFullScreenTest, StartsInAVirtualDesktopOf640x480)
{
    ResetFrameworkState();
    std::vector<std::string> lines = RunInVirtualDesktop("cDDFullScreenChild.*", OUT_VAR);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        printf("%s\n", line.c_str());
    }
    // Inside the desktop each mode starts; the layer reports full screen, the
    // 8-bit mode its primary palette, and a box over it returns the answer.
    EXPECT_EQ("DirectDraw32 1 layer=1,1,0,0,32 palette=0 shifts=16,8,0 mesbox=7", FindLineStarting(lines, "DirectDraw32"));
    EXPECT_EQ("DirectDraw16 1 layer=1,1,0,0,16 palette=0 shifts=11,5,0 mesbox=7 convert16=f81f,f81e,408 key=f81f",
              FindLineStarting(lines, "DirectDraw16"));
    std::string strEight = FindLineStarting(lines, "DirectDraw8 1 layer=1,1,0,0,8 palette=1");
    EXPECT_EQ(0u, strEight.find("DirectDraw8 1"));
    EXPECT_NE(std::string::npos, strEight.find(" dialog0=black,back")) << strEight;
    EXPECT_EQ("Direct3D32 1 layer=1,0,1,0,32 palette=0 shifts=16,8,0 mesbox=7", FindLineStarting(lines, "Direct3D32"));
}

// The plain test display (1024×768) cannot change its mode: the start-up
// fails by name, and a window start-up afterwards works.
TEST(cDDFullScreenTest, WithoutAModeChangeTheStartUpFailsByName)
{
    ResetFrameworkState();
    cBoxAnswerer boxes;
    SetTraceFile(1, "trace.txt");
    {
        cDDTestWindow window(true);
        EXPECT_FALSE(DDInit(FALSE, window.Handle(), 640, 480, 32, 0, 0, 1, 60, 1, nullptr, nullptr, 0));
        EXPECT_TRUE(FileHasLine(GetLogFile(), "SetDisplayMode Err"));
        EXPECT_TRUE(FileHasLine("trace.txt", "SETDISPLAYMODE_ERR"));
        EXPECT_FALSE(g_DDLayerState.bInitialized);
        DDReleaseAll();
    }
    {
        cDDTestWindow window(true);
        EXPECT_FALSE(DDInit(TRUE, window.Handle(), 640, 480, 32, 0, 0, 1, 60, 1, nullptr, nullptr, 0));
        EXPECT_TRUE(FileHasLine("trace.txt", "CreateDevice Err"));
        DDReleaseAll();
        EXPECT_EQ(nullptr, lpDTCon);
    }
    cDDTestWindow window;
    EXPECT_TRUE(StartWindowed(FALSE, window.Handle()));
    DDReleaseAll();
    SetTraceFile(0, "trace.txt");
    EXPECT_EQ(0u, boxes.Count());
}
