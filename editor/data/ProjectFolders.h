// The project's folders: those start-up creates, and a new project's data
// made from its templates.
#pragma once
#include "framework/Base.h"

// 1 when lpPath names an existing folder (a trailing backslash is allowed).
BOOL FolderExists(const char* lpPath);

// The folders the editor's start-up creates when missing, in order (after the
// project data has been made from its templates).
extern const char* const g_StartupFolderTable[];
extern const int g_nStartupFolderCount;

// Creates each missing start-up folder in order; FALSE when one is still
// missing afterwards (it is logged).
BOOL CreateStartupFolders();

// Makes "data\\" a copy of "default\\" after asking, unless "data\\" exists
// (then 1 at once). 0 tells start-up to end the editor: no templates, the
// user declined, or the copy failed (no partial "data\\" is left behind).
BOOL CreateDefaultData(HWND hOwner);
