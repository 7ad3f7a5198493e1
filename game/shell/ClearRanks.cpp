#include "framework/Base.h"
#include "game/shell/ClearRanks.h"
#include "editor/data/EdStage.h"
#include "game/data/GameSystem.h"
#include "game/shell/Ranking.h"
#include "game/stage/StagePlay.h"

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
