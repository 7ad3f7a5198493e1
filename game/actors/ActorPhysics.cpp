#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "game/actors/StageServices.h"

#include <cmath>

namespace {

const double EPS = 1e-8;

BOOL Opposes(double a, double b)
{
    return (a > EPS && b < -EPS) || (a < -EPS && b > EPS);
}

double ImpactComponent(double p, double t)
{
    if (p > 0) {
        return (std::sqrt(1 + 128 * t * p) - 1) / (2 * t);
    }
    if (p < 0) {
        return -(std::sqrt(1 - 128 * t * p) - 1) / (2 * t);
    }
    return 0;
}

} // namespace

int cActor::MoveXStep(int nMode)
{
    const double dMax = Stage().Constants().m_dMaxSpeed;
    if (m_dSpeedX > dMax) {
        m_dSpeedX = dMax;
    } else if (m_dSpeedX < -dMax) {
        m_dSpeedX = -dMax;
    }
    m_dX += m_dSpeedX;
    return cObj::ClampX(nMode);
}

int cActor::MoveYStep(int nMode)
{
    const double dMax = Stage().Constants().m_dMaxSpeed;
    if (m_dSpeedY > dMax) {
        m_dSpeedY = dMax;
    } else if (m_dSpeedY < -dMax) {
        m_dSpeedY = -dMax;
    }
    m_dY += m_dSpeedY;
    return cObj::ClampY(nMode);
}

void cActor::ApplyGravity()
{
    if (!m_nFlying) {
        m_dSpeedY += Stage().Constants().m_dGravity;
    }
}

void cActor::ApplyGravityChecked()
{
    if (!m_nFlying && !m_nRiding && m_nNoGravity == 0 && m_dImpactY >= 0) {
        m_dSpeedY += Stage().Constants().m_dGravity;
    }
}

void cActor::Brake(double& dSpeed, int bBraking) const
{
    if (!bBraking) {
        return;
    }
    if (dSpeed > 0) {
        dSpeed -= m_dFriction;
        if (dSpeed < 0) {
            dSpeed = 0;
        }
    } else if (dSpeed < 0) {
        dSpeed += m_dFriction;
        if (dSpeed > 0) {
            dSpeed = 0;
        }
    }
}

double cActor::FrictionFrom(short sValue) const
{
    return sValue * 0.01 / Stage().Constants().m_dFrictionScale;
}

void cActor::ImpactSpeed(int s, double dx, double dy)
{
    if (s == 0) {
        return;
    }
    const double n = std::fabs(dx) + std::fabs(dy);
    if (n == 0 || !std::isfinite(n)) {
        m_dImpactX = m_dImpactY = 0;
        return;
    }
    const double t = Stage().Constants().m_dTime;
    m_dImpactX = ImpactComponent(s * dx / n, t);
    m_dImpactY = ImpactComponent(s * dy / n, t);
}

void cActor::ApplyImpact(int s, double dx, double dy, int* lpOut)
{
    if (s == 0) {
        return;
    }
    const int r = (signed char)m_Def.m_cImpactResist;
    if (s < 0) {
        s += r;
        if (s < -20) {
            s = -20;
        } else if (s > 0) {
            s = 0;
        }
    } else {
        s -= r;
        if (s > 20) {
            s = 20;
        } else if (s < 0) {
            s = 0;
        }
    }
    if (lpOut) {
        *lpOut = s;
    }
    if (!Stage().Compat(COMPAT_IMPACT_WALKER_896)) {
        m_dLastImpactY = 0;
    }
    ImpactSpeed(s, dx, dy);
    if (Opposes(m_dMoveX, m_dImpactX)) {
        m_dMoveX = 0;
    }
    if (Opposes(m_dMoveY, m_dImpactY)) {
        m_dMoveY = 0;
    }
    if (Opposes(m_dSpeedY, m_dImpactY)) {
        m_dSpeedY = 0;
    }
    m_nImpactApplied = 1;
}

void cActor::ImpactFromBody(const cActor& other, int* lpOut)
{
    const cPlayConstants& k = Stage().Constants();
    double dy = other.m_dSpeedY;
    if (!other.m_nFlying && other.m_dSpeedY < k.m_nGroundFactor * k.m_dGravity) {
        dy = 0;
    }
    ApplyImpact((signed char)other.m_Def.m_cBodyHitImpact, other.m_dSpeedX, dy, lpOut);
}

void cActor::MergeImpactY()
{
    if (m_dImpactY != 0) {
        if (m_nFlying) {
            m_dSpeedY += m_dImpactY;
        } else if (m_dImpactY > 0 && IsGrounded()) {
            ClearImpactY();
            return;
        } else {
            cStageServices& stage = Stage();
            const double t = stage.Constants().m_dTime;
            if (!stage.Compat(COMPAT_IMPACT_WALKER_896) || stage.Compat(COMPAT_IMPACT_SHOTS_840)
                || 1.0 / t >= m_dLastImpactY - m_dSpeedY) {
                m_dSpeedY = m_dImpactY + (m_dSpeedY - m_dLastImpactY);
            }
        }
    }
    m_dLastImpactY = m_dImpactY;
}

void cActor::DecayImpactX()
{
    const double step = 1.0 / Stage().Constants().m_dTime;
    if (m_dImpactX > 0) {
        m_dImpactX -= step;
        if (m_dImpactX < 0) {
            m_dImpactX = 0;
        }
    } else if (m_dImpactX < 0) {
        m_dImpactX += step;
        if (m_dImpactX > 0) {
            m_dImpactX = 0;
        }
    }
}

void cActor::DecayImpactY()
{
    const double step = 1.0 / Stage().Constants().m_dTime;
    if (m_dImpactY > 0) {
        m_dImpactY -= step;
        if (m_dImpactY <= 0) {
            ClearImpactY();
        }
    } else if (m_dImpactY < 0) {
        m_dImpactY += step;
        if (m_dImpactY >= 0) {
            ClearImpactY();
        }
    }
}

void cActor::ClearImpactY()
{
    m_dImpactY = 0;
    m_dLastImpactY = 0;
}

BOOL cActor::IsGrounded()
{
    if (m_pGroundCell && GetCollision(*m_pGroundCell, m_nFaction) != 0) {
        return TRUE;
    }
    return m_nRiding != 0;
}

void cActor::LandOnBlock()
{
    m_dTouchSpeedBottom = 0;
    m_dSpeedY = 0;
    m_dMoveY = 0;
    m_nTouchBottom = 1;
    m_nNoGroundSteps = 0;
    m_nAirborne = 0;
    m_nJumping = 0;
    m_nJumped = 0;
    m_nImpactApplied = 0;
    if (m_nControl == CONTROL_COMPUTER) {
        m_nHeadBump = 0;
    }
    m_dY -= ((int)m_dBottom & 31) + 1;
    ClampY();
    RaiseEvent(TRIGGER_BLOCK);
    RaiseEvent(TRIGGER_BLOCK_VERTICAL);
    RaiseEvent(TRIGGER_BLOCK_BELOW);
}

void cActor::HitBlockAbove()
{
    m_nJumped = 1;
    m_nJumping = 1;
    m_nTouchTop = 1;
    m_nHeadBump = 1;
    m_dSpeedY = 0;
    m_dMoveY = 0;
    if (!Stage().Compat(COMPAT_HEAD_BUMP_780)) {
        ClearImpactY();
    }
    m_dY += 32 - ((int)m_dY & 31);
    ClampY();
    RaiseEvent(TRIGGER_BLOCK);
    RaiseEvent(TRIGGER_BLOCK_VERTICAL);
    RaiseEvent(TRIGGER_BLOCK_ABOVE);
}

void cActor::StopRiding(BOOL bFlag)
{
    m_nRiding = 0;
    if (m_dImpactY == 0) {
        m_dSpeedY = 0;
    }
    if (bFlag) {
        m_nRideEnded = 1;
    }
}

void cActor::ClearContacts()
{
    m_nTouchLeft = m_nTouchRight = m_nTouchTop = m_nTouchBottom = 0;
    m_dTouchSpeedLeft = m_dTouchSpeedRight = m_dTouchSpeedTop = m_dTouchSpeedBottom = 0;
}

void cActor::TouchLeft(const cObj& o)
{
    m_nTouchLeft = 1;
    if (!Stage().Compat(COMPAT_CRUSH_911)) {
        m_dTouchSpeedLeft = o.m_dSpeedX;
    }
}

void cActor::TouchRight(const cObj& o)
{
    m_nTouchRight = 1;
    if (!Stage().Compat(COMPAT_CRUSH_911)) {
        m_dTouchSpeedRight = o.m_dSpeedX;
    }
}

void cActor::TouchTop(const cObj& o)
{
    m_nTouchTop = 1;
    if (!Stage().Compat(COMPAT_CRUSH_911)) {
        m_dTouchSpeedTop = o.m_dSpeedY;
    }
}

void cActor::TouchBottom(const cObj& o)
{
    m_nTouchBottom = 1;
    if (!Stage().Compat(COMPAT_CRUSH_911)) {
        m_dTouchSpeedBottom = o.m_dSpeedY;
    }
}

BOOL cActor::IsSqueezedX() const
{
    return m_nTouchLeft && m_nTouchRight && (m_dTouchSpeedLeft > EPS || m_dTouchSpeedRight < -EPS)
        && m_dTouchSpeedLeft >= m_dTouchSpeedRight;
}

BOOL cActor::IsSqueezedY() const
{
    return m_nTouchTop && m_nTouchBottom && (m_dTouchSpeedTop > EPS || m_dTouchSpeedBottom < -EPS)
        && m_dTouchSpeedTop >= m_dTouchSpeedBottom;
}

double cActor::JumpSpeed(double h) const
{
    cStageServices& stage = Stage();
    const cPlayConstants& k = stage.Constants();
    const double g = k.m_dGravity;
    double r = (8 * h + g) * g;
    // A height below the one sub-step of gravity would have no root.
    double v = (-g - std::sqrt(r > 0 ? r : 0)) * 0.5;
    if (stage.Compat(COMPAT_HERO_JUMP_844) && m_nControl == CONTROL_PLAYER) {
        v *= 0.99 - k.m_dStageGravity * 0.025;
    }
    return v;
}

int cActor::StepsFromSpeed(double v) const
{
    const cPlayConstants& k = Stage().Constants();
    double n = k.m_dTime - v / k.m_dGravity;
    if (!std::isfinite(n) || n > 2147483647.0 || n < -2147483647.0) {
        return 0;
    }
    return (int)n;
}

int cActor::JumpTenths(signed char cHeight) const
{
    const int s = Stage().Constants().m_nSteps;
    return StepsFromSpeed(JumpSpeedHbl(cHeight)) / (s > 0 ? s : 1) / 6 + 1;
}
