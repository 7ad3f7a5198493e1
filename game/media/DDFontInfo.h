// One entry of a font table: what Font::Create is given.
#pragma once
#include "framework/Base.h"

struct DDFONTINFO {
    char szFace[256];
    int nFontWidth;
    int nFontHeight;
    int nCellWidth;      // 0 selects the proportional layout
    int nCellHeight;     // the line height in both layouts
    int nTextColor;      // palette number
    int nWindowSurface;  // index of the window skin in the built-in records
    int nFrameWidth;
    int nFrameColor;     // palette number
    int nSymbolSurface;  // index of the symbol sheet in the built-in records
    int nCacheMode;      // 0 no glyph caches
};
