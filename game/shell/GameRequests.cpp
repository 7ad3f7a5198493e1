#include "framework/Base.h"
#include "game/shell/GameRequests.h"
#include "game/shell/GameMusic.h"
#include "game/data/Progress.h"
#include "editor/data/Database.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "game/data/GameErrorBox.h"
#include "framework/WorkerPause.h"
#include "game/media/DDRestore.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameSystem.h"
#include "game/data/ShellState.h"
#include "game/media/DDLock.h"
#include "game/shell/GameDialogs.h"
#include "game/shell/ReplayPlay.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StagePlayReplay.h"
#include "game/shell/TitleScene.h"

cVector<DSSOUNDDATA> g_vSoundSlots;
cVector<DSSOUNDINFO> g_vSoundInfos;

namespace {

// Every dialog request: the graphics layer's dialog mode and the workers
// paused for the dialog's whole life.
template <class F>
int RunDialog(F dialog)
{
    DDEnableDialogBoxMode(1);
    SuspendWorkerThreads();
    int nResult = dialog();
    DDEnableDialogBoxMode(0);
    ResumeWorkerThreads();
    return nResult;
}

// A request that failed to carry out the player's choice ends the game.
int CheckRequestResult(int nResult)
{
    if (nResult < 0) {
        FailAndPostClose();
        return 0;
    }
    return nResult;
}

void FinishFlagRequest(int nResult)
{
    g_Requests.nResult = CheckRequestResult(nResult);
    g_Requests.bDone = 1;
}

void PlayMusicSlot(WPARAM wSlot, LPARAM lParam)
{
    // Slots 0-5 take their music id from the system data; slot 6 is the
    // stage's. Another slot is no caller's: the checked read reports it.
    const int nSlot = wSlot <= 6 ? (int)wSlot : -1;
    if (nSlot == 6) {
        int nIndex = (int)lParam;
        // The stage's set-up compares its music with this one.
        g_Progress.m_nBgm = nIndex;
        const cEdBgm& bgm = g_Database.m_vBgms.At(nIndex);
        g_Bgm.SetFile(6, bgm.m_strPath.c_str(), bgm.m_nVolume);
        if (nIndex == 0) {
            g_Bgm.Stop();
        } else {
            g_Bgm.Play(0, 6, g_Progress.m_nBgmOption, 0, TRUE);
        }
        return;
    }
    int nId = g_SystemData.m_nnBgm.At(nSlot);
    if (nId == 0) {
        g_Bgm.Stop();
        return;
    }
    const cEdBgm& bgm = g_Database.m_vBgms.At(nId);
    g_Bgm.SetFile(nSlot, bgm.m_strPath.c_str(), bgm.m_nVolume);
    g_Bgm.Play(0, nSlot, g_SystemData.m_bbBgmLoop.At(nSlot), 0, TRUE);
}

// The ranking name edited: the options' fixed name on the settings screen,
// otherwise the name of the play being registered.
int RankingNameRequest(HWND hWnd)
{
    const BOOL bOptions = g_SceneManager.m_nPlayType == PLAYTYPE_OPTION;
    std::string strName = bOptions ? g_Option.m_strRankingName.c_str() : g_strPlayRankName;
    int nResult = RunDialog([&] { return RunRankingNameDialog(hWnd, strName); });
    if (nResult == IDOK) {
        if (bOptions) {
            g_Option.m_strRankingName = strName;
        } else {
            g_strPlayRankName = strName;
        }
    }
    return nResult;
}

// A chosen stage is started; one that cannot be started ends the game.
int OpenStageRequest(HWND hWnd)
{
    std::string strPath;
    if (!RunDialog([&] { return RunFileSelectDialog(hWnd, FILESELECT_OPEN_STAGE, strPath); })) {
        return 0;
    }
    return StartStageFile(strPath.c_str(), 0) ? 1 : -1;
}

// A chosen replay is loaded for playback; one that cannot be loaded ends the game.
int OpenReplayRequest(HWND hWnd)
{
    std::string strPath;
    if (!RunDialog([&] { return RunFileSelectDialog(hWnd, FILESELECT_OPEN_REPLAY, strPath); })) {
        return 0;
    }
    std::string strWhy;
    ForgetMarkedReplay();
    if (!LoadReplayForPlay(strPath.c_str(), &strWhy)) {
        ErrorBoxText(strWhy.c_str());
        return -1;
    }
    return 1;
}

// A replay that cannot be saved is said in a box and play goes on: closing
// the game would refuse every later save of the player's progress.
int SaveReplayRequest(HWND hWnd, int nPrevious)
{
    const cReplay& replay = nPrevious ? g_Replays.previous : g_Replays.current;
    std::string strPath;
    ProposedReplayName(strPath, replay.m_nCleared);
    if (!RunDialog([&] { return RunFileSelectDialog(hWnd, FILESELECT_SAVE_REPLAY, strPath); })) {
        return 0;
    }
    return SaveChosenReplay(nPrevious, strPath.c_str()) ? 1 : 0;
}

int ReplayQuestionRequest(HWND hWnd, int nPrevious)
{
    std::string strCleared, strNotCleared, strPath;
    ProposedReplayName(strCleared, TRUE);
    ProposedReplayName(strNotCleared, FALSE);
    if (!RunDialog([&] { return RunReplaySaveDialog(hWnd, nPrevious, strCleared, strNotCleared, strPath); })) {
        return 0;
    }
    return SaveChosenReplay(nPrevious, strPath.c_str()) ? 1 : 0;
}

} // namespace

void SuspendWorkerThreads()
{
    PauseWorkers();
}

void ResumeWorkerThreads()
{
    ResumeWorkers();
}

int RestoreDeviceWithWorkersHeld()
{
    // The game loop waits at its safe point (or already waits for this
    // request, after a lost present), so nothing draws during the reset.
    SuspendWorkerThreads();
    int nResult = 0;
    if (CountRunningWorkers() == 0) {
        nResult = DDRestoreSurface();
    } else {
        WriteTrace("Restore: the game loop did not stop; the next request restores");
    }
    ResumeWorkerThreads();
    return nResult;
}

int OnIdleRequests()
{
    HWND hWnd = g_hMainWnd.load();
    if (g_Requests.bOpenStage.exchange(0)) {
        SendMessageA(hWnd, WM_GAME_OPEN_STAGE, 0, 0);
    } else if (g_Requests.bOpenReplay.exchange(0)) {
        SendMessageA(hWnd, WM_GAME_OPEN_REPLAY, 0, 0);
    } else if (g_Requests.bSaveReplay.exchange(0)) {
        SendMessageA(hWnd, WM_GAME_SAVE_REPLAY, g_Requests.nSaveReplayPrevious.load(), 0);
    }
    return 1;
}

BOOL HandleWindowRequest(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT* lpResult)
{
    *lpResult = 0;
    switch (uMsg) {
    case WM_GAME_RANKING_NAME:
        RankingNameRequest(hWnd);
        g_Requests.bRankingNameDone = 1;
        return TRUE;
    case WM_GAME_OPEN_STAGE:
        FinishFlagRequest(OpenStageRequest(hWnd));
        return TRUE;
    case WM_GAME_OPEN_REPLAY:
        FinishFlagRequest(OpenReplayRequest(hWnd));
        return TRUE;
    case WM_GAME_SAVE_REPLAY:
        FinishFlagRequest(SaveReplayRequest(hWnd, (int)wParam));
        return TRUE;
    case WM_GAME_REPLAY_QUESTION:
        ReplayQuestionRequest(hWnd, (int)wParam);
        g_Requests.bReplayQuestionDone = 1;
        return TRUE;
    case WM_GAME_SOUND:
        if (!g_vSoundSlots.empty()) {
            DSPlaySound(&g_vSoundSlots.At((int)wParam), 0);
        }
        return TRUE;
    case WM_GAME_MUSIC:
        PlayMusicSlot(wParam, lParam);
        return TRUE;
    case WM_GAME_ERROR_BOX:
        RunDialog([&] {
            ShowGameErrorBoxNow(reinterpret_cast<const char*>(lParam));
            return 0;
        });
        return TRUE;
    case WM_GAME_MUSIC_SWITCH:
        ApplyMusicSwitch(wParam != 0);
        return TRUE;
    case WM_GAME_RESTORE_DEVICE:
        *lpResult = RestoreDeviceWithWorkersHeld();
        return TRUE;
    }
    return FALSE;
}

void RequestStageBgm(int nId, int nOption)
{
    // Read by the window thread while this thread waits for the send.
    g_Progress.m_nBgmOption = nOption;
    if (g_hMainWnd.load()) {
        SendToWindowThread(WM_GAME_MUSIC, 6, nId);
    }
}

void AskRankingName()
{
    g_Requests.bRankingNameDone = 0;
    SendToWindowThread(WM_GAME_RANKING_NAME, 0, 0);
    while (g_hMainWnd.load() && !g_Requests.bRankingNameDone) {
        Sleep(1);
    }
}
