#include "framework/Base.h"
#include "game/actors/Conditions.h"
#include "game/actors/Actor.h"
#include "game/actors/Item.h"
#include "game/actors/StageServices.h"

#include <cmath>
#include <cstdlib>

namespace {

template <class T>
BOOL CompareIn(T a, T b, int nOp)
{
    const long long la = a, lb = b;
    switch (nOp) {
    case 0: return la == lb;
    case 1: return la != lb;
    case 2: return la >= lb;
    case 3: return la <= lb;
    case 4: return la > lb;
    case 5: return la < lb;
    // Computed wide, so the magnitude of the smallest value and a divisor
    // of -1 are defined.
    case 6: return lb == 0 || std::llabs(la) % lb == 0;
    case 7: return lb != 0 && std::llabs(la) % lb != 0;
    default: return FALSE;
    }
}

int Clamp(long long v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : (int)v;
}

// The range a percent-derived value of a character status is clamped to.
void StatusRange(int nItem, int* lpLo, int* lpHi)
{
    static const int s_Ranges[17][2] = {
        { -999999, 999999 }, { 0, 999999 }, { 0, 999999 }, { 0, 999999 }, { 0, 999999 }, { 0, 99 },
        { -16384, 16384 }, { -16384, 16384 }, { 0, 7 }, { 0, 119 }, { 0, 40 }, { 0, 999999 },
        { -20, 20 }, { 0, 999999 }, { 0, 20 }, { 0, 200 }, { 0, 999999 },
    };
    if (nItem < 0 || nItem > 16) {
        *lpLo = *lpHi = 0;
        return;
    }
    *lpLo = s_Ranges[nItem][0];
    *lpHi = s_Ranges[nItem][1];
}

void SystemRange(int nItem, int* lpLo, int* lpHi)
{
    static const int s_Ranges[5][2] = { { 0, 999 }, { -480, 480 }, { -480, 480 }, { 0, 999999 }, { 0, 99 } };
    if (nItem < 0 || nItem > 4) {
        *lpLo = *lpHi = 0;
        return;
    }
    *lpLo = s_Ranges[nItem][0];
    *lpHi = s_Ranges[nItem][1];
}

// Width of a status item: 8 for the byte items, 16 for the two short ones.
int StatusWidth(int nItem)
{
    switch (nItem) {
    case 5: case 8: case 10: case 12: case 14: return 8;
    case 9: case 15: return 16;
    default: return 32;
    }
}

BOOL CompareWidth(int a, int b, int nOp, int nWidth)
{
    if (nWidth == 8) {
        return CompareByOperator8((signed char)a, (signed char)b, nOp);
    }
    if (nWidth == 16) {
        return CompareByOperator16((short)a, (short)b, nOp);
    }
    return CompareByOperator(a, b, nOp);
}

// The object a subject names: 0 the actor, 1-4 its target slots (null when
// empty), 5 the system (null), anything else null.
cActor* SubjectOf(cActor* lpActor, int nSubject)
{
    if (!lpActor) {
        return nullptr;
    }
    if (nSubject == 0) {
        return lpActor;
    }
    if (nSubject >= 1 && nSubject <= 4) {
        return lpActor->GetTargetSlot(nSubject - 1);
    }
    return nullptr;
}

// A character status item of obj; FALSE when the item does not exist.
BOOL CharaStatus(cActor& obj, int nItem, int nVar, int nCoord, int nGiantPos, cActor* lpEval, int* lpOut)
{
    const cEdChara& d = obj.m_Def;
    switch (nItem) {
    case 0: *lpOut = ReadVar(obj.m_CharaVars, nVar); return TRUE;
    case 1: *lpOut = obj.m_nHp; return TRUE;
    case 2: *lpOut = obj.m_nSp; return TRUE;
    case 3: *lpOut = d.m_nHp; return TRUE;
    case 4: *lpOut = d.m_nSp; return TRUE;
    case 5: *lpOut = d.m_cCharaId; return TRUE;
    case 6: return GetStatusX(obj, nCoord, lpEval, lpOut);
    case 7: return GetStatusY(obj, nCoord, nGiantPos, lpEval, lpOut);
    case 8: *lpOut = d.m_cZ; return TRUE;
    case 9: *lpOut = d.m_sMarkNo; return TRUE;
    case 10:
        // The player character has no sight range.
        if (obj.m_nControl == CONTROL_PLAYER) {
            return FALSE;
        }
        *lpOut = d.m_cSightRange;
        return TRUE;
    case 11: *lpOut = d.m_nBodyHitPower; return TRUE;
    case 12: *lpOut = (signed char)d.m_cBodyHitImpact; return TRUE;
    case 13: *lpOut = d.m_nDefence; return TRUE;
    case 14: *lpOut = d.m_cImpactResist; return TRUE;
    case 15: *lpOut = d.m_sStopEase; return TRUE;
    case 16: *lpOut = d.m_nScore; return TRUE;
    default: return FALSE;
    }
}

// A system item; FALSE when it has no value (an unknown item, or an
// infinite stock under the old rule). As a right operand the time reads 0
// while the stage has no time limit.
BOOL SystemStatus(int nItem, BOOL bRight, int* lpOut)
{
    cStageServices& stage = Stage();
    const cPlayStatus& s = stage.Status();
    switch (nItem) {
    case 0: *lpOut = bRight && s.m_bNoTimeLimit ? 0 : s.m_nTime; return TRUE;
    case 1: *lpOut = s.m_nScrollSpeedX; return TRUE;
    case 2: *lpOut = s.m_nScrollSpeedY; return TRUE;
    case 3: *lpOut = s.m_nScore; return TRUE;
    case 4:
        if (s.m_nLives == INFINITE_LIVES) {
            if (stage.Compat(COMPAT_INFINITE_LIVES_818)) {
                return FALSE;
            }
            *lpOut = 100;
            return TRUE;
        }
        *lpOut = s.m_nLives;
        return TRUE;
    default:
        return FALSE;
    }
}

int ScopeVar(int nScope, int n, BOOL* lpOk)
{
    cStageServices& stage = Stage();
    if (nScope == 0) {
        return ReadVar(stage.CommonVars(), n);
    }
    if (nScope == 1) {
        return ReadVar(stage.StageVars(), n);
    }
    *lpOk = FALSE;
    return 0;
}

int ScreenCentreX(const cActor& a)
{
    const cDrawRect& r = a.m_Graphic.m_Rect;
    return r.m_nLeft + r.m_nWidth / 2;
}

int ScreenCentreY(const cActor& a)
{
    const cDrawRect& r = a.m_Graphic.m_Rect;
    return r.m_nTop + r.m_nHeight / 2;
}

} // namespace

BOOL CompareByOperator(int a, int b, int nOp)
{
    return CompareIn<int>(a, b, nOp);
}

BOOL CompareByOperator16(short a, short b, int nOp)
{
    return CompareIn<short>(a, b, nOp);
}

BOOL CompareByOperator8(signed char a, signed char b, int nOp)
{
    return CompareIn<signed char>(a, b, nOp);
}

int PercentOf(int nBase, int nPercent)
{
    double v = (double)nBase * nPercent;
    if (nPercent < 0) {
        v = -v;
    }
    double r = std::round(v * 0.01);
    if (nPercent < 0) {
        r = -r;
    }
    if (r > 2147483647.0) {
        return 2147483647;
    }
    if (r < -2147483648.0) {
        return (int)-2147483647 - 1;
    }
    return (int)r;
}

int ReadVar(const cVector<int>& vars, int n)
{
    // A bad number takes the failure path (the game closes) and reads entry 0.
    const int* p = vars.AtOrNull(n);
    return p ? *p : 0;
}

BOOL CheckCondList(const cVector<cCond>& list, int nMode, cActor* lpObj)
{
    if (nMode == 0) {
        for (const cCond& c : list) {
            if (!CheckCond(c, lpObj)) {
                return FALSE;
            }
        }
        return TRUE;
    }
    if (nMode == 1) {
        for (const cCond& c : list) {
            if (CheckCond(c, lpObj)) {
                return TRUE;
            }
        }
        return FALSE;
    }
    return FALSE;
}

BOOL CheckCond(const cCond& c, cActor* lpObj)
{
    cStageServices& stage = Stage();
    switch (c.m_cKind) {
    case COND_COMMON_VAR:
        return CompareByOperator(ReadVar(stage.CommonVars(), c.m_sVarNo), c.m_nValue, c.m_cCompare);
    case COND_STAGE_VAR:
        return CompareByOperator(ReadVar(stage.StageVars(), c.m_sVarNo), c.m_nValue, c.m_cCompare);
    case COND_CHARA_VAR:
        if (!lpObj) {
            return FALSE;
        }
        return CompareByOperator(ReadVar(lpObj->m_CharaVars, c.m_sVarNo), c.m_nValue, c.m_cCompare);
    case COND_STATUS:
        return CheckStatusCond(c, lpObj);
    case COND_STATE:
        return lpObj && lpObj->CheckStatusCond2(c);
    case COND_SITUATION:
        return lpObj && lpObj->CheckStatusCond3(c);
    case COND_DISTANCE:
        return lpObj && lpObj->CheckDistanceCond(c);
    default:
        return FALSE;
    }
}

BOOL ReadStatusOperand(cActor* lpActor, int nSubject, int nItem, int nVar, int nCoord, int nGiantPos, int* lpOut)
{
    if (nSubject == 5) {
        if (!SystemStatus(nItem, TRUE, lpOut)) {
            *lpOut = 0;
        }
        return TRUE;
    }
    cActor* lpObj = SubjectOf(lpActor, nSubject);
    if (!lpObj) {
        return FALSE;
    }
    if (!CharaStatus(*lpObj, nItem, nVar, nCoord, nGiantPos, lpActor, lpOut)) {
        if (nItem == 10 || nItem == 6 || nItem == 7) {
            return FALSE;
        }
        *lpOut = 0;
    }
    return TRUE;
}

BOOL CheckStatusCond(const cCond& c, cActor* lpActor)
{
    cStageServices& stage = Stage();
    // The right value.
    int b = 0;
    switch (c.m_cRightType) {
    case 0:
        b = c.m_nValue;
        break;
    case 1:
        b = stage.Random().Range(c.m_nRandMin, c.m_nRandMax);
        break;
    case 2:
        if (!ReadStatusOperand(lpActor, c.m_cRightSubject, c.m_cRightStatus, c.m_sRightVarNo, c.m_cRightCoord,
                               c.m_cRightGiantPos, &b)) {
            return FALSE;
        }
        break;
    case 3: {
        BOOL bOk = TRUE;
        b = ScopeVar(c.m_cRightScope, c.m_sRightVarNo, &bOk);
        if (!bOk) {
            b = 0;
        }
        break;
    }
    default:
        b = 0;
        break;
    }
    // The left side.
    if (c.m_cLeftType == 1) {
        BOOL bOk = TRUE;
        int a = ScopeVar(c.m_cLeftScope, c.m_sVarNo, &bOk);
        if (!bOk) {
            return FALSE;
        }
        if (c.m_cPercent) {
            b = 0; // a percentage of 0
        }
        return CompareByOperator(a, b, c.m_cCompare);
    }
    if (c.m_cLeftType != 0) {
        return FALSE;
    }
    int a = 0;
    int lo = 0, hi = 0;
    int nWidth = 32;
    if (c.m_cLeftSubject == 5) {
        if (!SystemStatus(c.m_cLeftStatus, FALSE, &a)) {
            return FALSE;
        }
        SystemRange(c.m_cLeftStatus, &lo, &hi);
        if (c.m_cPercent) {
            b = Clamp(PercentOf(0, b), lo, hi);
        }
    } else {
        cActor* lpObj = SubjectOf(lpActor, c.m_cLeftSubject);
        if (!lpObj) {
            return FALSE;
        }
        if (!CharaStatus(*lpObj, c.m_cLeftStatus, c.m_sVarNo, c.m_cLeftCoord, c.m_cLeftGiantPos, lpActor, &a)) {
            return FALSE;
        }
        if (c.m_cPercent) {
            int nRef = c.m_cLeftStatus == 1 ? lpObj->m_Def.m_nHp : c.m_cLeftStatus == 2 ? lpObj->m_Def.m_nSp : 0;
            StatusRange(c.m_cLeftStatus, &lo, &hi);
            b = Clamp(PercentOf(nRef, b), lo, hi);
        }
        nWidth = StatusWidth(c.m_cLeftStatus);
    }
    return CompareWidth(a, b, c.m_cCompare, nWidth);
}

BOOL CheckLatchedList(const cVector<cCond>& list, int nMode, BOOL bOnce, BYTE& latch, cActor* lpObj)
{
    if (list.empty()) {
        return TRUE;
    }
    if (bOnce && latch) {
        return TRUE;
    }
    if (CheckCondList(list, nMode, lpObj)) {
        latch = 1;
        return TRUE;
    }
    return FALSE;
}

BOOL CheckFlowConditions(cFlowRun& run, cActor& obj)
{
    if (!run.m_pDef) {
        return FALSE;
    }
    const cEdFlow& f = *run.m_pDef;
    return CheckLatchedList(f.m_vecCond, f.m_nJudge, f.m_bLatch, run.m_cCondLatch, &obj);
}

BOOL IsBlockCellEnabled(cBlockCell& cell)
{
    return CheckLatchedList(cell.m_vCond, cell.m_cJudge, cell.m_cOnce, cell.m_bLatched, Stage().FirstPlayer());
}

BOOL CheckActorAppearance(cActor& actor)
{
    BYTE latch = (BYTE)actor.m_cAppearLatch;
    BOOL bResult = CheckLatchedList(actor.m_Def.m_vCond, actor.m_Def.m_cJudge, actor.m_Def.m_cOnce, latch, &actor);
    actor.m_cAppearLatch = (signed char)latch;
    return bResult;
}

BOOL CheckItemAppearance(cItem& item)
{
    BYTE latch = (BYTE)item.m_cAppearLatch;
    const BOOL bResult =
        CheckLatchedList(item.m_Def.m_vCond, item.m_Def.m_cJudge, item.m_Def.m_cOnce, latch, Stage().FirstPlayer());
    item.m_cAppearLatch = (signed char)latch;
    return bResult;
}

BOOL IsBottomAnchored(int nGiantPos, int nFlying)
{
    return nGiantPos == 1 || (nGiantPos == 2 && nFlying == 0);
}

namespace {

// A coordinate operand on one axis: relative to the evaluating actor's
// centre, absolute in the stage, or on the screen; nRef is the object's
// reference point and nCentre its centre.
BOOL StatusCoord(int nCoord, int nRef, int nCentre, const cActor* lpEval, int nEvalCentre, const cScroll& s, int* lpOut)
{
    switch (nCoord) {
    case 0:
        if (!lpEval) {
            return FALSE;
        }
        *lpOut = nCentre - nEvalCentre;
        return TRUE;
    case 1:
        *lpOut = (int)(s.m_dPos + nRef - 32 * s.m_nMargin);
        return TRUE;
    case 2:
        *lpOut = nRef;
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

BOOL GetStatusX(cActor& obj, int nCoord, cActor* lpEval, int* lpOut)
{
    const int cx = ScreenCentreX(obj);
    return StatusCoord(nCoord, cx, cx, lpEval, lpEval ? ScreenCentreX(*lpEval) : 0, Stage().ScrollX(), lpOut);
}

BOOL GetStatusY(cActor& obj, int nCoord, int nGiantPos, cActor* lpEval, int* lpOut)
{
    const int cy = ScreenCentreY(obj);
    const int ref = IsBottomAnchored(nGiantPos, obj.m_nFlying) ? obj.m_Graphic.m_Rect.m_nBottom - 15 : cy;
    return StatusCoord(nCoord, ref, cy, lpEval, lpEval ? ScreenCentreY(*lpEval) : 0, Stage().ScrollY(), lpOut);
}
