// The block map of the stage being played: the stage's blocks in a grid with
// a margin of empty cells on every side, rows a power of two apart.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "game/actors/StageServices.h"

#include <vector>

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

    std::vector<cBlockCell> m_Cells;

private:
    int m_nShift = 0;
    int m_nCols = 0;
    int m_nRows = 0;
};

// An empty cell: graphic 0, no collision, summons allowed.
void ClearCell(cBlockCell& cell);
