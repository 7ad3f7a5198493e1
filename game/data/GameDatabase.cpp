#include "framework/Base.h"
#include "game/data/GameDatabase.h"

namespace {

// The closing row: animation and effect 0 restart, every other one ends.
cAnimPatternRow ClosingRow(int nIndex)
{
    if (nIndex == 0) {
        return cAnimPatternRow(cAnimPatternRow::RESTART, 0, 1);
    }
    return cAnimPatternRow(ANIME_END_MARK, 0, 0);
}

void BuildAnimePattern(cEdAnime& anime, int nIndex, cAnimPatternRows& rows)
{
    int nFrames = (int)anime.m_vFrames.size();
    rows.resize(nFrames + 1);
    // From the first frame that runs a command on, the animation cannot be
    // cut short.
    int nLocked = 0;
    for (int j = 0; j < nFrames; j++) {
        cEdAnimeFrame& frame = anime.m_vFrames.At(j);
        cAnimPatternRow& row = rows.At(j);
        row.m_nValue = frame.m_nFrame;
        if (nIndex == 0) {
            row.m_nDuration = 0;
            row.m_nFlag = 1;
            continue;
        }
        if (frame.m_bRunCommand) {
            nLocked = 1;
        }
        row.m_nDuration = frame.m_nTime * FRAMES_PER_TENTH;
        row.m_nFlag = nLocked;
    }
    rows.At(nFrames) = ClosingRow(nIndex);
}

void BuildEffectPattern(cEdEffect& effect, int nIndex, cAnimPatternRows& rows)
{
    int nFrames = (int)effect.m_vFrames.size();
    rows.resize(nFrames + 1);
    for (int j = 0; j < nFrames; j++) {
        cEdEffectFrame& frame = effect.m_vFrames.At(j);
        cAnimPatternRow& row = rows.At(j);
        row.m_nValue = frame.m_nFrame;
        row.m_nDuration = nIndex == 0 ? 0 : frame.m_nTime * FRAMES_PER_TENTH;
        row.m_nFlag = nIndex == 0 ? 1 : 0;
    }
    rows.At(nFrames) = ClosingRow(nIndex);
}

template <class TRun>
void BuildRunTables(cVector<TRun>& a, cVector<TRun>& b, int nCount)
{
    a.resize(nCount);
    b.resize(nCount);
    for (int i = 0; i < nCount; i++) {
        a.At(i).Init(i, EFFECT_RUN_DATABASE);
        b.At(i).Init(i, EFFECT_RUN_WORK_COPY);
    }
}

} // namespace

void BuildAnimePatternTable(cAnimPatternTable& table)
{
    int nCount = (int)g_Database.m_vAnimes.size();
    table.Free();
    table.resize(nCount);
    for (int i = 0; i < nCount; i++) {
        BuildAnimePattern(g_Database.m_vAnimes.At(i), i, table.At(i));
    }
}

void BuildEffectPatternTable(cAnimPatternTable& table)
{
    int nCount = (int)g_Database.m_vEffects.size();
    table.Free();
    table.resize(nCount);
    for (int i = 0; i < nCount; i++) {
        BuildEffectPattern(g_Database.m_vEffects.At(i), i, table.At(i));
    }
}

void BuildCharaEffectRunTables(cVector<cCharaEffectRun>& a, cVector<cCharaEffectRun>& b)
{
    BuildRunTables(a, b, (int)g_Database.m_vCharaEffects.size());
}

void BuildScreenEffectRunTables(cVector<cScreenEffectRun>& a, cVector<cScreenEffectRun>& b)
{
    BuildRunTables(a, b, (int)g_Database.m_vScrEffects.size());
}

BOOL LoadGameDatabase()
{
    if (!g_Database.LoadFiles()) {
        return FALSE;
    }
    g_vCharaEffectsWork = g_Database.m_vCharaEffects;
    g_vScrEffectsWork = g_Database.m_vScrEffects;
    BuildAnimePatternTable(g_AnimePatternTable);
    BuildEffectPatternTable(g_EffectPatternTable);
    BuildCharaEffectRunTables(g_vCharaEffectRuns, g_vCharaEffectWorkRuns);
    BuildScreenEffectRunTables(g_vScrEffectRuns, g_vScrEffectWorkRuns);
    return TRUE;
}
