// The movement kinds of a flying shot, run once per sub-step.
#include "framework/Base.h"
#include "game/actors/Attack.h"

#include <cmath>

int cAttack::DistanceSteps(int nParam) const
{
    const double s = std::fabs(m_dAimSpeed);
    if (s == 0 || nParam == 0) {
        return 0;
    }
    const double q = nParam * 16.0 / s;
    return q >= 2147483647.0 ? 2147483647 : (int)q;
}

void cAttack::AimAt(const cActor* lpTarget)
{
    UpdateDrawRect();
    const cDrawRect& a = m_Graphic.m_Rect;
    const cDrawRect& t = lpTarget->m_Graphic.m_Rect;
    double vx = 0, vy = 0;
    int nDir = 0;
    cActor::AimVelocity(&vx, &vy, &nDir, lpTarget, a.m_nLeft + a.m_nWidth / 2, a.m_nTop + a.m_nHeight / 2,
                        t.m_nLeft + t.m_nWidth / 2, t.m_nTop + t.m_nHeight / 2, m_dAimSpeed, m_nScrollSync, FALSE,
                        FALSE);
    m_dVx = vx;
    m_dVy = vy;
}

void cAttack::HomeOn(const cActor* lpTarget)
{
    if (!lpTarget) {
        return;
    }
    if (!m_bAccel || m_nStep == m_nTurnStep) {
        AimAt(lpTarget);
        return;
    }
    // With acceleration only the acceleration turns towards the target.
    const double vx = m_dVx, vy = m_dVy;
    AimAt(lpTarget);
    const double ax = m_dVx, ay = m_dVy;
    m_dVx = vx;
    m_dVy = vy;
    DirectionUnit(ax, ay);
}

void cAttack::Wave()
{
    const double T = Stage().Constants().m_dTime;
    const double A = m_Def.m_anAimParam[0] * 16.0;
    const double k = m_Def.m_anAimParam[1];
    const double a = m_Def.m_anAimParam[2] + (m_nDir == 0 ? 180.0 : 0.0);
    if (!m_bTurned) {
        m_bTurned = 1;
        // A wave speed of 0 starts at phase 0 (no division by it).
        m_dWavePhase = k != 0 ? T * a / k : 0;
        double th = std::atan2(m_dVy, m_dVx);
        if (th < 0) {
            th += 2 * 3.14159265358979323846;
        }
        const double across = (th * 57.29577951308239 - 90) * 0.017453292519943278;
        m_dWaveCos = std::cos(across);
        m_dWaveSin = std::sin(across);
        const double v = WaveVelocity(A, k, m_dWavePhase, 1, 0);
        m_dVx += v * m_dWaveCos;
        m_dVy += v * m_dWaveSin;
    } else {
        const double acc = WaveAcceleration(A, k, m_dWavePhase, 1, 0);
        const double vx = m_dVx + acc * m_dWaveCos, vy = m_dVy + acc * m_dWaveSin;
        m_dVx = (vx > 0 && m_dVx < 0) || (vx < 0 && m_dVx > 0) ? 0 : vx;
        m_dVy = (vy > 0 && m_dVy < 0) || (vy < 0 && m_dVy > 0) ? 0 : vy;
    }
    if (m_bAccel) {
        DirectionUnit(m_dVx, m_dVy);
    }
}

void cAttack::MoveStep()
{
    cStageServices& stage = Stage();
    if (m_nStep == 0) {
        m_dAimSpeed = (m_Def.m_nSpeed + (double)m_sClone * m_Def.m_nSpeedPerClone) * 0.1 / stage.Constants().m_dTime;
    }
    const short* p = m_Def.m_anAimParam;
    auto nearest = [&](int nFaction) -> cActor* {
        UpdateDrawRect();
        const cDrawRect& r = m_Graphic.m_Rect;
        return FindNearestToPoint(r.m_nLeft + (r.m_nWidth >> 1), r.m_nTop + (r.m_nHeight >> 1),
                                  stage.FactionList(nFaction), stage.NoDamageOffScreen());
    };
    auto living = [](cActor* a) -> cActor* { return a && !a->m_nDead ? a : nullptr; };
    // The one-time turn at the step that 軌道変更 gives.
    auto turnDue = [&]() {
        if (m_bTurned) {
            return FALSE;
        }
        if (m_nStep == 0) {
            m_nTurnStep = DistanceSteps(p[0]);
        }
        return m_nStep >= m_nTurnStep ? TRUE : FALSE;
    };
    const int nKind = (unsigned char)m_Def.m_nAim;
    switch (nKind) {
    case SHOT_MOVE_AIM_PLAYER:
    case SHOT_MOVE_AIM_NEAREST:
    case SHOT_MOVE_AIM_TARGET:
        if (turnDue()) {
            m_bTurned = 1;
            cActor* lpTarget = nKind == SHOT_MOVE_AIM_PLAYER ? living(stage.FirstPlayer())
                : nKind == SHOT_MOVE_AIM_NEAREST           ? nearest(p[1])
                                                           : living(m_pTarget);
            if (lpTarget) {
                AimAt(lpTarget);
            }
        }
        break;
    case SHOT_MOVE_HOME_PLAYER:
    case SHOT_MOVE_HOME_NEAREST:
    case SHOT_MOVE_HOME_TARGET:
    case SHOT_MOVE_HOME_NEAREST2:
        if (m_bTurned) {
            break;
        }
        if (m_nStep == 0) {
            m_nTurnStep = DistanceSteps(p[0]);
            m_nEndStep = DistanceSteps(p[1]);
        }
        if (p[1] == 0 || m_nStep >= m_nEndStep) {
            m_bTurned = 1; // homing is over for good
            break;
        }
        if (m_nStep >= m_nTurnStep) {
            HomeOn(nKind == SHOT_MOVE_HOME_PLAYER   ? living(stage.FirstPlayer())
                   : nKind == SHOT_MOVE_HOME_TARGET ? living(m_pTarget)
                                                    : nearest(p[2]));
        }
        break;
    case SHOT_MOVE_WAVE:
        Wave();
        break;
    case SHOT_MOVE_FALL:
        if (turnDue()) {
            m_bTurned = 1;
            m_dSpeedY = m_dVy;
            m_nFlying = 0;
        }
        break;
    default:
        break;
    }
    m_nStep++;
}
