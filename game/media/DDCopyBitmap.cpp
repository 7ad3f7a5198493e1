#include "framework/Base.h"
#include "game/media/DDSurface.h"

#include "framework/Log.h"
#include "game/media/DDBitmapFile.h"
#include "game/media/DDContext.h"
#include "game/media/DDMessages.h"

namespace {

// Where column (or row) n of the picture goes when frames of size nFrame are
// mirrored one by one; -1 past the last whole frame. nFrame 0: no mirroring.
int MirroredIndex(int n, int nFrame, int nCount)
{
    if (nFrame <= 0) {
        return n;
    }
    if (n >= (nCount / nFrame) * nFrame) {
        return -1;
    }
    return (n / nFrame) * nFrame + nFrame - 1 - n % nFrame;
}

void CopyIndices(cSurfaceLock& lock, const cBitmapFile& bmp, int nMirrorW, int nMirrorH)
{
    for (int y = 0; y < bmp.Height(); y++) {
        int dy = MirroredIndex(y, nMirrorH, bmp.Height());
        for (int x = 0; x < bmp.Width() && dy >= 0; x++) {
            int dx = MirroredIndex(x, nMirrorW, bmp.Width());
            if (dx >= 0) {
                lock.Row(dy)[dx] = bmp.Row(y)[x];
            }
        }
    }
}

// A 24- or 32-bit colour in the 16-bit display format; no opaque colour may
// turn into the transparent value.
WORD ConvertTo16(const BYTE* lpBGR)
{
    const DDPIXELFORMAT_INFO& f = g_SurfaceFormat;
    const RGBTRIPLE& key = g_lpDDCon->rgbTransmit16;
    WORD wKey = (WORD)g_DD.dwTransparent;
    if (lpBGR[0] == key.rgbtBlue && lpBGR[1] == key.rgbtGreen && lpBGR[2] == key.rgbtRed) {
        return wKey;
    }
    WORD w = (WORD)(((lpBGR[2] * f.nRMax / 255) << f.nRShift) | ((lpBGR[1] * f.nGMax / 255) << f.nGShift) |
                    ((lpBGR[0] * f.nBMax / 255) << f.nBShift));
    if (w == wKey) {
        bool bBlueFull = ((w >> f.nBShift) & f.nBMax) == f.nBMax;
        w = bBlueFull ? (WORD)(w - 1) : (WORD)(w + 1);
    }
    return w;
}

void Convert16(cSurfaceLock& lock, const cBitmapFile& bmp, int nMirrorW, int nMirrorH)
{
    for (int y = 0; y < bmp.Height(); y++) {
        int dy = MirroredIndex(y, nMirrorH, bmp.Height());
        for (int x = 0; x < bmp.Width() && dy >= 0; x++) {
            int dx = MirroredIndex(x, nMirrorW, bmp.Width());
            if (dx >= 0) {
                ((WORD*)lock.Row(dy))[dx] = ConvertTo16(bmp.Pixel(x, y));
            }
        }
    }
}

bool LockMatching(cSurfaceLock& lock, DDSURFACEDATA* lpSD, const cBitmapFile& bmp, const char* lpPath)
{
    if (!lock.Lock(lpSD)) {
        return false;
    }
    if (bmp.Width() != lpSD->nWidth || bmp.Height() != lpSD->nHeight) {
        WriteLogAndTrace("CopyBitmap Err %s Surface(%d,%d) Bmp(%d,%d)", lpPath, lpSD->nWidth, lpSD->nHeight,
                         bmp.Width(), bmp.Height());
        lock.Unlock();
        return false;
    }
    return true;
}

// GDI copy: the whole picture, or frame by frame with a negative size.
void CopyByGdi(DDSURFACEDATA* lpSD, const cBitmapFile& bmp, int nMirrorW, int nMirrorH)
{
    cSurfaceDC dst(lpSD->lpDD->lpSurface);
    if (!dst) {
        return;
    }
    HDC hDst = dst.Get();
    cMemoryDC src(CreateCompatibleDC(hDst));
    HDC hSrc = src.Get();
    cSelectObject select(hSrc, bmp.Handle());
    int nW = bmp.Width(), nH = bmp.Height();
    if (!nMirrorW && !nMirrorH) {
        BitBlt(hDst, 0, 0, nW, nH, hSrc, 0, 0, SRCCOPY);
    } else {
        int fw = nMirrorW ? nMirrorW : nW;
        int fh = nMirrorH ? nMirrorH : nH;
        for (int fy = 0; fy + fh <= nH; fy += fh) {
            for (int fx = 0; fx + fw <= nW; fx += fw) {
                // A mirrored destination starts at the frame's last pixel.
                int dx = nMirrorW ? fx + fw - 1 : fx;
                int dy = nMirrorH ? fy + fh - 1 : fy;
                StretchBlt(hDst, dx, dy, nMirrorW ? -fw : fw, nMirrorH ? -fh : fh, hSrc, fx, fy, fw, fh, SRCCOPY);
            }
        }
    }
}

} // namespace

BOOL CopyBitmap(DDSURFACEDATA* lpSD, const char* lpPath, int nBpp, int bIndexMap, int nMirrorWidth,
                int nMirrorHeight)
{
    if (lpDTCon || !lpPath || !*lpPath) {
        return TRUE;
    }
    if (!lpSD || !lpSD->lpDD || !lpSD->lpDD->lpSurface) {
        return FALSE;
    }
    cBitmapFile bmp;
    if (!bmp.Load(lpPath)) {
        return FALSE;
    }
    cSurfaceLock lock;
    if (nBpp == 8 && bmp.BitCount() == 8) {
        if (LockMatching(lock, lpSD, bmp, lpPath)) {
            CopyIndices(lock, bmp, nMirrorWidth, nMirrorHeight);
        }
    } else if (nBpp == 16 && (bmp.BitCount() == 24 || bmp.BitCount() == 32) && g_lpDDCon) {
        if (LockMatching(lock, lpSD, bmp, lpPath)) {
            Convert16(lock, bmp, nMirrorWidth, nMirrorHeight);
        }
    } else {
        CopyByGdi(lpSD, bmp, nMirrorWidth, nMirrorHeight);
    }
    lock.Unlock();
    lpSD->nWidth = bmp.Width();
    lpSD->nHeight = bmp.Height();
    lpSD->nMirrorWidth = nMirrorWidth;
    lpSD->nMirrorHeight = nMirrorHeight;
    lstrcpynA(lpSD->szFile, lpPath, sizeof(lpSD->szFile));
    bmp.Free();
    BYTE** lpSlot = lpSD->IndexMapSlot();
    if (bIndexMap && nBpp > 8) {
        return DDBuildIndexMap(lpSlot, lpSD);
    }
    delete[] *lpSlot;
    *lpSlot = nullptr;
    return TRUE;
}

// The device copy of the source frames, done through the locks: every whole
// frame of the source lands reversed on the same place of the destination.
BOOL CreateMirror(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, int nMirrorWidth, int nMirrorHeight)
{
    if (!lpDTCon || nMirrorWidth == 0 || nMirrorHeight != 0) {
        return TRUE;
    }
    cSurfaceLock dst, src;
    if (!dst.Lock(lpDst)) {
        return FALSE;
    }
    if (!src.Lock(lpSrc)) {
        return FALSE;
    }
    int nW = std::min(lpDst->nAllocWidth, dst.Pitch());
    for (int y = 0; y < lpDst->nAllocHeight; y++) {
        for (int x = 0; x < nW; x++) {
            dst.SetPixel(x, y, lpDTCon->dwKeyClear);
        }
    }
    int nH = std::min(lpSrc->nHeight, lpDst->nAllocHeight);
    int nCopyW = std::min(lpSrc->nWidth, nW);
    for (int y = 0; y < nH; y++) {
        for (int x = 0; x < nCopyW; x++) {
            int dx = MirroredIndex(x, nMirrorWidth, lpSrc->nWidth);
            if (dx >= 0 && dx < nW) {
                dst.SetPixel(dx, y, src.Pixel(x, y));
            }
        }
    }
    return TRUE;
}
