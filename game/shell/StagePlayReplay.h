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
// After the frame: the cleared flag and the automatic save when the play
// reached a clear or the game is over; the determinism trace of the frame.
void ReplayAfterFrame(cStagePlay& play, int nOldState, BOOL bPlayed);
