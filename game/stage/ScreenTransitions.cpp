#include "framework/Base.h"
#include "game/stage/ScreenTransitions.h"

#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/media/DDSurface.h"

namespace {
const int SCREEN_W = 640, SCREEN_H = 480;
const int EMPTY_COLOUR = 16;
} // namespace

int WaveEffect(cScreenEffectRun& run, int nHold, DDSURFACEDATA* lpScreen, DDSURFACEDATA* lpWork, BOOL bVertical)
{
    if (!run.m_lpEffect) {
        return 1;
    }
    const int* P = run.m_lpEffect->m_anParam; // duration, start, end, waves, strip
    DDBltFast(lpWork, 0, 0, SCREEN_W, SCREEN_H, lpScreen, 0, 0, 0);
    DDFillRect(lpScreen, 0, 0, SCREEN_W, SCREEN_H, EMPTY_COLOUR);
    DDSetAlphaOp(D3DTOP_DISABLE);
    DDWaveBlt(lpScreen, 0, 0, SCREEN_W, SCREEN_H, P[3], run.m_dValue, run.m_nWork[0], P[4], lpWork, 0, 0, 0,
              bVertical);
    DDResetAlphaOp();
    if (nHold) {
        return 0;
    }
    if (++run.m_nWork[0] >= 360) {
        run.m_nWork[0] = 0;
    }
    return run.Step(P[1], P[2], run.m_dSpeed) ? 1 : 0;
}

int VerticalWaveEffect(cScreenEffectRun& run, int nHold, DDSURFACEDATA* lpScreen, DDSURFACEDATA* lpWork)
{
    return WaveEffect(run, nHold, lpScreen, lpWork, TRUE);
}

int VerticalWaveEffect(cScreenEffectRun& run, int nHold)
{
    return VerticalWaveEffect(run, nHold, &BackBuffer, &g_BuiltinSurfaces[BUILTIN_WORK]);
}
