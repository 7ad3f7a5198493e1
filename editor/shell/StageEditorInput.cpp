// The stage editor window's map input: the tools under the mouse, the area
// selection and its keys, layers, the wheel, the scroll of a drag past an
// edge, the undo commands, and the editing of the object under the cursor.
#include "framework/Base.h"
#include "editor/shell/StageEditorWindow.h"

#include "framework/MessageBox.h"
#include "editor/data/CommonPalette.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/Editor.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/OptionWindows.h"
#include "framework/PropSheet.h"
#include "framework/WindowList.h"
#include "editor/shell/StageTools.h"
#include "resources/editor/shell/ShellIds.h"

#include <windowsx.h>

namespace {

const int CELL = STAGE_CELL_PIXELS;
// The drag scroll: one cell a frame when the mouse is this far past the edge,
// else one cell every EDGE_FRAMES frames.
const int EDGE_FAR = 32;
const int EDGE_FRAMES = 8;
const int WHEEL_CELLS = 3;

int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int ClampTo(int v, int nLow, int nHigh)
{
    return std::max(nLow, std::min(v, nHigh));
}

} // namespace

POINT cStageEditorWindow::CellAt(int x, int y) const
{
    POINT pt = { FloorDiv(x, CELL) + m_nScrollX, FloorDiv(y, CELL) + m_nScrollY };
    return pt;
}

POINT cStageEditorWindow::CellPos(int nCellX, int nCellY) const
{
    POINT pt = { (nCellX - m_nScrollX) * CELL, (nCellY - m_nScrollY) * CELL };
    return pt;
}

void cStageEditorWindow::SetScroll(int nCellX, int nCellY)
{
    m_nScrollX = nCellX;
    m_nScrollY = nCellY;
    Redraw();
}

void cStageEditorWindow::SetTool(int nTool)
{
    if (nTool < 0 || nTool >= TOOL_COUNT) {
        return;
    }
    EndDrags();
    g_EditBuffer.m_nTool = nTool;
    g_EditBuffer.m_nCursorMode = nTool < TOOL_EDIT ? nTool : TOOL_FILL;
    HMENU hMenu = ::GetMenu(m_hWnd);
    if (hMenu) {
        CheckMenuRadioItem(hMenu, IDM_TOOL_PEN, IDM_TOOL_EDIT, IDM_TOOL_PEN + nTool, MF_BYCOMMAND);
    }
    for (auto& spPalette : m_spPalette) {
        if (spPalette && spPalette->HasWindow() && ::GetMenu(spPalette->GetHandle())) {
            CheckMenuRadioItem(::GetMenu(spPalette->GetHandle()), IDM_TOOL_PEN, IDM_TOOL_EDIT, IDM_TOOL_PEN + nTool,
                               MF_BYCOMMAND);
        }
    }
    Redraw();
}

void cStageEditorWindow::StepLayer()
{
    EndDrags();
    g_EditBuffer.m_nLayer = (g_EditBuffer.m_nLayer + 1) % 3;
    g_EditBuffer.m_nReturnLayer = g_EditBuffer.m_nLayer;
    OnPenChanged();
}

void cStageEditorWindow::OnPenChanged()
{
    RedrawPalettes();
    Redraw();
}

void cStageEditorWindow::AfterEdit()
{
    Redraw();
}

BOOL cStageEditorWindow::CommandUndo()
{
    return StepHistory(FALSE);
}

BOOL cStageEditorWindow::CommandRedo()
{
    return StepHistory(TRUE);
}

BOOL cStageEditorWindow::StepHistory(BOOL bRedo)
{
    EndDrags();
    BOOL bDone = FALSE;
    try {
        bDone = bRedo ? g_EditBuffer.Redo(g_EdStage) : g_EditBuffer.Undo(g_EdStage);
    } catch (const std::bad_alloc&) {
        // The step is where it was and the stage as it was.
        SayEditFailed(m_hWnd);
        return FALSE;
    }
    if (!bDone) {
        MessageBeep(0);
        return FALSE;
    }
    AfterEdit();
    return TRUE;
}

BOOL cStageEditorWindow::PushUndo(int nFlags)
{
    cStageEdit edit(g_EdStage);
    try {
        edit.KeepLayers(nFlags & UNDO_ALL);
    } catch (const std::bad_alloc&) {
        edit.Rollback();
        SayEditFailed(m_hWnd);
        return FALSE;
    }
    cUndoStep step = edit.TakeStep();
    g_EditBuffer.PushStep(std::move(step));
    return TRUE;
}

BOOL cStageEditorWindow::GetSelection(RECT* lpCells) const
{
    if ((!m_bSelection && !m_bSelecting) || g_EditBuffer.m_nSelX < 0 || g_EditBuffer.m_nSelY < 0) {
        return FALSE;
    }
    lpCells->left = std::min(g_EditBuffer.m_nSelX, g_EditBuffer.m_nSelEndX);
    lpCells->right = std::max(g_EditBuffer.m_nSelX, g_EditBuffer.m_nSelEndX);
    lpCells->top = std::min(g_EditBuffer.m_nSelY, g_EditBuffer.m_nSelEndY);
    lpCells->bottom = std::max(g_EditBuffer.m_nSelY, g_EditBuffer.m_nSelEndY);
    return TRUE;
}

void cStageEditorWindow::ClearSelection()
{
    m_bSelection = FALSE;
    m_bSelecting = FALSE;
    g_EditBuffer.m_nSelX = g_EditBuffer.m_nSelY = -1;
    g_EditBuffer.m_nSelEndX = g_EditBuffer.m_nSelEndY = -1;
    g_EditBuffer.m_nCursorMode = g_EditBuffer.m_nTool < TOOL_EDIT ? g_EditBuffer.m_nTool : TOOL_FILL;
}

// Ends a drag that runs: a pen stroke keeps what it drew, a line or a
// rectangle not yet released is dropped.
void cStageEditorWindow::EndDrags()
{
    if (m_spStroke) {
        CommitEdit(*m_spStroke, g_EditBuffer);
        m_spStroke.reset();
    }
    g_EditBuffer.m_bDragging = 0;
    if (m_bSelecting) {
        m_bSelecting = FALSE;
        m_bSelection = TRUE;
    }
    if (GetCapture() == m_hWnd) {
        ReleaseCapture();
    }
}

void cStageEditorWindow::OnLeftDown(int x, int y)
{
    if (!g_EditBuffer.m_bStageOpen || g_EditBuffer.m_bDragging || m_bSelecting) {
        return;
    }
    SetFocus(m_hWnd);
    POINT cell = CellAt(x, y);
    m_ptCursorCell = cell;
    if (m_bSelection) {
        ClearSelection();
    }
    cEditBuffer& buf = g_EditBuffer;
    switch (buf.m_nTool) {
    case TOOL_PEN:
        m_spStroke.reset(new cStageEdit(g_EdStage));
        try {
            ToolPen(*m_spStroke, buf, cell.x, cell.y);
        } catch (const std::bad_alloc&) {
            m_spStroke->Rollback();
            m_spStroke.reset();
            SayEditFailed(m_hWnd);
            return;
        }
        m_ptLastCell = cell;
        break;
    case TOOL_LINE:
        buf.m_nLineStartX = cell.x;
        buf.m_nLineStartY = cell.y;
        break;
    case TOOL_RECT:
        buf.m_nRectStartX = cell.x;
        buf.m_nRectStartY = cell.y;
        buf.m_nRectW = buf.m_nRectH = 1;
        break;
    case TOOL_FILL:
        RunToolEdit(m_hWnd, [&](cStageEdit& edit) { ToolFill(edit, buf, cell.x, cell.y); });
        AfterEdit();
        return;
    default:
        EditObjectAtCursor(cell.x, cell.y);
        return;
    }
    buf.m_bDragging = 1;
    SetCapture(m_hWnd);
    Redraw();
}

void cStageEditorWindow::DragTo(POINT cell)
{
    cEditBuffer& buf = g_EditBuffer;
    m_ptCursorCell = cell;
    if (m_bSelecting) {
        buf.m_nSelEndX = ClampTo(cell.x, 0, g_EdStage.m_nWidth - 1);
        buf.m_nSelEndY = ClampTo(cell.y, 0, g_EdStage.m_nHeight - 1);
        buf.m_nSelW = abs(buf.m_nSelEndX - buf.m_nSelX) + 1;
        buf.m_nSelH = abs(buf.m_nSelEndY - buf.m_nSelY) + 1;
    } else if (buf.m_bDragging && buf.m_nTool == TOOL_PEN && m_spStroke) {
        if (cell.x == m_ptLastCell.x && cell.y == m_ptLastCell.y) {
            return;
        }
        try {
            // A one-cell pen leaves no gaps between two mouse reports.
            if (buf.m_nPenW == 1 && buf.m_nPenH == 1) {
                std::vector<CELLPOS> vCells;
                LineCells(m_ptLastCell.x, m_ptLastCell.y, cell.x, cell.y, g_EdStage.m_nWidth, g_EdStage.m_nHeight,
                          vCells);
                for (const CELLPOS& c : vCells) {
                    ToolPen(*m_spStroke, buf, c.x, c.y);
                }
            } else {
                ToolPen(*m_spStroke, buf, cell.x, cell.y);
            }
        } catch (const std::bad_alloc&) {
            m_spStroke->Rollback();
            m_spStroke.reset();
            buf.m_bDragging = 0;
            ReleaseCapture();
            SayEditFailed(m_hWnd);
        }
        m_ptLastCell = cell;
    } else if (buf.m_bDragging && buf.m_nTool == TOOL_RECT) {
        buf.m_nRectW = abs(cell.x - buf.m_nRectStartX) + 1;
        buf.m_nRectH = abs(cell.y - buf.m_nRectStartY) + 1;
    }
    DrawStage();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void cStageEditorWindow::OnMouseMoveTo(int x, int y)
{
    POINT cell = CellAt(x, y);
    if (cell.x == m_ptCursorCell.x && cell.y == m_ptCursorCell.y) {
        return;
    }
    DragTo(cell);
}

void cStageEditorWindow::OnLeftUp(int x, int y)
{
    cEditBuffer& buf = g_EditBuffer;
    if (!buf.m_bDragging) {
        return;
    }
    POINT cell = CellAt(x, y);
    DragTo(cell);
    switch (buf.m_nTool) {
    case TOOL_PEN:
        if (m_spStroke) {
            CommitEdit(*m_spStroke, buf);
            m_spStroke.reset();
        }
        break;
    case TOOL_LINE:
        RunToolEdit(m_hWnd, [&](cStageEdit& edit) {
            ToolLine(edit, buf, buf.m_nLineStartX, buf.m_nLineStartY, cell.x, cell.y);
        });
        break;
    case TOOL_RECT:
        RunToolEdit(m_hWnd, [&](cStageEdit& edit) {
            ToolRect(edit, buf, buf.m_nRectStartX, buf.m_nRectStartY, cell.x, cell.y);
        });
        break;
    default:
        break;
    }
    buf.m_bDragging = 0;
    if (GetCapture() == m_hWnd) {
        ReleaseCapture();
    }
    AfterEdit();
}

void cStageEditorWindow::OnRightDown(int x, int y)
{
    if (!g_EditBuffer.m_bStageOpen || g_EditBuffer.m_bDragging) {
        return;
    }
    SetFocus(m_hWnd);
    POINT cell = CellAt(x, y);
    if (cell.x < 0 || cell.y < 0 || cell.x >= g_EdStage.m_nWidth || cell.y >= g_EdStage.m_nHeight) {
        return;
    }
    cEditBuffer& buf = g_EditBuffer;
    buf.m_nSelX = buf.m_nSelEndX = cell.x;
    buf.m_nSelY = buf.m_nSelEndY = cell.y;
    buf.m_nSelW = buf.m_nSelH = 1;
    buf.m_nCursorMode = CURSOR_MODE_AREA;
    m_bSelecting = TRUE;
    m_bSelection = FALSE;
    m_ptCursorCell = cell;
    SetCapture(m_hWnd);
    Redraw();
}

void cStageEditorWindow::OnRightUp(int x, int y)
{
    if (!m_bSelecting) {
        return;
    }
    DragTo(CellAt(x, y));
    m_bSelecting = FALSE;
    m_bSelection = TRUE;
    if (GetCapture() == m_hWnd) {
        ReleaseCapture();
    }
    Redraw();
}

BOOL cStageEditorWindow::OnKey(WPARAM nKey)
{
    BOOL bCtrl = GetKeyState(VK_CONTROL) < 0;
    if (bCtrl && nKey == 'Z') {
        CommandUndo();
        return TRUE;
    }
    if (bCtrl && nKey == 'Y') {
        CommandRedo();
        return TRUE;
    }
    if (bCtrl && nKey == 'S') {
        CommandSaveStage(TRUE);
        return TRUE;
    }
    if (nKey == VK_SPACE) {
        StepLayer();
        return TRUE;
    }
    if (nKey == VK_ESCAPE) {
        ClearSelection();
        Redraw();
        return TRUE;
    }
    RECT rc;
    if ((nKey != 'D' && nKey != 'Q' && nKey != 'R') || m_bSelecting || !GetSelection(&rc)) {
        return FALSE;
    }
    cEditBuffer& buf = g_EditBuffer;
    if (nKey == 'D') {
        RunToolEdit(m_hWnd, [&](cStageEdit& edit) { EraseArea(edit, buf, rc.left, rc.top, rc.right, rc.bottom); });
    } else if (nKey == 'R') {
        RunToolEdit(m_hWnd, [&](cStageEdit& edit) {
            FillAreaWithPen(edit, buf, rc.left, rc.top, rc.right, rc.bottom);
        });
    } else {
        try {
            TakeAreaAsPen(buf, g_EdStage, rc.left, rc.top, rc.right, rc.bottom);
        } catch (const std::bad_alloc&) {
            SayEditFailed(m_hWnd);
        }
    }
    ClearSelection();
    OnPenChanged();
    return TRUE;
}

void cStageEditorWindow::OnWheel(int nDelta, BOOL bCtrl)
{
    BOOL bVertical = g_EdStage.m_nWheelDirection == 1;
    if (bCtrl) {
        bVertical = !bVertical;
    }
    int nCells = -nDelta * WHEEL_CELLS / WHEEL_DELTA;
    if (nCells == 0) {
        return;
    }
    if (bVertical) {
        SetScroll(m_nScrollX, m_nScrollY + nCells);
    } else {
        SetScroll(m_nScrollX + nCells, m_nScrollY);
    }
}

BOOL cStageEditorWindow::WantsIdle() const
{
    return g_EditBuffer.m_bDragging || m_bSelecting;
}

void cStageEditorWindow::OnFrame()
{
    if (!WantsIdle() || !HasWindow()) {
        std::fill(std::begin(m_nEdgeCount), std::end(m_nEdgeCount), 0);
        return;
    }
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(m_hWnd, &pt);
    RECT rc = GetMapRect();
    // Beyond each edge: how far, and the step it gives (left, right, top, bottom).
    int anBeyond[4] = { -pt.x, pt.x - (rc.right - 1), -pt.y, pt.y - (rc.bottom - 1) };
    int nStepX = 0, nStepY = 0;
    for (int i = 0; i < 4; i++) {
        if (anBeyond[i] <= 0) {
            m_nEdgeCount[i] = 0;
            continue;
        }
        m_nEdgeCount[i]++;
        if (anBeyond[i] > EDGE_FAR || m_nEdgeCount[i] >= EDGE_FRAMES) {
            m_nEdgeCount[i] = 0;
            (i < 2 ? nStepX : nStepY) += (i % 2 == 0) ? -1 : 1;
        }
    }
    if (nStepX == 0 && nStepY == 0) {
        return;
    }
    int nOldX = m_nScrollX, nOldY = m_nScrollY;
    SetScroll(m_nScrollX + nStepX, m_nScrollY + nStepY);
    if (nOldX != m_nScrollX || nOldY != m_nScrollY) {
        // The drag follows the map under the mouse.
        m_ptCursorCell.x = -100000;
        DragTo(CellAt(pt.x, pt.y));
    }
}

BOOL cStageEditorWindow::EditObjectAtCursor(int nCellX, int nCellY)
{
    const cEdStage& st = g_EdStage;
    int nIndex = st.GetCellIndex(nCellX, nCellY);
    if (nCellX < 0 || nCellY < 0 || nCellX >= st.m_nWidth || nCellY >= st.m_nHeight || nIndex < 0) {
        return FALSE;
    }
    auto IsFilled = [&](int nLayer) {
        switch (nLayer) {
        case 0: return nIndex < (int)st.m_vBlockCell.size() && !st.m_vBlockCell[nIndex].IsEmpty();
        case 1: return nIndex < (int)st.m_vCharaCell.size() && !st.m_vCharaCell[nIndex].IsEmpty();
        default: return nIndex < (int)st.m_vItemCell.size() && !st.m_vItemCell[nIndex].IsEmpty();
        }
    };
    cEditBuffer& buf = g_EditBuffer;
    int nLayer = buf.m_nLayer;
    if (!IsFilled(nLayer)) {
        int nFound = -1;
        for (int i = 0; i < 3 && nFound < 0; i++) {
            nFound = IsFilled(i) ? i : -1;
        }
        if (nFound < 0) {
            MessageBeep(0);
            return FALSE;
        }
        buf.m_nReturnLayer = nLayer;
        buf.m_nLayer = nLayer = nFound;
    }
    buf.m_nDataContext = DATA_CONTEXT_STAGE_CELL;
    buf.m_lpBlockData = buf.m_lpCharaData = buf.m_lpItemData = nullptr;
    switch (nLayer) {
    case 0: buf.m_lpBlockData = &g_EdStage.m_vBlockCell[nIndex]; break;
    case 1: buf.m_lpCharaData = &g_EdStage.m_vCharaCell[nIndex]; break;
    default: buf.m_lpItemData = &g_EdStage.m_vItemCell[nIndex]; break;
    }
    cPaletteWindow* lpPalette = GetPalette(PaletteWindowIndex(nLayer, TRUE));
    BOOL bOpened = CreateDataWindow(*this, nLayer, lpPalette ? lpPalette->DataWindowSlot() : m_lpDataWindow);
    if (!bOpened) {
        // No window to close: the closing's return happens now.
        buf.m_nLayer = buf.m_nReturnLayer;
        buf.m_lpBlockData = buf.m_lpCharaData = buf.m_lpItemData = nullptr;
    }
    OnPenChanged();
    return bOpened;
}

void cStageEditorWindow::OnDataClosed(int nKind)
{
    cEditBuffer& buf = g_EditBuffer;
    GetEditorWindows().EnableAll(TRUE);
    if (buf.m_nDataContext == DATA_CONTEXT_DEFAULT) {
        // The project options opened it and still hold the editor: only they
        // come back.
        buf.m_lpBlockData = buf.m_lpCharaData = buf.m_lpItemData = nullptr;
        cPropSheet* lpOptions = GetProjectOptionsSheet();
        HWND hOptions = lpOptions ? lpOptions->GetSheetWindow() : nullptr;
        if (hOptions && IsWindow(hOptions)) {
            SetActiveWindow(hOptions);
        }
        return;
    }
    Enable(TRUE);
    for (auto& spPalette : m_spPalette) {
        if (spPalette && spPalette->HasWindow()) {
            EnableWindow(spPalette->GetHandle(), TRUE);
        }
    }
    HWND hOpener = m_hWnd;
    if (buf.m_nDataContext == DATA_CONTEXT_STAGE_PALETTE || buf.m_nDataContext == DATA_CONTEXT_COMMON_PALETTE) {
        BOOL bStage = buf.m_nDataContext == DATA_CONTEXT_STAGE_PALETTE;
        cPaletteWindow* lpPalette = GetPalette(PaletteWindowIndex(nKind, bStage));
        if (lpPalette && lpPalette->HasWindow()) {
            hOpener = lpPalette->GetHandle();
        }
        ChoosePaletteEntry(buf, g_EdStage, nKind, bStage, buf.m_nDataIndex);
    }
    if (nKind == 1 && buf.m_nDataContext != DATA_CONTEXT_DEFAULT) {
        buf.m_nLayer = buf.m_nReturnLayer;
    }
    buf.m_lpBlockData = buf.m_lpCharaData = buf.m_lpItemData = nullptr;
    if (buf.m_nDataContext != DATA_CONTEXT_DEFAULT) {
        OnPenChanged();
    }
    if (hOpener && IsWindow(hOpener)) {
        SetActiveWindow(hOpener);
    }
}

void cStageEditorWindow::OnBlockDataClosed()
{
    OnDataClosed(0);
}

void cStageEditorWindow::OnCharaDataClosed()
{
    OnDataClosed(1);
}

void cStageEditorWindow::OnItemDataClosed()
{
    OnDataClosed(2);
}
