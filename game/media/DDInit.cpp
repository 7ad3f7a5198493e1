#include "framework/Base.h"
#include "game/media/DDInit.h"

#include "framework/GraphicsState.h"
#include "framework/Log.h"
#include "game/media/DDLock.h"
#include "game/media/DDQuadStream.h"

namespace {

std::atomic<LPDDDXVERSIONFUNC> s_lpDXVersion(nullptr);

struct INITCODENAME {
    int nCode;
    const char* lpName;
};

const INITCODENAME g_InitCodeNameTable[] = {
    {DDINIT_CREATEEX_ERR, "CREATEEX_ERR"},
    {DDINIT_SETCOOPLEVEL_ERR, "SETCOOPLEVEL_ERR"},
    {DDINIT_SETDISPLAYMODE_ERR, "SETDISPLAYMODE_ERR"},
    {DDINIT_CREATESURFACE_ERR, "CREATESURFACE_ERR"},
    {DDINIT_GETATTACHEDSURFACE_ERR, "GETATTACHEDSURFACE_ERR"},
    {DDINIT_CREATEPALETTE_ERR, "CREATEPALETTE_ERR"},
    {DDINIT_SETPALETTE_ERR, "SETPALETTE_ERR"},
    {DDINIT_CLIPPER_ERR, "CLIPPER_ERR"},
    {DDINIT_SETHWND_ERR, "SETHWND_ERR"},
    {DDINIT_SETCLIPPER_ERR, "SETCLIPPER_ERR"},
};

// Entry 0 of the 8-bit primary palette as it was when the layer started; a
// system dialog over the 8-bit display gets a black entry 0, and this comes
// back after it.
PALETTEENTRY s_peSavedEntry0 = {};

// What the framework's boxes read of this layer.
void UpdateLayerState()
{
    g_DDLayerState.bInitialized = g_DD.bInitialized;
    g_DDLayerState.bHasDirectDraw = g_DD.lpDD != nullptr;
    g_DDLayerState.bHasDirect3D = g_DD.lpD3D != nullptr;
    g_DDLayerState.bWindowed = g_DD.nWindowMode != 0;
    g_DDLayerState.nBpp = g_DD.nBpp;
    s_peSavedEntry0 = PALETTEENTRY{};
    if (g_DD.nBpp == 8 && g_DD.lpPalette) {
        g_DD.lpPalette->GetEntries(0, 0, 1, &s_peSavedEntry0);
    }
}

void ReleaseTableSurfaces()
{
    for (int i = 0; g_DD.lpTableSD && i < g_DD.nTableCount; i++) {
        DDReleaseSurface(&g_DD.lpTableSD[i]);
    }
}

void ReleaseDirectDraw()
{
    ReleaseTableSurfaces();
    g_DD.lpClipper.Reset();
    g_DD.lpPalette.Reset();
    DDReleaseSurface(&BackBuffer);
    DDReleaseSurface(&PrimarySD);
    DDReleaseSurface(&DDWorkSD);
    // The references left after the last one goes are leaks.
    ULONG nLeft = g_DD.lpDD.Detach()->Release();
    if (nLeft != 0) {
        MessageBoxA(g_DD.hWnd, "解放漏れがあります", "DirectDraw", MB_ICONERROR);
    }
    delete g_lpDDCon;
    g_lpDDCon = nullptr;
}

void ReleaseDirect3D()
{
    DDReleaseQuadStream();
    ReleaseTableSurfaces();
    DDReleaseSurface(&WorkSD);
    DDReleaseSurface(&VirBackBuffer);
    DDReleaseSurface(&BackBuffer);
    g_DD.lpDevice.Reset();
    g_DD.lpD3D.Reset();
    delete lpDTCon;
    lpDTCon = nullptr;
}

} // namespace

void SetDDDirectXVersionFunc(LPDDDXVERSIONFUNC lpFunc)
{
    s_lpDXVersion = lpFunc;
}

bool DDReportInitError(int nCode)
{
    for (const INITCODENAME& entry : g_InitCodeNameTable) {
        if (entry.nCode == nCode) {
            WriteTrace(entry.lpName);
            return false;
        }
    }
    return true;
}

bool DDInit(int bDirect3D, HWND hWnd, int nWidth, int nHeight, int nBpp, int bVSync, int nWindowMode,
            int nBackBufferMode, int nRefreshRate, int bUseRefreshRate, DDSURFACEDATA* lpTableSD,
            const DDSURFACEINFO* lpTableInfo, int nTableCount)
{
    g_DD.bDirect3D = bDirect3D;
    g_DD.hWnd = hWnd;
    g_DD.nWidth = nWidth;
    g_DD.nHeight = nHeight;
    g_DD.nBpp = nBpp;
    g_DD.nBytesPerPixel = nBpp / 8;
    g_DD.bVSync = bVSync;
    g_DD.nWindowMode = nWindowMode;
    g_DD.nBackBufferMode = nBackBufferMode;
    g_DD.nRefreshRate = nRefreshRate;
    g_DD.bUseRefreshRate = bUseRefreshRate;
    g_DD.lpTableSD = lpTableSD;
    g_DD.lpTableInfo = lpTableInfo;
    g_DD.nTableCount = nTableCount;
    WriteLogAndTrace("VSync : %d", bVSync);

    bool bOk = false;
    if (bDirect3D) {
        bOk = DDInitDirect3D(hWnd, nWidth, nHeight, nBpp, nBackBufferMode) != 0;
    } else if (nWindowMode == 0) {
        if (g_DD.bStartedBefore) {
            DDEnd();
        }
        g_lpDDCon = new DDCONTEXT();
        SetWindowLongA(hWnd, GWL_EXSTYLE, WS_EX_TOPMOST);
        SetWindowLongA(hWnd, GWL_STYLE, WS_POPUP);
        bOk = DDReportInitError(DDInitFullScreen(hWnd, nWidth, nHeight, nBpp, nBackBufferMode));
    } else {
        if (g_DD.lpDD) {
            g_DD.lpDD->RestoreDisplayMode();
        }
        if (g_DD.bStartedBefore) {
            DDReleaseAll();
        }
        // A context left by a failed start-up is replaced, never leaked.
        delete g_lpDDCon;
        g_lpDDCon = new DDCONTEXT();
        bOk = DDReportInitError(DDInitWindow(hWnd));
    }
    if (bOk) {
        SetDDMesBoxFunc(DDMesBox);
        SetDDBoxHooks(DDBeforeBox, DDAfterBox);
        g_DD.bInitialized = 1;
        g_DD.bStartedBefore = 1;
    }
    UpdateLayerState();
    return bOk;
}

void DDBeforeBox()
{
    if (g_DD.nBpp == 8 && g_DD.lpPalette) {
        PALETTEENTRY pe = {};
        g_DD.lpPalette->SetEntries(0, 0, 1, &pe);
    }
}

void DDAfterBox()
{
    if (g_DD.nBpp == 8 && g_DD.lpPalette) {
        PALETTEENTRY pe = s_peSavedEntry0;
        g_DD.lpPalette->SetEntries(0, 0, 1, &pe);
    }
}

void DDReleaseAll()
{
    if (g_DD.lpDD) {
        ReleaseDirectDraw();
    }
    delete g_lpDDCon;
    g_lpDDCon = nullptr;
    if (g_DD.lpD3D || lpDTCon) {
        ReleaseDirect3D();
    }
    // Nothing is left to show a full-screen box with.
    g_DD.bInitialized = 0;
    UpdateLayerState();
}

void DDEnd()
{
    DDReleaseAll();
}

void DDSetDeviceStates()
{
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    if (!lpDevice) {
        return;
    }
    lpDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    lpDevice->SetRenderState(D3DRS_ZENABLE, FALSE);
    lpDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    lpDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    lpDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    lpDevice->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    lpDevice->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    for (DWORD nStage = 0; nStage < 2; nStage++) {
        lpDevice->SetSamplerState(nStage, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        lpDevice->SetSamplerState(nStage, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        lpDevice->SetSamplerState(nStage, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        lpDevice->SetSamplerState(nStage, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    }
}

int DDDirectXVersion()
{
    LPDDDXVERSIONFUNC lpFunc = s_lpDXVersion;
    return lpFunc ? lpFunc() : 9;
}
