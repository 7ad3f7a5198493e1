// The game's world map, loaded once at start-up and read only afterwards by
// the world-map scene and the play records.
#pragma once
#include "framework/Base.h"
#include "editor/data/WorldMap.h"

extern cEdWorldMap g_WorldMap;

// Loads "data\\WorldMap.dat" as the editor reads it; FALSE when it is missing,
// damaged or newer than the program (the start-up reports it).
BOOL LoadGameWorldMap();
