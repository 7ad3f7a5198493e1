// The disc copy: rows or bands of a disc copied through the blits, in one
// draw batch.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"

#include <cmath>

namespace {

// Half the width of the disc's row i rows from its centre.
int HalfSpan(int nRadius, int i)
{
    int s = (int)std::sqrt((double)nRadius * nRadius - (double)i * i);
    return s >= nRadius ? nRadius - 1 : s;
}

struct DISCCOPY {
    DDSURFACEDATA* lpDst;
    DDSURFACEDATA* lpSrc;
    int cx, cy, nSrcCx, nSrcCy, nSrcLeft, nSrcRight, nKeyFlag;
};

// One span of nRows rows at offset i, clipped to the source's columns.
void CopySpan(const DISCCOPY& d, int i, int s, int nRows)
{
    int nStart = d.nSrcCx - s;
    int nDstX = d.cx - s;
    int nWidth = 2 * s;
    if (nStart < d.nSrcLeft) {
        nDstX += d.nSrcLeft - nStart;
        nWidth -= d.nSrcLeft - nStart;
        nStart = d.nSrcLeft;
    }
    if (nStart + nWidth >= d.nSrcRight) {
        nWidth = d.nSrcRight - nStart;
    }
    if (nWidth <= 0) {
        return;
    }
    if (lpDTCon) {
        DDStretchBlt(d.lpDst, nDstX, d.cy + i, nWidth, nRows, d.lpSrc, nStart, d.nSrcCy + i, nWidth, nRows,
                     d.nKeyFlag);
    } else {
        DDBltFast(d.lpDst, nDstX, d.cy + i, nWidth, nRows, d.lpSrc, nStart, d.nSrcCy + i, d.nKeyFlag);
    }
}

void CopyRows(const DISCCOPY& d, int nRadius, int nHalfHeight)
{
    for (int i = nRadius - 1; i >= -nRadius; i--) {
        if (i >= nHalfHeight) {
            continue;
        }
        if (i < -nHalfHeight) {
            break;
        }
        CopySpan(d, i, HalfSpan(nRadius, i), 1);
    }
}

void CopyBands(const DISCCOPY& d, int nRadius, int nHalfHeight, int h)
{
    for (int i = nRadius - h; i >= -nRadius; i -= h) {
        if (i >= nHalfHeight) {
            continue;
        }
        if (i + h <= -nHalfHeight) {
            break;
        }
        if (i + h > nHalfHeight) {
            i = nHalfHeight - h;
        } else if (i < -nHalfHeight) {
            i = -nHalfHeight;
        }
        CopySpan(d, i, HalfSpan(nRadius, i + h / 2), h);
    }
}

} // namespace

int DDCircleBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nHalfWidth, int nHalfHeight, int nRadius, int nBandHeight,
                DDSURFACEDATA* lpSrc, int nSrcCx, int nSrcCy, int nKeyFlag)
{
    if (nRadius <= 0 || nBandHeight <= 0 || !lpDst || !lpSrc) {
        return 0;
    }
    if (lpDTCon) {
        DDFollowLink(&lpDst);
        DDFollowLink(&lpSrc);
    }
    DISCCOPY d = { lpDst, lpSrc, cx, cy, nSrcCx, nSrcCy, std::max(0, nSrcCx - nHalfWidth),
                   std::min(nSrcCx + nHalfWidth, lpSrc->nWidth), nKeyFlag };
    DDBeginBatch(0);
    if (nBandHeight == 1) {
        CopyRows(d, nRadius, nHalfHeight);
    } else {
        CopyBands(d, nRadius, nHalfHeight, nBandHeight);
    }
    return DDEndBatch();
}
