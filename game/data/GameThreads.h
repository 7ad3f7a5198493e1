// The game's worker threads besides the stage loader: the game loop and the
// two nested frame loops that run while the game loop waits on them. The
// window thread pauses them around its modal dialogs and stops them on close.
#pragma once
#include "framework/Base.h"
#include "framework/Thread.h"

extern cThread thGame;
extern cThread thPause;
extern cThread thRanking;
