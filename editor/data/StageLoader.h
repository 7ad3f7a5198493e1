// Loading a stage file on a worker thread while the window thread keeps its
// queue drained, and the recovery of a stage file whose save did not finish.
#pragma once
#include "framework/Base.h"

class cEdStage;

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
