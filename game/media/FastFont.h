// A glyph cache of a font: a sheet of rendered glyph cells that text copies
// from instead of rendering each glyph again.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "game/media/DDSurface.h"

// The copies fonts draw with: the blit layer's DDBltFast and DDBltFramed
// unless a test binds its own (null restores the blit layer's).
typedef int (*LPFONTBLTFASTFUNC)(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight,
                                 DDSURFACEDATA* lpSrc, int nSrcX, int nSrcY, int nKey);
typedef void (*LPFONTBLTFRAMEDFUNC)(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight,
                                    DDSURFACEDATA* lpSrc, int nThickness, DWORD dwColor);
void SetFontBlitFuncs(LPFONTBLTFASTFUNC lpBltFast, LPFONTBLTFRAMEDFUNC lpBltFramed);
bool HasFontBltFast();
int FontBltFast(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nSrcX,
                int nSrcY, int nKey);
bool FontBltFramed(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                   int nThickness, DWORD dwColor);

struct FASTGLYPH {
    char szChar[3];  // the two bytes of the character and a terminator
    int nIndex;
    int x;
    int y;
};

class FastFont {
public:
    enum { KIND_HALF = 0, KIND_FULL = 1 };

    FastFont(int nKind, int nCellWidth, int nCellHeight, int nColumns, int nRows);
    FastFont(const FastFont&) = delete;
    FastFont& operator=(const FastFont&) = delete;

    // Appends the double-byte character; false when the cache is full.
    bool AddGlyph(const char* lpChar);
    // The entry of the double-byte character, or null.
    const FASTGLYPH* FindGlyph(const char* lpChar) const;
    // Copies the cell of the single-byte code (taken as 0-255).
    int DrawCell(DDSURFACEDATA* lpDst, int x, int y, int nCode);
    // Copies the cell of the double-byte character; false when it is absent.
    bool DrawGlyph(DDSURFACEDATA* lpDst, int x, int y, const char* lpChar);
    bool IsFull() const { return nCount >= nCapacity; }

    int nKind;
    int nCellWidth;
    int nCellHeight;
    int nColumns;
    int nRows;
    int nCapacity;
    DDSURFACEDATA Surface;
    cVector<FASTGLYPH> vGlyphs;
    int nCount;
};
