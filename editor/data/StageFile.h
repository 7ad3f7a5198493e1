// The stage file: its limits, its end marker and the fixes that bring a stage
// read from an older file up to date.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

class cEdStage;

// Closes every stage file from version 173 on, so that an unfinished save shows.
const int STAGE_END_MARKER = 123456789;
const int STAGE_END_MARKER_READ_FROM = 173;
// Files from this version on are checked for it before they are read.
const int STAGE_END_MARKER_CHECKED_FROM = 174;
// The largest stage the settings offer.
const int STAGE_MAX_WIDTH = 512;
const int STAGE_MAX_HEIGHT = 512;

// The fixes for a stage read from a file of the given version, in order.
void ApplyStageFixes(cEdStage& stage, int nFileVersion);

// 1 when the file opens, is of a version that is checked for the end marker
// and does not end with it.
BOOL StageFileLacksEndMarker(const char* lpPath);

// The extension of the stage files this program writes: "stg4_962".
cString GetStageExtension();
