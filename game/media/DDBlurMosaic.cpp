// Blur and mosaic: software loops over the locked surfaces in both modes.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "game/media/DDBlit.h"
#include "game/media/DDEffectPixels.h"

namespace {

const int ADD_OPERATION = 7; // D3DTOP_ADD

struct RGB3 {
    int c[3];
};

// Red, green, blue of a pixel: 32-bit bytes, 16-bit raw channels.
RGB3 Channels(const DDPIXELRULES& r, int nBytes, DWORD dw)
{
    if (nBytes == 4) {
        return RGB3{ { (int)(dw >> 16 & 0xFF), (int)(dw >> 8 & 0xFF), (int)(dw & 0xFF) } };
    }
    const DDPIXELFORMAT_INFO& f = r.Surface;
    return RGB3{ { (int)(dw >> f.nRShift & (DWORD)f.nRMax), (int)(dw >> f.nGShift & (DWORD)f.nGMax),
                   (int)(dw >> f.nBShift & (DWORD)f.nBMax) } };
}

int ChannelMax(const DDPIXELRULES& r, int nBytes, int c)
{
    const int nMax[3] = { r.Surface.nRMax, r.Surface.nGMax, r.Surface.nBMax };
    return nBytes == 4 ? 255 : nMax[c];
}

// The colour pair's add on channels (Direct3D only).
void AddPair(const DDPIXELRULES& r, int nBytes, RGB3& v)
{
    if (!r.bDirect3D || !r.lpColorPair || r.lpColorPair[1] != ADD_OPERATION) {
        return;
    }
    const DWORD dwDraw = (DWORD)r.lpColorPair[0];
    for (int c = 0; c < 3; c++) {
        int nByte = (int)(dwDraw >> (16 - 8 * c) & 0xFF);
        int nMax = ChannelMax(r, nBytes, c);
        int k = nBytes == 4 ? nByte : nByte * nMax / 255;
        v.c[c] = std::min(v.c[c] + k, nMax);
    }
}

// Channels written into the destination as the blur writes them.
void WriteChannels(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, const RGB3& v)
{
    const DDPIXELFORMAT_INFO& f = r.Surface;
    DWORD dw;
    if (dst.nBytes == 4) {
        DWORD dwAlpha = r.bDirect3D ? 0xFF000000 : DDReadPixel(dst, x, y) & 0xFF000000;
        dw = dwAlpha | (DWORD)v.c[0] << 16 | (DWORD)v.c[1] << 8 | (DWORD)v.c[2];
    } else if (r.bDirect3D && r.bBackBuffer) {
        const DDPIXELFORMAT_INFO& b = r.Back;
        dw = (DWORD)v.c[0] << b.nRShift | (DWORD)(v.c[1] * 2) << b.nGShift | (DWORD)v.c[2] << b.nBShift;
    } else {
        dw = (DWORD)(v.c[0] & f.nRMax) << f.nRShift | (DWORD)(v.c[1] & f.nGMax) << f.nGShift
           | (DWORD)(v.c[2] & f.nBMax) << f.nBShift;
        if (r.bDirect3D && (f.nAMax & 1)) {
            dw |= (DWORD)1 << f.nAShift;
        }
    }
    DDWritePixel(dst, x, y, dw);
}

// The box average of (c, r) within the rectangle; false when nothing was summed.
bool BoxAverage(const DDPIXELRULES& r, const DDPIXELS& src, int nSrcX, int nSrcY, int w, int h, int c, int row,
                int nRadiusX, int nRadiusY, bool bKeyed, RGB3* lpOut)
{
    RGB3 sum = { { 0, 0, 0 } };
    int nCount = 0;
    for (int dy = -nRadiusY; dy <= nRadiusY - 1; dy++) {
        int yy = row + dy;
        if (yy < 0) {
            continue;
        }
        if (yy >= h) {
            break;
        }
        for (int dx = -nRadiusX; dx <= nRadiusX - 1; dx++) {
            int xx = c + dx;
            if (xx < 0) {
                continue;
            }
            if (xx >= w) {
                break;
            }
            if (!DDIsInside(src, nSrcX + xx, nSrcY + yy)) {
                continue;
            }
            DWORD dw = DDReadPixel(src, nSrcX + xx, nSrcY + yy);
            if (bKeyed && DDIsTransparentPixel(r, src.nBytes, dw)) {
                continue;
            }
            RGB3 v = Channels(r, src.nBytes, dw);
            for (int k = 0; k < 3; k++) {
                sum.c[k] += v.c[k];
            }
            nCount++;
        }
    }
    if (nCount == 0) {
        return false;
    }
    for (int k = 0; k < 3; k++) {
        lpOut->c[k] = sum.c[k] / nCount;
    }
    return true;
}

// One colour into every pixel of the cell that lies inside the destination.
void FillCell(const DDPIXELS& dst, int x0, int y0, int nCellW, int nCellH, DWORD dw)
{
    for (int a = 0; a < nCellH; a++) {
        for (int b = 0; b < nCellW; b++) {
            if (DDIsInside(dst, x0 + b, y0 + a)) {
                DDWritePixel(dst, x0 + b, y0 + a, dw);
            }
        }
    }
}

// The sample of a cell as Direct3D and 8-bit DirectDraw draw it; false when skipped.
bool SampleCell(const DDPIXELRULES& r, const DDPIXELS& src, int sx, int sy, bool bKeyed, DWORD* lpOut)
{
    if (!DDIsInside(src, sx, sy)) {
        return false;
    }
    DWORD dw = DDReadPixel(src, sx, sy);
    if (bKeyed && DDIsTransparentPixel(r, src.nBytes, dw)) {
        return false;
    }
    if (src.nBytes == 1) {
        *lpOut = dw;
        return true;
    }
    RGB3 v = Channels(r, src.nBytes, dw);
    if (r.bDirect3D && r.lpColorPair && r.lpColorPair[1] == ADD_OPERATION) {
        AddPair(r, src.nBytes, v);
        const DDPIXELFORMAT_INFO& f = r.Surface;
        dw = src.nBytes == 4 ? (DWORD)v.c[0] << 16 | (DWORD)v.c[1] << 8 | (DWORD)v.c[2]
                             : (DWORD)v.c[0] << f.nRShift | (DWORD)v.c[1] << f.nGShift | (DWORD)v.c[2] << f.nBShift
                                   | (DWORD)1 << f.nAShift;
    }
    if (src.nBytes == 4) {
        dw |= 0xFF000000;
    } else if (r.bDirect3D && r.bBackBuffer) {
        const DDPIXELFORMAT_INFO& f = r.Surface;
        const DDPIXELFORMAT_INFO& b = r.Back;
        dw = (dw >> f.nRShift & (DWORD)f.nRMax) << b.nRShift | ((dw >> f.nGShift & (DWORD)f.nGMax) * 2) << b.nGShift
           | (dw >> f.nBShift & (DWORD)f.nBMax) << b.nBShift;
    }
    *lpOut = dw;
    return true;
}

// The average of a cell as 16- and 32-bit DirectDraw draw it; false when skipped.
bool AverageCell(const DDPIXELRULES& r, const DDPIXELS& src, int sx, int sy, int nCellW, int nCellH, bool bKeyed,
                 DWORD* lpOut)
{
    const DDPIXELFORMAT_INFO& f = r.Surface;
    long long sum[3] = { 0, 0, 0 };
    int nCount = 0;
    for (int a = 0; a < nCellH; a++) {
        for (int b = 0; b < nCellW; b++) {
            if (!DDIsInside(src, sx + b, sy + a)) {
                continue;
            }
            DWORD dw = DDReadPixel(src, sx + b, sy + a);
            if (bKeyed && dw == r.dwTransparent) {
                continue;
            }
            RGB3 v = Channels(r, src.nBytes, dw);
            for (int c = 0; c < 3; c++) {
                sum[c] += src.nBytes == 2 ? v.c[c] * 255 / std::max(1, ChannelMax(r, 2, c)) : v.c[c];
            }
            nCount++;
        }
    }
    if (nCount == 0) {
        return false;
    }
    int avg[3];
    for (int c = 0; c < 3; c++) {
        avg[c] = (int)(sum[c] / nCount);
    }
    DWORD dw;
    if (src.nBytes == 2) {
        dw = (DWORD)(avg[0] * f.nRMax / 255) << f.nRShift | (DWORD)(avg[1] * f.nGMax / 255) << f.nGShift
           | (DWORD)(avg[2] * f.nBMax / 255) << f.nBShift;
        if (bKeyed && dw == r.dwTransparent) {
            return false;
        }
    } else {
        dw = (DWORD)avg[0] << 16 | (DWORD)avg[1] << 8 | (DWORD)avg[2];
        if (bKeyed && dw == (r.dwTransparent & 0xFFFFFF)) {
            return false;
        }
    }
    *lpOut = dw;
    return true;
}

} // namespace

void DDBlurKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, int nRadiusX, int nRadiusY,
                  const DDPIXELS& src, int nSrcX, int nSrcY, bool bKeyed)
{
    if (nRadiusX == 0 || nRadiusY == 0 || dst.nBytes != src.nBytes || (dst.nBytes != 2 && dst.nBytes != 4)) {
        return;
    }
    for (int row = 0; row < h; row++) {
        for (int c = 0; c < w; c++) {
            if (!DDIsInside(dst, x + c, y + row) || !DDIsInside(src, nSrcX + c, nSrcY + row)) {
                continue;
            }
            if (bKeyed && DDIsTransparentPixel(r, src.nBytes, DDReadPixel(src, nSrcX + c, nSrcY + row))) {
                continue;
            }
            RGB3 v;
            if (!BoxAverage(r, src, nSrcX, nSrcY, w, h, c, row, nRadiusX, nRadiusY, bKeyed, &v)) {
                continue;
            }
            AddPair(r, dst.nBytes, v);
            WriteChannels(r, dst, x + c, y + row, v);
        }
    }
}

void DDMosaicKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, int nCell,
                    const DDPIXELS& src, int nSrcX, int nSrcY, bool bKeyed)
{
    if (nCell <= 0 || dst.nBytes != src.nBytes) {
        return;
    }
    const bool bSample = r.bDirect3D || dst.nBytes == 1;
    if (r.bDirect3D ? (dst.nBytes != 2 && dst.nBytes != 4) : (dst.nBytes == 3)) {
        return;
    }
    for (int i = 0; i < h; i += nCell) {
        for (int j = 0; j < w; j += nCell) {
            const int nCellW = std::min(nCell, w - j), nCellH = std::min(nCell, h - i);
            DWORD dw = 0;
            bool bDraw = bSample ? SampleCell(r, src, nSrcX + j, nSrcY + i, bKeyed, &dw)
                                 : AverageCell(r, src, nSrcX + j, nSrcY + i, nCellW, nCellH, bKeyed, &dw);
            if (!bDraw) {
                continue;
            }
            if (!bSample && dst.nBytes == 4) {
                // The alpha byte of each pixel keeps its value.
                for (int a = 0; a < nCellH; a++) {
                    for (int b = 0; b < nCellW; b++) {
                        if (DDIsInside(dst, x + j + b, y + i + a)) {
                            DWORD dwOld = DDReadPixel(dst, x + j + b, y + i + a);
                            DDWritePixel(dst, x + j + b, y + i + a, (dwOld & 0xFF000000) | dw);
                        }
                    }
                }
                continue;
            }
            FillCell(dst, x + j, y + i, nCellW, nCellH, dw);
        }
    }
}

namespace {

template <class Kernel>
bool RunLocked(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, Kernel kernel)
{
    DDRedirectEffectPair(&lpDst, &lpSrc);
    cEffectLock lock;
    if (!lock.Lock(lpDst, lpSrc)) {
        return false;
    }
    kernel(lpDst, lock.Dst(), lock.Src());
    return true;
}

} // namespace

bool DDBlurBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nRadiusX, int nRadiusY, DDSURFACEDATA* lpSrc,
               int nSrcX, int nSrcY, int nKeyFlag, const int* lpColorPair)
{
    if (nRadiusX == 0 || nRadiusY == 0 || !lpDst || !lpSrc) {
        return true;
    }
    return RunLocked(lpDst, lpSrc, [&](DDSURFACEDATA* lpTarget, const DDPIXELS& d, const DDPIXELS& s) {
        DDBlurKernel(DDCurrentPixelRules(lpTarget, lpColorPair), d, x, y, w, h, nRadiusX, nRadiusY, s, nSrcX, nSrcY,
                     nKeyFlag == 1);
    });
}

bool DDMosaicBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nCell, DDSURFACEDATA* lpSrc, int nSrcX,
                 int nSrcY, int nKeyFlag, const int* lpColorPair)
{
    if (nCell <= 0 || !lpDst || !lpSrc) {
        return true;
    }
    return RunLocked(lpDst, lpSrc, [&](DDSURFACEDATA* lpTarget, const DDPIXELS& d, const DDPIXELS& s) {
        DDMosaicKernel(DDCurrentPixelRules(lpTarget, lpColorPair), d, x, y, w, h, nCell, s, nSrcX, nSrcY,
                       nKeyFlag == 1);
    });
}
