#include "framework/Base.h"
#include "framework/PosStack.h"

cPosStack g_PosStack;

cPosStack::cPosStack() : m_lpTop(nullptr), m_lpPrev(nullptr)
{
    Reset();
}

void cPosStack::Retake()
{
    // The vector's storage may have moved.
    int n = (int)m_vEntries.size();
    m_lpTop = &m_vEntries.At(n - 1, FAILURE_CLOSE_POST);
    m_lpPrev = n >= 2 ? &m_vEntries.At(n - 2, FAILURE_CLOSE_POST) : nullptr;
}

void cPosStack::Reset()
{
    m_vEntries.Reset(1);
    m_vEntries[0] = POSENTRY{};
    Retake();
}

void cPosStack::Push(int nMode)
{
    m_vEntries.push_back(POSENTRY{});
    Retake();
    if (nMode == 1 && m_lpPrev) {
        *m_lpTop = *m_lpPrev;
    }
}

void cPosStack::Pop(int nMode)
{
    if (m_vEntries.size() < 2) {
        return;
    }
    POSENTRY removed = *m_lpTop;
    m_vEntries.pop_back();
    Retake();
    if (nMode == 0) {
        *m_lpTop = POSENTRY{};
    } else if (nMode == 2) {
        *m_lpTop = removed;
    }
}

void cPosStack::MoveGrid(int nInput, int nOriginX, int nOriginY, int nStepX, int nStepY, int nColumns, int nRows)
{
    if (nColumns < 0 || nRows < 0) {
        return;
    }
    int& nColumn = m_lpTop->n[CURSOR_COLUMN];
    int& nRow = m_lpTop->n[CURSOR_ROW];
    if (nInput & INPUT_LEFT) {
        nColumn--;
    } else if (nInput & INPUT_RIGHT) {
        nColumn++;
    }
    if (nInput & INPUT_UP) {
        nRow--;
    } else if (nInput & INPUT_DOWN) {
        nRow++;
    }
    if (nRow < 0) {
        nRow = nRows - 1;
    } else if (nRow >= nRows) {
        nRow = 0;
    }
    if (nColumn < 0) {
        nColumn = nColumns - 1;
    } else if (nColumn >= nColumns) {
        nColumn = 0;
    }
    m_lpTop->n[CURSOR_X] = nOriginX + nStepX * nColumn;
    m_lpTop->n[CURSOR_Y] = nOriginY + nStepY * nRow;
}

void cPosStack::MoveList(int nInput, BOOL bVertical, int& nTop, int nOrigin, int nStep, int nOther, int nVisible,
                         int nItems, BOOL bPageJumps, BOOL bWrap)
{
    int& nIndex = m_lpTop->n[bVertical ? CURSOR_ROW : CURSOR_COLUMN];
    if (nInput & INPUT_UP) {
        if (nIndex - nTop < 1) {
            nTop--;
        }
        nIndex--;
    } else if (nInput & INPUT_DOWN) {
        if (nIndex - nTop >= nVisible - 1) {
            nTop++;
        }
        nIndex++;
    }
    int nLast = nItems - 1;
    int nMaxTop = nItems - nVisible;
    if (bPageJumps) {
        if (nInput & INPUT_RIGHT) {
            if (nTop == nMaxTop) {
                nIndex = nLast;
            } else {
                nTop += nVisible - 1;
                nIndex += nVisible - 1;
            }
        } else if (nInput & INPUT_LEFT) {
            if (nTop != 0) {
                nTop -= nVisible - 1;
                nIndex -= nVisible - 1;
            } else {
                nIndex = 0;
            }
        }
    }
    if (bWrap) {
        if (nIndex > nLast) {
            nIndex = 0;
            nTop = 0;
        } else if (nIndex < 0) {
            nIndex = nLast;
            nTop = nMaxTop;
        }
    }
    nIndex = std::max(0, std::min(nIndex, nLast));
    nTop = std::max(0, std::min(nTop, std::max(nMaxTop, 0)));
    m_lpTop->n[bVertical ? CURSOR_Y : CURSOR_X] = nOrigin + (nIndex - nTop) * nStep;
    m_lpTop->n[bVertical ? CURSOR_X : CURSOR_Y] = nOther;
}
