// The game's switch over the shared record classes and the framework: strings
// lose their carriage returns, the failure path posts WM_CLOSE to the main
// window, and the records read by the game's rules.
#pragma once
#include "framework/Base.h"

// Called once at start-up before anything is read.
void UseGameDataRules();
// Puts every switch that UseGameDataRules sets back to the state the shared
// code starts in, the editor's (tests call it between cases).
void UseSharedDataRules();
// Called once the system data is loaded, before the common palette or any stage
// is read: test-play flows stay in a test play or when the project allows them
// always.
void SetGameTestPlay(BOOL bTestPlay);
