#include "framework/Base.h"
#include "game/actors/Player.h"
#include "game/actors/ArrangeEngine.h"
#include "game/actors/Chara.h"
#include "framework/Log.h"

#include <cmath>

namespace {

int ClampInt(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

} // namespace

void cPlayer::GetBlockBox(int* lpX, int* lpY, int* lpW, int* lpH) const
{
    const cHitRanges& hr = Stage().HitRanges();
    const cHitRange& r = m_Def.m_cFlight == 0 ? hr.m_HeroWalkBlock : hr.m_HeroFlyBlock;
    *lpW = r.m_nWidth;
    *lpH = r.m_nHeight;
    BoxOffsets(r, lpX, lpY);
}

void cPlayer::Init(int nNumber, const cEdChara* lpDef, double x, double y, cActor* lpSummoner)
{
    cEdChara def;
    if (lpDef) {
        def = *lpDef;
    }
    if (def.m_cGiant == 0) {
        def.m_cGiant = 1;
    }
    cActor::Init(&def, x, y, 0);
    InitLinks(lpSummoner);
    int bx, by, bw, bh;
    GetBlockBox(&bx, &by, &bw, &bh);
    cObj::Init(nNumber, m_Def.m_cControl, m_Def.m_cPlayerNo, m_Def.m_cForce, m_Def.m_sGraphic, nullptr, 0, bx, by, bw,
               bh, 32, 32, 1, 0, 0);
    m_Graphic.m_nKind = m_Def.m_cSheet;
    m_dX = x;
    m_dY = y;
    SetMoveType(m_Def.m_cFlight, FALSE, FALSE, FALSE);
    SetScale(GiantScale(), 1, TRUE);
    m_nDir = m_Def.m_cFaceRight ? 1 : 0;
    m_bPosSaved = m_bRestorePending = 0;
    m_nHeadBump = 0;
    m_bNoJump = 0;
    JumpTimer() = 0;
    m_nBlockEffect = 0;
    m_dBlockFactor = 0;
    m_nBlockSteps = 0;
    m_nBlockItemPause = 0;
    m_bJumpReady = 1;
    m_dInertiaUnit = 4 / Stage().Constants().m_dTime;
    BuildBoxDisplayList();
    m_TouchedItems.clear();
    ClampX();
    ClampY();
    SetFlows(m_Def.m_vFlow, FALSE, 0);
}

void cPlayer::SetMoveType(int nType, BOOL bScale, BOOL bSave, BOOL bRestore)
{
    const int nOld = m_Def.m_cFlight;
    const BOOL bWasFlying = m_nFlying != 0;
    m_Def.m_cFlight = (char)nType;
    SetFlight(nType);
    if (bSave) {
        m_bPosSaved = 1;
        m_SavedPos.left = m_dX;
        m_SavedPos.top = m_dY;
        m_SavedPos.right = m_dRight;
        m_SavedPos.bottom = m_dBottom;
    }
    if (nType != nOld) {
        m_nSettleSteps = 2;
        if (bRestore) {
            m_bRestorePending = 1;
        }
    }
    cStageServices& stage = Stage();
    if (bWasFlying && !m_nFlying) {
        m_dSpeedX = m_dSpeedY = m_dMoveX = m_dMoveY = 0;
    } else if (m_nFlying && !stage.Compat(COMPAT_HERO_STANDING_817)) {
        m_nAirborne = 1;
        m_nNoGroundSteps = stage.Constants().m_nAirSteps;
    }
    const cHitRanges& hr = stage.HitRanges();
    int bx, by, bw, bh;
    GetBlockBox(&bx, &by, &bw, &bh);
    m_nWidth = m_nBaseWidth = bw;
    m_nHeight = m_nBaseHeight = bh;
    cDrawRect& r = m_Graphic.m_Rect;
    r.m_nOffX = r.m_nBaseOffX = bx;
    r.m_nOffY = r.m_nBaseOffY = by;
    SetBodyBox(m_Def.m_cBodyHitRange, m_nFlying ? hr.m_HeroFlyChara : hr.m_HeroWalkChara, hr.m_HeroShot,
               hr.m_HeroShotChara);
    const cHitRange& s = hr.m_HeroShot;
    m_Box2.Set(16 - s.m_nWidth / 2 - bx, 16 - s.m_nHeight / 2 - by, s.m_nWidth, s.m_nHeight);
    const cHitRange& it = hr.m_HeroItem;
    m_ItemBox.Set(16 - it.m_nWidth / 2 - bx, 16 - it.m_nHeight / 2 - by, it.m_nWidth, it.m_nHeight);
    if (bScale) {
        const int f = GiantScale();
        m_nWidth *= f;
        m_nHeight *= f;
        r.m_nOffX *= f;
        r.m_nOffY *= f;
        r.m_nWidth = 32 * f;
        r.m_nHeight = 32 * f;
        for (cRectD2* b : { &m_Box1, &m_Box2, &m_ItemBox }) {
            b->m_Scaled.x *= f;
            b->m_Scaled.y *= f;
            b->m_Scaled.w *= f;
            b->m_Scaled.h *= f;
        }
    }
    BuildBoxDisplayList();
}

BOOL cPlayer::RestoreSavedPosition()
{
    if (m_nSettleSteps == 0) {
        return FALSE;
    }
    if (m_bRestorePending && m_bPosSaved) {
        m_bRestorePending = 0;
        m_dX = m_SavedPos.left;
        m_dY = m_SavedPos.top;
        m_dRight = m_SavedPos.right;
        m_dBottom = m_SavedPos.bottom;
    }
    return TRUE;
}

BOOL cPlayer::IsNotTouching(int nItem) const
{
    for (int n : m_TouchedItems) {
        if (n == nItem) {
            return FALSE;
        }
    }
    return TRUE;
}

void cPlayer::EndTouch(int nItem)
{
    m_TouchedItems.remove(nItem);
}

void cPlayer::OnScale(int f)
{
    m_Box1.Scale(f);
    m_Box2.Scale(f);
    m_ItemBox.Scale(f);
    ClampX();
    ClampY();
}

void cPlayer::UpdateBoxesX()
{
    const int p = (int)m_dX;
    for (cRectD2* b : { &m_Box1, &m_Box2, &m_ItemBox }) {
        b->UpdateX(p);
    }
}

void cPlayer::UpdateBoxesY()
{
    const int p = (int)m_dY;
    for (cRectD2* b : { &m_Box1, &m_Box2, &m_ItemBox }) {
        b->UpdateY(p);
    }
}

int cPlayer::ClampX()
{
    cScroll& s = Stage().ScrollX();
    if (s.m_dAutoSpeed == 0) {
        s.m_dPos = m_dX - (320 - m_nWidth / 2);
        if (s.m_dPos < s.m_nLower) {
            s.m_dPos = s.m_nLower;
        } else if (s.m_dPos + 640 >= s.m_nUpper) {
            s.m_dPos = s.m_nUpper - 640;
        }
    }
    const int nCode = cObj::ClampX(m_nFlying ? CLAMP_MODE_SCROLL : CLAMP_MODE_STAGE);
    m_dRight = m_dX + m_nWidth - 1;
    return nCode;
}

int cPlayer::ClampY()
{
    cScroll& s = Stage().ScrollY();
    if (s.m_dAutoSpeed == 0) {
        s.m_dPos = m_dY - (240 - m_nHeight / 2);
        if (s.m_dPos < s.m_nLower) {
            s.m_dPos = s.m_nLower;
        } else if (s.m_dPos + 480 >= s.m_nUpper) {
            s.m_dPos = s.m_nUpper - 480;
        }
    }
    return cObj::ClampY(m_nFlying ? CLAMP_MODE_SCROLL : CLAMP_MODE_STAGE);
}

void cPlayer::UpdateDrawRect()
{
    cStageServices& stage = Stage();
    const cScroll& sx = stage.ScrollX();
    const cScroll& sy = stage.ScrollY();
    cDrawRect& r = m_Graphic.m_Rect;
    r.m_nLeft = sx.m_dAutoSpeed != 0 ? (int)m_dX - (int)sx.m_dPos - r.m_nOffX : (int)(m_dX - sx.m_dPos - r.m_nOffX);
    r.m_nTop = sy.m_dAutoSpeed != 0 ? (int)m_dY - (int)sy.m_dPos - r.m_nOffY : (int)(m_dY - sy.m_dPos - r.m_nOffY);
    r.m_nRight = r.m_nLeft + r.m_nWidth - 1;
    r.m_nBottom = r.m_nTop + r.m_nHeight - 1;
}

int cPlayer::MoveX()
{
    cStageServices& stage = Stage();
    const cPlayConstants& k = stage.Constants();
    if (m_dImpactX != 0) {
        m_dSpeedX = m_dImpactX;
        if (IsTraceEnabled()) {
            WriteLog("MoveX() m_dSpeedX = %lf, m_dImpactX = %lf", m_dSpeedX, m_dImpactX);
        }
    } else if (m_dMoveX != 0) {
        Brake(m_dMoveX, m_nBrakeX);
        if (m_nBlockSteps != 0 && m_nBlockEffect == 3) {
            const double u = m_dInertiaUnit / k.m_dTime / 60;
            const double f = m_dBlockFactor;
            if (m_dMoveX > 0) {
                m_dMoveX += u * (f - 1);
                if (m_dMoveX < 0) {
                    m_dMoveX = 0;
                }
            } else if (m_dMoveX < 0) {
                m_dMoveX -= u * (f - 1);
                if (m_dMoveX > 0) {
                    m_dMoveX = 0;
                }
            }
        }
        m_dSpeedX += m_dMoveX;
    }
    if (m_dSpeedX > k.m_dMaxSpeed) {
        m_dSpeedX = k.m_dMaxSpeed;
    } else if (m_dSpeedX < -k.m_dMaxSpeed) {
        m_dSpeedX = -k.m_dMaxSpeed;
    }
    m_dX += m_dSpeedX;
    ClampX();
    return 0;
}

int cPlayer::MoveY()
{
    MergeImpactY();
    if (m_dImpactY != 0) {
        if (IsTraceEnabled()) {
            WriteLog("MoveY() m_dSpeedY = %lf, m_dImpactY = %lf", m_dSpeedY, m_dImpactY);
        }
    } else if (m_nFlying && m_dMoveY != 0) {
        Brake(m_dMoveY, m_nBrakeY);
        m_dSpeedY += m_dMoveY;
    }
    const int nCode = MoveYStep(m_nFlying ? CLAMP_MODE_SCROLL : CLAMP_MODE_MAP);
    ClampY();
    if (!m_nFlying && (nCode == 5 || nCode == 6)) {
        return 7;
    }
    return nCode;
}

int cPlayer::UpdateFlows(int bDeathPass)
{
    // With the old auto-scroll rule a flyer always follows the scroll and a
    // walker stands; otherwise the player follows it only when synchronised.
    const BOOL bSettling = m_nSettleSteps == 1;
    BeginFlowUpdate(Stage().Compat(COMPAT_AUTOSCROLL_AIM_212) ? m_nFlying != 0 : m_nScrollSync != 0);
    m_bJumpHandled = 0;
    if (bSettling) {
        m_bRestorePending = 0;
    }
    // The player's flow loop ends early only when its HP is gone.
    const int nRemoved = m_nRemoved;
    m_nRemoved = 0;
    StepFlowRuns(bDeathPass, [this]() {
        cVector<cEdFlowCmd> pending;
        pending.swap(m_PendingFlowCmds);
        for (const cEdFlowCmd& c : pending) {
            DoChangeFlow(*this, c, TRUE);
        }
    });
    m_nRemoved = nRemoved;
    SelectMotionPattern();
    if (!m_bJumpHandled) {
        JumpTimer() = 0;
        m_bJumpReady = 1;
        m_nHeadBump = 0;
    }
    return m_nHp <= 0 ? 1 : 0;
}

void cPlayer::Jump(cFlowCmdRun* lpCmd)
{
    if (!lpCmd || m_nFlying || m_bJumpHandled) {
        return;
    }
    cFlowCmdRun& r = *lpCmd;
    cStageServices& stage = Stage();
    const cPlayConstants& k = stage.Constants();
    auto param = [&](int i) { return CmdParam(r.m_pCmd, i); };
    const int nType = param(0);
    cFlowRun* lpRun = stage.m_pCurRun;
    const BOOL bHasKeys = lpRun && !lpRun->m_KeyConds.empty();
    BOOL bHeld = nType == 0;
    if (nType == 1 || nType == 2) {
        bHeld = bHasKeys && lpRun->m_KeyConds.back() && CheckKeyState(Input(), *lpRun->m_KeyConds.back());
    }
    if (nType == 2) {
        const double L = k.m_dTime * 10;
        const double v = std::fabs(m_dMoveX);
        double h;
        if (v >= param(1) / L) {
            h = param(2);
        } else if (v > param(3) / L) {
            h = (int)((param(2) - param(4)) * (v / (param(1) / L)) + param(4));
        } else {
            h = param(4);
        }
        r.m_dSpeed = JumpSpeed(h * 16);
    }
    const int nLimit = r.m_nUseTime;
    int& timer = JumpTimer();
    if (!bHeld || m_bNoJump) {
        if (timer > 0 && timer < nLimit && !m_nJumped && !m_nHeadBump && !m_bNoJump && !m_nImpactApplied) {
            m_nRiding = 0;
            if (m_dSpeedY < 0) {
                m_dSpeedY *= 0.3;
            }
            m_nJumped = 1;
        }
        timer = 0;
        m_bJumpReady = 1;
        m_nHeadBump = 0;
    } else {
        timer++;
        if (timer >= nLimit && (!m_nJumped || m_nRiding) && m_bJumpReady && !m_nHeadBump && (m_dSpeedY < 0 || m_nRiding)) {
            m_nJumped = 1;
            m_bJumpReady = 0;
        } else if (!m_nAirborne && timer <= k.m_nSteps && (!m_nJumped || m_nRiding) && m_bJumpReady && !m_nHeadBump
                   && !m_nImpactApplied && !r.m_bStarted) {
            const BOOL bLastStep = stage.SubStep() == k.m_nSteps;
            BOOL bStarted = FALSE;
            if (stage.Compat(COMPAT_HERO_SHORT_JUMP_844)) {
                m_nJumping = 1;
                if (m_nRiding) {
                    if (bLastStep) {
                        m_nRiding = 0;
                        m_dSpeedY = r.m_dSpeed * (double)1.02f;
                        bStarted = TRUE;
                    }
                } else {
                    m_dSpeedY = r.m_dSpeed;
                    bStarted = TRUE;
                }
            } else if (!m_nJumping && (!m_nRiding || bLastStep)) {
                m_nRiding = 0;
                m_nJumping = 1;
                m_dSpeedY = r.m_dSpeed;
                bStarted = TRUE;
            }
            if (bStarted) {
                r.m_bStarted = 1;
                if (r.m_pCmd) {
                    stage.PlaySe(r.m_pCmd->m_nSound);
                }
            }
        }
    }
    if (IsGrounded() && m_dSpeedY >= 0) {
        if (!bHasKeys) {
            timer = 0;
            m_bJumpReady = 1;
            m_nHeadBump = 0;
            m_nImpactApplied = 0;
            r.m_bStarted = 0;
        } else if (!bHeld) {
            timer = 0;
            m_bJumpReady = 1;
            m_nHeadBump = 0;
            m_nImpactApplied = 0;
            r.m_nRemaining = 0;
        }
    }
    m_bJumpHandled = 1;
}

int cPlayer::RunCommandList(cVector<cEdFlowCmd>& cmds)
{
    cStageServices& stage = Stage();
    stage.ListMessageShown() = 0;
    for (cEdFlowCmd& c : cmds) {
        // An arranged value is written into the list's command and stays:
        // the next run of the list starts from it.
        if (GetRunKind(c) != CMD_KIND_ARRANGE) {
            ApplyPlayerArranges(c, *this);
            m_ArrangeList.clear();
        }
        const int nResult = RunListCommand(*this, c);
        if (m_nHp <= 0) {
            return 2;
        }
        if (nResult != 0) {
            return nResult;
        }
    }
    return m_nHp <= 0 ? 2 : 0;
}

RECT cPlayer::SightMaskWindow(int W, int H) const
{
    const cDrawRect& r = m_Graphic.m_Rect;
    int left = (W >> 1) - (r.m_nWidth >> 1) - r.m_nLeft;
    if (m_Def.m_cSight == 2 || m_Def.m_cSight == 4) {
        const int d = DirSign();
        left += d * (r.m_nWidth >> 1) - d * m_nSight;
    }
    left = ClampInt(left, 0, W - 640 > 0 ? W - 640 : 0);
    int top = (H >> 1) - (r.m_nHeight >> 1) - r.m_nTop;
    top = ClampInt(top, 0, H - 480 > 0 ? H - 480 : 0);
    RECT rc = { left, top, left + 640, top + 480 };
    return rc;
}
