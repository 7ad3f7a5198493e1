// Flow pieces of the determinism tests (the headless play and the real game's
// replay run): a flow that takes the play's random numbers, and code commands.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdFlow.h"

// A flow run whenever a random draw passes (variable 1 <= a draw of 0..100)
// whose code draws again (C1 = rand(0, 100) + rand(0, 3)); the caller adds
// what else it does. cScope: 'C' common variable 1, 'S' stage variable 1.
cEdFlow MakeRandomDrawFlow(char cScope);
// A code command of the text, lasting nTime.
cEdFlowCmd MakeCodeCommand(const char* lpText, int nTime = 0);
