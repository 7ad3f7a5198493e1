// Loading a stage file on the stage loader thread while the calling thread
// keeps taking its messages, the numbered search for a stage file, and the
// recovery of a stage file whose save did not finish. Both programs load
// through the runner; the editor's LoadStage and the game's LoadStageForPlay
// differ in what they read into and in what they do with the messages.
#pragma once
#include "framework/Base.h"

#include <functional>
#include <string>

class cEdStage;

// What the calling thread does with the messages it takes while it waits.
enum eStageLoadMessages {
    STAGE_LOAD_DISPATCH = 0, // translated and dispatched (the game)
    STAGE_LOAD_DISCARD = 1,  // taken off the queue, unanswered (the editor)
};

// Runs read on the stage loader thread until it ends, taking the calling
// thread's messages meanwhile (asleep while there are none). A WM_QUIT ends the wait:
// it is traced, the load is marked given up, the reader is let finish (never
// terminated), the WM_QUIT is posted again for the caller's own loop and FALSE
// returned. A thread that cannot be started ends the wait at once (TRUE): the
// caller finds nothing loaded and reports it. One load runs at a time.
BOOL RunStageLoader(const std::function<void()>& read, int nMessages = STAGE_LOAD_DISPATCH);
// Whether the running load was given up (the reader discards its result).
BOOL IsStageLoadAbandoned();

// The stage file of the highest number "<name>.stg4_NNN" for strPath (its
// extension replaced); FALSE, strPath unchanged, when there is none.
BOOL FindLastStageFile(std::string& strPath);

// Loads the stage file into the stage (bSearch: the highest-numbered
// "<path>_NNN" stage file of the path's name). The file is read into a stage
// of its own, which replaces the given one only when the whole file was read;
// on failure the stage is left as it was and a box says so. 0 also when a
// WM_QUIT arrived meanwhile (it is posted again).
BOOL LoadStage(cEdStage& stage, const char* lpPath, BOOL bSearch);

// A stage file of version 174 or later that lacks its end marker is replaced
// by the copy the stage editor's save left in the work folder, when there is
// one. Always 1.
BOOL RepairStageFile(const char* lpPath);
