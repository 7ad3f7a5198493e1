// The stage editor's undo history. A step holds the cells an edit changed as
// they were before it; undoing swaps them back into the stage, which leaves
// the step holding the edit, so the same step serves as the redo. An edit of
// a few cells costs a few cells, whatever the stage's size. Cells that all
// held one value and all got one value (a fill of a region with a one-cell
// pen) are kept as their places and the two values: the history is linear,
// so when the step is undone the cells hold the value the edit gave them.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/EdStage.h"
#include "editor/shell/CellWork.h"

#include <memory>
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
    std::vector<int> vIndex;
    cCellArray<T> vCells;
    // The cells of one value before and one after; null: none.
    std::vector<int> vSameIndex;
    std::unique_ptr<T> spSameBefore;
    std::unique_ptr<T> spSameAfter;

    size_t Count() const { return vIndex.size() + vSameIndex.size(); }
};

// Runs make(k) for each k of [0, n), split over threads for many. When any
// fails, unmake(k) is run for every k made and the failure thrown again.
template <class M, class U>
void SplitUndoable(size_t n, M make, U unmake)
{
    size_t anFrom[4] = { 0, 0, 0, 0 }, anDone[4] = { 0, 0, 0, 0 };
    try {
        SplitCellWork(n, [&](size_t nFrom, size_t nTo, size_t nPart) {
            anFrom[nPart] = nFrom;
            // Counted here and written once: a shared count written a cell
            // at a time would send its cache line from core to core.
            size_t k = nFrom;
            try {
                for (; k < nTo; k++) {
                    make(k);
                }
            } catch (...) {
                anDone[nPart] = k - nFrom;
                throw;
            }
            anDone[nPart] = k - nFrom;
        });
    } catch (...) {
        for (int p = 0; p < 4; p++) {
            for (size_t k = anFrom[p]; k < anFrom[p] + anDone[p]; k++) {
                unmake(k);
            }
        }
        throw;
    }
}

// Builds n cells in the array's room (reserved by the caller) with
// make(slot, k), split over threads for many cells. When any fails, unmake(
// slot, k) is run for every cell made, the array is left as it was and the
// failure thrown again.
template <class T, class M, class U>
void BuildCells(cCellArray<T>& cells, size_t n, M make, U unmake)
{
    T* lpRoom = cells.room();
    SplitUndoable(
        n, [&](size_t k) { make(lpRoom + k, k); }, [&](size_t k) { unmake(lpRoom + k, k); });
    cells.grow(n);
}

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
    // Sets the cells (each once) to value(k) for the k-th; the cells of a
    // large edit are written by a few threads. As Set, cell by cell, when any
    // was set before in this edit or lies outside the layer.
    // bUnique: the caller knows no cell is in the list twice.
    template <class T, class V>
    void SetCells(const std::vector<int>& vIndex, V value, BOOL bUnique = FALSE);
    // Sets the cells (each once), which all hold what before holds, to after;
    // as SetCells when any was set before in this edit.
    template <class T>
    void SetSameCells(std::vector<int>&& vIndex, const T& before, const T& after, BOOL bUnique = FALSE);
    // Keeps every cell of the flagged layers (an edit made outside this object follows).
    void KeepLayers(int nFlags);
    void Rollback();
    // The step made (empty when nothing changed); the edit is then over.
    cUndoStep TakeStep();
    int GetChangedCells() const;
    const cEdStage& GetStage() const { return m_Stage; }

private:
    void CheckMemory(size_t nAddBytes);
    // Every index inside the marks, none marked, none twice.
    // bKnownFresh: none marked yet and the list has no repeats; only the
    // bounds are looked at.
    static BOOL AreFresh(std::vector<BYTE>& marks, const std::vector<int>& vIndex, BOOL bKnownFresh);
    // The cells kept as one value become cells kept one by one.
    template <class T>
    void SplitSameCells(cLayerCells<T>& cells, std::vector<BYTE>& marks);

    enum { MARK_NONE = 0, MARK_CELL = 1 };

    cEdStage& m_Stage;
    cUndoStep m_Step;
    std::vector<BYTE> m_vMarks[3];
    size_t m_nMarked[3];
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
    if (StepCells(m_Step, lpKind).spSameBefore) {
        SplitSameCells(StepCells(m_Step, lpKind), marks);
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
    marks[nIndex] = MARK_CELL;
    m_nMarked[LayerNumber(lpKind)]++;
    m_nBytes += sizeof(T) + sizeof(int);
    return TRUE;
}

template <class T, class V>
void cStageEdit::SetCells(const std::vector<int>& vIndex, V value, BOOL bUnique)
{
    const T* lpKind = nullptr;
    cVector<T>& layer = StageLayer(m_Stage, lpKind);
    std::vector<BYTE>& marks = m_vMarks[LayerNumber(lpKind)];
    if (marks.size() != layer.size()) {
        marks.assign(layer.size(), 0);
    }
    if (StepCells(m_Step, lpKind).spSameBefore) {
        SplitSameCells(StepCells(m_Step, lpKind), marks);
    }
    if (!AreFresh(marks, vIndex, bUnique && m_nMarked[LayerNumber(lpKind)] == 0)) {
        for (size_t k = 0; k < vIndex.size(); k++) {
            Set<T>(vIndex[k], value(k));
        }
        return;
    }
    size_t n = vIndex.size();
    CheckMemory(n * (sizeof(T) + sizeof(int)));
    cLayerCells<T>& cells = StepCells(m_Step, lpKind);
    cells.vIndex.reserve(cells.vIndex.size() + n);
    cells.vCells.reserve(cells.vCells.size() + n);
    // Each step cell takes the old cell; the layer's cell then gets the new value.
    BuildCells(
        cells.vCells, n,
        [&](T* lpSlot, size_t k) {
            T& cell = layer[vIndex[k]];
            new (lpSlot) T(std::move(cell));
            try {
                cell = value(k);
            } catch (...) {
                cell = std::move(*lpSlot);
                lpSlot->~T();
                throw;
            }
        },
        [&](T* lpSlot, size_t k) {
            layer[vIndex[k]] = std::move(*lpSlot);
            lpSlot->~T();
        });
    cells.vIndex.insert(cells.vIndex.end(), vIndex.begin(), vIndex.end());
    for (int i : vIndex) {
        marks[i] = MARK_CELL;
    }
    m_nMarked[LayerNumber(lpKind)] += n;
    m_nBytes += n * (sizeof(T) + sizeof(int));
}

template <class T>
void cStageEdit::SetSameCells(std::vector<int>&& vIndex, const T& before, const T& after, BOOL bUnique)
{
    const T* lpKind = nullptr;
    cVector<T>& layer = StageLayer(m_Stage, lpKind);
    cLayerCells<T>& cells = StepCells(m_Step, lpKind);
    // Only a first edit of the layer, of cells each there once, is kept this way.
    BOOL bFirst = bUnique && !cells.spSameBefore && m_nMarked[LayerNumber(lpKind)] == 0;
    for (size_t k = 0; k < vIndex.size() && bFirst; k++) {
        bFirst = vIndex[k] >= 0 && vIndex[k] < (int)layer.size();
    }
    if (!bFirst) {
        SetCells<T>(vIndex, [&](size_t) -> const T& { return after; });
        return;
    }
    CheckMemory(vIndex.size() * sizeof(int) + 2 * sizeof(T));
    std::unique_ptr<T> spBefore(new T(before)), spAfter(new T(after));
    // A copy that fails part way puts back the cells it changed.
    SplitUndoable(
        vIndex.size(), [&](size_t k) { layer[vIndex[k]] = after; }, [&](size_t k) { layer[vIndex[k]] = before; });
    cells.vSameIndex = std::move(vIndex);
    cells.spSameBefore = std::move(spBefore);
    cells.spSameAfter = std::move(spAfter);
    m_nBytes += cells.vSameIndex.size() * sizeof(int) + 2 * sizeof(T);
}

template <class T>
void cStageEdit::SplitSameCells(cLayerCells<T>& cells, std::vector<BYTE>& marks)
{
    size_t n = cells.vSameIndex.size();
    CheckMemory(n * sizeof(T));
    cells.vIndex.reserve(cells.vIndex.size() + n);
    cells.vCells.reserve(cells.vCells.size() + n);
    const T& before = *cells.spSameBefore;
    BuildCells(
        cells.vCells, n, [&](T* lpSlot, size_t) { new (lpSlot) T(before); }, [](T* lpSlot, size_t) { lpSlot->~T(); });
    cells.vIndex.insert(cells.vIndex.end(), cells.vSameIndex.begin(), cells.vSameIndex.end());
    for (int i : cells.vSameIndex) {
        marks[i] = MARK_CELL;
    }
    m_nMarked[LayerNumber((const T*)nullptr)] += n;
    std::vector<int>().swap(cells.vSameIndex);
    cells.spSameBefore.reset();
    cells.spSameAfter.reset();
}
