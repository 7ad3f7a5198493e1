#include "framework/Base.h"
#include "game/media/DSound.h"

#include "framework/Log.h"
#include "game/media/DDFrame.h"
#include "game/media/WaveFile.h"

#include <new>

DSCONTEXT g_DSContext;

namespace {

const DWORD PRIMARY_FLAGS = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
const DWORD EFFECT_FLAGS = DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY
    | DSBCAPS_GETCURRENTPOSITION2;

DSDEVICEAPI s_Api = { DirectSoundEnumerateA, DirectSoundCreate8 };

BOOL CALLBACK FindDevice(LPGUID lpGuid, LPCSTR lpDescription, LPCSTR lpModule, LPVOID lpContext)
{
    // The default-device entry has no GUID and does not count.
    if (lpGuid && lpDescription) {
        g_DSContext.bDeviceFound = TRUE;
    }
    return TRUE;
}

// Buffer nBuffer of the slot, or null when the slot has no such buffer.
LPDIRECTSOUNDBUFFER SlotBuffer(const DSSOUNDDATA* lpSound, int nBuffer)
{
    if (!lpSound->lplpBuffers || nBuffer < 0 || nBuffer >= lpSound->nBufferCount) {
        return nullptr;
    }
    return lpSound->lplpBuffers[nBuffer];
}

void SetPrimaryFormat(int nSamplesPerSec, int nBitsPerSample, int nChannels)
{
    WAVEFORMATEX wfx = {};
    wfx.wFormatTag = WAVE_FORMAT_PCM;
    wfx.nChannels = (WORD)nChannels;
    wfx.nSamplesPerSec = (DWORD)nSamplesPerSec;
    wfx.wBitsPerSample = (WORD)nBitsPerSample;
    wfx.nBlockAlign = (WORD)(nChannels * (nBitsPerSample / 8));
    wfx.nAvgBytesPerSec = wfx.nSamplesPerSec * wfx.nBlockAlign;
    g_DSContext.lpPrimary->SetFormat(&wfx);
}

// Copies the samples into the whole buffer; what the samples do not fill is silence.
bool FillBuffer(LPDIRECTSOUNDBUFFER lpBuffer, const DSWAVEDATA& wave)
{
    void* lpPart1 = nullptr;
    void* lpPart2 = nullptr;
    DWORD dwPart1 = 0;
    DWORD dwPart2 = 0;
    if (FAILED(lpBuffer->Lock(0, 0, &lpPart1, &dwPart1, &lpPart2, &dwPart2, DSBLOCK_ENTIREBUFFER))) {
        return false;
    }
    DWORD dwCopy = std::min(dwPart1, wave.dwSize);
    memcpy(lpPart1, wave.lpData, dwCopy);
    BYTE bySilence = wave.wfx.wBitsPerSample == 8 ? 0x80 : 0;
    memset((BYTE*)lpPart1 + dwCopy, bySilence, dwPart1 - dwCopy);
    lpBuffer->Unlock(lpPart1, dwPart1, lpPart2, dwPart2);
    return true;
}

} // namespace

void SetDSDeviceApi(const DSDEVICEAPI* lpApi)
{
    s_Api.lpEnumerate = lpApi && lpApi->lpEnumerate ? lpApi->lpEnumerate : DirectSoundEnumerateA;
    s_Api.lpCreate = lpApi && lpApi->lpCreate ? lpApi->lpCreate : DirectSoundCreate8;
}

bool DS_Init(HWND hWnd, int nSamplesPerSec, int nBitsPerSample, int nChannels)
{
    DSCONTEXT& c = g_DSContext;
    c.bDeviceFound = FALSE;
    s_Api.lpEnumerate(FindDevice, nullptr);
    if (!c.bDeviceFound) {
        return false;
    }
    if (FAILED(s_Api.lpCreate(nullptr, c.lpDS.Receive(), nullptr)) || !c.lpDS) {
        c.lpDS.Reset();
        WriteTrace("DIRECTSOUNDCREATE_ERR!");
        return false;
    }
    if (FAILED(c.lpDS->SetCooperativeLevel(hWnd, DSSCL_PRIORITY))) {
        WriteTrace("SETCOOPERATIVELEVEL_ERR!");
        return false;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = PRIMARY_FLAGS;
    if (FAILED(c.lpDS->CreateSoundBuffer(&desc, c.lpPrimary.Receive(), nullptr))) {
        c.lpPrimary.Reset();
        WriteTrace("CREATESOUNDBUFFER_ERR!");
        return false;
    }
    SetPrimaryFormat(nSamplesPerSec, nBitsPerSample, nChannels);
    c.hWnd = hWnd;
    c.lpSounds = nullptr;
    c.lpInfos = nullptr;
    return true;
}

void DS_Release()
{
    DSCONTEXT& c = g_DSContext;
    if (!c.lpDS) {
        return;
    }
    if (c.lpSounds) {
        for (DSSOUNDDATA& sound : *c.lpSounds) {
            DSReleaseSound(&sound);
        }
    }
    c.lpPrimary.Reset();
    c.lpDS.Reset();
    c.lpSounds = nullptr;
    c.lpInfos = nullptr;
}

int DSCreateSounds(cVector<DSSOUNDDATA>* lpSounds, cVector<DSSOUNDINFO>* lpInfos, int nVolume)
{
    g_DSContext.lpSounds = lpSounds;
    g_DSContext.lpInfos = lpInfos;
    for (int i = 0; i < (int)lpSounds->size(); i++) {
        DSSOUNDDATA& sound = (*lpSounds)[i];
        if (sound.lplpBuffers) {
            continue;
        }
        const DSSOUNDINFO& info = lpInfos->At(i);
        DSCreateSound(&sound, info.szFile, info.nBufferCount, nVolume != 0 ? nVolume : info.nVolume);
    }
    return 1;
}

bool DSCreateSound(DSSOUNDDATA* lpSound, const char* lpFileName, int nBufferCount, int nVolume)
{
    if (!g_DSContext.lpDS) {
        return true;
    }
    GetFrameTime(TRUE);
    *lpSound = DSSOUNDDATA();
    // A slot always has room for its loaded buffer.
    int nCount = std::max(nBufferCount, 1);
    lpSound->lplpBuffers = new (std::nothrow) cComPtr<IDirectSoundBuffer>[nCount];
    if (!lpSound->lplpBuffers) {
        WriteTraceF("%sのメモリ確保失敗！", lpFileName);
        return false;
    }
    if (!DSCreateBufferFromWave(lpSound->lplpBuffers[0], lpFileName)) {
        return false;
    }
    bool bOk = true;
    int nMade = 1;
    for (; nMade < nCount; nMade++) {
        if (!DSDuplicateBuffer(lpSound->lplpBuffers[nMade], lpSound->lplpBuffers[0])) {
            WriteTraceF("%sのメモリ共用バッファの生成失敗！", lpFileName);
            bOk = false;
            break;
        }
    }
    // A slot whose duplicates could not all be made plays round the ones it has.
    lpSound->nBufferCount = nMade;
    snprintf(lpSound->szFile, sizeof(lpSound->szFile), "%s", lpFileName);
    if (nVolume != 0) {
        for (int j = 0; j < nMade; j++) {
            DSSetVolume(lpSound, j, nVolume, 0);
        }
    }
    return bOk;
}

void DSReleaseSound(DSSOUNDDATA* lpSound)
{
    if (!g_DSContext.lpDS || !lpSound->lplpBuffers) {
        return;
    }
    // The duplicates go before the buffer they share.
    for (int j = lpSound->nBufferCount - 1; j >= 1; j--) {
        lpSound->lplpBuffers[j].Reset();
    }
    delete[] lpSound->lplpBuffers;
    lpSound->lplpBuffers = nullptr;
    lpSound->nBufferCount = 0;
    lpSound->nNext = 0;
}

bool DSCreateBufferFromWave(cComPtr<IDirectSoundBuffer>& lpOut, const char* lpFileName)
{
    lpOut.Reset();
    if (!g_DSContext.lpDS) {
        return true;
    }
    DSWAVEDATA wave;
    if (!DSReadWaveFile(lpFileName, &wave)) {
        WriteLogAndTrace("%s の読み込みに失敗しました！", lpFileName);
        return false;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = EFFECT_FLAGS;
    desc.dwBufferBytes = wave.dwSize;
    desc.lpwfxFormat = &wave.wfx;
    cComPtr<IDirectSoundBuffer> lpBuffer;
    bool bOk = SUCCEEDED(g_DSContext.lpDS->CreateSoundBuffer(&desc, lpBuffer.Receive(), nullptr)) && lpBuffer;
    // A buffer that cannot be filled would play whatever it held.
    if (bOk && !FillBuffer(lpBuffer, wave)) {
        lpBuffer.Reset();
        bOk = false;
    }
    DSFreeWave(&wave);
    if (!bOk) {
        WriteTraceF("%s生成失敗！", lpFileName);
        return false;
    }
    lpOut = std::move(lpBuffer);
    return true;
}

bool DSDuplicateBuffer(cComPtr<IDirectSoundBuffer>& lpOut, LPDIRECTSOUNDBUFFER lpSource)
{
    lpOut.Reset();
    if (!g_DSContext.lpDS) {
        return true;
    }
    if (!lpSource || FAILED(g_DSContext.lpDS->DuplicateSoundBuffer(lpSource, lpOut.Receive()))) {
        lpOut.Reset();
        return false;
    }
    return lpOut.Get() != nullptr;
}

void DSPlaySound(DSSOUNDDATA* lpSound, DWORD dwPlayFlags)
{
    if (!g_DSContext.lpDS) {
        return;
    }
    LPDIRECTSOUNDBUFFER lpBuffer = SlotBuffer(lpSound, lpSound->nNext);
    if (!lpBuffer) {
        return;
    }
    lpBuffer->Stop();
    lpBuffer->SetCurrentPosition(0);
    lpBuffer->Play(0, 0, dwPlayFlags);
    lpSound->nNext++;
    if (lpSound->nNext >= lpSound->nBufferCount) {
        lpSound->nNext = 0;
    }
}

int DSGetVolume(DSSOUNDDATA* lpSound, int nBuffer)
{
    LPDIRECTSOUNDBUFFER lpBuffer = g_DSContext.lpDS ? SlotBuffer(lpSound, nBuffer) : nullptr;
    LONG nVolume = 0;
    if (!lpBuffer || FAILED(lpBuffer->GetVolume(&nVolume))) {
        return 0;
    }
    return (int)nVolume;
}

int DSSetVolume(DSSOUNDDATA* lpSound, int nBuffer, int nVolume, int nRelative)
{
    LPDIRECTSOUNDBUFFER lpBuffer = g_DSContext.lpDS ? SlotBuffer(lpSound, nBuffer) : nullptr;
    if (!lpBuffer) {
        return 0;
    }
    if (nRelative == 1) {
        nVolume += DSGetVolume(lpSound, nBuffer);
    }
    nVolume = std::max((int)DSBVOLUME_MIN, std::min((int)DSBVOLUME_MAX, nVolume));
    lpBuffer->SetVolume(nVolume);
    return nVolume;
}

void PlayCursorSound(const void* lpInputState, int nAxes, int nSlot)
{
    if (!g_DSContext.lpDS || !g_DSContext.lpSounds) {
        return;
    }
    WORD wDirections = *(const WORD*)lpInputState;
    if ((nAxes & 1) && (wDirections & 0x3)) {
        DSPlaySound(&g_DSContext.lpSounds->At(nSlot), 0);
    }
    if ((nAxes & 2) && (wDirections & 0xC)) {
        DSPlaySound(&g_DSContext.lpSounds->At(nSlot), 0);
    }
}
