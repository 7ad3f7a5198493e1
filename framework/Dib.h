// The drawing surface of both programs: a DIB section with its own memory DC,
// an optional mask of the same size for transparent blitting, a pen and a
// font; and the BMP loader. Pixels are stored top-down; rows are
// GetStride() bytes apart (the section's 4-byte aligned stride).
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"

// The program-wide palette that every 8-bit image uses.
struct DIBPALETTE {
    RGBQUAD rgbEntries[256];
    RGBQUAD rgbTransparent;     // transparent colour of 8-bit images
    int nTransparentIndex;      // its palette index
    int nMaskIndex;             // written into 8-bit masks for opaque pixels
    DWORD dwTransparentColor;   // transparent colour of 24/32-bit images, 0x00RRGGBB
};
extern DIBPALETTE g_DibPalette;

BOOL LoadPalette(const char* lpPath);
// Reads a BMP file's colour table (at most 256 entries) into lpPalette.
BOOL ReadBmpPalette(RGBQUAD* lpPalette, const char* lpPath);
void SetTransparentIndex(RGBQUAD rgb);
void SetMaskIndex(BYTE nBlue, BYTE nGreen, BYTE nRed);
void SetTransparentColor(DWORD dwColor);

// The parameter block of cDib::LoadBmpEx.
struct cBmpLoadParam {
    char m_szPath[MAX_PATH];
    int m_nBitCount;        // for the blank image "E"
    int m_bMask;            // for the blank image "E"; also makes a mask on load
    int m_nCellWidth;
    int m_nCellHeight;
    int m_nWidth;           // for "E"
    int m_nHeight;          // for "E"
    int m_nReduction;       // below 1 means 1
    int m_nWidthMultiple;
    int m_nHeightMultiple;
};

// Characters before the first "\n" or the end.
int LineLength(const char* lpText);

class cDib {
public:
    cDib();
    ~cDib();
    cDib(const cDib&) = delete;
    cDib& operator=(const cDib&) = delete;

    BOOL Create(int nWidth, int nHeight, int nBitCount, BOOL bMask, int nReserved1 = 0, int nReserved2 = 0);
    BOOL LoadBmp(const char* lpPath, int nBitCount, BOOL bMask, int nCellWidth, int nCellHeight, int nReduction,
                 int nWidthMultiple, int nHeightMultiple);
    BOOL LoadBmpEx(const cBmpLoadParam* lpParam);
    void Release();

    void Blt(int x, int y, int nWidth, int nHeight, const cDib* lpSrc, int nSrcX, int nSrcY, BOOL bNoMask);
    void StretchBlt(int x, int y, int nWidth, int nHeight, const cDib* lpSrc, int nSrcX, int nSrcY, int nSrcWidth,
                    int nSrcHeight, BOOL bNoMask);
    void Clear(COLORREF color);
    void ClearRgb(BYTE nBlue, BYTE nGreen, BYTE nRed);
    void FillRows(int x, int nIgnored, int nRight, int nRows, COLORREF color);
    BOOL CreateFont(const char* lpFace, int nWidth, int nHeight);
    void Text(int x, int y, const char* lpText, COLORREF color, int nBkMode);
    void Printf(int x, int y, const char* lpFormat, ...) __attribute__((format(printf, 4, 5)));
    BOOL SetPen(int nStyle, int nWidth, COLORREF color);
    BOOL DeletePen();
    void Line(int x1, int y1, int x2, int y2);
    void FrameRect(int x, int y, int nWidth, int nHeight);
    void Grid(int x, int y, int nWidth, int nHeight, int nCellX, int nCellY, COLORREF color);

    HDC GetDC() const { return m_hDC.Get(); }
    HDC GetMaskDC() const { return m_hMaskDC.Get(); }
    BYTE* GetBits() const { return m_lpBits; }
    BYTE* GetMaskBits() const { return m_lpMaskBits; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetCellWidth() const { return m_nCellWidth; }
    int GetCellHeight() const { return m_nCellHeight; }
    int GetBitCount() const { return m_Bitmap.bmBitsPixel; }
    int GetStride() const { return m_Bitmap.bmWidthBytes; }
    // The address of pixel (x, y) of the image or the mask.
    BYTE* PixelAt(int x, int y) const { return m_lpBits + y * GetStride() + x * (GetBitCount() / 8); }
    BYTE* MaskPixelAt(int x, int y) const { return m_lpMaskBits + y * GetStride() + x * (GetBitCount() / 8); }

private:
    // Takes over the image and mask of another surface (the font and pen stay).
    void TakeImage(cDib& other);
    void ReleaseImage(cMemoryDC& hDC, cGdiObj<HBITMAP>& hBitmap, HBITMAP& hOldBitmap, BYTE*& lpBits);
    void FlipRect(int x, int y, int nWidth, int nHeight, BOOL bHorizontal, BOOL bVertical);
    void MirrorCells();
    void MakeMask();

    cMemoryDC m_hDC;
    cGdiObj<HBITMAP> m_hBitmap;
    HBITMAP m_hOldBitmap;
    BITMAP m_Bitmap;
    BYTE* m_lpBits;
    int m_nWidth;
    int m_nHeight;
    int m_nCellWidth;
    int m_nCellHeight;
    cGdiObj<HFONT> m_hFont;
    cMemoryDC m_hMaskDC;
    cGdiObj<HBITMAP> m_hMaskBitmap;
    HBITMAP m_hOldMaskBitmap;
    BYTE* m_lpMaskBits;
    cGdiObj<HPEN> m_hPen;
    HPEN m_hOldPen;
    DWORD m_dwReserved[2];

    friend class cBmpReader;
};
