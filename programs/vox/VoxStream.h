// One Vox player: a decoded Ogg Vorbis file streamed into a DirectSound
// secondary buffer that a worker thread refills, looping without a gap.
// Every operation may come from the owner's thread while the worker runs.
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"
#include "programs/vox/VoxDecoder.h"

#include <mmsystem.h>
#include <dsound.h>
#include <mutex>
#include <thread>

// Called with what was just written into a secondary buffer, read back from
// it (the worker's thread or the caller of play).
typedef void(WINAPI* VOXTAPPROC)(void* lpContext, const void* lpData, DWORD nBytes, const WAVEFORMATEX* lpFormat);
void SetVoxTap(VOXTAPPROC lpTap, void* lpContext);

const int VOX_LOOP_ENDLESS = 0x7fffffff;

class cVoxStream {
public:
    cVoxStream() = default;
    cVoxStream(const cVoxStream&) = delete;
    cVoxStream& operator=(const cVoxStream&) = delete;
    ~cVoxStream();

    BOOL Load(const char* lpPath);
    void Play();
    void Stop();
    void Reset();
    void SetLoopCount(int n);
    void SetVolume(float fFactor);

private:
    BOOL MakeBuffer();
    void ResetLocked();
    void Service();
    void Fill(DWORD nBytes);
    int Produce(short* lpOut, int nFrames);
    void Tap(DWORD nPos, DWORD nBytes);
    void WorkerLoop();

    std::mutex m_Lock;
    cVoxDecoder m_Decoder;
    cComPtr<IDirectSound8> m_lpDevice;
    cComPtr<IDirectSoundBuffer> m_lpBuffer;
    WAVEFORMATEX m_Format = {};
    DWORD m_nBufferBytes = 0;
    // Byte counts since the start: written into the buffer, played from it
    // (the play cursor's moves added up), and where the music's end was
    // written (valid once m_bEnded).
    LONGLONG m_nWritten = 0;
    LONGLONG m_nPlayed = 0;
    LONGLONG m_nDataEnd = 0;
    DWORD m_nLastCursor = 0;
    BOOL m_bEnded = FALSE;
    BOOL m_bPlaying = FALSE;
    int m_nLoopCount = 0;
    int m_nLoopsLeft = 0;
    // Volume as a 16.16 factor applied to the samples.
    int m_nVolume = 65536;

    cHandle m_hWake;
    std::thread m_Worker;
    BOOL m_bQuit = FALSE;
};
