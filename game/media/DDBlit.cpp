#include "framework/Base.h"
#include "game/media/DDBlit.h"

#include "framework/Failure.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlitSoft.h"
#include "game/media/DDClip.h"
#include "game/media/DDContext.h"
#include "game/media/DDQuadStream.h"
#include "game/media/DDScene.h"

namespace {

std::atomic<bool> s_bStreamSingles(true);

IDirectDrawSurface7* DDSurfaceOf(DDSURFACEDATA* lpSD)
{
    return (lpSD && lpSD->lpDD) ? lpSD->lpDD->lpSurface.Get() : nullptr;
}

int BltDirectDraw(DDSURFACEDATA* lpDst, int nDstX, int nDstY, int nDstW, int nDstH, DDSURFACEDATA* lpSrc, int nSrcX,
                  int nSrcY, int nSrcW, int nSrcH, int nKeyFlag)
{
    if (!DDClipBlt(lpDst, &nDstX, &nDstY, &nDstW, &nDstH, lpSrc, &nSrcX, &nSrcY, &nSrcW, &nSrcH)) {
        return 0;
    }
    IDirectDrawSurface7* lpDstSurface = DDSurfaceOf(lpDst);
    IDirectDrawSurface7* lpSrcSurface = DDSurfaceOf(lpSrc);
    if (!lpDstSurface || !lpSrcSurface) {
        return 0;
    }
    RECT rcDst = {nDstX, nDstY, nDstX + nDstW, nDstY + nDstH};
    RECT rcSrc = {nSrcX, nSrcY, nSrcX + nSrcW, nSrcY + nSrcH};
    DWORD dwFlags = nKeyFlag == 1 ? (DDBLT_KEYSRC | DDBLT_WAIT) : DDBLT_WAIT;
    return (int)lpDstSurface->Blt(&rcDst, lpSrcSurface, &rcSrc, dwFlags, nullptr);
}

// Where a copy of Direct3D mode really reads and writes.
void RedirectCopy(DDSURFACEDATA** lplpDst, DDSURFACEDATA** lplpSrc)
{
    DDFollowLink(lplpDst);
    DDFollowLink(lplpSrc);
    if (lpDTCon->bFlushVirBackBuffer) {
        *lplpDst = &BackBuffer;
        *lplpSrc = &VirBackBuffer;
    } else {
        DDRedirectBackBuffer(lplpDst);
        DDRedirectBackBuffer(lplpSrc);
    }
}

// The quad through the source record's own vertex buffer, which the device
// may still be drawing from: the lock waits for it.
bool DrawThroughOwnBuffer(const DDCOPYREQUEST& c, const DDQUADVERTEX* lpQuad)
{
    IDirect3DVertexBuffer9* lpBuffer = c.lpSrc->lpDT->lpVertexBuffer;
    void* lpData = nullptr;
    if (!lpBuffer || FAILED(lpBuffer->Lock(0, DD_QUAD_BYTES, &lpData, 0)) || !lpData) {
        return false;
    }
    memcpy(lpData, lpQuad, DD_QUAD_BYTES);
    lpBuffer->Unlock();
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    lpDevice->SetStreamSource(0, lpBuffer, 0, sizeof(DDQUADVERTEX));
    lpDevice->SetFVF(DD_QUAD_FVF);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    DDCountCopyDraw();
    return true;
}

// One textured quad, from the layer's quad stream (or the record's own buffer
// when the stream cannot be had).
int DrawQuadNow(const DDCOPYREQUEST& c)
{
    // A record without a buffer of its own draws nothing, streamed or not.
    if (!g_DD.lpDevice || !c.lpSrc->lpDT->lpVertexBuffer) {
        return 0;
    }
    DDQUADVERTEX aQuad[4];
    DDWriteCopyQuad(aQuad, c.nDstX, c.nDstY, c.nDstW, c.nDstH, c.nSrcX, c.nSrcY, c.nSrcW, c.nSrcH,
                    c.lpSrc->nAllocWidth, c.lpSrc->nAllocHeight, c.dwDrawColor);
    if (!DDBeginScene() || !DDSetRenderTarget(c.lpDst)) {
        return 0;
    }
    D3DCOLOR dwClear = 0;
    if (c.nKeyFlag == 0 && c.lpSrc->lpDT->bColorKey && DDKeyClearColor(c.lpDst, &dwClear)) {
        DDClearKeyRect(dwClear, c.nDstX, c.nDstY, c.nDstW, c.nDstH);
    }
    DDSetCopyStage((DWORD)c.dwColorOp, (DWORD)c.dwAlphaOp);
    g_DD.lpDevice->SetTexture(0, c.lpSrc->lpDT->lpTexture);
    if (!(s_bStreamSingles && DDStreamQuad(aQuad)) && !DrawThroughOwnBuffer(c, aQuad)) {
        DDSetRenderTarget(lpDTCon->lpTarget);
        return 0;
    }
    return DDSetRenderTarget(lpDTCon->lpTarget);
}

int BltDirect3D(DDSURFACEDATA* lpDst, int nDstX, int nDstY, int nDstW, int nDstH, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int nSrcW, int nSrcH, int nKeyFlag)
{
    if (!lpDst || !lpSrc) {
        return 0;
    }
    RedirectCopy(&lpDst, &lpSrc);
    if (!lpDst->lpDT || !lpSrc->lpDT) {
        return 0;
    }
    if (!lpDst->lpDT->bRenderTarget || lpSrc->lpDT->nMemoryType == DTMEMORYTYPE_SYSTEM) {
        DDSoftwareBlt(lpDst, nDstX, nDstY, nDstW, nDstH, lpSrc, nSrcX, nSrcY, nSrcW, nSrcH, nKeyFlag);
        return 1;
    }
    if (!DDClipBlt(lpDst, &nDstX, &nDstY, &nDstW, &nDstH, lpSrc, &nSrcX, &nSrcY, &nSrcW, &nSrcH)) {
        return 0;
    }
    DDCOPYREQUEST c = {lpDst, lpSrc, nDstX, nDstY, nDstW, nDstH, nSrcX, nSrcY, nSrcW, nSrcH, nKeyFlag,
                       lpDTCon->dwDrawColor, (int)lpDTCon->dwColorOp, (int)lpDTCon->dwAlphaOp};
    if (DDDRAWBATCH* lpBatch = DDActiveBatch()) {
        DDQueueBatchCopy(lpBatch, c);
        return 1;
    }
    return DrawQuadNow(c);
}

} // namespace

void DDSetSingleCopyStream(BOOL bStream)
{
    s_bStreamSingles = bStream != 0;
}

void DDAdjustMirrorRect(DDSURFACEDATA* lpSrc, int* lpSrcX, int* lpSrcY, int* lpSrcW, int* lpSrcH)
{
    if (!lpDTCon || !lpSrc || !lpSrc->lpLink) {
        return;
    }
    DDMirrorRectInFrames(lpSrc->nMirrorWidth, lpSrc->nMirrorHeight, lpSrcX, lpSrcY, lpSrcW, lpSrcH);
}

bool DDClipBlt(DDSURFACEDATA* lpDst, int* lpDstX, int* lpDstY, int* lpDstW, int* lpDstH, DDSURFACEDATA* lpSrc,
               int* lpSrcX, int* lpSrcY, int* lpSrcW, int* lpSrcH)
{
    if (!lpDst || !lpSrc) {
        return false;
    }
    return DDClipRects(lpDTCon != nullptr, lpDst->nWidth, lpDst->nHeight, lpSrc->nWidth, lpSrc->nHeight, lpDstX,
                       lpDstY, lpDstW, lpDstH, lpSrcX, lpSrcY, lpSrcW, lpSrcH);
}

bool DDIsFullScreenBackBuffer(DDSURFACEDATA* lpSD)
{
    return lpDTCon && g_DD.nWindowMode == 0 && g_DD.nBpp == 16 && lpSD == &BackBuffer;
}

int DDStretchBlt(DDSURFACEDATA* lpDst, int nDstX, int nDstY, int nDstW, int nDstH, DDSURFACEDATA* lpSrc, int nSrcX,
                 int nSrcY, int nSrcW, int nSrcH, int nKeyFlag)
{
    if (g_bFatalError) {
        return 0;
    }
    DDAdjustMirrorRect(lpSrc, &nSrcX, &nSrcY, &nSrcW, &nSrcH);
    if (!lpDTCon) {
        return BltDirectDraw(lpDst, nDstX, nDstY, nDstW, nDstH, lpSrc, nSrcX, nSrcY, nSrcW, nSrcH, nKeyFlag);
    }
    return BltDirect3D(lpDst, nDstX, nDstY, nDstW, nDstH, lpSrc, nSrcX, nSrcY, nSrcW, nSrcH, nKeyFlag);
}

int DDBltFast(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
              int nSrcY, int nKeyFlag)
{
    if (lpDTCon) {
        return DDStretchBlt(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nWidth, nHeight, nKeyFlag);
    }
    int nSrcW = nWidth;
    int nSrcH = nHeight;
    if (!DDClipBlt(lpDst, &x, &y, &nWidth, &nHeight, lpSrc, &nSrcX, &nSrcY, &nSrcW, &nSrcH)) {
        return 0;
    }
    IDirectDrawSurface7* lpDstSurface = DDSurfaceOf(lpDst);
    IDirectDrawSurface7* lpSrcSurface = DDSurfaceOf(lpSrc);
    if (!lpDstSurface || !lpSrcSurface) {
        return 0;
    }
    RECT rcSrc = {nSrcX, nSrcY, nSrcX + nSrcW, nSrcY + nSrcH};
    return (int)lpDstSurface->BltFast(x, y, lpSrcSurface, &rcSrc, (DWORD)nKeyFlag | DDBLTFAST_WAIT);
}

void DDBltWithState(DDSURFACEDATA* lpDst, int nDstX, int nDstY, int nDstW, int nDstH, DDSURFACEDATA* lpSrc,
                    int nSrcX, int nSrcY, int nSrcW, int nSrcH, int nKeyFlag, const int* lpColorPair)
{
    if (!lpDTCon || !lpColorPair) {
        DDStretchBlt(lpDst, nDstX, nDstY, nDstW, nDstH, lpSrc, nSrcX, nSrcY, nSrcW, nSrcH, nKeyFlag);
        return;
    }
    DDSetDrawColor((DWORD)lpColorPair[0]);
    DDSetColorOp((D3DTEXTUREOP)lpColorPair[1]);
    DDStretchBlt(lpDst, nDstX, nDstY, nDstW, nDstH, lpSrc, nSrcX, nSrcY, nSrcW, nSrcH, nKeyFlag);
    DDResetDrawColor();
    DDResetColorOp();
}

void DDBltFastEx(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                 int nSrcY, int nKeyFlag, const int* lpColorPair)
{
    if (lpDTCon) {
        DDBltWithState(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nWidth, nHeight, nKeyFlag, lpColorPair);
    } else {
        DDBltFast(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nKeyFlag);
    }
}
