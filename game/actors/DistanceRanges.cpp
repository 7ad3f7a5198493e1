// The on-screen display of the ranges of distance conditions.
#include "framework/Base.h"
#include "game/actors/Actor.h"

#include "editor/data/Cond.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDShape.h"
#include "game/media/DDSurface.h"

namespace {

const int RANGE_COLOUR_FIRST = 208; // eight colours, four palette entries each
const int WORK_RADIUS = 64;         // circles drawn once at this size and stretched

int g_nRangeBlink = 0;

// The distance conditions of a list, each shown by the actor.
void DrawListRanges(cActor& a, const cVector<cCond>& conds, DDSURFACEDATA* lpTarget, BOOL bPaletteAnim,
                    DDSURFACEDATA* lpWork)
{
    for (const cCond& c : conds) {
        if (c.m_cKind == COND_DISTANCE) {
            a.DrawDistanceRange(lpTarget, c, g_nRangeBlink, bPaletteAnim, lpWork);
        }
    }
}

} // namespace

int& DistanceRangeBlink()
{
    return g_nRangeBlink;
}

int cActor::DrawDistanceRange(DDSURFACEDATA* lpTarget, const cCond& c, int nCounter, BOOL bPaletteAnim,
                              DDSURFACEDATA* lpWork)
{
    const int nDisplay = c.m_cLeftType; // 0 hidden, 1 shown, 2 only in a test play
    if (nDisplay == 0 || (nDisplay == 2 && !Stage().IsTestPlay())) {
        return 0;
    }
    if (!m_nAppeared) {
        if (c.m_cRightType != 1) { // "自分が出現していなくても表示"
            return 0;
        }
        UpdateDrawRect();
    }
    if (c.m_cRightSubject != 1 && (m_nHidden || m_Def.m_cTransparent)) { // "自分が透明でも表示"
        return 0;
    }
    DWORD dwColour = (DWORD)(RANGE_COLOUR_FIRST + 4 * (c.m_cLeftStatus & 7));
    if (!bPaletteAnim) {
        dwColour += (DWORD)((nCounter & 31) / 8);
    }
    const int r = DistanceCondRange(c);
    const cDrawRect& own = m_Graphic.m_Rect;
    cDistanceBand band;
    if (DistanceCondBand(c.m_cDirection, m_nDir == 1, r, &band)) {
        int lo = 0, hi = 0;
        if (band.bVertical) {
            BandInterval(own.m_nTop, own.m_nHeight, band.nBefore, band.nAfter, band.bWhole, &lo, &hi);
            DDFillRect(lpTarget, 0, lo, 640, 1, dwColour);
            DDFillRect(lpTarget, 0, hi, 640, 1, dwColour);
        } else {
            BandInterval(own.m_nLeft, own.m_nWidth, band.nBefore, band.nAfter, band.bWhole, &lo, &hi);
            DDFillRect(lpTarget, lo, 0, 1, 480, dwColour);
            DDFillRect(lpTarget, hi, 0, 1, 480, dwColour);
        }
    } else if (c.m_cDirection == 6) {
        const int cx = own.m_nLeft + own.m_nWidth / 2, cy = own.m_nTop + own.m_nHeight / 2;
        const int nSide = 2 * WORK_RADIUS + 1;
        if (r > WORK_RADIUS && !g_DD.bDirect3D && lpWork && lpWork->nWidth >= nSide && lpWork->nHeight >= nSide) {
            DDFillRect(lpWork, 0, 0, nSide, nSide, 0);
            DDDrawCircle(lpWork, WORK_RADIUS, WORK_RADIUS, WORK_RADIUS, dwColour);
            DDStretchBlt(lpTarget, cx - r, cy - r, 2 * r, 2 * r, lpWork, 0, 0, nSide, nSide, 1);
        } else if (r >= 0) {
            DDDrawCircle(lpTarget, cx, cy, r, dwColour);
        }
    }
    return 1;
}

void DrawDistanceRanges(DDSURFACEDATA* lpTarget, BOOL bPaletteAnim, DDSURFACEDATA* lpWork)
{
    if (!bPaletteAnim && ++g_nRangeBlink >= 32) {
        g_nRangeBlink = 0;
    }
    cStageServices& stage = Stage();
    // The characters' own appearance conditions, then their flows' start
    // conditions, each list in one fill batch.
    for (int nPass = 0; nPass < 2; nPass++) {
        DDBeginFillBatch();
        for (int f = 0; f < FACTION_COUNT; f++) {
            cVector<cActor*>& list = stage.FactionList(f);
            for (size_t i = 0; i < list.size(); i++) {
                cActor* a = list[i];
                if (!a || a->m_nDead || !a->IsOnScreen()) {
                    continue;
                }
                if (nPass == 0) {
                    if (!(a->m_Def.m_cOnce && a->m_cAppearLatch)) {
                        DrawListRanges(*a, a->m_Def.m_vCond, lpTarget, bPaletteAnim, lpWork);
                    }
                    continue;
                }
                for (const cEdFlow& flow : a->m_Def.m_vFlow) {
                    if (!(flow.m_bLatch && a->m_cAppearLatch)) {
                        DrawListRanges(*a, flow.m_vecCond, lpTarget, bPaletteAnim, lpWork);
                    }
                }
            }
        }
        DDEndFillBatch();
    }
}
