#include "framework/Base.h"
#include "game/data/EffectRuns.h"
#include "game/data/GameDatabase.h"

#include <cmath>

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
    SetUpValues();
}

void cScreenEffectRun::SetUpValues()
{
    m_bTime = 0;
    if (!m_lpEffect) {
        return;
    }
    const int* P = m_lpEffect->m_anParam; // P[0] is the duration, P[1]... the kind's values
    switch (m_lpEffect->m_nKind) {
    case 1:
        m_dValue = 0;
        m_dSpeed = 1.0 / 6;
        m_nWork[0] = P[1];
        m_nWork[1] = P[2];
        break;
    case 2:
    case 3:
        m_dValue = m_dValue2 = 0;
        m_dSpeed = 1.0 / 6;
        m_nWork[0] = 0;
        break;
    case 8:
        m_dValue = 0;
        m_dSpeed = 1.0 / 6;
        m_nWork[0] = m_nWork[1] = 0;
        break;
    case 4: case 5: case 6: case 7: case 9: case 10: case 11: case 12: case 13: {
        m_dValue = P[1];
        // A duration of 0 reaches the end value in one frame instead of
        // dividing by zero.
        const int nFrames = P[0] > 0 ? P[0] * 6 : 1;
        m_dSpeed = std::fabs((double)P[2] - P[1]) / nFrames;
        if (m_lpEffect->m_nKind == 6 || m_lpEffect->m_nKind == 7) {
            m_nWork[0] = 0;
        }
        if (P[1] == P[2]) {
            m_bTime = 1;
            m_dSpeed = 1.0 / 6;
            m_dElapsed = 0;
            m_nDuration = P[0];
        }
        break;
    }
    default:
        break;
    }
}

int cScreenEffectRun::Step(int nStart, int nEnd, double dStep)
{
    if (m_bTime) {
        m_dElapsed += m_dSpeed;
        return m_dElapsed <= m_nDuration ? 0 : 1;
    }
    if (nStart <= nEnd) {
        m_dValue += dStep;
        return std::trunc(m_dValue) <= nEnd ? 0 : 1;
    }
    m_dValue -= dStep;
    return std::trunc(m_dValue) >= nEnd ? 0 : 1;
}
