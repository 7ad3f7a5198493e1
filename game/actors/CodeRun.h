// The code-execution command: evaluating one line of the author's code
// against the character that runs it.
#pragma once
#include "framework/Base.h"

class cActor;
class cFlowCmdRun;

// Evaluates the text for the actor: 1 on success, 0 when any error occurred.
// Every error's message goes to the stage's error reporter.
int RunCode(const char* lpText, cActor& actor);

// The command's handler (kind 37) and its installation.
int CmdRunCode(cActor& actor, cFlowCmdRun& run);
void InstallCodeCommand();
