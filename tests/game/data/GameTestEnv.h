// What the tests of the game's data share: the game's switch undone after each
// test, the last log line, and a project folder in the scratch directory.
#pragma once
#include "framework/Base.h"

// Resets the framework and the shared records to the editor's rules.
void ResetGameDataState();
std::string LastLogLine();
// Creates "data\\" and "data\\database\\" and removes their database files.
void PrepareProjectFolders();
