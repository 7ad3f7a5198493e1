#include "framework/Base.h"
#include "game/stage/StagePlay.h"

#include "editor/data/DatabaseRecords.h"
#include "editor/data/EdStage.h"
#include "editor/data/SystemItems.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDEffects.h"
#include "game/media/DDFont.h"
#include "game/stage/PlayScreen.h"
#include "game/stage/PlayScreenDraw.h"

#include <cmath>

const char* PlayHint(int nTerm)
{
    // The system text table's line, as the author wrote it.
    const cVector<cString>& v = g_SystemData.m_vstrTerms;
    return nTerm >= 0 && nTerm < (int)v.size() ? v[nTerm].CStr() : "";
}

namespace {

const int SCREEN_W = 640, SCREEN_H = 480;
const int MARGIN_PIXELS = 320; // the scroll axes' 10-cell margin
const int SE_TIME_WARNING = 13;  // system sound "残り時間警告"

// Tiles the surface over the screen from (x mod width, y mod height).
void TileBackground(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpBack, int x, int y, int nKey)
{
    const int w = lpBack->nWidth, h = lpBack->nHeight;
    int sx = x % w, sy = y % h;
    if (sx < 0) {
        sx += w;
    }
    if (sy < 0) {
        sy += h;
    }
    int nRows = 0;
    for (int dy = 0, ry = sy; dy < SCREEN_H && nRows < 1000; nRows++) {
        const int rh = h - ry;
        int nTiles = 0;
        for (int dx = 0, rx = sx; dx < SCREEN_W && nTiles < 1000; nTiles++) {
            DDBltFast(lpTarget, dx, dy, w - rx, rh, lpBack, rx, ry, nKey);
            dx += w - rx;
            rx = 0;
        }
        dy += rh;
        ry = 0;
    }
}

} // namespace

void cStagePlay::StepBackgrounds(const cPlayScreenSurfaces& s)
{
    if (m_nState == STAGE_STATE_PAUSE) {
        return;
    }
    // One step of the automatic scroll, wrapped into the picture's size.
    auto step = [](double& dOff, double dSpeed, int nSize) {
        dOff -= dSpeed;
        if (nSize <= 0) {
            return;
        }
        if (dOff < 0) {
            dOff += nSize;
        } else if (dOff >= nSize) {
            dOff -= nSize;
        }
        // A speed beyond the picture's size (or no number at all) from a
        // damaged file must not carry the offset away.
        if (!(dOff >= 0 && dOff < nSize)) {
            dOff = std::isfinite(dOff) ? std::fmod(std::fmod(dOff, nSize) + nSize, nSize) : 0;
        }
    };
    for (int i = 0; i < (int)m_Backgrounds.size() && i < 8; i++) {
        const cEdBackground& b = m_Backgrounds[i];
        const DDSURFACEDATA* lpBack = s.m_pBackgrounds[i];
        if (b.m_nAutoScrollX) {
            step(m_dBackOffX[i], b.m_dAutoSpeedX, lpBack ? lpBack->nWidth : 0);
        }
        if (b.m_nAutoScrollY) {
            step(m_dBackOffY[i], b.m_dAutoSpeedY, lpBack ? lpBack->nHeight : 0);
        }
    }
}

void cStagePlay::DrawBackgrounds(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, int nLayer)
{
    m_DrawLayers.push_back(nLayer ? "backgrounds 1" : "backgrounds 0");
    bool bDrawn = false;
    {
        const std::vector<cEdBackground>& v = m_Backgrounds;
        for (int i = 0; i < (int)v.size() && i < 8; i++) {
            const cEdBackground& b = v[i];
            if (b.m_nFront != nLayer || !b.m_nShowFromStart) {
                continue;
            }
            if (b.m_nByColor) {
                DDFillSurface(lpTarget, (DWORD)b.m_nColorNo);
                bDrawn = true;
                continue;
            }
            DDSURFACEDATA* lpBack = s.m_pBackgrounds[i];
            if (!lpBack || lpBack->nWidth <= 0 || lpBack->nHeight <= 0) {
                continue;
            }
            const double dx = (std::trunc(m_ScrollX.m_dPos + 0.5) - MARGIN_PIXELS) * b.m_dScrollRateX +
                              (b.m_nAutoScrollX ? m_dBackOffX[i] : 0);
            const double dy = (std::trunc(m_ScrollY.m_dPos) - MARGIN_PIXELS) * b.m_dScrollRateY +
                              (b.m_nAutoScrollY ? m_dBackOffY[i] : 0);
            // The first picture behind everything needs no colour key.
            TileBackground(lpTarget, lpBack, (int)dx, (int)dy, nLayer == 0 && !bDrawn ? 0 : 1);
            bDrawn = true;
        }
    }
    if (nLayer == 0 && !bDrawn) {
        DDFillSurface(lpTarget, PLAY_SCREEN_EMPTY_COLOUR);
    }
}

void cStagePlay::DrawMapLayer(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFront)
{
    m_DrawLayers.push_back(bFront ? "blocks front" : "blocks back");
    const int px = (int)m_ScrollX.m_dPos, py = (int)m_ScrollY.m_dPos;
    const int c0 = px >> 5, r0 = py >> 5;
    DDBeginBatch(1);
    DDRegisterBatchTexture(s.m_Sheets.m_pMark);
    for (int r = 0; r < 16; r++) {
        for (int c = 0; c < 21; c++) {
            const int nCol = c0 + c, nRow = r0 + r;
            if (nCol < 0 || nRow < 0 || nCol >= m_Map.Stride() || nRow >= m_Map.Rows()) {
                continue;
            }
            cBlockCell* lpCell = m_Map.At(m_Map.IndexOf(nCol, nRow));
            if (!lpCell || lpCell->m_sGraphic == 0 || (lpCell->m_cFront != 0) != (bFront != 0) ||
                lpCell->m_cTransparent || !IsBlockEnabled(*lpCell)) {
                continue;
            }
            const int x = 32 * c - (px & 31), y = 32 * r - (py & 31);
            cImageSource src;
            if (SelectCellGraphic(src, s.m_Sheets, lpCell->m_cSheet, lpCell->m_sGraphic, lpCell->m_sFrame)) {
                DDBltFast(lpTarget, x, y, 32, 32, src.m_pSurface, src.m_nSrcX, src.m_nSrcY, 1);
            }
            const cDrawSheets& k = s.m_Sheets;
            const int m = lpCell->m_sMarkNo;
            if (lpCell->m_cMark == 1 && k.m_pMark && m >= 0 && (m / 15 + 1) * 32 <= k.m_pMark->nWidth &&
                (m % 15 + 1) * 32 <= k.m_pMark->nHeight) {
                DDBltFast(lpTarget, x, y, 32, 32, k.m_pMark, (m / 15) * 32, (m % 15) * 32, 1);
            }
        }
    }
    DDEndBatch();
}

int cStagePlay::StatusValue(int nItem)
{
    const cActor* lpHero = FirstPlayer();
    switch (nItem) {
    // The world score is the progress's running total of the stages cleared.
    case 0: return g_Progress.m_nTotalScore;
    case 1: return m_Status.m_nScore;
    case 2: return lpHero ? lpHero->m_nHp : 0;
    case 3: return lpHero ? lpHero->m_nSp : 0;
    case 4: return m_Status.m_nLives;
    default: return 0;
    }
}

void cStagePlay::DrawStatus(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s)
{
    if (!m_bShowStatus || !s.m_pStatusItems || s.m_pStatusItems->size() < 5) {
        return;
    }
    m_DrawLayers.push_back("status");
    const cVector<cStatusItem>& items = *s.m_pStatusItems;
    cActor* lpHero = FirstPlayer();
    const int nHpMax = lpHero ? lpHero->m_Def.m_nHp : 0;
    const int nSpMax = lpHero ? lpHero->m_Def.m_nSp : 0;
    int values[5];
    for (int i = 0; i < 5; i++) {
        values[i] = StatusValue(i);
    }
    int n = 0, nSum = 0, widths[5] = {};
    for (int i = 0; i < 5; i++) {
        if (!items[i].m_bShown) {
            continue;
        }
        n++;
        widths[i] = items[i].m_bSymbol ? 16 : 16 * CountTextChars(items[i].m_strLabel.CStr());
        widths[i] += (i == 2 || i == 3) ? 50 : 16 * items[i].m_nDigits;
        nSum += widths[i];
    }
    if (n == 0) {
        return;
    }
    const int nGap = (638 - nSum) / (n + 1);
    if (s.m_pStatusWindow) {
        DDBltFast(lpTarget, 0, 0, 640, 20, s.m_pStatusWindow, 0, 0, 1);
    }
    int x = nGap;
    const int y = 3;
    for (int i = 0; i < 5; i++) {
        const cStatusItem& it = items[i];
        if (!it.m_bShown) {
            continue;
        }
        const char* lpLabel = it.m_strLabel.CStr();
        int tx = x;
        if (it.m_bSymbol && s.m_pAccessory) {
            DDBltFast(lpTarget, x, y, 16, 16, s.m_pAccessory, 16 * i, 32, 1);
        }
        if (it.m_bSymbol) {
            tx += 16;
        }
        if (i == 2 || i == 3) {
            if (!it.m_bSymbol) {
                if (s.m_pMenuFont) {
                    s.m_pMenuFont->DrawText(lpTarget, x, y, lpLabel, 0);
                }
                tx += 16 * CountTextChars(lpLabel);
            }
            const int nMax = i == 2 ? nHpMax : nSpMax;
            const int sx = i == 2 ? 0 : 64;
            if (s.m_pAccessory) {
                DDBltFast(lpTarget, tx, y, 50, 16, s.m_pAccessory, sx, 128, 1);
                const BOOL bLow = IsStatusLow(values[i], nMax, it.m_nWarnValue, it.m_nWarnUnit);
                const int nFill = GaugeFill(values[i], nMax, 50);
                if (nFill > 0) {
                    DDBltFast(lpTarget, tx, y, nFill, 16, s.m_pAccessory, sx, bLow ? 160 : 144, 1);
                }
            }
            if (it.m_bShowValue && s.m_pSmallFont) {
                s.m_pSmallFont->DrawTextF(lpTarget, tx, 6, "%d", values[i]);
            }
        } else if (s.m_pMenuFont) {
            if (i == 4) {
                const cString text = LivesText(it.m_bSymbol ? "" : lpLabel, values[i]);
                s.m_pMenuFont->DrawText(lpTarget, tx, y, text.CStr(), 0);
            } else if (it.m_bSymbol) {
                s.m_pMenuFont->DrawTextF(lpTarget, tx, y, "%d", values[i]);
            } else {
                s.m_pMenuFont->DrawTextF(lpTarget, tx, y, "%s%d", lpLabel, values[i]);
            }
        }
        x += widths[i] + nGap;
    }
}

void cStagePlay::DrawTime(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bTime, BOOL bFrozen)
{
    if (m_bNoTimeLimit) {
        return;
    }
    m_DrawLayers.push_back("time");
    if (s.m_pWord) {
        DDDrawNumber(lpTarget, 272, 24, 32, 32, s.m_pWord, 0, 160, 1, m_nTime, 3, 1);
    }
    // The warning, once a second (when the time limit's counter is at its
    // start) while the time runs short; a frozen frame (a nested loop) does
    // not sound it again.
    if (bTime && !bFrozen && m_lpStage && m_nTime > 0 && m_nTime <= m_lpStage->m_nWarningStart &&
        m_nTimeFrames == 0) {
        PlaySystemSe(SE_TIME_WARNING);
    }
}

void cStagePlay::DrawScreen(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen, BOOL bTime,
                            BOOL bHint)
{
    m_DrawLayers.clear();
    BeginTransitionFrame();
    StepBackgrounds(s);
    DrawBackgrounds(lpTarget, s, 0);
    if (m_bHidePlayField) {
        DrawBackgrounds(lpTarget, s, 1);
        DrawScreenColor(lpTarget, bFrozen);
        return;
    }
    DrawPictures(lpTarget, 0, bFrozen);
    DrawMapLayer(lpTarget, s, FALSE);
    DrawObjects(lpTarget, s, bFrozen);
    DrawMapLayer(lpTarget, s, TRUE);
    DrawBackgrounds(lpTarget, s, 1);
    DrawDistanceRanges(lpTarget, s.m_bPaletteAnimation, s.m_pRangeWork);
    if (!m_Players.empty()) {
        m_Players.front().DrawSightMask(lpTarget, s.m_pSightMask);
    }
    DrawPictures(lpTarget, 1, bFrozen);
    DDBeginBatch(1);
    DrawEffects(lpTarget, bFrozen);
    DDEndBatch();
    DrawMessages(lpTarget, &s.m_Sheets, bFrozen);
    RunScreenTransition(lpTarget, bFrozen);
    DrawStatus(lpTarget, s);
    DrawTime(lpTarget, s, bTime, bFrozen);
    if (bHint) {
        const char* lpHint = m_bSingleStage ? PlayHint(TERM_HINT_SINGLE_STAGE)
                             : m_bTestPlay  ? PlayHint(TERM_HINT_TEST_PLAY)
                                            : nullptr;
        if (lpHint) {
            m_DrawLayers.push_back("hint");
            m_strHintShown = lpHint;
            if (s.m_pMenuFont) {
                s.m_pMenuFont->DrawText(lpTarget, HintX(lpHint), HINT_Y, lpHint, 0);
            }
        }
    }
    DrawScreenColor(lpTarget, bFrozen);
}
