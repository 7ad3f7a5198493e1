#include "framework/Base.h"
#include "framework/MessageBox.h"
#include "game/media/DDSurface.h"

#include "framework/Log.h"
#include "framework/Report.h"
#include <cstring>
#include "game/media/DDBitmapFile.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/media/DDLock.h"
#include "game/media/DDMessages.h"

namespace {

int Widen(int nValue, int nMax)
{
    return nMax ? nValue * 255 / nMax : 0;
}

bool EntryMatches(const PALETTEENTRY& pe, DWORD dwPixel, int nBpp, bool bKeyed)
{
    const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
    if (nBpp == 16) {
        if (!lpDTCon) {
            return DDPalToRGB16(&pe) == (WORD)dwPixel;
        }
        (void)bKeyed;
        return pe.peRed == Widen((dwPixel >> f.nRShift) & f.nRMax, f.nRMax) &&
               pe.peGreen == Widen((dwPixel >> f.nGShift) & f.nGMax, f.nGMax) &&
               pe.peBlue == Widen((dwPixel >> f.nBShift) & f.nBMax, f.nBMax);
    }
    return pe.peRed == ((dwPixel >> 16) & 0xFF) && pe.peGreen == ((dwPixel >> 8) & 0xFF) &&
           pe.peBlue == (dwPixel & 0xFF);
}

} // namespace

// Pixels whose colour is in no entry map to 0.
BOOL DDBuildIndexMap(BYTE** lpSlot, DDSURFACEDATA* lpSD)
{
    if (!lpSlot || !lpSD) {
        return FALSE;
    }
    cSurfaceLock lock;
    if (!lock.Lock(lpSD)) {
        OutOfMemory();
        return FALSE;
    }
    delete[] *lpSlot;
    size_t nSize = (size_t)lpSD->nAllocHeight * lock.Pitch();
    BYTE* lpMap = new BYTE[std::max<size_t>(nSize, 1)]();
    bool bKeyed = lpDTCon && lpSD->lpDT && lpSD->lpDT->bColorKey;
    for (int y = 0; y < lpSD->nHeight; y++) {
        for (int x = 0; x < lpSD->nWidth; x++) {
            DWORD dwPixel = lock.Pixel(x, y);
            BYTE& nIndex = lpMap[(size_t)y * lock.Pitch() + x];
            if (g_DD.nBpp == 16 && bKeyed && dwPixel == 0) {
                continue;
            }
            for (int i = 0; i < 256; i++) {
                if (EntryMatches(g_DD.Palette[i], dwPixel, g_DD.nBpp, bKeyed)) {
                    nIndex = (BYTE)i;
                    break;
                }
            }
        }
    }
    *lpSlot = lpMap;
    return TRUE;
}

BOOL DDLoadPaletteFromFile(PALETTEENTRY* lpPalette, const char* lpPath)
{
    cBitmapFile bmp;
    if (!bmp.Load(lpPath)) {
        return FALSE;
    }
    // Only 8-bit DirectDraw takes its colours from the colour table alone;
    // every other mode reads them from the picture's pixels below (Direct3D
    // keeps the table's colours where that read fails).
    bool bHandled = false;
    if (bmp.BitCount() == 8 && (lpDTCon || g_DD.nBpp == 8)) {
        RGBQUAD table[256] = {};
        int n = bmp.ColorTable(table, 256);
        for (int i = 0; i < n; i++) {
            BYTE flags = 255;
            if (!lpDTCon) {
                flags = (i < 10 || i >= 246) ? PC_EXPLICIT : PC_RESERVED;
            }
            lpPalette[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, flags};
        }
        bHandled = !lpDTCon;
    }
    bmp.Free();
    if (g_DD.nBpp == 8) {
        if (g_lpDDCon && g_DD.lpPalette) {
            g_DD.lpPalette->SetEntries(0, 0, 256, lpPalette);
        }
        return TRUE;
    }
    if (!bHandled && (g_DD.nBpp == 16 || g_DD.nBpp == 24 || g_DD.nBpp == 32)) {
        DDSURFACEDATA tmp;
        if (DDCreateSurfaceFromFile(&tmp, lpPath, 0, g_DD.nBpp, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0) == DDLOAD_OK) {
            DDSetPalette_UnPal(lpPalette, &tmp);
        }
        DDReleaseSurface(&tmp);
    }
    return TRUE;
}

BOOL DDSetTransmit(const char* lpPath)
{
    DDSURFACEDATA tmp;
    if (DDCreateSurfaceFromFile(&tmp, lpPath, 0, g_DD.nBpp, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0) != DDLOAD_OK) {
        WriteTraceF("%s 作成失敗！", lpPath);
        return FALSE;
    }
    cSurfaceLock lock;
    if (!lock.Lock(&tmp)) {
        WriteTraceF("Lock 失敗！");
        return FALSE;
    }
    DWORD dwFirst = lock.Pixel(0, 0);
    if (lpDTCon) {
        if (g_DD.nBpp == 32) {
            DDSetTransmit((BYTE)(dwFirst >> 16), (BYTE)(dwFirst >> 8), (BYTE)dwFirst);
        } else if (g_DD.nBpp == 16) {
            g_DD.dwTransparent = dwFirst;
            cBitmapFile bmp;
            RGBQUAD entry0 = {};
            if (bmp.Load(lpPath) && bmp.BitCount() == 8 && bmp.ColorTable(&entry0, 1) == 1) {
                lpDTCon->rgbTransmit16 = RGBTRIPLE{entry0.rgbBlue, entry0.rgbGreen, entry0.rgbRed};
            }
            const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
            DDSetTransmit((BYTE)((dwFirst >> f.nRShift) & f.nRMax), (BYTE)((dwFirst >> f.nGShift) & f.nGMax),
                          (BYTE)((dwFirst >> f.nBShift) & f.nBMax));
            WriteTraceF("SetTrans(filename) lpDTCon->wTransmit_16 = (%x)", lpDTCon->wTransmit_16);
        }
        return TRUE;
    }
    g_DD.dwTransparent = dwFirst;
    if (lock.BitDepth() == 32 && g_lpDDCon) {
        const BYTE* p = lock.Row(0);
        g_lpDDCon->rgbTransmit = RGBTRIPLE{p[0], p[1], p[2]};
    }
    return TRUE;
}

void DDSetTransmit(BYTE cbRed, BYTE cbGreen, BYTE cbBlue)
{
    const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
    if (lpDTCon) {
        lpDTCon->rgbTransmit = RGBTRIPLE{cbBlue, cbGreen, cbRed};
        WriteTraceF("SetTrans lpDTCon->rgbTransmit.rgbtRed = %d,lpDTCon->rgbTransmit.rgbtGreen = "
                    "%d,lpDTCon->rgbTransmit.rgbtBlue = %d",
                    cbRed, cbGreen, cbBlue);
        if (g_DD.nBpp != 32 && g_DD.nBpp != 16) {
            return;
        }
        lpDTCon->dwKeyClear = 0;
        lpDTCon->dwTransmitARGB = 0xFF000000u | ((DWORD)cbRed << 16) | ((DWORD)cbGreen << 8) | cbBlue;
        lpDTCon->wTransmit_16 = 0;
        lpDTCon->wTransmitBack_16 = 0;
        if (g_DD.nBpp == 32) {
            g_DD.dwTransparent = 0;
        } else {
            lpDTCon->wTransmitBack_16 = (WORD)(((cbRed & f.nRMax) << f.nRShift) | ((cbGreen & f.nGMax) << f.nGShift) |
                                               ((cbBlue & f.nBMax) << f.nBShift) | ((f.nAMax & 1) << f.nAShift));
        }
        return;
    }
    if (g_DD.nBpp == 32) {
        g_DD.dwTransparent = ((DWORD)cbRed << 16) | ((DWORD)cbGreen << 8) | cbBlue;
        if (g_lpDDCon) {
            g_lpDDCon->rgbTransmit = RGBTRIPLE{cbBlue, cbGreen, cbRed};
        }
    } else if (g_DD.nBpp == 16) {
        WORD w = (WORD)(((cbRed * f.nRMax / 255) << f.nRShift) | ((cbGreen * f.nGMax / 255) << f.nGShift) |
                        ((cbBlue * f.nBMax / 255) << f.nBShift));
        g_DD.dwTransparent = w;
        WriteTraceF("※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！");
        DebugErrorBox("Tr %d RGB32(%d,%d,%d) -> RGB16(%d,%d,%d)", w, cbRed, cbGreen, cbBlue,
                        Widen((w >> f.nRShift) & f.nRMax, f.nRMax), Widen((w >> f.nGShift) & f.nGMax, f.nGMax),
                        Widen((w >> f.nBShift) & f.nBMax, f.nBMax));
    }
}

BYTE g_by8BitColorTable[65536];

