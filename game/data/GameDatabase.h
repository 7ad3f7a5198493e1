// The game's database and the tables it derives from it at start-up: the
// animation and effect pattern tables and the run tables of the display and
// screen effects. Filled once on the window thread, read only afterwards.
#pragma once
#include "framework/Base.h"
#include "framework/AnimPattern.h"
#include "framework/Containers.h"
#include "editor/data/Database.h"
#include "game/data/EffectRuns.h"

// The value that ends an animation or effect: its players stop there.
const int ANIME_END_MARK = -4;
// Animation and effect times are stored in tenths of a second; the game runs
// at 60 frames a second.
const int FRAMES_PER_TENTH = 6;

extern cEdDatabase g_Database;
// The start-up's working copies of the two effect lists.
extern cVector<cEdCharaEffect> g_vCharaEffectsWork;
extern cVector<cEdScrEffect> g_vScrEffectsWork;
extern cAnimPatternTable g_AnimePatternTable;
extern cAnimPatternTable g_EffectPatternTable;
extern cVector<cCharaEffectRun> g_vCharaEffectRuns;
extern cVector<cCharaEffectRun> g_vCharaEffectWorkRuns;
extern cVector<cScreenEffectRun> g_vScrEffectRuns;
extern cVector<cScreenEffectRun> g_vScrEffectWorkRuns;

// One pattern per animation, one per effect of g_Database.
void BuildAnimePatternTable(cAnimPatternTable& table);
void BuildEffectPatternTable(cAnimPatternTable& table);
// One run per entry of g_Database's list: a from the list, b from its working copy.
void BuildCharaEffectRunTables(cVector<cCharaEffectRun>& a, cVector<cCharaEffectRun>& b);
void BuildScreenEffectRunTables(cVector<cScreenEffectRun>& a, cVector<cScreenEffectRun>& b);

// The start-up's database step: the ten list files (the first that cannot be
// read is reported and ends it with FALSE), then the working copies and the
// derived tables, in that order.
BOOL LoadGameDatabase();
