#include "framework/Base.h"
#include "game/media/DDSurface.h"

#include "framework/Log.h"
#include "game/media/DDContext.h"
#include "game/media/DDLock.h"
#include "game/media/DDScene.h"

namespace {

// The part of the rectangle inside the record; FALSE when nothing is left.
BOOL ClipToRecord(const DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, RECT* lpRect)
{
    RECT rcWanted = {x, y, x + nWidth, y + nHeight};
    RECT rcRecord = {0, 0, lpSD->nWidth, lpSD->nHeight};
    return IntersectRect(lpRect, &rcWanted, &rcRecord);
}

BOOL FillDirectDraw(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, DWORD dwValue)
{
    if (!lpSD || !lpSD->lpDD || !lpSD->lpDD->lpSurface) {
        return FALSE;
    }
    RECT rc;
    if (!ClipToRecord(lpSD, x, y, nWidth, nHeight, &rc)) {
        return TRUE;
    }
    DDBLTFX fx = {};
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = dwValue;
    return SUCCEEDED(lpSD->lpDD->lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx));
}

DWORD ClearValueOf(DDSURFACEDATA* lpSD)
{
    return (lpSD == &BackBuffer) ? lpDTCon->dwTransmitARGB : lpDTCon->dwKeyClear;
}

void WriteQuad(DDSURFACEDATA* lpSD, const RECT& rc, DWORD dwColor)
{
    struct VERTEX {
        float x, y, z, rhw;
        DWORD color;
        float u, v;
    };
    VERTEX* lpV = nullptr;
    if (FAILED(lpSD->lpDT->lpVertexBuffer->Lock(0, 0, (void**)&lpV, 0))) {
        return;
    }
    const float l = rc.left - 0.5f, t = rc.top - 0.5f, r = rc.right - 0.5f, b = rc.bottom - 0.5f;
    lpV[0] = VERTEX{l, t, 0, 1.0f, dwColor, 0, 0};
    lpV[1] = VERTEX{l, b, 0, 1.0f, dwColor, 0, 0};
    lpV[2] = VERTEX{r, t, 0, 1.0f, dwColor, 0, 0};
    lpV[3] = VERTEX{r, b, 0, 1.0f, dwColor, 0, 0};
    lpSD->lpDT->lpVertexBuffer->Unlock();
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    if (!DDBeginScene() || !DDSetRenderTarget(lpSD)) {
        return;
    }
    lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, dwColor);
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
    lpDevice->SetTexture(0, nullptr);
    lpDevice->SetStreamSource(0, lpSD->lpDT->lpVertexBuffer, 0, 28);
    lpDevice->SetFVF(0x144);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    DDSetRenderTarget(lpDTCon->lpTarget);
}

void FillLocked(DDSURFACEDATA* lpSD, const RECT& rc, DWORD dwColor)
{
    cSurfaceLock lock;
    if (!lock.Lock(lpSD)) {
        return;
    }
    DWORD dwValue = dwColor;
    if (lock.BitDepth() == 16) {
        const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
        auto narrow = [](DWORD c, int nMax) { return (DWORD)((c & 0xFF) * nMax / 255); };
        dwValue = (narrow(dwColor >> 24, f.nAMax) << f.nAShift) | (narrow(dwColor >> 16, f.nRMax) << f.nRShift) |
                  (narrow(dwColor >> 8, f.nGMax) << f.nGShift) | (narrow(dwColor, f.nBMax) << f.nBShift);
    }
    for (int y = rc.top; y < rc.bottom; y++) {
        for (int x = rc.left; x < rc.right; x++) {
            lock.SetPixel(x, y, dwValue);
        }
    }
}

} // namespace

BOOL DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, DWORD dwPalNum)
{
    if (dwPalNum > 255) {
        WriteTraceF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %lu", (unsigned long)dwPalNum);
        dwPalNum = 0;
        if (!lpDTCon) {
            return FillDirectDraw(lpSD, x, y, nWidth, nHeight, 0);
        }
        return DDFillRectColor(lpSD, x, y, nWidth, nHeight, 0);
    }
    if (!lpDTCon) {
        return FillDirectDraw(lpSD, x, y, nWidth, nHeight, PalNumToRGB(dwPalNum));
    }
    return DDFillRectColor(lpSD, x, y, nWidth, nHeight, PalNumToRGB(dwPalNum));
}

BOOL DDFillSurface(DDSURFACEDATA* lpSD, DWORD dwPalNum)
{
    return lpSD ? DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, dwPalNum) : FALSE;
}

BOOL DDFillRectColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, DWORD dwColor)
{
    if (!lpDTCon) {
        return FillDirectDraw(lpSD, x, y, nWidth, nHeight, dwColor);
    }
    if (!lpSD) {
        return FALSE;
    }
    DDFollowLink(&lpSD);
    DDRedirectBackBuffer(&lpSD);
    if (!lpSD->lpDT || !lpSD->lpDT->lpSurface) {
        return FALSE;
    }
    RECT rc;
    if (!ClipToRecord(lpSD, x, y, nWidth, nHeight, &rc)) {
        return TRUE;
    }
    if (!lpSD->lpDT->bRenderTarget) {
        FillLocked(lpSD, rc, dwColor);
        return TRUE;
    }
    bool bKeyedClear = lpSD->lpDT->bColorKey && (g_DD.nBpp == 16 || g_DD.nBpp == 32) &&
                       dwColor == ClearValueOf(lpSD);
    if (bKeyedClear && DDBeginScene() && DDSetRenderTarget(lpSD)) {
        D3DRECT d3drc = {rc.left, rc.top, rc.right, rc.bottom};
        g_DD.lpDevice->Clear(1, &d3drc, D3DCLEAR_TARGET, dwColor, 1.0f, 0);
        DDSetRenderTarget(lpDTCon->lpTarget);
        return TRUE;
    }
    WriteQuad(lpSD, rc, dwColor);
    return TRUE;
}

BOOL DDFillSurfaceColor(DDSURFACEDATA* lpSD, DWORD dwColor)
{
    return lpSD ? DDFillRectColor(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, dwColor) : FALSE;
}
