#include "framework/Base.h"
#include "game/actors/FlowRun.h"
#include "game/actors/Actor.h"
#include "game/actors/StageServices.h"

#include <cmath>

namespace {

tCmdHandler g_Handlers[FLOW_CMD_KINDS];
tCmdSetup g_Setups[FLOW_CMD_KINDS];
bool g_bTablesReady = false;
tApplyArranges g_pfnApplyArranges = nullptr;

void EnsureTables()
{
    if (!g_bTablesReady) {
        ResetCmdTables();
    }
}

} // namespace

int DoNothing(cActor&, cFlowCmdRun&)
{
    return 0;
}

void SetupDeriveTimeOrSpeed(cFlowCmdRun& run, cActor& actor)
{
    if (run.m_pCmd) {
        run.DeriveTimeOrSpeed(*run.m_pCmd, actor.m_sClone);
    }
}

int CmdParam(const cEdFlowCmd* lpCmd, int i)
{
    return lpCmd && i >= 0 && i < (int)lpCmd->m_vecParam.size() ? lpCmd->m_vecParam[i] : 0;
}

void ResetCmdTables()
{
    for (int i = 0; i < FLOW_CMD_KINDS; i++) {
        g_Handlers[i] = DoNothing;
        g_Setups[i] = nullptr;
    }
    // The straight movement kinds derive their time or speed.
    g_Setups[2] = g_Setups[3] = g_Setups[5] = g_Setups[7] = SetupDeriveTimeOrSpeed;
    g_bTablesReady = true;
}

tCmdHandler GetCmdHandler(int nKind)
{
    EnsureTables();
    return nKind >= 0 && nKind < FLOW_CMD_KINDS ? g_Handlers[nKind] : nullptr;
}

BOOL SetCmdHandler(int nKind, tCmdHandler fn)
{
    EnsureTables();
    if (nKind < 0 || nKind >= FLOW_CMD_KINDS) {
        return FALSE;
    }
    g_Handlers[nKind] = fn ? fn : DoNothing;
    return TRUE;
}

tCmdSetup GetCmdSetup(int nKind)
{
    EnsureTables();
    return nKind >= 0 && nKind < FLOW_CMD_KINDS ? g_Setups[nKind] : nullptr;
}

BOOL SetCmdSetup(int nKind, tCmdSetup fn)
{
    EnsureTables();
    if (nKind < 0 || nKind >= FLOW_CMD_KINDS) {
        return FALSE;
    }
    g_Setups[nKind] = fn;
    return TRUE;
}

int GetRunKindOfFamily(const cEdFlowCmd& cmd)
{
    int nKind = cmd.GetEquivalentKind();
    return nKind >= 0 && nKind < FLOW_CMD_KINDS ? nKind : -1;
}

void SetApplyArranges(tApplyArranges fn)
{
    g_pfnApplyArranges = fn;
}

// ---- cFlowCmdRun ----------------------------------------------------------

void cFlowCmdRun::Reset(cFlowRun& run, cActor& actor)
{
    m_nRemaining = m_nUseTime;
    m_bDone = 0;
    m_nCounter = 0;
    m_bStarted = 0;
    m_dPhaseX = m_dPhaseY = 0;
    if (!m_pCmd || GetRunKind(*m_pCmd) != CMD_KIND_ARRANGE) {
        if (g_pfnApplyArranges && !run.m_Arranges.empty()) {
            g_pfnApplyArranges(run, *this, actor);
        }
        run.m_Arranges.clear();
    }
}

BOOL cFlowCmdRun::Step(cActor& actor)
{
    Stage().m_pCurCmd = this;
    actor.RunCommand(*this);
    m_nRemaining--;
    if (m_nRemaining > 0) {
        return FALSE;
    }
    m_nRemaining = 0;
    return TRUE;
}

void cFlowCmdRun::DeriveTimeOrSpeed(const cEdFlowCmd& cmd, short sClone)
{
    const cEdMove* m = cmd.m_move.Get();
    if (!m) {
        return;
    }
    double d = (double)m->m_nDistance + (double)m->m_nDistancePerClone * sClone;
    if (m->m_nDistanceUnit != 1) {
        d *= 16;
    }
    switch (m->m_nTimeMode) {
    case 1:
        // A use time of 0 runs the handler once: the whole distance in that step.
        m_dSpeed = m_nUseTime > 0 ? d / m_nUseTime : d;
        break;
    case 2: {
        // A speed of 0 never covers the distance: the command then runs once.
        double t = m_dSpeed != 0 ? d / m_dSpeed : 0;
        if (!std::isfinite(t) || t > 2147483647.0 || t < -2147483647.0) {
            t = 0;
        }
        int n = (int)t;
        if (n < 0 && !Stage().Compat(COMPAT_NEGATIVE_SPEED_694)) {
            n = -n;
        }
        m_nUseTime = n;
        break;
    }
    default:
        break;
    }
}

// ---- cFlowRun -------------------------------------------------------------

void cFlowRun::Bind(cEdFlow* lpDef)
{
    m_pDef = lpDef;
    m_nDefTrigger = lpDef ? lpDef->m_nTrigger : -1;
    const int g = lpDef ? (unsigned char)lpDef->m_nGroup : 0;
    m_nDefGroup = g < ACTOR_GROUPS ? g : 0;
}

BOOL cFlowRun::IsWaitingMessage(const cEdFlowCmd* lpCmd)
{
    if (!lpCmd || GetRunKind(*lpCmd) != CMD_KIND_MESSAGE) {
        return FALSE;
    }
    return CmdParam(lpCmd, 15) == 0 && CmdParam(lpCmd, 6) == 0;
}

void cFlowRun::Start(cActor& actor)
{
    m_nStarts++;
    m_bRunning = 1;
    m_nCurrent = 0;
    m_nStepCount = 0;
    m_bMessageFollows = 0;
    for (cFlowCmdRun& c : m_Cmds) {
        c.m_bDone = 0;
    }
    m_bStartedThisFrame = 1;
    const int g = Group();
    if (Trigger() == TRIGGER_ALWAYS && g != 0) {
        actor.m_GroupBlock.At(g) = 1;
        actor.m_GroupHold.At(g) = 1;
    }
    if (m_Cmds.empty()) {
        return;
    }
    if (Trigger() == TRIGGER_BEFORE_START) {
        RunBeforeStart(actor);
    }
}

void cFlowRun::RunBeforeStart(cActor& actor)
{
    if (actor.m_nImmediateDepth >= MAX_IMMEDIATE_FLOW_DEPTH) {
        LogOnce(actor.m_bDepthLogged, "Object %d: flows run before the stage starts nest deeper than %d; the chain is cut",
                actor.m_nId, MAX_IMMEDIATE_FLOW_DEPTH);
        Stop(actor);
        return;
    }
    actor.m_nImmediateDepth++;
    cStageServices& stage = Stage();
    stage.m_pCurRun = this;
    m_bAbort = 0;
    for (size_t i = 0; i < m_Cmds.size(); i++) {
        cFlowCmdRun& c = m_Cmds[i];
        if (!c.m_pCmd) {
            continue;
        }
        int nKind = GetRunKind(*c.m_pCmd);
        if (nKind < CMD_KIND_FLOW_CONTROL || !c.m_pCmd->m_bParallel) {
            continue;
        }
        c.Reset(*this, actor);
        if (!c.Step(actor)) {
            stage.Errors().Debug("使用時間0なので、ここにくることはあり得ないはず！");
        }
        stage.m_pCurRun = this;
        if (m_bAbort) {
            break;
        }
        c.m_bDone = 1;
    }
    actor.m_nImmediateDepth--;
    Stop(actor);
}

BOOL cFlowRun::Step(cActor& actor)
{
    cStageServices& stage = Stage();
    stage.m_pCurRun = this;
    m_bAbort = 0;
    const int n = (int)m_Cmds.size();
    if (n == 0) {
        return TRUE;
    }
    if (m_nCurrent >= 0) {
        for (int i = 0; i <= m_nCurrent; i++) {
            if (i >= n || m_Cmds[i].m_bDone) {
                continue;
            }
            cFlowCmdRun& c = m_Cmds[i];
            const BOOL bParallel = c.m_pCmd && c.m_pCmd->m_bParallel;
            if (c.m_nRemaining == 0) {
                c.Reset(*this, actor);
                if (!IsWaitingMessage(c.m_pCmd) && !bParallel) {
                    m_bMessageFollows = 0;
                }
            }
            // A flow operation that stopped, restarted or removed this flow
            // ends the step at once, leaving the flow's new state as the
            // operation made it. One that paused it ends the step after the
            // command is counted, so that the resumed flow goes on after it.
            const unsigned int nStarts = m_nStarts;
            const BOOL bFinished = c.Step(actor);
            if (m_bAbort && (m_nStarts != nStarts || !m_bRunning || m_bStopped || m_bDelete)) {
                return FALSE;
            }
            if (bParallel) {
                if (bFinished) {
                    c.m_bDone = 1;
                    if (i == n - 1) {
                        return TRUE;
                    }
                }
                if (i == m_nCurrent) {
                    m_nCurrent++;
                }
                if (m_bAbort) {
                    return FALSE;
                }
                continue;
            }
            if (!bFinished) {
                if (m_bAbort) {
                    return FALSE;
                }
                continue;
            }
            c.m_bDone = 1;
            if (IsWaitingMessage(c.m_pCmd)) {
                m_bMessageFollows = 1;
            }
            if (i == n - 1) {
                return TRUE;
            }
            m_nCurrent++;
            break;
        }
    }
    if (m_Cmds[n - 1].m_bDone) {
        return TRUE;
    }
    m_nStepCount++;
    return FALSE;
}

void cFlowRun::EndGroup(cActor& actor)
{
    const int g = Group();
    if (g != 0) {
        actor.MarkGroupEnded(g);
    }
}

void cFlowRun::Stop(cActor& actor)
{
    if (!m_bRunning) {
        return;
    }
    m_bRunning = 0;
    m_Arranges.clear();
    for (cFlowCmdRun& c : m_Cmds) {
        c.m_nRemaining = 0;
    }
    EndGroup(actor);
    if (!Stage().Compat(COMPAT_KEY_LATCH_873) && Trigger() != TRIGGER_ALWAYS) {
        m_nKeyLatch = 0;
    }
}

void cFlowRun::StopForever(cActor& actor)
{
    m_bStopped = 1;
    if (m_bRunning) {
        for (cFlowCmdRun& c : m_Cmds) {
            c.m_nRemaining = 0;
        }
        EndGroup(actor);
    }
}
