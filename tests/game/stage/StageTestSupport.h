// What the stage tests share: a small stage record built in memory.
#pragma once
#include "editor/data/EdStage.h"
#include "game/stage/StagePlay.h"

// A w x h stage at speed level S (1..10) with the hero at (hx, hy) and a
// floor of solid blocks along row nFloor (none when negative).
cEdStage MakeStage(int w, int h, int S, int hx, int hy, int nFloor);
cEdBlock MakeBlock(int x, int y, int nType = BLOCK_TYPE_SOLID);
cEdChara MakeChara(int x, int y, int nControl);
