// The editor's start and end: the log, start-up in its fixed order, the
// message loop with its idle processing, and the shutdown's saves.
#pragma once
#include "framework/Base.h"

class cWindowList;

// The whole run of the editor (the program's WinMain); the exit code.
int RunEditor(HINSTANCE hInstance);
// Start-up; 1 when the editor runs, 0 when it ends.
BOOL InitEditor();
// Shutdown: the configuration and the common-variable names are saved only
// after a completed start-up and while the error flag is clear.
void ExitEditor();
// Measures the dialog scale on a one-page property sheet of dialog 285 and
// sets the page scale factors.
void MeasureSheetScale(double* lpRateX, double* lpRateY);
// The editor's window list: its modeless sheets and dialogs, registered for
// the message loop's dialog keys and disabled or hidden together.
class cWindowList;
cWindowList& GetEditorWindows();
// Whether start-up completed (shutdown saves only then).
BOOL IsStartupComplete();
