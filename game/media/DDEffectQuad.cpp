#include "framework/Base.h"
#include "game/media/DDEffectQuad.h"

#include "game/media/DDScene.h"

bool DDHasTexturePath(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc)
{
    return lpDTCon && lpDst && lpSrc && lpDst->lpDT && lpSrc->lpDT && lpDst->lpDT->bRenderTarget
        && lpSrc->lpDT->nMemoryType != DTMEMORYTYPE_SYSTEM;
}

void DDEffectRectQuad(DDQUADVERTEX* lpQuad, DDSURFACEDATA* lpSrc, int x, int y, int w, int h, int nSrcX, int nSrcY,
                      int nSrcW, int nSrcH, DWORD dwDiffuse)
{
    const float fAW = (float)std::max(1, lpSrc->nAllocWidth), fAH = (float)std::max(1, lpSrc->nAllocHeight);
    const float fX0 = (float)x - 0.5f, fX1 = (float)(x + w) - 0.5f;
    const float fY0 = (float)y - 0.5f, fY1 = (float)(y + h) - 0.5f;
    const float fU0 = (float)nSrcX / fAW, fU1 = (float)(nSrcX + nSrcW) / fAW;
    const float fV0 = (float)nSrcY / fAH, fV1 = (float)(nSrcY + nSrcH) / fAH;
    lpQuad[0] = DDQUADVERTEX{ fX0, fY0, 0.0f, 1.0f, dwDiffuse, fU0, fV0 };
    lpQuad[1] = DDQUADVERTEX{ fX0, fY1, 0.0f, 1.0f, dwDiffuse, fU0, fV1 };
    lpQuad[2] = DDQUADVERTEX{ fX1, fY0, 0.0f, 1.0f, dwDiffuse, fU1, fV0 };
    lpQuad[3] = DDQUADVERTEX{ fX1, fY1, 0.0f, 1.0f, dwDiffuse, fU1, fV1 };
}

bool DDDrawEffectQuad(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, const DDQUADVERTEX* lpQuad,
                      const std::function<void(IDirect3DDevice9*)>& setup)
{
    DTDATA* lpDT = lpSrc->lpDT;
    void* lpData = nullptr;
    if (!lpDT->lpVertexBuffer || FAILED(lpDT->lpVertexBuffer->Lock(0, DD_QUAD_BYTES, &lpData, 0)) || !lpData) {
        return false;
    }
    memcpy(lpData, lpQuad, DD_QUAD_BYTES);
    lpDT->lpVertexBuffer->Unlock();
    if (!DDBeginScene() || !DDSetRenderTarget(lpDst)) {
        return false;
    }
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    setup(lpDevice);
    lpDevice->SetTexture(0, lpDT->lpTexture);
    lpDevice->SetStreamSource(0, lpDT->lpVertexBuffer, 0, sizeof(DDQUADVERTEX));
    lpDevice->SetFVF(DD_QUAD_FVF);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    return DDSetRenderTarget(lpDTCon->lpTarget) != 0;
}
