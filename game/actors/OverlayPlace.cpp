#include "framework/Base.h"
#include "game/actors/OverlayPlace.h"

#include <cmath>

namespace {

int Trunc(double v)
{
    return (int)std::trunc(v);
}

} // namespace

void PlaceOverlay(int ePlace, int nUnit, int X, int Y, int nOffX, int nOffY, int w, int h, int nOriginX,
                  int nOriginY, double dScrollX, double dScrollY, int* lpX, int* lpY)
{
    const BOOL bCells = nUnit == 0;
    switch (ePlace) {
    case OVERLAY_SCREEN_CENTRE:
        *lpX = nOffX - (w >> 1) + 320;
        *lpY = nOffY - (h >> 1) + 240;
        return;
    case OVERLAY_SCREEN_TOP_LEFT:
        *lpX = bCells ? nOffX + X * 32 : nOffX + X;
        *lpY = bCells ? nOffY + Y * 32 : nOffY + Y;
        return;
    case OVERLAY_SCREEN_AT_CENTRE:
        *lpX = bCells ? X * 32 + nOffX - (w >> 1) + 16 : nOffX + X - (w >> 1);
        *lpY = bCells ? Y * 32 + nOffY - (h >> 1) + 16 : nOffY + Y - (h >> 1);
        return;
    case OVERLAY_STAGE_TOP_LEFT:
    case OVERLAY_STAGE_AT_CENTRE: {
        const int nX = bCells ? (X + nOriginX) * 32 + nOffX : nOffX + nOriginX * 32 + X;
        const int nY = bCells ? (Y + nOriginY) * 32 + nOffY : nOffY + nOriginY * 32 + Y;
        *lpX = Trunc(nX - dScrollX);
        *lpY = Trunc(nY - dScrollY);
        if (ePlace == OVERLAY_STAGE_AT_CENTRE) {
            *lpX += -(w >> 1) + (bCells ? 16 : 0);
            *lpY += -(h >> 1) + (bCells ? 16 : 0);
        }
        return;
    }
    default:
        *lpX = *lpY = 0;
        return;
    }
}

void cOverlayMemory::Apply(BOOL bScreenBased, BOOL bFixed, double dScrollX, double dScrollY, int* lpX, int* lpY)
{
    if (bScreenBased && !bFixed) {
        if (!m_bRemembered) {
            m_bRemembered = 1;
            m_nX = Trunc(*lpX + dScrollX + 0.5);
            m_nY = Trunc(*lpY + dScrollY + 0.5);
        }
        *lpX = Trunc(m_nX - dScrollX + 0.5);
        *lpY = Trunc(m_nY - dScrollY + 0.5);
        return;
    }
    if (!bScreenBased && bFixed) {
        if (!m_bRemembered) {
            m_bRemembered = 1;
            m_nX = *lpX;
            m_nY = *lpY;
        }
        *lpX = m_nX;
        *lpY = m_nY;
    }
}
