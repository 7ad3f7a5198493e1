// The project the editor holds while it runs: the database, the system data,
// the common palette, the project options, the world map, the open stage and
// the common-variable names, and the registration of the database and the
// palettes as what the data layer checks references against.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/Database.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdStageParts.h"
#include "editor/data/EdSystem.h"
#include "editor/data/PrjOption.h"
#include "editor/data/WorldMap.h"

// The number of common-variable names.
const int GVAL_NAME_COUNT = 1000;

extern cEdDatabase g_EdDatabase;
extern cEdSystem g_EdSystem;
extern cEdCommonPalette g_EdCommonPalette;
extern cEdWorldMap g_EdWorldMap;
extern cEdStage g_EdStage;
extern cVector<cEdVarName> g_vGValNames;

// Registers the database, the common palette and the open stage's palette
// with the data layer (reference checks, inheritance sources, the BGM count
// of the system data). Called once the project is loaded and again whenever
// the stage's palette lists are replaced (a stage opened or made).
void RegisterProjectSources();
// Registers the open stage's palette again (its lists were replaced).
void RegisterStagePalette();

// Saves the record to lpPath; a failure is logged and shown. 1 when saved.
BOOL SaveRecordOrSay(cRecord& rec, const char* lpPath);
