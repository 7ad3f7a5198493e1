#include "framework/Base.h"
#include "game/shell/GameRequests.h"
#include "game/shell/GameMusic.h"
#include "editor/data/Database.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "game/data/GameErrorBox.h"
#include "framework/WorkerPause.h"
#include "game/media/DDRestore.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameSystem.h"
#include "game/data/ShellState.h"
#include "game/media/DDLock.h"
#include "game/shell/PendingParts.h"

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
    // Slots 0-5 take their music id from the system data; slot 6 is the stage's.
    int nSlot = wSlot <= 6 ? (int)wSlot : 0;
    if (nSlot == 6) {
        int nIndex = (int)lParam;
        const cEdBgm& bgm = g_Database.m_vBgms.At(nIndex);
        g_Bgm.SetFile(6, bgm.m_strPath.c_str(), bgm.m_nVolume);
        if (nIndex == 0) {
            g_Bgm.Stop();
        } else {
            g_Bgm.Play(0, 6, 1, 0, TRUE);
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
        RunDialog([&] { return PendingRankingNameDialog(hWnd); });
        g_Requests.bRankingNameDone = 1;
        return TRUE;
    case WM_GAME_OPEN_STAGE:
        FinishFlagRequest(RunDialog([&] { return PendingOpenStageDialog(hWnd); }));
        return TRUE;
    case WM_GAME_OPEN_REPLAY:
        FinishFlagRequest(RunDialog([&] { return PendingOpenReplayDialog(hWnd); }));
        return TRUE;
    case WM_GAME_SAVE_REPLAY:
        FinishFlagRequest(RunDialog([&] { return PendingSaveReplayDialog(hWnd, (int)wParam); }));
        return TRUE;
    case WM_GAME_REPLAY_QUESTION:
        CheckRequestResult(RunDialog([&] { return PendingReplaySaveQuestion(hWnd, (int)wParam); }));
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
