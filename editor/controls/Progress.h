// The modeless progress window (dialog 132) shown over a long operation that
// runs on the calling thread without a message loop.
#pragma once
#include "framework/Base.h"

// Shows lpText in a window titled lpTitle, owned by hOwner (hParent when no
// owner is given) and centred over hAnchor (else the owner, else the screen).
// An open progress window is closed first. Every other window of this thread
// is disabled until CloseProgress. nFlag1 and nFlag2 are kept for the callers'
// forms and change nothing.
void OpenProgress(HWND hOwner, HWND hParent, const char* lpText, const char* lpTitle, HWND hAnchor, int nFlag1,
                  int nFlag2);
// Destroys the progress window, enables again the windows it disabled and
// restores the arrow cursor. Harmless when none is open.
void CloseProgress();
// The open progress window, or null.
HWND GetProgressWindow();

// Lets the project backups of the data layer show this window.
void InstallBackupProgress();
