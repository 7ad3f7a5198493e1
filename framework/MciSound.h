// The MCI sound table of the editor's previews: MCI devices opened on files,
// one playing at a time.
#pragma once
#include "framework/Base.h"

#include <mmsystem.h>

struct MCISOUNDENTRY {
    MCI_OPEN_PARMSA parms;  // a device ID of 0: not open
    // The texts the parameters point to, owned by the entry.
    std::string strType;
    std::string strName;
};

struct MCISOUNDDATA {
    BOOL bEnabled = FALSE;
    std::vector<MCISOUNDENTRY> vEntries;
    int nCurrent = -1;
    int nCount = 0;
};

MCISOUNDDATA* InitSoundData(MCISOUNDDATA* lpData);
void ReleaseSoundData(MCISOUNDDATA* lpData);
// Opens one entry per name of the null-ended list; a name that does not
// open leaves its entry closed.
bool OpenSound(MCISOUNDDATA* lpData, const char* lpType, const char** lpNames);
// Reopens entry nIndex on another file; a "sequencer" closes every entry first.
bool ChangeSound(MCISOUNDDATA* lpData, int nIndex, const char* lpType, const char* lpName);
void StartSound(HWND hNotify, MCISOUNDDATA* lpData, int nIndex, BOOL bNotify, BOOL bFromHere, int nPosition);
void StopSound(MCISOUNDDATA* lpData, BOOL bPause);
void CloseSound(MCISOUNDDATA* lpData);
// Plays a .mid (the extension made "mid" in the caller's buffer) through the
// sequencer or a .wav through waveaudio; 0 for other files.
BOOL PlaySoundFile(HWND hNotify, MCISOUNDDATA* lpData, int nIndex, char* lpPath, int nPosition);
