// The game's music: the options record that switches it, the one music
// manager and its two file tables. Everything here runs on the window thread.
#pragma once
#include "framework/Base.h"
#include "framework/Bgm.h"
#include "game/data/UserOptions.h"

extern cOption g_Option;
extern cBgm g_Bgm;

// Loads "user_data\\Option.dat" into the options record (defaults kept when
// it cannot be read).
void LoadGameOptions();
// Starts the music manager with the seven default files when the options'
// music switch is on; with it off the manager stays unstarted and every
// music call returns at once.
void StartGameMusic(BOOL bDirectMusic);
// The options' music switch as changed by the option scene: the running
// manager is released when it went off, a stopped one started when it went on.
void ApplyMusicSwitch(BOOL bOn);
