#include "framework/Base.h"
#include "framework/Bgm.h"
#include "framework/Log.h"
#include "framework/PathUtil.h"

BOOL cBgm::Init(int nChannels, BGMOGGENTRY* lpOgg, BGMMIDIENTRY* lpMidi, int nEntries, BOOL bMidiDirectMusic)
{
    m_bStarted = TRUE;
    m_bGgs4 = m_Ggs4.Open(bMidiDirectMusic);
    if (!m_bGgs4) {
        m_Midi.Clear();
        m_Midi.SetChannels(0);
    }
    BOOL bOgg = m_Vox.Load();
    // Without Vox the channels and entries are still set up, so later calls
    // stay in range and MIDI entries play.
    SetChannels(nChannels);
    m_lpOgg = lpOgg;
    m_lpMidi = lpMidi;
    m_vnKinds.assign(nEntries > 0 ? nEntries : 0, BGM_KIND_OPEN);
    m_nCurrent = -1;
    return bOgg;
}

BOOL cBgm::SetChannels(int n)
{
    if (!m_bStarted) {
        return TRUE;
    }
    n = n > 0 ? n : 0;
    if (!m_bGgs4) {
        m_Midi.SetChannels(n);
    }
    m_Vox.Create(n);
    m_vnChannels.assign(n, 0);
    return TRUE;
}

BOOL cBgm::SetFile(int nEntry, const char* lpPath, int nVolume)
{
    if (!m_bStarted) {
        return TRUE;
    }
    if (!IsEntry(nEntry) || !lpPath || strlen(lpPath) >= MAX_PATH) {
        return FALSE;
    }
    BGMOGGENTRY& ogg = m_lpOgg[nEntry];
    BGMMIDIENTRY& midi = m_lpMidi[nEntry];
    char szExt[MAX_PATH];
    if (!GetExtension(szExt, lpPath)) {
        ogg.szPath[0] = midi.szPath[0] = 0;
        ogg.nVolume = midi.nVolume = 0;
        m_vnKinds[nEntry] = BGM_KIND_OPEN;
        return FALSE;
    }
    if (strcmp(szExt, "mid") == 0 || strcmp(szExt, "MID") == 0) {
        if (!ReplaceExtension(midi.szPath, lpPath, "mid")) {
            return FALSE;
        }
        midi.nVolume = nVolume;
        m_vnKinds[nEntry] = BGM_KIND_MIDI;
        return TRUE;
    }
    if (strcmp(szExt, "ogg") == 0 || strcmp(szExt, "OGG") == 0) {
        lstrcpynA(ogg.szPath, lpPath, MAX_PATH);
        ogg.nVolume = nVolume;
        m_vnKinds[nEntry] = BGM_KIND_OGG;
        return TRUE;
    }
    lstrcpynA(ogg.szPath, lpPath, MAX_PATH);
    lstrcpynA(midi.szPath, lpPath, MAX_PATH);
    ogg.nVolume = midi.nVolume = nVolume;
    m_vnKinds[nEntry] = BGM_KIND_OPEN;
    return FALSE;
}

BOOL cBgm::PlayOgg(int nChannel, int nEntry, BOOL bLoop)
{
    return m_Vox.Play(nChannel, &m_lpOgg[nEntry], bLoop, m_lpOgg[nEntry].nVolume);
}

BOOL cBgm::PlayMidi(int nChannel, int nEntry, BOOL bLoop)
{
    const BGMMIDIENTRY* lpEntry = &m_lpMidi[nEntry];
    return m_bGgs4 ? m_Ggs4.Play(nChannel, lpEntry, bLoop, lpEntry->nVolume) : m_Midi.Play(nChannel, lpEntry, bLoop);
}

void cBgm::StopMidi(BOOL bPause)
{
    if (m_bGgs4) {
        m_Ggs4.Stop(bPause);
    } else {
        m_Midi.Stop(bPause);
    }
}

BOOL cBgm::Play(int nChannel, int nEntry, BOOL bLoop, BOOL bPauseMidi, BOOL bForce)
{
    if (!m_bStarted) {
        return TRUE;
    }
    if (nEntry == m_nCurrent && !bForce) {
        return TRUE;
    }
    if (!IsEntry(nEntry) || !IsChannel(nChannel)) {
        m_nCurrent = -1;
        return FALSE;
    }
    m_nCurrent = nEntry;
    int nKind = m_vnKinds[nEntry];
    if (nKind != BGM_KIND_MIDI && PlayOgg(nChannel, nEntry, bLoop)) {
        m_vnChannels[nChannel] = BGM_KIND_OGG;
        StopMidi(nKind == BGM_KIND_OPEN ? bPauseMidi : FALSE);
        WriteLog("BGM start: %s", m_lpOgg[nEntry].szPath);
        return TRUE;
    }
    if (nKind != BGM_KIND_OGG && PlayMidi(nChannel, nEntry, bLoop)) {
        m_vnChannels[nChannel] = BGM_KIND_MIDI;
        m_Vox.Stop();
        WriteLog("BGM start: %s", m_lpMidi[nEntry].szPath);
        return TRUE;
    }
    WriteLog("BGM not started: %s", nKind == BGM_KIND_MIDI ? m_lpMidi[nEntry].szPath : m_lpOgg[nEntry].szPath);
    m_vnChannels[nChannel] = 0;
    m_nCurrent = -1;
    m_Vox.Stop();
    StopMidi(FALSE);
    return FALSE;
}

void cBgm::Stop()
{
    if (!m_bStarted) {
        return;
    }
    StopMidi(FALSE);
    m_Vox.Stop();
}

void cBgm::Release()
{
    if (!m_bStarted) {
        return;
    }
    m_Vox.Release();
    if (m_bGgs4) {
        cGgs4::GetInstance().Release();
    } else {
        m_Midi.Clear();
        m_Midi.SetChannels(0);
    }
    m_bGgs4 = FALSE;
    m_bStarted = FALSE;
}
