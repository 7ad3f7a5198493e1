#include "framework/Base.h"
#include "game/data/GameSystem.h"

BOOL LoadGameSystemData()
{
    return g_SystemData.Load(g_lpSystemDataPath);
}

int GetRankingTableEnd(const cModeRanking& ranking)
{
    int nCount = (int)ranking.m_bbItems.size();
    return nCount < cModeRanking::ITEM_COUNT ? nCount : cModeRanking::ITEM_COUNT;
}

int cEdSystem::CountRankingTables(int nPlayMode) const
{
    const cModeRanking& ranking = m_vModeRankings.At(nPlayMode);
    if (!ranking.m_bOn) {
        return 0;
    }
    int nUsed = 0;
    for (int i = 0; i < GetRankingTableEnd(ranking); i++) {
        if (ranking.m_bbItems.At(i) != 0) {
            nUsed++;
        }
    }
    return nUsed;
}
