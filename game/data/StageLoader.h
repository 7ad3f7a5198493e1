// The game's steps around reading a stage file: finding the file, checking its
// end marker, and running the reader on a loader thread while the calling
// thread keeps serving its messages.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "editor/data/StageFile.h"

// The stage path for a name: with bSearch, the existing "<name>.stg4_NNN" of
// the highest number (FALSE, with no message, when there is none); otherwise
// the name as it is. The path is made relative to the current folder when it
// can be ("." kept in front).
BOOL ResolveStagePath(const char* lpName, BOOL bSearch, cString& strPath);

// FALSE, with the damaged-stage box, the error flag and the main window closed,
// when a file of version 174 or later does not end with the end marker. A file
// that cannot be opened passes: the read that follows fails and says so.
BOOL CheckStageEndMarker(const char* lpPath);

// Runs lpProc on a loader thread and serves the calling thread's messages until
// it ends. A WM_QUIT stops the wait: the loader is told to give up, let finish
// (never terminated), the WM_QUIT posted again for the caller's own loop, and
// FALSE returned.
typedef void (*LPSTAGEREADPROC)();
BOOL RunStageLoader(LPSTAGEREADPROC lpProc);
// Whether the running load was given up (the loader discards its result).
BOOL IsStageLoadAbandoned();
