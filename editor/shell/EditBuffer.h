// The stage editor's edit state: the open stage's path and flags, the current
// layer and tool, the pens, the clipboards and the undo history.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/String.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"

#include <memory>

class cEditBuffer {
public:
    cEditBuffer();

    void Reset();
    // Empties the undo history and sizes it for nLevels steps of a stage of
    // nWidth x nHeight cells, fewer when the memory would not hold them.
    void InitUndo(int nLevels, int nWidth, int nHeight);
    // Empties the undo and redo history.
    void ClearUndo();
    // The memory of one undo step of a stage of that size.
    static size_t SnapshotSize(int nWidth, int nHeight);

    cString m_strStagePath;
    int m_bStageOpen;
    int m_bStageChanged;
    int m_bCommonPaletteChanged;
    int m_bWorldMapChanged;
    int m_nLayer;
    int m_nReturnLayer;
    int m_nTool;
    int m_nCursorMode;
    int m_nRightClick;
    int m_bPenFromStagePalette;
    int m_nPenEntry;
    int m_nSelX;
    int m_nSelY;
    int m_nSelW;
    int m_nSelH;
    int m_bDragging;
    void* m_lpBlockData;
    void* m_lpCharaData;
    void* m_lpItemData;
    void* m_lpCondOwner;
    void* m_lpCmdOwner;
    void* m_lpCmdList;
    std::shared_ptr<cVector<cEdBlock>> m_spBlockClip;
    std::shared_ptr<cVector<cEdChara>> m_spCharaClip;
    std::shared_ptr<cVector<cEdItem>> m_spItemClip;
    int m_bPaletteClip;
    int m_bPaletteClipCut;
    cVector<cEdBlock> m_vPenBlock;
    cVector<cEdChara> m_vPenChara;
    cVector<cEdItem> m_vPenItem;

    // The undo history: one stack per layer for undo and for redo, and the
    // layers each step holds.
    cVector<cVector<cEdBlock>> m_vUndoBlock;
    cVector<cVector<cEdChara>> m_vUndoChara;
    cVector<cVector<cEdItem>> m_vUndoItem;
    cVector<cVector<cEdBlock>> m_vRedoBlock;
    cVector<cVector<cEdChara>> m_vRedoChara;
    cVector<cVector<cEdItem>> m_vRedoItem;
    cVector<int> m_vUndoFlags;
    cVector<int> m_vRedoFlags;
    int m_nUndoLevels;
    int m_nUndoDepth;
    int m_nRedoDepth;
};

extern cEditBuffer g_EditBuffer;

// The memory the undo history may take (tests replace it).
void SetAvailableMemorySource(size_t (*lpGetAvail)());
