// The editor's sound: the System.ini settings, the music manager of the
// previews and the MCI sound table, set up at start-up and closed at the end.
#pragma once
#include "framework/Base.h"
#include "framework/Bgm.h"
#include "framework/MciSound.h"
#include "editor/data/IniSettings.h"

extern cBgm g_EditorBgm;
extern MCISOUNDDATA g_EditorSound;

// Reads "System.ini" over the option table's defaults (the defaults again
// when it cannot be read whole), starts the music manager with its
// DirectMusic setting and opens the sound table on "wave\\free.wav". Without
// Vox.dll the music manager says so in a box and goes on with MIDI only.
void StartEditorMedia();
void StopEditorMedia();
