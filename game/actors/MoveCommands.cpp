#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "game/actors/StageServices.h"

#include <cmath>

namespace {

const double DEG = 0.017453292519943278;

const cEdMove* MoveOf(const cFlowCmdRun& r)
{
    return r.m_pCmd ? r.m_pCmd->m_move.Get() : nullptr;
}

void ClearPins(cActor& a)
{
    a.m_nPinX = a.m_nPinY = 0;
}

// The target in a move's slot, null when empty or outside 0..3.
cActor* SlotTarget(cActor& a, const cEdMove& m)
{
    const int n = m.m_nTargetSlot;
    return n >= 0 && n < ACTOR_TARGET_SLOTS ? a.GetTargetSlot(n) : nullptr;
}

} // namespace

void SetupCircleMove(cFlowCmdRun& r, cActor& a)
{
    const cEdMove* m = MoveOf(r);
    if (!m) {
        return;
    }
    const cPlayConstants& k = Stage().Constants();
    const int S = k.m_nSteps;
    int nOffset = 0;
    if (a.PlacedFacingRight()) {
        if (m->m_bMirrorX) {
            nOffset = 180;
            r.m_cDirSetting = r.m_cDirSetting == 0 ? 1 : r.m_cDirSetting == 1 ? 0 : r.m_cDirSetting;
        }
        if (m->m_bMirrorY) {
            r.m_cDirSetting = r.m_cDirSetting == 0 ? 1 : r.m_cDirSetting == 1 ? 0 : r.m_cDirSetting;
        }
    }
    long long radius = (long long)m->m_nHomingPerClone * a.m_sClone + m->m_nHoming;
    radius = radius < 0 ? 0 : radius > 20 ? 20 : radius;
    r.m_nWork[0] = (int)(radius * 16 * S);
    const long long start = ((long long)nOffset + (long long)m->m_nAnglePerClone * a.m_sClone + m->m_nAngle) * S;
    const long long end = ((long long)nOffset + (long long)m->m_nDistancePerClone * a.m_sClone + m->m_nDistance) * S;
    r.m_nWork[1] = (int)start;
    r.m_nAngle = (int)end;
    const double span = m->m_nDistance > m->m_nAngle ? (double)(end - start) : (double)(start - end);
    if (m->m_nTimeMode == 0) {
        r.m_dSpeed = r.m_nUseTime > 0 ? span / r.m_nUseTime / k.m_dTime : span / k.m_dTime;
    } else if (m->m_nTimeMode == 1) {
        // A speed of 0 never covers the span: the command then runs once.
        const double t = r.m_dSpeed != 0 ? span / r.m_dSpeed / k.m_dTime : 0;
        r.m_nUseTime = std::isfinite(t) && std::fabs(t) < 2147483647.0 ? std::abs((int)t) : 0;
    }
}

void SetupHomingMove(cFlowCmdRun& r, cActor& a)
{
    const cEdMove* m = MoveOf(r);
    if (!m) {
        return;
    }
    r.m_nWork[0] = ((int)m->m_nHomingPerClone * a.m_sClone + m->m_nHoming) * Stage().Constants().m_nSteps;
    SetupDeriveTimeOrSpeed(r, a);
}

void SetupJump(cFlowCmdRun& r, cActor& a)
{
    const signed char h = (signed char)CmdParam(r.m_pCmd, 2);
    r.m_dSpeed = a.JumpSpeedHbl(h);
    const int nTenths = a.JumpTenths(h);
    // The command's time is the jump's duration.
    if (r.m_pCmd) {
        const_cast<cEdFlowCmd*>(r.m_pCmd)->m_nTime = (short)nTenths;
    }
    r.m_nUseTime = nTenths * Stage().Constants().m_nSteps * 6;
}

int CmdLinearMove(cActor& a, cFlowCmdRun& r)
{
    ClearPins(a);
    const cEdMove* m = MoveOf(r);
    if (!m) {
        return 0;
    }
    cStageServices& stage = Stage();
    if (!r.m_bStarted) {
        r.m_bStarted = 1;
        r.m_nAngle = a.CommandAngle(r);
        if (m->m_nDesignation == 1) {
            a.CommandTarget(r);
        }
        if (m->m_nDesignation == 0) {
            if (r.m_nAngle != 0) {
                a.AngleVelocity(&r.m_dVelX, &r.m_dVelY, &r.m_nDirResult, r.m_dSpeed, r.m_cDirSetting, r.m_nAngle);
            } else {
                a.EightWayVelocity(&r.m_dVelX, &r.m_dVelY, &r.m_nDirResult, r.m_dSpeed, r.m_cDirSetting);
            }
        } else {
            int nFrames = -1;
            a.TowardPointVelocity(&r.m_dVelX, &r.m_dVelY, &r.m_nDirResult, r.m_dSpeed, r.m_nTargetX, r.m_nTargetY, *m,
                                  &nFrames);
            if (m->m_bUntilTarget && nFrames >= 0) {
                r.m_nRemaining = nFrames;
            }
        }
    } else if (a.FixedFacing() && m->m_bReverseOnTurn && a.m_nDir != r.m_nLastDir
               && (m->m_nDesignation == 0 || stage.Compat(COMPAT_LINEAR_TARGET_782))) {
        r.m_dVelX = -r.m_dVelX;
        r.m_dVelY = -r.m_dVelY;
    }
    if (!stage.Compat(COMPAT_LINEAR_NO_MOVE_772)) {
        if (m->m_bNoMoveX) {
            r.m_dVelX = 0;
        }
        if (m->m_bNoMoveY) {
            r.m_dVelY = 0;
        }
    }
    if (!a.m_nFlying) {
        r.m_dVelY = 0;
    }
    a.ApplyMove(r.m_dVelX, r.m_dVelY, r.m_nDirResult, r, *m, FALSE);
    r.m_nLastDir = a.m_nDir;
    return 0;
}

int CmdCircleMove(cActor& a, cFlowCmdRun& r)
{
    ClearPins(a);
    const cEdMove* m = MoveOf(r);
    if (!m || r.m_nWork[0] == 0) {
        return 0;
    }
    const double T = Stage().Constants().m_dTime;
    if (!r.m_bStarted) {
        r.m_bStarted = 1;
        r.m_dPhaseX = r.m_dPhaseY = r.m_nWork[1];
    }
    const BOOL bRight = a.m_nDir == 1;
    BOOL bLeftTurn;
    switch (r.m_cDirSetting) {
    case 0: bLeftTurn = FALSE; break;
    case 1: bLeftTurn = TRUE; break;
    case 2: bLeftTurn = bRight; break;
    case 3: bLeftTurn = !bRight; break;
    default: bLeftTurn = FALSE; break;
    }
    r.m_dVelX = r.m_dVelY = 0;
    const double d = T * r.m_dSpeed;
    const double radius = r.m_nWork[0];
    if (!m->m_bNoMoveX) {
        r.m_dVelX = -WaveVelocity(radius, 1, r.m_dPhaseX, d, 0) * r.m_dSpeed;
    }
    if (!m->m_bNoMoveY && a.m_nFlying) {
        r.m_dVelY = -WaveVelocity(radius, 1, r.m_dPhaseY, d, bLeftTurn ? 90 : 270) * r.m_dSpeed;
    }
    a.ApplyMove(r.m_dVelX, r.m_dVelY, 0, r, *m, FALSE);
    return 0;
}

int CmdChargeMove(cActor& a, cFlowCmdRun& r)
{
    ClearPins(a);
    const cEdMove* m = MoveOf(r);
    if (!m) {
        return 0;
    }
    if (!r.m_bStarted) {
        r.m_bStarted = 1;
        const int nAngle = a.CommandAngle(r);
        a.CommandTarget(r);
        cActor* T = SlotTarget(a, *m);
        if (!T) {
            r.m_dVelX = r.m_dVelY = 0;
            return 0;
        }
        if (T->m_nDead) {
            return 0;
        }
        if (a.m_nFlying) {
            double tx = 0, ty = 0;
            a.AimPoint(&tx, &ty, r, *m, *T);
            a.AimDispatch(r, *m, T, tx, ty);
        } else if (m->m_bNoMoveX) {
            r.m_dVelX = r.m_dVelY = 0;
        } else {
            a.AimX(r, *m, T, T->CentreScreenX() + r.m_nTargetX, a.m_nScrollSync, FALSE, FALSE);
        }
        if (nAngle != 0) {
            double ang;
            if (!Stage().Compat(COMPAT_CHARGE_ANGLE_722)) {
                ang = (short)(int)(std::atan2(r.m_dVelY, r.m_dVelX) * 57.29577951308239 + 180) + (short)nAngle;
                r.m_dVelX = -r.m_dSpeed * std::cos(ang * DEG);
            } else {
                ang = (short)(int)(std::atan2(r.m_dVelX, r.m_dVelY) * 57.29577951308239 + 90) + (short)nAngle;
                r.m_dVelX = r.m_dSpeed * std::cos(ang * DEG);
            }
            if (a.m_nFlying) {
                r.m_dVelY = -r.m_dSpeed * std::sin(ang * DEG);
            }
        }
    }
    if (!a.m_nFlying) {
        r.m_dVelY = 0;
    }
    a.ApplyMove(r.m_dVelX, r.m_dVelY, r.m_nDirResult, r, *m, FALSE);
    return 0;
}

int CmdHomingMove(cActor& a, cFlowCmdRun& r)
{
    ClearPins(a);
    const cEdMove* m = MoveOf(r);
    if (!m) {
        return 0;
    }
    cActor* T = SlotTarget(a, *m);
    if (!T || T->m_nDead || (!a.m_nFlying && m->m_bNoMoveX)) {
        return 0;
    }
    if (!r.m_bStarted) {
        r.m_bStarted = 1;
        a.CommandTarget(r);
    }
    double px = 0, py = 0;
    if (a.m_nFlying) {
        a.AimPoint(&px, &py, r, *m, *T);
    } else {
        px = T->CentreScreenX() + r.m_nTargetX;
    }
    auto aim = [&](double x, double y) {
        if (a.m_nFlying) {
            a.AimDispatch(r, *m, T, x, y);
        } else {
            a.AimX(r, *m, T, x, a.m_nScrollSync, m->m_bUntilTarget);
            r.m_dVelY = 0;
        }
    };
    const int b = r.m_nWork[0];
    if (b <= 0) {
        aim(px, py);
    } else if (r.m_nCounter == 0) {
        r.m_History.clear();
        r.m_History.push_back({ px, py });
        aim(px, py);
    } else if (r.m_nCounter % b == 0) {
        if (!r.m_History.empty()) {
            aim(r.m_History.front().first, r.m_History.front().second);
            r.m_History.pop_front();
        }
        r.m_History.push_back({ px, py });
    }
    a.ApplyMove(r.m_dVelX, r.m_dVelY, r.m_nDirResult, r, *m, FALSE);
    r.m_nCounter++;
    return 0;
}

int CmdGroundTurnMove(cActor& a, cFlowCmdRun& r)
{
    ClearPins(a);
    const cEdMove* m = MoveOf(r);
    if (!m || a.m_nFlying) {
        return 0;
    }
    if (a.m_dImpactX != 0 || a.m_dImpactY != 0) {
        r.m_dVelX = a.DirSign() * r.m_dSpeed;
        r.m_dVelY = 0;
        r.m_nDirResult = 0;
    } else {
        a.GroundTurn(r);
        r.m_dVelY = 0;
    }
    a.ApplyMove(r.m_dVelX, r.m_dVelY, r.m_nDirResult, r, *m, TRUE);
    return 0;
}

int CmdStayOnScreenMove(cActor& a, cFlowCmdRun& r)
{
    ClearPins(a);
    const cEdMove* m = MoveOf(r);
    if (!m) {
        return 0;
    }
    a.StayOnScreen(r, *m);
    if (!a.m_nFlying) {
        r.m_dVelY = 0;
    }
    a.ApplyMove(r.m_dVelX, r.m_dVelY, r.m_nDirResult, r, *m, FALSE);
    r.m_nCounter++;
    return 0;
}

int CmdCancelMove(cActor& a, cFlowCmdRun&)
{
    a.m_dImpactY = a.m_dImpactX = 0;
    a.m_dMoveY = a.m_dMoveX = 0;
    a.m_dSpeedY = a.m_dSpeedX = 0;
    ClearPins(a);
    a.m_nNoGravity = 1;
    a.ClearImpactY();
    return 0;
}

int CmdChangeDirection(cActor& a, cFlowCmdRun& r)
{
    if (!a.FixedFacing()) {
        return 0;
    }
    if (r.m_nCounter == 0) {
        // The turn's sound plays even while the actor is off screen.
        if (r.m_pCmd) {
            Stage().PlaySe(r.m_pCmd->m_nSound);
        }
        const int p = CmdParam(r.m_pCmd, 0);
        const double cx = a.m_dX + a.m_nWidth / 2;
        switch (p) {
        case 0: a.m_nDir = 0; break;
        case 1: a.m_nDir = 1; break;
        case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: {
            cActor* T = a.GetTargetSlot((p - 2) / 2);
            if (!T) {
                return 0;
            }
            const BOOL bRightOf = T->m_dX + T->m_nWidth / 2 > cx;
            a.m_nDir = (p % 2 == 0) ? (bRightOf ? 1 : 0) : (bRightOf ? 0 : 1);
            break;
        }
        case 10:
            if (a.m_nWallSide == 0 || a.m_nWallSide == 1) {
                a.m_nDir = a.m_nWallSide;
            }
            break;
        case 11:
            if (a.m_nWallSide == 0 || a.m_nWallSide == 1) {
                a.m_nDir = 1 - a.m_nWallSide;
            }
            break;
        default: break;
        }
    }
    r.m_nCounter++;
    if (r.m_nCounter >= 6 * Stage().Constants().m_nSteps) {
        r.m_nCounter = 0;
    }
    return 0;
}

int CmdJump(cActor& a, cFlowCmdRun& r)
{
    ClearPins(a);
    a.Jump(&r);
    r.m_nCounter++;
    return 0;
}

void InstallMovementCommands()
{
    SetCmdHandler(2, CmdLinearMove);
    SetCmdHandler(3, CmdGroundTurnMove);
    SetCmdHandler(4, CmdCircleMove);
    SetCmdHandler(5, CmdChargeMove);
    SetCmdHandler(6, CmdHomingMove);
    SetCmdHandler(7, CmdStayOnScreenMove);
    SetCmdHandler(8, CmdCancelMove);
    SetCmdHandler(9, CmdChangeDirection);
    SetCmdHandler(10, CmdJump);
    SetCmdSetup(4, SetupCircleMove);
    SetCmdSetup(6, SetupHomingMove);
    SetCmdSetup(10, SetupJump);
}
