// The tinted copy: a source blended toward a palette colour by a strength.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "game/media/DDBlit.h"
#include "game/media/DDEffectPixels.h"
#include "game/media/DDEffectQuad.h"

namespace {

const int ADD_OPERATION = 7; // D3DTOP_ADD

// The texture weight of the texture path and of the Direct3D loops by strength.
int DeviceWeight(int nStrength)
{
    static const int s_Weights[5] = { 0, 128, 80, 48, 16 };
    return nStrength >= 1 && nStrength <= 4 ? s_Weights[nStrength] : 0;
}

int LoopWeight(int nStrength)
{
    static const int s_Weights[5] = { 0, 128, 64, 32, 16 };
    return nStrength >= 1 && nStrength <= 4 ? s_Weights[nStrength] : 0;
}

DWORD Chan(DWORD dw, int nShift, int nMax)
{
    return (dw >> nShift) & (DWORD)nMax;
}

// c toward k by halving the distance nTimes times (it stops once it stays put).
int HalveToward(int c, int k, int nTimes)
{
    for (int i = 0; i < nTimes; i++) {
        int n = (c + k) >> 1;
        if (n == c) {
            break;
        }
        c = n;
    }
    return c;
}

DWORD ApplyPairAdd(const DDPIXELRULES& r, int nBytes, DWORD dw)
{
    if (!r.lpColorPair || r.lpColorPair[1] != ADD_OPERATION) {
        return dw;
    }
    const DDPIXELFORMAT_INFO& f = r.Surface;
    const int nShift[3] = { f.nRShift, f.nGShift, f.nBShift }, nMax[3] = { f.nRMax, f.nGMax, f.nBMax };
    DWORD dwOut = nBytes == 2 ? (DWORD)1 << f.nAShift : dw & 0xFF000000;
    for (int c = 0; c < 3; c++) {
        int nByte = (int)(((DWORD)r.lpColorPair[0] >> (16 - 8 * c)) & 0xFF);
        int k = nBytes == 2 ? nMax[c] * nByte / 255 : nByte;
        dwOut |= (DWORD)std::min((int)Chan(dw, nShift[c], nMax[c]) + k, nMax[c]) << nShift[c];
    }
    return dwOut;
}

// One tinted pixel of the Direct3D loops.
DWORD TintDirect3D(const DDPIXELRULES& r, int nBytes, DWORD dw, const PALETTEENTRY& e, int nStrength)
{
    const DDPIXELFORMAT_INFO& f = r.Surface;
    const int nShift[3] = { f.nRShift, f.nGShift, f.nBShift };
    const int nMax[3] = { nBytes == 4 ? 255 : f.nRMax, nBytes == 4 ? 255 : f.nGMax, nBytes == 4 ? 255 : f.nBMax };
    const int nEntry[3] = { e.peRed, e.peGreen, e.peBlue };
    const float a = (float)LoopWeight(nStrength) * (1.0f / 255.0f);
    int v[3];
    for (int c = 0; c < 3; c++) {
        int k = nMax[c] * nEntry[c] / 255;
        int ch = (int)(nBytes == 4 ? (dw >> (16 - 8 * c) & 0xFF) : Chan(dw, nShift[c], nMax[c]));
        if (nStrength == 1) {
            // Into the full-screen back buffer green keeps the whole sum (five bits to six).
            v[c] = (r.bBackBuffer && nBytes == 2 && c == 1) ? ch + k : (ch + k) >> 1;
        } else {
            v[c] = (int)((float)ch * a + (1.0f - a) * (float)k) & nMax[c];
            if (r.bBackBuffer && nBytes == 2 && c == 1) {
                v[c] *= 2;
            }
        }
    }
    if (nBytes == 4) {
        return 0xFF000000u | (DWORD)v[0] << 16 | (DWORD)v[1] << 8 | (DWORD)v[2];
    }
    if (r.bBackBuffer) {
        const DDPIXELFORMAT_INFO& b = r.Back;
        return (DWORD)v[0] << b.nRShift | (DWORD)v[1] << b.nGShift | (DWORD)v[2] << b.nBShift;
    }
    return (DWORD)v[0] << f.nRShift | (DWORD)v[1] << f.nGShift | (DWORD)v[2] << f.nBShift
         | ((f.nAMax & 1) ? (DWORD)1 << f.nAShift : 0);
}

// One tinted pixel of the DirectDraw loops.
DWORD TintDirectDraw(const DDPIXELRULES& r, int nBytes, DWORD dw, DWORD dwOld, const PALETTEENTRY& e, int nColour,
                     int nStrength, const BYTE* lpBlendTable)
{
    if (nBytes == 1) {
        int p = (int)dw;
        for (int i = 0; lpBlendTable && i < nStrength; i++) {
            int n = lpBlendTable[p * 256 + nColour];
            if (n == p) {
                break;
            }
            p = n;
        }
        return (DWORD)p;
    }
    const int nEntry[3] = { e.peRed, e.peGreen, e.peBlue };
    if (nBytes == 4) {
        DWORD dwOut = dwOld & 0xFF000000;
        for (int c = 0; c < 3; c++) {
            dwOut |= (DWORD)HalveToward((int)(dw >> (16 - 8 * c) & 0xFF), nEntry[c], nStrength) << (16 - 8 * c);
        }
        return dwOut;
    }
    const DDPIXELFORMAT_INFO& f = r.Surface;
    const int nShift[3] = { f.nRShift, f.nGShift, f.nBShift }, nMax[3] = { f.nRMax, f.nGMax, f.nBMax };
    DWORD dwOut = 0;
    for (int c = 0; c < 3; c++) {
        if (nMax[c] <= 0) {
            continue;
        }
        int ch = (int)Chan(dw, nShift[c], nMax[c]) * 255 / nMax[c];
        int k = nEntry[c] * 255 / nMax[c];
        dwOut |= (DWORD)(HalveToward(ch, k, nStrength) * nMax[c] / 255) << nShift[c];
    }
    return dwOut;
}

} // namespace

void DDTintKernel(const DDPIXELRULES& r, const DDPIXELS& dst, int x, int y, int w, int h, const DDPIXELS& src,
                  int nSrcX, int nSrcY, bool bKeyed, const PALETTEENTRY* lpPalette, const BYTE* lpBlendTable,
                  int nColour, int nStrength)
{
    if (dst.nBytes != src.nBytes || dst.nBytes == 3 || (r.bDirect3D && dst.nBytes == 1)) {
        return;
    }
    nColour &= 255;
    const PALETTEENTRY& e = lpPalette[nColour];
    for (int row = 0; row < h; row++) {
        for (int c = 0; c < w; c++) {
            if (!DDIsInside(dst, x + c, y + row) || !DDIsInside(src, nSrcX + c, nSrcY + row)) {
                continue;
            }
            DWORD dw = DDReadPixel(src, nSrcX + c, nSrcY + row);
            if (bKeyed && DDIsTransparentPixel(r, src.nBytes, dw)) {
                continue;
            }
            DWORD dwOut = r.bDirect3D
                ? TintDirect3D(r, dst.nBytes, ApplyPairAdd(r, dst.nBytes, dw), e, nStrength)
                : TintDirectDraw(r, dst.nBytes, dw, DDReadPixel(dst, x + c, y + row), e, nColour, nStrength,
                                 lpBlendTable);
            DDWritePixel(dst, x + c, y + row, dwOut);
        }
    }
}

bool DDTintBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
               int nSrcY, int nKeyFlag, const PALETTEENTRY* lpPalette, const BYTE* lpBlendTable, int nColour,
               int nStrength, const int* lpColorPair)
{
    if ((lpDTCon ? nStrength <= 0 : nStrength == 0) || !lpDst || !lpSrc || !lpPalette) {
        return true;
    }
    if (lpDTCon) {
        int nSrcW = nWidth, nSrcH = nHeight;
        DDAdjustMirrorRect(lpSrc, &nSrcX, &nSrcY, &nSrcW, &nSrcH);
        DDRedirectEffectPair(&lpDst, &lpSrc);
        if (DDHasTexturePath(lpDst, lpSrc)) {
            const PALETTEENTRY& e = lpPalette[nColour & 255];
            const DWORD dwFactor = (DWORD)DeviceWeight(nStrength) << 24 | (DWORD)e.peRed << 16
                                 | (DWORD)e.peGreen << 8 | e.peBlue;
            DDQUADVERTEX aQuad[4];
            DDEffectRectQuad(aQuad, lpSrc, x, y, nWidth, nHeight, nSrcX, nSrcY, nSrcW, nSrcH, 0xFFFFFFFF);
            DDDrawEffectQuad(lpDst, lpSrc, aQuad, [dwFactor](IDirect3DDevice9* lpDevice) {
                lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, dwFactor);
                lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_BLENDFACTORALPHA);
                lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
                lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
                lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
                lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
            });
            return true;
        }
    }
    cEffectLock lock;
    if (!lock.Lock(lpDst, lpSrc)) {
        return false;
    }
    DDTintKernel(DDCurrentPixelRules(lpDst, lpColorPair), lock.Dst(), x, y, nWidth, nHeight, lock.Src(), nSrcX,
                 nSrcY, nKeyFlag == 1, lpPalette, lpBlendTable, nColour, nStrength);
    return true;
}
