#include "framework/Base.h"
#include "game/media/DDEffectPixels.h"

#include "game/media/DDBlit.h"

#include <cmath>

namespace {

const int ADD_OPERATION = 7; // D3DTOP_ADD

DWORD Channel(DWORD dwPixel, int nShift, int nMax)
{
    return (dwPixel >> nShift) & (DWORD)nMax;
}

// The colour pair's add: each channel plus the draw colour's, at most full.
DWORD AddColorPair(const DDPIXELRULES& r, int nBytes, DWORD dwPixel)
{
    if (!r.bDirect3D || !r.lpColorPair || r.lpColorPair[1] != ADD_OPERATION) {
        return dwPixel;
    }
    const DWORD dwDraw = (DWORD)r.lpColorPair[0];
    const DDPIXELFORMAT_INFO& f = r.Surface;
    const int nShift[3] = { f.nRShift, f.nGShift, f.nBShift };
    const int nMax[3] = { f.nRMax, f.nGMax, f.nBMax };
    const int nDrawShift[3] = { 16, 8, 0 };
    DWORD dwOut = nBytes == 2 ? (DWORD)1 << f.nAShift : dwPixel & 0xFF000000;
    for (int c = 0; c < 3; c++) {
        int nByte = (int)((dwDraw >> nDrawShift[c]) & 0xFF);
        int k = nBytes == 2 ? nMax[c] * nByte / 255 : nByte;
        int v = std::min((int)Channel(dwPixel, nShift[c], nMax[c]) + k, nMax[c]);
        dwOut |= (DWORD)v << nShift[c];
    }
    return dwOut;
}

// A 16-bit surface-format result placed in the back buffer's format: green
// gains its sixth bit by doubling.
DWORD ToBackBuffer(const DDPIXELRULES& r, DWORD dwPixel)
{
    const DDPIXELFORMAT_INFO& s = r.Surface;
    const DDPIXELFORMAT_INFO& b = r.Back;
    return Channel(dwPixel, s.nRShift, s.nRMax) << b.nRShift | (Channel(dwPixel, s.nGShift, s.nGMax) * 2) << b.nGShift
         | Channel(dwPixel, s.nBShift, s.nBMax) << b.nBShift;
}

} // namespace

void DDRedirectEffectPair(DDSURFACEDATA** lplpDst, DDSURFACEDATA** lplpSrc)
{
    if (lpDTCon) {
        DDFollowLink(lplpDst);
        DDFollowLink(lplpSrc);
        DDRedirectBackBuffer(lplpDst);
        DDRedirectBackBuffer(lplpSrc);
    }
}

bool cEffectLock::Lock(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc)
{
    m_lpDst = lpDst;
    m_lpSrc = lpSrc;
    return lpDst && lpSrc && m_Dst.Lock(lpDst) && m_Src.Lock(lpSrc);
}

DDPIXELS cEffectLock::Pixels(const cSurfaceLock& lock, DDSURFACEDATA* lpSD)
{
    return DDPIXELS{ lock.Bits(), lock.Pitch(), lpSD->nWidth, lpSD->nHeight, lock.BytesPerPixel() };
}

DDPIXELRULES DDCurrentPixelRules(DDSURFACEDATA* lpDst, const int* lpColorPair)
{
    DDPIXELRULES r = {};
    r.bDirect3D = lpDTCon != nullptr;
    r.bBackBuffer = r.bDirect3D && g_DD.nBpp == 16 && DDIsFullScreenBackBuffer(lpDst);
    r.Surface = g_SurfaceFormat;
    r.Back = g_BackBufferFormat;
    r.dwTransparent = g_DD.dwTransparent;
    r.lpColorPair = lpColorPair;
    return r;
}

bool DDIsInside(const DDPIXELS& p, int x, int y)
{
    return x >= 0 && y >= 0 && x < p.nWidth && y < p.nHeight;
}

void DDWritePixel(const DDPIXELS& p, int x, int y, DWORD dwPixel)
{
    BYTE* lp = p.lpBits + ((size_t)y * p.nPitch + x) * p.nBytes;
    switch (p.nBytes) {
    case 1: *lp = (BYTE)dwPixel; break;
    case 2: *(WORD*)lp = (WORD)dwPixel; break;
    case 4: *(DWORD*)lp = dwPixel; break;
    }
}

DWORD DDReadPixel(const DDPIXELS& p, int x, int y)
{
    const BYTE* lp = p.lpBits + ((size_t)y * p.nPitch + x) * p.nBytes;
    switch (p.nBytes) {
    case 1: return *lp;
    case 2: return *(const WORD*)lp;
    case 4: return *(const DWORD*)lp;
    }
    return 0;
}

bool DDIsTransparentPixel(const DDPIXELRULES& r, int nBytes, DWORD dwPixel)
{
    if (!r.bDirect3D) {
        return dwPixel == r.dwTransparent;
    }
    return nBytes == 2 ? (dwPixel & 0xA000) == 0 : (dwPixel >> 24) == 0;
}

void DDPutPixel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, DWORD dwPixel)
{
    DWORD dwOut = AddColorPair(r, dst.nBytes, dwPixel);
    if (r.bDirect3D && dst.nBytes == 2 && r.bBackBuffer) {
        dwOut = ToBackBuffer(r, dwOut);
    } else if (r.bDirect3D && dst.nBytes == 4 && r.lpColorPair && r.lpColorPair[1] == ADD_OPERATION) {
        // The add keeps the destination's alpha byte.
        dwOut = (dwOut & 0xFFFFFF) | (DDReadPixel(dst, x, y) & 0xFF000000);
    }
    DDWritePixel(dst, x, y, dwOut);
}

void DDRotateKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, int nPivotX, int nPivotY,
                    int nAngle, const DDPIXELS& src, int nSrcX, int nSrcY, bool bKeyed)
{
    if (w <= 0 || h <= 0 || dst.nBytes != src.nBytes) {
        return;
    }
    const double dTheta = nAngle * 0.017453292519943278;
    const int S = (int)(std::sin(dTheta) * 1024), C = (int)(std::cos(dTheta) * 1024);
    const int corners[4][2] = { { 0, 0 }, { w - 1, 0 }, { 0, h - 1 }, { w - 1, h - 1 } };
    int nMinX = INT_MAX, nMaxX = INT_MIN, nMinY = INT_MAX, nMaxY = INT_MIN;
    for (const auto& k : corners) {
        int dx = k[0] - nPivotX, dy = k[1] - nPivotY;
        int tx = nPivotX + ((C * dx - S * dy) >> 10);
        int ty = nPivotY + ((S * dx + C * dy) >> 10);
        nMinX = std::min(nMinX, tx);
        nMaxX = std::max(nMaxX, tx);
        nMinY = std::min(nMinY, ty);
        nMaxY = std::max(nMaxY, ty);
    }
    const int Si = (int)(std::sin(-dTheta) * 1024), Ci = (int)(std::cos(-dTheta) * 1024);
    for (int v = nMinY - 2; v < nMaxY + 2; v++) {
        for (int u = nMinX - 2; u < nMaxX + 2; u++) {
            int dx = u - nPivotX, dy = v - nPivotY;
            int sx = nPivotX + ((Ci * dx - Si * dy) >> 10);
            int sy = nPivotY + ((Si * dx + Ci * dy) >> 10);
            int nDstX = x - nPivotX + u, nDstY = y - nPivotY + v;
            if (sx < 0 || sy < 0 || sx >= w || sy >= h || !DDIsInside(src, nSrcX + sx, nSrcY + sy)
                || !DDIsInside(dst, nDstX, nDstY)) {
                continue;
            }
            DWORD dwPixel = DDReadPixel(src, nSrcX + sx, nSrcY + sy);
            // Keyed copies skip the transparent value in both modes.
            if (bKeyed && dwPixel == r.dwTransparent) {
                continue;
            }
            DDPutPixel(r, dst, nDstX, nDstY, dwPixel);
        }
    }
}

bool DDLensKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int cx, int cy, int nRadius, int nDepth,
                  const DDPIXELS& src, int nSrcCx, int nSrcCy, bool bKeyed, bool bClearOutside)
{
    if (nDepth < 0 || nRadius < 0 || dst.nBytes != src.nBytes) {
        return false;
    }
    const int K = (int)std::sqrt((double)nDepth * nDepth + (double)nRadius * nRadius);
    if (K <= nDepth) {
        return false;
    }
    const bool bClear = r.bDirect3D && dst.nBytes == 4 && bClearOutside;
    for (int i = -nRadius; i <= nRadius; i++) {
        for (int j = -nRadius; j <= nRadius; j++) {
            const int nDstX = cx + j, nDstY = cy + i;
            if (!DDIsInside(dst, nDstX, nDstY)) {
                continue;
            }
            if (i * i + j * j > nRadius * nRadius) {
                if (bClear) {
                    DDWritePixel(dst, nDstX, nDstY, 0);
                }
                continue;
            }
            double q = std::sqrt((double)K * K - (double)i * i - (double)j * j);
            int oy = i, ox = j;
            if (q != 0) {
                oy = (int)(i * nDepth / q + 0.5);
                ox = (int)(j * nDepth / q + 0.5);
            }
            const int sx = nSrcCx + ox, sy = nSrcCy + oy;
            DWORD dwPixel = DDIsInside(src, sx, sy) ? DDReadPixel(src, sx, sy) : 0;
            bool bSkip;
            if (!r.bDirect3D) {
                bSkip = !DDIsInside(src, sx, sy) || dwPixel == r.dwTransparent;
            } else if (dst.nBytes == 4) {
                bSkip = !DDIsInside(src, sx, sy) || (dwPixel >> 24) == 0;
            } else {
                bSkip = !DDIsInside(src, sx, sy) || (bKeyed && DDIsTransparentPixel(r, 2, dwPixel));
            }
            if (bSkip) {
                if (bClear) {
                    DDWritePixel(dst, nDstX, nDstY, 0);
                }
                continue;
            }
            DDPutPixel(r, dst, nDstX, nDstY, dwPixel);
        }
    }
    return true;
}
