// The pixel rules every software loop of the effect blitters follows, over
// plain memory: which source pixels are transparent, the colour pair, and how
// a result is written into the destination's format.
#pragma once
#include "framework/Base.h"
#include "game/media/DDContext.h"

// One locked surface: nWidth × nHeight pixels of nBytes bytes, rows nPitch
// pixels apart.
struct DDPIXELS {
    BYTE* lpBits;
    int nPitch;
    int nWidth;
    int nHeight;
    int nBytes;
};

struct DDPIXELRULES {
    bool bDirect3D;
    // Direct3D 16 bits: the destination is the full-screen back buffer, whose
    // memory is in lpBack's format.
    bool bBackBuffer;
    DDPIXELFORMAT_INFO Surface;
    DDPIXELFORMAT_INFO Back;
    DWORD dwTransparent;      // DirectDraw's transparent value
    const int* lpColorPair;   // {draw colour, colour operation} or null
};

// Direct3D: both surfaces of an effect blit follow their links and the
// virtual back buffer (DirectDraw: left as they are).
void DDRedirectEffectPair(DDSURFACEDATA** lplpDst, DDSURFACEDATA** lplpSrc);

// The destination and then the source locked for a software loop, unlocked
// in reverse order.
class cEffectLock {
public:
    bool Lock(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc);
    DDPIXELS Dst() const { return Pixels(m_Dst, m_lpDst); }
    DDPIXELS Src() const { return Pixels(m_Src, m_lpSrc); }
    int BytesPerPixel() const { return m_Dst.BytesPerPixel(); }

private:
    static DDPIXELS Pixels(const cSurfaceLock& lock, DDSURFACEDATA* lpSD);
    cSurfaceLock m_Dst;
    cSurfaceLock m_Src;
    DDSURFACEDATA* m_lpDst = nullptr;
    DDSURFACEDATA* m_lpSrc = nullptr;
};

// The rules of the current layer for a destination surface.
DDPIXELRULES DDCurrentPixelRules(DDSURFACEDATA* lpDst, const int* lpColorPair);

DWORD DDReadPixel(const DDPIXELS& p, int x, int y);
void DDWritePixel(const DDPIXELS& p, int x, int y, DWORD dwPixel);
bool DDIsInside(const DDPIXELS& p, int x, int y);
bool DDIsTransparentPixel(const DDPIXELRULES& r, int nBytes, DWORD dwPixel);
// Copies a source pixel to the destination: the colour pair first (Direct3D),
// then the destination's format.
void DDPutPixel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, DWORD dwPixel);

// The rotation's software loop: the source rectangle (srcX, srcY, w, h)
// turned by nAngle degrees about (pivotX, pivotY), which lands on (x, y).
void DDRotateKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, int nPivotX, int nPivotY,
                    int nAngle, const DDPIXELS& src, int nSrcX, int nSrcY, bool bKeyed);
// The lens's software loop; false when the radius and depth give no lens.
bool DDLensKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int cx, int cy, int nRadius, int nDepth,
                  const DDPIXELS& src, int nSrcCx, int nSrcCy, bool bKeyed, bool bClearOutside);

// The blur's loop: each pixel of the w × h rectangle the average of the box
// reaching radius pixels up and left and radius − 1 down and right.
void DDBlurKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, int nRadiusX, int nRadiusY,
                  const DDPIXELS& src, int nSrcX, int nSrcY, bool bKeyed);
// The mosaic's loop: cells of nCell × nCell pixels, each of one colour (its
// top-left sample in Direct3D and 8 bits, its average in DirectDraw 16/32).
void DDMosaicKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, int nCell,
                    const DDPIXELS& src, int nSrcX, int nSrcY, bool bKeyed);
// The half-and-half loop of DDAlphaBlt and DDHalfBlt.
void DDHalfKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, const DDPIXELS& src,
                  int nSrcX, int nSrcY, bool bKeyed, const BYTE* lpBlendTable);
// The tint's loop (the colour pair first in Direct3D).
void DDTintKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, const DDPIXELS& src,
                  int nSrcX, int nSrcY, bool bKeyed, const PALETTEENTRY* lpPalette, const BYTE* lpBlendTable,
                  int nColour, int nStrength);
