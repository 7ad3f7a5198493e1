// The rotated copy and the lens: the texture path where the surfaces allow
// it, else the software loops over the locked surfaces.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "game/media/DDBlit.h"
#include "game/media/DDEffectPixels.h"

namespace {

DDPIXELS PixelsOf(const cSurfaceLock& lock, DDSURFACEDATA* lpSD)
{
    return DDPIXELS{ lock.Bits(), lock.Pitch(), lpSD->nWidth, lpSD->nHeight, lock.BytesPerPixel() };
}

bool HasSoftwareLoop(int nBytes)
{
    return lpDTCon ? (nBytes == 2 || nBytes == 4) : (nBytes == 1 || nBytes == 2 || nBytes == 4);
}

} // namespace

bool DDRotateBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nPivotX, int nPivotY, int nAngle,
                 DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nKeyFlag)
{
    if (!lpDst || !lpSrc) {
        return lpDTCon != nullptr;
    }
    if (lpDTCon) {
        int nSrcW = nWidth, nSrcH = nHeight;
        DDAdjustMirrorRect(lpSrc, &nSrcX, &nSrcY, &nSrcW, &nSrcH);
        DDFollowLink(&lpDst);
        DDFollowLink(&lpSrc);
        DDRedirectBackBuffer(&lpDst);
        DDRedirectBackBuffer(&lpSrc);
        if (lpDst->lpDT && lpSrc->lpDT && lpDst->lpDT->bRenderTarget
            && lpSrc->lpDT->nMemoryType != DTMEMORYTYPE_SYSTEM) {
            DDRotateQuadDirect3D(lpDst, x, y, nWidth, nHeight, nPivotX, nPivotY, nAngle, lpSrc, nSrcX, nSrcY, nSrcW,
                                 nSrcH);
            return true;
        }
    }
    cSurfaceLock dst, src;
    if (!dst.Lock(lpDst) || !src.Lock(lpSrc)) {
        return false;
    }
    if (HasSoftwareLoop(dst.BytesPerPixel())) {
        DDRotateKernel(DDCurrentPixelRules(lpDst, nullptr), PixelsOf(dst, lpDst), x, y, nWidth, nHeight, nPivotX,
                       nPivotY, nAngle, PixelsOf(src, lpSrc), nSrcX, nSrcY, nKeyFlag == 1);
    }
    return true;
}

bool DDLensBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nRadius, int nDepth, DDSURFACEDATA* lpSrc, int nSrcCx,
               int nSrcCy, int nKeyFlag, int bClearOutside, const int* lpColorPair)
{
    if (nDepth < 0 || nRadius < 0 || !lpDst || !lpSrc) {
        return false;
    }
    if (lpDTCon) {
        DDFollowLink(&lpDst);
        DDFollowLink(&lpSrc);
        DDRedirectBackBuffer(&lpDst);
        DDRedirectBackBuffer(&lpSrc);
    }
    cSurfaceLock dst, src;
    if (!dst.Lock(lpDst) || !src.Lock(lpSrc)) {
        return false;
    }
    if (!HasSoftwareLoop(dst.BytesPerPixel())) {
        return true;
    }
    return DDLensKernel(DDCurrentPixelRules(lpDst, lpColorPair), PixelsOf(dst, lpDst), cx, cy, nRadius, nDepth,
                        PixelsOf(src, lpSrc), nSrcCx, nSrcCy, nKeyFlag == 1, bClearOutside != 0);
}
