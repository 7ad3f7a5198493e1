#include "framework/Base.h"
#include "programs/vox/VoxStream.h"

namespace {

// The buffer holds this much music; the worker tops it up every few
// milliseconds, so a worker held up for less than this loses nothing.
const int BUFFER_MILLISECONDS = 1000;
const DWORD WAKE_MILLISECONDS = 20;

std::mutex s_TapLock;
VOXTAPPROC s_lpTap = nullptr;
void* s_lpTapContext = nullptr;

// One DirectSound device for every player of the process, released with
// the last of them.
std::mutex s_DeviceLock;
IDirectSound8* s_lpDevice = nullptr;
int s_nDeviceUsers = 0;

cComPtr<IDirectSound8> SharedDevice()
{
    std::lock_guard<std::mutex> lock(s_DeviceLock);
    if (!s_lpDevice) {
        IDirectSound8* lpDevice = nullptr;
        if (FAILED(DirectSoundCreate8(nullptr, &lpDevice, nullptr))) {
            return cComPtr<IDirectSound8>();
        }
        // The music plays whichever window has the focus.
        if (FAILED(lpDevice->SetCooperativeLevel(GetDesktopWindow(), DSSCL_PRIORITY))) {
            lpDevice->Release();
            return cComPtr<IDirectSound8>();
        }
        s_lpDevice = lpDevice;
    }
    s_nDeviceUsers++;
    s_lpDevice->AddRef();
    return cComPtr<IDirectSound8>(s_lpDevice);
}

void DropSharedDevice(cComPtr<IDirectSound8>& lpDevice)
{
    if (!lpDevice) {
        return;
    }
    std::lock_guard<std::mutex> lock(s_DeviceLock);
    lpDevice.Reset();
    if (--s_nDeviceUsers == 0 && s_lpDevice) {
        s_lpDevice->Release();
        s_lpDevice = nullptr;
    }
}

} // namespace

void SetVoxTap(VOXTAPPROC lpTap, void* lpContext)
{
    std::lock_guard<std::mutex> lock(s_TapLock);
    s_lpTap = lpTap;
    s_lpTapContext = lpContext;
}

cVoxStream::~cVoxStream()
{
    if (m_Worker.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_bQuit = TRUE;
        }
        SetEvent(m_hWake.Get());
        m_Worker.join();
    }
    if (m_lpBuffer) {
        m_lpBuffer->Stop();
    }
    m_lpBuffer.Reset();
    DropSharedDevice(m_lpDevice);
}

BOOL cVoxStream::MakeBuffer()
{
    if (!m_lpDevice) {
        m_lpDevice = SharedDevice();
        if (!m_lpDevice) {
            return FALSE;
        }
    }
    WAVEFORMATEX fmt = {};
    fmt.wFormatTag = WAVE_FORMAT_PCM;
    fmt.nChannels = (WORD)m_Decoder.Channels();
    fmt.nSamplesPerSec = (DWORD)m_Decoder.Rate();
    fmt.wBitsPerSample = 16;
    fmt.nBlockAlign = (WORD)(fmt.nChannels * 2);
    fmt.nAvgBytesPerSec = fmt.nSamplesPerSec * fmt.nBlockAlign;
    if (m_lpBuffer && fmt.nChannels == m_Format.nChannels && fmt.nSamplesPerSec == m_Format.nSamplesPerSec) {
        return TRUE;
    }
    m_lpBuffer.Reset();
    m_Format = fmt;
    m_nBufferBytes = (fmt.nAvgBytesPerSec * BUFFER_MILLISECONDS / 1000) / fmt.nBlockAlign * fmt.nBlockAlign;
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_GLOBALFOCUS;
    desc.dwBufferBytes = m_nBufferBytes;
    desc.lpwfxFormat = &m_Format;
    if (FAILED(m_lpDevice->CreateSoundBuffer(&desc, m_lpBuffer.Receive(), nullptr))) {
        m_lpBuffer.Reset();
        return FALSE;
    }
    return TRUE;
}

BOOL cVoxStream::Load(const char* lpPath)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_lpBuffer) {
        m_lpBuffer->Stop();
    }
    m_bPlaying = FALSE;
    if (!m_Decoder.Open(lpPath) || !MakeBuffer()) {
        m_Decoder.Close();
        return FALSE;
    }
    ResetLocked();
    return TRUE;
}

void cVoxStream::ResetLocked()
{
    if (m_lpBuffer) {
        m_lpBuffer->Stop();
        m_lpBuffer->SetCurrentPosition(0);
    }
    m_bPlaying = FALSE;
    m_Decoder.Rewind();
    m_nWritten = m_nPlayed = m_nDataEnd = 0;
    m_nLastCursor = 0;
    m_bEnded = FALSE;
    m_nLoopsLeft = m_nLoopCount;
}

void cVoxStream::Play()
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (!m_Decoder.IsOpen() || !m_lpBuffer || m_bPlaying) {
            return;
        }
        // Music that played to its end starts again from the beginning.
        if (m_bEnded && m_nPlayed >= m_nDataEnd) {
            ResetLocked();
        }
        Fill(m_nBufferBytes - (DWORD)(m_nWritten - m_nPlayed));
        if (FAILED(m_lpBuffer->Play(0, 0, DSBPLAY_LOOPING))) {
            return;
        }
        m_bPlaying = TRUE;
        if (!m_hWake) {
            m_hWake.Reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
        }
        if (!m_Worker.joinable() && m_hWake) {
            m_Worker = std::thread([this] { WorkerLoop(); });
        }
    }
}

void cVoxStream::Stop()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_lpBuffer) {
        m_lpBuffer->Stop();
    }
    m_bPlaying = FALSE;
}

void cVoxStream::Reset()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    ResetLocked();
}

void cVoxStream::SetLoopCount(int n)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_nLoopCount = n > 0 ? n : 0;
    m_nLoopsLeft = m_nLoopCount;
}

void cVoxStream::SetVolume(float fFactor)
{
    if (!(fFactor >= 0.0f)) {  // also NaN
        fFactor = 0.0f;
    }
    if (fFactor > 1.0f) {
        fFactor = 1.0f;
    }
    std::lock_guard<std::mutex> lock(m_Lock);
    m_nVolume = (int)(fFactor * 65536.0f + 0.5f);
}

void cVoxStream::WorkerLoop()
{
    for (;;) {
        WaitForSingleObject(m_hWake.Get(), WAKE_MILLISECONDS);
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_bQuit) {
            return;
        }
        if (m_bPlaying) {
            Service();
        }
    }
}

// Adds up how far the play cursor moved, stops at the music's end and fills
// what has been played with what comes next.
void cVoxStream::Service()
{
    DWORD nCursor = 0;
    if (FAILED(m_lpBuffer->GetCurrentPosition(&nCursor, nullptr))) {
        return;
    }
    m_nPlayed += (nCursor + m_nBufferBytes - m_nLastCursor) % m_nBufferBytes;
    m_nLastCursor = nCursor;
    if (m_nPlayed > m_nWritten) {
        // The worker was held up for longer than the buffer lasts.
        m_nPlayed = m_nWritten;
    }
    if (m_bEnded && m_nPlayed >= m_nDataEnd) {
        m_lpBuffer->Stop();
        m_bPlaying = FALSE;
        return;
    }
    const DWORD nFree = m_nBufferBytes - (DWORD)(m_nWritten - m_nPlayed);
    // Small pieces are left for the next wake.
    if (nFree >= m_nBufferBytes / 16) {
        Fill(nFree);
    }
}

// Decoded frames, looping as the loop count says; past the end, silence.
int cVoxStream::Produce(short* lpOut, int nFrames)
{
    int nDone = 0;
    BOOL bJustRewound = FALSE;
    while (nDone < nFrames && !m_bEnded) {
        int n = m_Decoder.Read(lpOut + nDone * m_Format.nChannels, nFrames - nDone);
        if (n > 0) {
            nDone += n;
            bJustRewound = FALSE;
            continue;
        }
        // The end: again from the start while loops are left (an empty
        // stream ends instead of looping for ever).
        if (!bJustRewound && m_nLoopsLeft > 0 && m_Decoder.Rewind()) {
            if (m_nLoopsLeft != VOX_LOOP_ENDLESS) {
                m_nLoopsLeft--;
            }
            bJustRewound = TRUE;
            continue;
        }
        m_bEnded = TRUE;
        m_nDataEnd = m_nWritten + (LONGLONG)nDone * m_Format.nBlockAlign;
    }
    const int nSamples = nDone * m_Format.nChannels;
    if (m_nVolume != 65536) {
        for (int i = 0; i < nSamples; i++) {
            lpOut[i] = (short)((lpOut[i] * m_nVolume) >> 16);
        }
    }
    memset(lpOut + nSamples, 0, (size_t)(nFrames * m_Format.nChannels - nSamples) * sizeof(short));
    return nDone;
}

void cVoxStream::Fill(DWORD nBytes)
{
    nBytes -= nBytes % m_Format.nBlockAlign;
    if (nBytes == 0) {
        return;
    }
    const DWORD nPos = (DWORD)(m_nWritten % m_nBufferBytes);
    void* lpPart[2] = {};
    DWORD nPart[2] = {};
    HRESULT hr = m_lpBuffer->Lock(nPos, nBytes, &lpPart[0], &nPart[0], &lpPart[1], &nPart[1], 0);
    if (hr == DSERR_BUFFERLOST && SUCCEEDED(m_lpBuffer->Restore())) {
        hr = m_lpBuffer->Lock(nPos, nBytes, &lpPart[0], &nPart[0], &lpPart[1], &nPart[1], 0);
    }
    if (FAILED(hr)) {
        return;
    }
    DWORD nTotal = 0;
    for (int i = 0; i < 2; i++) {
        if (lpPart[i]) {
            Produce((short*)lpPart[i], (int)(nPart[i] / m_Format.nBlockAlign));
            nTotal += nPart[i];
        }
    }
    m_lpBuffer->Unlock(lpPart[0], nPart[0], lpPart[1], nPart[1]);
    Tap(nPos, nTotal);
    m_nWritten += nTotal;
}

void cVoxStream::Tap(DWORD nPos, DWORD nBytes)
{
    std::lock_guard<std::mutex> lock(s_TapLock);
    if (!s_lpTap) {
        return;
    }
    void* lpPart[2] = {};
    DWORD nPart[2] = {};
    if (FAILED(m_lpBuffer->Lock(nPos, nBytes, &lpPart[0], &nPart[0], &lpPart[1], &nPart[1], 0))) {
        return;
    }
    for (int i = 0; i < 2; i++) {
        if (lpPart[i] && nPart[i]) {
            s_lpTap(s_lpTapContext, lpPart[i], nPart[i], &m_Format);
        }
    }
    m_lpBuffer->Unlock(lpPart[0], nPart[0], lpPart[1], nPart[1]);
}
