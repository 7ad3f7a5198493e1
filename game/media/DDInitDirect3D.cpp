#include "framework/Base.h"
#include "game/media/DDInit.h"

#include "framework/Log.h"

#include <d3dx9.h>

namespace {

std::atomic<BOOL> s_bForceDeviceFailure(FALSE);

const DDPIXELFORMAT_INFO g_BackFormat565 = {11, 5, 0, 16, 31, 63, 31, 0};

struct FORMATNAME {
    D3DFORMAT format;
    const char* lpName;
};
const FORMATNAME g_BackFormatNameTable[] = {
    {D3DFMT_X8R8G8B8, "X8R8G8B8"},
    {D3DFMT_R5G6B5, "R5G6B5"},
    {D3DFMT_A1R5G5B5, "A1R5G5B5"},
};

// In a window with VSync, asks the desktop for 60 Hz; VSync goes off when the
// display stays at another rate.
void BringDesktopTo60Hz()
{
    DEVMODEA dm = {};
    dm.dmSize = sizeof(dm);
    dm.dmFields = DM_DISPLAYFREQUENCY;
    dm.dmDisplayFrequency = 60;
    if (ChangeDisplaySettingsA(&dm, CDS_TEST) != DISP_CHANGE_SUCCESSFUL) {
        WriteLogAndTrace("ChangeDisplaySettings != DISP_CHANGE_SUCCESSFUL");
    } else {
        LONG nResult = ChangeDisplaySettingsA(&dm, CDS_FULLSCREEN);
        if (nResult != DISP_CHANGE_SUCCESSFUL) {
            WriteLogAndTrace("ChangeDisplaySettings Err = %lx", (unsigned long)nResult);
        }
    }
    D3DDISPLAYMODE mode = {};
    g_DD.lpD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode);
    WriteLogAndTrace("RefreshRate : %d", (int)mode.RefreshRate);
    if (mode.RefreshRate != 60) {
        g_DD.bVSync = 0;
        WriteLogAndTrace("リフレッシュレートの変更に失敗しました！垂直同期が無効になります！");
    }
}

void FillPresentParams(D3DPRESENT_PARAMETERS& pp, int nWidth, int nHeight)
{
    if (g_DD.nWindowMode == 1) {
        pp.Windowed = TRUE;
        pp.BackBufferWidth = 0;
        pp.BackBufferHeight = 0;
        pp.FullScreen_RefreshRateInHz = 0;
        if (g_DD.bVSync) {
            BringDesktopTo60Hz();
        }
    } else {
        pp.Windowed = FALSE;
        pp.BackBufferWidth = nWidth;
        pp.BackBufferHeight = nHeight;
        pp.FullScreen_RefreshRateInHz = 60;
    }
    pp.PresentationInterval = g_DD.bVSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;
}

void ReadCaps(DTCONTEXT* lpCon)
{
    if (FAILED(g_DD.lpD3D->GetDeviceCaps(lpCon->adapter, lpCon->deviceType, &lpCon->caps))) {
        WriteTraceF("GetDeviceCaps Err");
    }
    lpCon->presentParams.SwapEffect = (lpCon->caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD)
                                          ? D3DSWAPEFFECT_DISCARD
                                          : D3DSWAPEFFECT_COPY;
    lpCon->bPow2Only = (lpCon->caps.TextureCaps & D3DPTEXTURECAPS_POW2) != 0;
    lpCon->bSquareOnly = (lpCon->caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) != 0;
    lpCon->bDynamicTextures = (lpCon->caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) != 0;
}

// Formats of the depth; the surface format is set whole, so an earlier
// start-up leaves nothing behind in it.
bool ChooseFormats(DTCONTEXT* lpCon, int nBpp)
{
    if (nBpp == 32) {
        lpCon->backBufferFormat = D3DFMT_X8R8G8B8;
        lpCon->textureFormat = D3DFMT_A8R8G8B8;
        g_SurfaceFormat = g_Format32;
        g_BackBufferFormat = g_Format32;
        return true;
    }
    if (nBpp == 16) {
        lpCon->backBufferFormat = (g_DD.nWindowMode == 1) ? D3DFMT_A1R5G5B5 : D3DFMT_R5G6B5;
        lpCon->textureFormat = D3DFMT_A1R5G5B5;
        g_SurfaceFormat = g_Format16;
        g_BackBufferFormat = (g_DD.nWindowMode == 1) ? g_Format16 : g_BackFormat565;
        return true;
    }
    return false;
}

// The device keeps the floating-point state that game logic relies on.
HRESULT TryCreateDevice(DTCONTEXT* lpCon, HWND hWnd, DWORD dwProcessing, D3DPRESENT_PARAMETERS* lpParams)
{
    if (s_bForceDeviceFailure) {
        return D3DERR_NOTAVAILABLE;
    }
    return g_DD.lpD3D->CreateDevice(lpCon->adapter, lpCon->deviceType, hWnd, dwProcessing | D3DCREATE_FPU_PRESERVE,
                                    lpParams, g_DD.lpDevice.Receive());
}

bool CreateDevice(DTCONTEXT* lpCon, HWND hWnd)
{
    D3DPRESENT_PARAMETERS pp = lpCon->presentParams;
    HRESULT hr = TryCreateDevice(lpCon, hWnd, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp);
    if (SUCCEEDED(hr)) {
        WriteLogAndTrace("Device HAL-HARD");
    } else {
        pp = lpCon->presentParams;
        hr = TryCreateDevice(lpCon, hWnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp);
        if (SUCCEEDED(hr)) {
            WriteLogAndTrace("Device HAL-SOFT");
        }
    }
    lpCon->presentParams = pp;
    lpCon->backBufferFormatCopy = pp.BackBufferFormat;
    if (FAILED(hr)) {
        g_DD.lpDevice.Reset();
        WriteTraceF("CreateDevice Err");
        return false;
    }
    for (const FORMATNAME& entry : g_BackFormatNameTable) {
        if (entry.format == pp.BackBufferFormat) {
            WriteLogAndTrace("%s", entry.lpName);
        }
    }
    return true;
}

bool CreateBackBuffer(int nWidth, int nHeight)
{
    BackBuffer.Prepare();
    DTDATA* lpDT = BackBuffer.lpDT;
    BackBuffer.nWidth = BackBuffer.nAllocWidth = nWidth;
    BackBuffer.nHeight = BackBuffer.nAllocHeight = nHeight;
    BackBuffer.nDDMemory = 0;
    lstrcpynA(BackBuffer.szName, "BackBuffer", sizeof(BackBuffer.szName));
    lpDT->nMemoryType = DTMEMORYTYPE_VIDEO_RT;
    lpDT->bColorKey = 0;
    lpDT->bRenderTarget = 1;
    lpDT->nId = 0;
    HRESULT hr = g_DD.lpDevice->CreateVertexBuffer(112, D3DUSAGE_WRITEONLY, 0x144, D3DPOOL_MANAGED,
                                                   lpDT->lpVertexBuffer.Receive(), nullptr);
    if (FAILED(hr)) {
        WriteLogAndTrace("Back CreateVertexBuffer Err %lx", (unsigned long)hr);
        return false;
    }
    hr = g_DD.lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, lpDT->lpSurface.Receive());
    if (FAILED(hr)) {
        WriteLogAndTrace("GetBackBuffer Err %lx", (unsigned long)hr);
        return false;
    }
    lpDT->lpSurface->GetDesc(&lpDT->desc);
    lpDTCon->nNextSurfaceId = 1;
    return true;
}

// A screen-sized render target the layer cannot run without.
bool CreateScreenTexture(DDSURFACEDATA& sd, const char* lpName)
{
    sd.Prepare();
    if (!DDCreateSurface(&sd, BackBuffer.nWidth, BackBuffer.nHeight, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
        WriteLogAndTrace("%s CreateSurface Err", lpName);
        return false;
    }
    lstrcpynA(sd.szName, lpName, sizeof(sd.szName));
    return true;
}

} // namespace

void DDForceDeviceFailure(BOOL bFail)
{
    s_bForceDeviceFailure = bFail;
}

int DDInitDirect3D(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBufferMode)
{
    int nVersion = DDDirectXVersion();
    if (nVersion < 9) {
        WriteLogAndTrace("ビデオカードのドライバがDirectX9をサポートしていません！ %d", nVersion);
        return 0;
    }
    g_DD.lpD3D.Reset(Direct3DCreate9(D3D_SDK_VERSION));
    if (!g_DD.lpD3D) {
        WriteLogAndTrace("ビデオカードがDirectX9をサポートしていません！");
        return 0;
    }
    delete lpDTCon;
    lpDTCon = new DTCONTEXT();
    lpDTCon->dwDrawColor = 0xFFFFFFFF;
    lpDTCon->dwColorOp = D3DTOP_MODULATE;
    lpDTCon->dwAlphaOp = D3DTOP_MODULATE;
    lpDTCon->adapter = D3DADAPTER_DEFAULT;
    lpDTCon->deviceType = D3DDEVTYPE_HAL;
    D3DPRESENT_PARAMETERS& pp = lpDTCon->presentParams;
    FillPresentParams(pp, nWidth, nHeight);
    ReadCaps(lpDTCon);
    if (!ChooseFormats(lpDTCon, nBpp)) {
        return 0;
    }
    pp.BackBufferFormat = lpDTCon->backBufferFormat;
    pp.BackBufferCount = 1;
    pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    pp.hDeviceWindow = nullptr;
    pp.EnableAutoDepthStencil = FALSE;
    pp.AutoDepthStencilFormat = lpDTCon->backBufferFormat;
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    if (!CreateDevice(lpDTCon, hWnd)) {
        return 0;
    }
    DDSetDeviceStates();
    DDResetDrawColor();
    DDResetColorOp();
    DDResetAlphaOp();
    if (!CreateBackBuffer(nWidth, nHeight)) {
        return 0;
    }
    VirBackBuffer.Prepare();
    DDSetVirBackBuffer(0);
    lpDTCon->bFlushVirBackBuffer = 0;
    if (!CreateScreenTexture(VirBackBuffer, "VirBackBuffer") || !CreateScreenTexture(WorkSD, "WorkSD")) {
        return 0;
    }
    if (g_DD.nWindowMode == 0) {
        DDHideCursor();
    }
    return 1;
}
