#include "framework/Base.h"
#include "game/stage/ScreenEffects.h"
#include "game/actors/StageServices.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/media/DDFadeModes.h"
#include "game/media/DDSurface.h"
#include "game/stage/ScreenTransitions.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const int W = 640, H = 480;
const int EMPTY = 16;

int Clamp255(double v)
{
    return v < 0 ? 0 : v > 255 ? 255 : (int)v;
}

} // namespace

void cScreenColor::Set(const cScreenColorChange& c)
{
    if (c.m_bRestore && !(g_DD.bDirect3D ? m_bActive : m_bNewTint)) {
        return;
    }
    m_byPrevRed = m_byRed;
    m_byPrevGreen = m_byGreen;
    m_byPrevBlue = m_byBlue;
    m_nPrevStrength = m_nStrength;
    m_nPrevAlpha = m_nAlpha;
    m_byRed = (BYTE)c.m_nRed;
    m_byGreen = (BYTE)c.m_nGreen;
    m_byBlue = (BYTE)c.m_nBlue;
    m_nStrength = std::max(0, std::min(100, c.m_nPercent));
    m_bRestore = c.m_bRestore;
    m_nDuration = (int)std::max(0LL, std::min<long long>((long long)c.m_nTenths * 6, INT_MAX));
    m_bFlash = c.m_bFlash;
    m_nFlashes = c.m_nFlashes;
    m_bActive = 1;
    m_nCounter = 0;
    m_nFlashesDone = 0;
    if (!m_bRestore) {
        m_nAlpha = 0;
        m_bNewTint = 1;
    } else {
        m_byRed = m_byPrevRed;
        m_byGreen = m_byPrevGreen;
        m_byBlue = m_byPrevBlue;
        m_nStrength = m_nPrevStrength;
        m_nAlpha = m_nPrevAlpha;
    }
}

int cScreenColor::Step(BOOL bFrozen)
{
    if (!m_bActive) {
        return 255;
    }
    const double dStrength = m_nStrength * 2.55;
    const double dPart = m_nDuration > 0 ? std::min(1.0, (double)m_nCounter / m_nDuration) : 1.0;
    int nAlpha;
    if (m_bFlash) {
        nAlpha = Clamp255(255 - dPart * dStrength);
        if (m_nCounter >= m_nDuration) {
            nAlpha = 255;
            if (!bFrozen) {
                m_nCounter = -1; // the count below makes it 0
                if (++m_nFlashesDone >= m_nFlashes) {
                    m_bActive = 0;
                }
            }
        }
    } else if (m_bRestore) {
        nAlpha = Clamp255(m_nPrevAlpha + dPart * (255 - m_nPrevAlpha));
        if (!bFrozen && m_nCounter >= m_nDuration) {
            m_bActive = 0;
            m_bNewTint = 0;
        }
    } else {
        nAlpha = Clamp255(255 - dPart * dStrength);
        if (m_nCounter >= m_nDuration && m_nStrength == 0) {
            m_bActive = 0;
            m_bNewTint = 0;
        }
    }
    m_nAlpha = nAlpha;
    if (!bFrozen) {
        m_nCounter++;
    }
    return nAlpha;
}

void ResetScreenPalette()
{
    if (!g_DD.bDirect3D && g_DD.nBpp == 8) {
        DDFadeScreenDirectDraw(g_DD.WorkPalette, 0, 255, 256, 0, 0, 0, g_DD.Palette, false);
    }
}

void cScreenColor::Draw(DDSURFACEDATA* lpTarget, BOOL bFrozen)
{
    if (!m_bActive) {
        return;
    }
    if (!g_DD.bDirect3D) {
        // DirectDraw: only the 8-bit palette carries the tint.
        if (g_DD.nBpp != 8) {
            m_bActive = 0;
            return;
        }
        // The palette as loaded toward the colour; untinted (255) it is the
        // loaded palette exactly.
        const int nAlpha = Step(bFrozen);
        DDFadeScreenDirectDraw(g_DD.WorkPalette, 0, 255, nAlpha >= 255 ? 256 : nAlpha, m_byRed, m_byGreen, m_byBlue,
                               g_DD.Palette, false);
        return;
    }
    const int nAlpha = Step(bFrozen);
    if (lpTarget && nAlpha < 255) {
        DDChangeColor(lpTarget, 0, 0, W, H, nAlpha, m_byRed, m_byGreen, m_byBlue);
    }
}

namespace {

// The copy of the frame into a work surface and a cleared screen.
void CopyAndClear(const cTransitionContext& c, DDSURFACEDATA* lpWork)
{
    if (c.m_pScreen && lpWork) {
        DDBltFast(lpWork, 0, 0, W, H, c.m_pScreen, 0, 0, 0);
        DDFillRect(c.m_pScreen, 0, 0, W, H, EMPTY);
    }
}

BOOL CanDraw(const cTransitionContext& c, DDSURFACEDATA* lpWork)
{
    return c.m_pScreen && lpWork;
}

// Time kinds: t by 1/6 a frame from 0 to the duration.
int AdvanceTime(cScreenEffectRun& run)
{
    return run.Step(0, run.m_lpEffect->m_anParam[0], run.m_dSpeed);
}

// Value kinds: from P2 to P3 by the run's speed.
int AdvanceValue(cScreenEffectRun& run)
{
    const int* P = run.m_lpEffect->m_anParam;
    return run.Step(P[1], P[2], run.m_dSpeed);
}

int Ceil(int a, int b)
{
    return b > 0 ? (a + b - 1) / b : a;
}

int MoveStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    const int* P = run.m_lpEffect->m_anParam;
    d.m_nX = run.m_nWork[0];
    d.m_nY = run.m_nWork[1];
    if (CanDraw(c, c.m_pWork)) {
        CopyAndClear(c, c.m_pWork);
        DDSetAlphaOp(D3DTOP_DISABLE);
        DDBltFast(c.m_pScreen, d.m_nX, d.m_nY, W, H, c.m_pWork, 0, 0, 0);
        DDResetAlphaOp();
    }
    if (bFrozen) {
        return 0;
    }
    const double D = P[0];
    const double t = run.m_dValue;
    if (D > 0) {
        run.m_nWork[0] = (int)std::trunc((P[3] - P[1]) / D * t + P[1]);
        run.m_nWork[1] = (int)std::trunc((P[4] - P[2]) / D * t + P[2]);
    } else {
        run.m_nWork[0] = P[3];
        run.m_nWork[1] = P[4];
    }
    return AdvanceTime(run);
}

int ShakeStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    const int* P = run.m_lpEffect->m_anParam;
    const BOOL bHorizontal = run.m_lpEffect->m_nKind == 2;
    const int nOffset = (int)run.m_dValue2;
    d.m_nX = bHorizontal ? nOffset : 0;
    d.m_nY = bHorizontal ? 0 : nOffset;
    if (CanDraw(c, c.m_pWork)) {
        DDBltFast(c.m_pWork, 0, 0, W, H, c.m_pScreen, 0, 0, 0);
        if (bHorizontal) {
            if (nOffset > 0) {
                DDFillRect(c.m_pScreen, 0, 0, nOffset + 1, H, EMPTY);
            } else if (nOffset < 0) {
                DDFillRect(c.m_pScreen, W + nOffset, 0, 1 - nOffset, H, EMPTY);
            }
        } else {
            DDFillRect(c.m_pScreen, 0, 0, W, H, EMPTY);
        }
        DDSetAlphaOp(D3DTOP_DISABLE);
        DDBltFast(c.m_pScreen, d.m_nX, d.m_nY, W, H, c.m_pWork, 0, 0, 0);
        DDResetAlphaOp();
    }
    if (bFrozen) {
        return 0;
    }
    const double dFrames = P[0] > 0 ? 6.0 * P[0] : 1.0;
    const double dStep = 4.0 * P[1] * P[2] / dFrames;
    if (run.m_nWork[0] == 0) {
        run.m_dValue2 += dStep;
        if (run.m_dValue2 >= P[1]) {
            run.m_dValue2 = P[1];
            run.m_nWork[0] = 1;
        }
    } else {
        run.m_dValue2 -= dStep;
        if (run.m_dValue2 <= -P[1]) {
            run.m_dValue2 = -P[1];
            run.m_nWork[0] = 0;
        }
    }
    return AdvanceTime(run);
}

int SplitStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    const int* P = run.m_lpEffect->m_anParam;
    const BOOL bVertical = run.m_lpEffect->m_nKind == 5;
    d.m_nStrip = Ceil(bVertical ? W : H, P[3]);
    d.m_nValue = (int)run.m_dValue;
    if (CanDraw(c, c.m_pWork)) {
        CopyAndClear(c, c.m_pWork);
        DDSetAlphaOp(D3DTOP_DISABLE);
        DDSplitBlt(c.m_pScreen, 0, 0, W, H, d.m_nStrip, d.m_nValue, c.m_pWork, 0, 0, 0, bVertical);
        DDResetAlphaOp();
    }
    return bFrozen ? 0 : AdvanceValue(run);
}

int WaveStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    d.m_nValue = (int)run.m_dValue;
    d.m_nX = run.m_nWork[0];
    if (!CanDraw(c, c.m_pWork)) {
        if (bFrozen) {
            return 0;
        }
        if (++run.m_nWork[0] >= 360) {
            run.m_nWork[0] = 0;
        }
        return AdvanceValue(run);
    }
    return WaveEffect(run, bFrozen, c.m_pScreen, c.m_pWork, run.m_lpEffect->m_nKind == 7);
}

int BlinkStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    const int* P = run.m_lpEffect->m_anParam;
    d.m_bHidden = run.m_nWork[1] == 0;
    if (d.m_bHidden && c.m_fnBackgrounds) {
        c.m_fnBackgrounds();
    }
    if (bFrozen) {
        return 0;
    }
    if (++run.m_nWork[0] >= std::max(1, P[1])) {
        run.m_nWork[0] = 0;
        run.m_nWork[1] = !run.m_nWork[1];
    }
    return AdvanceTime(run);
}

int RotateStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    d.m_nValue = (int)run.m_dValue;
    if (CanDraw(c, c.m_pWork2)) {
        CopyAndClear(c, c.m_pWork2);
        DDSetAlphaOp(D3DTOP_DISABLE);
        DDRotateBlt(c.m_pScreen, 320, 240, W, H, 320, 240, d.m_nValue, c.m_pWork2, 0, 0, 0);
        DDResetAlphaOp();
    }
    return bFrozen ? 0 : AdvanceValue(run);
}

int CircleStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    const int* P = run.m_lpEffect->m_anParam;
    d.m_nX = c.m_nCentreX;
    d.m_nY = c.m_nCentreY;
    d.m_nSrcW = c.m_nCentreX >= 320 ? c.m_nCentreX : W - c.m_nCentreX;
    d.m_nSrcH = c.m_nCentreY >= 240 ? c.m_nCentreY : H - c.m_nCentreY;
    d.m_nValue = (int)run.m_dValue;
    if (CanDraw(c, c.m_pWork)) {
        CopyAndClear(c, c.m_pWork);
        DDSetAlphaOp(D3DTOP_DISABLE);
        DDCircleBlt(c.m_pScreen, d.m_nX, d.m_nY, d.m_nSrcW, d.m_nSrcH, d.m_nValue, std::max(1, P[3]), c.m_pWork,
                    d.m_nX, d.m_nY, 0);
        DDResetAlphaOp();
    }
    return bFrozen ? 0 : AdvanceValue(run);
}

int ZoomStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    const double s = run.m_dValue / 640.0;
    if (s >= 1) {
        d.m_nSrcW = (int)(W / s);
        d.m_nSrcH = (int)(H / s);
        d.m_nSrcX = std::max(0, std::min(W - d.m_nSrcW, c.m_nCentreX - d.m_nSrcW / 2));
        d.m_nSrcY = std::max(0, std::min(H - d.m_nSrcH, c.m_nCentreY - d.m_nSrcH / 2));
        d.m_nX = d.m_nY = 0;
    } else if (s > 0) {
        d.m_nSrcX = d.m_nSrcY = 0;
        d.m_nSrcW = (int)(W * s);
        d.m_nSrcH = (int)(H * s);
        d.m_nX = (W - d.m_nSrcW) / 2;
        d.m_nY = (H - d.m_nSrcH) / 2;
    }
    if (CanDraw(c, c.m_pWork) && s > 0) {
        CopyAndClear(c, c.m_pWork);
        DDSetAlphaOp(D3DTOP_DISABLE);
        if (s >= 1) {
            DDStretchBlt(c.m_pScreen, 0, 0, W, H, c.m_pWork, d.m_nSrcX, d.m_nSrcY, d.m_nSrcW, d.m_nSrcH, 0);
        } else {
            DDStretchBlt(c.m_pScreen, d.m_nX, d.m_nY, d.m_nSrcW, d.m_nSrcH, c.m_pWork, 0, 0, W, H, 0);
        }
        DDResetAlphaOp();
    }
    return bFrozen ? 0 : AdvanceValue(run);
}

int LensStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    const int* P = run.m_lpEffect->m_anParam;
    d.m_nX = c.m_nCentreX + P[3];
    d.m_nY = c.m_nCentreY + P[4];
    const int nFar = std::max(std::max(d.m_nX, W - d.m_nX), std::max(d.m_nY, H - d.m_nY));
    d.m_nSrcW = (int)(std::sqrt(2.0) * nFar);
    d.m_nValue = (int)run.m_dValue;
    if (CanDraw(c, c.m_pWork)) {
        CopyAndClear(c, c.m_pWork);
        DDSetAlphaOp(D3DTOP_DISABLE);
        DDLensBlt(c.m_pScreen, d.m_nX, d.m_nY, d.m_nSrcW, d.m_nValue, c.m_pWork, d.m_nX, d.m_nY, 0, 0, nullptr);
        DDResetAlphaOp();
    }
    return bFrozen ? 0 : AdvanceValue(run);
}

int MosaicStep(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c, cTransitionDraw& d)
{
    d.m_nValue = (int)run.m_dValue;
    if (CanDraw(c, c.m_pWork2)) {
        CopyAndClear(c, c.m_pWork2);
        DDSetAlphaOp(D3DTOP_DISABLE);
        // A cell of 0 or less draws nothing (the screen stays cleared).
        DDMosaicBlt(c.m_pScreen, 0, 0, W, H, d.m_nValue, c.m_pWork2, 0, 0, 0, nullptr);
        DDResetAlphaOp();
    }
    return bFrozen ? 0 : AdvanceValue(run);
}

typedef int (*tTransitionStep)(cScreenEffectRun&, BOOL, const cTransitionContext&, cTransitionDraw&);

const tTransitionStep s_Steps[14] = {
    nullptr, MoveStep, ShakeStep, ShakeStep, SplitStep, SplitStep, WaveStep, WaveStep,
    BlinkStep, RotateStep, CircleStep, ZoomStep, LensStep, MosaicStep,
};

} // namespace

int StepScreenTransition(cScreenEffectRun& run, BOOL bFrozen, const cTransitionContext& c)
{
    cTransitionDraw d;
    const int nKind = run.Kind();
    d.m_nKind = nKind;
    int nEnded;
    if (!run.m_lpEffect || nKind < 0 || nKind > 13) {
        nEnded = 1;
    } else if (nKind == 0) {
        nEnded = 0;
    } else {
        nEnded = s_Steps[nKind](run, bFrozen, c, d);
        if (!bFrozen) {
            run.m_nFrames++;
        }
    }
    if (c.m_pTrace) {
        *c.m_pTrace = d;
    }
    return nEnded;
}
