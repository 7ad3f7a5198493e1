// The rotated copy and the lens: the texture path where the surfaces allow
// it, else the software loops over the locked surfaces.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "game/media/DDBlit.h"
#include "game/media/DDEffectPixels.h"
#include "game/media/DDEffectQuad.h"

namespace {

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
        DDRedirectEffectPair(&lpDst, &lpSrc);
        if (DDHasTexturePath(lpDst, lpSrc)) {
            DDRotateQuadDirect3D(lpDst, x, y, nWidth, nHeight, nPivotX, nPivotY, nAngle, lpSrc, nSrcX, nSrcY, nSrcW,
                                 nSrcH);
            return true;
        }
    }
    cEffectLock lock;
    if (!lock.Lock(lpDst, lpSrc)) {
        return false;
    }
    if (HasSoftwareLoop(lock.BytesPerPixel())) {
        DDRotateKernel(DDCurrentPixelRules(lpDst, nullptr), lock.Dst(), x, y, nWidth, nHeight, nPivotX, nPivotY,
                       nAngle, lock.Src(), nSrcX, nSrcY, nKeyFlag == 1);
    }
    return true;
}

bool DDLensBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nRadius, int nDepth, DDSURFACEDATA* lpSrc, int nSrcCx,
               int nSrcCy, int nKeyFlag, int bClearOutside, const int* lpColorPair)
{
    if (nDepth < 0 || nRadius < 0 || !lpDst || !lpSrc) {
        return false;
    }
    DDRedirectEffectPair(&lpDst, &lpSrc);
    cEffectLock lock;
    if (!lock.Lock(lpDst, lpSrc)) {
        return false;
    }
    if (!HasSoftwareLoop(lock.BytesPerPixel())) {
        return true;
    }
    return DDLensKernel(DDCurrentPixelRules(lpDst, lpColorPair), lock.Dst(), cx, cy, nRadius, nDepth, lock.Src(),
                        nSrcCx, nSrcCy, nKeyFlag == 1, bClearOutside != 0);
}
