// The block map of the stage being played: the stage's blocks in a grid with
// a margin of empty cells on every side, rows a power of two apart.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "game/actors/StageServices.h"

#include <vector>

// A cell's collision byte when its collision depends on more than its type.
const signed char COLLIDE_ASK_CELL = -128;

class cBlockMap {
public:
    // The geometry of a stage of w x h cells. FALSE, with the reason, when the
    // size cannot be held (the map is then empty).
    BOOL SetUp(int nStageWidth, int nStageHeight, cString* lpWhy);
    // Every cell emptied, then each placed block copied into its cell; a block
    // placed outside the stage is left out and counted.
    int Build(const cVector<cEdBlock>& placed);

    int Shift() const { return m_nShift; }
    int Stride() const { return 1 << m_nShift; }
    int Columns() const { return m_nCols; }
    int Rows() const { return m_nRows; }
    int Size() const { return (int)m_Cells.size(); }
    // The cell index of a map pixel, without a range test.
    int IndexOfPixel(int x, int y) const { return (x >> 5) + ((y >> 5) << m_nShift); }
    int IndexOf(int nCol, int nRow) const { return nCol + (nRow << m_nShift); }
    cBlockCell* At(int nIndex) { return nIndex >= 0 && nIndex < (int)m_Cells.size() ? &m_Cells[nIndex] : nullptr; }
    // GetCollision of cell nIndex for a faction (0 outside the map), from the
    // cell's collision byte unless that says to ask the cell.
    int CollisionAt(int nIndex, int nFaction)
    {
        if ((unsigned)nIndex >= m_Collide.size()) {
            return 0;
        }
        const signed char b = m_Collide[(size_t)nIndex];
        return b != COLLIDE_ASK_CELL ? b : GetCollision(m_Cells[(size_t)nIndex], nFaction);
    }
    // Makes cell nIndex's collision byte match the cell again: every writer of
    // a cell's type, conditions or disabled force calls it.
    void Refresh(int nIndex);

    std::vector<cBlockCell> m_Cells;
    // One byte a cell, beside the cells, so that the collision probes read a
    // few bytes instead of whole block records: the block type when the cell
    // has no conditions and no disabled force, else COLLIDE_ASK_CELL.
    std::vector<signed char> m_Collide;

private:
    int m_nShift = 0;
    int m_nCols = 0;
    int m_nRows = 0;
};

// An empty cell: graphic 0, no collision, summons allowed.
void ClearCell(cBlockCell& cell);
