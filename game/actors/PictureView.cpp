#include "framework/Base.h"
#include "game/actors/PictureView.h"
#include "game/actors/Actor.h"
#include "game/actors/OverlayPlace.h"
#include "game/actors/StageServices.h"
#include "game/media/DDBlit.h"

#include <cmath>

int RoundHalfAway(double x)
{
    const double r = x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5);
    return r > 2147483647.0 ? 2147483647 : r < -2147483648.0 ? (int)-2147483647 - 1 : (int)r;
}

void cPictureView::Init(int nSlot, int nPlace, int nUnit, int X, int Y, int nOffX, int nOffY, int nBitmapWidth,
                        int nBitmapHeight, int bFixed, int nLayer, int nPercent, int nMode, int nFrames,
                        int bCountWhileStopped, int nCharaId, int bById, int nPictureId)
{
    m_sSlot = (short)nSlot;
    m_nPlace = nPlace;
    m_nUnit = nUnit;
    m_nX = X;
    m_nY = Y;
    m_nOffX = nOffX;
    m_nOffY = nOffY;
    m_nWidth = RoundHalfAway(nBitmapWidth * (double)nPercent * 0.01);
    m_nHeight = RoundHalfAway(nBitmapHeight * (double)nPercent * 0.01);
    m_bScaled = nPercent != 100;
    m_bFixed = bFixed;
    m_nLayer = nLayer;
    m_nMode = nMode;
    m_nFramesLeft = nFrames;
    m_bCountWhileStopped = bCountWhileStopped;
    m_nCharaId = nCharaId;
    m_bById = bById;
    m_nPictureId = nPictureId;
    m_bRemembered = 0;
}

void cPictureView::FollowCentre(int* lpX, int* lpY)
{
    cStageServices& stage = Stage();
    cActor* c = stage.FindPlayerById(m_nCharaId);
    if (!c) {
        c = stage.FindCharaById(m_nCharaId);
    }
    if (c) {
        m_dCentreX = c->m_dX + c->m_nWidth / 2.0;
        m_dCentreY = c->m_dY + c->m_nHeight / 2.0;
    }
    *lpX = (int)std::trunc(m_dCentreX - (m_nWidth >> 1)) + m_nOffX;
    *lpY = (int)std::trunc(m_dCentreY - (m_nHeight >> 1)) + m_nOffY;
}

void cPictureView::Position(int* lpX, int* lpY)
{
    cStageServices& stage = Stage();
    const double sx = stage.ScrollX().m_dPos, sy = stage.ScrollY().m_dPos;
    int x = 0, y = 0;
    switch (m_nPlace) {
    case PICTURE_ON_SELF:
    case PICTURE_ON_HERO:
        if (stage.Compat(COMPAT_PICTURE_CENTRE_832)) {
            FollowCentre(&x, &y);
            x -= (int)std::trunc(sx);
            y -= (int)std::trunc(sy);
        } else {
            x = m_nX - (int)std::trunc(sx);
            y = m_nY - (int)std::trunc(sy);
        }
        break;
    case PICTURE_SCREEN_CENTRE:
    case PICTURE_SCREEN_TOP_LEFT:
    case PICTURE_SCREEN_AT_CENTRE:
    case PICTURE_STAGE_TOP_LEFT:
    case PICTURE_STAGE_AT_CENTRE: {
        static const int s_Places[] = { OVERLAY_SCREEN_CENTRE, 0, 0, OVERLAY_SCREEN_TOP_LEFT, OVERLAY_SCREEN_AT_CENTRE,
                                        OVERLAY_STAGE_TOP_LEFT, OVERLAY_STAGE_AT_CENTRE };
        PlaceOverlay(s_Places[m_nPlace], m_nUnit, m_nX, m_nY, m_nOffX, m_nOffY, m_nWidth, m_nHeight,
                     stage.ScrollX().m_nMargin, stage.ScrollY().m_nMargin, sx, sy, &x, &y);
        break;
    }
    default:
        break;
    }
    cOverlayMemory memory{ m_bRemembered, m_nRememberedX, m_nRememberedY };
    const BOOL bScreenBased = m_nPlace == PICTURE_SCREEN_CENTRE || m_nPlace == PICTURE_SCREEN_TOP_LEFT ||
                              m_nPlace == PICTURE_SCREEN_AT_CENTRE;
    memory.Apply(bScreenBased, m_bFixed, sx, sy, &x, &y);
    m_bRemembered = memory.m_bRemembered;
    m_nRememberedX = memory.m_nX;
    m_nRememberedY = memory.m_nY;
    *lpX = x;
    *lpY = y;
}

int cPictureView::Draw(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSurface, BOOL bStopped)
{
    if (m_nMode == SHOW_FOR_FRAMES && (m_bCountWhileStopped || !bStopped)) {
        if (--m_nFramesLeft < 0) {
            return 1;
        }
    }
    Position(&m_nDrawX, &m_nDrawY);
    if (!lpDst || !lpSurface || m_nWidth <= 0 || m_nHeight <= 0) {
        return 0;
    }
    if (m_bScaled) {
        DDStretchBlt(lpDst, m_nDrawX, m_nDrawY, m_nWidth, m_nHeight, lpSurface, 0, 0, lpSurface->nWidth,
                     lpSurface->nHeight, 1);
    } else {
        DDBltFast(lpDst, m_nDrawX, m_nDrawY, m_nWidth, m_nHeight, lpSurface, 0, 0, 1);
    }
    return 0;
}
