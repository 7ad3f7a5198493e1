// The parts of the play screen's layout that do not need a drawing device:
// where the hint line stands, how much of a gauge is filled, and the texts of
// the status bar.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

const int HINT_Y = 456;
// The x of a hint of nBytes single-width characters (8 pixels each), centred.
int HintX(const char* lpText);
// The filled width of a gauge of nWidth pixels: value x width / maximum,
// within 0..width; empty when the maximum is 0 or less.
int GaugeFill(int nValue, int nMaximum, int nWidth);
// The status bar's number for the lives: "-" when unlimited.
cString LivesText(const char* lpLabel, int nLives);
// Whether a status value counts as low: at most the threshold, or with the
// percent flag, the threshold at least value x 100 / maximum.
BOOL IsStatusLow(int nValue, int nMaximum, int nThreshold, BOOL bPercent);
