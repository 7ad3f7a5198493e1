// The stage editor's database window: opened from its menu, one at a time,
// with the editor's project, music and sounds; when it goes, the windows it
// hid come back and the stage editor normalises the palette and the stage.
#pragma once
#include "framework/Base.h"

class cPropSheet;
class cStageEditorWindow;

// Opens (or replaces) the database window over the stage editor.
BOOL OpenEditorDatabase(cStageEditorWindow* lpEditor);
// The open database window, or null.
cPropSheet* GetEditorDatabaseWindow();
// The idle step of the open database window (its previews), and whether it
// wants one every frame.
void StepEditorDatabase();
BOOL EditorDatabaseWantsIdle();
// Deletes a database window still open (its end shows the hidden windows
// again, as a Cancel would).
void CloseEditorDatabase();
