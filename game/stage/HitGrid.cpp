// The pair tests' grid: boxes bucketed by the cells they cover.
#include "framework/Base.h"
#include "game/stage/HitGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells of 64 pixels (two blocks) unless the boxes spread so far that the
// grid would need more than MAX_SIDE cells a side.
const double MIN_CELL = 64.0;
const int MAX_SIDE = 1024;
// A box over more cells than this is tested at every query instead.
const int MAX_BOX_CELLS = 64;

// Edges included, as the pair loops test them.
bool Meets(const cRectD& a, const cRectD& b)
{
    return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

bool Regular(const cRectD& b)
{
    return std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.top) && std::isfinite(b.bottom)
        && b.left <= b.right && b.top <= b.bottom;
}

} // namespace

int cHitGrid::CellX(double x) const
{
    const double c = std::floor((x - m_dOrgX) / m_dCell);
    return c <= 0 ? 0 : c >= m_nCols - 1 ? m_nCols - 1 : (int)c;
}

int cHitGrid::CellY(double y) const
{
    const double c = std::floor((y - m_dOrgY) / m_dCell);
    return c <= 0 ? 0 : c >= m_nRows - 1 ? m_nRows - 1 : (int)c;
}

void cHitGrid::Cells(const cRectD& b, int* lpX0, int* lpY0, int* lpX1, int* lpY1) const
{
    *lpX0 = CellX(b.left);
    *lpX1 = CellX(b.right);
    *lpY0 = CellY(b.top);
    *lpY1 = CellY(b.bottom);
}

void cHitGrid::Build(const std::vector<cRectD>& boxes)
{
    m_Boxes = boxes;
    m_nBuiltAt = g_nHitBoxMoves;
    m_Odd.clear();
    m_CellItems.clear();
    m_nCols = m_nRows = 0;
    // The extent of the regular boxes: every box that can be in a cell lies in it.
    double l = 0, t = 0, r = -1, b = -1;
    bool bAny = false;
    for (const cRectD& box : m_Boxes) {
        if (!Regular(box)) {
            continue;
        }
        if (!bAny) {
            l = box.left, t = box.top, r = box.right, b = box.bottom;
            bAny = true;
        }
        l = std::min(l, box.left), t = std::min(t, box.top);
        r = std::max(r, box.right), b = std::max(b, box.bottom);
    }
    if (!bAny) {
        for (size_t i = 0; i < m_Boxes.size(); i++) {
            m_Odd.push_back((int)i);
        }
        return;
    }
    m_dOrgX = l;
    m_dOrgY = t;
    m_dCell = std::max(MIN_CELL, std::max(r - l, b - t) / (MAX_SIDE - 1));
    m_nCols = std::min(MAX_SIDE, (int)std::floor((r - l) / m_dCell) + 1);
    m_nRows = std::min(MAX_SIDE, (int)std::floor((b - t) / m_dCell) + 1);
    // Counted, then placed: each cell's numbers come out ascending.
    m_CellStart.assign((size_t)m_nCols * (size_t)m_nRows + 1, 0);
    auto eachCell = [&](const cRectD& box, auto fn) {
        int x0, y0, x1, y1;
        Cells(box, &x0, &y0, &x1, &y1);
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x <= x1; x++) {
                fn((size_t)y * (size_t)m_nCols + (size_t)x);
            }
        }
    };
    auto inCells = [&](const cRectD& box) {
        if (!Regular(box)) {
            return false;
        }
        int x0, y0, x1, y1;
        Cells(box, &x0, &y0, &x1, &y1);
        return (long long)(x1 - x0 + 1) * (y1 - y0 + 1) <= MAX_BOX_CELLS;
    };
    std::vector<char> bCelled(m_Boxes.size(), 0);
    for (size_t i = 0; i < m_Boxes.size(); i++) {
        if (!inCells(m_Boxes[i])) {
            m_Odd.push_back((int)i);
            continue;
        }
        bCelled[i] = 1;
        eachCell(m_Boxes[i], [&](size_t c) { m_CellStart[c + 1]++; });
    }
    for (size_t c = 1; c < m_CellStart.size(); c++) {
        m_CellStart[c] += m_CellStart[c - 1];
    }
    m_CellItems.resize((size_t)m_CellStart.back());
    std::vector<int> fill(m_CellStart.begin(), m_CellStart.end() - 1);
    for (size_t i = 0; i < m_Boxes.size(); i++) {
        if (bCelled[i]) {
            eachCell(m_Boxes[i], [&](size_t c) { m_CellItems[(size_t)fill[c]++] = (int)i; });
        }
    }
}

void cHitGrid::Query(const cRectD& q, std::vector<int>& out)
{
    out.clear();
    m_nQueries++;
    const size_t n = m_Boxes.size();
    if (m_bEveryPair || !Regular(q) || m_nCols == 0) {
        // Every number (the reference), or each box tested in turn: an
        // inverted box can still meet others, one not finite meets none.
        for (size_t i = 0; i < n; i++) {
            if (m_bEveryPair || Meets(m_Boxes[i], q)) {
                out.push_back((int)i);
            }
        }
        return;
    }
    if (m_Seen.size() < n) {
        m_Seen.assign(n, 0);
        m_nSeenMark = 0;
    }
    if (++m_nSeenMark == 0) {
        std::fill(m_Seen.begin(), m_Seen.end(), 0);
        m_nSeenMark = 1;
    }
    int x0, y0, x1, y1;
    Cells(q, &x0, &y0, &x1, &y1);
    for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) {
            const size_t c = (size_t)y * (size_t)m_nCols + (size_t)x;
            for (int k = m_CellStart[c]; k < m_CellStart[c + 1]; k++) {
                const int i = m_CellItems[(size_t)k];
                if (m_Seen[(size_t)i] != m_nSeenMark) {
                    m_Seen[(size_t)i] = m_nSeenMark;
                    if (Meets(m_Boxes[(size_t)i], q)) {
                        out.push_back(i);
                    }
                }
            }
        }
    }
    for (int i : m_Odd) {
        if (Meets(m_Boxes[(size_t)i], q)) {
            out.push_back(i);
        }
    }
    std::sort(out.begin(), out.end());
}

cPairWalk::cPairWalk(cHitGrid& grid, const cRectD& q, size_t nCount, std::vector<int>& buffer)
    : m_Candidates(buffer), m_nCount(nCount), m_nBuiltAt(g_nHitBoxMoves)
{
    // A grid of other boxes than the list's, or one that no longer holds:
    // every number is visited.
    m_bEveryAfter = grid.Count() != nCount || grid.Stale();
    if (!m_bEveryAfter) {
        grid.Query(q, buffer);
    }
}

BOOL cPairWalk::Next(size_t* lpIndex)
{
    if (!m_bEveryAfter && g_nHitBoxMoves != m_nBuiltAt) {
        m_bEveryAfter = TRUE;
    }
    if (m_bEveryAfter) {
        if (m_nLast + 1 >= (long long)m_nCount) {
            return FALSE;
        }
        *lpIndex = (size_t)++m_nLast;
        return TRUE;
    }
    if (m_nPos >= m_Candidates.size()) {
        return FALSE;
    }
    m_nLast = m_Candidates[m_nPos++];
    *lpIndex = (size_t)m_nLast;
    return TRUE;
}
