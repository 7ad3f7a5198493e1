#include "framework/Base.h"
#include "game/media/DDClip.h"

namespace {

void MirrorAxis(int nFrame, int* lpPos, int* lpSize)
{
    if (nFrame == 0) {
        return;
    }
    if (*lpSize == nFrame) {
        *lpPos += *lpSize;
        *lpSize = -*lpSize;
    } else if (*lpSize < nFrame) {
        *lpPos = *lpPos + nFrame - 2 * (*lpPos % nFrame);
        *lpSize = -*lpSize;
    }
}

// One axis of an unscaled copy: the source is limited to the sheet, then the
// destination start and end to the target.
void ClipEqualAxis(int nDstLimit, int nSrcLimit, int* lpDst, int* lpSrc, int* lpDstSize, int* lpSrcSize)
{
    int nEnd = *lpSrc + *lpSrcSize;
    if (*lpSrc < 0) {
        *lpSrc = 0;
    }
    nEnd = std::min(nEnd, nSrcLimit);
    if (*lpDst < 0) {
        *lpSrc -= *lpDst;
        *lpDst = 0;
    } else if (nEnd - *lpSrc + *lpDst > nDstLimit) {
        nEnd = nDstLimit - *lpDst + *lpSrc;
    }
    *lpSrcSize = *lpDstSize = nEnd - *lpSrc;
}

// One axis of a scaled copy, source side: limited to the sheet, the destination
// size scaled by the kept fraction.
void ClipScaledSourceAxis(bool bDirect3D, int nSrcLimit, int* lpSrc, int* lpSrcSize, int* lpDstSize)
{
    bool bMirror = *lpSrcSize < 0;
    bool bSwap = bDirect3D && bMirror;
    int nStart = *lpSrc;
    int nEnd = *lpSrc + *lpSrcSize;
    if (bSwap) {
        std::swap(nStart, nEnd);
    }
    if (nStart < 0) {
        nStart = 0;
    }
    nEnd = std::min(nEnd, nSrcLimit);
    double dKept = (double)(nEnd - nStart) / (double)*lpSrcSize;
    if (bSwap) {
        std::swap(nStart, nEnd);
    }
    *lpSrc = nStart;
    *lpSrcSize = nEnd - nStart;
    int nDst = (int)(*lpDstSize * dKept);
    *lpDstSize = bSwap ? -nDst : nDst;
}

// One axis of a scaled DirectDraw copy, destination side: the source start and
// size move in proportion to what is cut off.
bool ClipScaledDestAxis(int nDstLimit, int* lpDst, int* lpDstSize, int* lpSrc, int* lpSrcSize)
{
    if (*lpDst < 0) {
        if (*lpDst + *lpDstSize < 0 || *lpDstSize == 0) {
            return false;
        }
        int nNewSrc = (int)((double)-*lpDst / (double)*lpDstSize * (double)*lpSrcSize + (double)*lpSrc);
        *lpSrcSize += *lpSrc - nNewSrc;
        *lpSrc = nNewSrc;
        *lpDstSize += *lpDst;
        *lpDst = 0;
    }
    if (*lpDst + *lpDstSize > nDstLimit) {
        if (*lpDst >= nDstLimit || *lpDstSize == 0) {
            return false;
        }
        *lpSrcSize = (int)((double)(nDstLimit - *lpDst) / (double)*lpDstSize * (double)*lpSrcSize);
        *lpDstSize = nDstLimit - *lpDst;
    }
    return true;
}

} // namespace

void DDMirrorRectInFrames(int nMirrorWidth, int nMirrorHeight, int* lpSrcX, int* lpSrcY, int* lpSrcW,
                          int* lpSrcH)
{
    MirrorAxis(nMirrorWidth, lpSrcX, lpSrcW);
    MirrorAxis(nMirrorHeight, lpSrcY, lpSrcH);
}

bool DDClipRects(bool bDirect3D, int nDstWidth, int nDstHeight, int nSrcWidth, int nSrcHeight, int* lpDstX,
                 int* lpDstY, int* lpDstW, int* lpDstH, int* lpSrcX, int* lpSrcY, int* lpSrcW, int* lpSrcH)
{
    if (*lpDstW <= 0 || *lpDstH <= 0 || *lpSrcW == 0 || *lpSrcH == 0) {
        return false;
    }
    bool bMirrorX = *lpSrcW < 0;
    bool bMirrorY = *lpSrcH < 0;
    if (*lpSrcW == *lpDstW && *lpSrcH == *lpDstH) {
        ClipEqualAxis(nDstWidth, nSrcWidth, lpDstX, lpSrcX, lpDstW, lpSrcW);
        ClipEqualAxis(nDstHeight, nSrcHeight, lpDstY, lpSrcY, lpDstH, lpSrcH);
    } else {
        ClipScaledSourceAxis(bDirect3D, nSrcWidth, lpSrcX, lpSrcW, lpDstW);
        ClipScaledSourceAxis(bDirect3D, nSrcHeight, lpSrcY, lpSrcH, lpDstH);
        if (!bDirect3D) {
            if (!ClipScaledDestAxis(nDstWidth, lpDstX, lpDstW, lpSrcX, lpSrcW) ||
                !ClipScaledDestAxis(nDstHeight, lpDstY, lpDstH, lpSrcY, lpSrcH)) {
                return false;
            }
        }
    }
    bool bSignX = bMirrorX ? *lpSrcW < 0 : *lpSrcW > 0;
    bool bSignY = bMirrorY ? *lpSrcH < 0 : *lpSrcH > 0;
    return bSignX && bSignY && *lpDstW > 0 && *lpDstH > 0;
}
