#include "framework/Base.h"
#include "framework/MessageBox.h"
#include "game/media/DDSurface.h"

#include "framework/Log.h"
#include "game/media/DDContext.h"
#include "game/media/DDLock.h"
#include "game/media/DDMessages.h"

#include <d3dx9.h>

BOOL cSurfaceLock::Lock(DDSURFACEDATA* lpSD)
{
    Unlock();
    if (!lpSD) {
        return FALSE;
    }
    return lpDTCon ? LockDirect3D(lpSD) : LockDirectDraw(lpSD);
}

namespace {

// The format in which the layer reads and writes the record's pixels.
D3DFORMAT LayerFormat(DDSURFACEDATA* lpSD)
{
    return (lpSD == &BackBuffer) ? lpDTCon->backBufferFormat : lpDTCon->textureFormat;
}

// A render target is read through its system copy; when the device gave it
// another format, the copy is converted into the layer's format.
IDirect3DSurface9* FetchRenderTarget(DTDATA* lpDT)
{
    if (!lpDT->lpSystemSurface || FAILED(g_DD.lpDevice->GetRenderTargetData(lpDT->lpSurface, lpDT->lpSystemSurface))) {
        WriteTraceF("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
        return nullptr;
    }
    if (!lpDT->lpFormatSurface) {
        return lpDT->lpSystemSurface;
    }
    if (FAILED(D3DXLoadSurfaceFromSurface(lpDT->lpFormatSurface, nullptr, nullptr, lpDT->lpSystemSurface, nullptr,
                                          nullptr, D3DX_FILTER_NONE, 0))) {
        WriteTraceF("FAILED( D3DXLoadSurfaceFromSurface(lpSD->lpDT->lpFormatSurface) )");
        return nullptr;
    }
    return lpDT->lpFormatSurface;
}

bool HasFormat(IDirect3DSurface9* lpSurface, D3DFORMAT format)
{
    D3DSURFACE_DESC desc = {};
    if (FAILED(lpSurface->GetDesc(&desc)) || desc.Format != format) {
        WriteTraceF("Lock Format Err %d != %d", (int)desc.Format, (int)format);
        return false;
    }
    return true;
}

} // namespace

BOOL cSurfaceLock::LockDirect3D(DDSURFACEDATA* lpSD)
{
    DDFollowLink(&lpSD);
    DDRedirectBackBuffer(&lpSD);
    DTDATA* lpDT = lpSD->lpDT;
    if (!lpDT || !lpDT->lpSurface || !g_DD.lpDevice) {
        return FALSE;
    }
    D3DLOCKED_RECT lock = {};
    IDirect3DSurface9* lpLocked = lpDT->lpSurface;
    if (lpDT->bRenderTarget && lpSD != &BackBuffer) {
        lpLocked = FetchRenderTarget(lpDT);
        if (!lpLocked || !HasFormat(lpLocked, LayerFormat(lpSD))) {
            return FALSE;
        }
        if (FAILED(lpLocked->LockRect(&lock, nullptr, 0))) {
            WriteTraceF("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
            return FALSE;
        }
    } else if (!HasFormat(lpLocked, LayerFormat(lpSD))) {
        return FALSE;
    } else if (FAILED(lpLocked->LockRect(&lock, nullptr, 0))) {
        DebugErrorBox("FAILED( lpSD->lpDT->lpSurface->LockRect(&(lock), NULL, 0) )");
        return FALSE;
    }
    m_lpSD = lpSD;
    m_lpBits = (BYTE*)lock.pBits;
    m_nBitDepth = g_DD.nBpp;
    m_nBytesPerPixel = std::max(1, m_nBitDepth / 8);
    m_nPitch = lock.Pitch / m_nBytesPerPixel;
    return TRUE;
}

// The depth of a DirectDraw surface is the one it was made with (in a window
// the desktop's), so it is taken from the lock.
BOOL cSurfaceLock::LockDirectDraw(DDSURFACEDATA* lpSD)
{
    if (!lpSD->lpDD || !lpSD->lpDD->lpSurface) {
        return FALSE;
    }
    DDSURFACEDESC2 ddsd = {};
    void* lpBits = nullptr;
    if (!DDLock(lpSD->lpDD->lpSurface, &ddsd, &lpBits, 32)) {
        return FALSE;
    }
    m_lpSD = lpSD;
    m_lpBits = (BYTE*)lpBits;
    m_nBitDepth = (int)ddsd.ddpfPixelFormat.dwRGBBitCount;
    m_nBytesPerPixel = std::max(1, m_nBitDepth / 8);
    m_nPitch = (int)ddsd.lPitch / m_nBytesPerPixel;
    return TRUE;
}

void cSurfaceLock::Unlock()
{
    if (!m_lpSD) {
        return;
    }
    DTDATA* lpDT = m_lpSD->lpDT;
    if (lpDTCon && lpDT) {
        if (m_lpSD == &BackBuffer) {
            if (lpDT->lpSurface->UnlockRect() != D3D_OK) {
                WriteTraceF("Back :: D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();");
            }
        } else if (lpDT->bRenderTarget) {
            IDirect3DSurface9* lpLocked = lpDT->lpFormatSurface ? lpDT->lpFormatSurface : lpDT->lpSystemSurface;
            if (lpLocked->UnlockRect() != D3D_OK) {
                WriteTraceF("D3D_OK != m_lpSD->lpDT->lpSystemSurface->UnlockRect();");
            }
            if (lpDT->lpFormatSurface &&
                FAILED(D3DXLoadSurfaceFromSurface(lpDT->lpSystemSurface, nullptr, nullptr, lpDT->lpFormatSurface,
                                                  nullptr, nullptr, D3DX_FILTER_NONE, 0))) {
                WriteTraceF("FAILED( D3DXLoadSurfaceFromSurface(lpSD->lpDT->lpSystemSurface) )");
            }
            if (FAILED(g_DD.lpDevice->UpdateSurface(lpDT->lpSystemSurface, nullptr, lpDT->lpSurface, nullptr))) {
                DebugErrorBox("FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, "
                                "m_lpSD->lpDT->lpSurface, NULL)");
            }
        } else if (lpDT->lpSurface->UnlockRect() != D3D_OK) {
            WriteTraceF("D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();");
        }
    } else if (m_lpSD->lpDD && m_lpSD->lpDD->lpSurface) {
        m_lpSD->lpDD->lpSurface->Unlock(nullptr);
    }
    m_lpSD = nullptr;
    m_lpBits = nullptr;
}

DWORD cSurfaceLock::Pixel(int x, int y) const
{
    const BYTE* p = Row(y) + (size_t)x * m_nBytesPerPixel;
    switch (m_nBytesPerPixel) {
    case 1:
        return *p;
    case 2:
        return *(const WORD*)p;
    case 3:
        return p[0] | (p[1] << 8) | (p[2] << 16);
    default:
        return *(const DWORD*)p;
    }
}

void cSurfaceLock::SetPixel(int x, int y, DWORD dwValue)
{
    BYTE* p = Row(y) + (size_t)x * m_nBytesPerPixel;
    switch (m_nBytesPerPixel) {
    case 1:
        *p = (BYTE)dwValue;
        break;
    case 2:
        *(WORD*)p = (WORD)dwValue;
        break;
    case 3:
        p[0] = (BYTE)dwValue;
        p[1] = (BYTE)(dwValue >> 8);
        p[2] = (BYTE)(dwValue >> 16);
        break;
    default:
        *(DWORD*)p = dwValue;
        break;
    }
}
