#include "framework/Base.h"
#include "game/media/DDInit.h"

#include "framework/Log.h"
#include "game/media/DDLock.h"

namespace {

void SetScreenSizes(int nWidth, int nHeight)
{
    DDSURFACEDATA* lpScreen[] = {&PrimarySD, &BackBuffer, &DDWorkSD};
    for (DDSURFACEDATA* lpSD : lpScreen) {
        lpSD->Prepare();
        lpSD->nWidth = lpSD->nAllocWidth = nWidth;
        lpSD->nHeight = lpSD->nAllocHeight = nHeight;
        lpSD->nDDMemory = 0;
    }
    DDWorkSD.nDDMemory = 1;
}

int CreateDirectDraw(HWND hWnd, DWORD dwCoopFlags)
{
    if (FAILED(DirectDrawCreateEx(nullptr, g_DD.lpDD.ReceiveVoid(), IID_IDirectDraw7, nullptr))) {
        g_DD.lpDD.Reset();
        WriteLogAndTrace("DirectDrawCreateEx Err");
        return DDINIT_CREATEEX_ERR;
    }
    if (FAILED(g_DD.lpDD->SetCooperativeLevel(hWnd, dwCoopFlags))) {
        WriteLogAndTrace("SetCooperativeLevel Err");
        return DDINIT_SETCOOPLEVEL_ERR;
    }
    return DDINIT_OK;
}

int CreatePrimary(DWORD dwFlags, DWORD dwCaps, DWORD dwBackBufferCount)
{
    DDSURFACEDESC2 ddsd = {};
    ddsd.dwSize = sizeof(ddsd);
    ddsd.dwFlags = dwFlags;
    ddsd.ddsCaps.dwCaps = dwCaps;
    ddsd.dwBackBufferCount = dwBackBufferCount;
    if (FAILED(g_DD.lpDD->CreateSurface(&ddsd, PrimarySD.lpDD->lpSurface.Receive(), nullptr))) {
        PrimarySD.lpDD->lpSurface.Reset();
        WriteLogAndTrace("Primary CreateSurface Err");
        return DDINIT_CREATESURFACE_ERR;
    }
    lstrcpynA(PrimarySD.szName, "PrimarySD", sizeof(PrimarySD.szName));
    return DDINIT_OK;
}

int CreatePalette(const PALETTEENTRY* lpEntries)
{
    if (FAILED(g_DD.lpDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, const_cast<PALETTEENTRY*>(lpEntries),
                                        g_DD.lpPalette.Receive(), nullptr))) {
        g_DD.lpPalette.Reset();
        WriteLogAndTrace("CreatePalette Err");
        return DDINIT_CREATEPALETTE_ERR;
    }
    return DDINIT_OK;
}

// Above 8 bits the display format is read; at 8 bits the palette is attached.
int UsePaletteOrFormat(int nBpp)
{
    if (nBpp > 8) {
        DDReadPixelFormat(&g_SurfaceFormat);
        return DDINIT_OK;
    }
    if (FAILED(PrimarySD.lpDD->lpSurface->SetPalette(g_DD.lpPalette))) {
        WriteLogAndTrace("SetPalette Err");
        return DDINIT_SETPALETTE_ERR;
    }
    return DDINIT_OK;
}

int AttachClipper(HWND hWnd)
{
    if (FAILED(g_DD.lpDD->CreateClipper(0, g_DD.lpClipper.Receive(), nullptr))) {
        g_DD.lpClipper.Reset();
        WriteLogAndTrace("CreateClipper Err");
        return DDINIT_CLIPPER_ERR;
    }
    if (FAILED(g_DD.lpClipper->SetHWnd(0, hWnd))) {
        WriteLogAndTrace("SetHWnd Err");
        return DDINIT_SETHWND_ERR;
    }
    if (FAILED(PrimarySD.lpDD->lpSurface->SetClipper(g_DD.lpClipper))) {
        WriteLogAndTrace("SetClipper Err");
        return DDINIT_SETCLIPPER_ERR;
    }
    return DDINIT_OK;
}

int SetMode(int nWidth, int nHeight, int nBpp)
{
    HRESULT hr = E_FAIL;
    if (g_DD.bUseRefreshRate) {
        hr = g_DD.lpDD->SetDisplayMode(nWidth, nHeight, nBpp, g_DD.nRefreshRate, 0);
    }
    if (FAILED(hr)) {
        hr = g_DD.lpDD->SetDisplayMode(nWidth, nHeight, nBpp, 0, 0);
    }
    if (FAILED(hr)) {
        WriteLogAndTrace("SetDisplayMode Err");
        return DDINIT_SETDISPLAYMODE_ERR;
    }
    return DDINIT_OK;
}

} // namespace

int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBufferMode)
{
    SetScreenSizes(nWidth, nHeight);
    int nCode = CreateDirectDraw(hWnd, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT);
    if (nCode == DDINIT_OK) {
        nCode = SetMode(nWidth, nHeight, nBpp);
    }
    if (nCode == DDINIT_OK) {
        nCode = CreatePrimary(DDSD_CAPS | DDSD_BACKBUFFERCOUNT,
                              DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX, nBackBufferMode == 1 ? 1 : 2);
    }
    if (nCode != DDINIT_OK) {
        return nCode;
    }
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    if (FAILED(PrimarySD.lpDD->lpSurface->GetAttachedSurface(&caps, BackBuffer.lpDD->lpSurface.Receive()))) {
        BackBuffer.lpDD->lpSurface.Reset();
        WriteLogAndTrace("GetAttachedSurface Err");
        return DDINIT_GETATTACHEDSURFACE_ERR;
    }
    lstrcpynA(BackBuffer.szName, "BackBuffer", sizeof(BackBuffer.szName));
    if (!DDCreateSurface(&DDWorkSD, nWidth, nHeight, 0, 1, 0, 0, 0)) {
        return DDINIT_CREATESURFACE_ERR;
    }
    PALETTEENTRY pe[256];
    for (int i = 0; i < 256; i++) {
        pe[i] = PALETTEENTRY{(BYTE)i, (BYTE)i, 0, PC_RESERVED};
    }
    pe[0].peBlue = 255;
    nCode = CreatePalette(pe);
    if (nCode == DDINIT_OK) {
        nCode = UsePaletteOrFormat(nBpp);
    }
    if (nCode == DDINIT_OK) {
        DDHideCursor();
    }
    return nCode;
}

int DDInitWindow(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    MapWindowPoints(hWnd, nullptr, (POINT*)&rc, 2);
    g_DD.rcClient = rc;
    int nWidth = rc.right - rc.left;
    int nHeight = rc.bottom - rc.top;
    SetScreenSizes(nWidth, nHeight);
    g_DD.nDesktopBpp = GetDeviceCaps(cWindowDC(nullptr).Get(), BITSPIXEL);

    int nCode = CreateDirectDraw(hWnd, DDSCL_NORMAL);
    if (nCode == DDINIT_OK) {
        nCode = CreatePrimary(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE, 0);
    }
    if (nCode != DDINIT_OK) {
        return nCode;
    }
    if (!DDCreateSurface(&BackBuffer, nWidth, nHeight, 0, 0, 0, 0, 0) ||
        !DDCreateSurface(&DDWorkSD, nWidth, nHeight, 0, 1, 0, 0, 0)) {
        return DDINIT_CREATESURFACE_ERR;
    }
    lstrcpynA(BackBuffer.szName, "BackBuffer", sizeof(BackBuffer.szName));
    PALETTEENTRY pe[256];
    for (int i = 0; i < 256; i++) {
        bool bSystem = i < 10 || i >= 246;
        pe[i] = bSystem ? PALETTEENTRY{(BYTE)i, 0, 0, PC_EXPLICIT} : PALETTEENTRY{(BYTE)i, (BYTE)i, 0, PC_RESERVED};
    }
    nCode = CreatePalette(pe);
    if (nCode == DDINIT_OK) {
        nCode = UsePaletteOrFormat(g_DD.nDesktopBpp);
    }
    if (nCode == DDINIT_OK) {
        nCode = AttachClipper(hWnd);
    }
    if (nCode == DDINIT_OK) {
        DDShowCursor();
    }
    return nCode;
}
