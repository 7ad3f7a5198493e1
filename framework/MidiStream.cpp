#include "framework/Base.h"
#include "framework/MidiStream.h"
#include "framework/Log.h"
#include "framework/PathUtil.h"

namespace {

// The system's stream open, asked only when an output device exists: some
// drivers fail badly when opened without one.
MMRESULT WINAPI SystemStreamOpen(LPHMIDISTRM lph, LPUINT lpId, DWORD n, DWORD_PTR cb, DWORD_PTR inst, DWORD flags)
{
    if (midiOutGetNumDevs() == 0) {
        return MIDIERR_NODEVICE;
    }
    return midiStreamOpen(lph, lpId, n, cb, inst, flags);
}

const MIDIDEVICE s_SystemDevice = {
    SystemStreamOpen, midiStreamProperty, midiOutPrepareHeader, midiStreamOut, midiStreamRestart,
    midiStreamStop, midiStreamPause, midiOutReset, midiOutUnprepareHeader, midiStreamClose,
};
std::atomic<const MIDIDEVICE*> s_lpDevice(&s_SystemDevice);

const MIDIDEVICE& Device()
{
    return *s_lpDevice.load();
}

// One stream event: delta, stream ID 0, event word.
const int SHORT_EVENT_SIZE = 12;

void PutEvent(char* lpBuf, int nAt, DWORD nDelta, DWORD nEvent)
{
    DWORD* p = (DWORD*)(lpBuf + nAt);
    p[0] = nDelta;
    p[1] = 0;
    p[2] = nEvent;
}

unsigned __stdcall StreamThreadProc(void* lpArg)
{
    cMidiStream* lpStream = (cMidiStream*)lpArg;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == MM_MOM_POSITIONCB) {
            lpStream->OnPosition((MIDIHDR*)msg.lParam);
        }
    }
    return 0;
}

} // namespace

void SetMidiDevice(const MIDIDEVICE* lpDevice)
{
    s_lpDevice = lpDevice ? lpDevice : &s_SystemDevice;
}

cMidiStream::cMidiStream(const char* lpPath) : cMidi(lpPath)
{
    if (HasImage()) {
        Open();
    }
}

BOOL cMidiStream::Check(MMRESULT mr, const char* lpWhat)
{
    if (mr == MMSYSERR_NOERROR) {
        return TRUE;
    }
    char szError[512] = "";
    midiOutGetErrorTextA(mr, szError, sizeof(szError));
    WriteLogAndTrace("Midi %s %s %s", m_strName.c_str(), lpWhat, szError);
    return FALSE;
}

void cMidiStream::Open()
{
    for (int i = 0; i < MIDI_BUFFER_COUNT; i++) {
        m_vBuffers[i].assign(MIDI_BUFFER_SIZE, 0);
        m_Headers[i] = MIDIHDR{};
        m_Headers[i].lpData = m_vBuffers[i].data();
        m_Headers[i].dwBufferLength = MIDI_BUFFER_SIZE;
        m_Headers[i].dwUser = i;
    }
    if (!m_Thread.Start(StreamThreadProc, this)) {
        WriteLogAndTrace("Midi %s Open スレッドが作れません", m_strName.c_str());
        return;
    }
    // The thread's queue must exist before the stream sends to it.
    while (!PostThreadMessageA(m_Thread.GetThreadId(), WM_APP, 0, 0)) {
        Sleep(1);
    }
    UINT nDevice = MIDI_MAPPER;
    HMIDISTRM hStream = nullptr;
    if (!Check(Device().StreamOpen(&hStream, &nDevice, 1, m_Thread.GetThreadId(), 0, CALLBACK_THREAD), "Open")) {
        m_Thread.Exit();
        return;
    }
    m_hStream = hStream;
    MIDIPROPTIMEDIV prop = { sizeof(prop), (DWORD)((m_vImage[12] << 8) | m_vImage[13]) };
    Check(Device().StreamProperty(m_hStream, (LPBYTE)&prop, MIDIPROP_SET | MIDIPROP_TIMEDIV), "Property");
    m_nReadPos = MIDI_IMAGE_EVENTS;
    m_nState = 0;
    SendBuffer();
}

cMidiStream::~cMidiStream()
{
    if (!m_hStream) {
        return;
    }
    // The thread ends first, so no position message reaches a destroyed object.
    m_Thread.Exit();
    Check(Device().Reset((HMIDIOUT)m_hStream), "Reset");
    for (MIDIHDR& header : m_Headers) {
        if (header.dwFlags & MHDR_PREPARED) {
            Check(Device().UnprepareHeader((HMIDIOUT)m_hStream, &header, sizeof(header)), "Unprepare");
        }
    }
    Check(Device().StreamClose(m_hStream), "Close");
}

int cMidiStream::FillBuffer(const std::vector<BYTE>& vImage, int nPos, MIDIHDR* lpHeader, const char* lpName)
{
    char* lpBuf = lpHeader->lpData;
    const int nSize = (int)lpHeader->dwBufferLength;
    memset(lpBuf, 0, nSize);
    const BYTE* lpBase = vImage.data();
    const BYTE* lpEnd = lpBase + vImage.size();
    int nWritten = 0;
    int nLastAt = -1;
    int nConsumed = 0;
    // The delta times of dropped events go to the next event written.
    DWORD nCarry = 0;
    int nRunStart = -1;  // the first of the dropped events not yet given on
    auto closeBuffer = [&]() {
        if (nLastAt >= 0) {
            ((DWORD*)(lpBuf + nLastAt))[2] |= MEVT_F_CALLBACK;
        }
    };
    for (;;) {
        const BYTE* p = lpBase + nPos + nConsumed;
        unsigned nDelta = 0;
        int nVar = ReadVarLen(p, lpEnd, &nDelta);
        if (!nVar || p + nVar >= lpEnd) {
            closeBuffer();
            break;
        }
        const BYTE* e = p + nVar;
        BYTE byStatus = e[0];
        DWORD nTime = nCarry + nDelta;
        int nEventBytes = 0;  // image bytes of the event after the delta
        int nStreamBytes = SHORT_EVENT_SIZE;
        DWORD nWord = 0;
        BOOL bWrite = TRUE;
        BOOL bEnd = FALSE;
        unsigned nLen = 0;
        if (byStatus == 0xF0 || byStatus == 0xF7) {
            int n = ReadVarLen(e + 1, lpEnd, &nLen);
            nEventBytes = 1 + n + (int)nLen;
            nStreamBytes = SHORT_EVENT_SIZE + (int)((nLen + 1 + 3) & ~3u);
            if (nStreamBytes > nSize) {
                WriteLogAndTrace("Midi %s Long %u バイトのシステムエクスクルーシブを飛ばしました", lpName, nLen);
                bWrite = FALSE;
            }
        } else if (byStatus == 0xFF) {
            int n = ReadVarLen(e + 2, lpEnd, &nLen);
            nEventBytes = 2 + n + (int)nLen;
            if (e[1] == 0x2F) {
                bEnd = TRUE;
                nWord = MIDI_END_EVENT;
            } else if (e[1] == 0x51 && nLen == 3) {
                const BYTE* t = e + 2 + n;
                nWord = ((DWORD)MEVT_TEMPO << 24) | ((DWORD)t[0] << 16) | ((DWORD)t[1] << 8) | t[2];
            } else {
                bWrite = FALSE;
            }
        } else if (byStatus >= 0xC0 && byStatus <= 0xDF) {
            nEventBytes = 2;
            nWord = byStatus | ((DWORD)e[1] << 8);
        } else {
            nEventBytes = 3;
            nWord = byStatus | ((DWORD)e[1] << 8) | ((DWORD)e[2] << 16);
        }
        if (!bWrite) {
            if (nRunStart < 0) {
                nRunStart = nConsumed;
            }
            nCarry = nTime;
            nConsumed += nVar + nEventBytes;
            continue;
        }
        if (nWritten + nStreamBytes > nSize) {
            // It comes first in the next buffer; so do the dropped events
            // before it, whose time it takes.
            closeBuffer();
            if (nRunStart >= 0) {
                nConsumed = nRunStart;
            }
            break;
        }
        if (byStatus == 0xF0 || byStatus == 0xF7) {
            PutEvent(lpBuf, nWritten, nTime, MEVT_F_LONG | (nLen + 1));
            lpBuf[nWritten + SHORT_EVENT_SIZE] = (char)byStatus;
            memcpy(lpBuf + nWritten + SHORT_EVENT_SIZE + 1, e + nEventBytes - nLen, nLen);
        } else {
            PutEvent(lpBuf, nWritten, nTime, nWord);
        }
        nLastAt = nWritten;
        nWritten += nStreamBytes;
        nCarry = 0;
        nRunStart = -1;
        nConsumed += nVar + nEventBytes;
        if (bEnd) {
            break;
        }
    }
    lpHeader->dwBytesRecorded = nWritten;
    lpHeader->dwFlags = 0;
    lpHeader->lpNext = nullptr;
    lpHeader->reserved = 0;
    lpHeader->dwOffset = 0;
    return nConsumed;
}

void cMidiStream::SendBuffer()
{
    int nEnd = (int)m_vImage.size();
    MIDIHDR& header = m_Headers[m_nNextBuffer];
    if (m_nReadPos >= nEnd || (header.dwFlags & MHDR_INQUEUE)) {
        return;
    }
    m_nReadPos += FillBuffer(m_vImage, m_nReadPos, &header, m_strName.c_str());
    if (Check(Device().PrepareHeader((HMIDIOUT)m_hStream, &header, sizeof(header)), "Prepare")) {
        Check(Device().StreamOut(m_hStream, &header, sizeof(header)), "Out");
    }
    m_nNextBuffer = (m_nNextBuffer + 1) % MIDI_BUFFER_COUNT;
}

BOOL cMidiStream::Play(BOOL bLoop)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (!m_hStream) {
        return FALSE;
    }
    PlayLocked(bLoop);
    return TRUE;
}

void cMidiStream::PlayLocked(BOOL bLoop)
{
    m_bLoop = bLoop;
    if (m_nState == 1) {
        return;
    }
    Check(Device().StreamRestart(m_hStream), "Restart");
    int nPrevious = m_nState;
    m_nState = 1;
    if (nPrevious != 2) {
        SendBuffer();
    }
}

void cMidiStream::Stop(BOOL bPause)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (m_hStream) {
        StopLocked(bPause);
    }
}

void cMidiStream::StopLocked(BOOL bPause)
{
    if (!bPause) {
        Check(Device().StreamStop(m_hStream), "Stop");
        m_nState = 0;
        m_nReadPos = MIDI_IMAGE_EVENTS;
        SendBuffer();
    } else if (m_nState == 1) {
        Check(Device().StreamPause(m_hStream), "Pause");
        m_nState = 2;
    }
}

void cMidiStream::OnPosition(MIDIHDR* lpHeader)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    // Only this stream's own headers, with the event inside what was written.
    if (!m_hStream || (lpHeader != &m_Headers[0] && lpHeader != &m_Headers[1])
        || lpHeader->dwOffset + SHORT_EVENT_SIZE > lpHeader->dwBytesRecorded) {
        return;
    }
    DWORD nWord = ((const DWORD*)(lpHeader->lpData + lpHeader->dwOffset))[2];
    if (nWord == MIDI_END_EVENT) {
        BOOL bLoop = m_bLoop;
        StopLocked(FALSE);
        if (bLoop) {
            PlayLocked(TRUE);
        }
    } else if (m_nReadPos < (int)m_vImage.size()) {
        SendBuffer();
    }
}

void cMidiPlayer::SetChannels(int nChannels)
{
    if (nChannels < (int)m_vStreams.size()) {
        for (int i = nChannels; i < (int)m_vStreams.size(); i++) {
            delete m_vStreams[i];
        }
    }
    m_vStreams.resize(nChannels > 0 ? nChannels : 0, nullptr);
}

void cMidiPlayer::Clear()
{
    for (cMidiStream*& lpStream : m_vStreams) {
        delete lpStream;
        lpStream = nullptr;
    }
}

void cMidiPlayer::Stop(BOOL bPause)
{
    for (cMidiStream* lpStream : m_vStreams) {
        if (lpStream) {
            lpStream->Stop(bPause);
        }
    }
}

BOOL cMidiPlayer::Play(int nChannel, const BGMMIDIENTRY* lpEntry, BOOL bLoop)
{
    Stop(TRUE);
    Clear();
    if (!lpEntry || nChannel < 0 || nChannel >= (int)m_vStreams.size()) {
        return FALSE;
    }
    char szExt[MAX_PATH];
    if (!GetExtension(szExt, lpEntry->szPath) || strcmp(szExt, "mid") != 0) {
        return FALSE;
    }
    cMidiStream* lpStream = new cMidiStream(lpEntry->szPath);
    m_vStreams[nChannel] = lpStream;
    return lpStream->Play(bLoop);
}
