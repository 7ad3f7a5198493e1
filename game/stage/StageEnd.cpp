// The timers of a play (the time limit and the play time), the close
// request, and the stage-clear step with its totals and extra lives.
#include "framework/Base.h"
#include "game/stage/StagePlay.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "editor/data/EdStage.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"

#include <climits>

namespace {

const int TIME_LIMIT_PERIOD = 60; // frames between two ticks of the time limit
const int TIME_MAX = 999;
const int SE_STAGE_CLEAR = 14;
const int SE_EXTRA_LIFE = 15;
const int POPUP_EXTRA_LIFE = 3;    // the pop-up picture kind of an extra life
const int WAIT_CLEAR_TOTALS = 4;   // the message wait's kind for the clear totals
const int EXTRA_LIFE_FRAMES = 30;

// a + b without wrapping past the int range.
int SaturatingAdd(int a, int b)
{
    const long long n = (long long)a + b;
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : (int)n;
}

void PostCloseToMainWindow()
{
    HWND hWnd = g_hMainWnd;
    if (hWnd) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
}

} // namespace

int cStagePlay::TickTimeLimit(int nStep)
{
    if (m_bNoTimeLimit) {
        return 0;
    }
    if (++m_nTimeFrames < TIME_LIMIT_PERIOD) {
        return 0;
    }
    m_nTimeFrames = 0;
    m_nTime = SaturatingAdd(m_nTime, nStep);
    if (m_nTime > TIME_MAX) {
        m_nTime = TIME_MAX;
    } else if (m_nTime <= 0) {
        m_nTime = 0;
        m_Status.m_nTime = m_nTime;
        return 1;
    }
    m_Status.m_nTime = m_nTime;
    return 0;
}

void cStagePlay::CountPlayTime()
{
    if (m_nPlayTime >= PLAY_TIME_MAX) {
        return;
    }
    m_nPlayTimeFrames++;
    const long long n = (long long)m_nPlayTimeFrames * 100 / 60;
    m_nPlayTime = n > PLAY_TIME_MAX ? PLAY_TIME_MAX : (int)n;
}

BOOL cStagePlay::TakeCloseRequest()
{
    if (!g_bStagePlayCloseRequest.exchange(0)) {
        return FALSE;
    }
    // Taken once: a declined quit must not bring the question back.
    WriteLog("stage play: the window asked to close");
    if (m_pfnPostClose) {
        m_pfnPostClose();
    } else {
        PostCloseToMainWindow();
    }
    return TRUE;
}

void cStagePlay::AddClearTotals(cProgress& progress)
{
    // The record's score is the stage's; its running total, the world
    // score, carries it from stage to stage.
    progress.m_nScore = m_Status.m_nScore;
    const int nOldWorld = progress.m_nTotalScore;
    progress.m_nTotalScore = SaturatingAdd(progress.m_nTotalScore, m_Status.m_nScore);
    if (!m_bNoTimeLimit) {
        progress.m_nTotalRestTime = SaturatingAdd(progress.m_nTotalRestTime, m_nTime);
    }
    progress.m_nTotalClearTime = SaturatingAdd(progress.m_nTotalClearTime, m_nPlayTime);
    if (!m_Players.empty()) {
        const cPlayer& p = m_Players.front();
        progress.m_nTotalRestHp = SaturatingAdd(progress.m_nTotalRestHp, p.m_nHp);
        progress.m_nTotalRestSp = SaturatingAdd(progress.m_nTotalRestSp, p.m_nSp);
    }

    const int s = g_SystemData.m_nOneUpScore;
    if (m_nLives == INFINITE_LIVES || !g_SystemData.m_bOneUpOnClear || s <= 0) {
        return;
    }
    // One life for every whole step in the points this clear adds.
    const int d = (progress.m_nTotalScore - nOldWorld) / s;
    for (int i = 0; i < d; i++) {
        if (m_nLives < MAX_LIVES) {
            m_nLives++;
        }
        m_Status.m_nLives = m_nLives;
        progress.m_nLives = m_nLives;
        PlaySystemSe(SE_EXTRA_LIFE);
        WriteLog("stage play: an extra life (%d left)", m_nLives);
        if (m_pfnShowExtraLife ? m_pfnShowExtraLife(*this) : ShowExtraLifePopup()) {
            // The window asked to close while the pop-up showed.
            if (m_pfnPostClose) {
                m_pfnPostClose();
            } else {
                PostCloseToMainWindow();
            }
            break;
        }
    }
}

void cStagePlay::OnStageClear(cProgress& progress)
{
    PlaySystemSe(SE_STAGE_CLEAR);
    AddClearTotals(progress);
    m_bRankEntered = 0;
    m_bRankNew = 0;
    for (int& n : m_nRankPos) {
        n = -1;
    }
    // The ranking values, for the last stage of a series or a single stage;
    // the tables are asked where they would enter by the scene.
    m_bRankWanted = 0;
    if (m_bSingleStage || (m_fnIsLastStage ? m_fnIsLastStage() : m_bLastStage)) {
        m_nRankScore[0] = progress.m_nTotalScore;
        m_nRankScore[1] = progress.m_nTotalRestTime;
        m_nRankScore[2] = progress.m_nTotalClearTime;
        m_nRankScore[3] = progress.m_nTotalRestHp;
        m_nRankScore[4] = progress.m_nTotalRestSp;
        m_bRankWanted = m_bTestPlay ? 0 : 1;
    }
}

BOOL cStagePlay::ShowExtraLifePopup()
{
    const cActor* lpHero = FirstPlayer();
    AddPopup(POPUP_EXTRA_LIFE, 0, 0, lpHero ? lpHero->m_nId : -1);
    m_Overlays.m_Wait.Set(WAIT_CLEAR_TOTALS, FALSE, EXTRA_LIFE_FRAMES, FALSE);
    RunPause(TRUE);
    m_Overlays.m_Messages.clear();
    return CloseRequested();
}

void cStagePlay::RestartStage(BOOL bMusicRestart)
{
    cString strWhy;
    m_nRestarts++;
    if (m_lpStage && SetupStage(*m_lpStage, &strWhy, bMusicRestart)) {
        SetState(STAGE_STATE_BANNER);
    } else {
        m_Reporter.Error(strWhy.c_str());
        SetState(STAGE_STATE_GAME_OVER);
    }
}

void cStagePlay::MissOutcome()
{
    if (m_bReplayPlayback) {
        if (m_fnNextReplay) {
            m_fnNextReplay();
        }
        RestartStage(TRUE);
        return;
    }
    if (!CheckLives()) {
        SetState(STAGE_STATE_GAME_OVER);
        return;
    }
    g_Progress.m_nLives = m_nLives;
    if (m_lpStage && m_lpStage->m_nStatusFromStock) {
        g_Progress.DropCarriedItems();
    }
    g_Progress.RestoreStageStart(FALSE, m_nPlayMode);
    if (m_nPlayMode == 0 && m_bMapOnEachDeath) {
        SetState(STAGE_STATE_MISS_MENU);
        return;
    }
    RestartStage(FALSE);
}
