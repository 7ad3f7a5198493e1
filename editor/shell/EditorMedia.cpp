#include "framework/Base.h"
#include "editor/shell/EditorMedia.h"

#include "editor/shell/EditorData.h"

cBgm g_EditorBgm;
MCISOUNDDATA g_EditorSound;

namespace {

// The previews play one piece at a time: one entry of each kind, which a
// preview points at its file. The manager keeps pointers into these.
BGMOGGENTRY s_OggTable[1];
BGMMIDIENTRY s_MidiTable[1];

} // namespace

void StartEditorMedia()
{
    const cVector<cIniOption>& vOptions = g_EdSystem.m_vIniOptions;
    LoadIniDefaults(g_IniSettings, vOptions);
    if (!ReadSystemIni("System.ini", g_IniSettings, vOptions)) {
        LoadIniDefaults(g_IniSettings, vOptions);
    }
    s_OggTable[0] = BGMOGGENTRY{};
    s_MidiTable[0] = BGMMIDIENTRY{};
    g_EditorBgm.Init(1, s_OggTable, s_MidiTable, 1, g_IniSettings.Midi_DirectMusic);
    static const char* const s_Names[] = { "wave\\free.wav", nullptr };
    InitSoundData(&g_EditorSound);
    OpenSound(&g_EditorSound, "waveaudio", const_cast<const char**>(s_Names));
}

void StopEditorMedia()
{
    ReleaseSoundData(&g_EditorSound);
    g_EditorBgm.Release();
}
