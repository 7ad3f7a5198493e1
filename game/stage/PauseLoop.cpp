#include "framework/Base.h"
#include "game/stage/PauseLoop.h"
#include "game/data/GameThreads.h"

#include <mmsystem.h>

void cMessageWait::Set(int nSoundKind, BOOL bWaitKey, int nFrames, BOOL bFollows)
{
    m_nSoundKind = nSoundKind;
    m_bWaitKey = bWaitKey;
    m_nFrames = nFrames;
    m_nSpare = 0;
    m_bEndedByKey = 0;
    m_nDelay = bWaitKey && nSoundKind == 1 && !bFollows ? 10 : 0;
}

int StepMessageWait(cMessageWait& w, BOOL bDecideNow, BOOL bDecideBefore, int nAutoProgress, int* lpAutoCount,
                    int nFrameRate)
{
    if (w.m_nDelay > 0) {
        w.m_nDelay--;
        return WAIT_GOES_ON;
    }
    if (w.m_bWaitKey) {
        if (bDecideNow && !bDecideBefore) {
            return WAIT_ENDED_BY_KEY;
        }
        if (nAutoProgress >= 0 && nAutoProgress != 21) {
            const double x = nAutoProgress == 0 ? 0.1 : (double)(int)(nAutoProgress * 0.5);
            if (*lpAutoCount >= x * nFrameRate) {
                return WAIT_ENDED_BY_KEY;
            }
            ++*lpAutoCount;
        }
        return WAIT_GOES_ON;
    }
    return --w.m_nFrames < 0 ? WAIT_ENDED_BY_TIME : WAIT_GOES_ON;
}

int RunMessageLoop(cPauseHost& host, cMessageWait& wait)
{
    if (host.CloseRequested()) {
        return 0;
    }
    host.SaveInput();
    DWORD dwCloseStart = 0;
    BOOL bClosing = FALSE;
    int nAutoCount = 0;
    for (;;) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                break;
            }
            continue;
        }
        if (!host.AppActive() && !host.CloseRequested()) {
            Sleep(1);
            continue;
        }
        if (host.CloseRequested()) {
            const DWORD dwNow = timeGetTime();
            if (!bClosing) {
                bClosing = TRUE;
                dwCloseStart = dwNow;
            }
            if (dwNow - dwCloseStart >= host.CloseGraceMs()) {
                PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 0, 0);
            }
            Sleep(1);
            continue;
        }
        host.WaitNextFrame();
        if (!host.RestoreSurfaces()) {
            host.ReportLostSurfaces();
        }
        BOOL bNow = FALSE, bBefore = FALSE;
        host.UpdateInput(&bNow, &bBefore);
        if (host.ReplaySaveKeys()) {
            continue;
        }
        const int nEnd = StepMessageWait(wait, bNow, bBefore, host.AutoProgress(), &nAutoCount, host.FrameRate());
        if (nEnd == WAIT_ENDED_BY_KEY) {
            wait.m_bEndedByKey = 1;
            host.PlaySe(wait.m_nSoundKind == 1 ? 12 : 1);
            break;
        }
        if (nEnd == WAIT_ENDED_BY_TIME) {
            break;
        }
        host.DrawFrozen();
        host.Present();
    }
    // Every way out gives the play its input words back as they were, so
    // nothing pressed during the wait reaches the play or its replay.
    host.RestoreInput();
    return 1;
}

namespace {

struct cPauseArgs {
    cPauseHost* m_pHost;
    cMessageWait* m_pWait;
};

unsigned int __stdcall PauseThreadProc(void* lpArg)
{
    cPauseArgs* a = static_cast<cPauseArgs*>(lpArg);
    return (unsigned int)RunMessageLoop(*a->m_pHost, *a->m_pWait);
}

} // namespace

void RunPauseThread(cPauseHost& host, cMessageWait& wait, BOOL bPost)
{
    cPauseArgs args{ &host, &wait };
    const BOOL bStarted = bPost ? thPause.StartWithQueue(PauseThreadProc, &args) : thPause.Start(PauseThreadProc, &args);
    if (!bStarted && !thPause.IsRunning()) {
        return;
    }
    thPause.Wait();
}
