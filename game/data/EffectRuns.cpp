#include "framework/Base.h"
#include "game/data/EffectRuns.h"
#include "game/data/GameDatabase.h"

void cCharaEffectRun::Init(int nIndex, int nSource)
{
    m_nIndex = nIndex;
    m_nSource = nSource;
    auto& vList = nSource == EFFECT_RUN_WORK_COPY ? g_vCharaEffectsWork : g_Database.m_vCharaEffects;
    m_lpEffect = &vList.At(nIndex);
}

void cScreenEffectRun::Init(int nIndex, int nSource)
{
    m_nIndex = nIndex;
    m_nSource = nSource;
    auto& vList = nSource == EFFECT_RUN_WORK_COPY ? g_vScrEffectsWork : g_Database.m_vScrEffects;
    m_lpEffect = &vList.At(nIndex);
}
