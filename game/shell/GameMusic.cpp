#include "framework/Base.h"
#include "game/shell/GameMusic.h"

#include "game/shell/IniSettings.h"

#include <string.h>

cOption g_Option;
cBgm g_Bgm;

namespace {

const char* const s_OggFiles[7] = {
    "bgm\\Title.ogg", "bgm\\WorldMap.ogg", "bgm\\Challenge.ogg", "bgm\\Free.ogg",
    "bgm\\Replay.ogg", "bgm\\Option.ogg", "bgm\\Stage.ogg",
};
const char* const s_MidiFiles[7] = {
    "bgm\\Title.mid", "bgm\\WorldMap.mid", "bgm\\Challenge.mid", "bgm\\Free.mid",
    "bgm\\Replay.mid", "bgm\\Option.mid", "bgm\\Stage.mid",
};

// The manager keeps pointers into these for as long as it runs.
BGMOGGENTRY s_OggTable[7];
BGMMIDIENTRY s_MidiTable[7];

} // namespace

void LoadGameOptions()
{
    g_Option.LoadFile(g_lpOptionPath);
}

void StartGameMusic(BOOL bDirectMusic)
{
    if (!g_Option.m_nBgm) {
        return;
    }
    for (int i = 0; i < 7; i++) {
        s_OggTable[i] = BGMOGGENTRY{};
        s_MidiTable[i] = BGMMIDIENTRY{};
        lstrcpynA(s_OggTable[i].szPath, s_OggFiles[i], MAX_PATH);
        lstrcpynA(s_MidiTable[i].szPath, s_MidiFiles[i], MAX_PATH);
    }
    // FALSE only means no Ogg (its box was shown): MIDI entries still play.
    g_Bgm.Init(1, s_OggTable, s_MidiTable, 7, bDirectMusic);
}

void ApplyMusicSwitch(BOOL bOn)
{
    if (g_Bgm.IsStarted() && !bOn) {
        g_Bgm.Release();
    } else if (!g_Bgm.IsStarted() && bOn) {
        g_Bgm.Release();
        StartGameMusic(g_IniSettings.Midi_DirectMusic);
    }
}
