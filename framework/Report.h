// Reports that both log and show a box, and the fatal reports that also take
// the failure path. They sit above the log, the boxes and the failure path, so
// each of those three stays free of the others' reporting.
#pragma once
#include "framework/Base.h"

// Logs and traces the formatted text (cut to 1023 bytes), then shows it in an
// error box; FALSE, and no box, when the log cannot be written.
BOOL WriteLogAndError(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
// Fatal: the box, the error flag set (no more saves) and WM_CLOSE to the main window.
void OutOfMemory();
void SystemResourceError();
