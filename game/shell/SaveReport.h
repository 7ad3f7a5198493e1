// The report of a progress save that failed, shared by every save the player
// relies on: a story slot chosen in the menu, the challenge file at a clear.
#pragma once
#include "framework/Base.h"

// Tells the player in a box that the progress could not be saved to lpPath
// (the file that stood there stays), unless the game is already closing on
// an error, which forbids every save and has been told.
void ReportFailedSave(const char* lpPath);
