#include "framework/Base.h"
#include "editor/shell/GraphicSheets.h"
#include "editor/shell/CharaGraphics.h"

#include "framework/Log.h"

cGraphicSheets g_GraphicSheets;

BOOL LoadSheetPicture(cDib& dib, const char* lpPath)
{
    dib.Release();
    // No cell sizes: the picture is kept as the file holds it (cell sizes
    // would mirror every cell), the way the game draws it.
    if (GetFileAttributesA(lpPath) == INVALID_FILE_ATTRIBUTES || !dib.LoadBmp(lpPath, 24, TRUE, 0, 0, 1, 1, 1)) {
        WriteLog("%s の読み込みに失敗！", lpPath);
        dib.Release();
        return FALSE;
    }
    return TRUE;
}

namespace {

// The picture holds the cell when the whole rectangle lies inside it.
SHEETCELL MakeCell(const cDib& src, int x, int y, int w, int h, int dx, int dy)
{
    SHEETCELL cell = { nullptr, 0, 0, 0, 0, 0, 0 };
    if (src.GetDC() && x >= 0 && y >= 0 && x + w <= src.GetWidth() && y + h <= src.GetHeight()) {
        cell = { &src, x, y, w, h, dx, dy };
    }
    return cell;
}

} // namespace

BOOL cGraphicSheets::Load()
{
    BOOL bAll = LoadSheetPicture(m_Block, "bmp\\Block.bmp");
    for (int i = 0; i < CHARA_PICTURES; i++) {
        char szPath[MAX_PATH];
        wsprintfA(szPath, "bmp\\Character%d.bmp", i + 1);
        bAll &= LoadSheetPicture(m_Chara[i], szPath);
    }
    bAll &= LoadSheetPicture(m_Item, "bmp\\Item.bmp");
    bAll &= LoadSheetPicture(m_Shot, "bmp\\Shot.bmp");
    bAll &= LoadSheetPicture(m_Mark, "bmp\\Mark.bmp");
    return bAll;
}

void cGraphicSheets::Release()
{
    m_Block.Release();
    for (cDib& dib : m_Chara) {
        dib.Release();
    }
    m_Item.Release();
    m_Shot.Release();
    m_Mark.Release();
}

SHEETCELL cGraphicSheets::GetCell(int nSheet, int nNumber) const
{
    // 0 is "no graphic" wherever a record is drawn.
    return nNumber > 0 ? CellAt(nSheet, nNumber) : SHEETCELL{ nullptr, 0, 0, 0, 0, 0, 0 };
}

SHEETCELL cGraphicSheets::CellAt(int nSheet, int nNumber) const
{
    SHEETCELL none = { nullptr, 0, 0, 0, 0, 0, 0 };
    if (nNumber < 0 || nNumber >= SHEET_CELLS) {
        return none;
    }
    int nCol = nNumber / SHEET_ROWS;
    int nRow = nNumber % SHEET_ROWS;
    switch (nSheet) {
    case SHEET_BLOCK: return MakeCell(m_Block, nCol * 32, nRow * 32, 32, 32, 0, 0);
    // One column per character picture: its leftmost (the first frame).
    case SHEET_CHARA: return MakeCell(m_Chara[nCol], 0, nRow * 32, 32, 32, 0, 0);
    // Every second column of the item picture (the others hold the second frame).
    case SHEET_ITEM: return MakeCell(m_Item, nCol * 64, nRow * 32, 32, 32, 0, 0);
    // The shot picture holds 16 x 16 shots, 30 to a 32-pixel column; each is
    // centred in its cell.
    case SHEET_SHOT: return MakeCell(m_Shot, (nNumber / 30) * 32, (nNumber % 30) * 16, 16, 16, 8, 8);
    case SHEET_MARK: return MakeCell(m_Mark, nCol * 32, nRow * 32, 32, 32, 0, 0);
    default: return none;
    }
}

void cGraphicSheets::Draw(cDib& dest, int x, int y, int nSheet, int nNumber, BOOL bHalf) const
{
    DrawCell(dest, x, y, GetCell(nSheet, nNumber), bHalf);
}

void cGraphicSheets::DrawSheet(cDib& dest, int nSheet) const
{
    // Number n stands at column n / 15, row n mod 15.
    for (int n = 0; n < SHEET_CELLS; n++) {
        DrawCell(dest, (n / SHEET_ROWS) * 32, (n % SHEET_ROWS) * 32, CellAt(nSheet, n), FALSE);
    }
}

void cGraphicSheets::DrawCell(cDib& dest, int x, int y, const SHEETCELL& cell, BOOL bHalf) const
{
    if (!cell.lpSrc) {
        return;
    }
    if (bHalf) {
        dest.StretchBlt(x + cell.nOffsetX / 2, y + cell.nOffsetY / 2, cell.nWidth / 2, cell.nHeight / 2, cell.lpSrc,
                        cell.nSrcX, cell.nSrcY, cell.nWidth, cell.nHeight, FALSE);
    } else {
        dest.Blt(x + cell.nOffsetX, y + cell.nOffsetY, cell.nWidth, cell.nHeight, cell.lpSrc, cell.nSrcX, cell.nSrcY,
                 FALSE);
    }
}

void DrawObjectGraphic(cDib& dest, int x, int y, int nObject, int nKind, int nGraphic, int nFrame, int nMarkKind,
                       int nMark, BOOL bHalf)
{
    if (nGraphic == 0) {
        return;
    }
    // The special bitmaps have no sheet: sheet 4 is the marks'. A frame is a
    // cell of its special bitmap or a column of its character picture, as the
    // game draws it; the other sheets hold one cell a number.
    if (nKind == GRAPHIC_KIND_SPECIAL) {
        DrawSpecialGraphic(dest, x, y, nGraphic, nFrame, bHalf);
    } else if (nKind == GRAPHIC_KIND_CHARA && nObject == OBJECT_BLOCK && nFrame >= BLOCK_CHARA_FRAMES) {
        DrawCharaFrame(dest, x, y, nGraphic, nFrame - BLOCK_CHARA_FRAMES, bHalf, TRUE);
    } else if (nKind == GRAPHIC_KIND_CHARA) {
        DrawCharaFrame(dest, x, y, nGraphic, nFrame, bHalf);
    } else {
        g_GraphicSheets.Draw(dest, x, y, nKind, nGraphic, bHalf);
    }
    if (nMarkKind != 0) {
        g_GraphicSheets.Draw(dest, x, y, SHEET_MARK, nMark, bHalf);
    }
}

void DrawFrame(cDib& dest, int x, int y, int nWidth, int nHeight, COLORREF color)
{
    if (dest.SetPen(PS_SOLID, 1, color)) {
        dest.FrameRect(x, y, nWidth, nHeight);
        dest.DeletePen();
    }
}
