// The texture path of the rotated copy: one turned quad.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "game/media/DDEffectQuad.h"

#include <cmath>

void DDRotateQuadDirect3D(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nPivotX, int nPivotY,
                          int nAngle, DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nSrcW, int nSrcH)
{
    DTDATA* lpDT = lpSrc->lpDT;
    if (!lpDT->lpVertexBuffer || lpSrc->nAllocWidth <= 0 || lpSrc->nAllocHeight <= 0) {
        return;
    }
    const float fTheta = (float)(nAngle * 0.017453292519943278);
    const float s = std::sin(fTheta), c = std::cos(fTheta);
    const int corners[4][2] = { { 0, 0 }, { 0, nHeight }, { nWidth, 0 }, { nWidth, nHeight } };
    const float fU0 = (float)nSrcX / (float)lpSrc->nAllocWidth;
    const float fU1 = (float)(nSrcX + nSrcW) / (float)lpSrc->nAllocWidth;
    const float fV0 = (float)nSrcY / (float)lpSrc->nAllocHeight;
    const float fV1 = (float)(nSrcY + nSrcH) / (float)lpSrc->nAllocHeight;
    DDQUADVERTEX aQuad[4];
    for (int k = 0; k < 4; k++) {
        const float dx = (float)(corners[k][0] - nPivotX), dy = (float)(corners[k][1] - nPivotY);
        aQuad[k] = DDQUADVERTEX{ (float)x + dx * c - dy * s - 0.5f, (float)y + dx * s + dy * c - 0.5f, 0.0f, 1.0f,
                                 lpDTCon->dwDrawColor, corners[k][0] ? fU1 : fU0, corners[k][1] ? fV1 : fV0 };
    }
    DDDrawEffectQuad(lpDst, lpSrc, aQuad, [](IDirect3DDevice9* lpDevice) {
        lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, lpDTCon->dwColorOp);
        lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, lpDTCon->dwAlphaOp);
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    });
}
