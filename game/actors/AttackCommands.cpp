// The shot, sword and summon commands, and what an actor does when an attack
// hits it.
#include "game/actors/Attack.h"
#include "framework/Log.h"
#include "editor/data/DatabaseRecords.h"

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

const cEdShot* ShotOf(const cFlowCmdRun& r)
{
    return r.m_pCmd ? r.m_pCmd->m_shot.Get() : nullptr;
}

// The repeat period of the command counters: a tenth of a second.
int RepeatSteps()
{
    return 6 * std::max(1, Stage().Constants().m_nSteps);
}

void CountRepeating(cFlowCmdRun& r)
{
    if (++r.m_nCounter >= RepeatSteps()) {
        r.m_nCounter = 0;
    }
}

int CmdSummon(cActor& actor, cFlowCmdRun& r, int nKind)
{
    const cEdShot* lpDef = ShotOf(r);
    if (!lpDef) {
        return 0;
    }
    if (r.m_nCounter == 0) {
        SummonObjects(actor, nKind, *lpDef);
    }
    CountRepeating(r);
    return 0;
}

} // namespace

int CmdShot(cActor& actor, cFlowCmdRun& r)
{
    const cEdShot* lpDef = ShotOf(r);
    if (!lpDef) {
        return 0;
    }
    if (r.m_nCounter == 0) {
        if (cAttackList* lpList = Stage().Attacks()) {
            SpawnShots(*lpList, actor, *lpDef);
        }
    }
    CountRepeating(r);
    return 0;
}

int CmdSword(cActor& actor, cFlowCmdRun& r)
{
    const cEdShot* lpDef = ShotOf(r);
    if (!lpDef) {
        return 0;
    }
    if (r.m_nCounter == 0) {
        cAttackList* lpList = Stage().Attacks();
        const cEdSwordType* lpType = SwordTypeOf((unsigned char)lpDef->m_nAim);
        if (lpList && lpType && !lpType->m_vPositions.empty()) {
            cSpawnRec spawn;
            spawn.m_nW = lpType->m_vPositions[0].m_nWidth;
            spawn.m_nH = lpType->m_vPositions[0].m_nHeight;
            spawn.m_nOffX = lpDef->m_nGiant;
            if (cAttack* a = lpList->Create()) {
                a->Init(lpList->m_nCounter++, &actor, CMD_KIND_SWORD, *lpDef, spawn);
                if (lpList->Register(*a)) {
                    a->m_pTarget = nullptr;
                }
            }
        } else if (lpList) {
            static bool s_bLogged = false;
            LogOnce(s_bLogged, "Sword type %d has no frames; the swing is not made", (unsigned char)lpDef->m_nAim);
        }
    }
    r.m_nCounter++;
    return 0;
}

int CmdSummonBlock(cActor& actor, cFlowCmdRun& r)
{
    return CmdSummon(actor, r, CMD_KIND_SUMMON_BLOCK);
}

int CmdSummonChara(cActor& actor, cFlowCmdRun& r)
{
    return CmdSummon(actor, r, CMD_KIND_SUMMON_CHARA);
}

int CmdSummonItem(cActor& actor, cFlowCmdRun& r)
{
    return CmdSummon(actor, r, CMD_KIND_SUMMON_ITEM);
}

void InstallAttackCommands()
{
    SetCmdHandler(CMD_KIND_SHOT, CmdShot);
    SetCmdHandler(CMD_KIND_SWORD, CmdSword);
    SetCmdHandler(CMD_KIND_SUMMON_BLOCK, CmdSummonBlock);
    SetCmdHandler(CMD_KIND_SUMMON_CHARA, CmdSummonChara);
    SetCmdHandler(CMD_KIND_SUMMON_ITEM, CmdSummonItem);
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
    long long d = a.m_Def.m_nPower;
    if (d > 0) {
        d -= m_Def.m_nDefence;
        d = std::max(0LL, std::min(999999LL, d));
    }
    const int nDamage = (int)d;
    if (lpDamage) {
        *lpDamage = m_Def.m_cInvincible == 0 ? nDamage : 0;
    }
    const int nResult = ChangeHp(-nDamage, FALSE, TRUE);
    if (a.m_Def.m_nEffect != 0) {
        Stage().AddContactEffect(a.m_Def.m_nEffect, m_Box2.m_Edges, a.m_AttackBox.m_Edges, a.GiantScale());
    }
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
