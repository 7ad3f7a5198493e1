#include "framework/Base.h"
#include "game/shell/StageSelectScene.h"

#include "framework/Dbcs.h"
#include "framework/Log.h"
#include "framework/PosStack.h"
#include "game/data/GameErrorBox.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/StageForPlay.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DSound.h"
#include "game/shell/Ranking.h"
#include "game/shell/SceneManager.h"
#include "game/shell/TitleScene.h"

#include <algorithm>

namespace {

const int LIST_Y = 160;
const int ROWS_MAX = 10;

POSENTRY& Cursor()
{
    return *g_PosStack.GetTop();
}

} // namespace

cString ChallengeStageName(int nStage)
{
    char szName[64];
    wsprintfA(szName, "%s%02d-1.%s", "data\\stg4\\c", nStage, "stg4");
    return cString(szName);
}

int CountSelectableStages()
{
    if (g_SystemData.m_bAllWorldsOpen) {
        return g_SystemData.m_nChallengeWorlds;
    }
    return g_Progress.m_nOpenStages;
}

cStageSelectScene::cStageSelectScene()
    : cListScene(SCENE_STAGE_SELECT, MENU_BUTTONS_4, 2, 2, ROWS_MAX, ListStep)
{
}

int cStageSelectScene::CountEntries() const
{
    return CountSelectableStages();
}

void cStageSelectScene::SelectStageInfo(int nStage)
{
    g_Progress.SetStage(ChallengeStageName(nStage).GetStr(), 0, 0, 0);
    if (g_SceneManager.m_bRanking) {
        g_Ranking.Load(g_SceneManager.m_nPlayMode, g_Progress.m_strStagePath.GetStr(), g_Progress.m_nCmdValue1,
                       g_Progress.m_nCmdValue2, g_Progress.m_nCmdValue3);
    }
}

void cStageSelectScene::Enter()
{
    if (!EnterList()) {
        return;
    }
    g_PosStack.Reset();
    m_nTop = g_SceneManager.m_nStageSelect[1];
    Recount();
    int nRow = std::max(0, std::min(g_SceneManager.m_nStageSelect[0], m_nCount - 1));
    m_nTop = std::max(0, std::min(m_nTop, nRow));
    Recount();
    Cursor() = POSENTRY{ { 0, nRow, 32, LIST_Y + 32 * (nRow - m_nTop) } };
    // The cursor's row in the log, as the other menus trace theirs.
    WriteLog("stage select: cursor on row %d", nRow);
    SelectStageInfo(nRow + 1);
    CreateListSurface();
}

void cStageSelectScene::RenderRows(DDSURFACEDATA* lpList)
{
    const cEdSystem& sys = g_SystemData;
    Font& large = g_GameFonts[2];
    int nTotal = g_Progress.m_nBestTotal;
    if (sys.m_bChallengeTotalScore && nTotal > 0) {
        int w = (CountChars(Term(4)) + CountDigits(nTotal)) * 16;
        g_GameFonts[1].DrawTextF(lpList, 320 - w / 2, 88, "%s%d", Term(4), nTotal);
    }
    if (!g_Progress.m_bRankingShown && sys.m_bChallengeHighScore) {
        large.DrawTextF(lpList, 32, 128, "         %s", Term(3));
    }
    int nLabel = CountChars(Term(0));
    for (int i = 0; i < m_nRows; i++) {
        int s = m_nTop + i;
        int y = LIST_Y + 32 * i;
        large.DrawTextF(lpList, 64, y, "%s%d", Term(0), s + 1);
        const cVector<cStageResult>& vResults = g_Progress.m_vStageResult;
        bool bHasResult = s >= 0 && s < (int)vResults.size();
        if (bHasResult && vResults[s].m_nCleared) {
            DDBltFast(lpList, (nLabel + 4) * 32, y, 32, 32, &g_BuiltinSurfaces[BUILTIN_ACCESSORY], 96, 0, 1);
        }
        if (sys.m_bChallengeHighScore) {
            large.DrawTextF(lpList, nLabel * 32 + 192, y, "%d", bHasResult ? vResults[s].m_nBestScore : 0);
        }
    }
    if (IsModeRankingOn(1) && g_Progress.m_bRankingShown) {
        g_Ranking.DrawTable(lpList, 292, 108, g_Progress.m_nRankingTable, -1);
    }
}

int cStageSelectScene::ListStep(cScene* lpScene)
{
    cStageSelectScene* p = static_cast<cStageSelectScene*>(lpScene);
    cInputState& input = Input();
    bool bMoved = p->MoveListCursor(32);
    int nRow = Cursor().n[CURSOR_ROW];
    if (bMoved) {
        WriteLog("stage select: cursor on row %d", nRow);
        p->SelectStageInfo(nRow + 1);
        p->RenderList();
    }
    if (input.m_wButtons & MENU_DECIDE) {
        cString strName = ChallengeStageName(nRow + 1);
        if (!LoadStageForPlay(strName.GetStr(), TRUE, &g_StageHeader, &g_PlayerRecord)) {
            PlaySystemSe(3);
            GameErrorBox("ステージファイル %s が読み込めません！", strName.GetStr());
            return 0;
        }
        PlaySystemSe(1);
        WriteLog("stage select: %s starts", g_strStagePath.GetStr());
        g_Progress.SetStage(g_strStagePath.GetStr(), 0, 0, 0);
        g_Progress.m_nStageNo = nRow + 1;
        g_Progress.m_nSubStage = 1;
        SetPlayModeLives(1, false);
        g_SceneManager.m_nStageSelect[0] = nRow;
        g_SceneManager.m_nStageSelect[1] = p->m_nTop;
        p->Leave(SCENE_STAGE_PLAY);
        return 0;
    }
    if (p->CancelToTitle(input.m_wButtons)) {
        return 0;
    }
    bool bRankingOn = IsModeRankingOn(1) != 0;
    if (input.m_wButtons & 4) {
        if (bRankingOn) {
            PlaySystemSe(6);
            g_Progress.m_bRankingShown = !g_Progress.m_bRankingShown;
            p->RenderList();
        } else {
            g_Progress.m_bRankingShown = 0;
        }
    }
    if ((input.m_wButtons & 8) && bRankingOn) {
        if (g_SystemData.CountRankingTables(g_SceneManager.m_nPlayMode) >= 2) {
            PlaySystemSe(6);
            g_Progress.SelectRankingTable(g_SceneManager.m_nPlayMode, 1);
        }
        p->RenderList();
    }
    p->DrawScreen();
    DrawMenuImage(g_LargeCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
    return 0;
}
