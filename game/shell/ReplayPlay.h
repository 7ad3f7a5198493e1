// The game's two replays (the current play and the one before it) and what the
// stage play and the window thread do with them: recording and playback at
// every frame, the seed of each play, the F1/F2 save keys, the automatic save
// when a play ends, and loading and saving replay files on the window thread.
// The game thread uses the replays while it runs; the window thread only
// while the game thread waits for its request, so no lock is needed.
#pragma once
#include "framework/Base.h"
#include "game/data/Progress.h"
#include "game/shell/Replay.h"

#include <string>

struct GAMEREPLAYS {
    cReplay current;
    cReplay previous;
    // The progress as each play started (saved into its replay file).
    cProgress currentStart;
    cProgress previousStart;
    // The file the game plays (a stage path, or a replay's path in playback).
    std::string strPlayPath;
    // This play has been saved automatically; cleared when a play starts.
    BOOL bAutoSaved = FALSE;
    // Frames left in which a refused F1/F2 stays silent.
    int nKeyCoolDown = 0;
};
extern GAMEREPLAYS g_Replays;

// The game runs a replay back (the title's replay command).
BOOL IsReplayPlayback();
// Plays are recorded: the system data's replay switch, outside playback.
BOOL IsReplayRecording();

// At every set-up of a stage: in playback the replay's seed, its position back
// to the start; otherwise a new seed from the clock and, while recording, the
// current play becomes the previous one and a new current play starts.
// Returns the seed for the logic random generator.
unsigned int BeginReplayPlay();
// Both replays emptied (a new stage outside playback).
void EmptyReplays();

// One frame's first-player words: in playback they come from the replay (1 when
// it is used up, words cleared); while recording they are appended. 0 otherwise.
int TakeReplayFrame(WORD* lpDirection, WORD* lpButtons);

// F1 (this play) or F2 (the one before) held: asks the window thread for the
// save question or the save dialog and waits. 1 when a dialog was shown.
int CheckReplaySaveKeys();
// When a play ends: the automatic save by the player's option.
int AutoSaveCurrentReplay();

// The proposed file name of a replay of the play being played.
void ProposedReplayName(std::string& strOut, BOOL bCleared);
// Window thread: saves the current (0) or previous (1) play to lpPath with the
// loaded stage and that play's start progress. A failure is shown in a box and
// logged, and play goes on.
BOOL SaveChosenReplay(int nPrevious, const char* lpPath);
// Loads a replay file into the current play, the play stage and the progress;
// its path becomes the play path. FALSE, with the message for the player in
// lpWhy and nothing changed, when it cannot be loaded or has no player character.
BOOL LoadReplayForPlay(const char* lpPath, std::string* lpWhy);

// The logic state of one frame, folded into a 64-bit hash (the determinism
// trace): the random generator, the counters and every actor's place and life.
class cStagePlay;
unsigned long long StagePlayStateHash(const cStagePlay& play);
