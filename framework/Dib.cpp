#include "framework/Base.h"
#include "framework/Dib.h"
#include "framework/MessageBox.h"

DIBPALETTE g_DibPalette = {};

namespace {
// Larger sections are refused rather than attempted.
const int MAX_DIB_SIDE = 16384;
const int TEXT_LINE_HEIGHT = 20;

struct DIBINFO256 {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

BOOL CreateSection(int nWidth, int nHeight, int nBitCount, cMemoryDC& hDC, cGdiObj<HBITMAP>& hBitmap, HBITMAP& hOld,
                   BYTE*& lpBits)
{
    DIBINFO256 info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = (WORD)nBitCount;
    info.bmiHeader.biCompression = BI_RGB;
    if (nBitCount == 8) {
        memcpy(info.bmiColors, g_DibPalette.rgbEntries, sizeof(info.bmiColors));
        info.bmiColors[0] = RGBQUAD{ 0, 0, 0, 0 };
        info.bmiColors[255] = RGBQUAD{ 255, 255, 255, 0 };
        info.bmiHeader.biClrUsed = 256;
    }
    void* lpNewBits = nullptr;
    cGdiObj<HBITMAP> hNewBitmap(CreateDIBSection(nullptr, (BITMAPINFO*)&info, DIB_RGB_COLORS, &lpNewBits, nullptr, 0));
    if (!hNewBitmap) {
        return FALSE;
    }
    cMemoryDC hNewDC(CreateCompatibleDC(nullptr));
    if (!hNewDC) {
        return FALSE;
    }
    hOld = (HBITMAP)SelectObject(hNewDC.Get(), hNewBitmap.Get());
    lpBits = (BYTE*)lpNewBits;
    PatBlt(hNewDC.Get(), 0, 0, nWidth, nHeight, WHITENESS);
    // The bits are written directly next: let the fill land first.
    GdiFlush();
    hDC = std::move(hNewDC);
    hBitmap = std::move(hNewBitmap);
    return TRUE;
}

} // namespace

void SetTransparentIndex(RGBQUAD rgb)
{
    g_DibPalette.rgbTransparent = rgb;
    for (int i = 0; i < 256; i++) {
        const RGBQUAD& e = g_DibPalette.rgbEntries[i];
        if (e.rgbBlue == rgb.rgbBlue && e.rgbGreen == rgb.rgbGreen && e.rgbRed == rgb.rgbRed) {
            g_DibPalette.nTransparentIndex = i;
            return;
        }
    }
}

void SetMaskIndex(BYTE nBlue, BYTE nGreen, BYTE nRed)
{
    for (int i = 0; i < 256; i++) {
        const RGBQUAD& e = g_DibPalette.rgbEntries[i];
        if (e.rgbBlue == nBlue && e.rgbGreen == nGreen && e.rgbRed == nRed) {
            g_DibPalette.nMaskIndex = i;
            return;
        }
    }
}

void SetTransparentColor(DWORD dwColor)
{
    g_DibPalette.dwTransparentColor = dwColor & 0xFFFFFF;
}

int LineLength(const char* lpText)
{
    const char* lpEnd = strchr(lpText, '\n');
    return lpEnd ? (int)(lpEnd - lpText) : (int)strlen(lpText);
}

cDib::cDib()
    : m_hOldBitmap(nullptr), m_Bitmap(), m_lpBits(nullptr), m_nWidth(0), m_nHeight(0), m_nCellWidth(0),
      m_nCellHeight(0), m_hOldMaskBitmap(nullptr), m_lpMaskBits(nullptr), m_hOldPen(nullptr), m_dwReserved()
{
}

cDib::~cDib()
{
    DeletePen();
    Release();
}

BOOL cDib::Create(int nWidth, int nHeight, int nBitCount, BOOL bMask, int, int)
{
    if (nWidth <= 0 || nHeight <= 0 || nWidth > MAX_DIB_SIDE || nHeight > MAX_DIB_SIDE
        || (nBitCount != 8 && nBitCount != 16 && nBitCount != 24 && nBitCount != 32)) {
        return FALSE;
    }
    DeletePen();
    Release();
    if (!CreateSection(nWidth, nHeight, nBitCount, m_hDC, m_hBitmap, m_hOldBitmap, m_lpBits)) {
        return FALSE;
    }
    if (bMask && !CreateSection(nWidth, nHeight, nBitCount, m_hMaskDC, m_hMaskBitmap, m_hOldMaskBitmap, m_lpMaskBits)) {
        Release();
        return FALSE;
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    GetObjectA(m_hBitmap.Get(), sizeof(m_Bitmap), &m_Bitmap);
    return TRUE;
}

void cDib::ReleaseImage(cMemoryDC& hDC, cGdiObj<HBITMAP>& hBitmap, HBITMAP& hOldBitmap, BYTE*& lpBits)
{
    if (hDC) {
        SelectObject(hDC.Get(), hOldBitmap);
    }
    hDC.Reset();
    hBitmap.Reset();
    hOldBitmap = nullptr;
    lpBits = nullptr;
}

void cDib::Release()
{
    ReleaseImage(m_hDC, m_hBitmap, m_hOldBitmap, m_lpBits);
    ReleaseImage(m_hMaskDC, m_hMaskBitmap, m_hOldMaskBitmap, m_lpMaskBits);
    m_Bitmap = BITMAP();
}

void cDib::TakeImage(cDib& other)
{
    DeletePen();
    Release();
    std::swap(m_hDC, other.m_hDC);
    std::swap(m_hBitmap, other.m_hBitmap);
    std::swap(m_hOldBitmap, other.m_hOldBitmap);
    std::swap(m_Bitmap, other.m_Bitmap);
    std::swap(m_lpBits, other.m_lpBits);
    std::swap(m_hMaskDC, other.m_hMaskDC);
    std::swap(m_hMaskBitmap, other.m_hMaskBitmap);
    std::swap(m_hOldMaskBitmap, other.m_hOldMaskBitmap);
    std::swap(m_lpMaskBits, other.m_lpMaskBits);
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_nCellWidth = other.m_nCellWidth;
    m_nCellHeight = other.m_nCellHeight;
}

void cDib::Blt(int x, int y, int nWidth, int nHeight, const cDib* lpSrc, int nSrcX, int nSrcY, BOOL bNoMask)
{
    if (!m_hDC || !lpSrc || !lpSrc->m_hDC) {
        return;
    }
    if (lpSrc->m_hMaskDC && !bNoMask) {
        BitBlt(m_hDC.Get(), x, y, nWidth, nHeight, lpSrc->m_hMaskDC.Get(), nSrcX, nSrcY, SRCAND);
        BitBlt(m_hDC.Get(), x, y, nWidth, nHeight, lpSrc->m_hDC.Get(), nSrcX, nSrcY, SRCPAINT);
    } else {
        BitBlt(m_hDC.Get(), x, y, nWidth, nHeight, lpSrc->m_hDC.Get(), nSrcX, nSrcY, SRCCOPY);
    }
}

void cDib::StretchBlt(int x, int y, int nWidth, int nHeight, const cDib* lpSrc, int nSrcX, int nSrcY,
                      int nSrcWidth, int nSrcHeight, BOOL bNoMask)
{
    if (!m_hDC || !lpSrc || !lpSrc->m_hDC) {
        return;
    }
    if (lpSrc->m_hMaskDC && !bNoMask) {
        ::StretchBlt(m_hDC.Get(), x, y, nWidth, nHeight, lpSrc->m_hMaskDC.Get(), nSrcX, nSrcY, nSrcWidth, nSrcHeight, SRCAND);
        ::StretchBlt(m_hDC.Get(), x, y, nWidth, nHeight, lpSrc->m_hDC.Get(), nSrcX, nSrcY, nSrcWidth, nSrcHeight, SRCPAINT);
    } else {
        ::StretchBlt(m_hDC.Get(), x, y, nWidth, nHeight, lpSrc->m_hDC.Get(), nSrcX, nSrcY, nSrcWidth, nSrcHeight, SRCCOPY);
    }
}

void cDib::Clear(COLORREF color)
{
    if (!m_hDC) {
        return;
    }
    cGdiObj<HBRUSH> hBrush(CreateSolidBrush(color));
    RECT rc = { 0, 0, m_nWidth, m_nHeight };
    FillRect(m_hDC.Get(), &rc, hBrush.Get());
}

void cDib::ClearRgb(BYTE nBlue, BYTE nGreen, BYTE nRed)
{
    Clear(RGB(nRed, nGreen, nBlue));
}

void cDib::FillRows(int x, int, int nRight, int nRows, COLORREF color)
{
    if (!m_hDC || !SetPen(PS_SOLID, 1, color)) {
        return;
    }
    for (int y = 0; y < nRows; y++) {
        MoveToEx(m_hDC.Get(), x, y, nullptr);
        LineTo(m_hDC.Get(), nRight, y);
    }
}

BOOL cDib::CreateFont(const char* lpFace, int nWidth, int nHeight)
{
    cGdiObj<HFONT> hFont(::CreateFontA(nHeight, nWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, lpFace));
    if (!hFont) {
        return FALSE;
    }
    m_hFont = std::move(hFont);
    return TRUE;
}

void cDib::Text(int x, int y, const char* lpText, COLORREF color, int nBkMode)
{
    if (!m_hDC || !lpText) {
        return;
    }
    HGDIOBJ hOldFont = m_hFont ? SelectObject(m_hDC.Get(), m_hFont.Get()) : nullptr;
    SetTextColor(m_hDC.Get(), color);
    SetBkMode(m_hDC.Get(), nBkMode);
    for (const char* p = lpText;; y += TEXT_LINE_HEIGHT) {
        int nLen = LineLength(p);
        TextOutA(m_hDC.Get(), x, y, p, nLen);
        if (p[nLen] == 0) {
            break;
        }
        p += nLen + 1;
    }
    if (hOldFont) {
        SelectObject(m_hDC.Get(), hOldFont);
    }
}

void cDib::Printf(int x, int y, const char* lpFormat, ...)
{
    char szText[256];
    va_list ap;
    va_start(ap, lpFormat);
    FormatBoxTextV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    Text(x, y, szText, RGB(255, 255, 255), TRANSPARENT);
}

BOOL cDib::SetPen(int nStyle, int nWidth, COLORREF color)
{
    cGdiObj<HPEN> hPen(CreatePen(nStyle, nWidth, color));
    if (!hPen || !m_hDC) {
        return FALSE;
    }
    HPEN hPrevious = (HPEN)SelectObject(m_hDC.Get(), hPen.Get());
    if (!m_hPen) {
        m_hOldPen = hPrevious;
    }
    m_hPen = std::move(hPen);
    if (nStyle == PS_DOT) {
        SetBkMode(m_hDC.Get(), TRANSPARENT);
    }
    return TRUE;
}

BOOL cDib::DeletePen()
{
    if (!m_hPen) {
        return FALSE;
    }
    if (m_hDC) {
        SelectObject(m_hDC.Get(), m_hOldPen);
    }
    m_hPen.Reset();
    m_hOldPen = nullptr;
    return TRUE;
}

void cDib::Line(int x1, int y1, int x2, int y2)
{
    if (m_hDC) {
        MoveToEx(m_hDC.Get(), x1, y1, nullptr);
        LineTo(m_hDC.Get(), x2, y2);
    }
}

void cDib::FrameRect(int x, int y, int nWidth, int nHeight)
{
    if (!m_hDC || nWidth <= 0 || nHeight <= 0) {
        return;
    }
    POINT pts[5] = { { x, y }, { x + nWidth - 1, y }, { x + nWidth - 1, y + nHeight - 1 }, { x, y + nHeight - 1 }, { x, y } };
    Polyline(m_hDC.Get(), pts, 5);
}

void cDib::Grid(int x, int y, int nWidth, int nHeight, int nCellX, int nCellY, COLORREF color)
{
    if (!m_hDC || nCellX <= 0 || nCellY <= 0) {
        return;
    }
    cGdiObj<HPEN> hPen(CreatePen(PS_SOLID, 1, color));
    if (!hPen) {
        return;
    }
    cSelectObject select(m_hDC.Get(), hPen.Get());
    for (int i = 0; i <= nWidth / nCellX; i++) {
        MoveToEx(m_hDC.Get(), x + i * nCellX, y, nullptr);
        LineTo(m_hDC.Get(), x + i * nCellX, y + nHeight);
    }
    for (int j = 0; j <= nHeight / nCellY; j++) {
        MoveToEx(m_hDC.Get(), x, y + j * nCellY, nullptr);
        LineTo(m_hDC.Get(), x + nWidth, y + j * nCellY);
    }
    // The right and bottom edges, one pixel inside.
    MoveToEx(m_hDC.Get(), x + nWidth - 1, y, nullptr);
    LineTo(m_hDC.Get(), x + nWidth - 1, y + nHeight);
    MoveToEx(m_hDC.Get(), x, y + nHeight - 1, nullptr);
    LineTo(m_hDC.Get(), x + nWidth, y + nHeight - 1);
}
