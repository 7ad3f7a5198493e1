#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "game/actors/StageServices.h"

#include <climits>
#include <deque>

namespace {

int ClampToInt(long long n)
{
    if (n > INT_MAX) {
        return INT_MAX;
    }
    if (n < INT_MIN) {
        return INT_MIN;
    }
    return (int)n;
}

bool g_bExpandLogged = false;

} // namespace

BOOL IsLoopCommand(const cEdFlowCmd& cmd)
{
    return (cmd.m_nFamily == CMD_FAMILY_FLOW && cmd.m_nKind == CMD_LOOP)
        || (cmd.m_nFamily == CMD_FAMILY_ITEM && cmd.m_nKind == CMD_LOOP - FLOW_CMD_KIND_OFFSET);
}

void ExpandLoops(cVector<cEdFlowCmd>& cmds)
{
    // Expanding the first loop leaves no loop before it, so the commands are
    // taken from the front of what is left: a loop puts its repeated block
    // back in front, anything else is done. The work is on positions into
    // the original commands; the records are copied once at the end.
    std::deque<int> rest;
    for (size_t i = 0; i < cmds.size(); i++) {
        rest.push_back((int)i);
    }
    std::vector<int> done;
    done.reserve(cmds.size());
    bool bAny = false;
    while (!rest.empty()) {
        const int nFirst = rest.front();
        rest.pop_front();
        if (!IsLoopCommand(cmds[nFirst])) {
            done.push_back(nFirst);
            continue;
        }
        bAny = true;
        const cEdFlowCmd& loop = cmds[nFirst];
        long long times = CmdParam(&loop, 0);
        long long n = CmdParam(&loop, 1);
        if (times < 1) {
            times = 1;
        }
        if (n < 0) {
            n = 0;
        }
        if (n > (long long)rest.size()) {
            n = (long long)rest.size();
        }
        if (n > 0 && times > 1) {
            // The whole list with the loop still in it.
            const long long nSize = (long long)(done.size() + rest.size()) + 1;
            long long room = (long long)MAX_EXPANDED_COMMANDS - nSize;
            long long extra = room > 0 ? room / n : 0;
            if (times - 1 > extra) {
                LogOnce(g_bExpandLogged, "A loop of %lld x %lld commands is cut to %d commands", times, n,
                        MAX_EXPANDED_COMMANDS);
                times = extra + 1;
            }
            const std::vector<int> block(rest.begin(), rest.begin() + n);
            for (long long t = 1; t < times; t++) {
                rest.insert(rest.begin(), block.begin(), block.end());
            }
        }
    }
    if (!bAny) {
        return;
    }
    cVector<cEdFlowCmd> out;
    out.reserve(done.size());
    for (int i : done) {
        out.push_back(cmds[i]);
    }
    cmds.swap(out);
}

void cActor::BuildRun(cFlowRun& run, const cEdFlow& flow)
{
    const cPlayConstants& k = Stage().Constants();
    run.m_nSerial = (unsigned int)m_nFlowSerial;
    m_nFlowSerial++;
    run.m_KeyConds.clear();
    run.m_Cmds.clear();
    run.m_Cmds.resize(flow.m_vecCmd.size());
    for (size_t i = 0; i < flow.m_vecCmd.size(); i++) {
        const cEdFlowCmd& cmd = flow.m_vecCmd[i];
        cFlowCmdRun& c = run.m_Cmds[i];
        c.m_pCmd = &cmd;
        long long t = ((long long)cmd.m_nTimePerClone * m_sClone + cmd.m_nTime) * k.m_nSteps * 6;
        c.m_nUseTime = ClampToInt(t);
        if (const cEdMove* m = cmd.m_move.Get()) {
            c.m_dSpeed = ((double)m->m_nSpeedPerClone * m_sClone + m->m_nSpeed) * 0.1 / k.m_dTime;
            if (m->m_bInertia) {
                c.m_dInertiaLimit = m->m_nMaxSpeed * 0.1 / k.m_dTime;
            }
            c.m_cDirSetting = m->m_nDirection;
        }
        int nKind = GetRunKind(cmd);
        if (tCmdSetup fn = GetCmdSetup(nKind)) {
            fn(c, *this);
        }
    }
}

void cActor::BuildAnimSchedule(cFlowRun& run)
{
    run.m_AnimSchedule.clear();
    cStageServices& stage = Stage();
    const int S = stage.Constants().m_nSteps;
    int t = 0;
    for (size_t i = 0; i < run.m_Cmds.size(); i++) {
        const cEdFlowCmd* lpCmd = run.m_Cmds[i].m_pCmd;
        if (!lpCmd) {
            continue;
        }
        const cEdMove* m = lpCmd->m_move.Get();
        const int a = lpCmd->m_nAnime;
        if ((!m || m->m_nAnimeKind == 2) && a != 0) {
            const int len = stage.AnimeLength(a);
            long long L = (long long)len * S;
            const int nKind = GetRunKind(*lpCmd);
            const int bHold = (nKind == CMD_KIND_JUMP || nKind == CMD_KIND_SWORD) ? 0 : 1;
            cAnimSchedule e;
            e.m_sAnime = (short)a;
            e.m_sTime = (short)(lpCmd->m_nTime * 6);
            e.m_bHold = bHold;
            bool bPlaced = false;
            for (int j = (int)i - 1; j >= 0; j--) {
                const cFlowCmdRun& prev = run.m_Cmds[j];
                if (prev.m_pCmd && prev.m_pCmd->m_bParallel) {
                    continue;
                }
                L -= prev.m_nUseTime;
                if (L <= 0) {
                    e.m_nStart = e.m_nStart2 = ClampToInt((long long)t - (long long)len * S);
                    e.m_sOffset = 0;
                    e.m_sLength = (short)len;
                    bPlaced = true;
                    break;
                }
            }
            if (!bPlaced) {
                int f = S > 0 ? t / S : 0;
                if (f > len) {
                    f = len;
                }
                e.m_nStart = e.m_nStart2 = 0;
                e.m_sOffset = (short)f;
                e.m_sLength = (short)(len - f);
            }
            run.m_AnimSchedule.push_back(e);
        }
        if (!lpCmd->m_bParallel) {
            t = ClampToInt((long long)t + run.m_Cmds[i].m_nUseTime);
        }
    }
}

int cActor::SetFlows(const cVector<cEdFlow>& flows, BOOL bInsert, int nIndex)
{
    int first = 0;
    int nGiven = 0;
    if (!bInsert) {
        // The actor's own list: expanded where it stands.
        cVector<cEdFlow>& own = m_Def.m_vFlow;
        if (&flows != &own) {
            own = flows;
        }
        for (cEdFlow& f : own) {
            ExpandLoops(f.m_vecCmd);
        }
        m_FlowRuns.clear();
        m_FlowRuns.resize(own.size());
        nGiven = (int)own.size();
    } else {
        cVector<cEdFlow> copies = flows;
        for (cEdFlow& f : copies) {
            ExpandLoops(f.m_vecCmd);
        }
        nGiven = (int)copies.size();
        cVector<cEdFlow>& own = m_Def.m_vFlow;
        if (nIndex != -1 && nIndex >= 0 && nIndex < (int)own.size()) {
            first = nIndex;
            own.insert(own.begin() + first, copies.begin(), copies.end());
            m_FlowRuns.insert(m_FlowRuns.begin() + first, copies.size(), cFlowRun());
        } else {
            first = (int)own.size();
            own.insert(own.end(), copies.begin(), copies.end());
            m_FlowRuns.resize(own.size());
        }
    }
    for (int j = 0; j < nGiven; j++) {
        cFlowRun& r = m_FlowRuns[first + j];
        cEdFlow& flow = m_Def.m_vFlow[first + j];
        r.m_nDefIndex = (unsigned int)(first + j);
        r.Bind(&flow);
        BuildRun(r, flow);
        if (bInsert) {
            r.m_nKeyLatch = !flow.m_bRepeatWhileHeld;
        }
    }
    RebindFlowRuns();
    if (nGiven == 0) {
        return 0;
    }
    for (int j = 0; j < nGiven; j++) {
        BuildAnimSchedule(m_FlowRuns[first + j]);
    }
    return nGiven;
}

void cActor::RebindFlowRuns()
{
    cVector<cEdFlow>& own = m_Def.m_vFlow;
    if (m_FlowRuns.size() != own.size()) {
        // Runs and definitions always grow and shrink together; a mismatch
        // would leave runs without a definition.
        static bool s_bLogged = false;
        LogOnce(s_bLogged, "Object %d: %u flow runs for %u flows", m_nId, (unsigned)m_FlowRuns.size(),
                (unsigned)own.size());
        m_FlowRuns.resize(own.size());
    }
    for (size_t i = 0; i < m_FlowRuns.size(); i++) {
        cFlowRun& r = m_FlowRuns[i];
        cEdFlow& f = own[i];
        r.m_nDefIndex = (unsigned int)i;
        r.Bind(&f);
        r.m_KeyConds.resize(f.m_vecKeyCond.size());
        for (size_t k = 0; k < f.m_vecKeyCond.size(); k++) {
            r.m_KeyConds[k] = &f.m_vecKeyCond[k];
        }
        if (r.m_Cmds.size() != f.m_vecCmd.size()) {
            r.m_Cmds.resize(f.m_vecCmd.size());
        }
        for (size_t k = 0; k < f.m_vecCmd.size(); k++) {
            r.m_Cmds[k].m_pCmd = &f.m_vecCmd[k];
        }
    }
}

void cActor::CopyFlowRuns(const cVector<cFlowRun>& src)
{
    m_FlowRuns = src;
    RebindFlowRuns();
}

void cActor::RemoveFlow(int nRun)
{
    if (nRun < 0 || nRun >= (int)m_FlowRuns.size()) {
        return;
    }
    cFlowRun& r = m_FlowRuns[nRun];
    r.Stop(*this);
    RemoveAnimsOfFlow(r.m_nSerial);
    unsigned int nDef = r.m_nDefIndex;
    if (nDef < m_Def.m_vFlow.size()) {
        m_Def.m_vFlow.erase(m_Def.m_vFlow.begin() + nDef);
    }
    if (nDef < m_FlowRuns.size()) {
        m_FlowRuns.erase(m_FlowRuns.begin() + nDef);
    }
    RebindFlowRuns();
}

int cActor::RemoveFlows(int nId)
{
    if (nId == 0) {
        for (cFlowRun& r : m_FlowRuns) {
            r.Stop(*this);
        }
        m_FlowRuns.clear();
        m_Def.m_vFlow.clear();
        m_Anims.clear();
        RebindFlowRuns();
        return 0;
    }
    if (nId < 1 || nId > 255) {
        return -1;
    }
    int nFirst = -1;
    for (size_t i = 0; i < m_FlowRuns.size();) {
        cFlowRun& r = m_FlowRuns[i];
        if (r.m_pDef && (unsigned char)r.m_pDef->m_nId == nId) {
            if (nFirst < 0) {
                nFirst = (int)i;
            }
            RemoveFlow((int)i);
        } else {
            i++;
        }
    }
    return nFirst;
}

void cActor::ResetFlowFlags()
{
    for (cFlowRun& r : m_FlowRuns) {
        r.m_bTriggered = 0;
    }
    for (cFlowRun& r : m_FlowRuns) {
        r.m_bStartedThisFrame = 0;
    }
    for (char& c : m_GroupHold) {
        c = 0;
    }
}

int cActor::FirstPressedKey(const cActorInput& input)
{
    for (int i = 0; i < KEY_DIR_ENTRIES; i++) {
        if (input.IsPressed(i)) {
            return i;
        }
    }
    return 0;
}

int cActor::RunCommand(cFlowCmdRun& cmd)
{
    if (!cmd.m_pCmd) {
        return 0;
    }
    int nKind = GetRunKind(*cmd.m_pCmd);
    tCmdHandler fn = GetCmdHandler(nKind);
    if (!fn) {
        static bool s_bLogged = false;
        LogOnce(s_bLogged, "Command of family %d kind %d has no handler", cmd.m_pCmd->m_nFamily, cmd.m_pCmd->m_nKind);
        return 0;
    }
    return fn(*this, cmd);
}

void cActor::TriggerFlows(int e, cActor* lpTarget, int nFlowId)
{
    cStageServices& stage = Stage();
    stage.m_pCurActor = this;
    const BOOL b734 = stage.Compat(COMPAT_CONTINUOUS_FLOW_734);
    const BOOL b523 = stage.Compat(COMPAT_CONDITIONS_523);
    const BOOL b860 = stage.Compat(COMPAT_MOMENTARY_860);
    // Without the old continuous-flow rule nothing below the trigger test
    // changes a busy flow, so it is passed over before its definition is read.
    const BOOL bMarkFirst = b734 && !b523;
    for (size_t i = 0; i < m_FlowRuns.size(); i++) {
        cFlowRun& r = m_FlowRuns[i];
        if (!bMarkFirst && (r.m_bRunning || r.m_bPaused || r.m_bStopped || r.m_bStartedThisFrame)) {
            continue;
        }
        if (!r.m_pDef || r.Trigger() != e) {
            continue;
        }
        const cEdFlow* f = r.m_pDef;
        if (bMarkFirst) {
            if (r.m_bTriggered) {
                continue;
            }
            r.m_bTriggered = 1;
        }
        if (r.m_bRunning || r.m_bPaused || r.m_bStopped || r.m_bStartedThisFrame) {
            continue;
        }
        const int g = r.Group();
        if (e == TRIGGER_ALWAYS && g != 0 && (m_GroupBlock.At(g) || m_GroupHold.At(g))) {
            continue;
        }
        if (nFlowId >= 1 && (unsigned char)f->m_nId != nFlowId) {
            continue;
        }
        if (!b734 && !b523) {
            if (r.m_bTriggered) {
                continue;
            }
            if (b860) {
                r.m_bTriggered = 1;
            }
        }
        const int nSlot = f->m_nTargetSlot;
        const BOOL bBind = f->m_bTargetFromTrigger && lpTarget && nSlot >= 0 && nSlot < ACTOR_TARGET_SLOTS;
        cActor* lpOld = bBind ? GetTargetSlot(nSlot) : nullptr;
        if (bBind) {
            SetTargetSlot(nSlot, lpTarget);
        }
        BOOL bPass = stage.CheckFlowConditions(*this, r) && KeyConditions(r);
        stage.m_pCurActor = this;
        if (!bPass) {
            if (bBind) {
                SetTargetSlot(nSlot, lpOld);
            }
            continue;
        }
        if (!b860) {
            r.m_bTriggered = 1;
        }
        int nPlayer = m_nControl == CONTROL_COMPUTER ? 0 : m_nPlayerNo;
        r.m_nKeyDir = FirstPressedKey(stage.Input(nPlayer));
        r.Start(*this);
        stage.m_pCurActor = this;
    }
    stage.m_pCurActor = nullptr;
    stage.m_pCurRun = nullptr;
    stage.m_pCurCmd = nullptr;
}

void cActor::BeginFlowUpdate(BOOL bFollowScroll)
{
    cStageServices& stage = Stage();
    stage.m_pCurActor = this;
    stage.ClearDeathCheck();
    const cScroll& sx = stage.ScrollX();
    const cScroll& sy = stage.ScrollY();
    m_dSpeedX = bFollowScroll && !sx.m_bAtLimit ? sx.m_dAutoSpeed : 0;
    if (m_nFlying) {
        m_dSpeedY = bFollowScroll && !sy.m_bAtLimit ? sy.m_dAutoSpeed : 0;
    }
    m_nBrakeX = m_nBrakeY = 1;
    m_nNoGravity = m_nHidden = m_nMoved = m_nMotion = m_nMotionLevel = 0;
    if (m_nSettleSteps > 0) {
        m_nSettleSteps--;
    }
}

void cActor::SelectMotionPattern()
{
    cAnimPattern& seq = m_Graphic.m_Pattern;
    if (seq.GetPatternCount() == 0) {
        return;
    }
    // Asked for every sub-step: the motion already shown runs on.
    if (m_nMoved) {
        seq.Change(m_nMotion, TRUE);
    } else if (m_dMoveX == 0 && m_dMoveY == 0) {
        seq.Change(m_nFlying ? 2 : 0, TRUE);
    }
}

void cActor::MarkGroupEnded(int nGroup)
{
    if (nGroup <= 0 || nGroup >= ACTOR_GROUPS) {
        return;
    }
    if ((int)m_GroupEnded.size() < ACTOR_GROUPS) {
        m_GroupEnded.resize(ACTOR_GROUPS, 0);
    }
    m_GroupEnded[nGroup] = 1;
    m_bAnyGroupEnded = 1;
}

void cActor::ClearEndedGroups()
{
    if (!m_bAnyGroupEnded) {
        return;
    }
    for (int g = 1; g < ACTOR_GROUPS && g < (int)m_GroupEnded.size(); g++) {
        if (m_GroupEnded[g]) {
            if (g < (int)m_GroupBlock.size()) {
                m_GroupBlock[g] = 0;
            }
            if (g < (int)m_GroupHold.size()) {
                m_GroupHold[g] = 0;
            }
            m_GroupEnded[g] = 0;
        }
    }
    m_bAnyGroupEnded = 0;
}

int cActor::StepFlowRuns(BOOL bDeathPass, const std::function<void()>& afterFlows)
{
    cStageServices& stage = Stage();
    StartCommandAnims();
    int nResult = 0;
    for (size_t i = 0; i < m_FlowRuns.size(); i++) {
        cFlowRun& r = m_FlowRuns[i];
        if (!r.m_bRunning) {
            continue;
        }
        const int nTrigger = r.Trigger();
        if (r.m_Cmds.empty()) {
            r.Stop(*this);
        } else if (!r.m_bPaused && !r.m_bStopped && !(bDeathPass && nTrigger != TRIGGER_DEATH)) {
            if (r.Step(*this) && i < m_FlowRuns.size()) {
                m_FlowRuns[i].Stop(*this);
            }
        } else {
            continue;
        }
        if (m_nRemoved || (!bDeathPass && nTrigger != TRIGGER_DEATH && m_nHp <= 0)) {
            nResult = 1;
            break;
        }
    }
    stage.m_pCurActor = nullptr;
    stage.m_pCurRun = nullptr;
    stage.m_pCurCmd = nullptr;
    if (afterFlows) {
        afterFlows();
    }
    bool bErased = false;
    for (size_t i = 0; i < m_FlowRuns.size();) {
        if (m_FlowRuns[i].m_bDelete) {
            RemoveAnimsOfFlow(m_FlowRuns[i].m_nSerial);
            m_Def.m_vFlow.erase(m_Def.m_vFlow.begin() + i);
            m_FlowRuns.erase(m_FlowRuns.begin() + i);
            bErased = true;
        } else {
            i++;
        }
    }
    if (bErased) {
        RebindFlowRuns();
    }
    ClearEndedGroups();
    return nResult;
}

// ---- command animations ---------------------------------------------------

void cActor::StartCommandAnims()
{
    cStageServices& stage = Stage();
    for (cFlowRun& r : m_FlowRuns) {
        if (!r.m_bRunning || r.m_bPaused) {
            continue;
        }
        for (const cAnimSchedule& e : r.m_AnimSchedule) {
            if (e.m_nStart != r.m_nStepCount) {
                continue;
            }
            const cAnimPatternTable* lpTable = stage.AnimePatterns(e.m_sAnime);
            if (!lpTable) {
                // No such animation in the database: nothing to show, and an
                // instance without frames would never end.
                continue;
            }
            cAnimPatternTable table = *lpTable;
            if (e.m_sTime > 1 && e.m_bHold && !table.empty()) {
                for (cAnimPatternRow& row : table[0]) {
                    if (row.m_nFlag != 0 && row.m_nValue >= 0) {
                        row.m_nDuration += e.m_sTime - 1;
                        break;
                    }
                }
            }
            cActorAnim anim;
            anim.m_nAnime = e.m_sAnime;
            anim.m_bStarted = 1;
            anim.m_nCountdown = e.m_sLength;
            anim.m_nCount2 = e.m_sTime;
            anim.m_nSerial = r.m_nSerial;
            if (!table.empty()) {
                anim.m_Seq.SetPatterns(table);
                anim.m_Seq.Select(0, TRUE);
            }
            for (int k = 0; k < e.m_sOffset; k++) {
                anim.m_Seq.Tick();
            }
            m_Anims.push_front(anim);
        }
    }
}

void cActor::RemoveAnimsOfFlow(unsigned int nSerial)
{
    m_Anims.remove_if([nSerial](const cActorAnim& a) { return a.m_nSerial == nSerial; });
}

void cActor::RemoveAnimsWithId(int nAnime)
{
    m_Anims.remove_if([nAnime](const cActorAnim& a) { return a.m_nAnime == nAnime; });
}

void cActor::PauseAnimsOfFlow(unsigned int nSerial)
{
    const BOOL b903 = Stage().Compat(COMPAT_PAUSE_ANIMS_903);
    for (auto it = m_Anims.begin(); it != m_Anims.end();) {
        if (it->m_nSerial != nSerial) {
            ++it;
            continue;
        }
        if (b903 && (long long)it->m_nCount2 + it->m_nCountdown - 1 < 0) {
            it = m_Anims.erase(it);
        } else {
            it->m_bPaused = 1;
            ++it;
        }
    }
}

void cActor::ResumeAnimsOfFlow(unsigned int nSerial)
{
    for (cActorAnim& a : m_Anims) {
        if (a.m_nSerial == nSerial) {
            a.m_bPaused = 0;
        }
    }
}

int cActor::CurrentAnimValue(BOOL bNoTick)
{
    // The sequencer's end of a sequence.
    const int SEQUENCE_END = -4;
    if (!bNoTick) {
        m_Graphic.m_Pattern.Tick();
        for (auto it = m_Anims.begin(); it != m_Anims.end();) {
            if (it->m_bPaused) {
                ++it;
                continue;
            }
            if (it->m_Seq.Tick() == SEQUENCE_END) {
                it = m_Anims.erase(it);
            } else {
                it->m_nCountdown--;
                ++it;
            }
        }
    }
    if (m_Anims.empty()) {
        return m_Graphic.m_Pattern.GetValue();
    }
    int best = INT_MAX;
    cActorAnim* lpChosen = nullptr;
    bool bLocked = false;
    for (cActorAnim& a : m_Anims) {
        if (a.m_bPaused) {
            continue;
        }
        if (bLocked) {
            if (a.m_nCountdown <= 0 && best <= 0 && a.m_nCountdown > best) {
                lpChosen = &a;
            }
            best = a.m_nCountdown;
        } else if (a.m_bStarted) {
            if (a.m_nCountdown <= 0 && best <= 0) {
                lpChosen = &a;
                best = a.m_nCountdown;
                bLocked = true;
            } else if (a.m_nCountdown < best) {
                lpChosen = &a;
                best = a.m_nCountdown;
            }
        } else {
            if (!lpChosen) {
                lpChosen = &a;
            }
            best = INT_MAX;
        }
    }
    return lpChosen ? lpChosen->m_Seq.GetValue() : m_Graphic.m_Pattern.GetValue();
}
