// The stage editor's openers of the settings windows: the project options
// and the system settings (modeless sheets, one of each, a new opening
// replacing the old), the edit and stage options (modal).
#pragma once
#include "framework/Base.h"

class cPropSheet;
class cStageEditorWindow;

// The editor and its palettes are disabled while a sheet is open; its
// closing brings them back. FALSE when the sheet could not be made.
BOOL OpenProjectOptions(cStageEditorWindow* lpEditor);
BOOL OpenSystemSettings(cStageEditorWindow* lpEditor);
// The dialog's result (IDOK, or 0 for Cancel).
INT_PTR RunEditOptions(cStageEditorWindow* lpEditor);
INT_PTR RunStageOptions(cStageEditorWindow* lpEditor);

// The open sheets, or null.
cPropSheet* GetProjectOptionsSheet();
cPropSheet* GetSystemSettingsSheet();
