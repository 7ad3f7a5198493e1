#include "framework/Base.h"
#include "editor/shell/StageUndo.h"

#include <new>

namespace {

size_t g_nStepLimit = 0;

// The cells of one value get the value they held before; the two values
// then change places, for the way back. A copy that fails part way puts back
// what it changed and the failure goes on.
template <class T>
void ApplySameCells(cLayerCells<T>& cells, cVector<T>& layer)
{
    if (!cells.spSameBefore) {
        return;
    }
    const std::vector<int>& vIndex = cells.vSameIndex;
    const T& before = *cells.spSameBefore;
    const T& after = *cells.spSameAfter;
    auto Set = [&](size_t k, const T& value) {
        int nIndex = vIndex[k];
        if (nIndex >= 0 && nIndex < (int)layer.size()) {
            layer[nIndex] = value;
        }
    };
    SplitUndoable(
        vIndex.size(), [&](size_t k) { Set(k, before); }, [&](size_t k) { Set(k, after); });
    std::swap(cells.spSameBefore, cells.spSameAfter);
}

// The cells are each once in a step, so the parts swap disjoint cells.
template <class T>
void SwapCellsOnly(cLayerCells<T>& cells, cVector<T>& layer)
{
    size_t n = std::min(cells.vIndex.size(), cells.vCells.size());
    SplitCellWork(n, [&](size_t nFrom, size_t nTo, size_t) {
        for (size_t i = nFrom; i < nTo; i++) {
            int nIndex = cells.vIndex[i];
            if (nIndex >= 0 && nIndex < (int)layer.size()) {
                std::swap(cells.vCells[i], layer[nIndex]);
            }
        }
    });
}

// Back to front, so a cell kept twice ends as it first was.
template <class T>
void SwapCellsBack(cLayerCells<T>& cells, cVector<T>& layer)
{
    ApplySameCells(cells, layer);
    size_t n = std::min(cells.vIndex.size(), cells.vCells.size());
    for (size_t i = n; i-- > 0;) {
        int nIndex = cells.vIndex[i];
        if (nIndex >= 0 && nIndex < (int)layer.size()) {
            std::swap(cells.vCells[i], layer[nIndex]);
        }
    }
}

template <class T>
void KeepWholeLayer(cLayerCells<T>& cells, const cVector<T>& layer)
{
    std::vector<int> vIndex(layer.size());
    for (size_t i = 0; i < layer.size(); i++) {
        vIndex[i] = (int)i;
    }
    cCellArray<T> vCells;
    vCells.reserve(layer.size());
    BuildCells(
        vCells, layer.size(), [&](T* lpSlot, size_t k) { new (lpSlot) T(layer[k]); },
        [](T* lpSlot, size_t) { lpSlot->~T(); });
    // The cells kept already hold what those cells were before the edit.
    for (size_t i = 0; i < cells.vIndex.size() && i < cells.vCells.size(); i++) {
        std::swap(vCells[cells.vIndex[i]], cells.vCells[i]);
    }
    if (cells.spSameBefore) {
        for (int nIndex : cells.vSameIndex) {
            vCells[nIndex] = *cells.spSameBefore;
        }
    }
    cells.vIndex.swap(vIndex);
    cells.vCells = std::move(vCells);
    std::vector<int>().swap(cells.vSameIndex);
    cells.spSameBefore.reset();
    cells.spSameAfter.reset();
}

} // namespace

void SetUndoStepLimit(size_t nBytes)
{
    g_nStepLimit = nBytes;
}

size_t GetUndoStepLimit()
{
    return g_nStepLimit;
}

int cUndoStep::GetFlags() const
{
    return (m_Blocks.Count() ? UNDO_BLOCKS : 0) | (m_Charas.Count() ? UNDO_CHARAS : 0)
           | (m_Items.Count() ? UNDO_ITEMS : 0);
}

size_t cUndoStep::GetBytes() const
{
    return m_Blocks.vIndex.size() * (sizeof(cEdBlock) + sizeof(int))
           + m_Charas.vIndex.size() * (sizeof(cEdChara) + sizeof(int))
           + m_Items.vIndex.size() * (sizeof(cEdItem) + sizeof(int))
           + (m_Blocks.vSameIndex.size() + m_Charas.vSameIndex.size() + m_Items.vSameIndex.size()) * sizeof(int);
}

void cUndoStep::SwapWith(cEdStage& stage)
{
    // The parts that copy come first: a failure there leaves the stage as it was.
    ApplySameCells(m_Blocks, stage.m_vBlockCell);
    ApplySameCells(m_Charas, stage.m_vCharaCell);
    try {
        ApplySameCells(m_Items, stage.m_vItemCell);
    } catch (...) {
        ApplySameCells(m_Charas, stage.m_vCharaCell);
        ApplySameCells(m_Blocks, stage.m_vBlockCell);
        throw;
    }
    SwapCellsOnly(m_Blocks, stage.m_vBlockCell);
    SwapCellsOnly(m_Charas, stage.m_vCharaCell);
    SwapCellsOnly(m_Items, stage.m_vItemCell);
}

cStageEdit::cStageEdit(cEdStage& stage) : m_Stage(stage), m_nMarked{ 0, 0, 0 }, m_nBytes(0), m_bOpen(TRUE)
{
}

cStageEdit::~cStageEdit()
{
}

void cStageEdit::CheckMemory(size_t nAddBytes)
{
    if (g_nStepLimit && m_nBytes + nAddBytes > g_nStepLimit) {
        throw std::bad_alloc();
    }
}

void cStageEdit::KeepLayers(int nFlags)
{
    if (nFlags & UNDO_BLOCKS) {
        CheckMemory(m_Stage.m_vBlockCell.size() * (sizeof(cEdBlock) + sizeof(int)));
        KeepWholeLayer(m_Step.m_Blocks, m_Stage.m_vBlockCell);
        m_vMarks[0].assign(m_Stage.m_vBlockCell.size(), 1);
        m_nMarked[0] = m_Stage.m_vBlockCell.size();
    }
    if (nFlags & UNDO_CHARAS) {
        CheckMemory(m_Stage.m_vCharaCell.size() * (sizeof(cEdChara) + sizeof(int)));
        KeepWholeLayer(m_Step.m_Charas, m_Stage.m_vCharaCell);
        m_vMarks[1].assign(m_Stage.m_vCharaCell.size(), 1);
        m_nMarked[1] = m_Stage.m_vCharaCell.size();
    }
    if (nFlags & UNDO_ITEMS) {
        CheckMemory(m_Stage.m_vItemCell.size() * (sizeof(cEdItem) + sizeof(int)));
        KeepWholeLayer(m_Step.m_Items, m_Stage.m_vItemCell);
        m_vMarks[2].assign(m_Stage.m_vItemCell.size(), 1);
        m_nMarked[2] = m_Stage.m_vItemCell.size();
    }
    m_nBytes = m_Step.GetBytes();
}

void cStageEdit::Rollback()
{
    SwapCellsBack(m_Step.m_Blocks, m_Stage.m_vBlockCell);
    SwapCellsBack(m_Step.m_Charas, m_Stage.m_vCharaCell);
    SwapCellsBack(m_Step.m_Items, m_Stage.m_vItemCell);
    m_Step = cUndoStep();
    for (std::vector<BYTE>& marks : m_vMarks) {
        std::vector<BYTE>().swap(marks);
    }
    m_nMarked[0] = m_nMarked[1] = m_nMarked[2] = 0;
    m_nBytes = 0;
    m_bOpen = FALSE;
}

BOOL cStageEdit::AreFresh(std::vector<BYTE>& marks, const std::vector<int>& vIndex, BOOL bKnownFresh)
{
    if (bKnownFresh) {
        for (int i : vIndex) {
            if (i < 0 || i >= (int)marks.size()) {
                return FALSE;
            }
        }
        return TRUE;
    }
    const BYTE MARK_LISTED = 2;
    BOOL bFresh = TRUE;
    size_t k = 0;
    for (; k < vIndex.size() && bFresh; k++) {
        int i = vIndex[k];
        bFresh = i >= 0 && i < (int)marks.size() && !marks[i];
        if (bFresh) {
            // A cell twice in the list is caught here too.
            marks[i] = MARK_LISTED;
        }
    }
    for (size_t j = 0; j < k; j++) {
        int i = vIndex[j];
        if (i >= 0 && i < (int)marks.size() && marks[i] == MARK_LISTED) {
            marks[i] = 0;
        }
    }
    return bFresh;
}

cUndoStep cStageEdit::TakeStep()
{
    cUndoStep step;
    std::swap(step, m_Step);
    for (std::vector<BYTE>& marks : m_vMarks) {
        std::vector<BYTE>().swap(marks);
    }
    m_nMarked[0] = m_nMarked[1] = m_nMarked[2] = 0;
    m_nBytes = 0;
    m_bOpen = FALSE;
    return step;
}

int cStageEdit::GetChangedCells() const
{
    return (int)(m_Step.m_Blocks.Count() + m_Step.m_Charas.Count() + m_Step.m_Items.Count());
}
