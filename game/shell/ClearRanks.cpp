#include "framework/Base.h"
#include "framework/Log.h"
#include "game/shell/ClearRanks.h"
#include "editor/data/EdStage.h"
#include "game/data/GameSystem.h"
#include "game/shell/Ranking.h"
#include "game/stage/StagePlay.h"
#include "game/data/GameErrorBox.h"
#include "game/data/GameThreads.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "framework/Failure.h"
#include "game/shell/GameMusic.h"
#include "game/media/DDContext.h"
#include "game/shell/GameDialogs.h"
#include "game/shell/GameRequests.h"
#include "game/shell/InputState.h"
#include "game/shell/SceneManager.h"
#include "game/stage/PauseLoop.h"
#include "game/data/GameFonts.h"
#include "game/shell/MenuScene.h"
#include "game/shell/ReplayPlay.h"

void FindClearRanks(cStagePlay& play, int nPlayMode, const cRanking& ranking)
{
    if (!play.m_bRankWanted) {
        return;
    }
    play.m_bRankWanted = 0;
    const cVector<cModeRanking>& modes = g_SystemData.m_vModeRankings;
    if (nPlayMode < 0 || nPlayMode >= (int)modes.size() || !modes[nPlayMode].m_bOn || !play.m_lpStage) {
        return;
    }
    const cModeRanking& mode = modes[nPlayMode];
    const cVector<int>& stageItems = play.m_lpStage->m_vRankingItem;
    for (int i = 0; i < RANKING_TABLES && i < (int)ranking.m_vTables.size(); i++) {
        const bool bModeOn = i < (int)mode.m_bbItems.size() && mode.m_bbItems[i] != 0;
        const bool bStageOn = i < (int)stageItems.size() && stageItems[i] != 0;
        if (!bModeOn || !bStageOn) {
            continue;
        }
        play.m_nRankPos[i] = ranking.m_vTables[(size_t)i].FindRank(play.m_nRankScore[i]);
        if (play.m_nRankPos[i] != -1) {
            play.m_bRankNew = 1;
        }
    }
}

namespace {

void AskWithNameDialog(std::string& strName)
{
    g_strPlayRankName = strName;
    AskRankingName();
    strName = g_strPlayRankName;
}

LPRANKINGNAMEASKER s_lpAskName = AskWithNameDialog;

struct cRankingArgs {
    cPauseHost* m_pHost;
    const cStagePlay* m_pPlay;
};

unsigned int __stdcall RankingThreadProc(void* lpArg)
{
    cRankingArgs* a = static_cast<cRankingArgs*>(lpArg);
    return (unsigned int)RunRankingLoop(*a->m_pHost, *a->m_pPlay);
}

bool IsPlayModeRanked(int nPlayMode)
{
    return nPlayMode >= 0 && nPlayMode < (int)g_SystemData.m_vModeRankings.size();
}

const int BUTTON_PAGE = 8;
const int SE_DECIDE = 1, SE_PAGE = 6, SE_RANKED = 16;
const int RANKING_X = 184, RANKING_Y = 64;
// The system text "F3キーでランキングへ登録".
const int TERM_F3_HINT = 31;

} // namespace

BOOL RankingByF3Key()
{
    return g_Option.m_nRankingMode == 0 || g_Option.m_nRankingMode == 1;
}

BOOL RankingOnLeave()
{
    return g_Option.m_nRankingMode == 2 || g_Option.m_nRankingMode == 3;
}

BOOL ShowsRankingHint(const cStagePlay& play)
{
    if (play.m_bRankEntered || !RankingByF3Key() || (play.m_lpStage && play.m_lpStage->m_nNoWaitAfterClear)) {
        return FALSE;
    }
    for (int n : play.m_nRankPos) {
        if (n != -1) {
            return TRUE;
        }
    }
    return FALSE;
}

void SetRankingNameAsker(LPRANKINGNAMEASKER lpAsk)
{
    s_lpAskName = lpAsk ? lpAsk : AskWithNameDialog;
}

void EnterClearRanking(cStagePlay& play, cPauseHost& host)
{
    if (!g_SceneManager.m_bRanking || !play.m_bRankNew || play.m_bRankEntered) {
        return;
    }
    std::string strName;
    if (g_Option.m_nRankingMode == 1 || g_Option.m_nRankingMode == 3) {
        strName = g_Option.m_strRankingName.c_str();
    } else {
        strName = g_Progress.m_strRankingName.c_str();
        s_lpAskName(strName);
        g_Progress.m_strRankingName = strName.c_str();
    }
    host.PlaySe(SE_RANKED);
    for (int i = 0; i < RANKING_TABLES && i < (int)g_Ranking.m_vTables.size(); i++) {
        if (play.m_nRankPos[i] != -1) {
            g_Ranking.m_vTables[(size_t)i].Insert(strName.c_str(), play.m_nRankScore[i]);
        }
    }
    if (!g_Ranking.Save(g_SceneManager.m_nPlayMode, g_Progress.m_strStagePath.GetStr(), g_Progress.m_nCmdValue1,
                        g_Progress.m_nCmdValue2, g_Progress.m_nCmdValue3) &&
        !g_bFatalError) {
        // The rows stay in the tables shown; the old file is kept.
        GameErrorBox("ランキングを保存できませんでした。");
    }
    play.m_bRankEntered = 1;
    WriteLog("ranking: entered as %s", strName.c_str());
    cRankingArgs args{ &host, &play };
    if (thRanking.StartWithQueue(RankingThreadProc, &args) || thRanking.IsRunning()) {
        thRanking.Wait();
    }
}

int RunRankingLoop(cPauseHost& host, const cStagePlay& play)
{
    const int nPlayMode = g_SceneManager.m_nPlayMode;
    const bool bRanked = IsPlayModeRanked(nPlayMode);
    if (bRanked) {
        g_Progress.SelectRankingTable(nPlayMode, 0);
    }
    for (;;) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return 1;
            }
            continue;
        }
        if (host.CloseRequested()) {
            return 1;
        }
        if (!host.AppActive()) {
            Sleep(1);
            continue;
        }
        host.WaitNextFrame();
        if (!host.RestoreSurfaces()) {
            host.ReportLostSurfaces();
        }
        BOOL bDecide = FALSE, bBefore = FALSE;
        host.UpdateInput(&bDecide, &bBefore);
        if (bDecide) {
            break;
        }
        const WORD wButtons = g_vInputStates.empty() ? 0 : g_vInputStates[0].m_wButtons;
        if ((wButtons & BUTTON_PAGE) && bRanked && g_SystemData.CountRankingTables(nPlayMode) > 1) {
            host.PlaySe(SE_PAGE);
            g_Progress.SelectRankingTable(nPlayMode, 1);
        }
        host.DrawFrozen();
        const int nTable = g_Progress.m_nRankingTable;
        const int nRow = nTable >= 0 && nTable < RANKING_TABLES ? play.m_nRankPos[nTable] : -1;
        g_Ranking.DrawTable(&BackBuffer, RANKING_X, RANKING_Y, nTable, nRow);
        host.Present();
    }
    host.PlaySe(SE_DECIDE);
    return 1;
}

int ClearScreenKeys(cStagePlay& play, cPauseHost& host)
{
    if (CheckReplaySaveKeys()) {
        return 1;
    }
    if (RankingByF3Key() && (GetAsyncKeyState(VK_F3) & 0x8000)) {
        EnterClearRanking(play, host);
    }
    return 0;
}

void DrawClearScreenRanking(const cStagePlay& play, BOOL bCounted)
{
    if (ShowsRankingHint(play)) {
        const char* lpHint = Term(TERM_F3_HINT);
        g_GameFonts[1].DrawText(&BackBuffer, 320 - 8 * lstrlenA(lpHint), 456, lpHint, 0);
    }
    const bool bNoKey = play.m_lpStage && play.m_lpStage->m_nNoWaitAfterClear;
    if (bCounted && g_SceneManager.m_bRanking && !bNoKey) {
        DrawClearResults(&BackBuffer, 336, 224, std::vector<int>(play.m_nRankPos, play.m_nRankPos + RANKING_TABLES));
    }
}
