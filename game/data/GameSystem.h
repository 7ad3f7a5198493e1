// The game's one system-data record, loaded once at start-up after the
// database and read only afterwards.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdSystem.h"

extern cEdSystem g_SystemData;

// Loads "data\\System.dat" into g_SystemData; FALSE when it is missing,
// unreadable, damaged or newer than the program (the start-up reports it).
BOOL LoadGameSystemData();

// The ranking tables of a play mode that the ranking screens walk: index 0 up
// to the returned end, never past the tables a mode can have.
int GetRankingTableEnd(const cModeRanking& ranking);
// cEdSystem::CountRankingTables, the game's query on the system data, is
// defined with these.
