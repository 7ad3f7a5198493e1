// The stage editor's file commands: open, new, save (over the open file or
// under a new name) and test play.
#pragma once
#include "framework/Base.h"

// The open command: 1 when a stage was opened. A stage that cannot be read
// is reported and the open stage stays as it was.
BOOL OpenStageCommand(HWND hOwner);
// Opens the stage file (relative to the project folder) into the editor.
BOOL OpenStageFile(HWND hOwner, const char* lpPath);
// Saves the open stage; bOverwrite over its own file when it has one of the
// current extension, else under a name chosen in the save dialog. 1 when the
// stage is saved (or had nothing to save), 0 when cancelled or failed.
BOOL SaveStage(HWND hOwner, BOOL bOverwrite);
// Writes the stage to lpPath under the path's own name, keeping a copy of the
// old file in the work folder while it is written. 1 on success; on failure
// the old file is as it was and the failure has been shown.
BOOL WriteStageOver(HWND hOwner, const char* lpPath);
// Saves the stage under lpNewPath (a save-as); the old file's fate follows
// the project options when the two paths differ only in their extensions.
BOOL WriteStageAs(HWND hOwner, const char* lpNewPath);

// Makes a new stage: palette mode 0 keeps the template's palettes, 1 empties
// them, 2 takes the common palette's lists, 3 imports lpPaletteFile. 1 when a
// stage was made; else the open stage stays as it was.
BOOL NewStage(HWND hOwner, int nPaletteMode, const char* lpTemplate, const char* lpPaletteFile);
// Imports a stage palette file into the open stage; a file that cannot be
// read is reported and the stage keeps its palette.
BOOL ImportStagePalette(HWND hOwner, const char* lpPath);

// Writes the common palette when it has unsaved changes (a failure is
// shown and it stays marked changed). 1 when nothing is left unsaved.
BOOL SaveChangedCommonPalette();

// Test play: saves the stage and the common palette and starts the game program with its path and
// SW_SHOW. 1 when the game was started.
BOOL StartTestPlay(HWND hOwner);
// The game process of the running test play (null when none); notices are
// taken only from its windows.
HANDLE GetTestPlayProcess();
void EndTestPlay();
