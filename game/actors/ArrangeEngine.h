// The arrange command: a flow queues a change of one numeric setting of the
// next command it starts, taking the operand from a variable.
#pragma once
#include "framework/Base.h"

class cActor;
class cEdFlowCmd;
class cFlowRun;
class cFlowCmdRun;
struct cFlowArrange;

// Applies one entry to the command record about to run. The record is the
// actor's own copy of its definition, so neither the palette entry it was
// placed from nor other characters placed from it change. Every check that
// fails leaves the record as it was, silently.
void ApplyArrange(cEdFlowCmd& cmd, const cFlowArrange& entry, cActor& actor);
// Every queued entry of the run, in order, to the command that starts.
void ApplyFlowArranges(cFlowRun& run, cFlowCmdRun& cmd, cActor& actor);
// The command's handler (kind 38): queues its five parameters on the flow
// that runs it.
int CmdArrange(cActor& actor, cFlowCmdRun& run);
// Builds the catalogue when it is not built, and installs the handler and
// the runner's arrangement hook.
void InstallArrangeCommands();
