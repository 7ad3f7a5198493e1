#include "framework/Base.h"
#include "game/media/DDFrame.h"

#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"

#include <mmsystem.h>

namespace {

// The state before the first call: the sample flag starts set.
FRAMETIMER InitialFrameTimer()
{
    FRAMETIMER t = FRAMETIMER();
    t.bSample = TRUE;
    return t;
}

LPFRAMECLOCKFUNC s_lpClock = nullptr;

void SystemSleep(DWORD dwMilliseconds)
{
    Sleep(dwMilliseconds);
}

LPFRAMESLEEPFUNC s_lpSleep = SystemSleep;

// The frame gate's FPS text: 8 x 16 cells of the sheet on the back buffer.
void DDDrawFpsSheetText(DDSURFACEDATA* lpSheet, int x, int y, const char* lpText)
{
    DDDrawSheetText(&BackBuffer, x, y, 8, 16, lpSheet, lpText);
}

// The sheet text draws the FPS text unless a test puts another function in.
LPFPSTEXTFUNC s_lpFpsText = DDDrawFpsSheetText;

const int RING_SIZE = 16;

bool IsDirect3DMode()
{
    return lpDTCon != nullptr;
}

BOOL PresentGate(int nFps, int bShowFps, DDSURFACEDATA* lpCharSD)
{
    WaitFrameGate(nFps, bShowFps, lpCharSD);
    return TRUE;
}

// The present step of Direct3D mode waits for this gate whenever the frame
// timing is part of the program.
const bool s_bGateBound = (SetDDFrameGateFunc(PresentGate), true);

// Appends a sample; once the ring has been filled its average is renewed.
void AddSample(DWORD* lpRing, int* lpPos, DWORD* lpAve, DWORD dwValue)
{
    lpRing[*lpPos] = dwValue;
    (*lpPos)++;
    if (*lpPos >= RING_SIZE) {
        *lpPos = 0;
        DWORD dwSum = 0;
        for (int i = 0; i < RING_SIZE; i++) {
            dwSum += lpRing[i];
        }
        *lpAve = dwSum >> 4;
    }
}

void DrawFpsText(DDSURFACEDATA* lpSheet)
{
    FRAMETIMER& t = g_FrameTimer;
    char szText[256];
    snprintf(szText, sizeof(szText), "FPS-Ave %u(%u)\ndwTime_OneSec %u\nnFrameCt_OneSec %u",
        (unsigned)t.dwFpsAve, (unsigned)t.dwWorkAve, (unsigned)t.dwTime_OneSec, (unsigned)t.nFrameCt_OneSec);
    if (s_lpFpsText) {
        s_lpFpsText(lpSheet, 0, 16, szText);
    }
}

} // namespace

FRAMETIMER g_FrameTimer = InitialFrameTimer();

void SetFrameClock(LPFRAMECLOCKFUNC lpClock)
{
    s_lpClock = lpClock;
}

DWORD GetFrameClock()
{
    return s_lpClock ? s_lpClock() : timeGetTime();
}

void SetFrameSleep(LPFRAMESLEEPFUNC lpSleep)
{
    s_lpSleep = lpSleep ? lpSleep : SystemSleep;
}

void ResetFrameTiming()
{
    g_FrameTimer = InitialFrameTimer();
}

void SetFpsTextFunc(LPFPSTEXTFUNC lpFunc)
{
    s_lpFpsText = lpFunc ? lpFunc : DDDrawFpsSheetText;
}

DWORD ResetFrameTimer()
{
    g_FrameTimer.dwStamp = GetFrameClock();
    return g_FrameTimer.dwStamp;
}

DWORD GetFrameTime(BOOL bRestamp)
{
    DWORD dwElapsed = GetFrameClock() - g_FrameTimer.dwStamp;
    if (bRestamp) {
        ResetFrameTimer();
    }
    return dwElapsed;
}

DWORD GetWorkTime(BOOL bMeasure)
{
    if (bMeasure) {
        g_FrameTimer.dwWorkTime = GetFrameClock() - g_FrameTimer.dwStamp;
    }
    return g_FrameTimer.dwWorkTime;
}

DWORD CountFps(BOOL bCount)
{
    FRAMETIMER& t = g_FrameTimer;
    DWORD dwNow = GetFrameClock();
    if (!t.bFpsStarted) {
        t.bFpsStarted = TRUE;
        t.dwFpsStart = dwNow;
    }
    if (bCount) {
        t.dwFpsLastCount = dwNow;
        if (dwNow - t.dwFpsStart > 999) {
            t.dwFpsValue = t.dwFpsFrames;
            t.dwFpsStart = dwNow;
            t.dwFpsFrames = 0;
        } else {
            t.dwFpsFrames++;
        }
    }
    return t.dwFpsValue;
}

bool IsFrameDue(int nFps)
{
    FRAMETIMER& t = g_FrameTimer;
    DWORD dwNow = GetFrameClock();
    if (!t.bDueStarted) {
        t.bDueStarted = TRUE;
        t.dwDueTime = dwNow;
    }
    t.dwDueLastCall = dwNow;
    if (nFps <= 0) {
        return true;
    }
    // Compared as a difference, so the clock's wrap after 49 days does no harm.
    if ((LONG)(dwNow - t.dwDueTime) < 0) {
        return false;
    }
    t.dwDueTime = dwNow + 1000 / nFps;
    return true;
}

bool FrameGate(int nFps, BOOL bShow, DDSURFACEDATA* lpSheet)
{
    FRAMETIMER& t = g_FrameTimer;
    if (!IsDirect3DMode() || nFps <= 0) {
        return true;
    }
    DWORD dwNow = GetFrameClock();
    if (!t.bOneSecStarted) {
        t.bOneSecStarted = TRUE;
        t.dwTime_OneSec = dwNow;
    }
    bool bDraw = bShow && lpSheet;
    if (bDraw && t.bSample) {
        t.bSample = FALSE;
        AddSample(t.adwWorkRing, &t.nWorkPos, &t.dwWorkAve, t.dwWorkTime);
        AddSample(t.adwFpsRing, &t.nFpsPos, &t.dwFpsAve, t.dwFpsValue);
    }
    double dDue = (double)t.nFrameCt_OneSec * 1000.0 / (double)nFps;
    if (dDue > (double)(DWORD)(dwNow - t.dwTime_OneSec)) {
        return false;
    }
    t.nFrameCt_OneSec++;
    if (t.nFrameCt_OneSec >= (DWORD)nFps) {
        t.dwTime_OneSec = dwNow;
        t.nFrameCt_OneSec = 0;
    }
    if (bDraw) {
        DrawFpsText(lpSheet);
        t.bSample = TRUE;
    }
    return true;
}

bool CountFrames(int nMode, int n)
{
    int& nCount = g_FrameTimer.nDivider;
    if (nMode == 0) {
        nCount = 0;
        return false;
    }
    if (nMode == 2) {
        return nCount == 0;
    }
    nCount++;
    if (nCount >= n) {
        nCount = 0;
        return true;
    }
    return false;
}

DWORD FrameDueIn(int nFps)
{
    const FRAMETIMER& t = g_FrameTimer;
    if (nFps <= 0 || !t.bDueStarted) {
        return 0;
    }
    LONG nLeft = (LONG)(t.dwDueTime - GetFrameClock());
    return nLeft > 0 ? (DWORD)nLeft : 0;
}

DWORD FrameGateDueIn(int nFps)
{
    const FRAMETIMER& t = g_FrameTimer;
    if (!IsDirect3DMode() || nFps <= 0 || !t.bOneSecStarted) {
        return 0;
    }
    double dDue = (double)t.nFrameCt_OneSec * 1000.0 / (double)nFps;
    double dLeft = dDue - (double)(DWORD)(GetFrameClock() - t.dwTime_OneSec);
    // Whole milliseconds, rounded up: the gate is checked again after the sleep.
    return dLeft > 0 ? (DWORD)dLeft + 1 : 0;
}

void WaitFrameDue(int nFps)
{
    while (!IsFrameDue(nFps)) {
        s_lpSleep(std::max<DWORD>(1, FrameDueIn(nFps)));
    }
}

void WaitFrameGate(int nFps, BOOL bShow, DDSURFACEDATA* lpSheet)
{
    while (!FrameGate(nFps, bShow, lpSheet)) {
        s_lpSleep(std::max<DWORD>(1, FrameGateDueIn(nFps)));
    }
}
