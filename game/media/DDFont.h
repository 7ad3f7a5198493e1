// The game's text renderer: a D3DX font and sprite under Direct3D or a GDI
// font under DirectDraw, in a cell or a proportional layout, with optional
// glyph caches, symbol letters, message windows and digit strips.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "game/media/DDFontInfo.h"
#include "game/media/DDSurface.h"
#include "game/media/FastFont.h"

#include <d3dx9.h>

class Font {
public:
    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void Create(char* lpFace, int nFontWidth, int nFontHeight, int nCellWidth, int nCellHeight, int nTextColor,
                DDSURFACEDATA* lpWindowSurface, int nFrameWidth, int nFrameColor, DDSURFACEDATA* lpSymbolSurface,
                int nCacheMode);
    int DrawText(DDSURFACEDATA* lpDst, int x, int y, const char* lpText, int bNoSymbols);
    int DrawTextF(DDSURFACEDATA* lpDst, int x, int y, const char* lpFormat, ...)
        __attribute__((format(printf, 5, 6)));
    void DrawWindow(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight);
    void DrawTextBox(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, const char* lpText, int nIndent);
    void DrawTextBoxEx(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, const char* lpText,
                       int nIndent, DWORD dwUnusedColor);
    void DrawTextBoxF(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, const char* lpFormat, ...)
        __attribute__((format(printf, 7, 8)));
    SIZE GetTextSize(const char* lpText) const;
    void Restore();

    int nId = 0;
    cGdiObj<HFONT> hFont;
    int nReserved1 = 0;
    int nReserved2 = 0;
    cComPtr<ID3DXFont> lpD3DXFont;
    cComPtr<ID3DXSprite> lpSprite;
    char* szFace = nullptr;
    int nFontWidth = 0;
    int nFontHeight = 0;
    int nCellWidth = 0;
    int nCellHeight = 0;
    int nTextColor = 0;
    DWORD dwTextColor = 0;
    int bCentreGlyphs = 0;
    DDSURFACEDATA Work;
    DDSURFACEDATA* lpWindowSurface = nullptr;
    int nFrameWidth = 0;
    int nFrameColor = 0;
    DDSURFACEDATA* lpSymbolSurface = nullptr;
    int bSymbols = 0;
    int nCacheMode = 0;
    FastFont* m_lpFastFont_Half = nullptr;
    FastFont* m_lpFastFont_Full = nullptr;

private:
    friend class cFontPainter;
    void DeleteCaches();
    void ReleaseRenderers();
    bool CreateRenderers(char* lpFace);
    bool CreateCaches();
    void RenderHalfCache();
    void RenderFullCache(bool bFromList);
    void RenderCacheText(FastFont* lpCache, const std::string& strText);
    void ShowTextColour(bool bOn);
    SIZE MeasureLines(const char* lpText);
};

// Every font created, for the device restore. The list outlives every font,
// whatever the order in which the program's globals are destroyed.
cList<Font*>& GetFontList();

int CreateFonts(Font* lpFonts, DDFONTINFO* lpInfo, int nCount);
int CreateDigitSurfaces(DDSURFACEDATA* lpRecords, const DDSURFACEINFO* lpInfo, int nCount, Font* lpFonts,
                        const DDFONTINFO* lpFontInfo);
void DrawDigits(DDSURFACEDATA* lpSD, Font* lpFont);
// Bytes before the first line end or terminator (the framework's, framework/Dib.h).
int LineLength(const char* lpText);
// Characters of a text, a double-byte character counting one, line feeds none.
int CountTextChars(const char* lpText);
// Whether the bytes start a double-byte character (a lead byte and a valid trail byte).
bool IsLeadPair(const unsigned char* p);
// The glyphs every double-byte cache starts with, in order.
extern const char* const g_FullCacheGlyphs;
