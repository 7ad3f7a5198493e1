// A bitmap file loaded as a DIB section, for the loaders of the DD layer.
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"

// The log line of a picture the platform decoded into something other than
// the file holds ("%s": the path).
extern const char* const g_lpBitmapMismatchText;

class cBitmapFile {
public:
    cBitmapFile() {}
    ~cBitmapFile() { Free(); }
    cBitmapFile(const cBitmapFile&) = delete;
    cBitmapFile& operator=(const cBitmapFile&) = delete;

    // FALSE when the file cannot be loaded as a bitmap, or, unless only its
    // size is wanted, the platform's picture is not what the file holds
    // (then with a log line).
    BOOL Load(const char* lpPath, BOOL bSizeOnly = FALSE);
    void Free();
    HBITMAP Handle() const { return m_hBmp.Get(); }
    int Width() const { return m_ds.dsBm.bmWidth; }
    int Height() const { return m_ds.dsBm.bmHeight; }
    int BitCount() const { return m_ds.dsBm.bmBitsPixel; }
    // Row y counted from the top of the picture, whichever way it is stored.
    const BYTE* Row(int y) const;
    // The blue, green, red bytes of pixel (x, y) of a 24- or 32-bit bitmap.
    const BYTE* Pixel(int x, int y) const { return Row(y) + (size_t)x * (BitCount() / 8); }
    // The colour table of an 8-bit bitmap (count entries read).
    int ColorTable(RGBQUAD* lpTable, int nMax) const;

private:
    // Whether the loaded picture holds the file's pixels, as the program
    // reads them itself.
    BOOL MatchesFile(const char* lpPath) const;

    cGdiObj<HBITMAP> m_hBmp;
    DIBSECTION m_ds = {};
};
