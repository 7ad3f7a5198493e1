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
    m_lpCondOwner = nullptr;
    m_lpCmdOwner = nullptr;
    m_lpCmdList = nullptr;
    m_spBlockClip.reset();
    m_spCharaClip.reset();
    m_spItemClip.reset();
    m_bPaletteClip = 0;
    m_bPaletteClipCut = 0;
    m_vPenBlock.Reset(1);
    m_vPenChara.Reset(1);
    m_vPenItem.Reset(1);
}

size_t cEditBuffer::SnapshotSize(int nWidth, int nHeight)
{
    size_t nCells = (size_t)(nWidth > 0 ? nWidth : 0) * (size_t)(nHeight > 0 ? nHeight : 0);
    return nCells * (sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem));
}

void cEditBuffer::ClearUndo()
{
    m_vUndoBlock.Free();
    m_vUndoChara.Free();
    m_vUndoItem.Free();
    m_vRedoBlock.Free();
    m_vRedoChara.Free();
    m_vRedoItem.Free();
    m_vUndoFlags.Free();
    m_vRedoFlags.Free();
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
    // The steps are taken as the edits come; only the stacks' places are made here.
    m_vUndoBlock.Reset(nLevels);
    m_vUndoChara.Reset(nLevels);
    m_vUndoItem.Reset(nLevels);
    m_vRedoBlock.Reset(nLevels);
    m_vRedoChara.Reset(nLevels);
    m_vRedoItem.Reset(nLevels);
    m_vUndoFlags.Reset(nLevels);
    m_vRedoFlags.Reset(nLevels);
}
