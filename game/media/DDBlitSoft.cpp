#include "framework/Base.h"
#include "game/media/DDBlitSoft.h"

#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"

namespace {

struct SOFTCOPY {
    cSurfaceLock* lpDst;
    cSurfaceLock* lpSrc;
    int nBpp;
    int nKeyFlag;
    bool bToBackFormat;
};

// A 16-bit surface pixel in the full-screen back buffer's own format.
WORD ToBackBufferFormat(WORD wPixel)
{
    const DDPIXELFORMAT_INFO& s = g_SurfaceFormat;
    const DDPIXELFORMAT_INFO& b = g_BackBufferFormat;
    DWORD r = (wPixel >> s.nRShift) & (DWORD)s.nRMax;
    DWORD g = ((wPixel >> s.nGShift) & (DWORD)s.nGMax) << 1;
    DWORD bl = (wPixel >> s.nBShift) & (DWORD)s.nBMax;
    return (WORD)((r << b.nRShift) | (g << b.nGShift) | (bl << b.nBShift));
}

// Copies one pixel when both lie inside their surfaces and it is not a
// transparent pixel of a keyed copy.
void CopyPixel(const SOFTCOPY& c, int dx, int dy, int sx, int sy)
{
    const DDSURFACEDATA* lpD = c.lpDst->Surface();
    const DDSURFACEDATA* lpS = c.lpSrc->Surface();
    if (dx < 0 || dy < 0 || dx >= lpD->nWidth || dy >= lpD->nHeight || sx < 0 || sy < 0 || sx >= lpS->nWidth ||
        sy >= lpS->nHeight) {
        return;
    }
    if (c.nBpp == 16) {
        WORD wPixel = reinterpret_cast<const WORD*>(c.lpSrc->Row(sy))[sx];
        if (c.nKeyFlag == 1 && (wPixel & 0xA000) == 0) {
            return;
        }
        reinterpret_cast<WORD*>(c.lpDst->Row(dy))[dx] = c.bToBackFormat ? ToBackBufferFormat(wPixel) : wPixel;
    } else {
        DWORD dwPixel = reinterpret_cast<const DWORD*>(c.lpSrc->Row(sy))[sx];
        if (c.nKeyFlag == 1 && (dwPixel >> 24) == 0) {
            return;
        }
        reinterpret_cast<DWORD*>(c.lpDst->Row(dy))[dx] = dwPixel;
    }
}

void CopyScaled(const SOFTCOPY& c, int nDstX, int nDstY, int nDstW, int nDstH, int nSrcX, int nSrcY, int nSrcW,
                int nSrcH)
{
    const float fSX = (float)nSrcW / (float)nDstW;
    const float fSY = (float)nSrcH / (float)nDstH;
    for (int i = 0; i < nDstH; i++) {
        const int nRow = nSrcY + (int)((float)i * fSY);
        for (int j = 0; j < nDstW; j++) {
            const int u = (int)((float)j * fSX);
            if (nSrcW >= 0) {
                if (u >= 0 && u < nSrcW) {
                    CopyPixel(c, nDstX + j, nDstY + i, nSrcX + u, nRow);
                }
            } else if (u > nSrcW && u <= 0) {
                // A mirrored copy reads leftwards from the right edge.
                CopyPixel(c, nDstX + j, nDstY + i, nSrcX + u - 1, nRow);
            }
        }
    }
}

} // namespace

void DDSoftwareBlt(DDSURFACEDATA* lpDst, int nDstX, int nDstY, int nDstW, int nDstH, DDSURFACEDATA* lpSrc,
                   int nSrcX, int nSrcY, int nSrcW, int nSrcH, int nKeyFlag)
{
    if (g_DD.nBpp != 16 && g_DD.nBpp != 32) {
        return;
    }
    cSurfaceLock DstLock;
    if (!DstLock.Lock(lpDst)) {
        return;
    }
    cSurfaceLock SrcLock;
    if (!SrcLock.Lock(lpSrc)) {
        return;
    }
    SOFTCOPY c = {&DstLock, &SrcLock, g_DD.nBpp, nKeyFlag, DDIsFullScreenBackBuffer(DstLock.Surface())};
    if (nSrcW == nDstW && nSrcH == nDstH) {
        for (int i = 0; i < nDstH; i++) {
            for (int j = 0; j < nDstW; j++) {
                CopyPixel(c, nDstX + j, nDstY + i, nSrcX + j, nSrcY + i);
            }
        }
    } else if (nDstW != 0 && nDstH != 0) {
        CopyScaled(c, nDstX, nDstY, nDstW, nDstH, nSrcX, nSrcY, nSrcW, nSrcH);
    }
    SrcLock.Unlock();
    DstLock.Unlock();
}
