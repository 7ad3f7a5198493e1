// What the graphics benchmarks share: their window, the DirectDraw window's
// present, and the figures printed beside the 60 fps frame.
#pragma once
#include "framework/Base.h"
#include "game/media/DDContext.h"

#include <algorithm>
#include <vector>

// The frame of a 60 fps game, the floor every frame must stay under.
const double BENCH_FRAME_FLOOR_MS = 1000.0 / 60.0;

inline HWND CreateBenchWindow(const char* lpClass)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = lpClass;
    RegisterClassA(&wc);
    return CreateWindowExA(0, lpClass, "bench", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                           wc.hInstance, nullptr);
}

// The DirectDraw window's present: the back buffer onto the client area.
inline void PresentDirectDraw(HWND hWnd)
{
    POINT pt = {0, 0};
    ClientToScreen(hWnd, &pt);
    RECT rc = {pt.x, pt.y, pt.x + 640, pt.y + 480};
    PrimarySD.lpDD->lpSurface->Blt(&rc, BackBuffer.lpDD->lpSurface, nullptr, DDBLT_WAIT, nullptr);
}

// Median and 99th percentile of the frame times, each beside the floor.
inline void ReportFrames(const char* lpName, std::vector<double>& vMs)
{
    std::sort(vMs.begin(), vMs.end());
    double dMedian = vMs[vMs.size() / 2];
    double dP99 = vMs[(vMs.size() * 99 + 99) / 100 - 1];
    printf("%-48s median %7.3f ms (%.2f of %.1f ms)   p99 %7.3f ms (%.2f)   (%d frames)\n", lpName, dMedian,
           dMedian / BENCH_FRAME_FLOOR_MS, BENCH_FRAME_FLOOR_MS, dP99, dP99 / BENCH_FRAME_FLOOR_MS, (int)vMs.size());
    fflush(stdout);
}

// Dispatches what the window's queue holds between frames.
inline void PumpBenchMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
}
