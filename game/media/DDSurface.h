// Surface records of the DD graphics layer: what one image is in either
// drawing mode, its creation parameters, the containers that own records,
// the restore list and the lock guard.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/ScopedHandle.h"

#include <d3d9.h>
#include <ddraw.h>

#include <memory>

// Direct3D memory kinds of a surface.
enum eDTMemoryType {
    DTMEMORYTYPE_VIDEO_RT = 0,
    DTMEMORYTYPE_SYSTEM = 1,
    DTMEMORYTYPE_VIDEO_NORT = 2,
};

// The Direct3D part of a surface record; it owns its interfaces.
struct DTDATA {
    int nId;
    cComPtr<IDirect3DSurface9> lpSurface;
    cComPtr<IDirect3DSurface9> lpSystemSurface;
    cComPtr<IDirect3DVertexBuffer9> lpVertexBuffer;
    cComPtr<IUnknown> lpReserved;
    cComPtr<IDirect3DTexture9> lpTexture;
    D3DSURFACE_DESC desc;
    int nMemoryType;
    int bColorKey;
    int bRenderTarget;
    BYTE* lpIndexMap;
    // A render target the device made in another format than the layer's
    // texture format: a system-memory copy in the layer's format, through
    // which its pixels are read and written (null otherwise).
    cComPtr<IDirect3DSurface9> lpFormatSurface;
};

// The DirectDraw part of a surface record; it owns its surface.
struct DDDATA {
    cComPtr<IDirectDrawSurface7> lpSurface;
    BYTE* lpIndexMap;
};

// One image. A record has one owner and stays at one address while it holds
// a surface (the restore list and links point at it), so it cannot be copied
// or moved; it releases what it holds when it is destroyed.
struct DDSURFACEDATA {
    DTDATA* lpDT = nullptr;
    DDDATA* lpDD = nullptr;
    char szName[260] = {};
    int nWidth = 0;
    int nHeight = 0;
    int nAllocWidth = 0;
    int nAllocHeight = 0;
    char szFile[260] = {};
    int nDDMemory = 0;
    int nMirrorWidth = 0;
    int nMirrorHeight = 0;
    DDSURFACEDATA* lpLink = nullptr;
    int bContentLost = 0;

    DDSURFACEDATA() = default;
    ~DDSURFACEDATA();
    DDSURFACEDATA(const DDSURFACEDATA&) = delete;
    DDSURFACEDATA& operator=(const DDSURFACEDATA&) = delete;

    // Gives the record the part of the current drawing mode when it has none.
    void Prepare();
    // The palette-index map slot of the record's mode part (null when none).
    BYTE** IndexMapSlot();
};

// The GDI device context of a DirectDraw surface for a scope.
class cSurfaceDC {
public:
    explicit cSurfaceDC(IDirectDrawSurface7* lpSurface) : m_lpSurface(lpSurface)
    {
        if (m_lpSurface && FAILED(m_lpSurface->GetDC(&m_hDC))) {
            m_hDC = nullptr;
        }
    }
    ~cSurfaceDC()
    {
        if (m_hDC) {
            m_lpSurface->ReleaseDC(m_hDC);
        }
    }
    cSurfaceDC(const cSurfaceDC&) = delete;
    cSurfaceDC& operator=(const cSurfaceDC&) = delete;
    HDC Get() const { return m_hDC; }
    explicit operator bool() const { return m_hDC != nullptr; }

private:
    IDirectDrawSurface7* m_lpSurface;
    HDC m_hDC = nullptr;
};

// Creation parameters of a surface; tables of them run parallel to records.
struct DDSURFACEINFO {
    char szFile[260];
    int bColorKey;
    int nDDMemory;
    int nDTMemory;
    int bLinked;
    int bIndexMap;
    int bOptional;
    int nMirrorWidth;
    int nMirrorHeight;
    int nWidth;
    int nHeight;
};

// Owning containers of records (elements never move) and their parameters.
typedef cVector<std::unique_ptr<DDSURFACEDATA>> cSurfaceVector;
typedef cList<DDSURFACEDATA> cSurfaceList;
typedef cVector<DDSURFACEINFO> cSurfaceInfoVector;
typedef cList<DDSURFACEINFO> cSurfaceInfoList;

// Result codes of loading a surface from a file (negative: an HRESULT).
enum eDDLoadResult {
    DDLOAD_OK = 0,
    DDLOAD_MIRROR_ERR = 1,
    DDLOAD_CREATESURFACE_ERR = 4,
    DDLOAD_LOADIMAGE_ERR = 8,
    DDLOAD_SETCOLORKEY_ERR = 9,
};

// Empty surfaces, release and the restore list.
BOOL DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nDDMemory,
                     int nDTMemory, int bNoTexture, int bRecreate);
void DDFreeSurfaceData(DDSURFACEDATA* lpSD);
void DDReleaseSurface(DDSURFACEDATA* lpSD);
void DDReleaseSurfaces(cSurfaceVector& vSD);
void DDReleaseSurfaceList(cSurfaceList& lSD);
BOOL DDReportError(int nCode);
void DDAdjustTextureSize(int* lpWidth, int* lpHeight);
BOOL DDCheckTextureSize(int nWidth, int nHeight);
// The records whose textures a device restore recreates.
const std::list<DDSURFACEDATA*>& DDRestoreList();
void DDAddToRestoreList(DDSURFACEDATA* lpSD);
int DDRestoreListCount();

// Surfaces from bitmap files, colour key, palette, mirroring, index maps.
int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* lpPath, int bColorKey, int nBpp, int nDDMemory,
                            int nDTMemory, int bLinked, int bIndexMap, int nMirrorWidth, int nMirrorHeight,
                            int bRecreate);
BOOL CopyBitmap(DDSURFACEDATA* lpSD, const char* lpPath, int nBpp, int bIndexMap, int nMirrorWidth,
                int nMirrorHeight);
BOOL CreateMirror(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, int nMirrorWidth, int nMirrorHeight);
BOOL DDReloadBitmap(DDSURFACEDATA* lpSD, int nBpp);
BOOL DDIsBitmapLarger(int* lpLarger, const char* lpPath, int nWidth, int nHeight);
BOOL DDBuildIndexMap(BYTE** lpSlot, DDSURFACEDATA* lpSD);
BOOL DDLoadPaletteFromFile(PALETTEENTRY* lpPalette, const char* lpPath);
// The colour table of the 8-bit mode (64 KB, one of "bmp\\hbt\\hbt%02d.dat").
extern BYTE g_by8BitColorTable[65536];
BOOL DDSetTransmit(const char* lpPath);
void DDSetTransmit(BYTE cbRed, BYTE cbGreen, BYTE cbBlue);

// Tables, vectors and lists of records.
BOOL DDLoadTableSurfaces(DDSURFACEDATA* lpSDTable, const int* lpIndices, int nCount);
BOOL DDAppendSurface(cSurfaceVector& vSD, cSurfaceInfoVector& vInfo, int nWidth, int nHeight, int bColorKey,
                     int nDDMemory, int nDTMemory, int bNoTexture);
BOOL DDAppendSurfaceToList(cSurfaceList& lSD, cSurfaceInfoList& lInfo, int nWidth, int nHeight, int bColorKey,
                           int nDDMemory, int nDTMemory, int bNoTexture);
BOOL DDInsertSurfaceToList(cSurfaceList& lSD, cSurfaceInfoList& lInfo, unsigned int nPos, int nWidth,
                           int nHeight, int bColorKey, int nDDMemory, int nDTMemory, int bNoTexture);
BOOL DDRemoveSurfaceFromList(cSurfaceList& lSD, cSurfaceInfoList& lInfo, DDSURFACEDATA* lpSD);

// Fills with a palette number or a colour in device form.
BOOL DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, DWORD dwPalNum);
BOOL DDFillSurface(DDSURFACEDATA* lpSD, DWORD dwPalNum);
BOOL DDFillRectColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, DWORD dwColor);
BOOL DDFillSurfaceColor(DDSURFACEDATA* lpSD, DWORD dwColor);

// The lock guard through which every pixel reader and writer reaches memory.
class cSurfaceLock {
public:
    cSurfaceLock() {}
    ~cSurfaceLock() { Unlock(); }
    cSurfaceLock(const cSurfaceLock&) = delete;
    cSurfaceLock& operator=(const cSurfaceLock&) = delete;

    // Locks the record (after following its link and the back-buffer
    // redirection in Direct3D mode); FALSE when it cannot be locked.
    BOOL Lock(DDSURFACEDATA* lpSD);
    void Unlock();
    bool IsLocked() const { return m_lpSD != nullptr; }
    DDSURFACEDATA* Surface() const { return m_lpSD; }
    BYTE* Row(int y) const { return m_lpBits + (size_t)y * m_nPitch * m_nBytesPerPixel; }
    BYTE* Bits() const { return m_lpBits; }
    int Pitch() const { return m_nPitch; }
    int BitDepth() const { return m_nBitDepth; }
    int BytesPerPixel() const { return m_nBytesPerPixel; }
    DWORD Pixel(int x, int y) const;
    void SetPixel(int x, int y, DWORD dwValue);

private:
    BOOL LockDirect3D(DDSURFACEDATA* lpSD);
    BOOL LockDirectDraw(DDSURFACEDATA* lpSD);

    DDSURFACEDATA* m_lpSD = nullptr;
    BYTE* m_lpBits = nullptr;
    int m_nPitch = 0;
    int m_nBitDepth = 0;
    int m_nBytesPerPixel = 0;
};
