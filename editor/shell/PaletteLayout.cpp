#include "framework/Base.h"
#include "editor/shell/PaletteLayout.h"

#include "framework/WindowCenter.h"

namespace {

long long Overlap(const RECT& a, const RECT& b)
{
    RECT rc;
    return IntersectRect(&rc, &a, &b) ? (long long)(rc.right - rc.left) * (rc.bottom - rc.top) : 0;
}

// Three palettes from (x, y), down a column or along a row, moved together
// onto the work area.
void PlaceGroup(int x, int y, BOOL bRow, SIZE size, const RECT& rcWork, RECT* lpPlaces)
{
    RECT rcGroup = { x, y, x + (bRow ? 3 : 1) * size.cx, y + (bRow ? 1 : 3) * size.cy };
    POINT pt = GetPosInside(rcGroup, rcWork);
    for (int i = 0; i < 3; i++) {
        int px = pt.x + (bRow ? i * size.cx : 0), py = pt.y + (bRow ? 0 : i * size.cy);
        lpPlaces[i] = { px, py, px + size.cx, py + size.cy };
    }
}

} // namespace

long long CoveredByPalettes(const RECT& rcMap, const RECT aPlaces[PALETTE_LAYOUT_COUNT])
{
    long long nCovered = 0;
    for (int i = 0; i < PALETTE_LAYOUT_COUNT; i++) {
        nCovered += Overlap(aPlaces[i], rcMap);
        for (int j = i + 1; j < PALETTE_LAYOUT_COUNT; j++) {
            nCovered += Overlap(aPlaces[i], aPlaces[j]);
        }
    }
    return nCovered;
}

void LayOutPalettes(const RECT& rcMain, const RECT& rcMap, const RECT& rcWork, SIZE size,
                    RECT aPlaces[PALETTE_LAYOUT_COUNT])
{
    // Two columns beside the window; the common column beside it and the
    // stage palettes in a row below it; two rows below it. The first that
    // covers the least wins.
    RECT aCandidate[3][PALETTE_LAYOUT_COUNT];
    // Beside each other, the two columns move onto the screen as one.
    RECT rcBoth = { rcMain.right, rcMain.top, rcMain.right + 2 * size.cx, rcMain.top + 3 * size.cy };
    POINT pt = GetPosInside(rcBoth, rcWork);
    PlaceGroup(pt.x, pt.y, FALSE, size, rcWork, aCandidate[0]);
    PlaceGroup(pt.x + size.cx, pt.y, FALSE, size, rcWork, aCandidate[0] + 3);
    PlaceGroup(rcMain.right, rcMain.top, FALSE, size, rcWork, aCandidate[1]);
    PlaceGroup(rcMain.left, rcMain.bottom, TRUE, size, rcWork, aCandidate[1] + 3);
    RECT rcRows = { rcMain.left, rcMain.bottom, rcMain.left + 3 * size.cx, rcMain.bottom + 2 * size.cy };
    pt = GetPosInside(rcRows, rcWork);
    PlaceGroup(pt.x, pt.y, TRUE, size, rcWork, aCandidate[2]);
    PlaceGroup(pt.x, pt.y + size.cy, TRUE, size, rcWork, aCandidate[2] + 3);
    int nBest = 0;
    long long nLeast = CoveredByPalettes(rcMap, aCandidate[0]);
    for (int c = 1; c < 3; c++) {
        long long n = CoveredByPalettes(rcMap, aCandidate[c]);
        if (n < nLeast) {
            nLeast = n;
            nBest = c;
        }
    }
    for (int i = 0; i < PALETTE_LAYOUT_COUNT; i++) {
        aPlaces[i] = aCandidate[nBest][i];
    }
}
