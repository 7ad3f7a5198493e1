// The program's own reading of a BMP file's pixels, to check what the
// platform's decoders make of the same file: 1, 4, 8, 16, 24 and 32 bits a
// pixel, uncompressed or with bit-field masks, stored bottom-up or top-down.
#pragma once
#include "framework/Base.h"

struct BMPPIXELS {
    int nWidth = 0;
    int nHeight = 0;
    int nBits = 0; // a pixel's bits in the file
    // 0x00RRGGBB of each pixel, rows from the top.
    std::vector<DWORD> vRgb;
    DWORD At(int x, int y) const { return vRgb[(size_t)y * nWidth + x]; }
};

// FALSE when the file cannot be read, is damaged, or is of a kind the
// program does not read (run-length coded, for one); *lpPixels is then empty.
BOOL DecodeBmpFile(const char* lpPath, BMPPIXELS* lpPixels);

// 0x00RRGGBB of pixel (x, y) of a DIB section (rows as it stores them,
// its colour table for 8 bits or fewer): what the platform decoded.
DWORD DibSectionPixel(const DIBSECTION& ds, const RGBQUAD* lpTable, int x, int y);

// The 8-bit value of channel mask m of a pixel value (0 without a mask).
DWORD MaskedChannel(DWORD dwPixel, DWORD dwMask);

// Whether colour a (0x00RRGGBB, or with alpha) that the platform decoded
// matches b of a file pixel of nBits bits: exactly, or for 16-bit pixels
// within 8 a channel (the platform may widen their 5- and 6-bit channels
// another way, or keep 5 bits of a 6-bit one).
bool ColoursMatch(DWORD a, DWORD b, int nBits);
