// GuruGuruSMF4.dll stand-in: every entry point the client binds records its
// arguments; a file is added to the list when it exists.
#include "StandInLog.h"

extern "C" {
int WINAPI GGS4OpenDevice(int nDevice, HWND hWnd) { Record("OpenDevice %d %p", nDevice, (void*)hWnd); return 0; }
void WINAPI GGS4CloseDevice() { Record("CloseDevice"); }
int WINAPI GGS4Play(int nOption, int nId, int nSeek, int nFadeIn, int nKey)
{
    Record("Play %d %d %d %d %d", nOption, nId, nSeek, nFadeIn, nKey);
    return 0;
}
void WINAPI GGS4Stop(int nFade) { Record("Stop %d", nFade); }
void WINAPI GGS4Pause() { Record("Pause"); }
int WINAPI GGS4SetMasterVolume(int n) { Record("SetMasterVolume %d", n); return 0; }
void WINAPI GGS4GetPlayerStatus(void* p, int n) { Record("GetPlayerStatus %d", n); memset(p, 0, n); }
int WINAPI GGS4AddListFromFileA(const char* lpPath, int nOption, int nId)
{
    BOOL bOk = GetFileAttributesA(lpPath) != INVALID_FILE_ATTRIBUTES;
    Record("AddListFromFileA %s %d %d", lpPath, nOption, nId);
    return bOk ? 0 : 1;
}
}
