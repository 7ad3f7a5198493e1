// Backups of the project's edit data: "data\\" to "data_backup\\" and
// "e_data\\" to "e_data_backup\\". A backup is built beside the old one and
// replaces it only when complete, so a failure keeps the previous backup.
#pragma once
#include "framework/Base.h"

// FALSE (and nothing touched) after an internal error or without "data\\".
// Shows the progress window meanwhile.
BOOL BackupData(HWND hOwner);
// The same for "e_data\\", without a progress window.
BOOL BackupEditorData(HWND hOwner);

// The progress window belongs to the dialog layer, which builds on this one:
// it installs itself here. Without it the backup runs without a window.
typedef void (*BACKUPPROGRESSOPEN)(HWND hOwner, const char* lpText, const char* lpTitle);
typedef void (*BACKUPPROGRESSCLOSE)();
void SetBackupProgress(BACKUPPROGRESSOPEN lpOpen, BACKUPPROGRESSCLOSE lpClose);
