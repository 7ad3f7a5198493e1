// The editor's services the data windows, the database window and the flow
// dialogs call back into: drawing, the graphic picker, the shot picture and
// the music of the previews. Installed once the project is loaded.
#pragma once
#include "framework/Base.h"

// Sets every hook, reads the special-character images (a file that cannot be
// read is logged; the database window's Apply says it).
void InstallEditorHooks();
