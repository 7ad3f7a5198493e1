// Loading the project at start-up, the upgrade pass that rewrites older files
// in the current format, the last stage, and the search for the game program.
#pragma once
#include "framework/Base.h"
#include "framework/Dib.h"

// Where the upgrade pass keeps a copy of each file it rewrites, under the
// file's own relative path. Beside "data_backup\\" (which the start-up backup
// replaces whole), so the copies outlive later backups.
const char UPGRADE_BACKUP_FOLDER[] = "data_upgrade_backup\\";

// The project files in load order; 1 when all loaded. A failure has been
// shown (the file named) and the rest is not read.
BOOL LoadProject();
// Rewrites the database files, the system data and the world map when they
// are older than the program, each after a copy of it was kept in the
// upgrade backup folder (a file whose copy could not be made is left as it is).
void ResaveOldProjectFiles();
// Opens the configuration's last stage; an empty path leaves the stage as it
// is. 1 when a stage was loaded.
BOOL LoadLastStage(const char* lpPath);
// The game program's path in lpPath (MAX_PATH bytes); empty and 0 when none.
BOOL FindGameProgram(char* lpPath);
// The picture of the palette windows, read by the project load.
extern cDib g_PalettePicture;
