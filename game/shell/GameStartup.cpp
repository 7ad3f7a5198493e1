#include "framework/Base.h"
#include "framework/Report.h"
#include "game/shell/GameStartup.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ProjectFolders.h"
#include "game/data/Progress.h"
#include "game/data/UserOptions.h"
#include "game/shell/ListScene.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/Report.h"
#include "framework/SystemReport.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameFonts.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/ShellState.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDContext.h"
#include "game/media/DDInit.h"
#include "game/media/DeviceReport.h"
#include "game/media/DSound.h"
#include "game/shell/GameRequests.h"
#include "game/shell/GameSounds.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameWindow.h"
#include "game/shell/IniSettings.h"
#include "game/shell/InputDevices.h"
#include "game/shell/PaletteVariant.h"
#include "game/shell/SceneManager.h"
#include "game/shell/TitleScene.h"
#include "game/shell/StartupDialog.h"
#include "game/shell/UserSettings.h"

#include <commctrl.h>
#include <mmsystem.h>

const char* const g_GameFolderTable[] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rpl4",
    "data", "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4",
    "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert",
    "bmp\\plt", "bmp\\hbt", "wave", "bgm",
};
const int g_nGameFolderCount = sizeof(g_GameFolderTable) / sizeof(g_GameFolderTable[0]);

SCREENMODE g_ScreenMode;

namespace {

const char* const s_lpWindowModeText =
    "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
const char* const s_lpScreenModeText = "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";

const char* const s_lpTextureError =
    "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。\n"
    "System.iniファイルで「Direct3D=0」に変更してDirect3Dを無効にすれば改善される可能性があります。";

int DesktopBpp()
{
    HDC hDC = GetDC(nullptr);
    int n = GetDeviceCaps(hDC, BITSPIXEL);
    ReleaseDC(nullptr, hDC);
    return n;
}

// The refresh rate of the display in DirectDraw mode; 0 when unknown.
int MonitorFrequency()
{
    DWORD dwRate = 0;
    if (!g_DD.bDirect3D && g_DD.lpDD && SUCCEEDED(g_DD.lpDD->GetMonitorFrequency(&dwRate))) {
        return (int)dwRate;
    }
    return 0;
}

BOOL LoadProjectData()
{
    if (!CreateDefaultData(g_hMainWnd)) {
        WriteLogAndError("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
        return FALSE;
    }
    CreateGameFolders();
    if (!LoadGameDatabase()) {
        WriteLogAndError("データベースの読み込みに失敗…");
        return FALSE;
    }
    if (!LoadGameSystemData()) {
        WriteLogAndError("%s の読み込みに失敗…", g_lpSystemDataPath);
        return FALSE;
    }
    SetGameTestPlay(g_bTestPlay);
    return TRUE;
}

void ReadOptions()
{
    const cVector<cIniOption>& vOptions = g_SystemData.m_vIniOptions;
    LoadIniDefaults(g_IniSettings, vOptions);
    if (!ReadSystemIni("System.ini", g_IniSettings, vOptions)) {
        WriteLogAndError("System.ini の読み込みに失敗しました！");
        LoadIniDefaults(g_IniSettings, vOptions);
    }
    if (g_IniSettings.Replay_On.bPresent) {
        int v = g_IniSettings.Replay_On.nValue;
        g_SystemData.m_bAllowReplaySave = v;
        g_SystemData.m_bAllowManualReplaySave = v;
        if (g_SystemData.m_vTitleMenu.size() > 4) {
            g_SystemData.m_vTitleMenu.At(4).m_bShown = v;
        }
        if (v != 0) {
            g_SystemData.m_bOldFileDialog = 0;
        }
    }
}

// The drawing mode: asked with the start-up dialog unless the options or the
// stored choice decide it. FALSE when the player cancels.
BOOL ChooseDrawingMode()
{
    if (g_IniSettings.Direct3D > 1) {
        g_BootSetting.Load(g_lpBootSettingPath);
        if (!g_BootSetting.m_bDoNotAsk && !RunStartupDialog(g_hMainWnd, g_BootSetting)) {
            WriteLog("The start-up dialog was cancelled");
            return FALSE;
        }
        g_IniSettings.Direct3D = g_BootSetting.m_nDrawMode == 1 ? 1 : 0;
    }
    return TRUE;
}

void ApplyTestPlayStage(const char* lpStage)
{
    if (!g_bTestPlay) {
        return;
    }
    if (lpStage[0]) {
        snprintf(g_IniSettings.FreeStage, sizeof(g_IniSettings.FreeStage), "%s", lpStage);
    } else if (g_SystemData.m_bFreeStageToTitle) {
        // A whole-game test play skips the opening stage.
        g_IniSettings.FreeStage[0] = '\0';
    }
}

BOOL StartGraphics(HWND hWnd, int nCmdShow)
{
    if (g_ScreenMode.nBpp == 8) {
        g_IniSettings.DD_VideoStretch = 0;
    }
    const SCREENMODE& m = g_ScreenMode;
    if (!DDInit(m.bDirect3D, hWnd, 640, 480, m.nBpp, m.nVSync ? 1 : 0, m.bWindowed, 1, 60, m.nVSync ? 1 : 0,
                g_BuiltinSurfaces, g_BuiltinSurfaceTable, BUILTIN_SURFACE_COUNT)) {
        if (!m.bDirect3D) {
            WriteTrace("DDInit失敗");
            return FALSE;
        }
        DDReleaseAll();
        g_ScreenMode.bDirect3D = 0;
        g_IniSettings.Direct3D = 0;
        ShowWindow(hWnd, m.bWindowed ? nCmdShow : SW_SHOWMAXIMIZED);
        if (!DDInit(0, hWnd, 640, 480, m.nBpp, m.nVSync ? 1 : 0, m.bWindowed, 1, 60, m.nVSync ? 1 : 0,
                    g_BuiltinSurfaces, g_BuiltinSurfaceTable, BUILTIN_SURFACE_COUNT)) {
            WriteTrace("DDInit失敗");
            return FALSE;
        }
    }
    if (g_ScreenMode.bDirect3D && lpDTCon) {
        lpDTCon->strTextureError = s_lpTextureError;
        LinkBuiltinSurfaces();
    }
    return TRUE;
}

void PlaceAndShowWindow(int nCmdShow)
{
    if (g_IniSettings.WindowMode != 0 && g_WindowSetting.Load(g_lpWindowSettingPath)) {
        g_GameWindow.MoveTo(g_WindowSetting.m_nX, g_WindowSetting.m_nY);
        if (g_ScreenMode.bDirect3D && g_IniSettings.WindowMode == 2) {
            g_GameWindow.SetClientSize(g_WindowSetting.m_nWidth, g_WindowSetting.m_nHeight);
        }
        if (g_WindowSetting.m_bZoomed) {
            nCmdShow = SW_SHOWMAXIMIZED;
        }
    }
    if (!g_ScreenMode.bDirect3D && !g_ScreenMode.bWindowed) {
        nCmdShow = SW_SHOWMAXIMIZED;
    }
    ShowWindow(g_GameWindow.GetHandle(), nCmdShow);
    WriteDisplayReport(TRUE);
    WriteTrace("DDInit成功");
}

} // namespace

BOOL SetUpPalette()
{
    const char* lpPalette = g_BuiltinSurfaceTable[BUILTIN_PALETTE].szFile;
    if (!DDLoadPaletteFromFile(g_DD.Palette, lpPalette)) {
        WriteTrace("DDLoadPaletteFromFile失敗");
        return FALSE;
    }
    memcpy(g_DD.WorkPalette, g_DD.Palette, sizeof(g_DD.Palette));
    BOOL bFullColour = g_SystemData.m_nBitmapFormat != 0;
    if (bFullColour && g_ScreenMode.nBpp != 16) {
        DDSetTransmit(g_SystemData.m_byTransparentR, g_SystemData.m_byTransparentG, g_SystemData.m_byTransparentB);
        return TRUE;
    }
    if (!DDSetTransmit(lpPalette)) {
        WriteTrace("DDSetTransmit失敗");
        return FALSE;
    }
    if (bFullColour) {
        // Full-colour pictures are keyed by the author's colour, which the
        // 16-bit loaders of both modes read from their own context.
        const RGBTRIPLE rgb{ g_SystemData.m_byTransparentB, g_SystemData.m_byTransparentG,
                             g_SystemData.m_byTransparentR };
        if (lpDTCon) {
            lpDTCon->rgbTransmit16 = rgb;
        } else if (g_lpDDCon) {
            g_lpDDCon->rgbTransmit16 = rgb;
        }
    }
    return TRUE;
}

BOOL LoadStartupSurfaces()
{
    const DDSURFACEINFO& info = g_BuiltinSurfaceTable[BUILTIN_LOADING];
    DDReleaseSurface(&g_LoadingPicture);
    DDReportError(DDCreateSurfaceFromFile(&g_LoadingPicture, info.szFile, info.bColorKey, g_DD.nBpp, info.nDDMemory,
                                          info.nDTMemory, info.bLinked, info.bIndexMap, info.nMirrorWidth,
                                          info.nMirrorHeight, 0));
    ShowLoadingScreen();
    return DDLoadTableSurfaces(g_BuiltinSurfaces, g_StartupSurfaceList.lpIndices, g_StartupSurfaceList.nCount);
}

void ReleaseStartupOnlySurfaces()
{
    for (DDSURFACEDATA& sd : g_DigitSurfaces) {
        DDReleaseSurface(&sd);
    }
    DDReleaseSurface(&g_LoadingPicture);
}

BOOL CreateGameFonts()
{
    int nCache = g_ScreenMode.bDirect3D ? g_IniSettings.D3D_FontCache : g_IniSettings.DD_FontCache;
    const char* lpFace = InstalledFontName(g_SystemData.m_nFont);
    for (DDFONTINFO& info : g_FontInfoTable) {
        if (lpFace) {
            snprintf(info.szFace, sizeof(info.szFace), "%s", lpFace);
        }
        if (info.nCacheMode == 2) {
            info.nCacheMode = nCache;
        }
    }
    if (!CreateFonts(g_GameFonts, g_FontInfoTable, BUILTIN_FONT_COUNT)) {
        return FALSE;
    }
    g_GameFonts[1].bSymbols = g_SystemData.m_bSymbolImages;
    g_GameFonts[1].bCentreGlyphs = g_SystemData.m_bEvenPitch;
    g_GameFonts[0].bSymbols = 0;
    g_GameFonts[2].bSymbols = 0;
    return CreateDigitSurfaces(g_DigitSurfaces, g_DigitSurfaceTable, BUILTIN_FONT_COUNT, g_GameFonts,
                               g_FontInfoTable) != 0;
}

namespace {

void StartSound(HWND hWnd)
{
    int nSounds = (int)g_Database.m_vSounds.size();
    int nSlots = std::max(nSounds, 1) + 16;
    g_vSoundSlots.resize(nSlots);
    g_vSoundInfos.resize(nSlots);
    for (int i = 0; i < nSlots; i++) {
        DSSOUNDINFO& info = g_vSoundInfos[i];
        info = DSSOUNDINFO();
        const char* lpFile = "";
        if (i <= 16 && i < (int)g_SystemData.m_vstrSounds.size()) {
            lpFile = g_SystemData.m_vstrSounds[i].c_str();
        } else if (i > 16 && i - 16 < nSounds) {
            lpFile = g_Database.m_vSounds[i - 16].m_strPath.c_str();
        }
        snprintf(info.szFile, sizeof(info.szFile), "%s", lpFile);
        info.nBufferCount = 1;
        info.nVolume = 0;
        info.nFlag = 1;
    }
    if (!DS_Init(hWnd, 22050, 8, 1)) {
        WriteTrace("DS_Init失敗！");
        WriteLog("DSInit Err");
        return;
    }
    DSCreateSounds(&g_vSoundSlots, &g_vSoundInfos, SoundLevelVolume(g_Option.m_nSeVolume));
}

BOOL StartSingleStage()
{
    if (!g_IniSettings.FreeStage[0]) {
        return TRUE;
    }
    char szPath[MAX_PATH];
    if (!FindLastNumberedFile(szPath, g_IniSettings.FreeStage, "stg4")) {
        WriteLog("「%s」の読み込みに失敗しました！", g_IniSettings.FreeStage);
        g_IniSettings.FreeStage[0] = '\0';
        return TRUE;
    }
    g_bSingleStage = 1;
    if (g_SystemData.m_bFreeStageToTitle && !g_bTestPlay) {
        g_bOpeningStage = 1;
        g_SceneManager.m_bRanking = 0;
    } else {
        g_SceneManager.m_bRanking = 1;
    }
    if (!StartStageFile(g_IniSettings.FreeStage, TRUE)) {
        return FALSE;
    }
    EnterSingleStage();
    return TRUE;
}

} // namespace

void CreateGameFolders()
{
    for (int i = 0; i < g_nGameFolderCount; i++) {
        CreateDirectoryA(g_GameFolderTable[i], nullptr);
    }
}

const char* InstalledFontName(int nChoice)
{
    // The table ends with an empty name.
    for (int i = 0; nChoice >= 0 && g_FontNameTable[i][0]; i++) {
        if (i == nChoice) {
            return g_FontNameTable[i];
        }
    }
    return nullptr;
}

void ApplyReplayOptions(const INISETTINGS& ini, cOption& option)
{
    if (ini.Replay_AutomaticSave.bPresent) {
        option.m_nReplayAutoSave = ini.Replay_AutomaticSave.nValue;
    }
    if (ini.Replay_PlaybackOrder.bPresent) {
        option.m_nReplayOrder = ini.Replay_PlaybackOrder.nValue;
    }
    if (ini.Replay_AutomaticMessageProgress.bPresent) {
        option.m_nReplayMsgSeconds = ini.Replay_AutomaticMessageProgress.nValue;
    }
}

int BlitInsteadOfFlip(const SCREENMODE& mode, int nFrameRate, int nMonitorRate)
{
    if (mode.bDirect3D) {
        return 0;
    }
    return mode.bWindowed || mode.nVSync == 0 || nMonitorRate < nFrameRate ? 1 : 0;
}

const char* DecideScreenMode(INISETTINGS& ini, int bDirect3D, const SCREENFACTS& facts, SCREENMODE* lpMode)
{
    SCREENMODE m = {};
    m.bDirect3D = bDirect3D ? 1 : 0;
    m.bWindowed = ini.WindowMode != 0 ? 1 : 0;
    m.nVSync = ini.VSync;
    if (m.bDirect3D) {
        if (m.nVSync >= 2) {
            m.nVSync = 1;
        }
    } else if (m.bWindowed) {
        m.nVSync = 0;
    } else if (m.nVSync >= 2) {
        m.nVSync = facts.bOldWindows ? 1 : 0;
    }
    if (ini.Bpp != 0) {
        m.nBpp = ini.Bpp;
    } else if (m.bWindowed) {
        m.nBpp = facts.nDesktopBpp;
        ini.Bpp = m.nBpp;
    } else if (m.bDirect3D) {
        m.nBpp = facts.nD3DDepthChoice == 1 ? 16 : 32;
    } else if (facts.nDDDepthChoice == 1) {
        m.nBpp = 16;
    } else if (facts.nDDDepthChoice == 2 && !facts.bFullColour) {
        m.nBpp = 8;
    } else {
        m.nBpp = 32;
    }
    ini.VSync = m.nVSync;
    *lpMode = m;
    bool bDepthOk = m.nBpp == 16 || m.nBpp == 32 || (m.nBpp == 8 && !m.bDirect3D && !facts.bFullColour && !m.bWindowed);
    bool bDesktopOk = !m.bWindowed || m.nBpp == facts.nDesktopBpp;
    if (bDepthOk && bDesktopOk) {
        return nullptr;
    }
    return (m.bWindowed && (m.nBpp == 16 || m.nBpp == 32)) ? s_lpWindowModeText : s_lpScreenModeText;
}

BOOL GameStartup(HWND hWnd, const char* lpCmdLine, int nCmdShow)
{
    timeBeginPeriod(1);
    srand(timeGetTime());
    SetDataVersion(DATA_VERSION, TRUE);
    BuildArrangeCatalogue();
    if (!LoadProjectData()) {
        return FALSE;
    }
    ReadOptions();
    if (!ChooseDrawingMode()) {
        return FALSE;
    }
    ApplyTestPlayStage(g_bTestPlay ? lpCmdLine : "");
    SetSceneDefaults(60, 10, 18, 6);
    SCREENFACTS facts = {DesktopBpp(), g_SystemData.m_nD3DAutoBpp, g_SystemData.m_nDDAutoBpp,
                         g_SystemData.m_nBitmapFormat != 0, !IsWindowsVersionOrLater(6, 0)};
    if (const char* lpError = DecideScreenMode(g_IniSettings, g_IniSettings.Direct3D, facts, &g_ScreenMode)) {
        ErrorBox("%s", lpError);
        return FALSE;
    }
    if (g_ScreenMode.bDirect3D && g_IniSettings.WindowMode == 2) {
        g_GameWindow.AddStyle(WS_THICKFRAME);
    }
    InitCommonControls();
    g_GameWindow.Init();
    g_hMainWnd = hWnd;
    SetWindowTextA(hWnd, g_SystemData.m_strTitle.c_str());
    if (!StartGraphics(hWnd, nCmdShow)) {
        return FALSE;
    }
    PlaceAndShowWindow(nCmdShow);
    if ((g_ScreenMode.bDirect3D || g_DD.lpPalette || g_ScreenMode.nBpp == 8) && !SetUpPalette()) {
        return FALSE;
    }
    g_bBlitInsteadOfFlip = BlitInsteadOfFlip(g_ScreenMode, g_SceneManager.m_nFrameRate, MonitorFrequency());
    if (!LoadStartupSurfaces() || !CreateGameFonts()) {
        return FALSE;
    }
    if (!StartInput(hWnd)) {
        return FALSE;
    }
    LoadListChoices();
    LoadGameOptions();
    ApplyReplayOptions(g_IniSettings, g_Option);
    const INIREPLAYOPTION* lpShown[3] = {&g_IniSettings.Replay_AutomaticSave, &g_IniSettings.Replay_PlaybackOrder,
                                         &g_IniSettings.Replay_AutomaticMessageProgress};
    for (int i = 0; i < 3; i++) {
        if (lpShown[i]->bPresent && g_SystemData.m_vOptionMenu.size() > (size_t)(6 + i)) {
            g_SystemData.m_vOptionMenu.At(6 + i).m_bShown = 1;
        }
    }
    if (!g_ScreenMode.bDirect3D && g_ScreenMode.nBpp == 8 && !LoadPaletteVariant(g_Option.m_nColor)) {
        return FALSE;
    }
    if (!g_ScreenMode.bWindowed) {
        g_IniSettings.Midi_DirectMusic = 0;
    }
    StartGameMusic(g_IniSettings.Midi_DirectMusic);
    StartSound(hWnd);
    if (!LoadGameWorldMap()) {
        WriteLogAndError("%s のロードに失敗！", "data\\WorldMap.dat");
        return FALSE;
    }
    if (!LoadGameCommonPalette()) {
        WriteLogAndError("%s のロードに失敗！", "data\\CommonPalette.cplt4");
        return FALSE;
    }
    g_Progress.Reset(g_SystemData.m_nChallengeWorlds);
    // No ranking name entered yet in this run.
    g_Progress.m_strRankingName = "";
    if (!StartSingleStage()) {
        return FALSE;
    }
    return TRUE;
}

void GameShutdown()
{
    if (g_bGameStarted && !g_bFatalError) {
        SaveListChoices();
    }
    timeEndPeriod(1);
    for (DSSOUNDDATA& sound : g_vSoundSlots) {
        DSReleaseSound(&sound);
    }
    DS_Release();
    g_Bgm.Release();
    g_SceneManager.DeleteScenes();
    ReleaseInput();
    // A font releases its GDI or Direct3D objects only in its destructor: each
    // is destroyed and made anew, empty, before the device goes.
    for (Font& font : g_GameFonts) {
        font.~Font();
        new (&font) Font();
    }
    ReleaseStartupOnlySurfaces();
    if (g_ScreenMode.bWindowed) {
        DDEnd();
    } else {
        DDReleaseAll();
    }
}
