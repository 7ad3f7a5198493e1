// The MIDI stream player: streams a converted image to the MIDI output in two
// buffers that a callback thread refills; and the per-channel player that the
// music manager drives.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Midi.h"
#include "framework/Thread.h"

#include <mmsystem.h>
#include <mutex>

// The MIDI functions the player calls; the tests put a recording device here.
struct MIDIDEVICE {
    MMRESULT(WINAPI* StreamOpen)(LPHMIDISTRM, LPUINT, DWORD, DWORD_PTR, DWORD_PTR, DWORD);
    MMRESULT(WINAPI* StreamProperty)(HMIDISTRM, LPBYTE, DWORD);
    MMRESULT(WINAPI* PrepareHeader)(HMIDIOUT, LPMIDIHDR, UINT);
    MMRESULT(WINAPI* StreamOut)(HMIDISTRM, LPMIDIHDR, UINT);
    MMRESULT(WINAPI* StreamRestart)(HMIDISTRM);
    MMRESULT(WINAPI* StreamStop)(HMIDISTRM);
    MMRESULT(WINAPI* StreamPause)(HMIDISTRM);
    MMRESULT(WINAPI* Reset)(HMIDIOUT);
    MMRESULT(WINAPI* UnprepareHeader)(HMIDIOUT, LPMIDIHDR, UINT);
    MMRESULT(WINAPI* StreamClose)(HMIDISTRM);
};
// Null restores the system's functions.
void SetMidiDevice(const MIDIDEVICE* lpDevice);

const int MIDI_BUFFER_COUNT = 2;
const int MIDI_BUFFER_SIZE = 24000;
// The event word of the end of the music: a no-op with the callback flag,
// marked in its low bytes (a short message FF would reset the device).
const DWORD MIDI_END_EVENT = MEVT_F_CALLBACK | ((DWORD)MEVT_NOP << 24) | 0x2FFF;

class cMidiStream : public cMidi {
public:
    explicit cMidiStream(const char* lpPath);
    ~cMidiStream() override;

    // FALSE when there is no image or the stream could not be opened.
    BOOL Play(BOOL bLoop);
    void Stop(BOOL bPause);
    BOOL IsOpen() const { return m_hStream != nullptr; }
    int GetState() const { return m_nState; }
    // The thread's end of a buffer's last event.
    void OnPosition(MIDIHDR* lpHeader);

    // Converts events from the image into one buffer; the image bytes used.
    static int FillBuffer(const std::vector<BYTE>& vImage, int nPos, MIDIHDR* lpHeader, const char* lpName);

private:
    void Open();
    void SendBuffer();
    void PlayLocked(BOOL bLoop);
    void StopLocked(BOOL bPause);
    BOOL Check(MMRESULT mr, const char* lpWhat);

    std::recursive_mutex m_Lock;
    int m_nNextBuffer = 0;
    HMIDISTRM m_hStream = nullptr;
    MIDIHDR m_Headers[MIDI_BUFFER_COUNT] = {};
    std::vector<char> m_vBuffers[MIDI_BUFFER_COUNT];
    int m_nReadPos = MIDI_IMAGE_EVENTS;
    std::atomic<int> m_nState{ 0 };  // 0 stopped, 1 playing, 2 paused
    BOOL m_bLoop = FALSE;
    cThread m_Thread;
};

#include "framework/BgmEntries.h"

class cMidiPlayer {
public:
    ~cMidiPlayer() { Clear(); }
    void SetChannels(int nChannels);
    BOOL Play(int nChannel, const BGMMIDIENTRY* lpEntry, BOOL bLoop);
    void Stop(BOOL bPause);
    // Destroys every stream and empties the channels.
    void Clear();
    cMidiStream* GetStream(int nChannel) { return m_vStreams.At(nChannel, FAILURE_CLOSE_POST); }
    int GetChannelCount() const { return (int)m_vStreams.size(); }

private:
    cVector<cMidiStream*> m_vStreams;
};
