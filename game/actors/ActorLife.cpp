#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "game/actors/Attack.h"
#include "game/actors/Item.h"
#include "game/actors/StageServices.h"

#include <algorithm>

namespace {

enum {
    TRIGGER_DAMAGE_POWER = 1,
    TRIGGER_DAMAGE_TAKEN = 2,
    TRIGGER_IMPACT_POWER = 3,
    TRIGGER_IMPACT_TAKEN = 4,
    TRIGGER_GAVE_DAMAGE_POWER = 20,
    TRIGGER_GAVE_DAMAGE = 21,
    TRIGGER_GAVE_IMPACT_POWER = 22,
    TRIGGER_GAVE_IMPACT = 23,
};

void StartGauge(cGauge& g, int a, int nValue, int nMax)
{
    if (a == 0 || nMax <= 0) {
        return;
    }
    g.m_nTimer = 120;
    g.m_nWidth = (int)((long long)nValue * 50 / nMax);
    g.m_dLoss = (double)a * 50 / nMax;
    g.m_dShrink = g.m_dLoss * (1.0 / 60);
}

int InvincibleTime(const cActor& a, BOOL bPerAttacker)
{
    const cPlayConstants& k = Stage().Constants();
    const int nIndex = (a.m_nControl == CONTROL_PLAYER ? 0 : 2) + (bPerAttacker ? 1 : 0);
    long long t = (long long)k.m_nnInvincible[nIndex] * k.m_nSteps;
    return t > 2147483647LL ? 2147483647 : t < 0 ? 0 : (int)t;
}

} // namespace

int cActor::ChangeHp(int a, BOOL bForce, BOOL bGauge)
{
    if (!bForce && a <= 0 && m_Def.m_cInvincible != 0) {
        return 0;
    }
    const int nMax = m_Def.m_nHp;
    long long hp = m_nHp;
    if (a > 0 && a > (long long)nMax - hp) {
        a = (int)std::max(0LL, (long long)nMax - hp);
    }
    hp += a;
    hp = std::min<long long>(hp, nMax);
    if (hp <= 0) {
        m_nHp = 0;
        return 1;
    }
    m_nHp = (int)hp;
    if (bGauge) {
        StartHpGauge(a);
    }
    return 0;
}

void cActor::StartHpGauge(int a)
{
    StartGauge(m_HpGauge, a, m_nHp, m_Def.m_nHp);
}

void cActor::ChangeSp(int a, BOOL bGauge)
{
    const int nMax = m_Def.m_nSp;
    long long sp = m_nSp;
    if (a > 0 && a > (long long)nMax - sp) {
        a = (int)std::max(0LL, (long long)nMax - sp);
    }
    sp += a;
    sp = std::max(0LL, std::min<long long>(sp, nMax));
    m_nSp = (int)sp;
    if (nMax <= 0) {
        return;
    }
    if (bGauge) {
        StartSpGauge(a);
    }
}

void cActor::StartSpGauge(int a)
{
    StartGauge(m_SpGauge, a, m_nSp, m_Def.m_nSp);
}

void cActor::StartInvincible()
{
    m_nInvincible = InvincibleTime(*this, FALSE);
}

void cActor::StartInvincibleFrom(int nKey)
{
    StartInvincible();
    cInvincibleFrom e;
    e.m_nAttacker = nKey;
    e.m_nRemaining = InvincibleTime(*this, TRUE);
    m_InvincibleFrom.push_back(e);
}

void cActor::TickInvincible()
{
    if (m_nInvincible > 0) {
        m_nInvincible--;
    }
    for (auto it = m_InvincibleFrom.begin(); it != m_InvincibleFrom.end();) {
        if (it->m_nRemaining <= 1) {
            it = m_InvincibleFrom.erase(it);
        } else {
            it->m_nRemaining--;
            ++it;
        }
    }
}

BOOL cActor::IsInvincibleFrom(int nKey) const
{
    if (m_nInvincible > 0) {
        return TRUE;
    }
    for (const cInvincibleFrom& e : m_InvincibleFrom) {
        if (e.m_nAttacker == nKey) {
            return TRUE;
        }
    }
    return FALSE;
}

int cActor::TakeHitDamage(int nPower, int nEffect, const cRectD& mine, const cRectD& theirs, int nScale,
                          int* lpDamage)
{
    long long d = nPower;
    if (d > 0) {
        d -= m_Def.m_nDefence;
        d = std::max(0LL, std::min(999999LL, d));
    }
    const int nDamage = (int)d;
    if (lpDamage) {
        *lpDamage = m_Def.m_cInvincible == 0 ? nDamage : 0;
    }
    const int nResult = ChangeHp(-nDamage, FALSE, TRUE);
    if (nEffect != 0) {
        Stage().AddContactEffect(nEffect, mine, theirs, nScale);
    }
    return nResult;
}

int cActor::TakeBodyHit(cActor& o, int* lpDamage, int* lpImpact)
{
    const int nResult = TakeHitDamage(o.m_Def.m_nBodyHitPower, o.m_Def.m_sBodyHitEffect, m_Box1.m_Edges,
                                      o.m_Box1.m_Edges, o.GiantScale(), lpDamage);
    int nImpact = 0;
    ImpactFromBody(o, &nImpact);
    if (lpImpact) {
        *lpImpact = nImpact;
    }
    return nResult;
}

void cActor::RaiseBodyHitEvents(cActor& o, int d, int i)
{
    cActor* lpCredit = o.m_pSummoner && o.m_nCreditSummoner ? o.m_pSummoner : nullptr;
    const int nFlowId = (unsigned char)o.m_cCreditFlowId;
    auto raise = [&](int tPower, int tTaken, BOOL bTaken, int tGave, int tGaveTaken) {
        if (lpCredit) {
            TriggerFlows(tPower, lpCredit, 0);
            if (bTaken) {
                TriggerFlows(tTaken, lpCredit, 0);
            }
            lpCredit->TriggerFlows(tGave, this, nFlowId);
            if (bTaken) {
                lpCredit->TriggerFlows(tGaveTaken, this, nFlowId);
            }
        } else {
            TriggerFlows(tPower, &o, 0);
            if (bTaken) {
                TriggerFlows(tTaken, &o, 0);
            }
        }
    };
    if (o.m_Def.m_nBodyHitPower != 0) {
        raise(TRIGGER_DAMAGE_POWER, TRIGGER_DAMAGE_TAKEN, d >= 1, TRIGGER_GAVE_DAMAGE_POWER, TRIGGER_GAVE_DAMAGE);
    }
    if (o.m_Def.m_cBodyHitImpact != 0) {
        raise(TRIGGER_IMPACT_POWER, TRIGGER_IMPACT_TAKEN, i != 0, TRIGGER_GAVE_IMPACT_POWER, TRIGGER_GAVE_IMPACT);
    }
}

int cActor::Die()
{
    cStageServices& stage = Stage();
    RaiseEvent(TRIGGER_DEATH);
    UpdateFlows(1);
    cPlayStatus& status = stage.Status();
    long long score = (long long)status.m_nScore + m_Def.m_nScore;
    status.m_nScore = (int)std::max(0LL, std::min(999999LL, score));
    int nPicked = 0;
    // A carried item with graphic number 0 stands for no item.
    cItem* lpItem = GetCarriedItem();
    if (lpItem && lpItem->m_Graphic.m_nNumber != 0) {
        nPicked = stage.ApplyItemToPlayer(*lpItem);
    }
    if (stage.EndCode() == 1 || nPicked == 1) {
        return 1;
    }
    ClearLinks();
    m_nDead = 1;
    m_CharaEffect = cActorEffectRun();
    m_EffectDraw = cEffectDrawState();
    if (m_Def.m_sDeathEffect != 0) {
        m_CharaEffect.Start(m_Def.m_sDeathEffect, m_Def.m_cDeathEffectType, 0);
    }
    return 0;
}

void cActor::InitLinks(cActor* lpSummoner)
{
    SetTargetSlot(0, Stage().FirstPlayer());
    SetTargetSlot(ACTOR_SUMMONER_SLOT, lpSummoner);
}

cActor* FindObjectById(int nId)
{
    cStageServices& stage = Stage();
    if (cActor* p = stage.FindPlayerById(nId)) {
        return p;
    }
    return stage.FindCharaById(nId);
}

BOOL SameLink(const cActorRef& p, const cActorRef& q)
{
    return p.m_pActor == q.m_pActor && p.m_nSlot == q.m_nSlot;
}

// ---- an actor hit by an attack ---------------------------------------------

void cActor::ImpactFromAttack(const cAttack& a, int* lpOut)
{
    const BOOL bMoving = a.m_dSpeedX != 0 || a.m_dSpeedY != 0;
    ApplyImpact((signed char)a.m_Def.m_nImpact, bMoving ? a.m_dSpeedX : (a.m_nDir == 1 ? 1.0 : -1.0),
                bMoving ? a.m_dSpeedY : 0.0, lpOut);
}

int cActor::TakeAttackHit(cAttack& a, int* lpDamage, int* lpImpact)
{
    const int nResult = TakeHitDamage(a.m_Def.m_nPower, a.m_Def.m_nEffect, m_Box2.m_Edges, a.m_AttackBox.m_Edges,
                                      a.GiantScale(), lpDamage);
    int nImpact = 0;
    ImpactFromAttack(a, &nImpact);
    if (lpImpact) {
        *lpImpact = nImpact;
    }
    return nResult;
}

void cActor::RaiseAttackHitEvents(cAttack& a, int d, int i)
{
    cActor* lpOwner = a.m_pOwner;
    cActor* lpCredit = lpOwner && a.m_bAttackEvent ? lpOwner : nullptr;
    if (a.m_Def.m_nPower != 0) {
        TriggerFlows(TRIGGER_DAMAGE_POWER, lpOwner, 0);
        if (d >= 1) {
            TriggerFlows(TRIGGER_DAMAGE_TAKEN, lpOwner, 0);
        }
        if (lpCredit) {
            lpCredit->TriggerFlows(TRIGGER_GAVE_DAMAGE_POWER, this, a.m_nAttackFlow);
            if (d >= 1) {
                lpCredit->TriggerFlows(TRIGGER_GAVE_DAMAGE, this, a.m_nAttackFlow);
            }
        }
    }
    if (a.m_Def.m_nImpact != 0) {
        TriggerFlows(TRIGGER_IMPACT_POWER, lpOwner, 0);
        if (i != 0) {
            TriggerFlows(TRIGGER_IMPACT_TAKEN, lpOwner, 0);
        }
        if (lpCredit) {
            lpCredit->TriggerFlows(TRIGGER_GAVE_IMPACT_POWER, this, a.m_nAttackFlow);
            if (i != 0) {
                lpCredit->TriggerFlows(TRIGGER_GAVE_IMPACT, this, a.m_nAttackFlow);
            }
        }
    }
}
