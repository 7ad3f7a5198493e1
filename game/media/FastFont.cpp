#include "framework/Base.h"
#include "game/media/FastFont.h"
#include "game/media/DDBlit.h"
#include "game/media/DDShape.h"

namespace {
LPFONTBLTFASTFUNC s_lpBltFast = DDBltFast;
LPFONTBLTFRAMEDFUNC s_lpBltFramed = DDBltFramed;
} // namespace

void SetFontBlitFuncs(LPFONTBLTFASTFUNC lpBltFast, LPFONTBLTFRAMEDFUNC lpBltFramed)
{
    s_lpBltFast = lpBltFast ? lpBltFast : DDBltFast;
    s_lpBltFramed = lpBltFramed ? lpBltFramed : DDBltFramed;
}

bool HasFontBltFast()
{
    return s_lpBltFast != nullptr;
}

int FontBltFast(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int nKey)
{
    return s_lpBltFast ? s_lpBltFast(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nKey) : 0;
}

bool FontBltFramed(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                   int nThickness, DWORD dwColor)
{
    if (!s_lpBltFramed) {
        return false;
    }
    s_lpBltFramed(lpDst, x, y, nWidth, nHeight, lpSrc, nThickness, dwColor);
    return true;
}

FastFont::FastFont(int nKind, int nCellWidth, int nCellHeight, int nColumns, int nRows)
    : nKind(nKind), nCellWidth(nCellWidth), nCellHeight(nCellHeight), nColumns(nColumns), nRows(nRows),
      nCapacity(nColumns * nRows), nCount(0)
{
    // Video memory, keyed; whether it could be made is not checked here.
    DDCreateSurface(&Surface, nColumns * nCellWidth, nRows * nCellHeight, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
}

bool FastFont::AddGlyph(const char* lpChar)
{
    if (IsFull()) {
        return false;
    }
    FASTGLYPH glyph = {};
    glyph.szChar[0] = lpChar[0];
    glyph.szChar[1] = lpChar[0] ? lpChar[1] : 0;
    glyph.nIndex = nCount;
    glyph.x = (nCount % nColumns) * nCellWidth;
    glyph.y = (nCount / nColumns) * nCellHeight;
    vGlyphs.push_back(glyph);
    nCount++;
    return true;
}

const FASTGLYPH* FastFont::FindGlyph(const char* lpChar) const
{
    for (const FASTGLYPH& glyph : vGlyphs) {
        if (glyph.szChar[0] == lpChar[0] && glyph.szChar[1] == lpChar[1]) {
            return &glyph;
        }
    }
    return nullptr;
}

int FastFont::DrawCell(DDSURFACEDATA* lpDst, int x, int y, int nCode)
{
    int nCell = nCode & 0xFF;
    return FontBltFast(lpDst, x, y, nCellWidth, nCellHeight, &Surface, (nCell % nColumns) * nCellWidth,
                       (nCell / nColumns) * nCellHeight, 1);
}

bool FastFont::DrawGlyph(DDSURFACEDATA* lpDst, int x, int y, const char* lpChar)
{
    const FASTGLYPH* lpGlyph = FindGlyph(lpChar);
    if (!lpGlyph) {
        return false;
    }
    FontBltFast(lpDst, x, y, nCellWidth, nCellHeight, &Surface, lpGlyph->x, lpGlyph->y, 1);
    return true;
}
