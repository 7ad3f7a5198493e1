// The position stack of the stage editor's tools.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"

struct POSENTRY {
    int n[4];
};

// The game's menus keep their cursor in the top entry: column, row and the
// screen position drawn.
typedef POSENTRY CURSORPOS;
enum { CURSOR_COLUMN = 0, CURSOR_ROW = 1, CURSOR_X = 2, CURSOR_Y = 3 };

// Direction bits of a player's first input word.
enum { INPUT_LEFT = 1, INPUT_RIGHT = 2, INPUT_UP = 4, INPUT_DOWN = 8 };

class cPosStack {
public:
    cPosStack();
    cPosStack(const cPosStack&) = delete;
    cPosStack& operator=(const cPosStack&) = delete;

    void Reset();
    void Push(int nMode);
    void Pop(int nMode);
    POSENTRY* GetTop() const { return m_lpTop; }
    POSENTRY* GetPrevious() const { return m_lpPrev; }
    int GetCount() const { return (int)m_vEntries.size(); }

    // Moves the top cursor in a grid of nColumns x nRows cells, wrapping at
    // the edges, and places it at origin + step x cell.
    void MoveGrid(int nInput, int nOriginX, int nOriginY, int nStepX, int nStepY, int nColumns, int nRows);
    // Moves the top cursor in a scrolled list of nItems with nVisible rows;
    // nTop is the first visible item, kept by the caller. Up and down move
    // the cursor, left and right page when bPageJumps.
    void MoveList(int nInput, BOOL bVertical, int& nTop, int nOrigin, int nStep, int nOther, int nVisible,
                  int nItems, BOOL bPageJumps, BOOL bWrap);

private:
    void Retake();

    POSENTRY* m_lpTop;
    POSENTRY* m_lpPrev;
    cVector<POSENTRY> m_vEntries;
};

extern cPosStack g_PosStack;
