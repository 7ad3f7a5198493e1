#include "framework/Base.h"
#include "tests/game/media/DDTestSupport.h"

#include "game/media/DDContext.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

cDDTestWindow::cDDTestWindow(bool bShow)
{
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ZtDDTest";
        RegisterClassA(&wc);
        s_bRegistered = true;
    }
    m_hWnd = CreateWindowExA(0, "ZtDDTest", "dd", WS_POPUP | (bShow ? WS_VISIBLE : 0), 0, 0, 640, 480, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
}

cDDTestWindow::~cDDTestWindow()
{
    if (IsWindow(m_hWnd)) {
        DestroyWindow(m_hWnd);
    }
}

bool StartWindowed(int bDirect3D, HWND hWnd, DDSURFACEDATA* lpTable, const DDSURFACEINFO* lpInfo, int nCount)
{
    return DDInit(bDirect3D, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, lpTable, lpInfo, nCount);
}

bool FileHasLine(const char* lpPath, const char* lpText)
{
    for (const std::string& line : ReadLines(lpPath)) {
        if (line.find(lpText) != std::string::npos) {
            return true;
        }
    }
    return false;
}

DWORD ReadPixel(DDSURFACEDATA* lpSD, int x, int y)
{
    cSurfaceLock lock;
    if (!lock.Lock(lpSD)) {
        return 0xDEADBEEF;
    }
    return lock.Pixel(x, y);
}

bool LoseDirectDrawSurfaces()
{
    if (!g_DD.lpDD || !PrimarySD.lpDD || !PrimarySD.lpDD->lpSurface) {
        return false;
    }
    g_DD.lpDD->SetCooperativeLevel(g_DD.hWnd, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN);
    g_DD.lpDD->SetCooperativeLevel(g_DD.hWnd, DDSCL_NORMAL);
    return PrimarySD.lpDD->lpSurface->IsLost() == DDERR_SURFACELOST;
}
