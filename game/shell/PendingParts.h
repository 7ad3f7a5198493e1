// Stand-ins for what start-up, the main window and the game loop call of
// parts that are still to be built: the scene manager and its scenes, input,
// the player's records and the Direct3D
// device reset. Each stand-in does what can already be done, logs
// once that the rest is not there yet and reports success, so the program
// starts and ends as it will. The parts that build these replace the bodies
// in PendingParts.cpp with calls to the real functions (named beside each).
#pragma once
#include "framework/Base.h"

// The command-parameter definitions (InitCmdParamDefs).
void PendingInitCmdParamDefs();
// "user_data\\Free.dat" and "Replay.dat" loaded (defaults when unreadable);
// at shutdown "Replay.dat" and "Free.dat" saved.
void PendingLoadUserRecords();
void PendingSaveUserRecords();
// The three replay options of System.ini given to the options record.
void PendingApplyReplayOptions();
// The options record's sound volume step (0-10).
int PendingSoundVolumeStep();
// The play progress reset for a new game (cProgress::Reset) and the last
// ranking name emptied.
void PendingResetProgress();
// After a directly started stage: the progress's challenge-start flag cleared
// (the scene manager's part is EnterSingleStage).
void PendingEnterSingleStage();
// The stage-play scene's close request: set, it closes the window again once
// its nested loop has ended; cleared when the player declines to quit.
void PendingSetStagePlayCloseRequest(int bOn);
// The Direct3D device reset (DDRestoreSurface).
void PendingRestoreDevice();
