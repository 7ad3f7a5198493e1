// What the data windows of editor/database get from the stage editor: the
// project data they edit, the undo and closing hooks, the sheet and preview
// drawers; and what their commits mean for the stage editor's changed flags.
#pragma once
#include "framework/Base.h"

class cPropSheet;

// Gives the data windows the editor's project and hooks (idempotent).
void InstallDataEditorLink();
// Moves the windows' "changed" marks into the edit buffer's flags (the stage,
// the common palette) and clears them.
void TakeDataEditorChanges();
// Deletes the data window a slot holds without the closing handler running:
// the window's owner is going.
void DeleteDataWindowQuietly(cPropSheet*& lpSlot);
