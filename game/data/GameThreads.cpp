#include "framework/Base.h"
#include "game/data/GameThreads.h"

cThread thGame;
cThread thPause;
cThread thRanking;
