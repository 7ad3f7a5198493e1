// "System.ini": the player's technical options (drawing interface, window
// mode, colour depth, vertical sync, font caches, frame-rate display, a stage
// to play directly, English texts, MIDI device) and four replay options.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/IniOption.h"

// A replay option of the file: whether the key was given, and its value.
struct INIREPLAYOPTION {
    int bPresent;
    int nValue;
};

struct INISETTINGS {
    int Direct3D;
    int WindowMode;
    int Bpp;
    int VSync;
    int D3D_FontCache;
    int DD_FontCache;
    int DD_VideoStretch;
    int ShowFps;
    int English;
    int Midi_DirectMusic;
    char FreeStage[MAX_PATH];
    INIREPLAYOPTION Replay_On;
    INIREPLAYOPTION Replay_AutomaticSave;
    INIREPLAYOPTION Replay_PlaybackOrder;
    INIREPLAYOPTION Replay_AutomaticMessageProgress;
};

extern INISETTINGS g_IniSettings;

// Keys and values are collected in buffers of this size; an entry whose key or
// value does not fit is read to its end and ignored as a whole.
const int INI_TEXT_BUFFER = 2048;
// The reader stops after this many entries.
const int INI_MAX_ENTRIES = 10000;

// The eleven options from the project's option table (entries in table order;
// a missing entry leaves its setting as it was); the replay keys become absent.
void LoadIniDefaults(INISETTINGS& settings, const cVector<cIniOption>& vOptions);
// Reads the file over the settings: 1 when it ended with a line "Exit" or a
// NUL byte (or after the last entry allowed), 0 when it is missing or simply
// ends (the caller then reloads the defaults).
int ReadSystemIni(const char* lpPath, INISETTINGS& settings, const cVector<cIniOption>& vOptions);
