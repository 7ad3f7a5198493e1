// Sound effects: WAV files in static DirectSound buffers, one slot per effect,
// with duplicates that share the sample memory so a sound can overlap itself.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/ScopedHandle.h"

#include <mmsystem.h>
#include <dsound.h>

// One sound-effect definition, built by the game shell.
struct DSSOUNDINFO {
    char szFile[260];
    int nBufferCount;  // buffers of the slot, the loaded one included
    int nVolume;       // hundredths of a decibel, -10000 .. 0; 0 leaves full volume
    int nFlag;         // set by the shell, not read here
};

// One sound slot: the loaded buffer and its duplicates, played in turn.
struct DSSOUNDDATA {
    char szFile[260];
    cComPtr<IDirectSoundBuffer>* lplpBuffers;  // owned; entry 0 is the loaded buffer
    int nBufferCount;                  // 0 until the slot is built
    int nNext;                         // the buffer the next play uses
};

struct DSCONTEXT {
    cComPtr<IDirectSound8> lpDS;
    HWND hWnd;
    cVector<DSSOUNDDATA>* lpSounds;
    cVector<DSSOUNDINFO>* lpInfos;
    cComPtr<IDirectSoundBuffer> lpPrimary;
    BOOL bDeviceFound;
};

extern DSCONTEXT g_DSContext;

// The device functions DS_Init calls; tests replace them to act out a machine
// without a sound device. Null members restore the system's own.
struct DSDEVICEAPI {
    HRESULT(WINAPI* lpEnumerate)(LPDSENUMCALLBACKA lpCallback, LPVOID lpContext);
    HRESULT(WINAPI* lpCreate)(LPCGUID lpGuid, LPDIRECTSOUND8* lplpDS, LPUNKNOWN lpOuter);
};
void SetDSDeviceApi(const DSDEVICEAPI* lpApi);

bool DS_Init(HWND hWnd, int nSamplesPerSec, int nBitsPerSample, int nChannels);
void DS_Release();
int DSCreateSounds(cVector<DSSOUNDDATA>* lpSounds, cVector<DSSOUNDINFO>* lpInfos, int nVolume);
bool DSCreateSound(DSSOUNDDATA* lpSound, const char* lpFileName, int nBufferCount, int nVolume);
void DSReleaseSound(DSSOUNDDATA* lpSound);
bool DSCreateBufferFromWave(cComPtr<IDirectSoundBuffer>& lpOut, const char* lpFileName);
bool DSDuplicateBuffer(cComPtr<IDirectSoundBuffer>& lpOut, LPDIRECTSOUNDBUFFER lpSource);
void DSPlaySound(DSSOUNDDATA* lpSound, DWORD dwPlayFlags);
int DSSetVolume(DSSOUNDDATA* lpSound, int nBuffer, int nVolume, int nRelative);
int DSGetVolume(DSSOUNDDATA* lpSound, int nBuffer);
// Plays slot nSlot when the input's direction word (its first 16-bit word:
// bit 0 left, 1 right, 2 up, 3 down) shows a move on the asked axes (bit 0
// horizontal, bit 1 vertical); once per axis.
void PlayCursorSound(const void* lpInputState, int nAxes, int nSlot);
