#include "framework/Base.h"
#include "game/stage/BlockMap.h"
#include "editor/data/StageFile.h"

#include <new>

void ClearCell(cBlockCell& cell)
{
    cell.m_sGraphic = 0;
    cell.m_cBlockType = BLOCK_TYPE_NONE;
    cell.m_cSummonLock = 0;
    cell.m_cDisabledForce = BLOCK_NO_FORCE;
    cell.m_bLatched = 0;
}

// The collision byte of a cell (see m_Collide).
static signed char CollideByte(const cBlockCell& cell)
{
    const signed char t = (signed char)cell.m_cBlockType;
    return cell.m_vCond.empty() && cell.m_cDisabledForce == BLOCK_NO_FORCE ? t : COLLIDE_ASK_CELL;
}

void cBlockMap::Refresh(int nIndex)
{
    if ((unsigned)nIndex < m_Cells.size() && m_Collide.size() == m_Cells.size()) {
        m_Collide[(size_t)nIndex] = CollideByte(m_Cells[(size_t)nIndex]);
    }
}

BOOL cBlockMap::SetUp(int w, int h, cString* lpWhy)
{
    m_Cells.clear();
    m_Collide.clear();
    m_nShift = m_nCols = m_nRows = 0;
    // The largest stage the editor makes; anything past it would make rows
    // that overlap or a map that cannot be allocated.
    if (w < 1 || h < 1 || w > STAGE_MAX_WIDTH || h > STAGE_MAX_HEIGHT) {
        if (lpWhy) {
            lpWhy->Format("ステージの大きさ（%d×%d）が扱える範囲（%d×%d まで）を超えています。", w, h, STAGE_MAX_WIDTH,
                          STAGE_MAX_HEIGHT);
        }
        return FALSE;
    }
    m_nCols = w + 2 * MAP_MARGIN_CELLS;
    m_nRows = h + 2 * MAP_MARGIN_CELLS;
    const int nBits = w + 2 * MAP_MARGIN_CELLS - 1;
    while ((nBits >> m_nShift) != 0) {
        m_nShift++;
    }
    try {
        m_Cells.resize((size_t)m_nRows << m_nShift);
        m_Collide.assign(m_Cells.size(), CollideByte(cBlockCell()));
    } catch (const std::bad_alloc&) {
        m_Cells.clear();
        m_Collide.clear();
        if (lpWhy) {
            *lpWhy = "メモリ不足により、ステージの初期設定に失敗しました！";
        }
        return FALSE;
    }
    return TRUE;
}

int cBlockMap::Build(const cVector<cEdBlock>& placed)
{
    // Each byte is set while its cell is at hand: one pass over the cells.
    m_Collide.resize(m_Cells.size());
    for (size_t i = 0; i < m_Cells.size(); i++) {
        ClearCell(m_Cells[i]);
        m_Collide[i] = CollideByte(m_Cells[i]);
    }
    int nOutside = 0;
    for (const cEdBlock& b : placed) {
        const int x = b.m_sCellX + MAP_MARGIN_CELLS, y = b.m_sCellY + MAP_MARGIN_CELLS;
        if (b.m_sCellX < 0 || b.m_sCellY < 0 || x >= m_nCols - MAP_MARGIN_CELLS || y >= m_nRows - MAP_MARGIN_CELLS) {
            nOutside++;
            continue;
        }
        cBlockCell& cell = m_Cells[(size_t)IndexOf(x, y)];
        static_cast<cEdBlock&>(cell) = b;
        cell.m_bLatched = 0;
        m_Collide[(size_t)IndexOf(x, y)] = CollideByte(cell);
    }
    return nOutside;
}
