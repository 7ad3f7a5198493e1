// The graphic sheets the stage editor draws objects from: blocks, characters,
// items, shots and marks, each numbered as a sheet of 8 x 15 cells of 32 x 32
// pixels (number n: column n / 15, row n mod 15). The sheets are read from the
// project's pictures; a sheet draws straight from its picture (each picture
// keeps its transparency mask), so nothing is copied into a sheet of its own.
#pragma once
#include "framework/Base.h"
#include "framework/Dib.h"
#include "editor/data/EdObjectTables.h"

const int SHEET_COLUMNS = 8;
const int SHEET_ROWS = 15;
const int SHEET_CELLS = SHEET_COLUMNS * SHEET_ROWS;
const int CHARA_PICTURES = 8;

// Where a cell of a sheet comes from in a picture.
struct SHEETCELL {
    const cDib* lpSrc; // null: nothing to draw
    int nSrcX;
    int nSrcY;
    int nWidth;
    int nHeight;
    int nOffsetX; // inside the 32 x 32 cell
    int nOffsetY;
};

class cGraphicSheets {
public:
    // Reads the pictures; a picture that cannot be read leaves its sheet empty
    // (its cells draw nothing) and is logged. FALSE when any was missing.
    BOOL Load();
    void Release();
    // The cell of graphic n of a sheet; lpSrc null for 0, a number outside the
    // sheet, a sheet outside the five or a picture that did not load.
    SHEETCELL GetCell(int nSheet, int nNumber) const;
    // Draws the cell into the surface at (x, y), halved when bHalf.
    void Draw(cDib& dest, int x, int y, int nSheet, int nNumber, BOOL bHalf) const;
    // The whole sheet as the graphic picker shows it: every cell at its
    // place, cell 0 too (the callers' ranges decide whether 0 is valid).
    void DrawSheet(cDib& dest, int nSheet) const;
    // Character picture i (0..7: "bmp\\Character<i + 1>.bmp") whole, every
    // frame of its rows; and the shot picture the shot sheet is cut from.
    const cDib& GetCharaPicture(int i) const { return m_Chara[i]; }
    const cDib& GetShotPicture() const { return m_Shot; }

private:
    // Cell n of a sheet, 0 included.
    SHEETCELL CellAt(int nSheet, int nNumber) const;
    void DrawCell(cDib& dest, int x, int y, const SHEETCELL& cell, BOOL bHalf) const;

    cDib m_Block;
    cDib m_Chara[CHARA_PICTURES];
    cDib m_Item;
    cDib m_Shot;
    cDib m_Mark;
};

extern cGraphicSheets g_GraphicSheets;

// Reads a picture of 32 x 32 cells, upright as the file holds it, with its
// transparency mask; a file that cannot be read is logged
// ("%s の読み込みに失敗！") and leaves it empty.
BOOL LoadSheetPicture(cDib& dib, const char* lpPath);

// The kinds of object a graphic is drawn for.
enum eObjectKind { OBJECT_BLOCK = 0, OBJECT_CHARA = 1, OBJECT_ITEM = 2 };
// A block shows a character graphic's frames from this one on as the frame
// this many fewer, turned left to right (the facing copy the game keeps).
const int BLOCK_CHARA_FRAMES = 20;

// Draws the graphic of an object of kind nObject (eObjectKind) of its graphic
// kind (eGraphicKind) at frame nFrame: a cell of a special bitmap, a column of
// a character picture, else the kind's sheet cell; when the mark is shown,
// the mark over it.
void DrawObjectGraphic(cDib& dest, int x, int y, int nObject, int nKind, int nGraphic, int nFrame, int nMarkKind,
                       int nMark, BOOL bHalf);

// A frame of the colour round a rectangle of the surface (selections, cursors).
void DrawFrame(cDib& dest, int x, int y, int nWidth, int nHeight, COLORREF color);
