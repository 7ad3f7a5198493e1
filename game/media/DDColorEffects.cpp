// Colour effects: half-transparent copies, the translucent colour over a
// surface and the palette read from a palette picture.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "framework/Log.h"
#include "game/media/DDBlit.h"
#include "game/media/DDEffectPixels.h"
#include "game/media/DDEffectQuad.h"

namespace {

int Widen(DWORD dw, int nShift, int nMax)
{
    return nMax > 0 ? (int)((dw >> nShift) & (DWORD)nMax) * 255 / nMax : 0;
}

DWORD Narrow(int c, int nShift, int nMax)
{
    return (DWORD)(c * nMax / 255) << nShift;
}

DWORD Chan(DWORD dw, int nShift, int nMax)
{
    return (dw >> nShift) & (DWORD)nMax;
}

// One blended pixel of the software loops; false when the pixel is skipped.
bool HalfPixel(const DDPIXELRULES& r, int nBytes, DWORD s, DWORD d, bool bKeyed, const BYTE* lpBlendTable, DWORD* lpOut)
{
    const DDPIXELFORMAT_INFO& f = r.Surface;
    if (r.bDirect3D) {
        if (bKeyed && DDIsTransparentPixel(r, nBytes, s)) {
            return false;
        }
        if (nBytes == 4) {
            *lpOut = 0xFF000000u | (((s >> 16 & 0xFF) + (d >> 16 & 0xFF)) >> 1) << 16
                   | (((s >> 8 & 0xFF) + (d >> 8 & 0xFF)) >> 1) << 8 | (((s & 0xFF) + (d & 0xFF)) >> 1);
        } else if (r.bBackBuffer) {
            const DDPIXELFORMAT_INFO& b = r.Back;
            *lpOut = ((Chan(s, f.nRShift, f.nRMax) + Chan(d, b.nRShift, b.nRMax)) >> 1) << b.nRShift
                   | ((2 * Chan(s, f.nGShift, f.nGMax) + Chan(d, b.nGShift, b.nGMax)) >> 1) << b.nGShift
                   | ((Chan(s, f.nBShift, f.nBMax) + Chan(d, b.nBShift, b.nBMax)) >> 1) << b.nBShift;
        } else {
            *lpOut = ((Chan(s, f.nRShift, f.nRMax) + Chan(d, f.nRShift, f.nRMax)) >> 1) << f.nRShift
                   | ((Chan(s, f.nGShift, f.nGMax) + Chan(d, f.nGShift, f.nGMax)) >> 1) << f.nGShift
                   | ((Chan(s, f.nBShift, f.nBMax) + Chan(d, f.nBShift, f.nBMax)) >> 1) << f.nBShift
                   | ((f.nAMax & 1) ? (DWORD)1 << f.nAShift : 0);
        }
        return true;
    }
    if (nBytes == 1) {
        if (bKeyed && s == 0) {
            return false;
        }
        *lpOut = d == 0 || !lpBlendTable ? s : lpBlendTable[d * 256 + s];
        return true;
    }
    if (bKeyed && s == r.dwTransparent) {
        return false;
    }
    if (nBytes == 2) {
        *lpOut = d == r.dwTransparent ? s
               : Narrow((Widen(s, f.nRShift, f.nRMax) + Widen(d, f.nRShift, f.nRMax)) >> 1, f.nRShift, f.nRMax)
                   | Narrow((Widen(s, f.nGShift, f.nGMax) + Widen(d, f.nGShift, f.nGMax)) >> 1, f.nGShift, f.nGMax)
                   | Narrow((Widen(s, f.nBShift, f.nBMax) + Widen(d, f.nBShift, f.nBMax)) >> 1, f.nBShift, f.nBMax);
        return true;
    }
    // 32 bits: byte 3 of the destination is kept.
    DWORD dwMix = d == r.dwTransparent ? (s & 0xFFFFFF)
                : (((s >> 16 & 0xFF) + (d >> 16 & 0xFF)) >> 1) << 16 | (((s >> 8 & 0xFF) + (d >> 8 & 0xFF)) >> 1) << 8
                      | (((s & 0xFF) + (d & 0xFF)) >> 1);
    *lpOut = (d & 0xFF000000) | dwMix;
    return true;
}

// Colour and alpha both texture × diffuse.
void SetModulateStage(IDirect3DDevice9* lpDevice)
{
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

} // namespace

void DDHalfKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, const DDPIXELS& src,
                  int nSrcX, int nSrcY, bool bKeyed, const BYTE* lpBlendTable)
{
    if (dst.nBytes != src.nBytes || (r.bDirect3D && dst.nBytes != 2 && dst.nBytes != 4) || dst.nBytes == 3) {
        return;
    }
    for (int row = 0; row < h; row++) {
        for (int c = 0; c < w; c++) {
            if (!DDIsInside(dst, x + c, y + row) || !DDIsInside(src, nSrcX + c, nSrcY + row)) {
                continue;
            }
            DWORD dwOut;
            if (HalfPixel(r, dst.nBytes, DDReadPixel(src, nSrcX + c, nSrcY + row), DDReadPixel(dst, x + c, y + row),
                          bKeyed, lpBlendTable, &dwOut)) {
                DDWritePixel(dst, x + c, y + row, dwOut);
            }
        }
    }
}

bool DDAlphaBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int nKeyFlag, const BYTE* lpBlendTable, int nAlpha)
{
    if (!lpDst || !lpSrc) {
        return false;
    }
    if (lpDTCon) {
        int nSrcW = nWidth, nSrcH = nHeight;
        DDAdjustMirrorRect(lpSrc, &nSrcX, &nSrcY, &nSrcW, &nSrcH);
        DDRedirectEffectPair(&lpDst, &lpSrc);
        if (DDHasTexturePath(lpDst, lpSrc)) {
            DDQUADVERTEX aQuad[4];
            DDEffectRectQuad(aQuad, lpSrc, x, y, nWidth, nHeight, nSrcX, nSrcY, nSrcW, nSrcH,
                             (DWORD)(255 - (BYTE)nAlpha) << 24 | 0xFFFFFF);
            bool bDrawn = DDDrawEffectQuad(lpDst, lpSrc, aQuad, SetModulateStage);
            if (bDrawn) {
                g_DD.lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
                g_DD.lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
            }
            return true;
        }
    }
    cEffectLock lock;
    if (!lock.Lock(lpDst, lpSrc)) {
        return false;
    }
    DDHalfKernel(DDCurrentPixelRules(lpDst, nullptr), lock.Dst(), x, y, nWidth, nHeight, lock.Src(), nSrcX, nSrcY,
                 nKeyFlag == 1, lpBlendTable);
    return true;
}

bool DDHalfBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
               int nSrcY, int nKeyFlag, const BYTE* lpBlendTable)
{
    return DDAlphaBlt(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nKeyFlag, lpBlendTable, 128);
}

int DDChangeColor(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nAlpha,
                  BYTE bRed, BYTE bGreen, BYTE bBlue)
{
    if (!lpDTCon) {
        WriteTraceF("DDrawでは DDChangeColor(DDSURFACEDATA *lpDstSD,int x,int y,int nWidth,int nHeight,int nAlpha,"
                    "BYTE bRed,BYTE bGreen,BYTE bBlue) は未対応");
        return 1;
    }
    if (!lpDst || !lpSrc) {
        return 1;
    }
    DDRedirectEffectPair(&lpDst, &lpSrc);
    if (!lpDst->lpDT || !lpSrc->lpDT) {
        return 1;
    }
    // The whole destination, whatever the rectangle says.
    DDQUADVERTEX aQuad[4];
    DDEffectRectQuad(aQuad, lpSrc, 0, 0, lpDst->nWidth, lpDst->nHeight, 0, 0, lpDst->nWidth, lpDst->nHeight,
                     (DWORD)(255 - (BYTE)nAlpha) << 24 | (DWORD)bRed << 16 | (DWORD)bGreen << 8 | bBlue);
    DDDrawEffectQuad(lpDst, lpSrc, aQuad, SetModulateStage);
    return 1;
}

int DDChangeColor(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nAlpha, BYTE bRed, BYTE bGreen,
                  BYTE bBlue)
{
    return DDChangeColor(lpDst, x, y, nWidth, nHeight, lpDst, nAlpha, bRed, bGreen, bBlue);
}

int DDSetPalette_UnPal(PALETTEENTRY* lpPalette, DDSURFACEDATA* lpSD)
{
    if (lpDTCon) {
        DDFollowLink(&lpSD);
        DDRedirectBackBuffer(&lpSD);
    }
    cSurfaceLock lock;
    if (!lpSD || !lock.Lock(lpSD)) {
        if (lpDTCon) {
            WriteTraceF("DDSetPalette_UnPal Lock Err");
        }
        return 1;
    }
    const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
    const int nBytes = lock.BytesPerPixel();
    for (int r = 0; r < 16; r++) {
        for (int c = 0; c < 16; c++) {
            if (c >= lpSD->nWidth || 8 + r >= lpSD->nHeight) {
                continue;
            }
            DWORD dw = lock.Pixel(c, 8 + r);
            PALETTEENTRY& e = lpPalette[r * 16 + c];
            if (nBytes == 2 && lpDTCon) {
                if (Chan(dw, f.nAShift, f.nAMax)) {
                    e.peRed = (BYTE)Widen(dw, f.nRShift, f.nRMax);
                    e.peGreen = (BYTE)Widen(dw, f.nGShift, f.nGMax);
                    e.peBlue = (BYTE)Widen(dw, f.nBShift, f.nBMax);
                }
            } else if (nBytes == 4 && lpDTCon) {
                if (dw >> 24) {
                    e = PALETTEENTRY{ (BYTE)(dw >> 16), (BYTE)(dw >> 8), (BYTE)dw, (BYTE)(dw >> 24) };
                }
            } else if (nBytes == 2) {
                e.peRed = (BYTE)Chan(dw, f.nRShift, f.nRMax);
                e.peGreen = (BYTE)Chan(dw, f.nGShift, f.nGMax);
                e.peBlue = (BYTE)Chan(dw, f.nBShift, f.nBMax);
            } else if (nBytes == 4) {
                e = PALETTEENTRY{ (BYTE)(dw >> 16), (BYTE)(dw >> 8), (BYTE)dw, (BYTE)(dw >> 24) };
            }
        }
    }
    return 1;
}
