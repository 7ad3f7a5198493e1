// The shot, sword and summon commands.
#include "framework/Base.h"
#include "game/actors/Attack.h"
#include "framework/Log.h"
#include "editor/data/DatabaseRecords.h"

#include <algorithm>

namespace {

const cEdShot* ShotOf(const cFlowCmdRun& r)
{
    return r.m_pCmd ? r.m_pCmd->m_shot.Get() : nullptr;
}

// The repeat period of the command counters: a tenth of a second.
int RepeatSteps()
{
    return 6 * std::max(1, Stage().Constants().m_nSteps);
}

// The command's sound when a run starts: unless the actor is off screen and
// the command plays only on screen.
void OpeningSound(const cActor& actor, const cFlowCmdRun& r)
{
    if (r.m_pCmd && r.m_pCmd->m_nSound != 0 && (!r.m_pCmd->m_bMuteOffScreen || actor.m_nOnScreen)) {
        Stage().PlaySe(r.m_pCmd->m_nSound);
    }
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
        OpeningSound(actor, r);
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
        OpeningSound(actor, r);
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
        OpeningSound(actor, r);
        cAttackList* lpList = Stage().Attacks();
        // An empty list of types or frames takes the failure path and
        // swings nothing: the game is closing.
        const cEdSwordType* lpType = SwordTypeOf((unsigned char)lpDef->m_nAim);
        const cEdSwordPos* lpFirst = lpType ? lpType->m_vPositions.AtOrNull(0) : nullptr;
        if (lpList && lpFirst) {
            cSpawnRec spawn;
            spawn.m_nW = lpFirst->m_nWidth;
            spawn.m_nH = lpFirst->m_nHeight;
            spawn.m_nOffX = lpDef->m_nGiant;
            if (cAttack* a = lpList->Create()) {
                a->Init(lpList->m_nCounter++, &actor, CMD_KIND_SWORD, *lpDef, spawn);
                if (lpList->Register(*a)) {
                    a->m_pTarget = nullptr;
                }
            }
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
