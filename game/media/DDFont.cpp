#include "framework/Base.h"
#include "game/media/DDFont.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDContext.h"

cList<Font*>& GetFontList()
{
    static cList<Font*>* s_lpList = new cList<Font*>();
    return *s_lpList;
}

const char* const g_FullCacheGlyphs =
    "０１２３４５６７８９ー～、。．！？「」（）｛｝・…※→↑↓←＋－＝○●×ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"
    "まみむめもやゆよらりるれろわをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょアイウエオ"
    "カキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴザジズゼゾダヂヅデト"
    "バビブベボヴパピプペポァィゥェォッャュョ□■☆★％＆＜＞：";

namespace {

const int D3D_CACHE_SIZE = 1024;
const int MAX_CACHE_COLUMNS = 32;
const int MAX_D3D_CACHE_ROWS = 32;
const int MAX_DD_CACHE_ROWS = 30;
const int MEASURE_LINE_MAX = 511;

BYTE Widen(BYTE cbValue, int nMax)
{
    return nMax > 0 ? (BYTE)std::min(255, cbValue * 255 / nMax) : cbValue;
}

// The text colour in the form the mode draws with.
DWORD TextColorOf(int nPalette)
{
    PALETTEENTRY pe = g_DD.Palette[nPalette & 0xFF];
    if (lpDTCon) {
        return 0xFF000000 | ((DWORD)pe.peRed << 16) | ((DWORD)pe.peGreen << 8) | pe.peBlue;
    }
    if (g_DD.nBpp == 16) {
        pe.peRed = Widen(pe.peRed, g_SurfaceFormat.nRMax);
        pe.peGreen = Widen(pe.peGreen, g_SurfaceFormat.nGMax);
        pe.peBlue = Widen(pe.peBlue, g_SurfaceFormat.nBMax);
    }
    return RGB(pe.peRed, pe.peGreen, pe.peBlue);
}

int* NextFontId()
{
    static int s_nNone = 0;
    if (lpDTCon) {
        return &lpDTCon->nNextFontId;
    }
    return g_lpDDCon ? &g_lpDDCon->nNextFontId : &s_nNone;
}

} // namespace

bool IsLeadPair(const unsigned char* p)
{
    return IsDBCSLeadByte(p[0]) && ((p[1] >= 0x40 && p[1] <= 0x7E) || (p[1] >= 0x80 && p[1] <= 0xFC));
}

int CountTextChars(const char* lpText)
{
    int nCount = 0;
    const unsigned char* p = (const unsigned char*)lpText;
    while (*p) {
        if (*p == '\n') {
            p++;
            continue;
        }
        p += IsLeadPair(p) ? 2 : 1;
        nCount++;
    }
    return nCount;
}

Font::~Font()
{
    DeleteCaches();
    ReleaseRenderers();
    GetFontList().remove(this);
}

// A font made again gets renderers of its new size.
void Font::ReleaseRenderers()
{
    lpSprite.Reset();
    lpD3DXFont.Reset();
    hFont.Reset();
}

void Font::DeleteCaches()
{
    delete m_lpFastFont_Half;
    delete m_lpFastFont_Full;
    m_lpFastFont_Half = nullptr;
    m_lpFastFont_Full = nullptr;
}

// The D3DX font and sprite, or the GDI font, and the work surface.
bool Font::CreateRenderers(char* lpFace)
{
    bool bWork = true;
    if (lpDTCon) {
        D3DXFONT_DESCA desc = {};
        desc.Height = nFontHeight;
        desc.Weight = FW_NORMAL;
        desc.CharSet = SHIFTJIS_CHARSET;
        lstrcpynA(desc.FaceName, lpFace, sizeof(desc.FaceName));
        ReleaseRenderers();
        D3DXCreateFontIndirectA(g_DD.lpDevice, &desc, lpD3DXFont.Receive());
        D3DXCreateSprite(g_DD.lpDevice, lpSprite.Receive());
        if (!Work.lpDT || !Work.lpDT->lpTexture) {
            DDCreateSurface(&Work, BackBuffer.nWidth, BackBuffer.nHeight, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
        }
    } else {
        ReleaseRenderers();
        // Without smoothing: the glyphs are composed over the colour key and
        // copied keyed, and smoothed edges would blend with the key colour
        // into a fringe of it around every text.
        hFont.Reset(CreateFontA(nFontHeight, nFontWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, lpFace));
        // GDI draws the glyphs into Work in system memory: on a video-memory
        // surface each text's clear, device context and keyed copy cost a
        // round trip of the whole surface under Wine (about 1 ms a text).
        if (!Work.lpDD || !Work.lpDD->lpSurface) {
            bWork = DDCreateSurface(&Work, BackBuffer.nWidth, BackBuffer.nHeight, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0)
                 || DDCreateSurface(&Work, BackBuffer.nWidth, BackBuffer.nHeight, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
        }
    }
    return bWork;
}

void Font::Create(char* lpFace, int nFontWidth, int nFontHeight, int nCellWidth, int nCellHeight, int nTextColor,
                  DDSURFACEDATA* lpWindowSurface, int nFrameWidth, int nFrameColor, DDSURFACEDATA* lpSymbolSurface,
                  int nCacheMode)
{
    szFace = lpFace;
    this->nFontWidth = nFontWidth;
    this->nFontHeight = nFontHeight;
    this->nCellWidth = nCellWidth;
    this->nCellHeight = nCellHeight;
    this->nTextColor = nTextColor;
    this->lpWindowSurface = lpWindowSurface;
    this->nFrameWidth = nFrameWidth;
    this->nFrameColor = nFrameColor;
    this->lpSymbolSurface = lpSymbolSurface;
    bSymbols = lpSymbolSurface != nullptr;
    if (g_DD.nBpp) {
        dwTextColor = TextColorOf(nTextColor);
    }
    bool bWork = CreateRenderers(lpFace);
    if (!bWork) {
        WriteTraceF("DDCreateSurface Font::Work");
        FailAndPostClose();
        return;
    }
    int* lpNextId = NextFontId();
    nId = (*lpNextId)++;
    GetFontList().remove(this);
    GetFontList().push_back(this);
    this->nCacheMode = nCacheMode;
    if (nCacheMode == 0) {
        DeleteCaches();
        return;
    }
    if (nCellWidth <= 0 || nCellHeight <= 0) {
        WriteTraceF("※フォントクラスで文字間が未設定！");
        this->nCacheMode = 0;
        return;
    }
    if (CreateCaches()) {
        RenderHalfCache();
        RenderFullCache(false);
    }
}

bool Font::CreateCaches()
{
    DeleteCaches();
    m_lpFastFont_Half = new (std::nothrow) FastFont(FastFont::KIND_HALF, nCellWidth, nCellHeight, 16, 16);
    if (!m_lpFastFont_Half) {
        WriteTraceF("m_lpFastFont_Half Err");
        FailAndPostClose();
        return false;
    }
    int nColumns, nRows;
    if (lpDTCon) {
        nColumns = std::min(D3D_CACHE_SIZE / nCellWidth, MAX_CACHE_COLUMNS);
        nRows = std::min(D3D_CACHE_SIZE / nCellHeight, MAX_D3D_CACHE_ROWS);
    } else {
        nColumns = std::min(BackBuffer.nWidth / nCellWidth, MAX_CACHE_COLUMNS);
        nRows = std::min(BackBuffer.nHeight / nCellHeight, MAX_DD_CACHE_ROWS);
    }
    m_lpFastFont_Full = new (std::nothrow) FastFont(FastFont::KIND_FULL, nCellWidth, nCellHeight, nColumns, nRows);
    if (!m_lpFastFont_Full) {
        FailAndPostClose();
        return false;
    }
    return true;
}

// Code c lands in cell (c mod 16, c / 16): an empty first line, then one line
// of 16 codes per row.
void Font::RenderHalfCache()
{
    std::string strText;
    for (int r = 1; r < 16; r++) {
        strText += '\n';
        for (int c = 0; c < 16; c++) {
            strText += (char)(16 * r + c);
        }
    }
    RenderCacheText(m_lpFastFont_Half, strText);
}

void Font::RenderFullCache(bool bFromList)
{
    FastFont* lpCache = m_lpFastFont_Full;
    if (!bFromList) {
        const unsigned char* p = (const unsigned char*)g_FullCacheGlyphs;
        for (; p[0] && p[1] && !lpCache->IsFull(); p += 2) {
            lpCache->AddGlyph((const char*)p);
        }
    }
    std::string strText;
    for (int i = 0; i < (int)lpCache->vGlyphs.size(); i++) {
        if (i > 0 && i % lpCache->nColumns == 0) {
            strText += '\n';
        }
        strText.append(lpCache->vGlyphs[i].szChar, 2);
    }
    RenderCacheText(lpCache, strText);
}

// Draws the cache's text through the direct path: no symbols, no caches.
void Font::RenderCacheText(FastFont* lpCache, const std::string& strText)
{
    int nSavedSymbols = bSymbols;
    int nSavedMode = nCacheMode;
    bSymbols = 0;
    nCacheMode = 0;
    DDFillSurface(&lpCache->Surface, 0);
    ShowTextColour(true);
    DrawText(&lpCache->Surface, 0, 0, strText.c_str(), 1);
    ShowTextColour(false);
    bSymbols = nSavedSymbols;
    nCacheMode = nSavedMode;
}

// An 8-bit display shows the working palette, which a fade may have changed:
// GDI matches the text colour against it, so the entry holds the current
// palette's colour while glyphs are rendered into a cache, and the working
// one again afterwards.
void Font::ShowTextColour(bool bOn)
{
    if (!lpDTCon && g_DD.nBpp == 8 && g_DD.lpPalette) {
        PALETTEENTRY* lpTable = bOn ? g_DD.Palette : g_DD.WorkPalette;
        g_DD.lpPalette->SetEntries(0, nTextColor & 0xFF, 1, &lpTable[nTextColor & 0xFF]);
    }
}

SIZE Font::GetTextSize(const char* lpText) const
{
    SIZE size = { 0, 0 };
    int nLines = 0;
    const char* p = lpText;
    for (;;) {
        int nLength = std::min(LineLength(p), MEASURE_LINE_MAX);
        char szLine[MEASURE_LINE_MAX + 1];
        memcpy(szLine, p, nLength);
        szLine[nLength] = 0;
        size.cx = std::max(size.cx, (LONG)(CountTextChars(szLine) * nCellWidth));
        nLines++;
        p += LineLength(p);
        if (*p != '\n') {
            break;
        }
        p++;
    }
    size.cy = nLines * nCellHeight;
    return size;
}

void Font::Restore()
{
    FastFont* caches[2] = { m_lpFastFont_Half, m_lpFastFont_Full };
    if (lpDTCon) {
        for (int k = 0; k < 2; k++) {
            if (caches[k] && caches[k]->Surface.bContentLost) {
                k == 0 ? RenderHalfCache() : RenderFullCache(true);
                caches[k]->Surface.bContentLost = 0;
            }
        }
        return;
    }
    if (Work.lpDD && Work.lpDD->lpSurface && Work.lpDD->lpSurface->IsLost() == DDERR_SURFACELOST) {
        Work.lpDD->lpSurface->Restore();
    }
    for (int k = 0; k < 2; k++) {
        if (!caches[k] || !caches[k]->Surface.lpDD || !caches[k]->Surface.lpDD->lpSurface) {
            continue;
        }
        IDirectDrawSurface7* lpSurface = caches[k]->Surface.lpDD->lpSurface;
        if (lpSurface->IsLost() == DDERR_SURFACELOST) {
            lpSurface->Restore();
        }
        k == 0 ? RenderHalfCache() : RenderFullCache(true);
    }
}

int CreateFonts(Font* lpFonts, DDFONTINFO* lpInfo, int nCount)
{
    for (int i = 0; i < nCount; i++) {
        const DDFONTINFO& info = lpInfo[i];
        lpFonts[i].Create(lpInfo[i].szFace, info.nFontWidth, info.nFontHeight, info.nCellWidth, info.nCellHeight,
            info.nTextColor, &g_BuiltinSurfaces[info.nWindowSurface], info.nFrameWidth, info.nFrameColor,
            &g_BuiltinSurfaces[info.nSymbolSurface], info.nCacheMode);
    }
    return 1;
}

int CreateDigitSurfaces(DDSURFACEDATA* lpRecords, const DDSURFACEINFO* lpInfo, int nCount, Font* lpFonts,
                        const DDFONTINFO* lpFontInfo)
{
    for (int i = 0; i < nCount; i++) {
        DDCreateSurface(&lpRecords[i], 10 * lpFontInfo[i].nCellWidth, lpFontInfo[i].nCellHeight,
            lpInfo[i].bColorKey, lpInfo[i].nDDMemory, lpInfo[i].nDTMemory, lpInfo[i].bLinked, 0);
        DrawDigits(&lpRecords[i], &lpFonts[i]);
    }
    return 1;
}

void DrawDigits(DDSURFACEDATA* lpSD, Font* lpFont)
{
    DDFillSurface(lpSD, 0);
    lpFont->DrawText(lpSD, 0, 0, "0123456789", 0);
}
