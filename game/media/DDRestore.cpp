#include "framework/Base.h"
#include "game/media/DDRestore.h"

#include "framework/Log.h"
#include "game/media/DDContext.h"
#include "game/media/DDFont.h"
#include "game/media/DDInit.h"
#include "game/media/DDQuadStream.h"
#include "game/media/DDScene.h"

namespace {

std::atomic<BOOL> s_bForceState(FALSE);
std::atomic<HRESULT> s_hrForced(D3D_OK);

HRESULT DeviceState()
{
    return s_bForceState ? s_hrForced.load() : g_DD.lpDevice->TestCooperativeLevel();
}

bool IsFileSurface(const DDSURFACEDATA* lpSD)
{
    return lpSD->szFile[0] != 0 && strcmp(lpSD->szFile, "E") != 0;
}

// Nothing the device holds may point at video memory when it is reset.
void UnbindDevice()
{
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    DDEndScene();
    if (BackBuffer.lpDT && BackBuffer.lpDT->lpSurface) {
        lpDevice->SetRenderTarget(0, BackBuffer.lpDT->lpSurface);
    }
    for (DWORD nStage = 0; nStage < 2; nStage++) {
        lpDevice->SetTexture(nStage, nullptr);
    }
    lpDevice->SetStreamSource(0, nullptr, 0, 0);
    lpDevice->SetIndices(nullptr);
}

// Textures in system memory survive a reset; the others go.
void ReleaseVideoMemory()
{
    UnbindDevice();
    DDReleaseQuadStream();
    for (DDSURFACEDATA* lpSD : DDRestoreList()) {
        if (lpSD->lpDT && lpSD->lpDT->nMemoryType != DTMEMORYTYPE_SYSTEM) {
            lpSD->lpDT->lpTexture.Reset();
            lpSD->lpDT->lpSurface.Reset();
        }
    }
    for (Font* lpFont : GetFontList()) {
        HRESULT hr;
        if (lpFont->lpD3DXFont && FAILED(hr = lpFont->lpD3DXFont->OnLostDevice())) {
            WriteTraceF("lpFont->OnLostDevice hr = %d", (int)hr);
        }
        if (lpFont->lpSprite && FAILED(hr = lpFont->lpSprite->OnLostDevice())) {
            WriteTraceF("lpFont->OnLostDevice hr = %d", (int)hr);
        }
    }
    if (BackBuffer.lpDT) {
        BackBuffer.lpDT->lpSurface.Reset();
    }
}

bool ResetDevice()
{
    if (FAILED(g_DD.lpDevice->Reset(&lpDTCon->presentParams))) {
        return false;
    }
    DDSetDeviceStates();
    if (BackBuffer.lpDT && SUCCEEDED(g_DD.lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO,
                                                                  BackBuffer.lpDT->lpSurface.Receive()))) {
        BackBuffer.lpDT->lpSurface->GetDesc(&BackBuffer.lpDT->desc);
    }
    return true;
}

void RecreateSurfaces()
{
    for (DDSURFACEDATA* lpSD : DDRestoreList()) {
        DTDATA* lpDT = lpSD->lpDT;
        int bLinked = lpSD->lpLink != nullptr;
        if (IsFileSurface(lpSD)) {
            char szFile[sizeof(lpSD->szFile)];
            lstrcpynA(szFile, lpSD->szFile, sizeof(szFile));
            if (DDCreateSurfaceFromFile(lpSD, szFile, lpDT->bColorKey, 0, lpSD->nDDMemory, lpDT->nMemoryType,
                                        bLinked, 0, lpSD->nMirrorWidth, lpSD->nMirrorHeight, 1) != 0) {
                WriteTraceF("Err");
            }
        } else {
            if (!DDCreateSurface(lpSD, lpSD->nWidth, lpSD->nHeight, lpDT->bColorKey, lpSD->nDDMemory,
                                 lpDT->nMemoryType, bLinked, 1)) {
                WriteTraceF("Err");
            }
            lpSD->bContentLost = 1;
        }
    }
    for (Font* lpFont : GetFontList()) {
        if (lpFont->lpD3DXFont) {
            lpFont->lpD3DXFont->OnResetDevice();
        }
        if (lpFont->lpSprite) {
            lpFont->lpSprite->OnResetDevice();
        }
        lpFont->Restore();
    }
}

} // namespace

void DDForceDeviceState(BOOL bForce, HRESULT hr)
{
    s_hrForced = hr;
    s_bForceState = bForce;
}

int DDRestoreSurface()
{
    WriteTraceF("Restore In");
    if (!lpDTCon || !g_DD.lpDevice) {
        WriteTraceF("DDではDDRestoreSurfaceは未対応");
        return 1;
    }
    // The device is asked first: a working device needs nothing, and a lost
    // one keeps every resource until it can be reset.
    HRESULT hr = DeviceState();
    if (hr == D3D_OK) {
        WriteTraceF("Restore Out");
        return 1;
    }
    if (hr != D3DERR_DEVICENOTRESET) {
        WriteTraceF("復旧失敗…リセット可能な状態ではありません…");
        return 0;
    }
    ReleaseVideoMemory();
    if (!ResetDevice()) {
        return 0;
    }
    RecreateSurfaces();
    if (g_DD.nWindowMode == 0) {
        ShowWindow(g_DD.hWnd, SW_SHOWNORMAL);
    }
    WriteTraceF("Restore Out");
    return 1;
}

bool DDRestoreLostSurface(DDSURFACEDATA* lpSD)
{
    IDirectDrawSurface7* lpSurface = lpSD && lpSD->lpDD ? lpSD->lpDD->lpSurface.Get() : nullptr;
    if (!lpSurface || lpSurface->IsLost() != DDERR_SURFACELOST) {
        return true;
    }
    if (FAILED(lpSurface->Restore())) {
        return false;
    }
    if (IsFileSurface(lpSD)) {
        return DDReloadBitmap(lpSD, g_DD.nBpp) != FALSE;
    }
    lpSD->bContentLost = 1;
    return true;
}

bool DDRestore()
{
    if (lpDTCon) {
        WriteTraceF("D3DではDDRestoreは未対応");
        return true;
    }
    IDirectDrawSurface7* lpPrimary = PrimarySD.lpDD ? PrimarySD.lpDD->lpSurface.Get() : nullptr;
    if (!lpPrimary || lpPrimary->IsLost() != DDERR_SURFACELOST) {
        return true;
    }
    lpPrimary->Restore();
    if (BackBuffer.lpDD && BackBuffer.lpDD->lpSurface && BackBuffer.lpDD->lpSurface->IsLost() == DDERR_SURFACELOST) {
        BackBuffer.lpDD->lpSurface->Restore();
    }
    for (int i = 0; g_DD.lpTableSD && i < g_DD.nTableCount; i++) {
        DDSURFACEDATA* lpSD = &g_DD.lpTableSD[i];
        IDirectDrawSurface7* lpSurface = lpSD->lpDD ? lpSD->lpDD->lpSurface.Get() : nullptr;
        if (!lpSurface || lpSurface->IsLost() != DDERR_SURFACELOST) {
            continue;
        }
        lpSurface->Restore();
        if (lpSD->nDDMemory != 0) {
            continue;
        }
        if (IsFileSurface(lpSD)) {
            DDReloadBitmap(lpSD, g_DD.nBpp);
        } else {
            lpSD->bContentLost = 1;
        }
    }
    if (g_DD.nBpp == 8 && g_DD.lpPalette) {
        g_DD.lpPalette->SetEntries(0, 0, 256, g_DD.WorkPalette);
    }
    for (Font* lpFont : GetFontList()) {
        lpFont->Restore();
    }
    return true;
}
