// The stage editor's undo history. A step holds the cells an edit changed as
// they were before it; undoing swaps them back into the stage, which leaves
// the step holding the edit, so the same step serves as the redo. An edit of
// a few cells costs a few cells, whatever the stage's size.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/EdStage.h"

#include <vector>

// Layer bits of a step.
enum eUndoLayer {
    UNDO_BLOCKS = 1,
    UNDO_CHARAS = 2,
    UNDO_ITEMS = 4,
    UNDO_ALL = 7,
};

template <class T>
struct cLayerCells {
    cVector<int> vIndex;
    cVector<T> vCells;
};

class cUndoStep {
public:
    int GetFlags() const;
    BOOL IsEmpty() const { return GetFlags() == 0; }
    size_t GetBytes() const;
    // Swaps the held cells with the stage's; swapping twice restores both.
    void SwapWith(cEdStage& stage);

    cLayerCells<cEdBlock> m_Blocks;
    cLayerCells<cEdChara> m_Charas;
    cLayerCells<cEdItem> m_Items;
};

// The layer of a kind, and the step's cells of that kind.
inline cVector<cEdBlock>& StageLayer(cEdStage& st, const cEdBlock*) { return st.m_vBlockCell; }
inline cVector<cEdChara>& StageLayer(cEdStage& st, const cEdChara*) { return st.m_vCharaCell; }
inline cVector<cEdItem>& StageLayer(cEdStage& st, const cEdItem*) { return st.m_vItemCell; }
inline int LayerNumber(const cEdBlock*) { return 0; }
inline int LayerNumber(const cEdChara*) { return 1; }
inline int LayerNumber(const cEdItem*) { return 2; }
inline cLayerCells<cEdBlock>& StepCells(cUndoStep& s, const cEdBlock*) { return s.m_Blocks; }
inline cLayerCells<cEdChara>& StepCells(cUndoStep& s, const cEdChara*) { return s.m_Charas; }
inline cLayerCells<cEdItem>& StepCells(cUndoStep& s, const cEdItem*) { return s.m_Items; }

// An edit being made: every cell is set through it, so the first change of a
// cell keeps what it held. On a failure (memory) Rollback puts the stage back
// as it was; Commit hands the step to the history.
class cStageEdit {
public:
    explicit cStageEdit(cEdStage& stage);
    ~cStageEdit();
    cStageEdit(const cStageEdit&) = delete;
    cStageEdit& operator=(const cStageEdit&) = delete;

    // Room for n more cells of that kind (a large edit asks once).
    template <class T>
    void Reserve(size_t n);
    // Sets cell nIndex of the layer of T; FALSE (nothing done) outside the layer.
    template <class T>
    BOOL Set(int nIndex, const T& value);
    // Keeps every cell of the flagged layers (an edit made outside this object follows).
    void KeepLayers(int nFlags);
    void Rollback();
    // The step made (empty when nothing changed); the edit is then over.
    cUndoStep TakeStep();
    int GetChangedCells() const;
    const cEdStage& GetStage() const { return m_Stage; }

private:
    void CheckMemory(size_t nAddBytes);

    cEdStage& m_Stage;
    cUndoStep m_Step;
    std::vector<BYTE> m_vMarks[3];
    size_t m_nBytes;
    BOOL m_bOpen;
};

// The memory an undo step may take; past it the edit fails as when memory
// runs out (tests force the failure with a small figure; 0: no limit).
void SetUndoStepLimit(size_t nBytes);
size_t GetUndoStepLimit();

template <class T>
void cStageEdit::Reserve(size_t n)
{
    const T* lpKind = nullptr;
    cLayerCells<T>& cells = StepCells(m_Step, lpKind);
    CheckMemory(n * (sizeof(T) + sizeof(int)));
    cells.vIndex.reserve(cells.vIndex.size() + n);
    cells.vCells.reserve(cells.vCells.size() + n);
}

template <class T>
BOOL cStageEdit::Set(int nIndex, const T& value)
{
    const T* lpKind = nullptr;
    cVector<T>& layer = StageLayer(m_Stage, lpKind);
    if (nIndex < 0 || nIndex >= (int)layer.size()) {
        return FALSE;
    }
    std::vector<BYTE>& marks = m_vMarks[LayerNumber(lpKind)];
    if (marks.size() != layer.size()) {
        marks.assign(layer.size(), 0);
    }
    if (marks[nIndex]) {
        layer[nIndex] = value;
        return TRUE;
    }
    CheckMemory(sizeof(T) + sizeof(int));
    cLayerCells<T>& cells = StepCells(m_Step, lpKind);
    // The copy goes in first: when anything fails the cell is as it was.
    cells.vCells.push_back(value);
    try {
        cells.vIndex.push_back(nIndex);
    } catch (...) {
        cells.vCells.pop_back();
        throw;
    }
    std::swap(cells.vCells.back(), layer[nIndex]);
    marks[nIndex] = 1;
    m_nBytes += sizeof(T) + sizeof(int);
    return TRUE;
}
