#include "framework/Base.h"
#include "game/media/DDLock.h"

#include "framework/Log.h"
#include "game/media/DDScene.h"

bool DDLock(IDirectDrawSurface7* lpSurface, DDSURFACEDESC2* lpDesc, void** lplpBits, int nBitDepth)
{
    if (lpDTCon) {
        WriteTrace("D3DではDDLockは未対応");
        return true;
    }
    if (!lpSurface) {
        return false;
    }
    lpDesc->dwSize = sizeof(DDSURFACEDESC2);
    if (lpSurface->Lock(nullptr, lpDesc, DDLOCK_WAIT, nullptr) != DD_OK) {
        return false;
    }
    if (nBitDepth == 8 || nBitDepth == 16 || nBitDepth == 24 || nBitDepth == 32) {
        *lplpBits = lpDesc->lpSurface;
    }
    return true;
}

namespace {

DWORD Pack16(const PALETTEENTRY& pe)
{
    const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
    DWORD dw = (WORD)((pe.peBlue & f.nBMax) << f.nBShift);
    dw |= (WORD)((pe.peGreen & f.nGMax) << f.nGShift);
    dw |= (WORD)((pe.peRed & f.nRMax) << f.nRShift);
    return (WORD)dw;
}

} // namespace

DWORD PalNumToRGB(DWORD dwPalNum)
{
    if (lpDTCon) {
        if (dwPalNum > 255) {
            WriteTraceF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %lu", (unsigned long)dwPalNum);
            return 0;
        }
        const PALETTEENTRY& pe = g_DD.Palette[dwPalNum];
        switch (g_DD.nBpp) {
        case 8:
            return dwPalNum;
        case 16:
        case 32:
            return dwPalNum == 0 ? lpDTCon->dwKeyClear
                                 : 0xFF000000u | ((DWORD)pe.peRed << 16) | ((DWORD)pe.peGreen << 8) | pe.peBlue;
        case 24:
            return ((DWORD)pe.peBlue << 16) | ((DWORD)pe.peGreen << 8) | pe.peRed;
        default:
            return 0;
        }
    }
    // Callers pass 0-255; a larger number is kept inside the table.
    const PALETTEENTRY& pe = g_DD.Palette[dwPalNum & 0xFF];
    switch (g_DD.nBpp) {
    case 8:
        return dwPalNum;
    case 16:
        return Pack16(pe);
    case 24:
    case 32:
        return ((DWORD)pe.peRed << 16) | ((DWORD)pe.peGreen << 8) | pe.peBlue;
    default:
        return 0;
    }
}

WORD DDPalToRGB16(const PALETTEENTRY* lpEntry)
{
    if (lpDTCon) {
        WriteTrace("DDPalToRGB16はDirect3Dでは未対応");
        return 0;
    }
    return (WORD)Pack16(*lpEntry);
}

namespace {

void ReadChannel(DWORD dwMask, int nBitCount, int* lpShift, int* lpMax)
{
    *lpShift = 0;
    *lpMax = 0;
    for (int nBit = 0; nBit < nBitCount && nBit < 32; nBit++) {
        if (dwMask & (1u << nBit)) {
            *lpMax = (int)(dwMask >> nBit);
            return;
        }
        (*lpShift)++;
    }
}

} // namespace

// The shifts are set, not added to, so a second start-up (a fallback from
// Direct3D) reads the display afresh.
void DDReadPixelFormat(DDPIXELFORMAT_INFO* lpFormat)
{
    if (lpDTCon || !PrimarySD.lpDD || !PrimarySD.lpDD->lpSurface) {
        return;
    }
    DDPIXELFORMAT pf = {};
    pf.dwSize = sizeof(pf);
    if (FAILED(PrimarySD.lpDD->lpSurface->GetPixelFormat(&pf))) {
        return;
    }
    int nBits = (int)pf.dwRGBBitCount;
    ReadChannel(pf.dwRBitMask, nBits, &lpFormat->nRShift, &lpFormat->nRMax);
    ReadChannel(pf.dwGBitMask, nBits, &lpFormat->nGShift, &lpFormat->nGMax);
    ReadChannel(pf.dwBBitMask, nBits, &lpFormat->nBShift, &lpFormat->nBMax);
}

int DDEnableDialogBoxMode(int bOn)
{
    if (g_DD.nWindowMode != 0) {
        return 1;
    }
    if (lpDTCon && g_DD.lpDevice) {
        if (bOn) {
            DDEndScene();
            if (g_DD.lpDevice->SetDialogBoxMode(TRUE) != D3D_OK) {
                WriteTraceF("D3D_OK != lpDevice->SetDialogBoxMode(TRUE)");
                return 0;
            }
            ShowCursor(TRUE);
            return 1;
        }
        DDHideCursor();
        return g_DD.lpDevice->SetDialogBoxMode(FALSE) == D3D_OK;
    }
    if (!g_DD.lpDD) {
        return 0;
    }
    if (bOn) {
        if (FAILED(g_DD.lpDD->FlipToGDISurface())) {
            return 0;
        }
        ShowCursor(TRUE);
        return 1;
    }
    DDHideCursor();
    return 1;
}

int DDMesBox(const char* lpText, const char* lpCaption, UINT uType)
{
    if (!DDEnableDialogBoxMode(1)) {
        WriteTraceF("DDMesBox 失敗! %s, %s", lpText, lpCaption);
        return 0;
    }
    int nResult = MessageBoxA(g_DD.hWnd, lpText, lpCaption, uType);
    DDEnableDialogBoxMode(0);
    return nResult;
}
