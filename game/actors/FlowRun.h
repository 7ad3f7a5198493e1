// A running flow and its running commands: starting, stepping, stopping,
// pausing, and the dispatch of a command to the handler of its kind.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/EdFlow.h"

class cActor;
class cFlowRun;

const int FLOW_CMD_KINDS = 40;
const int FLOW_TRIGGERS = 27;

enum {
    TRIGGER_ALWAYS = 0,
    TRIGGER_DEATH = 5,
    TRIGGER_BLOCK = 11,
    TRIGGER_BLOCK_VERTICAL = 15,
    TRIGGER_BLOCK_ABOVE = 16,
    TRIGGER_BLOCK_BELOW = 17,
    TRIGGER_BEFORE_START = 25,
    TRIGGER_NONE = 26,
};

enum {
    CMD_KIND_JUMP = 10,
    CMD_KIND_SWORD = 12,
    CMD_KIND_FLOW_CONTROL = 16,
    CMD_KIND_MESSAGE = 19,
    CMD_KIND_ARRANGE = 38,
    CMD_KIND_LOOP = 39,
};

// One change that an arrangement queued for the next command of a flow.
struct cFlowArrange {
    int m_nKind = 0;   // the command kind it changes (family 1: kind + 15)
    int m_nParam = 0;  // parameter number in that kind's catalogue
    int m_nOp = 0;     // assignment operator 0-6
    int m_nSource = 0; // operand: 0 common, 1 stage, 2 character variable
    int m_nVarNo = 0;  // the variable's number
};

// One command animation of a flow, timed by the run's step counter.
struct cAnimSchedule {
    int m_nStart = 0;
    int m_nStart2 = 0;
    short m_sAnime = 0;
    short m_sOffset = 0;
    short m_sLength = 0;
    short m_sTime = 0;
    int m_bHold = 1;
};

class cFlowCmdRun {
public:
    // Ready for the first step: the use time as remaining, flags and phases
    // cleared, and the flow's queued arrangements applied.
    void Reset(cFlowRun& run, cActor& actor);
    // Runs the handler once and counts down; TRUE when finished.
    BOOL Step(cActor& actor);
    // The set-up of the derive-time-or-speed kinds.
    void DeriveTimeOrSpeed(const cEdFlowCmd& cmd, short sClone);

    const cEdFlowCmd* m_pCmd = nullptr;
    int m_bDone = 0;
    int m_nUseTime = 0;
    int m_nRemaining = 0;
    signed char m_cDirSetting = 0;
    int m_nTargetX = 0, m_nTargetY = 0;
    double m_dSpeed = 0;
    int m_nAngle = 0;
    int m_nWork[2] = { 0, 0 };
    cList<std::pair<double, double>> m_History;
    double m_dVelX = 0, m_dVelY = 0;
    int m_nDirResult = 0;
    int m_nCounter = 0;
    int m_bStarted = 0;
    double m_dPhaseX = 0, m_dPhaseY = 0;
    double m_dInertiaLimit = 0;
    int m_nLastDir = 0;
};

class cFlowRun {
public:
    void Start(cActor& actor);
    // One update step; TRUE when the flow has finished.
    BOOL Step(cActor& actor);
    void Stop(cActor& actor);
    void Pause() { m_bPaused = 1; }
    void Resume() { m_bPaused = 0; }
    void StopForever(cActor& actor);

    int Trigger() const { return m_nDefTrigger; }
    int Group() const { return m_nDefGroup; }
    // The definition the run follows, with its trigger and group kept here:
    // the runs are read every step, their definitions lie elsewhere.
    void Bind(cEdFlow* lpDef);
    int CmdCount() const { return (int)m_Cmds.size(); }

    unsigned int m_nDefIndex = 0;
    unsigned int m_nSerial = 0;
    cEdFlow* m_pDef = nullptr;
    BYTE m_cCondLatch = 0;
    cVector<cKeyCond*> m_KeyConds;
    int m_nKeyResult = 0;
    int m_nKeyLatch = 0;
    cVector<cFlowCmdRun> m_Cmds;
    cVector<cAnimSchedule> m_AnimSchedule;
    int m_bRunning = 0;
    int m_bPaused = 0;
    int m_bStopped = 0; // stopped for good
    int m_bDelete = 0;
    int m_nCurrent = 0;
    int m_nStepCount = 0;
    int m_nKeyDir = 0;
    int m_bTriggered = 0;
    int m_bStartedThisFrame = 0;
    int m_bMessageFollows = 0;
    int m_bAbort = 0;
    // Starts so far: a step tells by it whether a command restarted its flow.
    unsigned int m_nStarts = 0;
    cList<cFlowArrange> m_Arranges;

private:
    int m_nDefTrigger = -1;
    int m_nDefGroup = 0;

    void RunBeforeStart(cActor& actor);
    void EndGroup(cActor& actor);
    static BOOL IsWaitingMessage(const cEdFlowCmd* lpCmd);
};

// A command handler: the actor and the instance; what it returns is ignored.
typedef int (*tCmdHandler)(cActor& actor, cFlowCmdRun& run);
// A kind's set-up, called once when the instance is built.
typedef void (*tCmdSetup)(cFlowCmdRun& run, cActor& actor);

// The handler and set-up of a family-0 kind. The tables start with the
// runner's own (do nothing; derive time or speed for the four straight
// movement kinds); the command subsystems install theirs. A kind outside
// 0..39 is refused.
tCmdHandler GetCmdHandler(int nKind);
BOOL SetCmdHandler(int nKind, tCmdHandler fn);
tCmdSetup GetCmdSetup(int nKind);
BOOL SetCmdSetup(int nKind, tCmdSetup fn);
// Puts both tables back to the runner's own entries.
void ResetCmdTables();

// The family-0 kind a command runs as (a list command of family 1 runs the
// flow kind 15 higher), or -1 when its family or kind is outside the tables.
int GetRunKindOfFamily(const cEdFlowCmd& cmd);
inline int GetRunKind(const cEdFlowCmd& cmd)
{
    // The flow family runs its own kinds (asked for at every step).
    if (cmd.m_nFamily == CMD_FAMILY_FLOW) {
        const int nKind = cmd.m_nKind;
        return nKind >= 0 && nKind < CMD_KIND_COUNT && nKind < FLOW_CMD_KINDS ? nKind : -1;
    }
    return GetRunKindOfFamily(cmd);
}

// Applies the queued arrangements of a flow to a command that starts; the
// arrangement engine installs it (none: the queue is only emptied).
typedef void (*tApplyArranges)(cFlowRun& run, cFlowCmdRun& cmd, cActor& actor);
void SetApplyArranges(tApplyArranges fn);

int DoNothing(cActor& actor, cFlowCmdRun& run);
// The set-up of the kinds whose time or speed follows from the distance.
void SetupDeriveTimeOrSpeed(cFlowCmdRun& run, cActor& actor);
// Parameter i of a command, 0 when the command has no such parameter.
int CmdParam(const cEdFlowCmd* lpCmd, int i);
