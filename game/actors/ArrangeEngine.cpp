#include "game/actors/ArrangeEngine.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdShot.h"
#include "editor/data/OptionTables.h"
#include "game/actors/Actor.h"
#include "game/actors/FlowRun.h"
#include "game/actors/StageServices.h"
#include "game/actors/ValueOps.h"

namespace {

// The kinds whose formation values take their range from the formation's
// parameter table, and the first parameter number of the three.
struct cFormationRun {
    int m_nKind;
    int m_nFirst;
};
const cFormationRun s_FormationRuns[] = {{11, 2}, {13, 1}, {14, 3}, {15, 2}};
const int SHOT_KIND = 11;
const int SHOT_MOVE_FIRST = 16;

// The range of a shot-definition value that depends on the shot's choices.
BOOL ShotRange(const cEdFlowCmd& cmd, int nKind, int nParam, int* lpMin, int* lpMax)
{
    const cEdShot* lpShot = cmd.m_shot.Get();
    if (!lpShot) {
        return FALSE;
    }
    for (const cFormationRun& r : s_FormationRuns) {
        if (r.m_nKind == nKind && nParam >= r.m_nFirst && nParam < r.m_nFirst + 3) {
            const cParamLabel& p = g_FormationParamTable.GetParam(lpShot->m_nFormation, nParam - r.m_nFirst);
            *lpMin = p.m_sMin;
            *lpMax = p.m_sMax;
            return TRUE;
        }
    }
    if (nKind == SHOT_KIND && nParam >= SHOT_MOVE_FIRST && nParam < SHOT_MOVE_FIRST + 3) {
        const cParamLabel& p = g_AimParamTable.GetParam(lpShot->m_nAim, nParam - SHOT_MOVE_FIRST);
        *lpMin = p.m_sMin;
        *lpMax = p.m_sMax;
        return TRUE;
    }
    return FALSE;
}

// The operand of an entry; FALSE when its variable is not there.
BOOL Operand(const cFlowArrange& e, cActor& actor, int* lpOut)
{
    cStageServices& stage = Stage();
    const cVector<int>* lpVars = nullptr;
    int nLowest = 1;
    switch (e.m_nSource) {
    case 0: lpVars = &stage.CommonVars(); break;
    case 1: lpVars = &stage.StageVars(); break;
    case 2: lpVars = &actor.m_CharaVars; nLowest = 0; break;
    default: return FALSE; // the editor offers only the three sources
    }
    if (e.m_nVarNo < nLowest || e.m_nVarNo >= (int)lpVars->size()) {
        return FALSE;
    }
    *lpOut = (*lpVars)[e.m_nVarNo];
    return TRUE;
}

} // namespace

void ApplyArrange(cEdFlowCmd& cmd, const cFlowArrange& e, cActor& actor)
{
    const int nKind = GetRunKind(cmd);
    if (nKind < 0 || e.m_nKind != nKind || nKind >= (int)g_ArrangeCatalogue.size()) {
        return;
    }
    const cVector<cArrangeParam>& params = g_ArrangeCatalogue[nKind];
    // A number outside the kind's catalogue comes only from damaged data.
    if (e.m_nParam < 0 || e.m_nParam >= (int)params.size()) {
        return;
    }
    int nValue = 0;
    if (!GetArrangeParam(nKind, &nValue, (unsigned)e.m_nParam, cmd)) {
        return;
    }
    int nOperand = 0;
    if (!Operand(e, actor, &nOperand)) {
        return;
    }
    int nMin = params[e.m_nParam].m_nMin;
    int nMax = params[e.m_nParam].m_nMax;
    ShotRange(cmd, nKind, e.m_nParam, &nMin, &nMax);
    ApplyValueOp(nValue, nOperand, e.m_nOp, nMin, nMax);
    SetArrangeParam(nKind, nValue, (unsigned)e.m_nParam, cmd);
}

void ApplyFlowArranges(cFlowRun& run, cFlowCmdRun& c, cActor& actor)
{
    if (!c.m_pCmd) {
        return;
    }
    // The runs point into the actor's own copy of its definition's flows.
    cEdFlowCmd& cmd = const_cast<cEdFlowCmd&>(*c.m_pCmd);
    for (const cFlowArrange& e : run.m_Arranges) {
        ApplyArrange(cmd, e, actor);
    }
}

int CmdArrange(cActor& actor, cFlowCmdRun& run)
{
    (void)actor;
    cFlowRun* lpRun = Stage().m_pCurRun;
    if (!run.m_pCmd || !lpRun) {
        return 0;
    }
    cFlowArrange e;
    e.m_nKind = CmdParam(run.m_pCmd, 0);
    e.m_nParam = CmdParam(run.m_pCmd, 1);
    e.m_nOp = CmdParam(run.m_pCmd, 2);
    e.m_nSource = CmdParam(run.m_pCmd, 3);
    e.m_nVarNo = CmdParam(run.m_pCmd, 4);
    lpRun->m_Arranges.push_back(e);
    return 0;
}

void InstallArrangeCommands()
{
    if (g_ArrangeCatalogue.empty()) {
        BuildArrangeCatalogue();
    }
    SetApplyArranges(ApplyFlowArranges);
    SetCmdHandler(CMD_KIND_ARRANGE, CmdArrange);
}
