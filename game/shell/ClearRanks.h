// Where a cleared stage's results would enter the rankings of the stage.
#pragma once
#include "framework/Base.h"

#include <string>

class cStagePlay;
class cRanking;

// For each of the five tables that both the play mode's ranking settings and
// the stage's ranking switches use: the row the clear's value would take in
// the loaded ranking set (-1 when none); a row sets the new-entry flag.
// Nothing unless the stage-clear step asked for positions.
void FindClearRanks(cStagePlay& play, int nPlayMode, const cRanking& ranking);

class cPauseHost;

// The clear screen's registration modes (the player options): 0 and 1 offer
// F3 while the clear screen shows, 2 and 3 register when it is left with the
// decide key; 1 and 3 take the options' fixed name, 0 and 2 ask for one.
BOOL RankingByF3Key();
BOOL RankingOnLeave();
// The F3 hint is shown: some table takes the result and F3 registers.
BOOL ShowsRankingHint(const cStagePlay& play);

// Asks the player for the name (offered and returned in strName).
typedef void (*LPRANKINGNAMEASKER)(std::string& strName);
// Replaces the asking (tests); null restores the name dialog.
void SetRankingNameAsker(LPRANKINGNAMEASKER lpAsk);

// Enters the clear's results into the stage's rankings once: nothing when
// rankings are off for the play, no table takes the result or it was entered
// already. The name, sound 16, each new row, the ranking file saved, then the
// tables shown on the ranking thread (the play screen frozen behind them)
// until the decide key; the calling game thread waits meanwhile.
void EnterClearRanking(cStagePlay& play, cPauseHost& host);
// The ranking display's frame loop on the calling thread (it has a message
// queue): the shown table with the play's new row marked, the page button to
// the next table the play mode uses, decide (or WM_QUIT, or the close
// request) to end; 1.
int RunRankingLoop(cPauseHost& host, const cStagePlay& play);
// The clear screen's keys before its frame: the replay-save keys (nonzero:
// they took the frame) and, with registration by F3, the F3 key.
int ClearScreenKeys(cStagePlay& play, cPauseHost& host);
// The clear screen's result window from its 200th count on, while rankings
// are on and the stage waits for the key; the F3 hint while it is offered.
void DrawClearScreenRanking(const cStagePlay& play, BOOL bCounted);
