#include "framework/Base.h"
#include "framework/GraphicsState.h"
#include "framework/Log.h"
#include "game/media/DDInit.h"
#include "game/media/DDLock.h"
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

void Append(const char* lpPath, const std::string& strLine)
{
    FILE* fp = fopen(lpPath, "at");
    if (fp) {
        fprintf(fp, "%s\n", strLine.c_str());
        fclose(fp);
    }
}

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

std::string RunCase(const FULLSCREENCASE& c, HWND hWnd)
{
    bool bOk = DDInit(c.bDirect3D, hWnd, 640, 480, c.nBpp, 0, 0, 1, 60, 1, nullptr, nullptr, 0);
    char szLine[256];
    snprintf(szLine, sizeof(szLine), "%s %d layer=%d,%d,%d,%d,%d palette=%d shifts=%d,%d,%d", c.lpName, bOk ? 1 : 0,
             g_DDLayerState.bInitialized, g_DDLayerState.bHasDirectDraw, g_DDLayerState.bHasDirect3D,
             g_DDLayerState.bWindowed, g_DDLayerState.nBpp, g_DDLayerState.lpPrimaryPalette != nullptr,
             g_SurfaceFormat.nRShift, g_SurfaceFormat.nGShift, g_SurfaceFormat.nBShift);
    std::string strLine = szLine;
    if (bOk) {
        cBoxAnswerer boxes(IDNO);
        strLine += " mesbox=" + std::to_string(DDMesBox("full", "screen", MB_YESNO));
        if (!c.bDirect3D && c.nBpp == 16) {
            strLine += Convert16Line();
        }
    }
    DDReleaseAll();
    return strLine;
}

std::string FindLine(const std::vector<std::string>& lines, const char* lpStart)
{
    for (const std::string& line : lines) {
        if (line.compare(0, strlen(lpStart), lpStart) == 0) {
            return line;
        }
    }
    return "";
}

} // namespace

// Run only inside the virtual desktop, by the test below.
TEST(cDDFullScreenChild, DISABLED_StartEachMode)
{
    const char* lpOut = getenv(OUT_VAR);
    ASSERT_NE(nullptr, lpOut);
    SetTraceFile(1, "fullscreen_trace.txt");
    for (const FULLSCREENCASE& c : g_FullScreenCaseTable) {
        cDDTestWindow window(true);
        Append(lpOut, RunCase(c, window.Handle()));
    }
    Append(lpOut, "END");
}

TEST(cDDFullScreenTest, StartsInAVirtualDesktopOf640x480)
{
    ResetFrameworkState();
    char szExe[MAX_PATH], szOut[MAX_PATH];
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    GetFullPathNameA("fullscreen_out.txt", MAX_PATH, szOut, nullptr);
    DeleteFileA(szOut);
    SetEnvironmentVariableA(OUT_VAR, szOut);
    std::string strCmd = std::string("explorer.exe /desktop=ZtFullScreen,640x480 \"") + szExe +
                         "\" --gtest_also_run_disabled_tests --gtest_filter=cDDFullScreenChild.*";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    std::vector<std::string> lines;
    for (int i = 0; i < 600 && FindLine(lines, "END").empty(); i++) {
        Sleep(100);
        lines = ReadLines(szOut);
    }
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    SetEnvironmentVariableA(OUT_VAR, nullptr);
    ASSERT_FALSE(FindLine(lines, "END").empty());
    for (const std::string& line : lines) {
        printf("%s\n", line.c_str());
    }
    // Inside the desktop each mode starts; the layer reports full screen, the
    // 8-bit mode its primary palette, and a box over it returns the answer.
    EXPECT_EQ("DirectDraw32 1 layer=1,1,0,0,32 palette=0 shifts=16,8,0 mesbox=7", FindLine(lines, "DirectDraw32"));
    EXPECT_EQ("DirectDraw16 1 layer=1,1,0,0,16 palette=0 shifts=11,5,0 mesbox=7 convert16=f81f,f81e,408 key=f81f",
              FindLine(lines, "DirectDraw16"));
    EXPECT_EQ(0u, FindLine(lines, "DirectDraw8 1 layer=1,1,0,0,8 palette=1").find("DirectDraw8 1"));
    EXPECT_EQ("Direct3D32 1 layer=1,0,1,0,32 palette=0 shifts=16,8,0 mesbox=7", FindLine(lines, "Direct3D32"));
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
