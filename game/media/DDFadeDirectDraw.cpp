// The DirectDraw body of the fades: the saved screen blended toward a colour,
// or in 8 bits the palette.
#include "framework/Base.h"
#include "game/media/DDFadeModes.h"

#include "framework/Log.h"
#include "game/media/DDBlit.h"
#include "game/media/DDEffects.h"

namespace {

// c of 0 … nMax widened to 0 … 255, blended toward the colour, narrowed back.
DWORD FadeChannel(DWORD dwPixel, int nShift, int nMax, int nColour, int nLevel)
{
    if (nMax <= 0) {
        return 0;
    }
    int c = (int)((dwPixel >> nShift) & (DWORD)nMax) * 255 / nMax;
    int r = (nColour * (256 - nLevel) + nLevel * c) >> 8;
    return (DWORD)(r * nMax / 255) << nShift;
}

} // namespace

void DDFadeKernel(BYTE* lpDst, int nDstPitch, const BYTE* lpSrc, int nSrcPitch, int nWidth, int nHeight, int nBytes,
                  const DDPIXELFORMAT_INFO& f, int nLevel, int nRed, int nGreen, int nBlue)
{
    nLevel = std::max(0, std::min(nLevel, 256));
    const int u = 256 - nLevel;
    for (int y = 0; y < nHeight; y++) {
        BYTE* lpOut = lpDst + (size_t)y * nDstPitch * nBytes;
        const BYTE* lpIn = lpSrc + (size_t)y * nSrcPitch * nBytes;
        for (int x = 0; x < nWidth; x++) {
            if (nBytes == 2) {
                DWORD s = ((const WORD*)lpIn)[x];
                ((WORD*)lpOut)[x] = (WORD)(FadeChannel(s, f.nRShift, f.nRMax, (BYTE)nRed, nLevel) |
                                           FadeChannel(s, f.nGShift, f.nGMax, (BYTE)nGreen, nLevel) |
                                           FadeChannel(s, f.nBShift, f.nBMax, (BYTE)nBlue, nLevel));
            } else if (nBytes == 4) {
                const BYTE* s = lpIn + 4 * x;
                BYTE* d = lpOut + 4 * x;
                d[2] = (BYTE)(((BYTE)nRed * u + nLevel * s[2]) >> 8);
                d[1] = (BYTE)(((BYTE)nGreen * u + nLevel * s[1]) >> 8);
                d[0] = (BYTE)(((BYTE)nBlue * u + nLevel * s[0]) >> 8);
            }
        }
    }
}

int DDFade_UnPal(DDSURFACEDATA* lpDst, int nLevel, int nRed, int nGreen, int nBlue, DDSURFACEDATA* lpSrc)
{
    if (lpDTCon) {
        WriteTraceF("D3DではDDFade_UnPalは未対応");
        return 1;
    }
    cSurfaceLock dst, src;
    if (!lpDst || !lpSrc || !dst.Lock(lpDst) || !src.Lock(lpSrc)) {
        return 0;
    }
    const int nBytes = dst.BytesPerPixel();
    if (nBytes != src.BytesPerPixel() || (nBytes != 2 && nBytes != 4)) {
        return 1;
    }
    // The source is read at the destination's coordinates, as far as it reaches.
    const int nWidth = std::min(lpDst->nWidth, lpSrc->nWidth);
    const int nHeight = std::min(lpDst->nHeight, lpSrc->nHeight);
    DDFadeKernel(dst.Bits(), dst.Pitch(), src.Bits(), src.Pitch(), nWidth, nHeight, nBytes, g_SurfaceFormat, nLevel,
                 nRed, nGreen, nBlue);
    return 1;
}

void DDFadeScreenDirectDraw(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nLevel, int nRed, int nGreen,
                            int nBlue, const PALETTEENTRY* lpSource, bool bSave)
{
    if (bSave && g_DD.nBpp != 8) {
        DDBltFast(&DDWorkSD, 0, 0, DDWorkSD.nWidth, DDWorkSD.nHeight, &BackBuffer, 0, 0, 0);
    }
    if (g_DD.nBpp == 8) {
        DDBlendPalette(lpPalette, nFirst, nLast, nLevel, nRed, nGreen, nBlue, lpSource);
        int nFrom = std::max(0, std::min(nFirst, 255));
        int nTo = std::max(nFrom, std::min(nLast, 255));
        if (g_DD.lpPalette) {
            g_DD.lpPalette->SetEntries(0, nFrom, nTo - nFrom + 1, lpPalette + nFrom);
        }
    } else if (g_DD.nBpp == 16 || g_DD.nBpp == 24 || g_DD.nBpp == 32) {
        DDFade_UnPal(&BackBuffer, nLevel, nRed, nGreen, nBlue, &DDWorkSD);
    }
}
