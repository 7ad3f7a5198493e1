#include "framework/Base.h"
#include "game/data/EffectRuns.h"
#include "game/data/GameDatabase.h"

#include <cmath>
#include <utility>

namespace {

// Frames of a duration in tenths; a duration of 0 or less takes one frame,
// so that no speed is ever divided by zero.
double RunFrames(int nTenths)
{
    return nTenths > 0 ? nTenths * 6.0 : 1.0;
}

template <class TList>
auto* TemplateEntry(TList& vList, int nIndex)
{
    return nIndex >= 0 && nIndex < (int)vList.size() ? &vList[nIndex] : nullptr;
}

// The template a start or restart copies: of the reversed tables when the
// run goes backwards; null when the tables lack the effect.
template <class TRun>
const TRun* FindTemplate(const cVector<TRun>& normal, const cVector<TRun>& reversed, int nEffect, int bReversed)
{
    const cVector<TRun>& v = bReversed ? reversed : normal;
    return nEffect >= 0 && nEffect < (int)v.size() ? &v[nEffect] : nullptr;
}

// A start copies the template of its direction (the reversed one in mode 1);
// an effect the tables lack leaves a run of nothing.
template <class TRun>
void StartRun(TRun& run, const cVector<TRun>& normal, const cVector<TRun>& reversed, int nEffect, int nMode,
              int nLoop)
{
    const int bReversed = nMode == EFFECT_MODE_REVERSED;
    const TRun* lpTemplate = FindTemplate(normal, reversed, nEffect, bReversed);
    if (!lpTemplate) {
        run = TRun();
        return;
    }
    run.Assign(*lpTemplate);
    run.m_sEffect = (short)nEffect;
    run.m_nMode = nMode;
    run.m_bLoop = nLoop;
    run.m_bReversed = bReversed;
    run.m_nFrames = 0;
}

// The next round: there and back turns round, then the template is copied.
template <class TRun>
void RestartRun(TRun& run, const cVector<TRun>& normal, const cVector<TRun>& reversed)
{
    if (run.m_nMode == EFFECT_MODE_THERE_AND_BACK) {
        run.m_bReversed = !run.m_bReversed;
    }
    run.m_nFrames = 0;
    if (const TRun* lpTemplate = FindTemplate(normal, reversed, run.m_sEffect, run.m_bReversed)) {
        run.Assign(*lpTemplate);
    }
}

// The end of a round: a loop, or the way out of there and back, restarts
// and goes on (0); otherwise the run has finished (1).
template <class TRun>
int EndOfRound(TRun& run)
{
    if (run.m_bLoop || (run.m_nMode == EFFECT_MODE_THERE_AND_BACK && !run.m_bReversed)) {
        run.Restart();
        return 0;
    }
    return 1;
}

} // namespace

void cCharaEffectRun::Init(int nIndex, int nSource)
{
    m_nIndex = nIndex;
    m_nSource = nSource;
    auto& vList = nSource == EFFECT_RUN_WORK_COPY ? g_vCharaEffectsWork : g_Database.m_vCharaEffects;
    cEdCharaEffect* lpEntry = TemplateEntry(vList, nIndex);
    m_lpEffect = lpEntry;
    m_nWork[0] = m_nWork[1] = 0;
    m_dElapsed = 0;
    if (!lpEntry) {
        m_nStart = m_nEnd = 0;
        m_dValue = m_dSpeed = 0;
        m_nDuration = 0;
        return;
    }
    int* P = lpEntry->m_anParam;
    const int nKind = lpEntry->m_nKind;
    m_nDuration = P[0];
    if (nKind == 6 || nKind == 14) {
        m_nStart = 0;
        m_nEnd = P[0];
        m_dValue = 0;
        m_dSpeed = 1.0 / 6;
    } else {
        if (nSource == EFFECT_RUN_WORK_COPY) {
            std::swap(P[1], P[2]);
        }
        m_nStart = P[1];
        m_nEnd = P[2];
        m_dValue = P[1];
        m_dSpeed = std::fabs((double)P[2] - P[1]) / RunFrames(P[0]);
    }
    if (nKind != 0 && m_nStart == m_nEnd) {
        m_dSpeed = 1.0 / 6;
        m_dElapsed = 0;
    }
}

void cCharaEffectRun::Assign(const cCharaEffectRun& o)
{
    m_lpEffect = o.m_lpEffect;
    m_nStart = o.m_nStart;
    m_nEnd = o.m_nEnd;
    m_dValue = o.m_dValue;
    m_dSpeed = o.m_dSpeed;
    m_dElapsed = o.m_dElapsed;
    m_nDuration = o.m_nDuration;
    m_nWork[0] = o.m_nWork[0];
    m_nWork[1] = o.m_nWork[1];
}

void cCharaEffectRun::Start(int nEffect, int nMode, int nLoop)
{
    StartRun(*this, g_vCharaEffectRuns, g_vCharaEffectWorkRuns, nEffect, nMode, nLoop);
}

void cCharaEffectRun::Restart()
{
    RestartRun(*this, g_vCharaEffectRuns, g_vCharaEffectWorkRuns);
}

int cCharaEffectRun::Step()
{
    if (!m_lpEffect || m_lpEffect->m_nKind == 0) {
        return 1;
    }
    BOOL bGoesOn;
    if (m_nStart == m_nEnd) {
        m_dElapsed += m_dSpeed;
        bGoesOn = m_dElapsed <= m_nDuration;
    } else if (m_nStart < m_nEnd) {
        m_dValue += m_dSpeed;
        bGoesOn = m_dValue <= m_nEnd;
    } else {
        m_dValue -= m_dSpeed;
        bGoesOn = m_dValue >= m_nEnd;
    }
    return bGoesOn ? 0 : EndOfRound(*this);
}

void cScreenEffectRun::Init(int nIndex, int nSource)
{
    m_nIndex = nIndex;
    m_nSource = nSource;
    auto& vList = nSource == EFFECT_RUN_WORK_COPY ? g_vScrEffectsWork : g_Database.m_vScrEffects;
    cEdScrEffect* lpEntry = TemplateEntry(vList, nIndex);
    m_lpEffect = lpEntry;
    if (lpEntry && nSource == EFFECT_RUN_WORK_COPY) {
        int* P = lpEntry->m_anParam;
        if (lpEntry->m_nKind == 1) {
            std::swap(P[1], P[3]);
            std::swap(P[2], P[4]);
        } else if ((lpEntry->m_nKind >= 4 && lpEntry->m_nKind <= 7) ||
                   (lpEntry->m_nKind >= 9 && lpEntry->m_nKind <= 13)) {
            std::swap(P[1], P[2]);
        }
    }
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
        m_dSpeed = std::fabs((double)P[2] - P[1]) / RunFrames(P[0]);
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

void cScreenEffectRun::Assign(const cScreenEffectRun& o)
{
    m_lpEffect = o.m_lpEffect;
    m_dValue = o.m_dValue;
    m_dValue2 = o.m_dValue2;
    m_dSpeed = o.m_dSpeed;
    m_nWork[0] = o.m_nWork[0];
    m_nWork[1] = o.m_nWork[1];
    m_bTime = o.m_bTime;
    m_dElapsed = o.m_dElapsed;
    m_nDuration = o.m_nDuration;
}

void cScreenEffectRun::Start(int nEffect, int nMode, int nLoop)
{
    StartRun(*this, g_vScrEffectRuns, g_vScrEffectWorkRuns, nEffect, nMode, nLoop);
}

void cScreenEffectRun::Restart()
{
    RestartRun(*this, g_vScrEffectRuns, g_vScrEffectWorkRuns);
}

int cScreenEffectRun::Step(int nStart, int nEnd, double dStep)
{
    BOOL bGoesOn;
    if (m_bTime) {
        m_dElapsed += m_dSpeed;
        bGoesOn = m_dElapsed <= m_nDuration;
    } else if (nStart <= nEnd) {
        m_dValue += dStep;
        bGoesOn = std::trunc(m_dValue) <= nEnd;
    } else {
        m_dValue -= dStep;
        bGoesOn = std::trunc(m_dValue) >= nEnd;
    }
    return bGoesOn ? 0 : EndOfRound(*this);
}
