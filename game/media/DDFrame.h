// Frame pacing and timers of the media layer: a stamp-and-elapsed timer, a
// frames-per-second counter, the DirectDraw and Direct3D frame gates and a
// frame divider. Every time comes from one millisecond clock that tests can
// replace.
#pragma once
#include "framework/Base.h"

#include "game/media/DDSurface.h"

struct FRAMETIMER {
    DWORD dwStamp;
    DWORD dwWorkTime;
    // Frames-per-second counter.
    BOOL bFpsStarted;
    DWORD dwFpsStart;
    DWORD dwFpsLastCount;
    DWORD dwFpsFrames;
    DWORD dwFpsValue;
    // DirectDraw gate.
    BOOL bDueStarted;
    DWORD dwDueTime;
    DWORD dwDueLastCall;
    // Direct3D gate.
    BOOL bOneSecStarted;
    DWORD dwTime_OneSec;
    DWORD nFrameCt_OneSec;
    // Samples of the FPS text: work times and FPS values.
    DWORD adwWorkRing[16];
    int nWorkPos;
    DWORD dwWorkAve;
    DWORD adwFpsRing[16];
    int nFpsPos;
    DWORD dwFpsAve;
    BOOL bSample;
    // Frame divider.
    int nDivider;
};

extern FRAMETIMER g_FrameTimer;

// The clock of every timer; null restores timeGetTime.
typedef DWORD (*LPFRAMECLOCKFUNC)();
void SetFrameClock(LPFRAMECLOCKFUNC lpClock);
DWORD GetFrameClock();
// The sleep of the frame waits (milliseconds); null restores Sleep. Tests
// replace it with the clock so that sleeping advances their time.
typedef void (*LPFRAMESLEEPFUNC)(DWORD dwMilliseconds);
void SetFrameSleep(LPFRAMESLEEPFUNC lpSleep);
// Back to the state before the first call of any timer.
void ResetFrameTiming();

// Draws the frame gate's FPS text on BackBuffer from the given character sheet
// (the sheet text unless replaced; null puts the sheet text back).
typedef void (*LPFPSTEXTFUNC)(DDSURFACEDATA* lpSheet, int x, int y, const char* lpText);
void SetFpsTextFunc(LPFPSTEXTFUNC lpFunc);

DWORD ResetFrameTimer();
DWORD GetFrameTime(BOOL bRestamp);
DWORD GetWorkTime(BOOL bMeasure);
DWORD CountFps(BOOL bCount);
bool IsFrameDue(int nFps);
bool FrameGate(int nFps, BOOL bShow, DDSURFACEDATA* lpSheet);
bool CountFrames(int nMode, int n);

// Milliseconds until the DirectDraw gate opens and until the Direct3D gate
// lets the next frame through; 0 when it is due now.
DWORD FrameDueIn(int nFps);
DWORD FrameGateDueIn(int nFps);
// The waits of a finished frame: sleeping until the gate's due time in one
// sleep (the timer resolution is 1 ms from start-up), not polling it, then
// passing the gate.
void WaitFrameDue(int nFps);
void WaitFrameGate(int nFps, BOOL bShow, DDSURFACEDATA* lpSheet);
