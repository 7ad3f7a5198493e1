#include "framework/Base.h"
#include "game/media/DDFont.h"

#include "game/media/DDBatchDraw.h"
#include "game/media/DDContext.h"
#include "game/media/DDScene.h"

namespace {

const int CENTRE_CODE = 10000;
const int TEXTF_MAX = 256;
const int TEXTBOXF_MAX = 512;
const char* const PROPORTIONAL_GOTHIC = "ＭＳ Ｐゴシック";

bool IsLoaded(const DDSURFACEDATA* lpSD)
{
    if (!lpSD) {
        return false;
    }
    return lpDTCon ? (lpSD->lpDT && lpSD->lpDT->lpTexture) : (lpSD->lpDD && lpSD->lpDD->lpSurface);
}

bool IsShiftedBracket(const unsigned char* p, bool bDouble)
{
    static const char* const s_Full[] = { "（", "）", "｛", "｝" };
    if (!bDouble) {
        return *p == '(' || *p == ')' || *p == '{' || *p == '}';
    }
    for (const char* lpBracket : s_Full) {
        if (p[0] == (unsigned char)lpBracket[0] && p[1] == (unsigned char)lpBracket[1]) {
            return true;
        }
    }
    return false;
}

} // namespace

// Where a font draws glyphs directly: the D3DX sprite on a render target, or
// the GDI device context of a DirectDraw surface. Opened on first use.
class cGlyphCanvas {
public:
    explicit cGlyphCanvas(Font& font) : m_Font(font) {}
    ~cGlyphCanvas() { Close(); }

    bool Open(DDSURFACEDATA* lpTarget)
    {
        if (m_lpTarget == lpTarget) {
            return true;
        }
        Close();
        if (lpDTCon) {
            if (!m_Font.lpD3DXFont || !m_Font.lpSprite) {
                return false;
            }
            DDBeginScene();
            DDSetRenderTarget(lpTarget);
            m_Font.lpSprite->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE);
        } else {
            if (!lpTarget->lpDD || !lpTarget->lpDD->lpSurface || FAILED(lpTarget->lpDD->lpSurface->GetDC(&m_hDC))) {
                m_hDC = nullptr;
                return false;
            }
            m_hOldFont = (HFONT)SelectObject(m_hDC, m_Font.hFont.Get());
            SetBkMode(m_hDC, TRANSPARENT);
            SetTextColor(m_hDC, m_Font.dwTextColor);
        }
        m_lpTarget = lpTarget;
        return true;
    }
    void Close()
    {
        if (!m_lpTarget) {
            return;
        }
        if (lpDTCon) {
            m_Font.lpSprite->End();
            DDSetRenderTarget(lpDTCon->lpTarget);
        } else {
            SelectObject(m_hDC, m_hOldFont);
            m_lpTarget->lpDD->lpSurface->ReleaseDC(m_hDC);
            m_hDC = nullptr;
        }
        m_lpTarget = nullptr;
    }
    void Draw(int x, int y, const char* lpBytes, int nBytes)
    {
        if (lpDTCon) {
            RECT rc = { x, y, x + 1, y + 1 };
            m_Font.lpD3DXFont->DrawTextA(m_Font.lpSprite, lpBytes, nBytes, &rc, DT_NOCLIP, m_Font.dwTextColor);
        } else {
            TextOutA(m_hDC, x, y, lpBytes, nBytes);
        }
    }

private:
    Font& m_Font;
    DDSURFACEDATA* m_lpTarget = nullptr;
    HDC m_hDC = nullptr;
    HFONT m_hOldFont = nullptr;
};

// The measured box of some bytes in the font, for centring and layout.
static SIZE MeasureBytes(Font& font, const char* lpBytes, int nBytes)
{
    SIZE size = { 0, 0 };
    if (lpDTCon) {
        RECT rc = { 0, 0, 0, 0 };
        if (font.lpD3DXFont) {
            font.lpD3DXFont->DrawTextA(nullptr, lpBytes, nBytes, &rc, DT_CALCRECT, 0);
        }
        size.cx = rc.right - rc.left;
        size.cy = rc.bottom - rc.top;
        return size;
    }
    cMemoryDC hDC(CreateCompatibleDC(nullptr));
    cSelectObject select(hDC.Get(), font.hFont.Get());
    GetTextExtentPoint32A(hDC.Get(), lpBytes, nBytes, &size);
    return size;
}

// Lays out one text in the cell or the proportional layout.
class cFontPainter {
public:
    cFontPainter(Font& font, bool bCaches) : m_Font(font), m_Canvas(font), m_bCaches(bCaches) {}

    // The work area is cleared only when a glyph is first drawn into it: a
    // text drawn wholly from the caches never touches the work surface, and
    // its clear and copy would cost a round trip of the surfaces under Wine.
    void ClearBeforeFirstGlyph(DDSURFACEDATA* lpWork, SIZE size)
    {
        m_lpPendingClear = lpWork;
        m_ClearSize = size;
    }
    // Clears the work area now, if not done yet.
    void ClearWork()
    {
        if (m_lpPendingClear) {
            DDFillRect(m_lpPendingClear, 0, 0, m_ClearSize.cx, m_ClearSize.cy, 0);
            m_lpPendingClear = nullptr;
            m_bWorkUsed = true;
        }
    }
    // Whether anything was drawn into the work area.
    bool WorkUsed() const { return m_bWorkUsed; }

    // Direct glyphs go to lpTarget at (tx, ty); cache copies to lpCopyDst at (cx, cy).
    void DrawLines(DDSURFACEDATA* lpTarget, int tx, int ty, const char* lpText, DDSURFACEDATA* lpCopyDst, int cx,
                   int cy, bool bSymbols)
    {
        // One sorting batch for the whole text: the cache copies are drawn
        // when the text is done, one run per cache sheet.
        DDBeginBatch(1);
        if (m_Font.nCellWidth == 0) {
            DrawProportional(lpTarget, tx, ty, lpText);
        } else {
            DrawCells(lpTarget, tx, ty, lpText, lpCopyDst, cx, cy, bSymbols);
        }
        m_Canvas.Close();
        DDEndBatch();
    }

private:
    void DrawCells(DDSURFACEDATA* lpTarget, int tx, int ty, const char* lpText, DDSURFACEDATA* lpCopyDst, int cx,
                   int cy, bool bSymbols)
    {
        const int cw = m_Font.nCellWidth;
        const int ch = m_Font.nCellHeight;
        bool bSymbolLetters = bSymbols && IsLoaded(m_Font.lpSymbolSurface);
        int dx = 0, dy = 0;
        const unsigned char* p = (const unsigned char*)lpText;
        while (*p) {
            if (IsLeadPair(p)) {
                if (!(p[0] == 0x81 && p[1] == 0x40)) {
                    DrawDouble(lpTarget, tx + dx, ty + dy, p, lpCopyDst, cx + dx, cy + dy);
                }
                p += 2;
                dx += cw;
            } else if (*p == '\n') {
                dx = 0;
                dy += ch;
                p++;
            } else {
                bool bLetter = bSymbolLetters && *p >= 'a' && *p <= 'z';
                if (*p != ' ' && !bLetter) {
                    DrawSingle(lpTarget, tx + dx, ty + dy, p, lpCopyDst, cx + dx, cy + dy);
                }
                p++;
                dx += cw;
            }
        }
    }
    bool OpenCanvas(DDSURFACEDATA* lpTarget)
    {
        if (lpTarget == m_lpPendingClear) {
            ClearWork();
        }
        return m_Canvas.Open(lpTarget);
    }
    void DrawProportional(DDSURFACEDATA* lpTarget, int x, int y, const char* lpText)
    {
        if (!OpenCanvas(lpTarget)) {
            return;
        }
        for (const char* p = lpText;; y += m_Font.nCellHeight) {
            int n = LineLength(p);
            m_Canvas.Draw(x, y, p, n);
            p += n;
            if (*p != '\n') {
                break;
            }
            p++;
        }
        m_Canvas.Close();
    }
    void DrawDouble(DDSURFACEDATA* lpTarget, int x, int y, const unsigned char* p, DDSURFACEDATA* lpCopyDst,
                    int cx, int cy)
    {
        const char* lpChar = (const char*)p;
        if (m_bCaches && lpCopyDst) {
            FastFont* lpCache = m_Font.m_lpFastFont_Full;
            if (!lpCache->FindGlyph(lpChar) && lpCache->AddGlyph(lpChar)) {
                RenderIntoCache(lpCache, lpCache->vGlyphs.back());
            }
            if (lpCache->FindGlyph(lpChar)) {
                m_Canvas.Close();
                lpCache->DrawGlyph(lpCopyDst, cx, cy, lpChar);
                return;
            }
            DrawDirect(lpTarget, x, y, lpChar, 2, false);
            return;
        }
        DrawDirect(lpTarget, x, y, lpChar, 2, true);
    }
    void DrawSingle(DDSURFACEDATA* lpTarget, int x, int y, const unsigned char* p, DDSURFACEDATA* lpCopyDst,
                    int cx, int cy)
    {
        if (m_bCaches && lpCopyDst) {
            m_Canvas.Close();
            m_Font.m_lpFastFont_Half->DrawCell(lpCopyDst, cx, cy, *p);
            return;
        }
        DrawDirect(lpTarget, x, y, (const char*)p, 1, true);
    }
    void RenderIntoCache(FastFont* lpCache, const FASTGLYPH& glyph)
    {
        m_Canvas.Close();
        m_Font.ShowTextColour(true);
        {
            cGlyphCanvas canvas(m_Font);
            if (canvas.Open(&lpCache->Surface)) {
                Place(glyph.x, glyph.y, glyph.szChar, 2, false, &canvas);
            }
        }
        m_Font.ShowTextColour(false);
    }
    void DrawDirect(DDSURFACEDATA* lpTarget, int x, int y, const char* lpBytes, int nBytes, bool bShift)
    {
        if (OpenCanvas(lpTarget)) {
            Place(x, y, lpBytes, nBytes, bShift, &m_Canvas);
        }
    }
    // Draws a glyph in the cell at (x, y): double-byte glyphs at its top left,
    // single-byte ones slightly inset, or centred when the font asks for it.
    void Place(int x, int y, const char* lpBytes, int nBytes, bool bShift, cGlyphCanvas* lpCanvas)
    {
        const int cw = m_Font.nCellWidth;
        const int ch = m_Font.nCellHeight;
        if (m_Font.bCentreGlyphs) {
            SIZE box = MeasureBytes(m_Font, lpBytes, nBytes);
            lpCanvas->Draw(x + cw / 2 - box.cx / 2, y + ch / 2 - box.cy / 2, lpBytes, nBytes);
            return;
        }
        if (nBytes == 1) {
            x += cw / 8;
            y += ch / 16 - 1;
        }
        if (bShift && m_Font.szFace && lstrcmpA(m_Font.szFace, PROPORTIONAL_GOTHIC) == 0
            && IsShiftedBracket((const unsigned char*)lpBytes, nBytes == 2)) {
            x += cw / 4;
        }
        lpCanvas->Draw(x, y, lpBytes, nBytes);
    }

    Font& m_Font;
    cGlyphCanvas m_Canvas;
    bool m_bCaches;
    DDSURFACEDATA* m_lpPendingClear = nullptr;
    SIZE m_ClearSize = { 0, 0 };
    bool m_bWorkUsed = false;
};

SIZE Font::MeasureLines(const char* lpText)
{
    if (nCellWidth) {
        return GetTextSize(lpText);
    }
    SIZE size = { 0, 0 };
    int nLines = 0;
    for (const char* p = lpText;; p++) {
        int n = LineLength(p);
        size.cx = std::max(size.cx, MeasureBytes(*this, p, n).cx);
        nLines++;
        p += n;
        if (*p != '\n') {
            break;
        }
    }
    size.cy = nLines * nCellHeight;
    return size;
}

static void DrawSymbols(Font& font, DDSURFACEDATA* lpDst, int x, int y, const char* lpText)
{
    if (!IsLoaded(font.lpSymbolSurface) || !font.nCellWidth) {
        return;
    }
    DDBeginBatch(0);
    int dx = 0, dy = 0;
    for (const unsigned char* p = (const unsigned char*)lpText; *p;) {
        if (*p == '\n') {
            dx = 0;
            dy += font.nCellHeight;
            p++;
            continue;
        }
        if (*p >= 'a' && *p <= 'z') {
            FontBltFast(lpDst, x + dx, y + dy, font.nCellWidth, font.nCellHeight, font.lpSymbolSurface,
                (*p - 'a') * font.nCellWidth, 0, 1);
        }
        p += IsLeadPair(p) ? 2 : 1;
        dx += font.nCellWidth;
    }
    DDEndBatch();
}

int Font::DrawText(DDSURFACEDATA* lpDst, int x, int y, const char* lpText, int bNoSymbols)
{
    if (!lpDst || !lpText) {
        return 0;
    }
    if (lpDTCon) {
        DDFollowLink(&lpDst);
        DDRedirectBackBuffer(&lpDst);
    }
    // Cached glyphs are copied; without a way to copy them they are drawn.
    bool bCaches = nCacheMode && m_lpFastFont_Half && m_lpFastFont_Full && HasFontBltFast();
    bool bSymbolsOn = !bNoSymbols && bSymbols;
    bool bViaWork = !lpDTCon || (lpDst->lpDT && lpDst->lpDT->nMemoryType != DTMEMORYTYPE_VIDEO_RT);
    cFontPainter painter(*this, bCaches);
    if (!bViaWork) {
        painter.DrawLines(lpDst, x, y, lpText, lpDst, x, y, bSymbolsOn);
        if (bSymbolsOn) {
            DrawSymbols(*this, lpDst, x, y, lpText);
        }
        return 1;
    }
    SIZE size = MeasureLines(lpText);
    painter.ClearBeforeFirstGlyph(&Work, size);
    painter.DrawLines(&Work, 0, 0, lpText, lpDst, x, y, bSymbolsOn);
    if (lpDTCon && bSymbolsOn) {
        painter.ClearWork();
        DrawSymbols(*this, &Work, 0, 0, lpText);
    }
    int nResult = painter.WorkUsed() ? FontBltFast(lpDst, x, y, size.cx, size.cy, &Work, 0, 0, 1) : 1;
    if (!lpDTCon && bSymbolsOn) {
        DrawSymbols(*this, lpDst, x, y, lpText);
    }
    return nResult;
}

int Font::DrawTextF(DDSURFACEDATA* lpDst, int x, int y, const char* lpFormat, ...)
{
    char szText[TEXTF_MAX];
    va_list ap;
    va_start(ap, lpFormat);
    vsnprintf(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    return DrawText(lpDst, x, y, szText, 0);
}

void Font::DrawWindow(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight)
{
    if (!lpWindowSurface) {
        return;
    }
    if (x == CENTRE_CODE) {
        x = lpWindowSurface->nWidth / 2 - nWidth / 2;
    }
    if (y == CENTRE_CODE) {
        y = lpWindowSurface->nHeight / 2 - nHeight / 2;
    }
    FontBltFramed(lpDst, x, y, nWidth, nHeight, lpWindowSurface, nFrameWidth, (DWORD)nFrameColor);
}

void Font::DrawTextBoxEx(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, const char* lpText,
                         int nIndent, DWORD dwUnusedColor)
{
    if (nWidth == 0 || nHeight == 0) {
        SIZE size = MeasureLines(lpText);
        nWidth = nWidth ? nWidth : nIndent + size.cx;
        nHeight = nHeight ? nHeight : size.cy;
    }
    if (lpWindowSurface && x == CENTRE_CODE) {
        x = lpWindowSurface->nWidth / 2 - nWidth / 2;
    }
    if (lpWindowSurface && y == CENTRE_CODE) {
        y = lpWindowSurface->nHeight / 2 - nHeight / 2;
    }
    DrawWindow(lpDst, x, y, nWidth, nHeight);
    DrawText(lpDst, x + nIndent, y, lpText, 0);
}

void Font::DrawTextBox(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, const char* lpText, int nIndent)
{
    DrawTextBoxEx(lpDst, x, y, nWidth, nHeight, lpText, nIndent, 0);
}

void Font::DrawTextBoxF(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, const char* lpFormat, ...)
{
    char szText[TEXTBOXF_MAX];
    va_list ap;
    va_start(ap, lpFormat);
    vsnprintf(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    DrawTextBoxEx(lpDst, x, y, nWidth, nHeight, szText, 0, 0);
}
