// The stage editor's drawing tools as cell logic, apart from any window: which
// cells a line, a rectangle or a fill covers, how the pen's pattern lands on
// them, the area commands, and the edit that keeps each change undoable.
// Every tool stays inside the map: what lies past an edge is left out.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/StageUndo.h"

#include <vector>

// The drawing tools (cEditBuffer::m_nTool).
enum eStageTool {
    TOOL_PEN = 0,    // "普通"
    TOOL_LINE = 1,   // "直線"
    TOOL_RECT = 2,   // "矩形"
    TOOL_FILL = 3,   // "塗り潰し"
    TOOL_EDIT = 4,   // "パラメーターの編集"
    TOOL_COUNT = 5,
};
// The cursor mode while an area is selected with the right button.
const int CURSOR_MODE_AREA = 5;

struct CELLPOS {
    int x;
    int y;
};

// The cells of the line from (x0, y0) to (x1, y1), in drawing order, less
// those outside a map of nWidth x nHeight.
void LineCells(int x0, int y0, int x1, int y1, int nWidth, int nHeight, std::vector<CELLPOS>& vOut);
// The cells of the rectangle with those two corners, clipped to the map.
void RectCells(int x0, int y0, int x1, int y1, int nWidth, int nHeight, std::vector<CELLPOS>& vOut);
// The cells joined to (x, y) side by side that hold what it holds, on one
// layer of the stage (0 blocks, 1 characters, 2 items); none when (x, y) is
// outside. Iterative, so a full 512 x 512 layer takes no deep stack.
// The cells are given as their indices in the layer.
void FillRegion(const cEdStage& stage, int nLayer, int x, int y, std::vector<int>& vOut);

// The tools' edits on the stage with the edit buffer's pen and layer. Each
// makes one undo step; FALSE when nothing changed. A failure for lack of
// memory leaves the stage as it was and throws std::bad_alloc (RunToolEdit
// below catches it and says so).
// "普通": the pen's pattern with its top left cell at (x, y).
BOOL ToolPen(cStageEdit& edit, const cEditBuffer& buf, int x, int y);
// "直線" and "矩形": the pattern repeated from the start cell.
BOOL ToolLine(cStageEdit& edit, const cEditBuffer& buf, int x0, int y0, int x1, int y1);
BOOL ToolRect(cStageEdit& edit, const cEditBuffer& buf, int x0, int y0, int x1, int y1);
// "塗り潰し": the region of (x, y), the pattern repeated from (x, y).
BOOL ToolFill(cStageEdit& edit, const cEditBuffer& buf, int x, int y);
// The area commands on the current layer: D empties the area, R fills it
// with the pen's pattern (from its top left cell).
BOOL EraseArea(cStageEdit& edit, const cEditBuffer& buf, int x0, int y0, int x1, int y1);
BOOL FillAreaWithPen(cStageEdit& edit, const cEditBuffer& buf, int x0, int y0, int x1, int y1);
// Q: the area (clipped) of the current layer becomes the pen, row by row.
BOOL TakeAreaAsPen(cEditBuffer& buf, const cEdStage& stage, int x0, int y0, int x1, int y1);

// The pen becomes a copy of palette entry nEntry of that kind (0 blocks,
// 1 characters, 2 items) from the stage palette (bStage) or the common
// palette, inheriting from it as the project options say; the layer follows.
BOOL ChoosePaletteEntry(cEditBuffer& buf, const cEdStage& stage, int nKind, BOOL bStage, int nEntry);

// Runs an edit of g_EdStage and gives its step to g_EditBuffer's history
// (the stage marked changed). When memory runs out the stage is put back as
// it was, a box owned by hOwner says so, and the result is FALSE.
template <class F>
BOOL RunToolEdit(HWND hOwner, F body);

// The box of a failed edit.
void SayEditFailed(HWND hOwner);
// Gives an edit's step to the history; TRUE when anything changed.
BOOL CommitEdit(cStageEdit& edit, cEditBuffer& buf);

template <class F>
BOOL RunToolEdit(HWND hOwner, F body)
{
    cStageEdit edit(g_EdStage);
    try {
        body(edit);
    } catch (const std::bad_alloc&) {
        edit.Rollback();
        SayEditFailed(hOwner);
        return FALSE;
    }
    return CommitEdit(edit, g_EditBuffer);
}
