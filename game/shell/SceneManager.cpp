#include "framework/Base.h"
#include "framework/Report.h"
#include "game/shell/SceneManager.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "game/data/GameSystem.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/shell/KeyPresses.h"
#include "game/data/GameFonts.h"
#include "game/media/DDFrame.h"
#include "game/media/DDRestore.h"
#include "game/shell/InputDevices.h"
#include "game/shell/IniSettings.h"
#include "game/shell/GameMusic.h"
#include "game/data/ShellState.h"

#include <new>

cSceneManager g_SceneManager;
cScene* g_lpStagePlayScene = nullptr;
int g_bBlitInsteadOfFlip = 0;
std::atomic<int> g_bRepaintRequested(0);
std::atomic<int> g_bPaletteRequested(0);
FPSRING g_FpsRing = {};

namespace {

LPSCENEFACTORY s_lpFactory = CreateGameScene;

bool IsDirect3D()
{
    return lpDTCon != nullptr;
}

// The window's client area on the screen, where the back buffer is shown.
RECT ScreenRect()
{
    POINT pt = { 0, 0 };
    ClientToScreen(g_DD.hWnd, &pt);
    return RECT{ pt.x, pt.y, pt.x + g_DD.nWidth, pt.y + g_DD.nHeight };
}

// Frames above 60 a second are not held to the vertical blank.
bool IsFastStage()
{
    return g_lpStagePlayScene && g_SceneManager.m_nFrameRate > 60;
}

} // namespace

int cScene::RunSteps()
{
    if (g_bFatalError) {
        return g_bFatalError;
    }
    if (m_nState == -1) {
        try {
            Enter();
        } catch (const char* lpText) {
            WriteTraceAndClose(g_hMainWnd, "%s", lpText);
        }
        m_nState = 0;
    }
    if (g_bFatalError) {
        return g_bFatalError;
    }
    if (!m_lpSteps || m_nState < 0 || m_nState >= m_nStepCount) {
        return 0;
    }
    return m_lpSteps[m_nState](this);
}

cSceneManager::cSceneManager() : m_lpScenes(), m_nCurrent(SCENE_TITLE)
{
    Reset();
}

void cSceneManager::Reset()
{
    for (cScene*& lpScene : m_lpScenes) {
        lpScene = nullptr;
    }
    m_nCurrent = SCENE_TITLE;
    m_nRequested = SCENE_TITLE;
    m_nPrevious = SCENE_TITLE;
    m_nPlayType = 0;
    m_nPlayMode = 0;
    m_nStageSelect[0] = 0;
    m_nStageSelect[1] = 0;
    m_bRanking = 0;
    m_nFrameRate = 60;
    m_nFadeStep = 10;
    m_nLastMusic = 0;
    m_nLastMusicLoop = 0;
    m_nFpsCount = 0;
    m_bFirstInput = 1;
    m_bTicked = 0;
    m_nLoggedBadId = -1;
}

void SetSceneDefaults(int nFrameRate, int nFadeStep, int nRepeatDelay, int nRepeatInterval)
{
    g_SceneManager.m_nFrameRate = nFrameRate;
    g_SceneManager.m_nFadeStep = nFadeStep;
    for (cInputState& s : g_vInputStates) {
        s.SetRepeat(nRepeatDelay, nRepeatInterval);
    }
}

void EnterSingleStage()
{
    g_SceneManager.m_nPlayMode = 2;
    g_SceneManager.m_nPlayType = PLAYTYPE_FREE;
    g_SceneManager.m_nCurrent = SCENE_STAGE_PLAY;
    g_SceneManager.m_nPrevious = SCENE_TITLE;
}

void SetSceneFactory(LPSCENEFACTORY lpFactory)
{
    s_lpFactory = lpFactory ? lpFactory : CreateGameScene;
}

void SetFrameSleepFunc(LPFRAMESLEEPFUNC lpSleep)
{
    SetFrameSleep(lpSleep);
}

void WaitNextFrame()
{
    if (IsDirect3D()) {
        return;
    }
    WaitFrameDue(g_SceneManager.m_nFrameRate);
}

void cSceneManager::LeaveScene(int nFrom)
{
    m_nPrevious = nFrom;
    m_nCurrent = m_nRequested;
}

cScene* cSceneManager::Current() const
{
    int nId = m_nCurrent;
    if (nId < 0 || nId >= SCENE_COUNT) {
        return nullptr;
    }
    return m_lpScenes[nId];
}

int cSceneManager::Tick()
{
    if (!m_bTicked) {
        // The log shows that frames run (the game loop waits for activation).
        m_bTicked = 1;
        WriteLog("cSceneManager::Tick : first frame");
    }
    WaitNextFrame();
    ResetFrameTimer();
    if (!IsDirect3D() && !RestoreLostSurfaces()) {
        return 0;
    }
    UpdateInput(g_vInputStates);
    try {
        SwitchScene(m_nCurrent);
    } catch (const char* lpText) {
        WriteTraceAndClose(g_hMainWnd, "%s", lpText);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
    if (cScene* lpScene = Current()) {
        lpScene->Update();
    }
    int nFps = (int)CountFps(TRUE);
    DWORD dwWork = GetWorkTime(TRUE);
    m_nFpsCount = nFps;
    if (g_IniSettings.ShowFps) {
        DrawFps(nFps, dwWork);
    }
    Present();
    return 1;
}

// The ring of processing times gives its average each time it wraps.
void cSceneManager::DrawFps(int nFps, DWORD dwWorkTime)
{
    FPSRING& r = g_FpsRing;
    r.adwTimes[r.nIndex] = dwWorkTime;
    if (++r.nIndex >= 16) {
        r.nIndex = 0;
        DWORD dwSum = 0;
        for (DWORD dw : r.adwTimes) {
            dwSum += dw;
        }
        r.dwAverage = dwSum >> 4;
    }
    if (g_IniSettings.ShowFps == 2) {
        g_GameFonts[0].DrawTextF(&BackBuffer, 549, 469, "FPS%2d(%2d)", nFps, (int)r.dwAverage);
    } else {
        g_GameFonts[1].DrawTextBoxF(&BackBuffer, 495, 463, 0, 0, "FPS%2d(%2d)", nFps, (int)r.dwAverage);
    }
}

void cSceneManager::SwitchScene(int nId)
{
    for (int i = 0; i < SCENE_COUNT; i++) {
        if (i != nId && m_lpScenes[i]) {
            cScene* lpOld = m_lpScenes[i];
            m_lpScenes[i] = nullptr;
            if (i == SCENE_STAGE_PLAY) {
                g_lpStagePlayScene = nullptr;
            }
            delete lpOld;
        }
    }
    if (nId < 0 || nId >= SCENE_COUNT) {
        // Never an index: logged once, and no scene runs.
        if (m_nLoggedBadId != nId) {
            m_nLoggedBadId = nId;
            WriteLog("SwitchScene : scene id %d is outside the scene table", nId);
        }
        return;
    }
    if (!m_lpScenes[nId]) {
        // The log follows the player from screen to screen.
        WriteLog("Scene %d starts", nId);
        m_lpScenes[nId] = s_lpFactory(nId);
        if (nId == SCENE_STAGE_PLAY) {
            g_lpStagePlayScene = m_lpScenes[nId];
        }
    }
}

void cSceneManager::DeleteScenes()
{
    SwitchScene(-1);
    m_nLoggedBadId = -1;
}

void cSceneManager::UpdateInput(cVector<cInputState>& vPlayers)
{
    TakeKeyPresses();
    bool bPlaying = g_lpStagePlayScene && g_lpStagePlayScene->m_nState == 2;
    if ((m_bFirstInput || g_Option.m_nGamepad) && !bPlaying) {
        m_bFirstInput = 0;
        DetectDevices(g_hMainWnd, m_nFrameRate, vPlayers);
    }
    if (g_KeyConfig.bEnabled) {
        ApplyKeyTable(vPlayers, g_KeyConfig);
        return;
    }
    for (int i = 0; i < (int)vPlayers.size(); i++) {
        vPlayers[i].ReadDevices(i, i == 0 ? 3 : 1);
    }
}

// The same looping music goes on across scenes; anything else is asked of
// the window thread, which owns the music.
void cSceneManager::RequestMusic(int nMusic, int bLoop, int nSlot)
{
    if (nMusic != 0 && bLoop != 0 && nMusic == m_nLastMusic && m_nLastMusicLoop != 0) {
        return;
    }
    m_nLastMusic = nMusic;
    m_nLastMusicLoop = bLoop;
    if (g_hMainWnd) {
        SendToWindowThread(WM_GAME_MUSIC, (WPARAM)nSlot, 0);
    }
}

void cSceneManager::Present()
{
    if (IsDirect3D()) {
        if (!DDPresent(m_nFrameRate, 0, nullptr) && g_hMainWnd) {
            SendToWindowThread(WM_GAME_RESTORE_DEVICE, 0, 0);
        }
        return;
    }
    if (!PrimarySD.lpDD || !PrimarySD.lpDD->lpSurface || !BackBuffer.lpDD || !BackBuffer.lpDD->lpSurface) {
        return;
    }
    IDirectDrawSurface7* lpPrimary = PrimarySD.lpDD->lpSurface;
    if (g_bPaletteRequested.exchange(0) && g_DD.lpPalette) {
        lpPrimary->SetPalette(g_DD.lpPalette);
    }
    g_bRepaintRequested = 0;
    if (g_DD.nWindowMode) {
        if (!IsFastStage() && g_DD.lpDD) {
            g_DD.lpDD->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
        }
        RECT rc = ScreenRect();
        lpPrimary->Blt(&rc, BackBuffer.lpDD->lpSurface, nullptr, DDBLT_WAIT, nullptr);
    } else if (g_bBlitInsteadOfFlip || IsFastStage()) {
        DDBltFast(&PrimarySD, 0, 0, 640, 480, &BackBuffer, 0, 0, 0);
    } else {
        lpPrimary->Flip(nullptr, DDFLIP_WAIT);
    }
}

void RepaintIfRequested()
{
    if (!IsDirect3D() && g_DD.nWindowMode && g_bRepaintRequested.load()) {
        g_SceneManager.Present();
    }
}

bool cSceneManager::RestoreLostSurfaces()
{
    if (IsDirect3D() || !PrimarySD.lpDD || !PrimarySD.lpDD->lpSurface) {
        return true;
    }
    if (PrimarySD.lpDD->lpSurface->IsLost() != DDERR_SURFACELOST) {
        return true;
    }
    if (!DDRestore()) {
        return false;
    }
    bool bOk = true;
    for (DDSURFACEDATA& sd : g_BuiltinSurfaces) {
        bOk = DDRestoreLostSurface(&sd) && bOk;
    }
    for (auto& sp : g_vPictureSurfaces) {
        bOk = DDRestoreLostSurface(sp.get()) && bOk;
    }
    bOk = DDRestoreLostSurface(&g_LoadingPicture) && bOk;
    for (cScene* lpScene : m_lpScenes) {
        bOk = (!lpScene || lpScene->RestoreSurfaces()) && bOk;
    }
    for (int i = 0; i < BUILTIN_FONT_COUNT; i++) {
        DDSURFACEDATA* lpDigits = &g_DigitSurfaces[i];
        if (lpDigits->lpDD && lpDigits->lpDD->lpSurface) {
            bOk = SUCCEEDED(lpDigits->lpDD->lpSurface->Restore()) && bOk;
            DrawDigits(lpDigits, &g_GameFonts[i]);
        }
    }
    return bOk;
}

void ShowLoadingScreen()
{
    DDSURFACEDATA& pic = g_LoadingPicture;
    bool bCreated = IsDirect3D() ? (pic.lpDT && pic.lpDT->lpTexture) : (pic.lpDD && pic.lpDD->lpSurface);
    if (!bCreated) {
        return;
    }
    DDBltFast(&BackBuffer, 0, 0, 640, 480, &pic, 0, 0, 1);
    g_SceneManager.Present();
}
