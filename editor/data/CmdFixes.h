// The upgrade of a command read from an older file: its kind, parameters and
// sub-records are brought to what today's program expects.
#pragma once
#include "framework/Base.h"

class cEdFlowCmd;

#include <climits>

// Applies, in order, every fix for files older than 962 that a file of the
// given version needs. Called by the command's Read before its validation.
// nLastThreshold stops after the fixes for files older than that version
// (the thresholds only grow along the list), so one step can be looked at alone.
void ApplyCmdVersionFixes(cEdFlowCmd& cmd, int nFileVersion, int nLastThreshold = INT_MAX);
