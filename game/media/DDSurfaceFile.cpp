#include "framework/Base.h"
#include "game/media/DDSurface.h"

#include "framework/Log.h"
#include "game/media/DDBitmapDecode.h"
#include "game/media/DDBitmapFile.h"
#include "game/media/DDContext.h"
#include "game/media/DDMessages.h"

#include <d3dx9.h>

namespace {

D3DCOLOR D3DXColorKey()
{
    const RGBTRIPLE& rgb = (g_DD.nBpp == 16) ? lpDTCon->rgbTransmit16 : lpDTCon->rgbTransmit;
    return D3DCOLOR_ARGB(255, rgb.rgbtRed, rgb.rgbtGreen, rgb.rgbtBlue);
}

HRESULT LoadTexture(DDSURFACEDATA* lpSD, const char* lpPath, int nAllocW, int nAllocH, DWORD dwUsage, D3DPOOL pool)
{
    DTDATA* lpDT = lpSD->lpDT;
    D3DCOLOR key = lpDT->bColorKey ? D3DXColorKey() : 0;
    HRESULT hr = D3DXCreateTextureFromFileExA(g_DD.lpDevice, lpPath, nAllocW, nAllocH, 1, dwUsage,
                                              lpDTCon->textureFormat, pool, D3DX_FILTER_NONE, D3DX_DEFAULT, key,
                                              nullptr, nullptr, lpDT->lpTexture.Receive());
    if (FAILED(hr)) {
        lpDT->lpTexture.Reset();
    }
    return hr;
}

// Whether the texture D3DX made holds the file's pixels, as the program
// reads them itself (the colour key transparent). A file the program
// does not read, or a texture of another format than 32 bits, is not held
// against it.
bool TextureMatchesFile(DDSURFACEDATA* lpSD, const char* lpPath)
{
    DTDATA* lpDT = lpSD->lpDT;
    BMPPIXELS file;
    if (lpDT->desc.Format != D3DFMT_A8R8G8B8 || !DecodeBmpFile(lpPath, &file)) {
        return true;
    }
    if ((UINT)file.nWidth > lpDT->desc.Width || (UINT)file.nHeight > lpDT->desc.Height) {
        return false;
    }
    D3DLOCKED_RECT rect;
    if (FAILED(lpDT->lpTexture->LockRect(0, &rect, nullptr, D3DLOCK_READONLY))) {
        return true;
    }
    const DWORD dwKey = lpDT->bColorKey ? (D3DXColorKey() & 0xFFFFFF) : 0xFFFFFFFFu;
    bool bSame = true;
    for (int y = 0; y < file.nHeight && bSame; y++) {
        const DWORD* lpRow = (const DWORD*)((const BYTE*)rect.pBits + (size_t)y * rect.Pitch);
        for (int x = 0; x < file.nWidth && bSame; x++) {
            // A pixel of the key is transparent, whatever colour is left in it.
            const DWORD dwRgb = file.At(x, y);
            bSame = dwRgb == dwKey ? (lpRow[x] >> 24) == 0 : ColoursMatch(lpRow[x], 0xFF000000u | dwRgb, file.nBits);
        }
    }
    lpDT->lpTexture->UnlockRect(0);
    return bSame;
}

// Steps of the texture creation from a file; 0 or an HRESULT.
HRESULT CreateFileTexture(DDSURFACEDATA* lpSD, const char* lpPath, int nAllocW, int nAllocH, int bRecreate)
{
    DTDATA* lpDT = lpSD->lpDT;
    if (lpDT->nMemoryType == DTMEMORYTYPE_VIDEO_NORT) {
        WriteTraceF("DDCreateSurfaceFromFile Err DTMEMORYTYPE_VIDEO_NORTの指定は未対応です。"
                    "DTMEMORYTYPE_VIDEO_RTでテクスチャを作成します。");
        lpDT->nMemoryType = DTMEMORYTYPE_VIDEO_RT;
    }
    if (lpDT->nMemoryType == DTMEMORYTYPE_VIDEO_RT) {
        lpDT->bRenderTarget = 0;
        HRESULT hr = LoadTexture(lpSD, lpPath, nAllocW, nAllocH, 0, D3DPOOL_MANAGED);
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            WriteLogAndTrace("VRAM不足のためシステムメモリにテクスチャを作成します。(%s)", lpPath);
            lpDT->nMemoryType = DTMEMORYTYPE_SYSTEM;
        } else if (FAILED(hr)) {
            WriteLogAndTrace("テクスチャの作成に失敗。(%s)", lpPath);
            return hr;
        }
    }
    if (lpDT->nMemoryType == DTMEMORYTYPE_SYSTEM && !bRecreate) {
        HRESULT hr = LoadTexture(lpSD, lpPath, nAllocW, nAllocH, D3DUSAGE_DYNAMIC, D3DPOOL_SYSTEMMEM);
        if (FAILED(hr)) {
            WriteLogAndTrace("D3DXCreateTextureFromFileEx Err %lx %s", (unsigned long)hr, lpPath);
            DDFailTextureCreation();
            return hr;
        }
    }
    if (!lpDT->lpTexture || FAILED(lpDT->lpTexture->GetSurfaceLevel(0, lpDT->lpSurface.Receive()))) {
        lpDT->lpSurface.Reset();
        return E_FAIL;
    }
    lpDT->lpSurface->GetDesc(&lpDT->desc);
    if (!TextureMatchesFile(lpSD, lpPath)) {
        WriteLogAndTrace(g_lpBitmapMismatchText, lpPath);
        WriteLogAndTrace("テクスチャの作成に失敗。(%s)", lpPath);
        lpDT->lpSurface.Reset();
        lpDT->lpTexture.Reset();
        return D3DXERR_INVALIDDATA;
    }
    return S_OK;
}

int MirrorFromFile(DDSURFACEDATA* lpSD, const char* lpPath, int nMirrorW, int nMirrorH)
{
    DDSURFACEDATA tmp;
    int nResult = DDCreateSurfaceFromFile(&tmp, lpPath, lpSD->lpDT->bColorKey, g_DD.nBpp, lpSD->nDDMemory,
                                          lpSD->lpDT->nMemoryType, 0, 0, 0, 0, 0);
    if (nResult != DDLOAD_OK || !CreateMirror(lpSD, &tmp, nMirrorW, nMirrorH)) {
        WriteLogAndTrace("CreateMirror Err");
        return DDLOAD_MIRROR_ERR;
    }
    return DDLOAD_OK;
}

void FinishLoad(DDSURFACEDATA* lpSD, int nDDMemory, int bIndexMap, int nMirrorW, int nMirrorH)
{
    lpSD->nMirrorWidth = nMirrorW;
    lpSD->nMirrorHeight = nMirrorH;
    lpSD->nDDMemory = nDDMemory;
    BYTE** lpSlot = lpSD->IndexMapSlot();
    if (bIndexMap && g_DD.nBpp > 8) {
        DDBuildIndexMap(lpSlot, lpSD);
    } else if (lpSlot) {
        delete[] *lpSlot;
        *lpSlot = nullptr;
    }
}

// Names, kind, key, id and quad of a record about to be loaded.
bool PrepareFileRecord(DDSURFACEDATA* lpSD, const char* lpPath, int bColorKey, int nDTMemory, int bLinked)
{
    lpSD->Prepare();
    DTDATA* lpDT = lpSD->lpDT;
    lstrcpynA(lpSD->szName, "OffScreenFromFile", sizeof(lpSD->szName));
    lstrcpynA(lpSD->szFile, lpPath, sizeof(lpSD->szFile));
    lpDT->nMemoryType = nDTMemory;
    lpDT->bColorKey = (bColorKey == 1);
    if (bLinked) {
        return true;
    }
    lpDT->nId = lpDTCon->nNextSurfaceId++;
    HRESULT hr = g_DD.lpDevice->CreateVertexBuffer(112, D3DUSAGE_WRITEONLY, 0x144, D3DPOOL_MANAGED,
                                                   lpDT->lpVertexBuffer.Receive(), nullptr);
    if (FAILED(hr)) {
        lpDT->lpVertexBuffer.Reset();
        WriteLogAndTrace("CreateVertexBuffer Err %lx", (unsigned long)hr);
        return false;
    }
    return true;
}

int CreateFromFileDirect3D(DDSURFACEDATA* lpSD, const char* lpPath, int bColorKey, int nDDMemory, int nDTMemory,
                           int bLinked, int bIndexMap, int nMirrorW, int nMirrorH, int bRecreate)
{
    lpSD->Prepare();
    if (!bRecreate && !PrepareFileRecord(lpSD, lpPath, bColorKey, nDTMemory, bLinked)) {
        return DDLOAD_CREATESURFACE_ERR;
    }
    DTDATA* lpDT = lpSD->lpDT;
    // Its size alone: the texture is what is held against the file.
    cBitmapFile bmp;
    if (!bmp.Load(lpPath, TRUE)) {
        if (lpPath && *lpPath) {
            WriteLogAndTrace("LoadImage Err %s", lpPath);
        }
        return DDLOAD_LOADIMAGE_ERR;
    }
    int nBmpW = bmp.Width(), nBmpH = bmp.Height();
    bmp.Free();
    if (bLinked) {
        lpSD->nWidth = lpSD->nAllocWidth = nBmpW;
        lpSD->nHeight = lpSD->nAllocHeight = nBmpH;
        FinishLoad(lpSD, nDDMemory, bIndexMap, nMirrorW, nMirrorH);
        return DDLOAD_OK;
    }
    int nAllocW = nBmpW, nAllocH = nBmpH;
    DDAdjustTextureSize(&nAllocW, &nAllocH);
    if (!DDCheckTextureSize(nAllocW, nAllocH)) {
        WriteLogAndTrace("上記の理由でテクスチャの描画が失敗する可能性があります。(%s)", lpPath);
    }
    HRESULT hr = CreateFileTexture(lpSD, lpPath, nAllocW, nAllocH, bRecreate);
    if (FAILED(hr)) {
        return (int)hr;
    }
    lpSD->nWidth = nBmpW;
    lpSD->nHeight = nBmpH;
    lpSD->nAllocWidth = (int)lpDT->desc.Width;
    lpSD->nAllocHeight = (int)lpDT->desc.Height;
    lpSD->nDDMemory = nDDMemory;
    int nResult = DDLOAD_OK;
    if (nMirrorW || nMirrorH) {
        nResult = MirrorFromFile(lpSD, lpPath, nMirrorW, nMirrorH);
    }
    if (!bRecreate) {
        DDAddToRestoreList(lpSD);
    }
    FinishLoad(lpSD, nDDMemory, bIndexMap, nMirrorW, nMirrorH);
    return nResult;
}

int CreateFromFileDirectDraw(DDSURFACEDATA* lpSD, const char* lpPath, int bColorKey, int nBpp, int nDDMemory,
                             int bIndexMap, int nMirrorW, int nMirrorH)
{
    cBitmapFile bmp;
    if (!bmp.Load(lpPath, TRUE)) {
        WriteTrace(lpPath ? lpPath : "");
        return DDLOAD_LOADIMAGE_ERR;
    }
    int nBmpW = bmp.Width(), nBmpH = bmp.Height();
    bmp.Free();
    if (!DDCreateSurface(lpSD, nBmpW, nBmpH, bColorKey, nDDMemory, 0, 0, 0)) {
        return DDLOAD_CREATESURFACE_ERR;
    }
    if (!CopyBitmap(lpSD, lpPath, nBpp, bIndexMap, nMirrorW, nMirrorH)) {
        return DDLOAD_LOADIMAGE_ERR;
    }
    lpSD->nMirrorWidth = nMirrorW;
    lpSD->nMirrorHeight = nMirrorH;
    lpSD->nWidth = lpSD->nAllocWidth = nBmpW;
    lpSD->nHeight = lpSD->nAllocHeight = nBmpH;
    lstrcpynA(lpSD->szName, "OffScreenFromFile", sizeof(lpSD->szName));
    lstrcpynA(lpSD->szFile, lpPath, sizeof(lpSD->szFile));
    lpSD->nDDMemory = nDDMemory;
    return DDLOAD_OK;
}

} // namespace

int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* lpPath, int bColorKey, int nBpp, int nDDMemory,
                            int nDTMemory, int bLinked, int bIndexMap, int nMirrorWidth, int nMirrorHeight,
                            int bRecreate)
{
    if (!lpSD || !lpPath) {
        return DDLOAD_LOADIMAGE_ERR;
    }
    if (lpDTCon) {
        if (!g_DD.lpDevice) {
            return DDLOAD_CREATESURFACE_ERR;
        }
        return CreateFromFileDirect3D(lpSD, lpPath, bColorKey, nDDMemory, nDTMemory, bLinked, bIndexMap,
                                      nMirrorWidth, nMirrorHeight, bRecreate);
    }
    return CreateFromFileDirectDraw(lpSD, lpPath, bColorKey, nBpp, nDDMemory, bIndexMap, nMirrorWidth,
                                    nMirrorHeight);
}

BOOL DDIsBitmapLarger(int* lpLarger, const char* lpPath, int nWidth, int nHeight)
{
    if (lpDTCon) {
        return TRUE;
    }
    cBitmapFile bmp;
    if (!bmp.Load(lpPath, TRUE)) {
        *lpLarger = 0;
        return FALSE;
    }
    *lpLarger = (bmp.Width() > nWidth || bmp.Height() > nHeight) ? 1 : 0;
    return TRUE;
}

BOOL DDReloadBitmap(DDSURFACEDATA* lpSD, int nBpp)
{
    if (lpDTCon) {
        return TRUE;
    }
    BYTE** lpSlot = lpSD->IndexMapSlot();
    int bIndexMap = (lpSlot && *lpSlot) ? 1 : 0;
    return CopyBitmap(lpSD, lpSD->szFile, nBpp, bIndexMap, lpSD->nMirrorWidth, lpSD->nMirrorHeight);
}
