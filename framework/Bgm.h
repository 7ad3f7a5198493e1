// The background-music manager: a table of music entries (Ogg or MIDI files)
// given by its owner, played on channels through the Ogg player, the
// GuruGuruSMF4 client or the own MIDI stream player, one piece at a time.
// Every operation runs on the owner's thread (the game: the window thread,
// on the music requests of the game thread).
#pragma once
#include "framework/Base.h"
#include "framework/BgmEntries.h"
#include "framework/Containers.h"
#include "framework/MidiStream.h"
#include "framework/MusicLibs.h"

enum { BGM_KIND_OPEN = 0, BGM_KIND_OGG = 1, BGM_KIND_MIDI = 2 };

class cBgm {
public:
    ~cBgm() { Release(); }

    // FALSE when Vox.dll is missing (its box was shown); the manager is then
    // set up all the same, with MIDI only.
    BOOL Init(int nChannels, BGMOGGENTRY* lpOgg, BGMMIDIENTRY* lpMidi, int nEntries, BOOL bMidiDirectMusic);
    BOOL SetChannels(int n);
    BOOL SetFile(int nEntry, const char* lpPath, int nVolume);
    BOOL Play(int nChannel, int nEntry, BOOL bLoop, BOOL bPauseMidi, BOOL bForce);
    void Stop();
    void Release();

    BOOL IsStarted() const { return m_bStarted; }
    BOOL IsGgs4InUse() const { return m_bGgs4; }
    int GetCurrentEntry() const { return m_nCurrent; }
    int GetEntryKind(int nEntry) const { return m_vnKinds.At(nEntry, FAILURE_CLOSE_POST); }
    int GetChannelKind(int nChannel) const { return m_vnChannels.At(nChannel, FAILURE_CLOSE_POST); }

private:
    BOOL PlayOgg(int nChannel, int nEntry, BOOL bLoop);
    BOOL PlayMidi(int nChannel, int nEntry, BOOL bLoop);
    void StopMidi(BOOL bPause);
    BOOL IsEntry(int nEntry) const { return nEntry >= 0 && nEntry < (int)m_vnKinds.size(); }
    BOOL IsChannel(int nChannel) const { return nChannel >= 0 && nChannel < (int)m_vnChannels.size(); }

    BOOL m_bStarted = FALSE;
    cVoxPlayer m_Vox;
    BGMOGGENTRY* m_lpOgg = nullptr;
    cGgs4Player m_Ggs4;
    BOOL m_bGgs4 = FALSE;
    cMidiPlayer m_Midi;
    BGMMIDIENTRY* m_lpMidi = nullptr;
    int m_nCurrent = -1;
    cVector<int> m_vnKinds;
    cVector<int> m_vnChannels;
};
