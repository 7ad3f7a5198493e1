// The stage editor's edit state: the open stage's path and flags, the current
// layer and tool, the pens, the clipboards and the undo history.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/String.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/shell/StageUndo.h"

#include <memory>

// Where the record of the open data window lies (m_nDataContext).
enum eDataContext {
    DATA_CONTEXT_STAGE_CELL = 0,
    DATA_CONTEXT_STAGE_PALETTE = 1,
    DATA_CONTEXT_COMMON_PALETTE = 2,
    DATA_CONTEXT_DEFAULT = 3,
};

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
    int m_nDataContext;
    // The edited entry's index in its palette (palette contexts).
    int m_nDataIndex;
    void* m_lpCondOwner;
    void* m_lpCmdOwner;
    void* m_lpCmdList;
    std::shared_ptr<cEdBlock> m_spBlockClip;
    std::shared_ptr<cEdChara> m_spCharaClip;
    std::shared_ptr<cEdItem> m_spItemClip;
    int m_bPaletteClip;
    int m_nPaletteClipEntry;
    int m_bPaletteClipFromStage;
    int m_bPaletteClipCut;
    // The kind (0 blocks, 1 characters, 2 items) the palette clipboard holds.
    int m_nPaletteClipKind;
    cVector<cEdBlock> m_vPenBlock;
    cVector<cEdChara> m_vPenChara;
    cVector<cEdItem> m_vPenItem;

    // Where the area selection ends (the cell under the cursor while the
    // right button is held).
    int m_nSelEndX;
    int m_nSelEndY;
    // The size of the pen's pattern (the pen lists hold width x height cells).
    int m_nPenW;
    int m_nPenH;
    // Start cells of the line and rectangle drags.
    int m_nLineStartX;
    int m_nLineStartY;
    int m_nRectStartX;
    int m_nRectStartY;
    int m_nRectW;
    int m_nRectH;

    // Hands an edit's step to the undo history (the oldest step goes when it
    // is full) and empties the redo history. A history of no levels keeps
    // nothing. Never allocates: both stacks have room for every level.
    void PushStep(cUndoStep&& step);
    // Undoes or redoes one step on the stage; FALSE when there is none. When
    // memory runs out (std::bad_alloc) the stage and both stacks are as they were.
    BOOL Undo(cEdStage& stage);
    BOOL Redo(cEdStage& stage);
    // The layers (UNDO_ bits) the next undo or redo would change; 0 none.
    int GetUndoFlags() const;
    int GetRedoFlags() const;

    // The undo and redo stacks, the newest step last.
    std::vector<cUndoStep> m_vUndo;
    std::vector<cUndoStep> m_vRedo;
    int m_nUndoLevels;

private:
    BOOL StepHistory(cEdStage& stage, std::vector<cUndoStep>& vFrom, std::vector<cUndoStep>& vTo);

public:
    int m_nUndoDepth;
    int m_nRedoDepth;
};

extern cEditBuffer g_EditBuffer;

// The memory the undo history may take (tests replace it).
void SetAvailableMemorySource(size_t (*lpGetAvail)());
// The memory available now, from that source.
size_t GetAvailableMemory();
