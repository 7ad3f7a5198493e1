#include "framework/Base.h"
#include "game/actors/PlayCommands.h"
#include "editor/data/Cond.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdMove.h"
#include "game/actors/Actor.h"
#include "game/actors/Conditions.h"
#include "game/actors/FlowRun.h"
#include "game/actors/Item.h"
#include "game/actors/MessageText.h"
#include "game/actors/MessageWin.h"
#include "game/actors/StageServices.h"
#include "game/actors/StatusCommands.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/Progress.h"
#include "framework/Log.h"
#include "framework/PathUtil.h"
#include "game/data/GameConstants.h"

#include <algorithm>
#include <climits>

namespace {

int P(const cEdFlowCmd& cmd, int i) { return CmdParam(&cmd, i); }

// The object code's one 1 / sqrt(2).
const double DIAGONAL = INV_SQRT2;
const int COMPAT_WARP_INPUT_DIAGONAL_720 = 11;

// Tenths of a second as frames of the 60 Hz play, kept within int.
int TenthsToFrames(int nTenths)
{
    const long long n = (long long)nTenths * 6;
    return (int)std::max(0LL, std::min<long long>(n, INT_MAX));
}

unsigned int s_nMessageSerial = 0;

// Takes the window with a serial out of the list, if it is still there.
void RemoveMessage(std::list<cMessageWin>& list, unsigned int nSerial)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->m_nSerial == nSerial) {
            list.erase(it);
            return;
        }
    }
}

// One flow of holder h under the operation; lpActing is the actor whose
// flows are being stepped now.
void OperateFlow(cActor& h, int nRun, int nOp, const cActor* lpActing)
{
    cFlowRun& x = h.m_FlowRuns[nRun];
    switch (nOp) {
    case 0:
        x.Stop(h);
        h.RemoveAnimsOfFlow(x.m_nSerial);
        x.Start(h);
        x.m_bAbort = 1;
        break;
    case 1:
        x.Stop(h);
        h.RemoveAnimsOfFlow(x.m_nSerial);
        x.m_bAbort = 1;
        break;
    case 2:
        x.Pause();
        h.PauseAnimsOfFlow(x.m_nSerial);
        x.m_bAbort = 1;
        break;
    case 3:
        x.Resume();
        h.ResumeAnimsOfFlow(x.m_nSerial);
        break;
    case 4:
        // The acting actor's flows are being stepped: removing one now would
        // free the run under the runner, so it goes at the end of the update.
        if (&h == lpActing) {
            x.m_bDelete = 1;
            x.m_bAbort = 1;
        } else {
            h.RemoveFlow(nRun);
        }
        break;
    case 5:
        x.StopForever(h);
        h.RemoveAnimsOfFlow(x.m_nSerial);
        x.m_bAbort = 1;
        break;
    default:
        break;
    }
}

// The cell position of a direction d at distance dist, from (x, y).
void MoveByDirection(cActor& a, int d, double dist)
{
    double dx = 0, dy = 0;
    switch (d) {
    case 2: dx = -dist; break;
    case 3: dx = dist; break;
    case 6: dy = -dist; break;
    case 7: dy = dist; break;
    case 8: dx = -dist * DIAGONAL; dy = -dist * DIAGONAL; break;
    case 9: dx = -dist * DIAGONAL; dy = dist * DIAGONAL; break;
    case 10: dx = dist * DIAGONAL; dy = -dist * DIAGONAL; break;
    case 11: dx = dist * DIAGONAL; dy = dist * DIAGONAL; break;
    default: return;
    }
    if (dx != 0) {
        a.m_dX += dx;
        a.ClampX();
    }
    if (dy != 0) {
        a.m_dY += dy;
        a.ClampY();
    }
}

// The search filters of the target setting.
cActorFilter TargetFilter(const cActor& actor, const cEdFlowCmd& cmd)
{
    cActorFilter f;
    f.m_bExcludeOwn = P(cmd, 5) != 0;
    f.m_nOwnId = actor.m_nId;
    f.m_bExcludeInvincible1 = P(cmd, 6) != 0;
    f.m_bExcludeInvincible2 = P(cmd, 7) != 0;
    f.m_bExcludeBlocks = P(cmd, 8) != 0;
    f.m_bById = P(cmd, 9) != 0;
    f.m_nId = P(cmd, 10);
    f.m_bByVar = P(cmd, 11) != 0;
    f.m_nVar = P(cmd, 12);
    f.m_nValue = P(cmd, 13);
    f.m_nOp = P(cmd, 14);
    return f;
}

cActor* ChooseTarget(cActor& actor, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    const int nWhom = P(cmd, 1);
    const int nFaction = P(cmd, 2);
    const BOOL bAll = P(cmd, 3) != 0;
    const int nRange = P(cmd, 4);
    const cActorFilter f = TargetFilter(actor, cmd);
    switch (nWhom) {
    case 0: return stage.FirstPlayer();
    case 1: return &actor;
    case 2: {
        const int x = actor.CentreScreenX(), y = actor.CentreScreenY();
        if (!bAll) {
            return FindNearestActor(x, y, stage.FactionList(nFaction), nRange, f);
        }
        // The nearest of each faction's nearest.
        cVector<cActor*> nearest;
        for (int i = 0; i < FACTION_COUNT; i++) {
            if (cActor* c = FindNearestActor(x, y, stage.FactionList(i), nRange, f)) {
                nearest.push_back(c);
            }
        }
        return FindNearestActor(x, y, nearest, nRange, f);
    }
    case 3:
        if (!bAll) {
            return FindFirstActor(stage.FactionList(nFaction), f);
        }
        for (int i = 0; i < FACTION_COUNT; i++) {
            if (cActor* c = FindFirstActor(stage.FactionList(i), f)) {
                return c;
            }
        }
        return nullptr;
    case 4: return actor.m_pSummoner;
    case 5:
        for (auto it = actor.m_BackRefs.rbegin(); it != actor.m_BackRefs.rend(); ++it) {
            if (it->m_nSlot == ACTOR_SUMMONER_SLOT) {
                return it->m_pActor;
            }
        }
        return nullptr;
    case 6: return FindLastChild(actor.m_BackRefs, ACTOR_SUMMONER_SLOT, nFaction, bAll, f);
    case 7: case 8: case 9: case 10: return actor.GetTargetSlot(nWhom - 7);
    default: return nullptr;
    }
}

} // namespace

void DoFlowControl(cActor& actor, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    if (const cCondList* lpConds = cmd.m_condList.Get()) {
        if (lpConds->m_cEnabled && !CheckCondList(lpConds->m_vCond, lpConds->m_cJudge, &actor)) {
            return;
        }
    }
    const int nOp = P(cmd, 0);
    if (nOp < 0 || nOp > 5) {
        return;
    }
    cFlowRun* F = stage.m_pCurRun;
    switch (P(cmd, 1)) {
    case 0:
        for (int i = 0; i < (int)actor.m_FlowRuns.size(); i++) {
            if (&actor.m_FlowRuns[i] == F) {
                OperateFlow(actor, i, nOp, &actor);
                return;
            }
        }
        return;
    case 1:
        for (int i = 0; i < (int)actor.m_FlowRuns.size(); i++) {
            if (&actor.m_FlowRuns[i] != F) {
                OperateFlow(actor, i, nOp, &actor);
            }
        }
        return;
    case 2: {
        const int nId = P(cmd, 2);
        const int nWhose = P(cmd, 3);
        cActor* c = nWhose >= 1 && nWhose <= 4 ? actor.GetTargetSlot(nWhose - 1) : &actor;
        if (!c || nId == 0) {
            return;
        }
        const cActor* lpActing = stage.m_pCurActor ? stage.m_pCurActor : &actor;
        for (int i = 0; i < (int)c->m_FlowRuns.size();) {
            cFlowRun& x = c->m_FlowRuns[i];
            if (!x.m_pDef || (unsigned char)x.m_pDef->m_nId != (unsigned)(nId & 0xFF) || x.m_bDelete) {
                i++;
                continue;
            }
            const size_t nBefore = c->m_FlowRuns.size();
            OperateFlow(*c, i, nOp, lpActing);
            if (c->m_FlowRuns.size() == nBefore) {
                i++;
            }
        }
        return;
    }
    default:
        return;
    }
}

int DoStageClear(cActor&, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    cProgress& g = g_Progress;
    switch (P(cmd, 0)) {
    case 0:
        g.m_nNextSubStage = g.m_nSubStage + 1;
        g.m_strNextStage = "";
        break;
    case 1:
        g.m_nNextSubStage = P(cmd, 1);
        g.m_strNextStage = "";
        break;
    case 2:
        g.m_nNextSubStage = g.m_nSubStage;
        if (cmd.m_strText.empty()) {
            stage.Errors().Error("ステージファイル  が不正です。\nステージファイルとして認識できません。");
            g.m_strNextStage = "";
        } else {
            cString path = cmd.m_strText;
            StripExtensionStr(path);
            path += ".";
            g.m_strNextStage = path;
        }
        break;
    case 3:
        g.m_nNextSubStage = 0;
        g.m_strNextStage = "";
        break;
    default:
        break;
    }
    if (stage.IsStoryPlay()) {
        stage.RequestAutoSave(g_SystemData.m_bAutoSaveEachStage ? TRUE : P(cmd, 9) != 0);
        if (P(cmd, 2)) {
            g.m_nMapX = std::max(0, std::min(P(cmd, 3), g_WorldMap.m_nWidth - 1));
            g.m_nMapY = std::max(0, std::min(P(cmd, 4), g_WorldMap.m_nHeight - 1));
            // The walker then stands at the new place: the world map does
            // not step it back to where it was before the stage.
            g.m_bMapStepBack = 0;
            g.m_nPrevMapX = g.m_nMapX;
            g.m_nPrevMapY = g.m_nMapY;
        }
    }
    if (P(cmd, 5)) {
        g.m_bStartPos = 1;
        g.m_nStartX = P(cmd, 6);
        g.m_nStartY = P(cmd, 7);
        int nDir = P(cmd, 8);
        if (nDir == 2) {
            cActor* lpHero = stage.FirstPlayer();
            nDir = lpHero ? lpHero->m_nDir : 1;
        }
        g.m_nStartDir = nDir;
    } else {
        g.m_bStartPos = 0;
    }
    g.m_bClearFlag = P(cmd, 10) != 0;
    return 1;
}

void DoGameWait(cActor&, const cEdFlowCmd& cmd)
{
    cStageServices& stage = Stage();
    const int n = TenthsToFrames(P(cmd, 0));
    std::list<cMessageWin>* lpList = stage.MessageWindows();
    unsigned int nSerial = 0;
    if (lpList) {
        cMessageSettings s;
        s.m_nKind = MESSAGE_TIMER;
        s.m_nMode = 2;
        s.m_nFrames = n;
        s.m_bCountWhileStopped = 1;
        lpList->emplace_back();
        lpList->back().Init(s, nullptr);
        lpList->back().m_nSerial = nSerial = ++s_nMessageSerial;
    }
    stage.PauseFor(0, FALSE, n);
    if (lpList) {
        RemoveMessage(*lpList, nSerial);
    }
}

void DoMessage(cActor& actor, const cEdFlowCmd& cmd, BOOL bFollows)
{
    cStageServices& stage = Stage();
    if (stage.CloseRequested()) {
        return;
    }
    std::list<cMessageWin>* lpList = stage.MessageWindows();
    if (!lpList) {
        return;
    }
    std::list<cMessageWin>& list = *lpList;
    const BOOL bById = P(cmd, 12) != 0, bErase = P(cmd, 15) != 0;
    Font* lpFont = stage.MessageFont();
    cMessageSettings s;
    s.m_nKind = MESSAGE_TEXT;
    s.m_strText = cmd.m_strText;
    s.m_nPlace = P(cmd, 0);
    s.m_nUnit = P(cmd, 18);
    s.m_nX = P(cmd, 1);
    s.m_nY = P(cmd, 2);
    s.m_nOffX = P(cmd, 3);
    s.m_nOffY = P(cmd, 4);
    s.m_bKeepOnScreen = P(cmd, 5);
    s.m_bFixed = P(cmd, 10);
    s.m_nMode = P(cmd, 6);
    s.m_nFrames = P(cmd, 17) ? 1 : TenthsToFrames(P(cmd, 7));
    s.m_bCountWhileStopped = P(cmd, 8);
    s.m_bNoZoom = bFollows;
    s.m_bExpand = P(cmd, 9);
    s.m_bRefresh = P(cmd, 11);
    s.m_nRefreshInterval = P(cmd, 16);
    s.m_bWindow = P(cmd, 14);
    s.m_bById = bById;
    s.m_nId = P(cmd, 13);
    if (s.m_nPlace >= 1 && s.m_nPlace <= 3) {
        s.m_nCharaId = actor.m_nId;
    } else if (s.m_nPlace >= 4 && s.m_nPlace <= 6) {
        cActor* lpHero = stage.FirstPlayer();
        s.m_nCharaId = lpHero ? lpHero->m_nId : 0;
    }

    auto pos = list.end();
    auto found = list.end();
    if (bById) {
        found = std::find_if(list.begin(), list.end(),
                             [&](const cMessageWin& w) { return w.m_Set.m_bById && w.m_Set.m_nId == s.m_nId; });
        if (found == list.end() && bErase) {
            return;
        }
        if (found != list.end()) {
            if (bErase) {
                list.erase(found);
                return;
            }
            std::string text = s.m_strText;
            if (s.m_bExpand) {
                ExpandMessageVars(text);
            }
            int w = 0, h = 0;
            GetMessageTextSize(lpFont, text, &w, &h);
            if (w != found->m_nWidth || h != found->m_nHeight) {
                pos = list.erase(found);
                found = list.end();
            }
        }
    } else if (bErase) {
        return;
    }
    cMessageWin* lpWin;
    if (found != list.end()) {
        lpWin = &*found;
    } else {
        lpWin = &*list.emplace(pos);
    }
    lpWin->Init(s, lpFont);
    lpWin->m_nSerial = ++s_nMessageSerial;
    // A window renewed in place by its ID (a flow may do so every frame) is not logged again.
    if (found == list.end()) {
        WriteLog("message: shown %s", lpWin->m_strShown.c_str());
    }
    if (!P(cmd, 8)) {
        return;
    }
    const unsigned int nSerial = lpWin->m_nSerial;
    if (s.m_nMode == 2) {
        stage.PauseForMessage(FALSE, s.m_nFrames, bFollows);
    } else if (s.m_nMode == 0) {
        if (!bFollows) {
            stage.PlaySystemSe(11);
        }
        stage.PauseForMessage(TRUE, 0, bFollows);
    } else {
        // Until the stage ends sets no wait: the loop runs on what the last
        // wait of the stage left (one frame when that ran out by time).
        stage.PauseOnLeftWait(TRUE);
    }
    RemoveMessage(list, nSerial);
}

int DoWarp(cActor& a, const cEdFlowCmd& cmd, BOOL bFromStatus)
{
    const cEdMove* m = cmd.m_move.Get();
    if (!m) {
        return 0;
    }
    const int nMode = m->m_nDesignation;
    if (nMode == 5) {
        return WarpToCoordinates(a, *m, bFromStatus);
    }
    if (nMode < 0 || nMode > 5) {
        return 0;
    }
    cStageServices& stage = Stage();
    a.m_nPinX = a.m_nPinY = 0;
    const double x0 = a.m_dX, y0 = a.m_dY;
    const RECTI cells0 = a.m_Cells;
    const double d = ((double)m->m_nDistance + (double)m->m_nDistancePerClone * a.m_sClone) * 16.0;
    const BOOL bKeepDiagonals = !stage.Compat(COMPAT_WARP_INPUT_DIAGONAL_720);
    if (nMode == 0) {
        const int nDir = a.ResolveDir(m->m_nDirection, TRUE, FALSE, a.m_nFlying || bKeepDiagonals);
        MoveByDirection(a, nDir, d);
    } else {
        cActor* t = a.GetTargetSlot(nMode - 1);
        if (!t) {
            return 0;
        }
        const int nDir = t->ResolveDir(m->m_nDirection, TRUE, FALSE, t->m_nFlying || bKeepDiagonals);
        const cDrawRect& tr = t->m_Graphic.m_Rect;
        const cDrawRect& ar = a.m_Graphic.m_Rect;
        a.m_dX = t->m_dX - tr.m_nOffX + tr.m_nWidth / 2 + ar.m_nOffX - ar.m_nWidth / 2;
        a.m_dY = t->m_dY - tr.m_nOffY + tr.m_nHeight / 2 + ar.m_nOffY - ar.m_nHeight / 2;
        MoveByDirection(a, nDir, d);
        a.ClampX();
        a.ClampY();
    }
    KeepWarpOrUndo(a, x0, y0, cells0);
    return 0;
}

void SetTarget(cActor& a, int nSlot, cActor* o, BOOL bClearIfNull)
{
    if (nSlot < 0 || nSlot >= ACTOR_TARGET_SLOTS || (!o && !bClearIfNull)) {
        return;
    }
    a.SetTargetSlot(nSlot, o);
}

void DoSetTarget(cActor& actor, const cEdFlowCmd& cmd)
{
    const int nWhen = P(cmd, 15);
    if (nWhen != 0 && nWhen != 1) {
        return;
    }
    SetTarget(actor, P(cmd, 0), ChooseTarget(actor, cmd), nWhen == 0);
}

namespace {

int FlowControlCmd(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        DoFlowControl(actor, *run.m_pCmd);
    }
    return 0;
}

int StageClearCmd(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd && DoStageClear(actor, *run.m_pCmd)) {
        Stage().EndCode() = 1;
    }
    return 0;
}

int GameWaitCmd(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        DoGameWait(actor, *run.m_pCmd);
    }
    return 0;
}

int MessageCmd(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        cFlowRun* lpRun = Stage().m_pCurRun;
        DoMessage(actor, *run.m_pCmd, lpRun ? lpRun->m_bMessageFollows : FALSE);
    }
    return 0;
}

int WarpCmd(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        DoWarp(actor, *run.m_pCmd, FALSE);
    }
    return 0;
}

int SetTargetCmd(cActor& actor, cFlowCmdRun& run)
{
    if (run.m_pCmd) {
        DoSetTarget(actor, *run.m_pCmd);
    }
    return 0;
}

int StageClearList(cActor& player, const cEdFlowCmd& cmd)
{
    if (DoStageClear(player, cmd)) {
        Stage().EndCode() = 1;
    }
    return 0;
}

int GameWaitList(cActor& player, const cEdFlowCmd& cmd)
{
    DoGameWait(player, cmd);
    return 0;
}

int MessageList(cActor& player, const cEdFlowCmd& cmd)
{
    // The list runner marks the list's message as shown afterwards.
    DoMessage(player, cmd, Stage().ListMessageShown() != 0);
    return 0;
}

int WarpList(cActor& player, const cEdFlowCmd& cmd)
{
    DoWarp(player, cmd, FALSE);
    return 0;
}

int SetTargetList(cActor& player, const cEdFlowCmd& cmd)
{
    DoSetTarget(player, cmd);
    return 0;
}

} // namespace

void InstallPlayCommands()
{
    SetCmdHandler(16, FlowControlCmd);
    SetCmdHandler(17, StageClearCmd);
    SetCmdHandler(18, GameWaitCmd);
    SetCmdHandler(19, MessageCmd);
    SetCmdHandler(20, WarpCmd);
    SetCmdHandler(21, SetTargetCmd);
    SetListCmdBody(2, StageClearList);
    SetListCmdBody(3, GameWaitList);
    SetListCmdBody(4, MessageList);
    SetListCmdBody(5, WarpList);
    SetListCmdBody(6, SetTargetList);
}
