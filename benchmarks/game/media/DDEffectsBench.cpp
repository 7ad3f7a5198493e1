// Times the screen transitions' effects over a 640×480 screen, one call a
// frame with the present, over 300 frames in each drawing mode: mosaic,
// rotation, lens, blur of a sprite, and a fade step; prints the median and
// the 99th percentile beside the 60 fps frame (16.7 ms) as a ratio.
#include "framework/Base.h"
#include "framework/Log.h"
#include "game/media/DDBlit.h"
#include "game/media/DDEffects.h"
#include "game/media/DDInit.h"
#include "game/media/DDLock.h"
#include "benchmarks/game/media/BenchSupport.h"

#include <functional>

namespace {

const int FRAMES = 300;
const int WARMUP = 10;

bool Paint(DDSURFACEDATA* lpSD)
{
    cSurfaceLock lock;
    if (!lock.Lock(lpSD)) {
        return false;
    }
    for (int y = 0; y < lpSD->nHeight; y++) {
        for (int x = 0; x < lpSD->nWidth; x++) {
            lock.SetPixel(x, y, 0xFF000000 | (DWORD)((x * 7) & 0xFF) << 16 | (DWORD)((y * 5) & 0xFF) << 8 | 0x80);
        }
    }
    return true;
}

void Present(HWND hWnd)
{
    if (lpDTCon) {
        DDPresent(60, 0, nullptr);
        return;
    }
    PresentDirectDraw(hWnd);
}

void Time(HWND hWnd, const char* lpMode, const char* lpName, const std::function<void(int)>& frame)
{
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    std::vector<double> vMs;
    for (int n = 0; n < WARMUP + FRAMES; n++) {
        QueryPerformanceCounter(&t0);
        frame(n);
        Present(hWnd);
        QueryPerformanceCounter(&t1);
        PumpBenchMessages();
        if (n >= WARMUP) {
            vMs.push_back((double)(t1.QuadPart - t0.QuadPart) * 1000.0 / (double)f.QuadPart);
        }
    }
    std::string strName = std::string(lpMode) + ", " + lpName;
    ReportFrames(strName.c_str(), vMs);
}

bool RunMode(HWND hWnd, bool bDirect3D, const char* lpMode)
{
    if (!DDInit(bDirect3D ? 1 : 0, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, nullptr, nullptr, 0)) {
        printf("%s: start-up failed\n", lpMode);
        return false;
    }
    // The saved screen the transitions draw from, and a sprite.
    DDSURFACEDATA saved, sprite;
    bool bOk = DDCreateSurface(&saved, 640, 480, 0, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0) && Paint(&saved) &&
               DDCreateSurface(&sprite, 64, 64, 0, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0) && Paint(&sprite);
    if (bOk) {
        std::vector<PALETTEENTRY> pal(256), src(256);
        Time(hWnd, lpMode, "copy of the screen", [&](int) { DDBltFast(&BackBuffer, 0, 0, 640, 480, &saved, 0, 0, 0); });
        Time(hWnd, lpMode, "mosaic, cells of 8", [&](int) {
            DDMosaicBlt(&BackBuffer, 0, 0, 640, 480, 8, &saved, 0, 0, 0, nullptr);
        });
        Time(hWnd, lpMode, "rotation", [&](int n) {
            DDRotateBlt(&BackBuffer, 320, 240, 640, 480, 320, 240, n % 360, &saved, 0, 0, 0);
        });
        Time(hWnd, lpMode, "lens, radius 120", [&](int n) {
            DDBltFast(&BackBuffer, 0, 0, 640, 480, &saved, 0, 0, 0);
            DDLensBlt(&BackBuffer, 320, 240, 120, 20 + n % 40, &saved, 320, 240, 0, 0, nullptr);
        });
        Time(hWnd, lpMode, "blur of a sprite, r 2", [&](int) {
            DDBlurBlt(&BackBuffer, 100, 100, 64, 64, 2, 2, &sprite, 0, 0, 0, nullptr);
        });
        Time(hWnd, lpMode, "fade-out step", [&](int) {
            DDBltFast(&BackBuffer, 0, 0, 640, 480, &saved, 0, 0, 0);
            DDFadeOut(pal.data(), 0, 255, 0, 0, 0, 10.0, src.data(), 0);
        });
    } else {
        printf("%s: surfaces could not be made\n", lpMode);
    }
    DDFreeSurfaceData(&saved);
    DDFreeSurfaceData(&sprite);
    DDReleaseAll();
    return bOk;
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    HWND hWnd = CreateBenchWindow("ZtDDEffectsBench");
    bool bOk = RunMode(hWnd, true, "Direct3D 9");
    bOk = RunMode(hWnd, false, "DirectDraw 7") && bOk;
    DestroyWindow(hWnd);
    return bOk ? 0 : 1;
}
