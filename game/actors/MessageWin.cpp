#include "framework/Base.h"
#include "game/actors/MessageWin.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorDraw.h"
#include "game/actors/MessageText.h"
#include "game/actors/OverlayPlace.h"
#include "game/actors/StageServices.h"
#include "game/media/DDFont.h"

#include <cmath>

void GetMessageTextSize(const Font* lpFont, const std::string& text, int* lpWidth, int* lpHeight)
{
    int w = 0, h = 0;
    if (lpFont && !text.empty()) {
        const SIZE size = lpFont->GetTextSize(text.c_str());
        w = size.cx;
        h = size.cy;
    }
    *lpWidth = w + 2;
    *lpHeight = h + 2;
}

void cMessageWin::Measure(const Font* lpFont)
{
    if (m_Set.m_nKind == MESSAGE_TEXT) {
        GetMessageTextSize(lpFont, m_strShown, &m_nWidth, &m_nHeight);
    } else {
        m_nWidth = m_nHeight = 16;
    }
}

void cMessageWin::Init(const cMessageSettings& s, const Font* lpFont)
{
    m_Set = s;
    m_strShown = s.m_strText;
    m_nFramesLeft = s.m_nFrames;
    m_bRemembered = 0;
    m_nDrawn = 0;
    if (s.m_bExpand) {
        ExpandMessageVars(m_strShown);
    }
    Measure(lpFont);
    m_bZoomPending = s.m_nMode == 0 && !s.m_bNoZoom;
    m_dZoom = 0;
}

BOOL cMessageWin::Position(int* lpX, int* lpY)
{
    cStageServices& stage = Stage();
    const double sx = stage.ScrollX().m_dPos, sy = stage.ScrollY().m_dPos;
    const int w = m_nWidth, h = m_nHeight;
    const int nPlace = m_Set.m_nPlace;
    int x = 0, y = 0;
    BOOL bFound = TRUE;
    if (nPlace >= 1 && nPlace <= 6) {
        cActor* c = stage.FindPlayerById(m_Set.m_nCharaId);
        if (!c) {
            c = stage.FindCharaById(m_Set.m_nCharaId);
        }
        if (c) {
            const cDrawRect& r = c->m_Graphic.m_Rect;
            const int px = (int)std::trunc(c->m_dX - sx), py = (int)std::trunc(c->m_dY - sy);
            x = px + r.m_nWidth / 2 + m_Set.m_nOffX - w / 2 - r.m_nOffX;
            if (nPlace == 1 || nPlace == 4) {
                y = py - r.m_nOffY - h + m_Set.m_nOffY;
            } else if (nPlace == 2 || nPlace == 5) {
                y = py + r.m_nHeight - r.m_nOffY + 1 + m_Set.m_nOffY;
            } else {
                y = py + r.m_nHeight / 2 - h / 2 - r.m_nOffY + m_Set.m_nOffY;
            }
        } else {
            bFound = FALSE;
        }
    } else {
        static const int s_Places[] = { OVERLAY_SCREEN_CENTRE, 0, 0, 0, 0, 0, 0, OVERLAY_SCREEN_TOP_LEFT,
                                        OVERLAY_SCREEN_AT_CENTRE, OVERLAY_STAGE_TOP_LEFT, OVERLAY_STAGE_AT_CENTRE };
        const int ePlace = nPlace >= 0 && nPlace <= 10 ? s_Places[nPlace] : OVERLAY_SCREEN_CENTRE;
        PlaceOverlay(ePlace, m_Set.m_nUnit, m_Set.m_nX, m_Set.m_nY, m_Set.m_nOffX, m_Set.m_nOffY, w, h,
                     stage.ScrollX().m_nMargin, stage.ScrollY().m_nMargin, sx, sy, &x, &y);
    }
    // A text window goes with its character, a fixed one too.
    if (!bFound && m_Set.m_nKind == MESSAGE_TEXT) {
        return FALSE;
    }
    if (!bFound && !(m_Set.m_bFixed && m_bRemembered)) {
        // A pop-up whose character is gone before its first draw shows where
        // the screen's centre is.
        PlaceOverlay(OVERLAY_SCREEN_CENTRE, 0, 0, 0, m_Set.m_nOffX, m_Set.m_nOffY, w, h, 0, 0, 0, 0, &x, &y);
    }
    cOverlayMemory memory{ m_bRemembered, m_nRememberedX, m_nRememberedY };
    const BOOL bScreenBased = nPlace == 0 || nPlace == 7 || nPlace == 8;
    memory.Apply(bScreenBased, m_Set.m_bFixed, sx, sy, &x, &y);
    m_bRemembered = memory.m_bRemembered;
    m_nRememberedX = memory.m_nX;
    m_nRememberedY = memory.m_nY;
    if (m_Set.m_bKeepOnScreen) {
        if (x < 0) {
            x = 0;
        } else if (x + w > 638) {
            x = 640 - w;
        }
        if (y < 20) {
            y = 20;
        } else if (y + h > 478) {
            y = 480 - h;
        }
    }
    *lpX = x;
    *lpY = y;
    return TRUE;
}

int cMessageWin::Draw(DDSURFACEDATA* lpDst, BOOL bStopped, int nFrame, Font* lpFont)
{
    m_nDrawn = 0;
    if (m_Set.m_nMode == 2 && (m_Set.m_bCountWhileStopped || !bStopped)) {
        if (--m_nFramesLeft < 0) {
            return 1;
        }
    }
    if (m_Set.m_bRefresh && m_Set.m_nRefreshInterval > 0 && m_Set.m_nKind == MESSAGE_TEXT && m_Set.m_bExpand &&
        nFrame % m_Set.m_nRefreshInterval == 0) {
        std::string text = m_Set.m_strText;
        ExpandMessageVars(text);
        if (text != m_strShown) {
            m_strShown = text;
            Measure(lpFont);
        }
    }
    if (m_Set.m_nKind == MESSAGE_TIMER) {
        return 0;
    }
    if (!Position(&m_nDrawX, &m_nDrawY)) {
        return 1;
    }
    const int x = m_nDrawX, y = m_nDrawY;
    switch (m_Set.m_nKind) {
    case MESSAGE_TEXT:
        if (m_strShown.empty()) {
            return 0;
        }
        if (m_bZoomPending) {
            m_dZoom += 1;
            if (m_dZoom < 10) {
                m_nDrawn = 1;
                if (m_Set.m_bWindow && lpDst && lpFont) {
                    const int zw = (int)(m_nWidth * m_dZoom * 0.1), zh = (int)(m_nHeight * m_dZoom * 0.1);
                    lpFont->DrawWindow(lpDst, x + (m_nWidth - zw) / 2, y + (m_nHeight - zh) / 2, zw, zh);
                }
                return 0;
            }
            m_bZoomPending = 0;
        }
        m_nDrawn = 2;
        if (lpDst && lpFont) {
            // The text is the author's: drawn as data, never as a format.
            if (m_Set.m_bWindow) {
                lpFont->DrawTextBox(lpDst, x + 1, y + 1, m_nWidth - 2, m_nHeight - 2, m_strShown.c_str(), 0);
            } else {
                lpFont->DrawText(lpDst, x + 1, y + 1, m_strShown.c_str(), 0);
            }
        }
        return 0;
    case MESSAGE_POPUP:
    case MESSAGE_EXTRA_LIFE:
        m_nDrawY = y - ((30 - m_nFramesLeft) >> 2);
        m_nDrawn = 2;
        return 0;
    default:
        return 0;
    }
}
