#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "game/actors/Attack.h"
#include "game/actors/StageServices.h"

#include <cmath>

unsigned int g_nHitBoxMoves = 0;

cActor::cActor()
{
    m_GroupEnded.assign(ACTOR_GROUPS, 0);
}

cActor::~cActor()
{
    if (!m_nKeepLinks) {
        ClearLinks();
    }
}

void cActor::Init(const cEdChara* lpDef, double dHomeX, double dHomeY, short sClone)
{
    m_sClone = sClone;
    m_BackRefs.clear();
    m_AttackRefs.clear();
    m_Targets.assign(ACTOR_TARGET_SLOTS, nullptr);
    m_pSummoner = nullptr;
    m_nFlowSerial = 0;
    m_GroupBlock.assign(ACTOR_GROUPS, 0);
    m_GroupFired.assign(ACTOR_GROUPS, 0);
    m_GroupHold.assign(ACTOR_GROUPS, 0);
    m_GroupEnded.assign(ACTOR_GROUPS, 0);
    m_bAnyGroupEnded = 0;
    m_nGroupFiredAny = 0;
    m_nAux3 = 0;
    m_dHomeX = dHomeX;
    m_dHomeY = dHomeY;
    m_dImpactX = m_dImpactY = 0;
    m_nImpactApplied = 0;
    m_dLastImpactY = 0;
    m_nNoGravity = 0;
    m_nWallSide = -1;
    m_nAirborne = 1;
    m_nJumped = m_nJumping = m_nJumpAux = m_nHeadBump = m_nNoGroundSteps = 0;
    m_pGroundCell = m_pLastGroundCell = m_pPrevGroundCell = nullptr;
    m_nSettleSteps = 0;
    m_nPinX = m_nPinY = m_nPinScreenX = m_nPinScreenY = 0;
    m_nDead = m_nDeathFrames = 0;
    ClearContacts();
    m_nRideEnded = m_nRiding = m_nRideTarget = 0;
    m_rcRideBox = cRectD();
    m_nHp = m_nSp = 0;
    m_HpGauge = cGauge();
    m_SpGauge = cGauge();
    m_CharaVars.assign(ACTOR_CHARA_VARS, 0);
    if (lpDef) {
        if (lpDef != &m_Def) {
            m_Def = *lpDef;
        }
        m_nHp = m_Def.m_nHp;
        m_nSp = m_Def.m_nSp;
    }
    m_nScrollSync = m_Def.m_cAutoScrollSync;
    m_nRemoved = 0;
    m_nHidden = 0;
    m_nSight = 16 * m_Def.m_cSightRange;
    m_dFriction = FrictionFrom(m_Def.m_sStopEase);
    m_CharaEffect = cActorEffectRun();
    m_EffectDraw = cEffectDrawState();
    if (m_Def.m_sInitEffect != 0) {
        m_CharaEffect.Start(m_Def.m_sInitEffect, m_Def.m_cInitEffectType, m_Def.m_cInitEffectLoop);
    }
    m_nInvincible = 0;
    m_InvincibleFrom.clear();
    // The definition's motions (standing, walking, flying), from the first
    // frame; without them the actor would show one still frame.
    SetAnimeSet(m_Def.m_sAnimeSet, TRUE);
    m_Anims.clear();
    m_nCreditSummoner = 0;
    m_cCreditFlowId = 0;
}

void cActor::Assign(const cActor& o)
{
    if (this == &o) {
        return;
    }
    CopyState(o);
    // The copy holds the source's targets and summoner with back references
    // of its own; the links that others hold name the source, not the copy.
    ClearLinks();
    m_Targets.assign(ACTOR_TARGET_SLOTS, nullptr);
    for (int s = 0; s <= ACTOR_SUMMONER_SLOT; s++) {
        SetTargetSlot(s, o.GetTargetSlot(s));
    }
    m_nCreditSummoner = o.m_nCreditSummoner;
    m_cCreditFlowId = o.m_cCreditFlowId;
    m_Def = o.m_Def;
    m_nFlowSerial = o.m_nFlowSerial;
    m_GroupBlock = o.m_GroupBlock;
    m_GroupFired = o.m_GroupFired;
    m_GroupHold = o.m_GroupHold;
    m_GroupEnded = o.m_GroupEnded;
    m_bAnyGroupEnded = o.m_bAnyGroupEnded;
    m_nGroupFiredAny = o.m_nGroupFiredAny;
    m_nAux3 = o.m_nAux3;
    m_dHomeX = o.m_dHomeX;
    m_dHomeY = o.m_dHomeY;
    m_nMoved = o.m_nMoved;
    m_nMotion = o.m_nMotion;
    m_dImpactX = o.m_dImpactX;
    m_dImpactY = o.m_dImpactY;
    m_nImpactApplied = o.m_nImpactApplied;
    m_dLastImpactY = o.m_dLastImpactY;
    m_nWallSide = o.m_nWallSide;
    m_nAirborne = o.m_nAirborne;
    m_nJumped = o.m_nJumped;
    m_nJumping = o.m_nJumping;
    m_nJumpAux = o.m_nJumpAux;
    m_nHeadBump = o.m_nHeadBump;
    m_nNoGroundSteps = o.m_nNoGroundSteps;
    m_pGroundCell = o.m_pGroundCell;
    m_pLastGroundCell = o.m_pLastGroundCell;
    m_pPrevGroundCell = o.m_pPrevGroundCell;
    m_nSettleSteps = o.m_nSettleSteps;
    m_nPinX = o.m_nPinX;
    m_nPinY = o.m_nPinY;
    m_nPinScreenX = o.m_nPinScreenX;
    m_nPinScreenY = o.m_nPinScreenY;
    m_nEvalAux = o.m_nEvalAux;
    m_nDead = o.m_nDead;
    m_nDeathFrames = o.m_nDeathFrames;
    m_nTouchLeft = o.m_nTouchLeft;
    m_nTouchRight = o.m_nTouchRight;
    m_nTouchTop = o.m_nTouchTop;
    m_nTouchBottom = o.m_nTouchBottom;
    m_dTouchSpeedLeft = o.m_dTouchSpeedLeft;
    m_dTouchSpeedRight = o.m_dTouchSpeedRight;
    m_dTouchSpeedTop = o.m_dTouchSpeedTop;
    m_dTouchSpeedBottom = o.m_dTouchSpeedBottom;
    m_nRideEnded = o.m_nRideEnded;
    m_nRiding = o.m_nRiding;
    m_nRideTarget = o.m_nRideTarget;
    m_rcRideBox = o.m_rcRideBox;
    m_rcSavedBox = o.m_rcSavedBox;
    m_nHp = o.m_nHp;
    m_HpGauge = o.m_HpGauge;
    m_nSp = o.m_nSp;
    m_SpGauge = o.m_SpGauge;
    m_CharaVars = o.m_CharaVars;
    m_nInvincible = o.m_nInvincible;
    m_InvincibleFrom = o.m_InvincibleFrom;
    m_Anims = o.m_Anims;
    m_CharaEffect = o.m_CharaEffect;
    m_EffectDraw = o.m_EffectDraw;
    m_nRemoved = o.m_nRemoved;
    m_nAssignAux = o.m_nAssignAux;
    m_nSight = o.m_nSight;
    m_nHidden = o.m_nHidden;
    m_Box1 = o.m_Box1;
    m_Box2 = o.m_Box2;
    g_nHitBoxMoves++;
    m_nDerived1 = o.m_nDerived1;
    m_nDerived2 = o.m_nDerived2;
    CopyFlowRuns(o.m_FlowRuns);
}

// ---- geometry -------------------------------------------------------------

void cActor::AdjustForScale(int nNew, int nOld, BOOL bImage)
{
    if (nNew == nOld) {
        return;
    }
    cStageServices& stage = Stage();
    const double d = nNew - nOld;
    const cDrawRect& r = m_Graphic.m_Rect;
    BOOL bByImage;
    if (!stage.Compat(COMPAT_GIANT_FLYER_829)) {
        bByImage = bImage;
    } else {
        bByImage = !stage.Compat(COMPAT_FLYER_START_260);
    }
    if (bByImage) {
        m_dY = m_dY - d * r.m_nBaseHeight + d * r.m_nBaseOffY;
    } else {
        m_dY = m_dY + (double)nOld * m_nBaseHeight - (double)nNew * m_nBaseHeight;
    }
    ClampY();
}

void cActor::SetCenterX(int x)
{
    const cDrawRect& r = m_Graphic.m_Rect;
    int c = r.m_nLeft + r.m_nWidth / 2;
    m_dX += x - c;
    ClampX();
}

void cActor::SetCenterY(int y)
{
    const cDrawRect& r = m_Graphic.m_Rect;
    int c = r.m_nTop + r.m_nHeight / 2;
    m_dY += y - c;
    ClampY();
}

void cActor::SetCenter(int x, int y)
{
    SetCenterX(x);
    SetCenterY(y);
}

void cActor::SetCenterReset(int x, int y, cFlowCmdRun* lpCmd)
{
    SetCenter(x, y);
    if (lpCmd) {
        lpCmd->m_dVelX = lpCmd->m_dVelY = 0;
    }
}

void cActor::SetCenterXReset(int x, cFlowCmdRun* lpCmd)
{
    SetCenterX(x);
    if (lpCmd) {
        lpCmd->m_dVelX = lpCmd->m_dVelY = 0;
    }
}

void cActor::SetCenterYReset(int y, cFlowCmdRun* lpCmd)
{
    SetCenterY(y);
    if (lpCmd) {
        lpCmd->m_dVelX = lpCmd->m_dVelY = 0;
    }
}

void cActor::SetCell(int nCol, int nRow, BOOL bImage)
{
    SetCellX(nCol);
    SetCellY(nRow, bImage);
}

void cActor::SetCellX(int nCol)
{
    m_dX = (double)(nCol + Stage().ScrollX().m_nMargin) * CELL_SIZE + m_Graphic.m_Rect.m_nBaseOffX + 0.5;
    KeepCentreX(GiantScale(), 1);
    ClampX();
}

void cActor::SetCellY(int nRow, BOOL bImage)
{
    m_dY = (double)(nRow + Stage().ScrollY().m_nMargin) * CELL_SIZE + m_Graphic.m_Rect.m_nBaseOffY;
    AdjustForScale(GiantScale(), 1, bImage);
    ClampY();
}

void cActor::SaveBox()
{
    m_rcSavedBox.left = m_dX;
    m_rcSavedBox.top = m_dY;
    m_rcSavedBox.right = m_dRight;
    m_rcSavedBox.bottom = m_dBottom;
}

void cActor::RestoreBox()
{
    m_dX = m_rcSavedBox.left;
    m_dY = m_rcSavedBox.top;
    m_dRight = m_rcSavedBox.right;
    m_dBottom = m_rcSavedBox.bottom;
}

BOOL cActor::RestoreIfNotFinite()
{
    if (std::isfinite(m_dX) && std::isfinite(m_dY) && std::isfinite(m_dRight) && std::isfinite(m_dBottom)) {
        return FALSE;
    }
    static bool s_bLogged = false;
    LogOnce(s_bLogged, "Object %d left the finite coordinates; its saved box is restored", m_nId);
    RestoreBox();
    if (!std::isfinite(m_dX) || !std::isfinite(m_dY)) {
        m_dX = m_dY = 0;
    }
    m_dSpeedX = m_dSpeedY = m_dMoveX = m_dMoveY = 0;
    m_dImpactX = m_dImpactY = m_dLastImpactY = 0;
    cObj::ClampX(CLAMP_MODE_MAP);
    cObj::ClampY(CLAMP_MODE_MAP);
    return TRUE;
}

void cActor::SetBoxFromImage(int w, int h, BOOL bBottom)
{
    const cDrawRect& r = m_Graphic.m_Rect;
    m_Box1.Set(16 - r.m_nOffX - w / 2, bBottom ? 32 - r.m_nOffY - h : 16 - r.m_nOffY - h / 2, w, h);
}

void cActor::SetBodyBox(int nOption, const cHitRange& body, const cHitRange& shot, const cHitRange& shotChara)
{
    switch (nOption) {
    case 0: SetBoxFromImage(body.m_nWidth, body.m_nHeight, body.m_bBottom); break;
    case 1: SetBoxFromImage(shot.m_nWidth, shot.m_nHeight, FALSE); break;
    case 2: SetBoxFromImage(shotChara.m_nWidth, shotChara.m_nHeight, FALSE); break;
    case 3: SetBoxFromImage(32, 32, FALSE); break;
    default: break;
    }
}

// ---- links ----------------------------------------------------------------

cActor* cActor::GetTargetSlot(int nSlot) const
{
    if (nSlot == ACTOR_SUMMONER_SLOT) {
        return m_pSummoner;
    }
    if (nSlot < 0 || nSlot >= (int)m_Targets.size()) {
        return nullptr;
    }
    return m_Targets[nSlot];
}

void cActor::RemoveBackRef(cActor* lpHolder, int nSlot)
{
    for (size_t i = 0; i < m_BackRefs.size(); i++) {
        if (m_BackRefs[i].m_pActor == lpHolder && m_BackRefs[i].m_nSlot == nSlot) {
            m_BackRefs.erase(m_BackRefs.begin() + i);
            return;
        }
    }
}

void cActor::SetTargetSlot(int nSlot, cActor* lpTarget)
{
    if (nSlot < 0 || nSlot > ACTOR_SUMMONER_SLOT) {
        static bool s_bLogged = false;
        LogOnce(s_bLogged, "Target slot %d is outside 0..4", nSlot);
        return;
    }
    if (nSlot < ACTOR_TARGET_SLOTS && (int)m_Targets.size() < ACTOR_TARGET_SLOTS) {
        m_Targets.resize(ACTOR_TARGET_SLOTS, nullptr);
    }
    cActor*& slot = nSlot == ACTOR_SUMMONER_SLOT ? m_pSummoner : m_Targets[nSlot];
    if (slot == lpTarget) {
        return;
    }
    if (slot) {
        slot->RemoveBackRef(this, nSlot);
    }
    slot = lpTarget;
    if (lpTarget) {
        cActorRef ref;
        ref.m_pActor = this;
        ref.m_nSlot = nSlot;
        lpTarget->m_BackRefs.push_back(ref);
    }
}

void cActor::ClearLinks()
{
    for (int s = 0; s <= ACTOR_SUMMONER_SLOT; s++) {
        if (GetTargetSlot(s)) {
            SetTargetSlot(s, nullptr);
        }
    }
    cVector<cActorRef> refs;
    refs.swap(m_BackRefs);
    for (const cActorRef& ref : refs) {
        cActor* lpHolder = ref.m_pActor;
        if (!lpHolder) {
            continue;
        }
        if (ref.m_nSlot == ACTOR_SUMMONER_SLOT) {
            if (lpHolder->m_pSummoner == this) {
                lpHolder->m_pSummoner = nullptr;
            }
        } else if (ref.m_nSlot >= 0 && ref.m_nSlot < (int)lpHolder->m_Targets.size()
                   && lpHolder->m_Targets[ref.m_nSlot] == this) {
            lpHolder->m_Targets[ref.m_nSlot] = nullptr;
        }
    }
    // Attacks that aim at this actor or that it made forget it.
    cVector<cAttackRef> attacks;
    attacks.swap(m_AttackRefs);
    for (const cAttackRef& ref : attacks) {
        cAttack* lpAttack = static_cast<cAttack*>(ref.m_pAttack);
        if (ref.m_nKind == ATTACK_REF_TARGET && lpAttack->m_pTarget == this) {
            lpAttack->m_pTarget = nullptr;
        } else if (ref.m_nKind == ATTACK_REF_OWNED && lpAttack->m_pOwner == this) {
            lpAttack->m_pOwner = nullptr;
        }
    }
}
