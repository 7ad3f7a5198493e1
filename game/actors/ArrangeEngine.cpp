#include "framework/Base.h"
#include "game/actors/ArrangeEngine.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdShot.h"
#include "editor/data/EdStage.h"
#include "editor/data/OptionTables.h"
#include "game/actors/Actor.h"
#include "game/actors/FlowRun.h"
#include "game/actors/Player.h"
#include "game/actors/StageServices.h"
#include "game/actors/ValueOps.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"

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

// Whether an unsigned value lies below a list's count (a negative value
// never does; an empty list takes none).
BOOL Below(int v, size_t nCount) { return (unsigned int)v < nCount; }

size_t StagePaletteCount(int nObjectKind)
{
    const cEdStage* lpStage = Stage().PlayedStage();
    if (!lpStage) {
        return 0;
    }
    switch (nObjectKind) {
    case 0: return lpStage->m_vBlockPalette.size();
    case 1: return lpStage->m_vCharaPalette.size();
    default: return lpStage->m_vItemPalette.size();
    }
}

size_t CommonPaletteCount(int nObjectKind)
{
    switch (nObjectKind) {
    case 0: return g_CommonPalette.m_vBlock.size();
    case 1: return g_CommonPalette.m_vChara.size();
    default: return g_CommonPalette.m_vItem.size();
    }
}

// A variable number of the status operation, by the side's kind (P0 / P6),
// scope (P1 / P10), object (P3 / P12) and item (P4 / P13).
BOOL StatusVarValid(const cEdFlowCmd& cmd, int v, int nKindParam, int nVarKind, int nScope, int nObject, int nItem,
                    const cActor& actor)
{
    cStageServices& stage = Stage();
    const int nKind = CmdParam(&cmd, nKindParam);
    if (nKind == nVarKind) {
        switch (CmdParam(&cmd, nScope)) {
        case 0: return Below(v, stage.CommonVars().size());
        case 1: return Below(v, stage.StageVars().size());
        default: return TRUE;
        }
    }
    if (nKind == nVarKind - 1 && CmdParam(&cmd, nObject) != 5 && CmdParam(&cmd, nItem) == 0) {
        return Below(v, actor.m_CharaVars.size());
    }
    return TRUE;
}

// The checks of an arranged value against the lists it names; a failing
// check drops the change.
BOOL ArrangedValueValid(const cEdFlowCmd& cmd, int nKind, int nParam, int v, const cActor& actor)
{
    const cEdDatabase& db = g_Database;
    const cEdShot* lpShot = cmd.m_shot.Get();
    const auto is = [nKind, nParam](int k, int n) { return nKind == k && nParam == n; };
    if (is(9, 0) || is(10, 0) || is(35, 0) || is(11, 14) || is(12, 6) || is(13, 7) || is(14, 9) || is(15, 8)) {
        return Below(v, db.m_vSounds.size());
    }
    if (is(11, 30) || is(12, 4) || is(29, 0)) {
        return Below(v, db.m_vEffects.size());
    }
    if (is(30, 0)) {
        return Below(v, db.m_vCharaEffects.size());
    }
    if (is(31, 0)) {
        return Below(v, db.m_vScrEffects.size());
    }
    if (is(32, 0)) {
        return Below(v, db.m_vPictures.size());
    }
    if (is(36, 0)) {
        return Below(v, db.m_vBgms.size());
    }
    if (is(11, 31) || is(12, 5)) {
        switch (lpShot ? lpShot->m_nItemPalette : 0) {
        case 0: return FALSE;
        case 1: return Below(v, CommonPaletteCount(2));
        case 2: return Below(v, StagePaletteCount(2));
        default: return TRUE;
        }
    }
    if (is(13, 0) || is(14, 0) || is(15, 0)) {
        const int nObjectKind = nKind - 13;
        switch (lpShot ? lpShot->m_nSummonPalette : -1) {
        case 0: return Below(v, CommonPaletteCount(nObjectKind));
        case 1: return Below(v, StagePaletteCount(nObjectKind));
        default: return TRUE;
        }
    }
    if (is(26, 0)) {
        return CmdParam(&cmd, 0) == 4 ? Below(v, db.m_vBmpCharaExcs.size()) : v <= 119;
    }
    if (is(22, 0)) {
        return StatusVarValid(cmd, v, 0, 1, 1, 3, 4, actor);
    }
    if (is(22, 4)) {
        return StatusVarValid(cmd, v, 6, 3, 10, 12, 13, actor);
    }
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
    if (params.empty()) {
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
    // A number outside the kind's catalogue comes only from damaged data: the
    // checked read of its range reports it; the access tables know no such
    // setting, so nothing is written.
    if (e.m_nParam < 0 || e.m_nParam >= (int)params.size()) {
        params.At(e.m_nParam);
        return;
    }
    int nMin = params[e.m_nParam].m_nMin;
    int nMax = params[e.m_nParam].m_nMax;
    ShotRange(cmd, nKind, e.m_nParam, &nMin, &nMax);
    ApplyValueOp(nValue, nOperand, e.m_nOp, nMin, nMax);
    if (!ArrangedValueValid(cmd, nKind, e.m_nParam, nValue, actor)) {
        return;
    }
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

void ApplyPlayerArranges(cEdFlowCmd& cmd, cActor& player)
{
    if (cPlayer* p = dynamic_cast<cPlayer*>(&player)) {
        for (const cFlowArrange& e : p->m_ArrangeList) {
            ApplyArrange(cmd, e, player);
        }
    }
}

void DoArrange(cActor& actor, const cEdFlowCmd& cmd)
{
    (void)actor;
    cStageServices& stage = Stage();
    cList<cFlowArrange>* lpList = nullptr;
    if (cmd.m_nFamily == CMD_FAMILY_ITEM) {
        if (cPlayer* p = dynamic_cast<cPlayer*>(stage.FirstPlayer())) {
            lpList = &p->m_ArrangeList;
        }
    } else if (stage.m_pCurRun) {
        lpList = &stage.m_pCurRun->m_Arranges;
    }
    if (!lpList) {
        return;
    }
    cFlowArrange e;
    e.m_nKind = CmdParam(&cmd, 0);
    e.m_nParam = CmdParam(&cmd, 1);
    e.m_nOp = CmdParam(&cmd, 2);
    e.m_nSource = CmdParam(&cmd, 3);
    e.m_nVarNo = CmdParam(&cmd, 4);
    lpList->push_back(e);
}

int CmdArrange(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        DoArrange(actor, *run.m_pCmd);
    }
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
