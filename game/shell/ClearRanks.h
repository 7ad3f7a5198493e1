// Where a cleared stage's results would enter the rankings of the stage.
#pragma once
#include "framework/Base.h"

class cStagePlay;
class cRanking;

// For each of the five tables that both the play mode's ranking settings and
// the stage's ranking switches use: the row the clear's value would take in
// the loaded ranking set (-1 when none); a row sets the new-entry flag.
// Nothing unless the stage-clear step asked for positions.
void FindClearRanks(cStagePlay& play, int nPlayMode, const cRanking& ranking);
