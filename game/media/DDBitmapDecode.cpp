#include "framework/Base.h"
#include "game/media/DDBitmapDecode.h"

#include "framework/ScopedHandle.h"

namespace {

// Larger pictures are not the game's.
const int MAX_SIDE = 16384;
const long MAX_FILE = 256L * 1024 * 1024;

DWORD U32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((DWORD)p[3] << 24); }
WORD U16(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }

// What the headers say of the pixels.
struct BMPLAYOUT {
    int nWidth, nHeight, nBits;
    bool bTopDown;
    DWORD dwMask[3]; // red, green, blue
    std::vector<RGBQUAD> vTable;
    size_t nOffBits, nStride;
};

bool ReadFile(const char* lpPath, std::vector<BYTE>& v)
{
    cStdFile file(fopen(lpPath, "rb"));
    if (!file.IsValid() || fseek(file.Get(), 0, SEEK_END) != 0) {
        return false;
    }
    long nSize = ftell(file.Get());
    if (nSize < 26 || nSize > MAX_FILE || fseek(file.Get(), 0, SEEK_SET) != 0) {
        return false;
    }
    v.resize((size_t)nSize);
    return fread(v.data(), 1, v.size(), file.Get()) == v.size();
}

void DefaultMasks(BMPLAYOUT& l)
{
    if (l.nBits == 16) {
        l.dwMask[0] = 0x7C00, l.dwMask[1] = 0x03E0, l.dwMask[2] = 0x001F;
    } else {
        l.dwMask[0] = 0xFF0000, l.dwMask[1] = 0x00FF00, l.dwMask[2] = 0x0000FF;
    }
}

bool ReadLayout(const std::vector<BYTE>& v, BMPLAYOUT& l)
{
    const BYTE* p = v.data();
    const DWORD nInfo = U32(p + 14);
    if (p[0] != 'B' || p[1] != 'M' || nInfo < 40 || nInfo > v.size() - 14) {
        return false;
    }
    const int nHeight = (int)U32(p + 22);
    l.nWidth = (int)U32(p + 18);
    l.bTopDown = nHeight < 0;
    l.nHeight = nHeight < 0 ? -nHeight : nHeight;
    l.nBits = U16(p + 28);
    const DWORD nCompression = U32(p + 30);
    if (l.nWidth <= 0 || l.nWidth > MAX_SIDE || l.nHeight <= 0 || l.nHeight > MAX_SIDE || U16(p + 26) != 1) {
        return false;
    }
    DefaultMasks(l);
    if (nCompression == BI_BITFIELDS && (l.nBits == 16 || l.nBits == 32)) {
        // The masks follow a 40-byte header, or lie inside a longer one.
        if (14 + 40 + 12 > v.size()) {
            return false;
        }
        for (int i = 0; i < 3; i++) {
            l.dwMask[i] = U32(p + 14 + 40 + 4 * i);
        }
    } else if (nCompression != BI_RGB) {
        return false;
    }
    if (l.nBits <= 8) {
        DWORD nUsed = U32(p + 46);
        const DWORD nMax = 1u << l.nBits;
        const DWORD nColours = nUsed == 0 || nUsed > nMax ? nMax : nUsed;
        const size_t nAt = 14 + nInfo + (nCompression == BI_BITFIELDS && nInfo == 40 ? 12 : 0);
        if (nAt + 4 * (size_t)nColours > v.size()) {
            return false;
        }
        l.vTable.resize(nMax, RGBQUAD{});
        memcpy(l.vTable.data(), p + nAt, 4 * (size_t)nColours);
    } else if (l.nBits != 16 && l.nBits != 24 && l.nBits != 32) {
        return false;
    }
    l.nOffBits = U32(p + 10);
    l.nStride = ((size_t)l.nWidth * l.nBits + 31) / 32 * 4;
    return l.nOffBits <= v.size() && (v.size() - l.nOffBits) / l.nStride >= (size_t)l.nHeight;
}

// The pixel value at column x of a row, of nBits bits.
DWORD RawPixel(const BYTE* lpRow, int x, int nBits)
{
    switch (nBits) {
    case 1: return (lpRow[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (lpRow[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
    case 8: return lpRow[x];
    case 16: return U16(lpRow + 2 * x);
    case 24: return lpRow[3 * x] | (lpRow[3 * x + 1] << 8) | (lpRow[3 * x + 2] << 16);
    default: return U32(lpRow + 4 * x);
    }
}

DWORD Rgb(DWORD dwRaw, int nBits, const DWORD* lpMask, const RGBQUAD* lpTable)
{
    if (nBits <= 8) {
        const RGBQUAD& q = lpTable[dwRaw];
        return ((DWORD)q.rgbRed << 16) | ((DWORD)q.rgbGreen << 8) | q.rgbBlue;
    }
    if (nBits == 24) {
        return dwRaw;
    }
    return (MaskedChannel(dwRaw, lpMask[0]) << 16) | (MaskedChannel(dwRaw, lpMask[1]) << 8)
           | MaskedChannel(dwRaw, lpMask[2]);
}

} // namespace

DWORD MaskedChannel(DWORD dwPixel, DWORD dwMask)
{
    if (!dwMask) {
        return 0;
    }
    int nShift = 0;
    while (!(dwMask & 1)) {
        dwMask >>= 1;
        nShift++;
    }
    int nBits = 0;
    while (dwMask >> nBits & 1) {
        nBits++;
    }
    const DWORD dwValue = (dwPixel >> nShift) & dwMask;
    if (nBits >= 8) {
        return (dwValue >> (nBits - 8)) & 0xFF;
    }
    // Widened with its own top bits, as 0x1F becomes 0xFF.
    DWORD dw = 0;
    for (int nHave = 0; nHave < 8; nHave += nBits) {
        dw = (dw << nBits) | dwValue;
    }
    return (dw >> (((8 + nBits - 1) / nBits) * nBits - 8)) & 0xFF;
}

BOOL DecodeBmpFile(const char* lpPath, BMPPIXELS* lpPixels)
{
    *lpPixels = BMPPIXELS();
    std::vector<BYTE> v;
    BMPLAYOUT l = {};
    if (!lpPath || !ReadFile(lpPath, v) || !ReadLayout(v, l)) {
        return FALSE;
    }
    lpPixels->nWidth = l.nWidth;
    lpPixels->nHeight = l.nHeight;
    lpPixels->nBits = l.nBits;
    lpPixels->vRgb.resize((size_t)l.nWidth * l.nHeight);
    for (int y = 0; y < l.nHeight; y++) {
        const int nRow = l.bTopDown ? y : l.nHeight - 1 - y;
        const BYTE* lpRow = v.data() + l.nOffBits + (size_t)nRow * l.nStride;
        for (int x = 0; x < l.nWidth; x++) {
            lpPixels->vRgb[(size_t)y * l.nWidth + x] = Rgb(RawPixel(lpRow, x, l.nBits), l.nBits, l.dwMask,
                                                           l.vTable.data());
        }
    }
    return TRUE;
}

DWORD DibSectionPixel(const DIBSECTION& ds, const RGBQUAD* lpTable, int x, int y)
{
    const int nBits = ds.dsBm.bmBitsPixel;
    const int nRow = ds.dsBmih.biHeight > 0 ? ds.dsBm.bmHeight - 1 - y : y;
    const BYTE* lpRow = (const BYTE*)ds.dsBm.bmBits + (size_t)nRow * ds.dsBm.bmWidthBytes;
    DWORD dwMask[3] = { 0xFF0000, 0x00FF00, 0x0000FF };
    if (nBits == 16) {
        dwMask[0] = 0x7C00, dwMask[1] = 0x03E0, dwMask[2] = 0x001F;
    }
    if (ds.dsBmih.biCompression == BI_BITFIELDS) {
        memcpy(dwMask, ds.dsBitfields, sizeof(dwMask));
    }
    return Rgb(RawPixel(lpRow, x, nBits), nBits, dwMask, lpTable);
}

bool ColoursMatch(DWORD a, DWORD b, int nBits)
{
    const int nSlack = nBits == 16 ? 8 : 0;
    for (int nShift = 0; nShift < 32; nShift += 8) {
        if (abs((int)((a >> nShift) & 0xFF) - (int)((b >> nShift) & 0xFF)) > nSlack) {
            return false;
        }
    }
    return true;
}
