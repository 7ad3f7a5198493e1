#include "editor/shell/StageUndo.h"

#include <new>

namespace {

size_t g_nStepLimit = 0;

template <class T>
void SwapCells(cLayerCells<T>& cells, cVector<T>& layer)
{
    size_t n = std::min(cells.vIndex.size(), cells.vCells.size());
    for (size_t i = 0; i < n; i++) {
        int nIndex = cells.vIndex[i];
        if (nIndex >= 0 && nIndex < (int)layer.size()) {
            std::swap(cells.vCells[i], layer[nIndex]);
        }
    }
}

// Back to front, so a cell kept twice ends as it first was.
template <class T>
void SwapCellsBack(cLayerCells<T>& cells, cVector<T>& layer)
{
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
    cVector<int> vIndex;
    vIndex.resize(layer.size());
    for (size_t i = 0; i < layer.size(); i++) {
        vIndex[i] = (int)i;
    }
    cVector<T> vCells(layer);
    // The cells kept already hold what those cells were before the edit.
    for (size_t i = 0; i < cells.vIndex.size() && i < cells.vCells.size(); i++) {
        std::swap(vCells[cells.vIndex[i]], cells.vCells[i]);
    }
    cells.vIndex.swap(vIndex);
    cells.vCells.swap(vCells);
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
    return (m_Blocks.vIndex.empty() ? 0 : UNDO_BLOCKS) | (m_Charas.vIndex.empty() ? 0 : UNDO_CHARAS)
           | (m_Items.vIndex.empty() ? 0 : UNDO_ITEMS);
}

size_t cUndoStep::GetBytes() const
{
    return m_Blocks.vIndex.size() * (sizeof(cEdBlock) + sizeof(int))
           + m_Charas.vIndex.size() * (sizeof(cEdChara) + sizeof(int))
           + m_Items.vIndex.size() * (sizeof(cEdItem) + sizeof(int));
}

void cUndoStep::SwapWith(cEdStage& stage)
{
    SwapCells(m_Blocks, stage.m_vBlockCell);
    SwapCells(m_Charas, stage.m_vCharaCell);
    SwapCells(m_Items, stage.m_vItemCell);
}

cStageEdit::cStageEdit(cEdStage& stage) : m_Stage(stage), m_nBytes(0), m_bOpen(TRUE)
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
    }
    if (nFlags & UNDO_CHARAS) {
        CheckMemory(m_Stage.m_vCharaCell.size() * (sizeof(cEdChara) + sizeof(int)));
        KeepWholeLayer(m_Step.m_Charas, m_Stage.m_vCharaCell);
        m_vMarks[1].assign(m_Stage.m_vCharaCell.size(), 1);
    }
    if (nFlags & UNDO_ITEMS) {
        CheckMemory(m_Stage.m_vItemCell.size() * (sizeof(cEdItem) + sizeof(int)));
        KeepWholeLayer(m_Step.m_Items, m_Stage.m_vItemCell);
        m_vMarks[2].assign(m_Stage.m_vItemCell.size(), 1);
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
    m_nBytes = 0;
    m_bOpen = FALSE;
}

cUndoStep cStageEdit::TakeStep()
{
    cUndoStep step;
    std::swap(step, m_Step);
    for (std::vector<BYTE>& marks : m_vMarks) {
        std::vector<BYTE>().swap(marks);
    }
    m_nBytes = 0;
    m_bOpen = FALSE;
    return step;
}

int cStageEdit::GetChangedCells() const
{
    return (int)(m_Step.m_Blocks.vIndex.size() + m_Step.m_Charas.vIndex.size() + m_Step.m_Items.vIndex.size());
}
