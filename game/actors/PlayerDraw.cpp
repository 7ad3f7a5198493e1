// The player's own drawing: the hit-range display and the darkness overlay.
#include "framework/Base.h"
#include "game/actors/Player.h"

#include "game/media/DDBlit.h"
#include "game/media/DDShape.h"
#include "game/media/DDSurface.h"

#include <algorithm>

namespace {

const int RANGE_COLOUR_FIRST = 208; // eight colours, four palette entries each

cBoxDisplay BoxRecord(int nKind, const cBoxShow& show, int w, int h)
{
    cBoxDisplay d;
    d.m_nKind = nKind;
    d.m_nMode = show.m_nMode;
    d.m_nColour = RANGE_COLOUR_FIRST + 4 * (show.m_nColour & 7);
    d.m_nWidth = w;
    d.m_nHeight = h;
    return d;
}

} // namespace

void cPlayer::BuildBoxDisplayList()
{
    const cHitRanges& hr = Stage().HitRanges();
    m_BoxDisplay.clear();
    m_BoxDisplay.push_back(BoxRecord(0, hr.m_ShowBlock, m_nWidth, m_nHeight));
    m_BoxDisplay.push_back(BoxRecord(2, hr.m_ShowItem, m_ItemBox.m_Scaled.w, m_ItemBox.m_Scaled.h));
    m_BoxDisplay.push_back(BoxRecord(1, hr.m_ShowChara, m_Box1.m_Scaled.w, m_Box1.m_Scaled.h));
    m_BoxDisplay.push_back(BoxRecord(3, hr.m_ShowShot, m_Box2.m_Scaled.w, m_Box2.m_Scaled.h));
    // Largest first, so a smaller box stays visible on a larger one; equal
    // sizes keep their order, so every run draws alike.
    std::stable_sort(m_BoxDisplay.begin(), m_BoxDisplay.end(), [](const cBoxDisplay& a, const cBoxDisplay& b) {
        return (long long)a.m_nWidth * a.m_nHeight > (long long)b.m_nWidth * b.m_nHeight;
    });
}

void cPlayer::DrawBoxDisplay(DDSURFACEDATA* lpTarget, BOOL bSteady)
{
    const cDrawRect& r = m_Graphic.m_Rect;
    for (cBoxDisplay& d : m_BoxDisplay) {
        if (d.m_nMode == 0) {
            continue;
        }
        d.m_nX = r.m_nLeft + r.m_nOffX;
        d.m_nY = r.m_nTop + r.m_nOffY;
        const cRectD2* lpBox = d.m_nKind == 1 ? &m_Box1 : d.m_nKind == 2 ? &m_ItemBox : d.m_nKind == 3 ? &m_Box2 : nullptr;
        if (lpBox) {
            d.m_nX += lpBox->m_Scaled.x;
            d.m_nY += lpBox->m_Scaled.y;
        }
        const DWORD dwColour = (DWORD)(bSteady ? d.m_nColour : d.m_nColour + d.m_nCounter / 8);
        if (d.m_nMode == 1) {
            DDFillRect(lpTarget, d.m_nX, d.m_nY, d.m_nWidth, d.m_nHeight, dwColour);
        } else {
            DDDrawFrame(lpTarget, d.m_nX, d.m_nY, d.m_nWidth, d.m_nHeight, 1, dwColour);
        }
        if (++d.m_nCounter >= 32) {
            d.m_nCounter = 0;
        }
    }
}

void cPlayer::DrawSightMask(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpMask)
{
    if (!lpTarget || !lpMask || m_Def.m_cSight == 0 || lpMask->nWidth <= 0 || lpMask->nHeight <= 0) {
        return;
    }
    const RECT rc = SightMaskWindow(lpMask->nWidth, lpMask->nHeight);
    DDBltFast(lpTarget, 0, 0, 640, 480, lpMask, rc.left, rc.top, 1);
}
