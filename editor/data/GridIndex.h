// The cell index of the grids of a stage and of the world map: rows are a
// power of two (the pitch) apart, so cell (x, y) is x + (y << shift).
#pragma once
#include "framework/Base.h"

#include <climits>

// The widest grid any file holds: a stage's 512 columns.
const int GRID_MAX_WIDTH = 512;

// The smallest power of two at least nWidth: shift is how often nWidth - 1
// can be halved before it reaches 0, pitch is 1 << shift. A width outside
// 1 .. GRID_MAX_WIDTH gives FALSE and leaves both as they were.
BOOL ComputePitch(int nWidth, int* lpPitch, int* lpShift);

// The index of cell (x, y) of a grid of nHeight rows that are 1 << nShift
// cells apart (the columns past the width fill each row up to the pitch);
// -1, which every checked access refuses, for a place before the grid, past
// its rows or its pitch, or an index that would not fit in an int.
inline int GridCellIndex(int nX, int nY, int nHeight, int nShift)
{
    if (nX < 0 || nY < 0 || nY >= nHeight || nShift < 0 || nShift > 30 || nX >= (1 << nShift)) {
        return -1;
    }
    long long nIndex = (long long)nX + ((long long)nY << nShift);
    return nIndex > INT_MAX ? -1 : (int)nIndex;
}
