#include "framework/Base.h"
#include "framework/MusicLibs.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"

#include <mutex>

namespace {

std::mutex s_FolderLock;
std::wstring s_strFolder;

typedef BYTE(WINAPI* VOXLOADPROC)(VOXOBJECT*, const char*);
typedef void(WINAPI* VOXVOIDPROC)(VOXOBJECT*);
typedef void(WINAPI* VOXINTPROC)(VOXOBJECT*, int);
typedef void(WINAPI* VOXFLOATPROC)(VOXOBJECT*, float);

template <class F>
F Op(VOXOBJECT* lpObj, int nSlot)
{
    return (F)lpObj->lpOps[nSlot];
}

BOOL IsMidExtension(const char* lpPath)
{
    char szExt[MAX_PATH];
    return GetExtension(szExt, lpPath) && strcmp(szExt, "mid") == 0;
}

} // namespace

std::wstring GetProgramFolderW()
{
    wchar_t szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) {
        return std::wstring();
    }
    std::wstring str(szPath);
    size_t nSep = str.find_last_of(L"\\/");
    return nSep == std::wstring::npos ? std::wstring() : str.substr(0, nSep + 1);
}

void SetMusicLibraryFolder(const wchar_t* lpFolder)
{
    std::lock_guard<std::mutex> lock(s_FolderLock);
    s_strFolder = lpFolder ? lpFolder : L"";
}

std::wstring GetMusicLibraryPath(const wchar_t* lpName)
{
    std::lock_guard<std::mutex> lock(s_FolderLock);
    return (s_strFolder.empty() ? GetProgramFolderW() : s_strFolder) + lpName;
}

BOOL cVoxPlayer::Load()
{
    if (!m_hLibrary) {
        m_hLibrary.Reset(LoadLibraryW(GetMusicLibraryPath(L"Vox.dll").c_str()));
    }
    m_lpFactory = m_hLibrary ? (VOXOBJECT*(WINAPI*)())GetProcAddress(m_hLibrary.Get(), "CreateVox") : nullptr;
    if (!m_lpFactory) {
        WriteLog("Vox.dll : not available");
        ErrorBox("oggの初期化に失敗！");
        return FALSE;
    }
    return TRUE;
}

BOOL cVoxPlayer::Create(int n)
{
    for (VOXOBJECT* lpObj : m_vPlayers) {
        if (lpObj) {
            Op<VOXVOIDPROC>(lpObj, VOX_RELEASE)(lpObj);
        }
    }
    m_vPlayers.assign(n > 0 ? n : 0, nullptr);
    m_nCurrent = -1;
    if (!m_lpFactory) {
        return FALSE;
    }
    BOOL bAll = TRUE;
    for (VOXOBJECT*& lpObj : m_vPlayers) {
        lpObj = m_lpFactory();
        bAll = bAll && lpObj;
    }
    if (!bAll) {
        // Ogg is then unavailable on those channels; nothing else fails.
        WriteLog("Vox.dll : CreateVox gave no player");
    }
    return bAll;
}

VOXOBJECT* cVoxPlayer::Player(int nChannel) const
{
    return nChannel >= 0 && nChannel < (int)m_vPlayers.size() ? m_vPlayers[nChannel] : nullptr;
}

BOOL cVoxPlayer::Play(int nChannel, const BGMOGGENTRY* lpEntry, BOOL bLoop, int nVolume)
{
    if (!lpEntry || !lpEntry->szPath[0]) {
        return FALSE;
    }
    Stop();
    VOXOBJECT* lpObj = Player(nChannel);
    if (!lpObj) {
        return FALSE;
    }
    Op<VOXVOIDPROC>(lpObj, VOX_RESET)(lpObj);
    if (!Op<VOXLOADPROC>(lpObj, VOX_LOAD)(lpObj, lpEntry->szPath)) {
        m_nCurrent = -1;
        return FALSE;
    }
    if (nVolume < 100) {
        Op<VOXFLOATPROC>(lpObj, VOX_SET_VOLUME)(lpObj, nVolume * 0.01f);
    }
    Op<VOXINTPROC>(lpObj, VOX_SET_LOOP)(lpObj, bLoop ? VOX_LOOP_FOREVER : 0);
    Op<VOXVOIDPROC>(lpObj, VOX_PLAY)(lpObj);
    m_nCurrent = nChannel;
    return TRUE;
}

void cVoxPlayer::Stop()
{
    if (m_nCurrent != -1) {
        if (VOXOBJECT* lpObj = Player(m_nCurrent)) {
            Op<VOXVOIDPROC>(lpObj, VOX_STOP)(lpObj);
        }
        m_nCurrent = -1;
    }
}

void cVoxPlayer::SetVolume(int nChannel, float fFactor)
{
    if (VOXOBJECT* lpObj = Player(nChannel)) {
        Op<VOXFLOATPROC>(lpObj, VOX_SET_VOLUME)(lpObj, fFactor);
    }
}

BOOL cVoxPlayer::Release()
{
    for (VOXOBJECT* lpObj : m_vPlayers) {
        if (lpObj) {
            Op<VOXVOIDPROC>(lpObj, VOX_RELEASE)(lpObj);
        }
    }
    m_vPlayers.clear();
    m_nCurrent = -1;
    m_lpFactory = nullptr;
    if (!m_hLibrary) {
        return FALSE;
    }
    BOOL bOk = FreeLibrary(m_hLibrary.Detach());
    return bOk;
}

cGgs4& cGgs4::GetInstance()
{
    static cGgs4 s_Instance;
    return s_Instance;
}

int cGgs4::Load()
{
    if (m_hLibrary) {
        return 0;
    }
    m_hLibrary.Reset(LoadLibraryW(GetMusicLibraryPath(L"GuruGuruSMF4.dll").c_str()));
    if (!m_hLibrary) {
        return 1;
    }
    HMODULE h = m_hLibrary.Get();
    m_lpOpenDevice = (int(WINAPI*)(int, HWND))GetProcAddress(h, "GGS4OpenDevice");
    m_lpCloseDevice = (void(WINAPI*)())GetProcAddress(h, "GGS4CloseDevice");
    m_lpPlay = (int(WINAPI*)(int, int, int, int, int))GetProcAddress(h, "GGS4Play");
    m_lpStop = (void(WINAPI*)(int))GetProcAddress(h, "GGS4Stop");
    m_lpPause = (void(WINAPI*)())GetProcAddress(h, "GGS4Pause");
    m_lpSetMasterVolume = (int(WINAPI*)(int))GetProcAddress(h, "GGS4SetMasterVolume");
    m_lpGetPlayerStatus = (void(WINAPI*)(void*, int))GetProcAddress(h, "GGS4GetPlayerStatus");
    m_lpAddListFromFileA = (int(WINAPI*)(const char*, int, int))GetProcAddress(h, "GGS4AddListFromFileA");
    return 0;
}

void cGgs4::Release()
{
    CloseDevice();
    // No call may go into the freed library.
    m_lpOpenDevice = nullptr;
    m_lpCloseDevice = nullptr;
    m_lpPlay = nullptr;
    m_lpStop = nullptr;
    m_lpPause = nullptr;
    m_lpSetMasterVolume = nullptr;
    m_lpGetPlayerStatus = nullptr;
    m_lpAddListFromFileA = nullptr;
    m_hLibrary.Reset();
}

int cGgs4::OpenDevice(int nDeviceId, HWND hWnd)
{
    return m_lpOpenDevice ? m_lpOpenDevice(nDeviceId, hWnd) : 15;
}

void cGgs4::CloseDevice()
{
    if (m_lpCloseDevice) m_lpCloseDevice();
}

int cGgs4::Play(int nOption, int nMusicId, int nSeek, int nFadeIn, int nKeyShift)
{
    return m_lpPlay ? m_lpPlay(nOption, nMusicId, nSeek, nFadeIn, nKeyShift) : 15;
}

void cGgs4::Stop(int nFadeOut)
{
    if (m_lpStop) m_lpStop(nFadeOut);
}

void cGgs4::Pause()
{
    if (m_lpPause) m_lpPause();
}

int cGgs4::SetMasterVolume(int nVolume)
{
    return m_lpSetMasterVolume ? m_lpSetMasterVolume(nVolume) : 0;
}

void cGgs4::GetPlayerStatus(void* lpStatus)
{
    if (m_lpGetPlayerStatus) m_lpGetPlayerStatus(lpStatus, 20);
}

int cGgs4::AddListFromFileA(const char* lpPath, int nOption, int nMusicId)
{
    return m_lpAddListFromFileA ? m_lpAddListFromFileA(lpPath, nOption, nMusicId) : 15;
}

BOOL cGgs4Player::Open(BOOL bDirectMusic)
{
    cGgs4& ggs = cGgs4::GetInstance();
    if (ggs.Load() != 0) {
        return FALSE;
    }
    if (ggs.OpenDevice(bDirectMusic ? GGS4_DEVICE_DIRECTMUSIC : GGS4_DEVICE_DEFAULT, nullptr) != 0) {
        return FALSE;
    }
    m_nMusicId = 0;
    m_nMasterVolume = 0;
    return TRUE;
}

BOOL cGgs4Player::Play(int nChannel, const BGMMIDIENTRY* lpEntry, BOOL bLoop, int nVolume)
{
    cGgs4& ggs = cGgs4::GetInstance();
    Stop(TRUE);
    if (!lpEntry || !IsMidExtension(lpEntry->szPath)) {
        return FALSE;
    }
    if (ggs.AddListFromFileA(lpEntry->szPath, 0, nChannel) != 0) {
        return FALSE;
    }
    int nPercent = nVolume < 0 ? 0 : (nVolume > 100 ? 100 : nVolume);
    m_nMasterVolume = (int)(nPercent * 1.27) - 127;
    ggs.SetMasterVolume(m_nMasterVolume);
    ggs.Play(bLoop ? 1 : 0, nChannel, 0, 0, 0);
    m_nMusicId = nChannel;
    return TRUE;
}

void cGgs4Player::Stop(BOOL bPause)
{
    if (bPause) {
        cGgs4::GetInstance().Pause();
    } else {
        cGgs4::GetInstance().Stop(0);
    }
}
