// The game's common palette, loaded once at start-up after the system data and
// before any stage; read only afterwards.
#pragma once
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"

extern cEdCommonPalette g_CommonPalette;

// Loads "data\\CommonPalette.cplt4"; FALSE when it is missing, damaged or newer
// than the program (the start-up reports it).
BOOL LoadGameCommonPalette();
