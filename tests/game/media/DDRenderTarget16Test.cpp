#include "framework/Base.h"
#include "game/media/DDInit.h"

#include "game/media/DDScene.h"
#include "tests/game/media/DDDesktopRun.h"
#include "tests/game/media/DDTestSupport.h"
#include "framework/Log.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

// Direct3D at 16 bits full screen: the layer reads and writes the pixels of
// render-target textures as A1R5G5B5, whatever format the device gave them.

namespace {

const char* const RT16_OUT_VAR = "ZT_RENDERTARGET16_OUT";

// Pixels written through the lock guard (A1R5G5B5) and the same colours as
// 8-bit ARGB: channels only at zero or full, so no rounding is involved.
struct PIXEL16CASE {
    WORD w16;
    DWORD dwArgb;
};
const PIXEL16CASE g_Pixel16CaseTable[] = {
    {0xFC00, 0xFFFF0000},
    {0x83E0, 0xFF00FF00},
    {0x801F, 0xFF0000FF},
    {0xFFFF, 0xFFFFFFFF},
    {0x0000, 0x00000000},
};

// The colour a texel really holds, read straight from the device and
// decoded by its own format.
DWORD TexelArgb(DDSURFACEDATA* lpSD, int x, int y)
{
    D3DSURFACE_DESC desc = {};
    lpSD->lpDT->lpSurface->GetDesc(&desc);
    cComPtr<IDirect3DSurface9> lpCopy;
    DWORD dwArgb = 0xDEADBEEF;
    D3DLOCKED_RECT lock = {};
    if (SUCCEEDED(g_DD.lpDevice->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                             D3DPOOL_SYSTEMMEM, lpCopy.Receive(), nullptr)) &&
        SUCCEEDED(g_DD.lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface, lpCopy)) &&
        SUCCEEDED(lpCopy->LockRect(&lock, nullptr, D3DLOCK_READONLY))) {
        const BYTE* lpRow = (const BYTE*)lock.pBits + y * lock.Pitch;
        if (desc.Format == D3DFMT_A8R8G8B8) {
            dwArgb = ((const DWORD*)lpRow)[x];
        } else if (desc.Format == D3DFMT_A1R5G5B5) {
            DWORD w = ((const WORD*)lpRow)[x];
            dwArgb = ((w >> 15) * 255) << 24 | (((w >> 10) & 31) * 255 / 31) << 16 |
                     (((w >> 5) & 31) * 255 / 31) << 8 | ((w & 31) * 255 / 31);
        }
        lpCopy->UnlockRect();
    }
    return dwArgb;
}

std::string Hex(DWORD dw)
{
    char sz[16];
    snprintf(sz, sizeof(sz), "%lx", (unsigned long)dw);
    return sz;
}

// Writes the table's pixels through the lock guard and reads what the texture
// holds; then fills through the device and reads through the lock guard.
std::string CheckRenderTarget(const char* lpName, DDSURFACEDATA* lpSD)
{
    std::string strLine = lpName;
    cSurfaceLock lock;
    if (!lock.Lock(lpSD)) {
        return strLine + " nolock";
    }
    for (int x = 0; x < (int)(sizeof(g_Pixel16CaseTable) / sizeof(g_Pixel16CaseTable[0])); x++) {
        lock.SetPixel(x, 0, g_Pixel16CaseTable[x].w16);
    }
    lock.Unlock();
    strLine += " texel=";
    for (int x = 0; x < (int)(sizeof(g_Pixel16CaseTable) / sizeof(g_Pixel16CaseTable[0])); x++) {
        strLine += (x ? "," : "") + Hex(TexelArgb(lpSD, x, 0));
    }
    DDFillSurfaceColor(lpSD, 0xFF0000FF);
    DDFillRectColor(lpSD, 0, 0, 1, 1, 0xFFFF0000);
    DDEndScene();
    strLine += " lock=" + Hex(ReadPixel(lpSD, 0, 0)) + "," + Hex(ReadPixel(lpSD, 1, 0));
    return strLine;
}

std::vector<std::string> CheckRenderTargets(HWND hWnd)
{
    if (!DDInit(1, hWnd, 640, 480, 16, 0, 0, 1, 60, 1, nullptr, nullptr, 0)) {
        return {"D3D16 0"};
    }
    std::vector<std::string> vLines;
    vLines.push_back(CheckRenderTarget("VirBackBuffer", &VirBackBuffer));
    vLines.push_back(CheckRenderTarget("WorkSD", &WorkSD));
    {
        DDSURFACEDATA sd;
        if (DDCreateSurface(&sd, 16, 8, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
            vLines.push_back(CheckRenderTarget("OffScreen", &sd));
        } else {
            vLines.push_back("OffScreen nocreate");
        }
    }
    DDReleaseAll();
    return vLines;
}

} // namespace

// Run only inside the virtual desktop, by the test below.
TEST(cDDRenderTarget16Child, DISABLED_ReadAndWrite)
{
    cDDTestWindow window(true);
    for (const std::string& strLine : CheckRenderTargets(window.Handle())) {
        AppendDesktopLine(RT16_OUT_VAR, strLine);
    }
    AppendDesktopLine(RT16_OUT_VAR, "END");
}

// The device may give a render-target texture another format than the one
// asked for; the pixels the layer writes land in the texture as the colours
// meant, and the colours drawn come back in the layer's 16-bit format.
TEST(cDDRenderTarget16Test, PixelsOfRenderTargetsAreA1R5G5B5)
{
    ResetFrameworkState();
    std::vector<std::string> vLines = RunInVirtualDesktop("cDDRenderTarget16Child.*", RT16_OUT_VAR);
    ASSERT_FALSE(vLines.empty());
    for (const std::string& strLine : vLines) {
        printf("%s\n", strLine.c_str());
    }
    std::string strExpected = " texel=";
    for (const PIXEL16CASE& c : g_Pixel16CaseTable) {
        strExpected += (&c == g_Pixel16CaseTable ? "" : ",") + Hex(c.dwArgb);
    }
    strExpected += " lock=fc00,801f";
    for (const char* lpName : {"VirBackBuffer", "WorkSD", "OffScreen"}) {
        EXPECT_EQ(lpName + strExpected, FindLineStarting(vLines, lpName));
    }
}

// A texture whose format is not the one the layer reads (here R5G6B5 under
// 32-bit A8R8G8B8) is never locked: its pixels would be misread.
TEST(cDDRenderTarget16Test, LockRefusesATextureOfAnotherFormat)
{
    ResetFrameworkState();
    cBoxAnswerer boxes;
    SetTraceFile(1, "trace.txt");
    {
        cDDTestWindow window;
        ASSERT_TRUE(StartWindowed(TRUE, window.Handle()));
        DDSURFACEDATA sd;
        sd.Prepare();
        ASSERT_TRUE(SUCCEEDED(g_DD.lpDevice->CreateTexture(8, 8, 1, 0, D3DFMT_R5G6B5, D3DPOOL_SYSTEMMEM,
                                                           sd.lpDT->lpTexture.Receive(), nullptr)));
        ASSERT_TRUE(SUCCEEDED(sd.lpDT->lpTexture->GetSurfaceLevel(0, sd.lpDT->lpSurface.Receive())));
        cSurfaceLock lock;
        EXPECT_FALSE(lock.Lock(&sd));
        EXPECT_TRUE(FileHasLine("trace.txt", "Lock Format Err"));
        DDFreeSurfaceData(&sd);
        DDReleaseAll();
    }
    SetTraceFile(0, "trace.txt");
    ResetFrameworkState();
}
