#include "framework/Base.h"
#include "framework/MciSound.h"
#include "framework/Log.h"
#include "framework/PathUtil.h"

namespace {

BOOL IsIndex(const MCISOUNDDATA* lpData, int nIndex)
{
    return nIndex >= 0 && nIndex < (int)lpData->vEntries.size();
}

void RefreshCurrentDirectory()
{
    char szDir[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, szDir);
    if (n && n < MAX_PATH) {
        SetCurrentDirectoryA(szDir);
    }
}

// Opens the entry on its own copies of the texts; a failure leaves it zeroed.
bool OpenEntry(MCISOUNDENTRY& entry, const char* lpType, const char* lpName)
{
    entry.strType = lpType ? lpType : "";
    entry.strName = lpName ? lpName : "";
    entry.parms = MCI_OPEN_PARMSA{};
    entry.parms.lpstrDeviceType = entry.strType.c_str();
    entry.parms.lpstrElementName = entry.strName.c_str();
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, (DWORD_PTR)&entry.parms) != 0) {
        entry.parms = MCI_OPEN_PARMSA{};
        return false;
    }
    return true;
}

MCIERROR CloseEntry(MCISOUNDENTRY& entry)
{
    MCIERROR mr = 0;
    if (entry.parms.wDeviceID) {
        mr = mciSendCommandA(entry.parms.wDeviceID, MCI_CLOSE, 0, 0);
    }
    entry.parms = MCI_OPEN_PARMSA{};
    return mr;
}

} // namespace

MCISOUNDDATA* InitSoundData(MCISOUNDDATA* lpData)
{
    lpData->bEnabled = TRUE;
    lpData->nCurrent = -1;
    return lpData;
}

void ReleaseSoundData(MCISOUNDDATA* lpData)
{
    CloseSound(lpData);
    if (lpData) {
        lpData->bEnabled = FALSE;
    }
}

bool OpenSound(MCISOUNDDATA* lpData, const char* lpType, const char** lpNames)
{
    if (!lpData || !lpData->bEnabled) {
        return true;
    }
    CloseSound(lpData);
    RefreshCurrentDirectory();
    int n = 0;
    while (lpNames && lpNames[n]) {
        n++;
    }
    lpData->vEntries.resize(n);
    lpData->nCount = n;
    for (int i = 0; i < n; i++) {
        OpenEntry(lpData->vEntries[i], lpType, lpNames[i]);
    }
    lpData->nCurrent = -1;
    return true;
}

bool ChangeSound(MCISOUNDDATA* lpData, int nIndex, const char* lpType, const char* lpName)
{
    if (!lpData || !lpData->bEnabled) {
        return true;
    }
    if (!IsIndex(lpData, nIndex)) {
        return false;
    }
    RefreshCurrentDirectory();
    StopSound(lpData, FALSE);
    if (lpType && strcmp(lpType, "sequencer") == 0) {
        for (MCISOUNDENTRY& entry : lpData->vEntries) {
            CloseEntry(entry);
        }
    } else if (CloseEntry(lpData->vEntries[nIndex]) != 0) {
        WriteTraceF("MCI_CLOSE失敗！ %d", nIndex);
    }
    if (!OpenEntry(lpData->vEntries[nIndex], lpType, lpName)) {
        WriteTraceF("ChangeSound失敗！ %s", lpName ? lpName : "");
        return false;
    }
    return true;
}

void StartSound(HWND hNotify, MCISOUNDDATA* lpData, int nIndex, BOOL bNotify, BOOL bFromHere, int nPosition)
{
    if (!lpData || !lpData->bEnabled || !IsIndex(lpData, nIndex)) {
        return;
    }
    if (lpData->nCurrent != -1) {
        StopSound(lpData, FALSE);
    }
    MCI_PLAY_PARMS play = {};
    play.dwCallback = bNotify ? (DWORD_PTR)hNotify : 0;
    DWORD nFlags = bNotify ? MCI_NOTIFY : 0;
    if (!bFromHere) {
        play.dwFrom = (DWORD)nPosition;
        nFlags |= MCI_FROM;
    }
    MCIDEVICEID id = lpData->vEntries[nIndex].parms.wDeviceID;
    if (id) {
        mciSendCommandA(id, MCI_PLAY, nFlags, (DWORD_PTR)&play);
    }
    lpData->nCurrent = nIndex;
}

void StopSound(MCISOUNDDATA* lpData, BOOL bPause)
{
    if (!lpData || !lpData->bEnabled || !IsIndex(lpData, lpData->nCurrent)) {
        return;
    }
    MCIDEVICEID id = lpData->vEntries[lpData->nCurrent].parms.wDeviceID;
    if (id) {
        if (!bPause) {
            MCIERROR mr = mciSendCommandA(id, MCI_STOP, 0, 0);
            WriteTraceF(mr == 0 ? "Stop成功！ mr = %8x stop =%d" : "Stop失敗！ mr = %8x stop =%d", (unsigned)mr,
                        lpData->nCurrent);
            mciSendCommandA(id, MCI_SEEK, MCI_SEEK_TO_START, 0);
        } else {
            mciSendCommandA(id, MCI_PAUSE, 0, 0);
        }
    }
    lpData->nCurrent = -1;
}

void CloseSound(MCISOUNDDATA* lpData)
{
    if (!lpData || !lpData->bEnabled) {
        return;
    }
    for (MCISOUNDENTRY& entry : lpData->vEntries) {
        CloseEntry(entry);
    }
    lpData->vEntries.clear();
    lpData->nCount = 0;
    lpData->nCurrent = -1;
}

BOOL PlaySoundFile(HWND hNotify, MCISOUNDDATA* lpData, int nIndex, char* lpPath, int nPosition)
{
    char szExt[MAX_PATH];
    if (!lpPath || !GetExtension(szExt, lpPath)) {
        return FALSE;
    }
    const char* lpType = nullptr;
    BOOL bNotify = FALSE;
    if (strcmp(szExt, "mid") == 0 || strcmp(szExt, "MID") == 0) {
        char szMid[MAX_PATH];
        if (ReplaceExtension(szMid, lpPath, "mid")) {
            strcpy(lpPath, szMid);
        }
        lpType = "sequencer";
        bNotify = TRUE;
    } else if (strcmp(szExt, "wav") == 0 || strcmp(szExt, "WAV") == 0) {
        lpType = "waveaudio";
    } else {
        return FALSE;
    }
    if (!ChangeSound(lpData, nIndex, lpType, lpPath)) {
        return FALSE;
    }
    StartSound(hNotify, lpData, nIndex, bNotify, FALSE, nPosition);
    return TRUE;
}
