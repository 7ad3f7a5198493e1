#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "game/actors/Conditions.h"
#include "game/actors/StageServices.h"

#include <climits>
#include <utility>
#include <cmath>
#include <cstdlib>

BOOL cActorFilter::Passes(const cActor& c) const
{
    if (m_bById && c.m_Def.m_cCharaId != m_nId) {
        return FALSE;
    }
    if (m_bExcludeOwn && c.m_nId == m_nOwnId) {
        return FALSE;
    }
    if (m_bExcludeInvincible1 && c.m_Def.m_cInvincible == 1) {
        return FALSE;
    }
    if (m_bExcludeInvincible2 && c.m_Def.m_cInvincible == 2) {
        return FALSE;
    }
    if (m_bExcludeBlocks && c.m_Def.m_cBlockChara != 0) {
        return FALSE;
    }
    if (m_bByVar && !CompareByOperator(ReadVar(c.m_CharaVars, m_nVar), m_nValue, m_nOp)) {
        return FALSE;
    }
    return TRUE;
}

namespace {

int DistanceTo(const cActor& c, int x, int y)
{
    const cDrawRect& r = c.m_Graphic.m_Rect;
    long long d = std::llabs((long long)r.m_nLeft + r.m_nWidth / 2 - x) + std::llabs((long long)r.m_nTop + r.m_nHeight / 2 - y);
    return d > INT_MAX ? INT_MAX : (int)d;
}

// One pass: the nearest passing candidate whose screen state matches (-1: any).
cActor* NearestPass(int x, int y, const cVector<cActor*>& list, int nOnScreen, const cActorFilter& filter)
{
    cActor* lpBest = nullptr;
    int nBest = INT_MAX;
    for (cActor* c : list) {
        if (!c || !c->m_nAppeared || c->m_nDead) {
            continue;
        }
        if (nOnScreen >= 0 && (c->m_nOnScreen != 0) != (nOnScreen != 0)) {
            continue;
        }
        if (!filter.Passes(*c)) {
            continue;
        }
        int d = DistanceTo(*c, x, y);
        if (d < nBest) {
            nBest = d;
            lpBest = c;
        }
    }
    return lpBest;
}

} // namespace

cActor* FindNearestActor(int x, int y, const cVector<cActor*>& list, int nRange, const cActorFilter& filter)
{
    switch (nRange) {
    case SEARCH_ALL_ON_SCREEN_FIRST:
        if (cActor* c = NearestPass(x, y, list, 1, filter)) {
            return c;
        }
        return NearestPass(x, y, list, 0, filter);
    case SEARCH_ALL:
        return NearestPass(x, y, list, -1, filter);
    case SEARCH_ON_SCREEN:
        return NearestPass(x, y, list, 1, filter);
    default:
        return nullptr;
    }
}

cActor* FindFirstActor(const cVector<cActor*>& list, const cActorFilter& filter)
{
    for (cActor* c : list) {
        if (c && !c->m_nDead && filter.Passes(*c)) {
            return c;
        }
    }
    return nullptr;
}

cActor* FindLastChild(const cVector<cActorRef>& refs, int nSlot, int nFaction, BOOL bAllFactions,
                      const cActorFilter& filter)
{
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        cActor* c = it->m_pActor;
        if (it->m_nSlot != nSlot || !c || (!bAllFactions && c->m_nFaction != nFaction)) {
            continue;
        }
        if (!c->m_nDead && filter.Passes(*c)) {
            return c;
        }
    }
    return nullptr;
}

cActor* FindNearestToPoint(int x, int y, const cVector<cActor*>& list, BOOL bOnScreenOnly)
{
    cActorFilter filter;
    filter.m_bExcludeInvincible2 = TRUE;
    return FindNearestActor(x, y, list, bOnScreenOnly ? SEARCH_ON_SCREEN : SEARCH_ALL_ON_SCREEN_FIRST, filter);
}

BOOL cActor::CheckStatusCond2(const cCond& c)
{
    const int v = c.m_sVarNo;
    const int nOp = c.m_cCompare;
    if (c.m_cLeftSubject == 5) {
        const cPlayStatus& s = Stage().Status();
        if (c.m_cLeftStatus == 0) {
            return CompareByOperator(s.m_bAutoScrollX, v, nOp);
        }
        if (c.m_cLeftStatus == 1) {
            return CompareByOperator(s.m_bAutoScrollY, v, nOp);
        }
        return FALSE;
    }
    const cActor* lpObj = this;
    if (c.m_cLeftSubject >= 1 && c.m_cLeftSubject <= 4) {
        lpObj = GetTargetSlot(c.m_cLeftSubject - 1);
        if (!lpObj) {
            return FALSE;
        }
    }
    const cEdChara& d = lpObj->m_Def;
    int value;
    switch (c.m_cLeftStatus) {
    case 1: value = d.m_cTransparent; break;
    case 2: value = d.m_cFixedDir; break;
    case 3: value = d.m_cFlight; break;
    case 4: value = d.m_cInvincible; break;
    case 5: value = d.m_cGiant; break;
    case 6: value = d.m_cAutoScrollSync; break;
    default: return FALSE;
    }
    return CompareByOperator(value, v, nOp);
}

BOOL cActor::CheckStatusCond3(const cCond& c)
{
    const BOOL bTarget = c.m_cLeftSubject >= 1 && c.m_cLeftSubject <= 4;
    cActor* lpObj = bTarget ? GetTargetSlot(c.m_cLeftSubject - 1) : this;
    int nState = 0;
    if (c.m_cLeftStatus == 4) {
        nState = bTarget ? (lpObj && !lpObj->m_nDead) : 1;
    } else if (c.m_cLeftStatus >= 0 && c.m_cLeftStatus <= 3) {
        // These ask the object itself: without one the condition fails,
        // whatever the operator.
        if (!lpObj) {
            return FALSE;
        }
        switch (c.m_cLeftStatus) {
        case 0: nState = lpObj->m_nDir == 0; break;
        case 1: nState = lpObj->m_nDir == 1; break;
        case 2:
            nState = lpObj->m_Def.m_cFlight == 0
                && (lpObj->m_nRiding || (lpObj->m_nJumping == 0 && lpObj->m_nAirborne == 0));
            break;
        case 3:
            nState = lpObj->m_nControl == CONTROL_PLAYER ? lpObj->IsOnScreen() != 0 : lpObj->m_nOnScreen != 0;
            break;
        }
    }
    return c.m_cCompare == 1 ? !nState : nState;
}

void cActor::BandInterval(int s, int w, int a, int b, BOOL bWhole, int* lpLow, int* lpHigh)
{
    const int c = s + (w >> 1);
    const int hw = w >> 1;
    if (bWhole && a == 0 && b == 0) {
        *lpLow = c - hw;
        *lpHigh = c + hw;
        return;
    }
    *lpLow = a != 0 ? c - (hw + a) : c;
    *lpHigh = b != 0 ? c + (hw + b) : c;
}

BOOL cActor::BandOverlaps(int nStart, int nSize, int nLowEdge, int nHighEdge, int nInset, int a, int b, BOOL bWhole,
                          BOOL bVertical, const cActor& target) const
{
    int lo = 0, hi = 0;
    BandInterval(nStart, nSize, a, b, bWhole, &lo, &hi);
    int tLo = nLowEdge + nInset;
    int tHi = nHighEdge - nInset;
    if (bVertical && !Stage().Compat(COMPAT_DISTANCE_VERTICAL_732)) {
        const cDrawRect& r = target.m_Graphic.m_Rect;
        if (r.m_nOffY + (int)(target.m_dBottom - target.m_dY) + 1 >= r.m_nHeight) {
            tHi = nHighEdge;
        }
    }
    return lo <= tHi && tLo <= hi;
}

int DistanceCondRange(const cCond& c)
{
    const long long rr = 16LL * c.m_nValue + c.m_sRightVarNo;
    return rr > INT_MAX / 2 ? INT_MAX / 2 : rr < -(INT_MAX / 2) ? -(INT_MAX / 2) : (int)rr;
}

BOOL DistanceCondBand(int nShape, BOOL bRight, int r, cDistanceBand* lpBand)
{
    if (nShape < 0 || nShape > 5) {
        return FALSE;
    }
    // Per shape: the band's reach before and after the actor (facing right;
    // a left-facing actor swaps them for the one-sided shapes), whether it is
    // whole, and the axis.
    static const struct {
        int before, after;
        BOOL whole, vertical;
    } s_Shapes[6] = {
        { 1, 1, TRUE, FALSE }, { 0, 1, FALSE, FALSE }, { 1, 0, FALSE, FALSE },
        { 1, 1, TRUE, TRUE },  { 0, 1, FALSE, TRUE },  { 1, 0, FALSE, TRUE },
    };
    const auto& sh = s_Shapes[nShape];
    lpBand->nBefore = sh.before * r;
    lpBand->nAfter = sh.after * r;
    if (!bRight && !sh.whole) {
        std::swap(lpBand->nBefore, lpBand->nAfter);
    }
    lpBand->bWhole = sh.whole;
    lpBand->bVertical = sh.vertical;
    return TRUE;
}

BOOL cActor::CheckDistanceCond(const cCond& c)
{
    cStageServices& stage = Stage();
    cActor* lpTarget = nullptr;
    if (c.m_cLeftSubject == 0) {
        lpTarget = stage.FirstPlayer();
    } else if (c.m_cLeftSubject >= 1 && c.m_cLeftSubject <= 4) {
        lpTarget = GetTargetSlot(c.m_cLeftSubject - 1);
    }
    if (!lpTarget) {
        return FALSE;
    }
    UpdateDrawRect();
    const int nReplay = stage.Status().m_nReplayVersion;
    if (!stage.Compat(COMPAT_WARP_SCROLL_781) && !(nReplay > 0 && nReplay <= 781)) {
        lpTarget->UpdateDrawRect();
    }
    const int r = DistanceCondRange(c);
    const cDrawRect& own = m_Graphic.m_Rect;
    const cDrawRect& t = lpTarget->m_Graphic.m_Rect;
    BOOL bInside = FALSE;
    const int nShape = c.m_cDirection;
    cDistanceBand band;
    if (DistanceCondBand(nShape, m_nDir == 1, r, &band)) {
        if (band.bVertical) {
            bInside = BandOverlaps(own.m_nTop, own.m_nHeight, t.m_nTop, t.m_nBottom, t.m_nOffY, band.nBefore,
                                   band.nAfter, band.bWhole, TRUE, *lpTarget);
        } else {
            bInside = BandOverlaps(own.m_nLeft, own.m_nWidth, t.m_nLeft, t.m_nRight, t.m_nOffX, band.nBefore,
                                   band.nAfter, band.bWhole, FALSE, *lpTarget);
        }
    } else if (nShape == 6) {
        const double dx = (m_dX + m_nWidth / 2) - (lpTarget->m_dX + lpTarget->m_nWidth / 2);
        const double dy = (m_dY + m_nHeight / 2) - (lpTarget->m_dY + lpTarget->m_nHeight / 2);
        bInside = std::sqrt(dx * dx + dy * dy) <= r;
    }
    return (bInside && c.m_cCompare == 0) || (!bInside && c.m_cCompare == 1);
}

BOOL cActor::IsOutsideMargin(const cEdStageMargin& m) const
{
    return IsObjOutsideMargin(*this, m);
}

BOOL IsObjOutsideMargin(const cObj& o, const cEdStageMargin& m)
{
    if (o.m_nOnScreen) {
        return FALSE;
    }
    cStageServices& stage = Stage();
    const double X = stage.ScrollX().m_dPos;
    const double Y = stage.ScrollY().m_dPos;
    if (m.m_nLeftOn && o.m_dRight <= (int)(X - 32.0 * m.m_nLeft)) {
        return TRUE;
    }
    if (m.m_nRightOn && o.m_dX >= (int)(X + 32.0 * m.m_nRight + 640)) {
        return TRUE;
    }
    if (m.m_nBottomOn && o.m_dY >= (int)(Y + 32.0 * m.m_nBottom + 480)) {
        return TRUE;
    }
    if (m.m_nTopOn && o.m_dBottom <= (int)(Y - 32.0 * m.m_nTop)) {
        return TRUE;
    }
    return o.m_dX <= 0 || o.m_dRight >= stage.ScrollX().m_nExtent - 1 || o.m_dY <= 0
        || o.m_dBottom >= stage.ScrollY().m_nExtent - 1;
}
