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
// Every entry of the player's own list, in order, to a list command that
// starts (the list is not emptied here).
void ApplyPlayerArranges(cEdFlowCmd& cmd, cActor& player);
// The command's body: an item-list command queues its five parameters on the
// first player's list, a flow command on the flow that runs it.
void DoArrange(cActor& actor, const cEdFlowCmd& cmd);
// The command's handler (kind 38).
int CmdArrange(cActor& actor, cFlowCmdRun& run);
// Builds the catalogue when it is not built, and installs the handler and
// the runner's arrangement hook.
void InstallArrangeCommands();
