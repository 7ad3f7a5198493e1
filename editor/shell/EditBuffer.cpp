#include "framework/Base.h"
#include "editor/shell/EditBuffer.h"

#include "framework/MessageBox.h"
#include "framework/SystemReport.h"

cEditBuffer g_EditBuffer;

namespace {

size_t SystemAvailMemory()
{
    return (size_t)GetAvailPhysMemory();
}

size_t (*g_lpGetAvail)() = SystemAvailMemory;

} // namespace

size_t GetAvailableMemory()
{
    return g_lpGetAvail();
}

void SetAvailableMemorySource(size_t (*lpGetAvail)())
{
    g_lpGetAvail = lpGetAvail ? lpGetAvail : SystemAvailMemory;
}

cEditBuffer::cEditBuffer() : m_nUndoLevels(0), m_nUndoDepth(0), m_nRedoDepth(0)
{
    Reset();
}

void cEditBuffer::Reset()
{
    m_strStagePath = "";
    m_bStageOpen = 0;
    m_bStageChanged = 0;
    m_bCommonPaletteChanged = 0;
    m_bWorldMapChanged = 0;
    m_nLayer = 0;
    m_nReturnLayer = 0;
    m_nTool = 0;
    m_nCursorMode = 0;
    m_nRightClick = 0;
    m_bPenFromStagePalette = 0;
    m_nPenEntry = 0;
    m_nSelX = -1;
    m_nSelY = -1;
    m_nSelW = 1;
    m_nSelH = 1;
    m_bDragging = 0;
    m_lpBlockData = nullptr;
    m_lpCharaData = nullptr;
    m_lpItemData = nullptr;
    m_nDataContext = 0;
    m_nDataIndex = 0;
    m_lpCondOwner = nullptr;
    m_lpCmdOwner = nullptr;
    m_lpCmdList = nullptr;
    m_spBlockClip.reset();
    m_spCharaClip.reset();
    m_spItemClip.reset();
    m_bPaletteClip = 0;
    m_nPaletteClipEntry = 0;
    m_bPaletteClipFromStage = 0;
    m_bPaletteClipCut = 0;
    m_nPaletteClipKind = 0;
    m_vPenBlock.Reset(1);
    m_vPenChara.Reset(1);
    m_vPenItem.Reset(1);
    m_nSelEndX = -1;
    m_nSelEndY = -1;
    m_nPenW = m_nPenH = 1;
    m_nLineStartX = m_nLineStartY = 0;
    m_nRectStartX = m_nRectStartY = 0;
    m_nRectW = m_nRectH = 0;
}

size_t cEditBuffer::SnapshotSize(int nWidth, int nHeight)
{
    size_t nCells = (size_t)(nWidth > 0 ? nWidth : 0) * (size_t)(nHeight > 0 ? nHeight : 0);
    return nCells * (sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem));
}

void cEditBuffer::ClearUndo()
{
    std::vector<cUndoStep>().swap(m_vUndo);
    std::vector<cUndoStep>().swap(m_vRedo);
    m_nUndoDepth = 0;
    m_nRedoDepth = 0;
}

void cEditBuffer::InitUndo(int nLevels, int nWidth, int nHeight)
{
    ClearUndo();
    m_nUndoLevels = 0;
    if (nLevels <= 0) {
        return;
    }
    size_t nSize = SnapshotSize(nWidth, nHeight);
    size_t nAvail = g_lpGetAvail();
    if (nSize > 0 && nAvail / nSize < 1 + 2 * (size_t)nLevels) {
        long long nFit = nAvail > nSize ? (long long)((nAvail - nSize) / (2 * nSize)) : 0;
        nLevels = (int)(nFit < 0 ? 0 : nFit);
        char szText[128];
        wsprintfA(szText, "元に戻せる回数を %d回 に強制変更！", nLevels);
        MesBox(nullptr, szText, "警告", MB_OK | MB_ICONWARNING);
        if (nLevels == 0) {
            return;
        }
    }
    m_nUndoLevels = nLevels;
    // A step holds only the cells its edit changed, so the steps are made as
    // the edits come; the stacks get room for every level now, so moving a
    // step between them never needs memory.
    m_vUndo.reserve(nLevels);
    m_vRedo.reserve(nLevels);
}

void cEditBuffer::PushStep(cUndoStep&& step)
{
    m_vRedo.clear();
    m_nRedoDepth = 0;
    if (m_nUndoLevels <= 0 || step.IsEmpty()) {
        return;
    }
    if ((int)m_vUndo.size() >= m_nUndoLevels) {
        m_vUndo.erase(m_vUndo.begin());
    }
    m_vUndo.push_back(std::move(step));
    m_nUndoDepth = (int)m_vUndo.size();
}

// The newest step of one stack goes into the stage and onto the other stack.
// Both stacks have room for every level, so the move needs no memory.
BOOL cEditBuffer::StepHistory(cEdStage& stage, std::vector<cUndoStep>& vFrom, std::vector<cUndoStep>& vTo)
{
    if (vFrom.empty()) {
        return FALSE;
    }
    cUndoStep& step = vFrom.back();
    step.SwapWith(stage);
    vTo.push_back(std::move(step));
    vFrom.pop_back();
    m_nUndoDepth = (int)m_vUndo.size();
    m_nRedoDepth = (int)m_vRedo.size();
    m_bStageChanged = 1;
    return TRUE;
}

BOOL cEditBuffer::Undo(cEdStage& stage)
{
    return StepHistory(stage, m_vUndo, m_vRedo);
}

BOOL cEditBuffer::Redo(cEdStage& stage)
{
    return StepHistory(stage, m_vRedo, m_vUndo);
}

int cEditBuffer::GetUndoFlags() const
{
    return m_vUndo.empty() ? 0 : m_vUndo.back().GetFlags();
}

int cEditBuffer::GetRedoFlags() const
{
    return m_vRedo.empty() ? 0 : m_vRedo.back().GetFlags();
}
