#include "framework/Base.h"
#include "game/media/DDScene.h"

#include "framework/Log.h"
#include "game/media/DDContext.h"

int DDBeginScene()
{
    if (!g_DD.lpDevice || !lpDTCon) {
        return 0;
    }
    if (lpDTCon->bInScene) {
        return 1;
    }
    HRESULT hr = g_DD.lpDevice->BeginScene();
    if (FAILED(hr)) {
        WriteLog("BeginScene Err %lx", (unsigned long)hr);
        return 0;
    }
    lpDTCon->bInScene = 1;
    return 1;
}

void DDEndScene()
{
    if (g_DD.lpDevice && lpDTCon && lpDTCon->bInScene) {
        g_DD.lpDevice->EndScene();
        lpDTCon->bInScene = 0;
    }
}

int DDSetRenderTarget(DDSURFACEDATA* lpSD)
{
    if (!g_DD.lpDevice || !lpSD || !lpSD->lpDT || !lpSD->lpDT->bRenderTarget) {
        return 0;
    }
    HRESULT hr = g_DD.lpDevice->SetRenderTarget(0, lpSD->lpDT->lpSurface);
    if (FAILED(hr)) {
        WriteLog("SetRenderTarget Err %lx (%s)", (unsigned long)hr, lpSD->szFile);
        return 0;
    }
    return 1;
}
