// The stage-play scene's replay steps: what each set-up, each frame of play
// and each end of a play do with the game's replays.
#pragma once
#include "framework/Base.h"

class cStagePlay;

// Hooks the replay into every set-up of the play: the seed, the new play's
// replay, and the automatic save of the play that a restart ends.
void AttachReplay(cStagePlay& play);
// Before a frame of play: the F1/F2 save keys, then the frame's words from or
// into the replay. 1 when the frame ends here (a save dialog ran, or the
// replay played back to its end and starts again).
int ReplayFrame(cStagePlay& play, WORD* lpDirection, WORD* lpButtons);
// The start of a frame of play in its order: the window's close request
// (passed on), the pause key (lpPauseKey, which starts the pause menu), then
// ReplayFrame. 1 when the frame ends here; a declined quit thus leaves
// neither a recorded nor a played frame.
int StartPlayFrame(cStagePlay& play, BOOL (*lpPauseKey)(void* lpContext), void* lpContext, WORD* lpDirection,
                   WORD* lpButtons);
// After the frame: the cleared flag and the automatic save when the play
// reached a clear or the game is over; the determinism trace of the frame.
void ReplayAfterFrame(cStagePlay& play, int nOldState, BOOL bPlayed);

// The replay that follows in playback. Without bExplicit the step is the
// playback order's (+1 for orders 0 and 1, 0 for order 2). With the replay
// list in use, entries and a step: the list's next entry whose file exists
// becomes the free-play path and is marked for loading (1); none existing
// closes the game (-1). Otherwise the same replay runs again from its start
// values (0).
int NextReplay(BOOL bExplicit, int nStep);
// Whether a replay was marked for loading and not loaded yet.
BOOL IsNewReplayMarked();
// A replay chosen otherwise (the list, the open dialog) takes the mark's place.
void ForgetMarkedReplay();
// Loads the marked replay (its stage, progress and backgrounds); the play's
// old objects must be gone or about to be set up again. FALSE, with the game
// closing, when it cannot be loaded.
BOOL LoadMarkedReplay();
// NextReplay, the marked replay loaded, and the stage set up again from its
// start (banner): the end of a replay's playback and the pause menu's next
// and previous replay. FALSE when the game is closing.
BOOL PlayNextReplay(cStagePlay& play, BOOL bExplicit, int nStep);
