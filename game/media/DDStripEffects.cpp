// Effects drawn as pieces of a picture through the ordinary copies, each in
// one non-sorting draw batch: digits, sheet text, waves, splits, flips and
// quarters.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "framework/String.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"

#include <cmath>

namespace {
const double DEGREE = 0.017453292519943295;
} // namespace

void DDDrawNumber(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpDigits, int nSheetX,
                  int nSheetY, int nKeyFlag, int nValue, int nMinDigits, int bCentre)
{
    int digits[10];
    int n = 0;
    int v = nValue;
    do {
        digits[n++] = v % 10;
        v /= 10;
    } while (v != 0 && n < 10);
    if (n < nMinDigits) {
        int nPad = (nMinDigits - n) * nCellW;
        x += bCentre ? nPad / 2 : nPad;
    }
    for (int k = n - 1; k >= 0; k--, x += nCellW) {
        DDBltFast(lpDst, x, y, nCellW, nCellH, lpDigits, nSheetX + digits[k] * nCellW, nSheetY, nKeyFlag);
    }
}

int DDDrawSheetText(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                    const char* lpText)
{
    DDBeginBatch(0);
    int nTop = y;
    int nOffset = 0;
    for (const unsigned char* p = (const unsigned char*)(lpText ? lpText : ""); *p; p++) {
        if (*p == '\n') {
            nTop += nCellH;
            nOffset = 0;
            continue;
        }
        int nColumn = *p & 15;
        int nRow = (*p >> 4) & 15;
        if (*p >= 0xA6 && *p <= 0xBF) {
            nRow -= 10;
        } else if (*p >= 0xC0 && *p <= 0xDD) {
            nRow -= 4;
        }
        DDBltFast(lpDst, x + nOffset, nTop, nCellW, nCellH, lpSheet, nColumn * nCellW, nRow * nCellH, 1);
        nOffset += nCellW;
        if (nOffset >= g_DD.nWidth) {
            nTop += nCellH;
            nOffset = 0;
        }
    }
    return DDEndBatch();
}

int DDDrawSheetTextF(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                     const char* lpFormat, ...)
{
    char szText[256];
    va_list ap;
    va_start(ap, lpFormat);
    FormatIntoV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    return DDDrawSheetText(lpDst, x, y, nCellW, nCellH, lpSheet, szText);
}

void DDWaveBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nFrequency, double dAmplitude, int nPhase,
               int nStrip, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nKeyFlag, int bVertical)
{
    if (nStrip <= 0) {
        return;
    }
    DDBeginBatch(0);
    const double k = nFrequency * DEGREE;
    const int nLength = bVertical ? w : h;
    double a = 0.0;
    for (int t = 0; t < nLength; t += nStrip) {
        a += (360.0 / nLength) * nStrip;
        int d = (int)(dAmplitude * std::sin((nPhase + a) * k));
        int nPiece = t + nStrip > nLength ? nLength - t : nStrip;
        if (bVertical) {
            DDBltFast(lpDst, x + t, y + d, nPiece, h, lpSrc, nSrcX + t, nSrcY, nKeyFlag);
        } else {
            DDBltFast(lpDst, x + d, y + t, w, nPiece, lpSrc, nSrcX, nSrcY + t, nKeyFlag);
        }
    }
    DDEndBatch();
}

int DDSplitBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nStrip, int nOffset, DDSURFACEDATA* lpSrc,
               int nSrcX, int nSrcY, int nKeyFlag, int bVertical)
{
    if (nStrip == 0) {
        return DDBltFast(lpDst, x, y, w, h, lpSrc, nSrcX, nSrcY, nKeyFlag);
    }
    DDBeginBatch(0);
    const int c = (bVertical ? w : h) / nStrip;
    // Odd strips move one way, even strips the other.
    for (int nParity : { 1, 0 }) {
        if ((nParity == 1 && c <= 1) || (nParity == 0 && c <= 0)) {
            continue;
        }
        const int nMove = nParity ? -nOffset : nOffset;
        for (int k = nParity; k < c; k += 2) {
            if (bVertical) {
                DDBltFast(lpDst, x + k * nStrip, y + nMove, nStrip, h, lpSrc, nSrcX + k * nStrip, nSrcY, nKeyFlag);
            } else {
                DDBltFast(lpDst, x + nMove, y + k * nStrip, w, nStrip, lpSrc, nSrcX, nSrcY + k * nStrip, nKeyFlag);
            }
        }
    }
    return DDEndBatch();
}

int DDFlipBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrcA, int nSrcAX, int nSrcAY,
              DDSURFACEDATA* lpSrcB, int nSrcBX, int nSrcBY, int nSrcW, int nSrcH, int nKeyFlag, int nFrame, int nMode)
{
    if (nMode != 0 && nMode != 1) {
        return nMode - 1;
    }
    const int s = nMode == 0 ? w : h;
    // A picture one pixel across cannot turn: it is drawn as it is.
    if (s < 2) {
        return DDStretchBlt(lpDst, x, y, w, h, lpSrcA, nSrcAX, nSrcAY, nSrcW, nSrcH, nKeyFlag);
    }
    const int u = s >> 1;
    const int q = nFrame / u, r = nFrame % u;
    const int v = (q % 2 == 0) ? r : u - r - 1;
    const bool bSideB = ((nFrame + u) / s) % 2 != 0;
    DDSURFACEDATA* lpPicture = bSideB ? lpSrcB : lpSrcA;
    const int nPicX = bSideB ? nSrcBX : nSrcAX, nPicY = bSideB ? nSrcBY : nSrcAY;
    if (nMode == 0) {
        return DDStretchBlt(lpDst, x + v, y, w - 2 * v, h, lpPicture, nPicX, nPicY, nSrcW, nSrcH, nKeyFlag);
    }
    return DDStretchBlt(lpDst, x, y + v, w, h - 2 * v, lpPicture, nPicX, nPicY, nSrcW, nSrcH, nKeyFlag);
}

void DDQuarterBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY,
                  int nSpread, int nKeyFlag)
{
    DDBeginBatch(0);
    const int hw = w >> 1, hh = h >> 1;
    DDBltFast(lpDst, x - nSpread, y - nSpread, hw, hh, lpSrc, nSrcX, nSrcY, nKeyFlag);
    DDBltFast(lpDst, x + hw + nSpread, y - nSpread, hw, hh, lpSrc, nSrcX + hw, nSrcY, nKeyFlag);
    DDBltFast(lpDst, x - nSpread, y + hh + nSpread, hw, hh, lpSrc, nSrcX, nSrcY + hh, nKeyFlag);
    DDBltFast(lpDst, x + hw + nSpread, y + hh + nSpread, hw, hh, lpSrc, nSrcX + hw, nSrcY + hh, nKeyFlag);
    DDEndBatch();
}
