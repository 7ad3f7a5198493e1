#include "framework/Base.h"
#include "editor/shell/CharaGraphics.h"

#include "editor/data/DatabaseRecords.h"
#include "editor/data/EdChara.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/GraphicSheets.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"

#include <new>

cCharaSpecialImages g_CharaSpecialImages;

namespace {

const int CELL = 32;
// A special bitmap's frames run 16 cells of 32 dots to a row.
const int SPECIAL_ROW_CELLS = 16;

// A rectangle of a picture drawn as a 32 x 32 cell (16 x 16 when halved),
// left to right when bMirror; nothing when it does not lie inside the picture.
void DrawPart(cDib& dest, int x, int y, const cDib& src, int nSrcX, int nSrcY, int nSize, BOOL bHalf,
              BOOL bMirror = FALSE)
{
    if (!src.GetDC() || nSrcX < 0 || nSrcY < 0 || nSrcX + nSize > src.GetWidth() || nSrcY + nSize > src.GetHeight()) {
        return;
    }
    const int nOut = bHalf ? CELL / 2 : CELL;
    if (bMirror) {
        // A negative width reverses the columns.
        dest.StretchBlt(x + nOut - 1, y, -nOut, nOut, &src, nSrcX, nSrcY, nSize, nSize, FALSE);
    } else if (nOut == nSize) {
        dest.Blt(x, y, nSize, nSize, &src, nSrcX, nSrcY, FALSE);
    } else {
        dest.StretchBlt(x, y, nOut, nOut, &src, nSrcX, nSrcY, nSize, nSize, FALSE);
    }
}

} // namespace

// Number n of the character sheet is row n mod 15 of picture n / 15; the
// shift is the frame column. A cell outside the picture falls back to the
// first picture's top left, as the game draws it.
void DrawCharaFrame(cDib& dest, int x, int y, int nNumber, int nShift, BOOL bHalf, BOOL bMirror)
{
    if (nNumber <= 0 || nNumber >= SHEET_CELLS) {
        return;
    }
    const cDib& picture = g_GraphicSheets.GetCharaPicture(nNumber / SHEET_ROWS);
    const int nSrcX = nShift * CELL;
    const int nSrcY = (nNumber % SHEET_ROWS) * CELL;
    if (picture.GetDC() && nSrcX >= 0 && nSrcX + CELL <= picture.GetWidth() && nSrcY + CELL <= picture.GetHeight()) {
        DrawPart(dest, x, y, picture, nSrcX, nSrcY, CELL, bHalf, bMirror);
    } else {
        DrawPart(dest, x, y, g_GraphicSheets.GetCharaPicture(0), 0, 0, CELL, bHalf, bMirror);
    }
}

// Frame f of a special bitmap of cells s x s map cells: 16 / s frames to a
// row, each 32·s dots square, scaled to one cell.
void DrawSpecialGraphic(cDib& dest, int x, int y, int nNumber, int nFrame, BOOL bHalf)
{
    int nCells = 1;
    const cDib* lpPicture = g_CharaSpecialImages.Get(nNumber, &nCells);
    if (!lpPicture || nFrame < 0) {
        return;
    }
    const int nPerRow = SPECIAL_ROW_CELLS / nCells > 0 ? SPECIAL_ROW_CELLS / nCells : 1;
    const int nSize = CELL * nCells;
    DrawPart(dest, x, y, *lpPicture, (nFrame % nPerRow) * nSize, (nFrame / nPerRow) * nSize, nSize, bHalf);
}

BOOL cCharaSpecialImages::Load(const cVector<cEdBmpCharaExc>& vList, BOOL bSay)
{
    Release();
    m_vImages.resize(vList.size());
    for (size_t i = 1; i < vList.size(); i++) {
        const cEdBmpCharaExc& entry = vList[i];
        if (entry.m_strPath.empty()) {
            continue;
        }
        std::unique_ptr<cDib> lpPicture(new (std::nothrow) cDib);
        const char* lpPath = entry.m_strPath.c_str();
        // Read as the file holds it: no cell is mirrored.
        if (!lpPicture || GetFileAttributesA(lpPath) == INVALID_FILE_ATTRIBUTES
            || !lpPicture->LoadBmp(lpPath, 24, TRUE, 0, 0, 1, 1, 1)) {
            WriteLog("%s の読み込みに失敗！", lpPath);
            if (bSay) {
                ErrorBox("%s の読み込みに失敗！", lpPath);
            }
            return FALSE;
        }
        // The giant size is kept within the combo's 2..10.
        int nCells = entry.m_bGiant ? entry.m_nGiantSize : 1;
        nCells = nCells < 1 ? 1 : nCells > 10 ? 10 : nCells;
        m_vImages[i] = IMAGE{ std::move(lpPicture), nCells };
    }
    return TRUE;
}

void cCharaSpecialImages::Release()
{
    m_vImages.clear();
}

const cDib* cCharaSpecialImages::Get(int n, int* lpCells) const
{
    if (n <= 0 || n >= (int)m_vImages.size() || !m_vImages[n].lpPicture) {
        return nullptr;
    }
    if (lpCells) {
        *lpCells = m_vImages[n].nCells;
    }
    return m_vImages[n].lpPicture.get();
}

BOOL LoadCharaSpecialBitmaps()
{
    return g_CharaSpecialImages.Load(g_EdDatabase.m_vBmpCharaExcs, TRUE);
}

void DrawCharaGraphic(cDib& dest, int x, int y, const cEdChara& chara, BOOL bHalf)
{
    if (chara.m_sGraphic == 0) {
        return;
    }
    switch (chara.m_cSheet) {
    case GRAPHIC_KIND_CHARA: DrawCharaFrame(dest, x, y, chara.m_sGraphic, chara.m_sGraphicOffset, bHalf); break;
    case GRAPHIC_KIND_SPECIAL: DrawSpecialGraphic(dest, x, y, chara.m_sGraphic, chara.m_sGraphicOffset, bHalf); break;
    default: g_GraphicSheets.Draw(dest, x, y, chara.m_cSheet, chara.m_sGraphic, bHalf); break;
    }
    if (chara.m_cMark != 0) {
        g_GraphicSheets.Draw(dest, x, y, SHEET_MARK, chara.m_sMarkNo, bHalf);
    }
}
