#include "framework/Base.h"
#include "game/actors/StatusCommands.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdMove.h"
#include "game/actors/Actor.h"
#include "game/actors/Conditions.h"
#include "game/actors/FlowRun.h"
#include "game/actors/Item.h"
#include "game/actors/Player.h"
#include "game/actors/StageServices.h"
#include "game/actors/ValueOps.h"

#include <cmath>

namespace {

const int VALUE_LIMIT = 999999;
const int COORD_LIMIT = 16384;
const int SUBJECT_SYSTEM = 5;

enum {
    LIST_CHANGE_STATUS = 7,
    LIST_CHANGE_STATUS2 = 8,
};

// The object a subject names: 0 the actor, 1-4 its target slots (null when
// empty); the system and anything else null.
cActor* ObjectOf(cActor& actor, int nSubject)
{
    if (nSubject == 0) {
        return &actor;
    }
    if (nSubject >= 1 && nSubject <= ACTOR_TARGET_SLOTS) {
        return actor.GetTargetSlot(nSubject - 1);
    }
    return nullptr;
}

void UpdateDrawRectOf(cActor& a)
{
    if (cPlayer* p = dynamic_cast<cPlayer*>(&a)) {
        p->UpdateDrawRect();
    } else {
        a.UpdateDrawRect();
    }
}

// The variable a scope names (0 common, 1 stage), null for another scope or
// a number outside the vector.
int* ScopeVar(int nScope, int n)
{
    cStageServices& stage = Stage();
    cVector<int>* lpVars = nScope == 0 ? &stage.CommonVars() : nScope == 1 ? &stage.StageVars() : nullptr;
    if (!lpVars || n < 0 || n >= (int)lpVars->size()) {
        return nullptr;
    }
    return &(*lpVars)[n];
}

// The operand of a status operation; FALSE ends the command without effect.
BOOL Operand(cActor& actor, const cEdFlowCmd& cmd, int* lpOut)
{
    switch (CmdParam(&cmd, 6)) {
    case 0: *lpOut = CmdParam(&cmd, 7); return TRUE;
    case 1: *lpOut = Stage().Random().Range(CmdParam(&cmd, 8), CmdParam(&cmd, 9)); return TRUE;
    case 2:
        return ReadStatusOperand(&actor, CmdParam(&cmd, 12), CmdParam(&cmd, 13), CmdParam(&cmd, 11),
                                 CmdParam(&cmd, 19), CmdParam(&cmd, 21), lpOut);
    case 3: {
        const int* lpVar = ScopeVar(CmdParam(&cmd, 10), CmdParam(&cmd, 11));
        *lpOut = lpVar ? *lpVar : 0;
        return TRUE;
    }
    default: *lpOut = 0; return TRUE;
    }
}

// One step of a status operation: the percent option, the operator, the range.
struct cStatusOp {
    int m_nOperand;
    int m_nOp;
    BOOL m_bPercent;

    int Operand(int nCurrent) const { return m_bPercent ? PercentOf(nCurrent, m_nOperand) : m_nOperand; }
    void Apply(int& v, int lo, int hi) const { ApplyValueOp(v, Operand(v), m_nOp, lo, hi); }
    void Apply8(char& v, int lo, int hi) const { ApplyValueOp8(v, Operand((signed char)v), m_nOp, lo, hi); }
    void Apply16(short& v, int lo, int hi) const { ApplyValueOp16(v, Operand(v), m_nOp, lo, hi); }
};

void ChangeSystem(int nItem, const cStatusOp& op)
{
    cStageServices& stage = Stage();
    cPlayStatus& st = stage.Status();
    switch (nItem) {
    case 0: op.Apply(st.m_nTime, 0, 999); break;
    case 1:
        op.Apply(st.m_nScrollSpeedX, -480, 480);
        stage.AutoScrollChanged(0);
        break;
    case 2:
        op.Apply(st.m_nScrollSpeedY, -480, 480);
        stage.AutoScrollChanged(1);
        break;
    case 3: ApplyValueOp(st.m_nScore, op.m_nOperand, op.m_nOp, 0, VALUE_LIMIT); break;
    case 4:
        if (st.m_nLives != INFINITE_LIVES) {
            ApplyValueOp(st.m_nLives, op.m_nOperand, op.m_nOp, 0, 99);
        }
        break;
    default: break;
    }
}

// HP or SP: the operation on a copy, by the calculation mode; the difference
// is what changes. FALSE for an unknown mode (the operator is skipped).
BOOL LifeChange(int nCurrent, int nMax, int nMode, const cStatusOp& op, int* lpDelta)
{
    int v = nCurrent;
    int nOperand = op.m_nOperand;
    switch (nMode) {
    case 0: break;
    case 1: nOperand = PercentOf(nMax, op.m_nOperand); break;
    case 2: nOperand = PercentOf(nCurrent, op.m_nOperand); break;
    default: *lpDelta = 0; return FALSE;
    }
    ApplyValueOp(v, nOperand, op.m_nOp, 0, VALUE_LIMIT);
    *lpDelta = (int)((long long)v - nCurrent);
    return TRUE;
}

void ChangeChara(cActor& actor, cActor& o, const cEdFlowCmd& cmd, const cStatusOp& op)
{
    cStageServices& stage = Stage();
    cEdChara& d = o.m_Def;
    const BOOL bGauge = CmdParam(&cmd, 16) != 0;
    BOOL bHpChanged = FALSE;
    switch (CmdParam(&cmd, 4)) {
    case 0: {
        const int n = CmdParam(&cmd, 2);
        if (n >= 0 && n < (int)o.m_CharaVars.size()) {
            op.Apply(o.m_CharaVars[n], -VALUE_LIMIT, VALUE_LIMIT);
        }
        break;
    }
    case 1: {
        int nDelta = 0;
        if (LifeChange(o.m_nHp, d.m_nHp, CmdParam(&cmd, 15), op, &nDelta) && nDelta != 0) {
            // The operation is the author's: an invincible definition is
            // changed too unless the command says otherwise.
            o.ChangeHp(nDelta, TRUE, bGauge);
        }
        bHpChanged = TRUE;
        break;
    }
    case 2: {
        int nDelta = 0;
        if (LifeChange(o.m_nSp, d.m_nSp, CmdParam(&cmd, 15), op, &nDelta) && nDelta != 0) {
            o.ChangeSp(nDelta, bGauge);
        }
        break;
    }
    case 3:
        op.Apply(d.m_nHp, 0, VALUE_LIMIT);
        if (o.m_nHp > d.m_nHp) {
            o.m_nHp = d.m_nHp;
        }
        bHpChanged = TRUE;
        break;
    case 4:
        op.Apply(d.m_nSp, 0, VALUE_LIMIT);
        if (o.m_nSp > d.m_nSp) {
            o.m_nSp = d.m_nSp;
        }
        break;
    case 5: op.Apply8(d.m_cCharaId, 0, 99); break;
    case 6: {
        // Read in the coordinate type the value is written in, as the code
        // command does: the screen centre under relative coordinates would
        // move the character by its whole screen position.
        const int nCoord = CmdParam(&cmd, 18);
        int x = 0;
        if (GetStatusX(o, nCoord, &actor, &x)) {
            op.Apply(x, -COORD_LIMIT, COORD_LIMIT);
            SetStatusX(x, o, nCoord);
        }
        break;
    }
    case 7: {
        const int nCoord = CmdParam(&cmd, 18), nGiant = CmdParam(&cmd, 20);
        int y = 0;
        if (GetStatusY(o, nCoord, nGiant, &actor, &y)) {
            op.Apply(y, -COORD_LIMIT, COORD_LIMIT);
            SetStatusY(y, o, nCoord, nGiant);
        }
        break;
    }
    case 8: op.Apply8(d.m_cZ, 0, 7); break;
    case 9: op.Apply16(d.m_sMarkNo, 0, 119); break;
    case 10:
        if (o.m_nControl == CONTROL_PLAYER) {
            break;
        }
        op.Apply8(d.m_cSightRange, 0, 40);
        o.m_nSight = cActor::Times16(d.m_cSightRange);
        stage.RebuildSightMask();
        break;
    case 11: op.Apply(d.m_nBodyHitPower, -VALUE_LIMIT, VALUE_LIMIT); break;
    case 12: op.Apply8(d.m_cBodyHitImpact, -20, 20); break;
    case 13: op.Apply(d.m_nDefence, 0, VALUE_LIMIT); break;
    case 14: op.Apply8(d.m_cImpactResist, 0, 20); break;
    case 15:
        op.Apply16(d.m_sStopEase, 0, 200);
        o.m_dFriction = o.FrictionFrom(d.m_sStopEase);
        break;
    case 16: op.Apply(d.m_nScore, -VALUE_LIMIT, VALUE_LIMIT); break;
    default: break;
    }
    if (bHpChanged && &o != &actor && o.m_nHp < 1) {
        stage.RequestDeathCheck();
    }
}

// The temporary movement record of a status warp on one axis.
cEdMove StatusMove(BOOL bX, int nValue, int nCoord, int nGiantPos)
{
    cEdMove m;
    m.m_nDesignation = 5;
    m.m_nTargetUnit = 1;
    m.m_nGiantRef = (char)nGiantPos;
    m.m_bTargetX = bX ? 1 : 0;
    m.m_bTargetY = bX ? 0 : 1;
    m.m_bMirrorX = m.m_bMirrorY = 0;
    m.m_nTargetType = (char)nCoord;
    short* lpBlocks = bX ? &m.m_nTargetX : &m.m_nTargetY;
    short* lpDots = bX ? &m.m_nTargetDotX : &m.m_nTargetDotY;
    *lpBlocks = *lpDots = 0;
    if (Stage().Compat(COMPAT_STATUS_GIANT_XY_890)) {
        *lpDots = (short)(nCoord == 1 || nCoord == 2 ? nValue - 16 : nValue);
    } else {
        *lpBlocks = (short)nValue;
    }
    return m;
}

// A warp to coordinates that the place refuses is undone.
BOOL WarpAndReport(cActor& c, const cEdMove& m)
{
    const double x = c.m_dX, y = c.m_dY;
    WarpToCoordinates(c, m, TRUE);
    return c.m_dX != x || c.m_dY != y;
}

} // namespace

BOOL KeepWarpOrUndo(cActor& a, double x0, double y0, const RECTI& cells0)
{
    UpdateDrawRectOf(a);
    if (!a.IsInsideStage(FALSE) || Stage().IsCharaBlocked(a)) {
        a.m_dX = x0;
        a.m_dY = y0;
        a.m_Cells = cells0;
        a.ClampY();
        a.ClampX();
        UpdateDrawRectOf(a);
        return FALSE;
    }
    if (!a.m_nFlying) {
        a.m_dSpeedY = 0;
    }
    return TRUE;
}

int WarpToCoordinates(cActor& a, const cEdMove& m, BOOL bFromStatus)
{
    cStageServices& stage = Stage();
    a.m_nPinX = a.m_nPinY = 0;
    const double x0 = a.m_dX, y0 = a.m_dY;
    const RECTI cells0 = a.m_Cells;
    const cScroll& sx = stage.ScrollX();
    const cScroll& sy = stage.ScrollY();
    const int c = m.m_nTargetUnit == 0 ? 16 : 0;
    const int X = m.m_nTargetUnit == 0 ? m.m_nTargetX * 32 + m.m_nTargetDotX : m.m_nTargetX + m.m_nTargetDotX;
    const int Y = m.m_nTargetUnit == 0 ? m.m_nTargetY * 32 + m.m_nTargetDotY : m.m_nTargetY + m.m_nTargetDotY;
    const BOOL bOldCoords = stage.Compat(COMPAT_WARP_COORDS_821);
    const BOOL bCells = bOldCoords || (bFromStatus && stage.Compat(COMPAT_STATUS_GIANT_XY_890));
    const BOOL bBottom = IsBottomAnchored(m.m_nGiantRef, a.m_nFlying);
    auto rounded = [](double v) { return std::trunc(v + 0.5); };
    switch (m.m_nTargetType) {
    case 0:
        if (m.m_bTargetX) {
            a.m_dX += (m.m_bMirrorX && a.m_nDir == 1) ? -X : X;
            a.ClampX();
        }
        if (m.m_bTargetY) {
            a.m_dY += (m.m_bMirrorY && a.m_nDir == 1) ? -Y : Y;
            a.ClampY();
        }
        break;
    case 1:
        if (m.m_bTargetX) {
            if (bCells) {
                a.SetCellX(m.m_nTargetX);
                a.m_dX += m.m_nTargetDotX;
            } else {
                a.m_dX = rounded(32.0 * sx.m_nMargin + X - a.m_nWidth / 2 + c);
            }
            a.ClampX();
        }
        if (m.m_bTargetY) {
            if (bCells) {
                a.SetCellY(m.m_nTargetY, TRUE);
                a.m_dY += m.m_nTargetDotY;
            } else {
                const int nLift = bBottom ? a.m_nHeight - 16 : a.m_nHeight / 2;
                a.m_dY = rounded(32.0 * sy.m_nMargin + Y - nLift + c);
            }
            a.ClampY();
        }
        break;
    case 2:
        if (m.m_bTargetX) {
            if (bOldCoords) {
                a.m_dX = X + a.m_Graphic.m_Rect.m_nOffX + sx.m_dPos;
            } else {
                a.m_dX = rounded(X + sx.m_dPos - a.m_nWidth / 2 + c);
            }
            a.ClampX();
        }
        if (m.m_bTargetY) {
            if (bOldCoords) {
                a.m_dY = Y + a.m_Graphic.m_Rect.m_nOffY + sy.m_dPos;
            } else {
                int nLift = a.m_nHeight / 2;
                if (bBottom) {
                    nLift = stage.Compat(COMPAT_WARP_GIANT_SCREEN_890) ? a.m_nHeight - 32 : a.m_nHeight - 16;
                }
                a.m_dY = rounded(Y + sy.m_dPos - nLift + c);
            }
            a.ClampY();
        }
        break;
    default:
        return 0;
    }
    if (!KeepWarpOrUndo(a, x0, y0, cells0)) {
        return 0;
    }
    if (m.m_nTargetType == 2) {
        a.m_nPinX = a.m_nPinY = 1;
        a.m_nPinScreenX = a.m_Graphic.m_Rect.m_nLeft;
        a.m_nPinScreenY = a.m_Graphic.m_Rect.m_nTop;
        return 1;
    }
    return 0;
}

BOOL SetStatusX(int nValue, cActor& chara, int nCoord)
{
    return WarpAndReport(chara, StatusMove(TRUE, nValue, nCoord, 0));
}

BOOL SetStatusY(int nValue, cActor& chara, int nCoord, int nGiantPos)
{
    return WarpAndReport(chara, StatusMove(FALSE, nValue, nCoord, nGiantPos));
}

void DoChangeStatus(cActor& actor, const cEdFlowCmd& cmd)
{
    cStatusOp op;
    if (!Operand(actor, cmd, &op.m_nOperand)) {
        return;
    }
    op.m_nOp = CmdParam(&cmd, 5);
    op.m_bPercent = CmdParam(&cmd, 14) != 0;
    if (CmdParam(&cmd, 0) == 1) {
        if (int* lpVar = ScopeVar(CmdParam(&cmd, 1), CmdParam(&cmd, 2))) {
            op.Apply(*lpVar, -VALUE_LIMIT, VALUE_LIMIT);
        }
        return;
    }
    const int nSubject = CmdParam(&cmd, 3);
    if (nSubject == SUBJECT_SYSTEM) {
        ChangeSystem(CmdParam(&cmd, 4), op);
        return;
    }
    cActor* o = ObjectOf(actor, nSubject);
    if (!o || (CmdParam(&cmd, 17) && o->m_Def.m_cInvincible != 0)) {
        return;
    }
    ChangeChara(actor, *o, cmd, op);
}

void DoChangeStatus2(cActor& actor, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    const int nSubject = CmdParam(&cmd, 0);
    const int nItem = CmdParam(&cmd, 1);
    const int a = CmdParam(&cmd, 2);
    if (nSubject == SUBJECT_SYSTEM) {
        cPlayStatus& st = stage.Status();
        if (nItem == 0 || nItem == 1) {
            (nItem == 0 ? st.m_bAutoScrollX : st.m_bAutoScrollY) = a;
            stage.AutoScrollChanged(nItem);
        }
        return;
    }
    cActor* o = ObjectOf(actor, nSubject);
    if (!o) {
        return;
    }
    cEdChara& d = o->m_Def;
    switch (nItem) {
    case 0:
        if (o->m_nControl == CONTROL_PLAYER) {
            o->m_nHp = 0;
        } else {
            o->m_nRemoved = 1;
        }
        if (o != &actor) {
            stage.RequestDeathCheck();
        }
        break;
    case 1: d.m_cTransparent = (char)a; break;
    case 2: d.m_cFixedDir = (char)a; break;
    case 3:
        if (o->m_nControl == CONTROL_PLAYER) {
            if (cPlayer* p = dynamic_cast<cPlayer*>(stage.FirstPlayer())) {
                p->SetMoveType(a, FALSE, CmdParam(&cmd, 3) != 0, CmdParam(&cmd, 4) != 0);
            }
        }
        break;
    case 4: d.m_cInvincible = (char)a; break;
    case 5: {
        // The enlargement is the definition's byte; below 1 counts as 1, as
        // everywhere else.
        const signed char cNew = (signed char)a;
        const int nNew = cNew >= 1 ? cNew : 1;
        const int nOld = o->GiantScale();
        if (nNew != nOld && !stage.Compat(COMPAT_GIANT_FLYER_829)) {
            o->m_nSettleSteps = 2;
        }
        o->SetScale(nNew, nOld, FALSE);
        d.m_cGiant = cNew;
        // The shown hit ranges follow the player's new box sizes.
        if (o->m_nControl == CONTROL_PLAYER) {
            if (cPlayer* p = dynamic_cast<cPlayer*>(stage.FirstPlayer())) {
                p->BuildBoxDisplayList();
            }
        }
        break;
    }
    case 6:
        d.m_cAutoScrollSync = (char)a;
        o->m_nScrollSync = a;
        break;
    default: break;
    }
}

int CmdChangeStatus(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        DoChangeStatus(actor, *run.m_pCmd);
    }
    return 0;
}

int CmdChangeStatus2(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        DoChangeStatus2(actor, *run.m_pCmd);
    }
    return 0;
}

namespace {

int ListChangeStatus(cActor& player, const cEdFlowCmd& cmd)
{
    DoChangeStatus(player, cmd);
    return 0;
}

int ListChangeStatus2(cActor& player, const cEdFlowCmd& cmd)
{
    DoChangeStatus2(player, cmd);
    return 0;
}

} // namespace

void InstallStatusCommands()
{
    SetCmdHandler(22, CmdChangeStatus);
    SetCmdHandler(23, CmdChangeStatus2);
    SetListCmdBody(LIST_CHANGE_STATUS, ListChangeStatus);
    SetListCmdBody(LIST_CHANGE_STATUS2, ListChangeStatus2);
}
