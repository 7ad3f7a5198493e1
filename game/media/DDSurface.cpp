#include "framework/Base.h"
#include "game/media/DDSurface.h"

#include "framework/Log.h"
#include "game/media/DDContext.h"
#include "game/media/DDLock.h"
#include "game/media/DDMessages.h"
#include "game/media/DDScene.h"

#include <d3dx9.h>

namespace {

// Never destroyed: records with static storage leave it as they are destroyed.
std::list<DDSURFACEDATA*>& s_RestoreList = *new std::list<DDSURFACEDATA*>();

void FreeIndexMap(BYTE*& lpMap)
{
    delete[] lpMap;
    lpMap = nullptr;
}

bool CreateQuadBuffer(DTDATA* lpDT, HRESULT* lpResult)
{
    *lpResult = g_DD.lpDevice->CreateVertexBuffer(112, D3DUSAGE_WRITEONLY, 0x144, D3DPOOL_MANAGED,
                                                  lpDT->lpVertexBuffer.Receive(), nullptr);
    return SUCCEEDED(*lpResult);
}

void SetNames(DDSURFACEDATA* lpSD, const char* lpName, const char* lpFile)
{
    lstrcpynA(lpSD->szName, lpName, sizeof(lpSD->szName));
    lstrcpynA(lpSD->szFile, lpFile, sizeof(lpSD->szFile));
}

// A render target starts filled with the transparent colour.
void ClearRenderTarget(DDSURFACEDATA* lpSD)
{
    if (DDSetRenderTarget(lpSD)) {
        g_DD.lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, lpDTCon->dwTransmitARGB, 1.0f, 0);
        DDSetRenderTarget(lpDTCon->lpTarget);
    }
}

bool CreateTexture(DDSURFACEDATA* lpSD, int nAllocW, int nAllocH, int bRecreate)
{
    DTDATA* lpDT = lpSD->lpDT;
    if (lpDT->nMemoryType == DTMEMORYTYPE_VIDEO_NORT) {
        lpDT->nMemoryType = DTMEMORYTYPE_VIDEO_RT;
    }
    if (lpDT->nMemoryType == DTMEMORYTYPE_VIDEO_RT) {
        lpDT->bRenderTarget = 1;
        HRESULT hr = D3DXCreateTexture(g_DD.lpDevice, nAllocW, nAllocH, 1, D3DUSAGE_RENDERTARGET,
                                       lpDTCon->textureFormat, D3DPOOL_DEFAULT, lpDT->lpTexture.Receive());
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            WriteLogAndTrace("VRAM不足のためシステムメモリにテクスチャを作成します。(空)");
            lpDT->nMemoryType = DTMEMORYTYPE_SYSTEM;
        } else if (FAILED(hr)) {
            lpDT->lpTexture.Reset();
            return false;
        }
    }
    if (lpDT->nMemoryType == DTMEMORYTYPE_SYSTEM && !bRecreate) {
        lpDT->bRenderTarget = 0;
        HRESULT hr = D3DXCreateTexture(g_DD.lpDevice, nAllocW, nAllocH, 1, D3DUSAGE_DYNAMIC, lpDTCon->textureFormat,
                                       D3DPOOL_SYSTEMMEM, lpDT->lpTexture.Receive());
        if (FAILED(hr)) {
            lpDT->lpTexture.Reset();
            WriteLogAndTrace("D3DXCreateTexture Err hr = %lx", (unsigned long)hr);
            DDFailTextureCreation();
            return false;
        }
    }
    return lpDT->lpTexture != nullptr;
}

bool TakeLevelZero(DTDATA* lpDT)
{
    HRESULT hr = lpDT->lpTexture->GetSurfaceLevel(0, lpDT->lpSurface.Receive());
    if (FAILED(hr)) {
        lpDT->lpSurface.Reset();
        WriteLogAndTrace("GetSurfaceLevel Err hr = %lx", (unsigned long)hr);
        return false;
    }
    lpDT->lpSurface->GetDesc(&lpDT->desc);
    return true;
}

bool CreateSystemSurface(DTDATA* lpDT, D3DFORMAT format, cComPtr<IDirect3DSurface9>& lpSurface)
{
    HRESULT hr = g_DD.lpDevice->CreateOffscreenPlainSurface(lpDT->desc.Width, lpDT->desc.Height, format,
                                                            D3DPOOL_SYSTEMMEM, lpSurface.Receive(), nullptr);
    if (FAILED(hr)) {
        lpSurface.Reset();
        WriteLogAndTrace("CreateOffscreenPlainSurface Err hr = %lx", (unsigned long)hr);
        DDFailTextureCreation();
        return false;
    }
    return true;
}

BOOL CreateSurfaceDirect3D(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nDDMemory,
                           int nDTMemory, int bNoTexture, int bRecreate)
{
    lpSD->Prepare();
    DTDATA* lpDT = lpSD->lpDT;
    if (!bRecreate) {
        SetNames(lpSD, "OffScreen", "E");
        lpDT->nMemoryType = nDTMemory;
        lpDT->bColorKey = (bColorKey == 1);
        if (!bNoTexture) {
            lpDT->nId = lpDTCon->nNextSurfaceId++;
            HRESULT hr;
            if (!CreateQuadBuffer(lpDT, &hr)) {
                WriteLogAndTrace("CreateVertexBuffer Err");
                return FALSE;
            }
        }
    }
    if (bNoTexture) {
        lpSD->nWidth = lpSD->nAllocWidth = nWidth;
        lpSD->nHeight = lpSD->nAllocHeight = nHeight;
        lpSD->nDDMemory = nDDMemory;
        return TRUE;
    }
    int nAllocW = nWidth, nAllocH = nHeight;
    DDAdjustTextureSize(&nAllocW, &nAllocH);
    if (!DDCheckTextureSize(nAllocW, nAllocH)) {
        WriteLogAndTrace("上記の理由でテクスチャの描画が失敗する可能性があります。(空)");
    }
    if (!CreateTexture(lpSD, nAllocW, nAllocH, bRecreate) || !TakeLevelZero(lpDT)) {
        return FALSE;
    }
    if (lpDT->nMemoryType == DTMEMORYTYPE_VIDEO_RT && !bRecreate) {
        if (!CreateSystemSurface(lpDT, lpDT->desc.Format, lpDT->lpSystemSurface)) {
            return FALSE;
        }
        // D3DX gives a render target another format when the device has none
        // in the one asked for (A1R5G5B5 in 16-bit full screen).
        lpDT->lpFormatSurface.Reset();
        if (lpDT->desc.Format != lpDTCon->textureFormat &&
            !CreateSystemSurface(lpDT, lpDTCon->textureFormat, lpDT->lpFormatSurface)) {
            return FALSE;
        }
    }
    lpSD->nWidth = nWidth;
    lpSD->nHeight = nHeight;
    lpSD->nAllocWidth = (int)lpDT->desc.Width;
    lpSD->nAllocHeight = (int)lpDT->desc.Height;
    if (lpDT->bRenderTarget) {
        ClearRenderTarget(lpSD);
    }
    if (!bRecreate) {
        DDAddToRestoreList(lpSD);
    }
    return TRUE;
}

BOOL CreateSurfaceDirectDraw(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nDDMemory)
{
    lpSD->Prepare();
    if (!g_DD.lpDD) {
        return FALSE;
    }
    // A record that held a picture before is an empty surface now: a lost
    // display must not refill it with that picture.
    SetNames(lpSD, "OffScreen", "E");
    DDSURFACEDESC2 ddsd = {};
    ddsd.dwSize = sizeof(ddsd);
    ddsd.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    ddsd.dwWidth = nWidth;
    ddsd.dwHeight = nHeight;
    if (nDDMemory == 0) {
        ddsd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    } else if (nDDMemory == 1) {
        ddsd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    }
    lpSD->lpDD->lpSurface.Reset();
    int nUsed = nDDMemory;
    if (FAILED(g_DD.lpDD->CreateSurface(&ddsd, lpSD->lpDD->lpSurface.Receive(), nullptr))) {
        lpSD->lpDD->lpSurface.Reset();
        if (nDDMemory != 0) {
            WriteLogAndTrace("CreateSurface System Err");
            return FALSE;
        }
        ddsd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
        if (FAILED(g_DD.lpDD->CreateSurface(&ddsd, lpSD->lpDD->lpSurface.Receive(), nullptr))) {
            lpSD->lpDD->lpSurface.Reset();
            WriteLogAndTrace("CreateSurface Video -> System Err");
            return FALSE;
        }
        nUsed = 1;
    }
    if (bColorKey == 1) {
        DDCOLORKEY key = {g_DD.dwTransparent, g_DD.dwTransparent};
        if (FAILED(lpSD->lpDD->lpSurface->SetColorKey(DDCKEY_SRCBLT, &key))) {
            WriteLogAndTrace("SetColorKey Err");
        }
    }
    lpSD->nWidth = lpSD->nAllocWidth = nWidth;
    lpSD->nHeight = lpSD->nAllocHeight = nHeight;
    DDFillRect(lpSD, 0, 0, nWidth, nHeight, 0);
    lpSD->nDDMemory = nUsed;
    return TRUE;
}

} // namespace

DDSURFACEDATA::~DDSURFACEDATA()
{
    DDFreeSurfaceData(this);
}

void DDSURFACEDATA::Prepare()
{
    if (lpDTCon) {
        if (!lpDT) {
            lpDT = new DTDATA();
        }
    } else if (!lpDD) {
        lpDD = new DDDATA();
    }
}

BYTE** DDSURFACEDATA::IndexMapSlot()
{
    if (lpDT) {
        return &lpDT->lpIndexMap;
    }
    return lpDD ? &lpDD->lpIndexMap : nullptr;
}

BOOL DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nDDMemory, int nDTMemory,
                     int bNoTexture, int bRecreate)
{
    if (!lpSD) {
        return FALSE;
    }
    if (lpDTCon) {
        if (!g_DD.lpDevice) {
            return FALSE;
        }
        return CreateSurfaceDirect3D(lpSD, nWidth, nHeight, bColorKey, nDDMemory, nDTMemory, bNoTexture, bRecreate);
    }
    return CreateSurfaceDirectDraw(lpSD, nWidth, nHeight, bColorKey, nDDMemory);
}

void DDFreeSurfaceData(DDSURFACEDATA* lpSD)
{
    if (!lpSD) {
        return;
    }
    if (DTDATA* lpDT = lpSD->lpDT) {
        // The record's interfaces go with its mode part.
        FreeIndexMap(lpDT->lpIndexMap);
        delete lpDT;
        lpSD->lpDT = nullptr;
    }
    if (DDDATA* lpDD = lpSD->lpDD) {
        FreeIndexMap(lpDD->lpIndexMap);
        delete lpDD;
        lpSD->lpDD = nullptr;
    }
    // Whatever happened to the record, the list keeps no pointer to it.
    s_RestoreList.remove(lpSD);
}

void DDReleaseSurface(DDSURFACEDATA* lpSD)
{
    DDFreeSurfaceData(lpSD);
}

void DDReleaseSurfaces(cSurfaceVector& vSD)
{
    for (auto& spSD : vSD) {
        DDFreeSurfaceData(spSD.get());
    }
}

void DDReleaseSurfaceList(cSurfaceList& lSD)
{
    for (DDSURFACEDATA& sd : lSD) {
        DDFreeSurfaceData(&sd);
    }
}

const std::list<DDSURFACEDATA*>& DDRestoreList()
{
    return s_RestoreList;
}

// A record is listed once, however often it is created.
void DDAddToRestoreList(DDSURFACEDATA* lpSD)
{
    if (std::find(s_RestoreList.begin(), s_RestoreList.end(), lpSD) == s_RestoreList.end()) {
        s_RestoreList.push_back(lpSD);
    }
}

int DDRestoreListCount()
{
    return (int)s_RestoreList.size();
}

BOOL DDReportError(int nCode)
{
    switch (nCode) {
    case DDLOAD_CREATESURFACE_ERR:
        WriteTrace("CREATESURFACE_ERR");
        return FALSE;
    case DDLOAD_LOADIMAGE_ERR:
        WriteTrace("LOADIMAGE_ERR");
        return FALSE;
    case DDLOAD_SETCOLORKEY_ERR:
        WriteTrace("SETCOLORKEY_ERR");
        return FALSE;
    default:
        return TRUE;
    }
}

void DDAdjustTextureSize(int* lpWidth, int* lpHeight)
{
    if (!lpDTCon) {
        return;
    }
    if (lpDTCon->bPow2Only) {
        for (int* lpSize : {lpWidth, lpHeight}) {
            unsigned int n = (unsigned int)*lpSize;
            if (n & (n - 1)) {
                unsigned int nTop = 1;
                while (n >>= 1) {
                    nTop <<= 1;
                }
                *lpSize = (int)(nTop * 2);
            } else if (n == 0) {
                *lpSize = 2;
            }
        }
    }
    if (lpDTCon->bSquareOnly) {
        int nLarger = std::max(*lpWidth, *lpHeight);
        *lpWidth = *lpHeight = nLarger;
    }
}

BOOL DDCheckTextureSize(int nWidth, int nHeight)
{
    if (!lpDTCon) {
        return TRUE;
    }
    BOOL bOk = TRUE;
    if ((unsigned int)nWidth > lpDTCon->caps.MaxTextureWidth) {
        WriteLogAndTrace("このビデオカードでは横幅%dを超える画像はサポートされていません！",
                         (int)lpDTCon->caps.MaxTextureWidth);
        bOk = FALSE;
    }
    if ((unsigned int)nHeight > lpDTCon->caps.MaxTextureHeight) {
        WriteLogAndTrace("このビデオカードでは縦幅%dを超える画像はサポートされていません！",
                         (int)lpDTCon->caps.MaxTextureHeight);
        bOk = FALSE;
    }
    return bOk;
}
