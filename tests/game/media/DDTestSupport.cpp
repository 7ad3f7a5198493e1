#include "framework/Base.h"
#include "tests/game/media/DDTestSupport.h"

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

bool WriteBmp24(const char* lpPath, int nWidth, int nHeight, const std::function<DWORD(int, int)>& pixel)
{
    int nStride = (nWidth * 3 + 3) & ~3;
    int nImage = nStride * nHeight;
    cByteBuilder b;
    b.Bytes({'B', 'M'}).I32(54 + nImage).I32(0).I32(54);
    b.I32(40).I32(nWidth).I32(nHeight).I16(1).I16(24).I32(0).I32(nImage).I32(2835).I32(2835).I32(0).I32(0);
    for (int row = nHeight - 1; row >= 0; row--) {
        for (int x = 0; x < nWidth; x++) {
            DWORD c = pixel(x, row);
            b.I8(c & 0xFF).I8((c >> 8) & 0xFF).I8((c >> 16) & 0xFF);
        }
        for (int pad = nWidth * 3; pad < nStride; pad++) {
            b.I8(0);
        }
    }
    return b.WriteTo(lpPath);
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
