// The clients of the two outside music libraries: Ogg Vorbis through Vox.dll
// and MIDI through GuruGuruSMF4.dll, both loaded by full path from the
// program's folder when they are there.
#pragma once
#include "framework/Base.h"
#include "framework/BgmEntries.h"
#include "framework/ScopedHandle.h"

// A Vox player object: its first member is its table of operations, each
// called with the object first.
struct VOXOBJECT {
    void** lpOps;
};
enum {
    VOX_LOAD = 0,
    VOX_PLAY = 1,
    VOX_STOP = 2,
    VOX_RESET = 3,
    VOX_SET_LOOP = 4,
    VOX_SET_VOLUME = 6,
    VOX_RELEASE = 9,
};
const int VOX_LOOP_FOREVER = 0x7fffffff;

class cVoxPlayer {
public:
    ~cVoxPlayer() { Release(); }
    // FALSE (after the box "oggの初期化に失敗！") when the library or its
    // factory is missing.
    BOOL Load();
    BOOL IsLoaded() const { return m_lpFactory != nullptr; }
    // One player per channel; a channel the factory gave no object plays nothing.
    BOOL Create(int n);
    BOOL Play(int nChannel, const BGMOGGENTRY* lpEntry, BOOL bLoop, int nVolume);
    void Stop();
    void SetVolume(int nChannel, float fFactor);
    BOOL Release();
    int GetCount() const { return (int)m_vPlayers.size(); }

private:
    VOXOBJECT* Player(int nChannel) const;

    std::vector<VOXOBJECT*> m_vPlayers;
    int m_nCurrent = -1;
    cModule m_hLibrary;
    VOXOBJECT*(WINAPI* m_lpFactory)() = nullptr;
};

// The GuruGuruSMF4 library: entry points bound by name; a call through a
// missing one does nothing or gives the value shown.
class cGgs4 {
public:
    static cGgs4& GetInstance();
    // 0 when the library is loaded (also when it already was), 1 when not.
    int Load();
    // Closes the device, unbinds every entry point and frees the library.
    void Release();
    BOOL IsLoaded() const { return m_hLibrary.IsValid(); }
    int OpenDevice(int nDeviceId, HWND hWnd);
    void CloseDevice();
    int Play(int nOption, int nMusicId, int nSeek, int nFadeIn, int nKeyShift);
    void Stop(int nFadeOut);
    void Pause();
    int SetMasterVolume(int nVolume);
    void GetPlayerStatus(void* lpStatus);
    int AddListFromFileA(const char* lpPath, int nOption, int nMusicId);

private:
    cModule m_hLibrary;
    int(WINAPI* m_lpOpenDevice)(int, HWND) = nullptr;
    void(WINAPI* m_lpCloseDevice)() = nullptr;
    int(WINAPI* m_lpPlay)(int, int, int, int, int) = nullptr;
    void(WINAPI* m_lpStop)(int) = nullptr;
    void(WINAPI* m_lpPause)() = nullptr;
    int(WINAPI* m_lpSetMasterVolume)(int) = nullptr;
    void(WINAPI* m_lpGetPlayerStatus)(void*, int) = nullptr;
    int(WINAPI* m_lpAddListFromFileA)(const char*, int, int) = nullptr;
};

const int GGS4_DEVICE_DIRECTMUSIC = -1100;
const int GGS4_DEVICE_DEFAULT = -1;

class cGgs4Player {
public:
    BOOL Open(BOOL bDirectMusic);
    BOOL Play(int nChannel, const BGMMIDIENTRY* lpEntry, BOOL bLoop, int nVolume);
    void Stop(BOOL bPause);
    int GetMasterVolume() const { return m_nMasterVolume; }

private:
    int m_nMusicId = 0;
    int m_nMasterVolume = 0;
};
