// The Direct3D body of the fades: one quad of the colour over the screen.
#include "framework/Base.h"
#include "game/media/DDFadeModes.h"

#include "game/media/DDScene.h"

bool DDFadeQuadDirect3D(DWORD dwColor)
{
    DDSURFACEDATA* lpTarget = &BackBuffer;
    DDRedirectBackBuffer(&lpTarget);
    DTDATA* lpDT = lpTarget->lpDT;
    if (!lpDT || !g_DD.lpDevice) {
        return false;
    }
    const float fW = (float)lpTarget->nWidth, fH = (float)lpTarget->nHeight;
    const float fU = lpTarget->nAllocWidth ? fW / (float)lpTarget->nAllocWidth : 0.0f;
    const float fV = lpTarget->nAllocHeight ? fH / (float)lpTarget->nAllocHeight : 0.0f;
    const DDQUADVERTEX aQuad[4] = {
        { -0.5f, -0.5f, 0.0f, 1.0f, dwColor, 0.0f, 0.0f },
        { -0.5f, fH - 0.5f, 0.0f, 1.0f, dwColor, 0.0f, fV },
        { fW - 0.5f, -0.5f, 0.0f, 1.0f, dwColor, fU, 0.0f },
        { fW - 0.5f, fH - 0.5f, 0.0f, 1.0f, dwColor, fU, fV },
    };
    // A buffer that cannot be written draws nothing; the fade goes on.
    void* lpData = nullptr;
    bool bWritten = lpDT->lpVertexBuffer && SUCCEEDED(lpDT->lpVertexBuffer->Lock(0, sizeof(aQuad), &lpData, 0)) && lpData;
    if (bWritten) {
        memcpy(lpData, aQuad, sizeof(aQuad));
        lpDT->lpVertexBuffer->Unlock();
    }
    if (!DDBeginScene() || !DDSetRenderTarget(lpTarget)) {
        return false;
    }
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    lpDevice->SetTexture(0, nullptr);
    if (bWritten) {
        lpDevice->SetStreamSource(0, lpDT->lpVertexBuffer, 0, sizeof(DDQUADVERTEX));
        lpDevice->SetFVF(DD_QUAD_FVF);
        lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    }
    return DDSetRenderTarget(lpDTCon->lpTarget) != 0;
}
