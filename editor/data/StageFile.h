// The stage file: its limits, its end marker and the fixes that bring a stage
// read from an older file up to date.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

class cEdStage;

// Closes every stage file from version 173 on, so that an unfinished save shows.
const int STAGE_END_MARKER = 123456789;
// The largest stage the settings offer.
const int STAGE_MAX_WIDTH = 512;
const int STAGE_MAX_HEIGHT = 512;

// The fixes for a stage read from a file of the given version, in order.
void ApplyStageFixes(cEdStage& stage, int nFileVersion);

// The extension of the stage files this program writes: "stg4_962".
cString GetStageExtension();
