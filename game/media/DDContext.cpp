#include "framework/Base.h"
#include "game/media/DDContext.h"

#include "framework/Log.h"
#include "game/media/DDScene.h"

DDGLOBALS g_DD = {};
DTCONTEXT* lpDTCon = nullptr;
DDCONTEXT* g_lpDDCon = nullptr;
DDPIXELFORMAT_INFO g_SurfaceFormat = {};
DDPIXELFORMAT_INFO g_BackBufferFormat = {};

DDSURFACEDATA PrimarySD;
DDSURFACEDATA BackBuffer;
DDSURFACEDATA DDWorkSD;
DDSURFACEDATA VirBackBuffer;
DDSURFACEDATA WorkSD;

const DDPIXELFORMAT_INFO g_Format32 = {16, 8, 0, 24, 255, 255, 255, 255};
const DDPIXELFORMAT_INFO g_Format16 = {10, 5, 0, 15, 31, 31, 31, 1};

namespace {
std::atomic<LPDDFRAMEGATEFUNC> s_lpFrameGate(nullptr);
} // namespace

void SetDDFrameGateFunc(LPDDFRAMEGATEFUNC lpFunc)
{
    s_lpFrameGate = lpFunc;
}

void DDSetVirBackBuffer(int bOn)
{
    if (!lpDTCon) {
        return;
    }
    if (lpDTCon->bVirBackBuffer && !bOn && VirBackBuffer.lpDT && VirBackBuffer.lpDT->lpSurface) {
        DDFlushVirBackBuffer(&BackBuffer, &VirBackBuffer);
    }
    lpDTCon->bVirBackBuffer = bOn;
    lpDTCon->lpTarget = bOn ? &BackBuffer : &VirBackBuffer;
    if (lpDTCon->lpTarget->lpDT && lpDTCon->lpTarget->lpDT->lpSurface && g_DD.lpDevice) {
        g_DD.lpDevice->SetRenderTarget(0, lpDTCon->lpTarget->lpDT->lpSurface);
    }
}

BOOL DDRedirectBackBuffer(DDSURFACEDATA** lplpSD)
{
    if (lpDTCon && lpDTCon->bVirBackBuffer && *lplpSD == &BackBuffer) {
        *lplpSD = &VirBackBuffer;
        return TRUE;
    }
    return FALSE;
}

// The whole source lands on the destination at (0, 0) with nothing blended:
// both are render targets of the device, so the device copies it directly.
void DDFlushVirBackBuffer(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc)
{
    if (!lpDTCon || !g_DD.lpDevice || !lpDst->lpDT || !lpSrc->lpDT || !lpDst->lpDT->lpSurface ||
        !lpSrc->lpDT->lpSurface) {
        return;
    }
    lpDTCon->bFlushVirBackBuffer = 1;
    DDSetAlphaOp(D3DTOP_DISABLE);
    RECT rc = {0, 0, std::min(lpSrc->nWidth, lpDst->nWidth), std::min(lpSrc->nHeight, lpDst->nHeight)};
    HRESULT hr = g_DD.lpDevice->StretchRect(lpSrc->lpDT->lpSurface, &rc, lpDst->lpDT->lpSurface, &rc, D3DTEXF_POINT);
    if (FAILED(hr)) {
        WriteTraceF("DDFlushVirBackBuffer Err %lx", (unsigned long)hr);
    }
    DDResetAlphaOp();
    lpDTCon->bFlushVirBackBuffer = 0;
}

void DDFollowLink(DDSURFACEDATA** lplpSD)
{
    if (lpDTCon && *lplpSD && (*lplpSD)->lpLink) {
        *lplpSD = (*lplpSD)->lpLink;
    }
}

BOOL DDPresent(int nFps, int bShowFps, DDSURFACEDATA* lpCharSD)
{
    if (!lpDTCon || !g_DD.lpDevice) {
        return TRUE;
    }
    if (lpDTCon->bVirBackBuffer) {
        DDFlushVirBackBuffer(&BackBuffer, &VirBackBuffer);
    }
    // The timer paces the frames whatever the VSync setting: a present that
    // returns at once (no vertical blank to wait for, or a display faster
    // than the frame rate) would otherwise run the game too fast.
    LPDDFRAMEGATEFUNC lpGate = s_lpFrameGate;
    if (lpGate) {
        lpGate(nFps, bShowFps, lpCharSD);
    }
    DDEndScene();
    return g_DD.lpDevice->Present(nullptr, nullptr, nullptr, nullptr) != D3DERR_DEVICELOST;
}

void DDSetDrawColor(DWORD dwColor)
{
    if (lpDTCon) {
        lpDTCon->dwDrawColor = dwColor;
    }
}

void DDResetDrawColor()
{
    DDSetDrawColor(0xFFFFFFFF);
}

void DDSetColorOp(D3DTEXTUREOP dwOp)
{
    if (lpDTCon) {
        lpDTCon->dwColorOp = dwOp;
    }
}

void DDResetColorOp()
{
    DDSetColorOp(D3DTOP_MODULATE);
}

void DDSetAlphaOp(D3DTEXTUREOP dwOp)
{
    if (lpDTCon) {
        lpDTCon->dwAlphaOp = dwOp;
    }
}

void DDResetAlphaOp()
{
    DDSetAlphaOp(D3DTOP_SELECTARG1);
}

void DDHideCursor()
{
    while (ShowCursor(FALSE) >= 0) {
    }
}

void DDShowCursor()
{
    while (ShowCursor(TRUE) < 0) {
    }
}
