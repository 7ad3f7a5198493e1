#include "framework/Base.h"
#include "game/actors/EffectInst.h"
#include "game/actors/Actor.h"
#include "framework/Containers.h"
#include "game/actors/StageServices.h"
#include "game/data/GameDatabase.h"
#include "game/media/DDBlit.h"

#include <algorithm>
#include <cmath>

namespace {

// A number the Effect list lacks (bit 15 set or past its end) is damaged
// data: the checked read reports it and the effect goes on with entry 0.
int CheckedEffect(int nEffect)
{
    const int nCount = (int)g_Database.m_vEffects.size();
    if (nEffect >= 0 && nEffect < nCount && (nEffect & 0x8000) == 0) {
        return nEffect;
    }
    ReportIndexError("err V[%d] ( %d , %d )", nEffect, nCount, (int)sizeof(cEdEffect));
    return 0;
}

} // namespace

void cEffectInst::Init(int nEffect, double x, double y, int w, int h, int bKeepRunning)
{
    m_sEffect = (short)CheckedEffect(nEffect);
    m_dX = x;
    m_dY = y;
    m_nWidth = w;
    m_nHeight = h;
    m_bKeepRunning = bKeepRunning;
    m_nFrameWidth = m_nFrameHeight = 0;
    if (m_sEffect < (int)g_Database.m_vEffects.size()) {
        const cEdEffect& e = g_Database.m_vEffects[m_sEffect];
        m_nFrameWidth = e.m_nWidth;
        m_nFrameHeight = e.m_nHeight;
    }
    m_bScaled = w != m_nFrameWidth;
    SetAnime(m_sEffect);
}

void cEffectInst::InitAtContact(int nEffect, const cRectD& a, const cRectD& b, int nScale)
{
    m_sEffect = (short)CheckedEffect(nEffect);
    const cEdEffect* lpEntry = m_sEffect < (int)g_Database.m_vEffects.size() ? &g_Database.m_vEffects[m_sEffect] : nullptr;
    m_nFrameWidth = lpEntry ? lpEntry->m_nWidth : 0;
    m_nFrameHeight = lpEntry ? lpEntry->m_nHeight : 0;
    if (lpEntry && lpEntry->m_bAllowEnlarge && nScale > 1) {
        m_bScaled = 1;
        m_nWidth = nScale * m_nFrameWidth;
        m_nHeight = nScale * m_nFrameHeight;
    } else {
        m_bScaled = 0;
        m_nWidth = m_nFrameWidth;
        m_nHeight = m_nFrameHeight;
        nScale = 1;
    }
    double l = std::max(a.left, b.left), r = std::min(a.right, b.right);
    double t = std::max(a.top, b.top), bo = std::min(a.bottom, b.bottom);
    if (l > r || t > bo) {
        l = r = t = bo = 0;
    }
    m_dX = l + ((int)(r - l + 1) >> 1) - (m_nWidth >> 1);
    m_dY = t + ((int)(bo - t + 1) >> 1) - (m_nHeight >> 1);
    cLogicRandom& random = Stage().Random();
    m_dX += random.Range(-4 * nScale, 4 * nScale);
    m_dY += random.Range(-4 * nScale, 4 * nScale);
    m_bKeepRunning = 0;
    SetAnime(m_sEffect);
}

void cEffectInst::SetAnime(int nEffect)
{
    m_nFrames = 0;
    m_nShown = -1;
    cAnimPatternTable table(1);
    if (nEffect >= 0 && nEffect < (int)g_EffectPatternTable.size()) {
        table[0] = g_EffectPatternTable[nEffect];
        if (nEffect < (int)g_Database.m_vEffects.size()) {
            m_nFrames = (int)g_Database.m_vEffects[nEffect].m_vFrames.size();
        }
    }
    if (table[0].empty()) {
        m_nFrames = 0;
        m_Seq = cAnimPattern();
        return;
    }
    m_Seq.SetPatterns(table);
    m_Seq.Select(0, TRUE);
}

int cEffectInst::Draw(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSheet, DDSURFACEDATA* lpStretchSheet,
                      double dScrollX, double dScrollY, BOOL bStopped)
{
    if (m_nFrames <= 0) {
        return 1;
    }
    // The frame is read before the sequencer advances, so the first frame
    // shows for its whole time like every other.
    const int v = m_Seq.GetValue();
    if (v < 0) {
        return 1;
    }
    if (m_bKeepRunning || !bStopped) {
        m_Seq.Tick();
    }
    m_nShown = v;
    const int x = (int)(m_dX - dScrollX);
    const int y = (int)(m_dY - dScrollY);
    if (!lpDst || !lpSheet || m_nFrameWidth <= 0 || m_nFrameHeight <= 0) {
        return 0;
    }
    if (m_bScaled) {
        DDStretchBlt(lpDst, x, y, m_nWidth, m_nHeight, lpStretchSheet ? lpStretchSheet : lpSheet,
                     v * m_nFrameWidth, 0, m_nFrameWidth, m_nFrameHeight, 1);
    } else {
        DDBltFast(lpDst, x, y, m_nWidth, m_nHeight, lpSheet, v * m_nWidth, 0, 1);
    }
    return 0;
}
