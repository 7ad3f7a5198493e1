// The mode-wide state of the DD graphics layer: start-up parameters, the
// Direct3D and DirectDraw contexts, pixel formats, the named screen surfaces,
// the virtual back buffer, the present step and the per-draw state.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "game/media/DDSurface.h"

#include <d3d9.h>
#include <ddraw.h>

// The Direct3D context (exists only in Direct3D mode).
struct DTCONTEXT {
    D3DFORMAT backBufferFormat;
    D3DFORMAT textureFormat;
    D3DPRESENT_PARAMETERS presentParams;
    UINT adapter;
    D3DDEVTYPE deviceType;
    D3DFORMAT backBufferFormatCopy;
    D3DCAPS9 caps;
    int bPow2Only;
    int bSquareOnly;
    int bDynamicTextures;
    int bVirBackBuffer;
    DDSURFACEDATA* lpTarget;
    int bFlushVirBackBuffer;
    RGBTRIPLE rgbTransmit;
    RGBTRIPLE rgbTransmit16;
    DWORD dwKeyClear;
    DWORD dwTransmitARGB;
    WORD wTransmit_16;
    WORD wTransmitBack_16;
    int bInScene;
    DWORD dwDrawColor;
    D3DTEXTUREOP dwColorOp;
    D3DTEXTUREOP dwAlphaOp;
    int nNextSurfaceId;
    int nNextFontId;
    cString strTextureError;
};

// The DirectDraw context (exists only in DirectDraw mode).
struct DDCONTEXT {
    RGBTRIPLE rgbTransmit;
    RGBTRIPLE rgbTransmit16;
    int nNextFontId;
};

// A pixel format: a channel is (pixel >> shift) & maximum.
struct DDPIXELFORMAT_INFO {
    int nRShift, nGShift, nBShift, nAShift;
    int nRMax, nGMax, nBMax, nAMax;
};

// The graphics state of the process.
struct DDGLOBALS {
    int bDirect3D;
    int bInitialized;
    BYTE bStartedBefore;
    HWND hWnd;
    int nWidth;
    int nHeight;
    int nBpp;
    int nBytesPerPixel;
    int nWindowMode; // 0 full screen, 1 window
    int nBackBufferMode;
    int bVSync;
    int nRefreshRate;
    int bUseRefreshRate;
    DDSURFACEDATA* lpTableSD;
    const DDSURFACEINFO* lpTableInfo;
    int nTableCount;
    DWORD dwTransparent;
    cComPtr<IDirectDraw7> lpDD;
    cComPtr<IDirectDrawClipper> lpClipper;
    cComPtr<IDirectDrawPalette> lpPalette;
    cComPtr<IDirect3D9> lpD3D;
    cComPtr<IDirect3DDevice9> lpDevice;
    RECT rcClient;
    int nDesktopBpp;
    PALETTEENTRY Palette[256];
    PALETTEENTRY WorkPalette[256];
};

extern DDGLOBALS g_DD;
extern DTCONTEXT* lpDTCon;
extern DDCONTEXT* g_lpDDCon;
extern DDPIXELFORMAT_INFO g_SurfaceFormat;
extern DDPIXELFORMAT_INFO g_BackBufferFormat;

// The named screen surfaces.
extern DDSURFACEDATA PrimarySD;
extern DDSURFACEDATA BackBuffer;
extern DDSURFACEDATA DDWorkSD;
extern DDSURFACEDATA VirBackBuffer;
extern DDSURFACEDATA WorkSD;

// Surface pixel formats of the Direct3D texture formats.
extern const DDPIXELFORMAT_INFO g_Format32;
extern const DDPIXELFORMAT_INFO g_Format16;

// Virtual back buffer (Direct3D; DirectDraw ignores these).
void DDSetVirBackBuffer(int bOn);
BOOL DDRedirectBackBuffer(DDSURFACEDATA** lplpSD);
void DDFlushVirBackBuffer(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc);
void DDFollowLink(DDSURFACEDATA** lplpSD);

// The frame gate of the present step: returns once the next frame is due
// (the frame timing binds it; unbound means always due).
typedef BOOL (*LPDDFRAMEGATEFUNC)(int nFps, int bShowFps, DDSURFACEDATA* lpCharSD);
void SetDDFrameGateFunc(LPDDFRAMEGATEFUNC lpFunc);
BOOL DDPresent(int nFps, int bShowFps, DDSURFACEDATA* lpCharSD);

// Per-draw state (no effect in DirectDraw mode).
void DDSetDrawColor(DWORD dwColor);
void DDResetDrawColor();
void DDSetColorOp(D3DTEXTUREOP dwOp);
void DDResetColorOp();
void DDSetAlphaOp(D3DTEXTUREOP dwOp);
void DDResetAlphaOp();

// Hides the cursor until its display count is negative / shows it until it
// is not negative.
void DDHideCursor();
void DDShowCursor();
