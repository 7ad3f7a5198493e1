#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "game/actors/StageServices.h"
#include "game/data/GameConstants.h"

#include <cmath>

namespace {

const double DEG = 0.017453292519943278;
const double EPS = 1e-8;

int FacingOf(int d)
{
    switch (d) {
    case 2: case 8: case 9: return 1;
    case 3: case 10: case 11: return 2;
    default: return 0;
    }
}

// The automatic-scroll speed of an axis while it scrolls, else 0.
double ScrollDrift(const cScroll& s)
{
    return s.m_dAutoSpeed != 0 && !s.m_bAtLimit ? s.m_dAutoSpeed : 0;
}

} // namespace

double PerFrameToStep(double v)
{
    return v / Stage().Constants().m_dTime * (1.0 / 60);
}

namespace {

// Advances a wave's phase, wrapping it at T x 360; the phase before the step.
double StepWavePhase(double& dPhase, double dStep, double t)
{
    const double old = dPhase;
    dPhase += dStep;
    if (dPhase >= t * 360) {
        dPhase -= t * 360;
    }
    return old;
}

} // namespace

double WaveVelocity(double a, double b, double& dPhase, double dStep, double c)
{
    const double t = Stage().Constants().m_dTime;
    const double old = StepWavePhase(dPhase, dStep, t);
    const double w = b * 3.14159265358979 / 180;
    return w * std::cos(w * (old / t + c)) * a / t;
}

double WaveAcceleration(double a, double b, double& dPhase, double dStep, double c)
{
    const double t = Stage().Constants().m_dTime;
    const double old = StepWavePhase(dPhase, dStep, t);
    const double w = b * 3.14159265358979 / 180;
    return -(w * w) * std::sin(w * (old / t + c)) * a / (t * t);
}

int KeyDirToMoveDir(int k, BOOL bMode, BOOL bRight)
{
    static const int s_Table[10] = { 0, 2, 3, 6, 7, 8, 9, 10, 11, 0 };
    const int nReplay = Stage().Status().m_nReplayVersion;
    if (nReplay > 0) {
        if (nReplay <= 777) {
            bMode = TRUE;
        } else if (nReplay <= 779) {
            bMode = FALSE;
        }
    }
    if (k < 0 || k > 9) {
        k = 0;
    }
    if (bMode) {
        return k != 0 ? s_Table[k] : (bRight ? 3 : 2);
    }
    return (k == 0 || k == 9) ? (bRight ? 3 : 2) : s_Table[k];
}

int cActor::CommandAngle(const cFlowCmdRun& r) const
{
    const cEdMove* m = r.m_pCmd ? r.m_pCmd->m_move.Get() : nullptr;
    if (!m) {
        return 0;
    }
    long long a = (long long)m->m_nAnglePerClone * m_sClone + m->m_nAngle;
    if (m->m_bMirrorRotation && PlacedFacingRight()) {
        a = 360 - a;
    }
    if (a >= 360) {
        a %= 360;
    }
    return (int)a;
}

void cActor::CommandTarget(cFlowCmdRun& r) const
{
    const cEdMove* m = r.m_pCmd ? r.m_pCmd->m_move.Get() : nullptr;
    if (!m) {
        return;
    }
    if (m->m_nTargetUnit == 0) {
        r.m_nTargetX = m->m_nTargetDotX + m->m_nTargetX * 32;
        r.m_nTargetY = m->m_nTargetY * 32 + m->m_nTargetDotY;
    } else {
        r.m_nTargetX = m->m_nTargetX + m->m_nTargetDotX;
        r.m_nTargetY = m->m_nTargetDotY + m->m_nTargetY;
    }
    if (PlacedFacingRight()) {
        if (m->m_bMirrorX) {
            r.m_nTargetX = -r.m_nTargetX;
        }
        if (m->m_bMirrorY) {
            r.m_nTargetY = -r.m_nTargetY;
        }
    }
}

int cActor::ResolveDir(int nSetting, BOOL bFromKey, BOOL bKeyMode, int nFlying) const
{
    const BOOL bRight = m_nDir == 1;
    switch (nSetting) {
    case 0: return bRight ? 3 : 2;
    case 1: return bRight ? 2 : 3;
    case 4: return bRight ? 7 : 6;
    case 5: return bRight ? 6 : 7;
    case 12: {
        cStageServices& stage = Stage();
        int nKey = 0;
        if (bFromKey) {
            nKey = FirstPressedKey(stage.Input(0));
        } else if (stage.m_pCurRun) {
            nKey = stage.m_pCurRun->m_nKeyDir;
        }
        int d = KeyDirToMoveDir(nKey, bKeyMode, bRight);
        if (!nFlying) {
            if (d == 8 || d == 9) {
                d = 2;
            } else if (d == 10 || d == 11) {
                d = 3;
            }
        }
        return d;
    }
    default:
        return nSetting;
    }
}

void cActor::EightWayVelocity(double* vx, double* vy, int* lpFacing, double s, int nSetting) const
{
    *vx = *vy = 0;
    const int d = ResolveDir(nSetting, FALSE, TRUE, m_nFlying);
    if (d < 2 || d > 11) {
        if (!FixedFacing()) {
            *lpFacing = 0;
        }
        return;
    }
    const double k = INV_SQRT2;
    switch (d) {
    case 2: *vx = -s; break;
    case 3: *vx = s; break;
    case 6: if (m_nFlying) { *vy = -s; } break;
    case 7: if (m_nFlying) { *vy = s; } break;
    case 8: *vx -= s * k; if (m_nFlying) { *vy -= s * k; } break;
    case 9: *vx -= s * k; if (m_nFlying) { *vy += s * k; } break;
    case 10: *vx += s * k; if (m_nFlying) { *vy -= s * k; } break;
    case 11: *vx += s * k; if (m_nFlying) { *vy += s * k; } break;
    default: break;
    }
    if (!FixedFacing()) {
        *lpFacing = FacingOf(d);
    }
}

void cActor::AngleVelocity(double* vx, double* vy, int* lpFacing, double s, int nSetting, int nOffset) const
{
    const int d = ResolveDir(nSetting, FALSE, TRUE, m_nFlying);
    int base = 0;
    switch (d) {
    case 2: base = 0; break;
    case 3: base = 180; break;
    case 6: base = 90; break;
    case 7: base = 270; break;
    case 8: base = 45; break;
    case 9: base = 315; break;
    case 10: base = 135; break;
    case 11: base = 225; break;
    default: base = 0; break;
    }
    if (!FixedFacing()) {
        *lpFacing = FacingOf(d);
    }
    const double a = (nOffset + base) * DEG;
    *vx = -std::cos(a) * s;
    *vy = m_nFlying ? -std::sin(a) * s : 0;
}

void cActor::TowardPointVelocity(double* vx, double* vy, int* lpFacing, double s, double tx, double ty, const cEdMove& m,
                                 int* lpFrames) const
{
    cStageServices& stage = Stage();
    const cScroll& sx = stage.ScrollX();
    const cScroll& sy = stage.ScrollY();
    const double cx = CentreScreenX() + sx.m_dPos;
    const double cy = CentreScreenY() + sy.m_dPos;
    // Targets in blocks aim at the cell centre; targets in dots at the point.
    const int nHalf = m.m_nTargetUnit == 1 ? 0 : 16;
    auto axis = [&](double t, double home, double c, const cScroll& sc) {
        switch (m.m_nTargetType) {
        case 0: return t + home - c;
        case 1: return t;
        case 2: return (sc.m_nMargin * 32.0 + nHalf + t) - c;
        case 3: return (nHalf + t + sc.m_dPos) - c;
        default: return 0.0;
        }
    };
    const double dx = m.m_bTargetX ? axis(tx, m_dHomeX, cx, sx) : 0;
    const double dy = m.m_bTargetY ? axis(ty, m_dHomeY, cy, sy) : 0;
    const double n = std::sqrt(dx * dx + dy * dy);
    *vx = *vy = 0;
    if (n > 0) {
        if (!m.m_bNoMoveX) {
            *vx = dx / n * s;
        }
        if (!m.m_bNoMoveY) {
            *vy = s * dy / n;
        }
    }
    if (!FixedFacing()) {
        *lpFacing = *vx < -EPS ? 1 : *vx > EPS ? 2 : 0;
    }
    if (m.m_bUntilTarget && s != 0 && lpFrames) {
        const double f = std::fabs(n) / std::fabs(s);
        *lpFrames = f > 2147483647.0 ? 2147483647 : (int)f;
        if (m.m_bNoJitter && *lpFrames < 1) {
            if (m.m_bTargetX && !m.m_bNoMoveX) {
                *vx = 0;
                if (!FixedFacing()) {
                    *lpFacing = 0;
                }
            }
            if (m.m_bTargetY && !m.m_bNoMoveY) {
                *vy = 0;
            }
        }
    }
}

BOOL cActor::AimVelocity(double* vx, double* vy, int* lpDir, const cActor* T, double ax, double ay, double tx, double ty,
                         double s, BOOL f, BOOL bNoFlee, BOOL bStop)
{
    cStageServices& stage = Stage();
    const cScroll& scx = stage.ScrollX();
    const cScroll& scy = stage.ScrollY();
    const double Sx = ScrollDrift(scx), Sy = ScrollDrift(scy);
    const BOOL b212 = stage.Compat(COMPAT_AUTOSCROLL_AIM_212);
    *vx = *vy = 0;
    if (s < 0 && !bNoFlee) {
        const double q = s * INV_SQRT2;
        *vx = tx <= ax ? -q : q;
        *vy = ty <= ay ? -q : q;
        *lpDir = *vx > 0 ? 2 : *vx < 0 ? 1 : 0;
        if (b212) {
            *vx += Sx;
            *vy += Sy;
        } else if (T && ((!f && T->m_nScrollSync) || (f && !T->m_nScrollSync))) {
            *vx -= Sx;
            *vy -= Sy;
        }
        return FALSE;
    }
    const double dx = tx - ax, dy = ty - ay;
    double n = std::sqrt(dx * dx + dy * dy);
    if (n == 0) {
        n = 1;
    }
    *vx = s * dx / n;
    *vy = s * dy / n;
    if (b212) {
        *vx += Sx;
        *vy += Sy;
    } else if (T) {
        if (!T->m_nScrollSync) {
            *vx -= Sx;
            *vy -= Sy;
        } else if (!f) {
            // Interception of a target that drifts with the view.
            const double P = dx * dx, D = dy * dy, U = std::fabs(s);
            const double Qx = scx.m_bAtLimit ? 0 : Sx;
            const double Qy = scy.m_bAtLimit ? 0 : Sy;
            const double vx3 = *vx, vy3 = *vy;
            if (std::fabs(dy) >= std::fabs(dx)) {
                if (D == 0) {
                    return FALSE;
                }
                const double W = P / D + 1;
                const double Y = (2 * Qy * P - 2 * dx * dy * Qx) / D;
                const double delta = Y * Y - 4 * W * ((P * Qy * Qy + D * Qx * Qx - 2 * dx * dy * Qy * Qx) / D - U * U);
                if (delta < 0) {
                    return FALSE;
                }
                double nvy = -(-Y - std::sqrt(delta)) / (2 * W);
                if (dy < 0) {
                    nvy = -nvy;
                }
                *vy = nvy;
                *vx = vx3;
                if (Qy - nvy == 0) {
                    return FALSE;
                }
                const double t = (ay - ty) / (Qy - nvy);
                if (t == 0) {
                    return FALSE;
                }
                *vx = (dx + t * Qx) / t;
            } else {
                if (P == 0) {
                    return FALSE;
                }
                const double W = D / P + 1;
                const double Y = (2 * Qx * D - 2 * dx * dy * Qy) / P;
                const double delta = Y * Y - 4 * W * ((D * Qx * Qx + P * Qy * Qy - 2 * dx * dy * Qx * Qy) / P - U * U);
                if (delta < 0) {
                    return FALSE;
                }
                double nvx = -(-Y - std::sqrt(delta)) / (2 * W);
                if (dx < 0) {
                    nvx = -nvx;
                }
                *vx = nvx;
                *vy = vy3;
                if (Qx - nvx == 0) {
                    return FALSE;
                }
                const double t = (ax - tx) / (Qx - nvx);
                if (t == 0) {
                    return FALSE;
                }
                *vy = (dy + t * Qy) / t;
            }
        }
        // Both moving with the view: they keep their places on screen, so
        // the direct velocity needs no correction.
    }
    *lpDir = *vx > 0 ? 2 : *vx < 0 ? 1 : 0;
    return bStop && std::fabs(dx) <= std::fabs(s) && std::fabs(dy) <= std::fabs(s);
}

void cActor::AimPoint(double* x, double* y, const cFlowCmdRun& r, const cEdMove& m, const cActor& target) const
{
    const cDrawRect& t = target.m_Graphic.m_Rect;
    const double px = t.m_nLeft + t.m_nWidth / 2 + r.m_nTargetX;
    const double py = t.m_nTop + t.m_nHeight / 2 + r.m_nTargetY;
    if (m.m_bNoMoveX && !m.m_bNoMoveY) {
        *y = py;
    } else {
        *x = px;
        if (!m.m_bNoMoveX && !m.m_bNoMoveY) {
            *y = py;
        }
    }
}

void cActor::AimDispatch(cFlowCmdRun& r, const cEdMove& m, const cActor* T, double tx, double ty)
{
    const BOOL bSync = m_nScrollSync != 0;
    const BOOL bStop = m.m_bUntilTarget != 0;
    if (!m.m_bNoMoveX && !m.m_bNoMoveY) {
        Aim2D(r, m, T, tx, ty, bSync, bStop);
    } else if (!m.m_bNoMoveX) {
        AimX(r, m, T, tx, bSync, bStop);
    } else if (!m.m_bNoMoveY) {
        AimY(r, m, T, ty, bSync, bStop);
    } else {
        r.m_dVelX = r.m_dVelY = 0;
        r.m_nDirResult = 0;
    }
}

void cActor::Aim2D(cFlowCmdRun& r, const cEdMove& m, const cActor* T, double tx, double ty, BOOL bSync, BOOL bStop)
{
    const BOOL bArrived = AimVelocity(&r.m_dVelX, &r.m_dVelY, &r.m_nDirResult, T, CentreScreenX(), CentreScreenY(), tx,
                                      ty, r.m_dSpeed, bSync, FALSE, bStop);
    if (bArrived && m.m_bNoJitter) {
        if (!m.m_bInertia) {
            UpdateDrawRect();
            if (T) {
                const_cast<cActor*>(T)->UpdateDrawRect();
            }
        }
        SetCenterReset((int)tx, (int)ty, &r);
    }
}

void cActor::AimX(cFlowCmdRun& r, const cEdMove& m, const cActor* T, double tx, BOOL bSync, BOOL bStop, BOOL bArrival)
{
    AimAxis(r, m, T, tx, FALSE, bSync, bStop, bArrival);
}

void cActor::AimY(cFlowCmdRun& r, const cEdMove& m, const cActor* T, double ty, BOOL bSync, BOOL bStop)
{
    AimAxis(r, m, T, ty, TRUE, bSync, bStop, TRUE);
}

void cActor::AimAxis(cFlowCmdRun& r, const cEdMove& m, const cActor* T, double t, BOOL bVertical, BOOL bSync,
                     BOOL bStop, BOOL bArrival)
{
    const double c = bVertical ? CentreScreenY() : CentreScreenX();
    double& v = bVertical ? r.m_dVelY : r.m_dVelX;
    if (c >= t) {
        r.m_nDirResult = 1;
        v = -r.m_dSpeed;
    } else {
        r.m_nDirResult = 2;
        v = r.m_dSpeed;
    }
    if (!bSync && T && T->m_nScrollSync && Stage().Compat(COMPAT_AUTOSCROLL_AIM_212)) {
        v += ScrollDrift(bVertical ? Stage().ScrollY() : Stage().ScrollX());
    }
    (bVertical ? r.m_dVelX : r.m_dVelY) = 0;
    if (bArrival && bStop && std::fabs(r.m_dSpeed) > std::fabs(c - t) && m.m_bNoJitter) {
        if (!m.m_bInertia) {
            UpdateDrawRect();
            if (T) {
                const_cast<cActor*>(T)->UpdateDrawRect();
            }
        }
        if (bVertical) {
            SetCenterYReset((int)t, &r);
        } else {
            SetCenterXReset((int)t, &r);
        }
    }
}

int cActor::ApplyMove(double vx, double vy, int d, cFlowCmdRun& r, const cEdMove& m, BOOL bForce)
{
    if (!m.m_bKeepFacing && (!FixedFacing() || bForce)) {
        if (d == 1) {
            m_nDir = 0;
        } else if (d == 2) {
            m_nDir = 1;
        }
    }
    if (m.m_bInertia) {
        auto axis = [&](double v, double& M, int& brake) {
            double h = PerFrameToStep(v);
            if ((M > EPS && v < -EPS) || (M < -EPS && v > EPS)) {
                h *= m.m_dTurnFactor;
            } else {
                brake = 0;
            }
            M += h;
            const double lim = std::fabs(r.m_dInertiaLimit);
            if (M > lim) {
                M = lim;
            } else if (M < -lim) {
                M = -lim;
            }
        };
        axis(vx, m_dMoveX, m_nBrakeX);
        axis(vy, m_dMoveY, m_nBrakeY);
    } else {
        m_dSpeedX += vx;
        m_dSpeedY += vy;
    }
    const int k = m.m_nAnimeKind;
    if (k == 0 || k == 1) {
        const int nLevel = k == 0 ? 2 : 1;
        m_nMoved = 1;
        if (m_nMotionLevel > nLevel) {
            return m_nMotionLevel;
        }
        m_nMotionLevel = nLevel;
        m_nMotion = k == 0 ? (m_nFlying ? 3 : 1) : (m_nFlying ? 2 : 0);
        return m_nFlying;
    }
    return k - 1;
}

void cActor::GroundTurn(cFlowCmdRun& r)
{
    r.m_dPhaseX = r.m_dPhaseY = 0;
    r.m_nDirResult = 0;
    r.m_dVelX = DirSign() * r.m_dSpeed;
    cStageServices& stage = Stage();
    if (m_nRideEnded) {
        r.m_nDirResult = m_nDir == 0 ? 2 : 1;
        r.m_dVelX = -r.m_dVelX;
        cActor* lpRidden = stage.FindCharaById(m_nRideTarget);
        if (!lpRidden) {
            m_nRideEnded = 0;
            return;
        }
        const double e = lpRidden->m_dX - m_rcRideBox.left;
        if ((m_nDir == 1 && e < 0) || (m_nDir == 0 && e > 0)) {
            r.m_dVelX += 2 * e;
        } else {
            r.m_dVelX += e;
        }
        m_nRideEnded = 0;
        return;
    }
    int nRow = (int)(m_dBottom + 1.1) >> 5;
    const int nLastRow = stage.ScrollY().m_nCells - 1;
    if (nRow > nLastRow) {
        nRow = nLastRow;
    }
    cBlockCell* L = stage.CellAtColRow(m_Cells.left, nRow);
    cBlockCell* R = stage.CellAtColRow(m_Cells.right, nRow);
    const BOOL bL = L && GetCollision(*L, m_nFaction) != 0;
    const BOOL bR = R && GetCollision(*R, m_nFaction) != 0;
    const BOOL bNegative = !stage.Compat(COMPAT_GROUND_TURN_804) && r.m_dSpeed < 0;
    if (bL && !bR) {
        r.m_nDirResult = bNegative ? 2 : 1;
    } else if (bR && !bL) {
        r.m_nDirResult = bNegative ? 1 : 2;
    }
}

void cActor::StayOnScreen(cFlowCmdRun& r, const cEdMove& m)
{
    const BOOL bRight = m_nDir == 1;
    int d = r.m_cDirSetting;
    switch (d) {
    case 0: d = bRight ? 3 : 2; break;
    case 1: d = bRight ? 2 : 3; break;
    case 4: d = bRight ? 7 : 6; break;
    case 5: d = bRight ? 6 : 7; break;
    default: break;
    }
    (void)m;
    const BOOL bLeft = d == 2 || d == 8 || d == 9;
    const BOOL bRightW = d == 3 || d == 10 || d == 11;
    const BOOL bUp = d == 6 || d == 8 || d == 10;
    const BOOL bDown = d == 7 || d == 9 || d == 11;
    r.m_dVelX = r.m_dVelY = 0;
    cStageServices& stage = Stage();
    const cScroll& sx = stage.ScrollX();
    const cScroll& sy = stage.ScrollY();
    const cDrawRect& rc = m_Graphic.m_Rect;
    const double s = r.m_dSpeed;
    if (sx.m_dAutoSpeed == 0 || sx.m_bAtLimit) {
        if (bLeft && rc.m_nLeft > 608) {
            r.m_dVelX = -s;
        } else if (bRightW && rc.m_nRight < 32) {
            r.m_dVelX = s;
        }
        if (bUp && rc.m_nTop > 448) {
            r.m_dVelY = -s;
        } else if (bDown && rc.m_nBottom < 32) {
            r.m_dVelY = s;
        }
        return;
    }
    const double c = sx.m_dAutoSpeed, l = sy.m_dAutoSpeed;
    const double X = sx.m_dPos, Y = sy.m_dPos;
    if (bLeft && rc.m_nLeft > 608 - std::fabs(c + 1) && X > 0 && X + c <= sx.m_nExtent - 640) {
        r.m_dVelX = c - s;
    } else if (bRightW && rc.m_nRight < std::fabs(c + 1) + 32 && X + c > 0 && X < sx.m_nExtent - 640) {
        r.m_dVelX = c + s;
    }
    if (bUp && rc.m_nTop > 448 - std::fabs(l + 1) && Y > 0 && Y + l <= sy.m_nExtent - 480) {
        r.m_dVelY = l - s;
    } else if (bDown && rc.m_nBottom < std::fabs(l + 1) + 32 && Y + l > 0 && Y < sy.m_nExtent - 480) {
        r.m_dVelY = l + s;
    }
}
