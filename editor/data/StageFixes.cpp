#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageFile.h"

namespace {

void CopyFlyingCharaAreas(cEdStage& s)
{
    // Flying against characters started as walking against them.
    s.m_nHeroArea[6] = s.m_nHeroArea[4];
    s.m_nHeroArea[7] = s.m_nHeroArea[5];
    s.m_nEnemyArea[6] = s.m_nEnemyArea[4];
    s.m_nEnemyArea[7] = s.m_nEnemyArea[5];
    s.m_nHeroAreaPos[2] = s.m_nHeroAreaPos[3] = 0;
    s.m_nEnemyAreaPos[2] = s.m_nEnemyAreaPos[3] = 0;
}

void LoopBgm(cEdStage& s) { s.m_nBgmLoop = 1; }

void AddHpSpRanking(cEdStage& s)
{
    s.m_vRankingItem.resize(STAGE_RANKING_ITEMS, 0);
    s.m_vRankingItem[3] = 0;
    s.m_vRankingItem[4] = 0;
}

void ShowStatusWindow(cEdStage& s) { s.m_nStatusWindow = 1; }
void WaitAfterClear(cEdStage& s) { s.m_nNoWaitAfterClear = 0; }
void ReplaySameBgm(cEdStage& s) { s.m_nKeepSameBgm = 0; }

void AddBlockAreas(cEdStage& s)
{
    static const int s_Hero[4] = { 16, 24, 16, 16 };
    static const int s_Enemy[4] = { 16, 30, 16, 30 };
    std::copy(s_Hero, s_Hero + 4, s.m_nHeroArea);
    s.m_nHeroAreaPos[0] = 1;
    s.m_nHeroAreaPos[1] = 0;
    s.m_nHeroAreaDisplay[0] = 0;
    s.m_nHeroAreaColor[0] = 5;
    std::copy(s_Enemy, s_Enemy + 4, s.m_nEnemyArea);
    s.m_nEnemyAreaPos[0] = 1;
    s.m_nEnemyAreaPos[1] = 1;
}

void ResetWheel(cEdStage& s) { s.m_nWheelDirection = 0; }
void HideReady(cEdStage& s) { s.m_nShowReady = 0; }
void AddVariableNames(cEdStage& s) { s.m_vVarName.resize(STAGE_VAR_COUNT); }

void SplitAutoScrollSpeed(cEdStage& s)
{
    // The auto-scroll speed used to be the scroll rate itself.
    for (auto& bg : s.m_vBackground) {
        if (bg.m_nAutoScrollX) {
            bg.m_dAutoSpeedX = bg.m_dScrollRateX;
            bg.m_dScrollRateX = 1.0;
        }
        if (bg.m_nAutoScrollY) {
            bg.m_dAutoSpeedY = bg.m_dScrollRateY;
            bg.m_dScrollRateY = 1.0;
        }
    }
}

// Each applies to files older than its version.
const struct {
    int nBelow;
    void (*lpFix)(cEdStage&);
} g_StageFixTable[] = {
    { 155, CopyFlyingCharaAreas }, { 166, LoopBgm },        { 181, AddHpSpRanking }, { 183, ShowStatusWindow },
    { 184, WaitAfterClear },       { 199, ReplaySameBgm },  { 200, AddBlockAreas },  { 208, ResetWheel },
    { 225, HideReady },            { 754, AddVariableNames }, { 876, SplitAutoScrollSpeed },
};

} // namespace

void ApplyStageFixes(cEdStage& stage, int nFileVersion)
{
    for (const auto& fix : g_StageFixTable) {
        if (nFileVersion < fix.nBelow) {
            fix.lpFix(stage);
        }
    }
    // The game reads all five ranking switches; a list of another length
    // cannot have been written by the editor.
    if (stage.m_vRankingItem.size() != STAGE_RANKING_ITEMS) {
        stage.m_vRankingItem.resize(STAGE_RANKING_ITEMS, 0);
    }
}
