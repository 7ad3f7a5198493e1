#include "framework/Base.h"
#include "game/actors/ActorDraw.h"

#include "game/actors/ActorReport.h"
#include "editor/data/DatabaseRecords.h"
#include "game/data/GameDatabase.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"

#include <cmath>
#include <cstdlib>

namespace {

const int CELL = 32;
// The effect kind "回転A".
const int EFFECT_ROTATE_A = 7;

// A surface is usable when it is loaded.
bool HasSurface(const DDSURFACEDATA* lpSD) { return lpSD && lpSD->nWidth > 0 && lpSD->nHeight > 0; }

bool Inside(const DDSURFACEDATA* lpSD, int x, int y, int w, int h)
{
    return x >= 0 && y >= 0 && x + w <= lpSD->nWidth && y + h <= lpSD->nHeight;
}

// One flag per kind of fault, so a stage naming a missing picture every frame
// leaves one line in the log.
bool g_bLoggedKind = false, g_bLoggedSheet = false, g_bLoggedSpecial = false;

} // namespace

int SheetForFacing(int n, BOOL bRight)
{
    if (g_DD.bDirect3D) {
        return n;
    }
    auto loaded = [](int i) {
        return i >= 0 && i < BUILTIN_SURFACE_COUNT && g_BuiltinSurfaces[i].lpDD &&
               g_BuiltinSurfaces[i].lpDD->lpSurface;
    };
    const int nCopy = n + FACING_COPY_OFFSET;
    if (bRight) {
        return loaded(nCopy) ? nCopy : n;
    }
    return loaded(n) ? n : nCopy;
}

bool SelectGraphic(cImageSource& src, const cDrawSheets& sheets, int nKind, int nNumber, int nBaseFrame, int nFrame,
                   int nDir)
{
    src = cImageSource();
    if (nNumber < 0) {
        LogOnce(g_bLoggedSheet, "描画: 画像番号 %d が範囲外のため、画像なしで描画します。", nNumber);
        return false;
    }
    const bool bRight = nDir != 0;
    DDSURFACEDATA* lpSheet = nullptr;
    DDSURFACEDATA* lpAlt = nullptr;
    int x = 0, y = 0, w = CELL, h = CELL;
    switch (nKind) {
    case GRAPHIC_KIND_BLOCK:
        lpSheet = sheets.m_pBlock;
        x = (nNumber / 15) * CELL;
        y = (nNumber % 15) * CELL;
        break;
    case GRAPHIC_KIND_CHARA: {
        const int nSheet = nNumber / 15;
        if (nSheet < cDrawSheets::CHARA_SHEETS) {
            lpSheet = bRight ? sheets.m_pChara[nSheet] : sheets.m_pCharaMirror[nSheet];
            lpAlt = bRight ? sheets.m_pCharaMirror[nSheet] : sheets.m_pChara[nSheet];
        }
        x = (nBaseFrame + nFrame) * CELL;
        y = (nNumber % 15) * CELL;
        // A frame outside its sheet shows the first sheet's first cell.
        if (!HasSurface(lpSheet) || !Inside(lpSheet, x, y, w, h) || nBaseFrame + nFrame < 0) {
            lpSheet = bRight ? sheets.m_pChara[0] : sheets.m_pCharaMirror[0];
            lpAlt = bRight ? sheets.m_pCharaMirror[0] : sheets.m_pChara[0];
            x = y = 0;
        }
        break;
    }
    case GRAPHIC_KIND_ITEM:
        lpSheet = sheets.m_pItem;
        x = (nNumber / 15) * 64 + (nFrame & 1) * CELL;
        y = (nNumber % 15) * CELL;
        break;
    case GRAPHIC_KIND_SHOT: {
        DDSURFACEDATA* const* lpShots = sheets.m_pShotCells[0] ? sheets.m_pShotCells : sheets.m_pShot;
        lpSheet = lpShots[bRight ? 0 : 1];
        lpAlt = lpShots[bRight ? 1 : 0];
        x = (nNumber / 30) * 64 + (nFrame & 1) * CELL;
        y = (nNumber % 30) * CELL;
        break;
    }
    case GRAPHIC_KIND_SPECIAL: {
        if (nNumber >= (int)sheets.m_vSpecial.size()) {
            LogOnce(g_bLoggedSpecial, "描画: 専用bmp %d がデータベースにないため、画像なしで描画します。", nNumber);
            return false;
        }
        int s = nNumber < (int)sheets.m_vSpecialCell.size() ? sheets.m_vSpecialCell[nNumber] : 1;
        if (s < 1 || s > 16) {
            s = 1;
        }
        const int nPerRow = 16 / s;
        const int f = nFrame < 0 ? 0 : nFrame;
        lpSheet = bRight ? sheets.m_vSpecial[nNumber] : sheets.m_vSpecialMirror[nNumber];
        lpAlt = bRight ? sheets.m_vSpecialMirror[nNumber] : sheets.m_vSpecial[nNumber];
        x = (f % nPerRow) * CELL * s;
        y = (f / nPerRow) * CELL * s;
        w = h = CELL * s;
        src.m_nScale = s;
        break;
    }
    default:
        LogOnce(g_bLoggedKind, "描画: 画像の種類 %d は扱えないため、画像なしで描画します。", nKind);
        return false;
    }
    if (!HasSurface(lpSheet) || !Inside(lpSheet, x, y, w, h)) {
        LogOnce(g_bLoggedSheet, "描画: 画像（種類 %d、番号 %d）のシートが読み込まれていないか小さすぎるため、画像なしで描画します。",
                nKind, nNumber);
        return false;
    }
    src.m_pSurface = lpSheet;
    src.m_pAlt = HasSurface(lpAlt) ? lpAlt : lpSheet;
    src.m_nSrcX = x;
    src.m_nSrcY = y;
    return true;
}

bool SelectCellGraphic(cImageSource& src, const cDrawSheets& sheets, int nKind, int nNumber, int nFrame)
{
    if (nKind == GRAPHIC_KIND_CHARA && nFrame >= CELL_CHARA_FRAMES) {
        return SelectGraphic(src, sheets, nKind, nNumber, 0, nFrame - CELL_CHARA_FRAMES, 0);
    }
    return SelectGraphic(src, sheets, nKind, nNumber, 0, nFrame, 1);
}

namespace {

typedef void (*EffectFn)(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run);

// The source's size: the drawn size, or the unscaled cell of a giant image
// that is stretched straight from its sheet.
int SrcW(const cEffectDraw& d) { return d.SW > 0 ? d.SW : d.W; }
int SrcH(const cEffectDraw& d) { return d.SH > 0 ? d.SH : d.H; }

void Plain(const cEffectDraw& d, const cImageSource& s, cEffectDrawState&)
{
    if (SrcW(d) != d.W || SrcH(d) != d.H) {
        DDBltWithState(d.m_pTarget, d.L, d.T, d.W, d.H, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, SrcW(d), SrcH(d), 1,
                       s.ColorPair());
        return;
    }
    DDBltFastEx(d.m_pTarget, d.L, d.T, d.W, d.H, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, 1, s.ColorPair());
}

void Burst(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    DDQuarterBlt(d.m_pTarget, d.L, d.T, d.W, d.H, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, (int)(d.G * run.m_dValue), 1);
}

// The strip size of both split kinds: the height over the number of strips,
// rounded up (a count of 0 or less is one strip).
int SplitStrip(const cEffectDraw& d) { return d.P4 > 0 ? (d.H + d.P4 - 1) / d.P4 : d.H; }

void SplitH(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    DDSplitBlt(d.m_pTarget, d.L, d.T, d.W, d.H, SplitStrip(d), (int)(d.G * run.m_dValue), s.m_pSurface, s.m_nSrcX,
               s.m_nSrcY, 1, 0);
}

void SplitV(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    DDSplitBlt(d.m_pTarget, d.L, d.T, d.W, d.H, SplitStrip(d), (int)(d.G * run.m_dValue), s.m_pSurface, s.m_nSrcX,
               s.m_nSrcY, 1, 1);
}

void Wave(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run, int bVertical)
{
    DDWaveBlt(d.m_pTarget, d.L, d.T, d.W, d.H, d.P4, d.G * run.m_dValue, run.m_nWavePhase, d.P5 * d.G, s.m_pSurface,
              s.m_nSrcX, s.m_nSrcY, 1, bVertical);
    run.m_nWavePhase = (run.m_nWavePhase + 1) % 360;
}
void WaveH(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run) { Wave(d, s, run, 0); }
void WaveV(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run) { Wave(d, s, run, 1); }

// The blink phase: counted per frame, flipped when the count reaches P2.
void StepBlink(const cEffectDraw& d, cEffectDrawState& run)
{
    if (run.m_nFrames >= d.P2) {
        run.m_nFrames = 0;
        run.m_nPhase ^= 1;
    }
    run.m_nFrames += 1;
}

void Blink(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    if (run.m_nPhase == 1) {
        Plain(d, s, run);
    }
    StepBlink(d, run);
}

void Rotate(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    DDRotateBlt(d.m_pTarget, d.L + d.W / 2, d.T + d.H / 2, d.W, d.H, d.W / 2, d.H / 2, (int)run.m_dValue, s.m_pSurface,
                s.m_nSrcX, s.m_nSrcY, 1);
}

void DepthRotate(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    DDFlipBlt(d.m_pTarget, d.L, d.T, d.W, d.H, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, s.m_pAlt, s.m_nSrcX, s.m_nSrcY,
              SrcW(d), SrcH(d), 1, (int)run.m_dValue, 0);
}

void Circle(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    DDCircleBlt(d.m_pTarget, d.L + d.W / 2, d.T + d.H / 2, d.W / 2, d.H / 2, (int)run.m_dValue * d.G, d.P4 * d.G,
                s.m_pSurface, s.m_nSrcX + d.W / 2, s.m_nSrcY + d.H / 2, 1);
}

void Magnify(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    const int e = d.G > 1 ? (int)((run.m_dValue - 32) * d.G) / 2 : (int)(run.m_dValue - 32);
    DDStretchBlt(d.m_pTarget, d.L - e / 2, d.T - e / 2, d.W + e, d.H + e, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, d.W,
                 d.H, 1);
}

// Under Direct3D the lens's pixel loop writes into work surface 2, a
// system-memory texture, instead of the drawn-to target; the square is then
// drawn as a texture: through the third work surface (a render target) when
// there is one or a draw state must tint it, else straight. False when the
// work surfaces cannot hold the square (the lens is then drawn directly).
bool LensThroughWork(const cEffectDraw& d, const cImageSource& s, int cx, int cy, int nRadius, int nDepth)
{
    DDSURFACEDATA* lpWork = d.m_pSheets ? d.m_pSheets->m_pLensWork : nullptr;
    DDSURFACEDATA* lpThird = d.m_pSheets ? d.m_pSheets->m_pLensThird : nullptr;
    // The disc spans the centre row and column and r either side.
    const int nSide = 2 * nRadius + 1;
    if (!HasSurface(lpWork) || nSide > lpWork->nWidth || nSide > lpWork->nHeight) {
        return false;
    }
    const bool bThird = HasSurface(lpThird) && nSide <= lpThird->nWidth && nSide <= lpThird->nHeight &&
                        (s.m_bDrawState || (lpThird->lpDT && lpThird->lpDT->bRenderTarget));
    // At 16 bits the loop leaves what lies outside the disc, so more is cleared.
    const int nClear = std::max(nSide, (g_DD.nBpp == 16 ? 4 : 2) * nRadius);
    DDFillRectColor(lpWork, 0, 0, std::min(nClear, lpWork->nWidth), std::min(nClear, lpWork->nHeight), 0);
    DDLensBlt(lpWork, nRadius, nRadius, nRadius, nDepth, s.m_pSurface, s.m_nSrcX + cx, s.m_nSrcY + cy, 1, 1,
              bThird ? nullptr : s.ColorPair());
    const int x = d.L + cx - nRadius, y = d.T + cy - nRadius;
    if (bThird) {
        DDBltFast(lpThird, 0, 0, nSide, nSide, lpWork, 0, 0, 0);
        DDBltWithState(d.m_pTarget, x, y, nSide, nSide, lpThird, 0, 0, nSide, nSide, 1, s.ColorPair());
    } else {
        DDBltFast(d.m_pTarget, x, y, nSide, nSide, lpWork, 0, 0, 1);
    }
    return true;
}

void Lens(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    const int P4 = d.P4 * d.G, P5 = d.P5 * d.G;
    const int r = (int)(std::sqrt(2.0) * (std::max(std::abs(P4), std::abs(P5)) + d.W / 2));
    const int cx = d.W / 2 + P4, cy = d.H / 2 + P5;
    // The disc spans r either side of its centre pixel: the last column and
    // row of the cell are W - 1 and H - 1.
    const int nRadius = std::min(r, std::min(std::min(cx, d.W - 1 - cx), std::min(cy, d.H - 1 - cy)));
    const int nDepth = (int)run.m_dValue * d.G;
    // The image first, then the lens over it, both clipped to the cell so the
    // neighbouring cells of the sheet never show. Through the work surfaces
    // both are drawn at once, outside any batch, so the lens lands on the
    // image and the next lens cannot overwrite the work surfaces first.
    const bool bTwoStep = g_DD.bDirect3D && nRadius > 0;
    if (bTwoStep) {
        DDPauseBatch();
    }
    Plain(d, s, run);
    if (nRadius > 0 && !(bTwoStep && LensThroughWork(d, s, cx, cy, nRadius, nDepth))) {
        DDLensBlt(d.m_pTarget, d.L + cx, d.T + cy, nRadius, nDepth, s.m_pSurface, s.m_nSrcX + cx, s.m_nSrcY + cy, 1,
                  0, s.ColorPair());
    }
    if (bTwoStep) {
        DDResumeBatch();
    }
}

void Tint(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run, int nColour)
{
    const PALETTEENTRY* lpPalette = d.m_pSheets ? d.m_pSheets->m_pPalette : nullptr;
    const BYTE* lpBlend = d.m_pSheets ? d.m_pSheets->m_pBlendTable : nullptr;
    DDTintBlt(d.m_pTarget, d.L, d.T, d.W, d.H, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, 1,
              lpPalette ? lpPalette : g_DD.Palette, lpBlend, nColour & 255, (int)run.m_dValue, s.ColorPair());
}
void ColourChange(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run) { Tint(d, s, run, d.P4); }

void Translucent(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    if (run.m_nPhase == 0) {
        DDHalfBlt(d.m_pTarget, d.L, d.T, d.W, d.H, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, 1,
                  d.m_pSheets ? d.m_pSheets->m_pBlendTable : nullptr);
    }
    StepBlink(d, run);
}

void Mosaic(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    DDMosaicBlt(d.m_pTarget, d.L, d.T, d.W, d.H, (int)run.m_dValue, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, 1,
                s.ColorPair());
}

void Blur(const cEffectDraw& d, const cImageSource& s, cEffectDrawState& run)
{
    if (!g_DD.bDirect3D && g_DD.nBpp == 8) {
        Tint(d, s, run, 31);
        return;
    }
    const int v = (int)run.m_dValue;
    DDBlurBlt(d.m_pTarget, d.L, d.T, d.W, d.H, v, v, s.m_pSurface, s.m_nSrcX, s.m_nSrcY, 1, s.ColorPair());
}

// Indexed by the kind of the character-effect entry.
const EffectFn g_EffectTable[CHARA_EFFECT_KINDS] = {
    Plain, Burst, SplitH, SplitV, WaveH, WaveV, Blink, Rotate, Rotate,
    DepthRotate, Circle, Magnify, Lens, ColourChange, Translucent, Mosaic, Blur,
};

} // namespace

int DrawCharaEffect(int nKind, const cEffectDraw& d, const cImageSource& src, cEffectDrawState& run, BOOL bNoStep,
                    BOOL bDraw)
{
    if (nKind < 0 || nKind >= CHARA_EFFECT_KINDS) {
        nKind = 0;
    }
    if (bDraw && d.m_pTarget && src.m_pSurface) {
        g_EffectTable[nKind](d, src, run);
    } else if (nKind == 6 || nKind == 14) {
        // Not drawn: the blink still keeps its time.
        StepBlink(d, run);
    }
    (void)bNoStep;
    return 0;
}

void DrawActorGauge(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpSheet, const cDrawRect& rect, cGauge& gauge, BOOL bHp,
                    BOOL bLow, BOOL bDead)
{
    if (gauge.m_nTimer <= 0 || bDead) {
        return;
    }
    if (lpTarget && HasSurface(lpSheet)) {
        const int x = rect.m_nLeft + rect.m_nWidth / 2 - 25;
        const int y = rect.m_nTop - (bHp ? 3 : 7);
        const int sx = bHp ? 0 : 64;
        const int r = lpSheet->nHeight > 208 ? 208 : 128;
        const int q = lpSheet->nHeight > 208 ? 2 : 16;
        const int nWidth = std::max(0, std::min(50, gauge.m_nWidth));
        DDBltFast(lpTarget, x, y, 50, 2, lpSheet, sx, r, 1);
        DDBltFast(lpTarget, x, y, nWidth, 2, lpSheet, sx, bLow ? r + 2 * q : r + q, 1);
        const int c = (int)gauge.m_dLoss;
        if (c > 0) {
            DDBltFast(lpTarget, x + nWidth - c, y, c, 2, lpSheet, sx, r + 4 * q, 1);
        } else if (c < 0) {
            DDBltFast(lpTarget, x + nWidth, y, -c, 2, lpSheet, sx, r + 3 * q, 1);
        }
    }
    gauge.m_nTimer -= 1;
    if (gauge.m_nTimer < 60) {
        gauge.m_dLoss = 0;
    } else {
        // The step has the sign of the change: shrink toward 0, never past it.
        const double d = gauge.m_dLoss - gauge.m_dShrink;
        gauge.m_dLoss = (d > 0) == (gauge.m_dLoss > 0) ? d : 0;
    }
}

namespace {

// After a draw the running effect takes its step, unless frozen; a finished
// effect leaves the actor without one. Kind 0 and numbers the database
// lacks never end.
int StepRun(cActor& a, int nKind, BOOL bNoStep)
{
    if (bNoStep || nKind == 0 || !a.m_CharaEffect.IsRunning() || a.m_CharaEffect.m_Run.Step() == 0) {
        return 0;
    }
    a.m_CharaEffect = cActorEffectRun();
    a.m_EffectDraw = cEffectDrawState();
    return 1;
}

cEffectDraw EffectParams(const cDrawSheets& sheets, DDSURFACEDATA* lpTarget, const cEdCharaEffect* lpEntry)
{
    cEffectDraw d;
    d.m_pTarget = lpTarget;
    d.m_pSheets = &sheets;
    if (lpEntry) {
        d.P2 = lpEntry->m_anParam[1];
        d.P4 = lpEntry->m_anParam[3];
        d.P5 = lpEntry->m_anParam[4];
    }
    return d;
}

// "回転A" of a giant under DirectDraw: the unscaled image is turned about
// its centre into a square of the work surface as wide as its diagonal, and
// that square is stretched to the giant's diagonal, centred on the giant. So
// it turns as a small picture that is then enlarged. FALSE when the work
// surface cannot hold the square.
bool RotateSmallThenStretch(const cEffectDraw& d, const cImageSource& src, const cEffectDrawState& run)
{
    DDSURFACEDATA* lpWork = d.m_pSheets ? d.m_pSheets->m_pWork : nullptr;
    const int h = (int)(d.SW * std::sqrt(2.0));
    if (!HasSurface(lpWork) || h > lpWork->nWidth || h > lpWork->nHeight) {
        return false;
    }
    if (!d.m_pTarget) {
        return true;
    }
    const int nSide = (int)(std::sqrt(2.0) * d.W);
    DDFillRect(lpWork, 0, 0, h, h, 0);
    DDRotateBlt(lpWork, h / 2, h / 2, d.SW, d.SH, d.SW / 2, d.SH / 2, (int)run.m_dValue, src.m_pSurface, src.m_nSrcX,
                src.m_nSrcY, 1);
    DDStretchBlt(d.m_pTarget, d.L + d.W / 2 - nSide / 2, d.T + d.H / 2 - nSide / 2, nSide, nSide, lpWork, 0, 0, h, h,
                 1);
    return true;
}

// The effect routine over the actor's image at its drawing rectangle. A
// giant's image (one whose source cell is not already at its scale) is
// stretched from its unscaled cell: straight onto the target when drawn
// plainly, otherwise first onto the work surface, which the routine then
// draws from with its distances grown by the scale.
int DrawImage(cActor& a, cEffectDraw& d, int nKind, cImageSource& src, BOOL bNoStep)
{
    const cDrawRect& r = a.m_Graphic.m_Rect;
    d.L = r.m_nLeft;
    d.T = r.m_nTop;
    d.W = r.m_nWidth;
    d.H = r.m_nHeight;
    if (a.m_CharaEffect.IsRunning()) {
        a.m_EffectDraw.m_dValue = a.m_CharaEffect.m_Run.m_dValue;
    }
    const int g = a.GiantScale();
    const bool bScale = src.m_pSurface && (a.m_Graphic.m_nKind == GRAPHIC_KIND_SPECIAL ? src.m_nScale != g : g > 1);
    bool bPaused = false;
    if (bScale) {
        d.SW = src.m_nScale * r.m_nBaseWidth;
        d.SH = src.m_nScale * r.m_nBaseHeight;
        if (nKind == EFFECT_ROTATE_A && !g_DD.bDirect3D && RotateSmallThenStretch(d, src, a.m_EffectDraw)) {
            return StepRun(a, nKind, bNoStep);
        }
        DDSURFACEDATA* lpWork = d.m_pSheets ? d.m_pSheets->m_pWork : nullptr;
        // Rotation in depth turns the image and its other facing itself.
        if (nKind != 0 && nKind != 9 && HasSurface(lpWork) && d.W <= lpWork->nWidth && d.H <= lpWork->nHeight) {
            // The work surface is drawn at once, outside any batch, so the
            // next giant cannot overwrite it before it shows.
            DDPauseBatch();
            bPaused = true;
            DDFillRect(lpWork, 0, 0, d.W, d.H, 0);
            DDBltWithState(lpWork, 0, 0, d.W, d.H, src.m_pSurface, src.m_nSrcX, src.m_nSrcY, d.SW, d.SH, 1,
                           src.ColorPair());
            src.m_pSurface = lpWork;
            src.m_nSrcX = src.m_nSrcY = 0;
            src.m_bDrawState = 0;
            d.SW = d.SH = 0;
            d.G = g;
        }
    }
    DrawCharaEffect(nKind, d, src, a.m_EffectDraw, bNoStep, TRUE);
    if (bPaused) {
        DDResumeBatch();
    }
    return StepRun(a, nKind, bNoStep);
}

// The image of frame f of the actor's animation, with the draw state of its
// base frame.
void DrawSource(const cActor& a, const cDrawSheets& sheets, int f, cImageSource& src)
{
    cImageSource base;
    const int nBase = ActorBaseFrame(a, sheets, base);
    SelectGraphic(src, sheets, a.m_Graphic.m_nKind, a.m_Graphic.m_nNumber, nBase, f, a.m_nDir);
    src.m_bDrawState = base.m_bDrawState;
    src.m_ColorPair[0] = base.m_ColorPair[0];
    src.m_ColorPair[1] = base.m_ColorPair[1];
}

} // namespace

int ActorBaseFrame(const cActor& a, const cDrawSheets& sheets, cImageSource& src)
{
    const cEdChara& d = a.m_Def;
    const cVector<cEdAnimeSet>& sets = g_Database.m_vAnimeSets;
    const int nSet = d.m_sAnimeSet >= 0 && d.m_sAnimeSet < (int)sets.size() ? d.m_sAnimeSet : 0;
    const cEdAnimeSet* lpSet = sets.empty() ? nullptr : &sets[nSet];
    int nFrame = d.m_sGraphicOffset;
    src.m_bDrawState = 0;
    if (!lpSet) {
        return nFrame;
    }
    if (d.m_cFlight != 0) {
        nFrame += lpSet->m_nFlightShift;
    }
    if (d.m_cBlockChara) {
        nFrame += lpSet->m_nBlockShift;
    }
    if (d.m_cInvincible == 0) {
        return nFrame;
    }
    nFrame += lpSet->m_nInvincibleShift;
    const int c = (unsigned char)d.m_cInvincibleEffect;
    if (g_DD.bDirect3D && sheets.m_bInvincibleEffect && c != 0 && c < 10) {
        src.m_bDrawState = 1;
        src.m_ColorPair[0] = sheets.m_anPulseColours[c][0];
        src.m_ColorPair[1] = sheets.m_anPulseColours[c][1];
    }
    return nFrame;
}

int StepActorEffect(cActor& a, const cEdCharaEffect* lpEntry, BOOL bNoStep)
{
    const int nKind = lpEntry ? lpEntry->m_nKind : 0;
    static const cDrawSheets s_NoSheets;
    const cEffectDraw d = EffectParams(s_NoSheets, nullptr, lpEntry);
    if (a.m_CharaEffect.IsRunning()) {
        a.m_EffectDraw.m_dValue = a.m_CharaEffect.m_Run.m_dValue;
    }
    cImageSource none;
    DrawCharaEffect(nKind, d, none, a.m_EffectDraw, bNoStep, FALSE);
    return StepRun(a, nKind, bNoStep);
}

int DrawActor(cActor& a, DDSURFACEDATA* lpTarget, const cDrawSheets& sheets, const cEdCharaEffect* lpEntry,
              BOOL bNoStep)
{
    const int nFrame = a.CurrentAnimValue(bNoStep);
    const int nKind = lpEntry ? lpEntry->m_nKind : 0;
    if (a.m_nHidden || a.m_Def.m_cTransparent) {
        return StepActorEffect(a, lpEntry, bNoStep);
    }
    cDrawRect& r = a.m_Graphic.m_Rect;
    if (a.m_nPinX) {
        r.m_nLeft = a.m_nPinScreenX;
        r.m_nRight = r.m_nLeft + r.m_nWidth - 1;
    }
    if (a.m_nPinY) {
        r.m_nTop = a.m_nPinScreenY;
        r.m_nBottom = r.m_nTop + r.m_nHeight - 1;
    }
    cEffectDraw d = EffectParams(sheets, lpTarget, lpEntry);
    cImageSource src;
    DrawSource(a, sheets, nFrame, src);
    const int nEnded = DrawImage(a, d, nKind, src, bNoStep);
    if (a.m_Def.m_cMark == 1 && HasSurface(sheets.m_pMark) && a.m_Def.m_sMarkNo >= 0) {
        const int m = a.m_Def.m_sMarkNo;
        const int mx = (m / 15) * CELL, my = (m % 15) * CELL;
        if (Inside(sheets.m_pMark, mx, my, CELL, CELL)) {
            if (r.m_nWidth > r.m_nBaseWidth && r.m_nBaseWidth > 0) {
                DDStretchBlt(lpTarget, r.m_nLeft, r.m_nTop, r.m_nWidth, r.m_nHeight, sheets.m_pMark, mx, my,
                             r.m_nBaseWidth, r.m_nBaseHeight, 1);
            } else {
                DDBltFast(lpTarget, r.m_nLeft, r.m_nTop, CELL, CELL, sheets.m_pMark, mx, my, 1);
            }
        }
    }
    return nEnded;
}

int DrawActorDeath(cActor& a, DDSURFACEDATA* lpTarget, const cDrawSheets& sheets, const cEdCharaEffect* lpEntry,
                   BOOL bNoStep, int nFrameRate)
{
    const int nKind = lpEntry ? lpEntry->m_nKind : 0;
    const BOOL bRunning = a.m_CharaEffect.IsRunning();
    if (bRunning) {
        cEffectDraw d = EffectParams(sheets, lpTarget, lpEntry);
        cImageSource src;
        DrawSource(a, sheets, 0, src);
        // A kind that never ends would keep the display for ever: it has
        // shown once.
        const int nEnded = DrawImage(a, d, nKind, src, bNoStep) || (nKind == 0 && !bNoStep);
        if (nEnded) {
            a.m_CharaEffect = cActorEffectRun();
            a.m_EffectDraw = cEffectDrawState();
        }
        return a.m_nControl == CONTROL_PLAYER ? 0 : nEnded;
    }
    if (a.m_nControl != CONTROL_PLAYER) {
        return 1;
    }
    if (bNoStep) {
        return 0;
    }
    a.m_nDeathFrames += 1;
    return a.m_nDeathFrames > nFrameRate ? 1 : 0;
}
