// The load-error report shared by the project loaders.
#pragma once
#include "framework/Base.h"

// Logs and shows that the project file lpPath could not be loaded: a file newer
// than the program is said so; any other failure points to the "default" folder
// (under the game's read rules it names only the file).
void ShowLoadError(const char* lpPath);
