// A uniform grid over the boxes of one list for the pair tests of a sub-step:
// which boxes of the list a box meets (edges included), by their place in
// the list, as testing every pair would find them, without testing every pair.
#pragma once
#include "framework/Base.h"
#include "game/actors/Actor.h"

#include <vector>

class cHitGrid {
public:
    // The grid over the boxes, numbered by their place in the list. It holds
    // while no hit box's edges move (g_nHitBoxMoves unchanged).
    void Build(const std::vector<cRectD>& boxes);
    // The numbers, ascending, of the boxes of the build that meet q; with
    // m_bEveryPair every number (the tests' reference: every pair tested).
    void Query(const cRectD& q, std::vector<int>& out);
    BOOL Stale() const { return m_nBuiltAt != g_nHitBoxMoves; }
    size_t Count() const { return m_Boxes.size(); }
    BOOL m_bEveryPair = FALSE;
    long long m_nQueries = 0; // for the tests

private:
    void Cells(const cRectD& b, int* lpX0, int* lpY0, int* lpX1, int* lpY1) const;
    int CellX(double x) const;
    int CellY(double y) const;

    std::vector<cRectD> m_Boxes;
    // Boxes in no cell, tested at every query: inverted ones (they can still
    // meet a box), those not finite and those too large for the cells.
    std::vector<int> m_Odd;
    std::vector<int> m_CellStart; // per cell, where its numbers start in m_CellItems
    std::vector<int> m_CellItems;
    std::vector<unsigned int> m_Seen;
    unsigned int m_nSeenMark = 0;
    double m_dOrgX = 0, m_dOrgY = 0, m_dCell = 64;
    int m_nCols = 0, m_nRows = 0;
    unsigned int m_nBuiltAt = 0;
};

// The numbers of a list that a pair loop visits for one box, in list order:
// the grid's while no hit box has moved since it was built; once one has,
// every number after the last visited, as the loop over every pair goes on.
class cPairWalk {
public:
    cPairWalk(cHitGrid& grid, const cRectD& q, size_t nCount, std::vector<int>& buffer);
    BOOL Next(size_t* lpIndex);

private:
    const std::vector<int>& m_Candidates;
    size_t m_nPos = 0;
    size_t m_nCount;
    long long m_nLast = -1;
    BOOL m_bEveryAfter = FALSE;
    unsigned int m_nBuiltAt;
};
