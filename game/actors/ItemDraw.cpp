// The drawing of items: an item of the stage, its mark, and the mark of the
// item a character carries.
#include "framework/Base.h"
#include "game/actors/ActorDraw.h"
#include "game/actors/Chara.h"
#include "game/actors/Item.h"

#include "game/media/DDBlit.h"

namespace {
const int CELL = 32;
const int ICON = 16;
} // namespace

void DrawIcon(DDSURFACEDATA* lpTarget, const cDrawSheets& sheets, int x, int y, int nKind, int nNumber, int nFrame)
{
    if (nNumber < 0) {
        return;
    }
    if (nKind == GRAPHIC_KIND_ITEM) {
        DDSURFACEDATA* lpSheet = sheets.m_pItemIcons;
        const int sx = (nNumber / 15) * ICON * 2, sy = (nNumber % 15) * ICON;
        if (lpSheet && sx + ICON <= lpSheet->nWidth && sy + ICON <= lpSheet->nHeight) {
            DDBltFast(lpTarget, x, y, ICON, ICON, lpSheet, sx, sy, 1);
        }
        return;
    }
    if (nKind == GRAPHIC_KIND_BLOCK) {
        DDSURFACEDATA* lpSheet = sheets.m_pBlock2;
        const int sx = (nNumber / 15) * CELL * 2, sy = (nNumber % 15) * CELL;
        if (lpSheet && sx + CELL <= lpSheet->nWidth && sy + CELL <= lpSheet->nHeight) {
            DDStretchBlt(lpTarget, x, y, ICON, ICON, lpSheet, sx, sy, CELL, CELL, 1);
        }
        return;
    }
    cImageSource src;
    if (SelectGraphic(src, sheets, nKind, nNumber, 0, nFrame, 1)) {
        DDStretchBlt(lpTarget, x, y, ICON, ICON, src.m_pSurface, src.m_nSrcX, src.m_nSrcY, CELL, CELL, 1);
    }
}

void cItem::Draw(DDSURFACEDATA* lpTarget, const cDrawSheets& sheets, BOOL bAdvance)
{
    if (m_Def.m_cTransparent) {
        return;
    }
    const int nFrame = bAdvance ? m_Graphic.m_Pattern.Tick() : m_Graphic.m_Pattern.GetValue();
    const cDrawRect& r = m_Graphic.m_Rect;
    const int f = Factor();
    cImageSource src;
    if (SelectGraphic(src, sheets, m_Graphic.m_nKind, m_Graphic.m_nNumber, m_Def.m_sFrame, nFrame, 1)) {
        // A special bitmap's large cells have their own enlargement c.
        const int c = src.m_nScale > 1 ? src.m_nScale : 1;
        if ((src.m_nScale > 1 && c != f) || (src.m_nScale <= 1 && f > 1)) {
            DDStretchBlt(lpTarget, r.m_nLeft, r.m_nTop, r.m_nWidth, r.m_nHeight, src.m_pSurface, src.m_nSrcX,
                         src.m_nSrcY, r.m_nBaseWidth * c, r.m_nBaseHeight * c, 1);
        } else {
            DDBltFast(lpTarget, r.m_nLeft, r.m_nTop, r.m_nWidth, r.m_nHeight, src.m_pSurface, src.m_nSrcX, src.m_nSrcY,
                      1);
        }
    }
    const int m = m_Def.m_sMarkNo;
    DDSURFACEDATA* lpMark = sheets.m_pMark;
    if (m_Def.m_cMark == 1 && lpMark && m >= 0 && (m / 15 + 1) * CELL <= lpMark->nWidth &&
        (m % 15 + 1) * CELL <= lpMark->nHeight) {
        const int mx = (m / 15) * CELL, my = (m % 15) * CELL;
        if (f > 1) {
            DDStretchBlt(lpTarget, r.m_nLeft, r.m_nTop, r.m_nWidth, r.m_nHeight, lpMark, mx, my, CELL, CELL, 1);
        } else {
            DDBltFast(lpTarget, r.m_nLeft, r.m_nTop, CELL, CELL, lpMark, mx, my, 1);
        }
    }
}

void cChara::DrawCarriedItemMark(DDSURFACEDATA* lpTarget, const cDrawSheets& sheets)
{
    const cItem& item = m_CarriedItem;
    if (!item.m_bCarried || !m_nOnScreen || item.m_Def.m_cTransparent) {
        return;
    }
    // Counts 1..96: shown from 64 to 95, so 32 calls of every 96.
    if (++m_nItemMarkCount >= 96) {
        m_nItemMarkCount = 0;
        return;
    }
    if (m_nItemMarkCount >= 64) {
        const cDrawRect& r = m_Graphic.m_Rect;
        const cDrawRect& ir = item.m_Graphic.m_Rect;
        DrawIcon(lpTarget, sheets, r.m_nLeft + r.m_nWidth / 2 - ir.m_nWidth / 4, r.m_nTop - ir.m_nHeight / 2,
                 item.m_Graphic.m_nKind, item.m_Graphic.m_nNumber, item.m_Def.m_sFrame);
    }
}
