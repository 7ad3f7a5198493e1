#include "framework/Base.h"
#include "editor/shell/WorldMapWindow.h"
#include "editor/shell/StageTools.h"

#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "editor/data/EditConfig.h"
#include "editor/data/ProjectPaths.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorFrame.h"
#include "editor/shell/GraphicSheets.h"
#include "editor/shell/PaletteWindow.h"
#include "editor/shell/ScrollStep.h"
#include "editor/shell/WorldEventDialog.h"
#include "editor/shell/WorldMapEditBuffer.h"
#include "resources/editor/shell/ShellIds.h"

#include <windowsx.h>

namespace {

const int CELL = WORLD_CELL;
const int PALETTE_WIDTH = WORLD_PALETTE_COLUMNS * CELL + 8;
const COLORREF BACK_COLOUR = RGB(40, 80, 40);
const COLORREF OUTSIDE_COLOUR = RGB(48, 48, 48);
const COLORREF GRID_COLOUR = RGB(90, 120, 90);
const COLORREF EVENT_COLOUR = RGB(255, 224, 0);
const COLORREF SELECTED_COLOUR = RGB(255, 64, 64);
const char CLEAR_CAPTION[] = "データクリアの確認";

int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A cell of a sheet of 32 x 32 cells, nColumns a row; nothing outside it.
void DrawSheetCell(cDib& dest, int x, int y, const cDib& sheet, int nCell, int nColumns)
{
    if (!sheet.GetDC() || nCell < 0) {
        return;
    }
    int sx = (nCell % nColumns) * CELL, sy = (nCell / nColumns) * CELL;
    if (sx + CELL <= sheet.GetWidth() && sy + CELL <= sheet.GetHeight()) {
        dest.Blt(x, y, CELL, CELL, &sheet, sx, sy, FALSE);
    }
}

// The event's graphic: the row of its first page, first column.
void DrawEvent(cDib& dest, int x, int y, const cDib& sheet, const cEdWorldEvent& e)
{
    int nRow = e.m_vPage.empty() ? 0 : e.m_vPage[0].m_nGraphic;
    if (sheet.GetDC() && nRow >= 0 && (nRow + 1) * CELL <= sheet.GetHeight()) {
        dest.Blt(x, y, CELL, CELL, &sheet, 0, nRow * CELL, FALSE);
    }
    DrawFrame(dest, x, y, CELL, CELL, EVENT_COLOUR);
}

} // namespace

cWorldMapWindow::cWorldMapWindow()
    : m_nScrollX(0), m_nScrollY(0), m_nPaletteTop(0), m_ptLast{ -1, -1 }, m_bPicking(FALSE), m_ptPickEnd{ -1, -1 }
{
}

cWorldMapWindow::~cWorldMapWindow()
{
    if (HasWindow()) {
        DestroyWindow(m_hWnd);
    }
}

HWND cWorldMapWindow::CreateWorldMap(HWND hOwner)
{
    LoadSheetPicture(m_Chips, WORLD_CHIP_PICTURE);
    LoadSheetPicture(m_Events, "bmp\\WorldEvent.bmp");
    g_WorldMapEditBuffer.Reset(g_EdWorldMap);
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT, w = 800, h = 600;
    GetStoredPlacement(EDWIN_WORLD_MAP, &x, &y, &w, &h);
    const EDITORFRAME frame = { WORLD_MAP_WINDOW_CLASS, "ワールドマップ", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL,
                                0, IDM_WORLD_MAP, nullptr };
    HWND hWnd = CreateEditorFrame(*this, hOwner, frame, x, y, w, h);
    if (!hWnd) {
        return nullptr;
    }
    SetLayer(WORLD_LAYER_CHIPS);
    OnResize();
    ShowWindow(hWnd, SW_SHOW);
    return hWnd;
}

RECT cWorldMapWindow::GetMapRect() const
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    rc.right = std::max(rc.left, rc.right - PALETTE_WIDTH);
    return rc;
}

RECT cWorldMapWindow::GetPaletteRect() const
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    rc.left = std::max(rc.left, rc.right - PALETTE_WIDTH);
    return rc;
}

POINT cWorldMapWindow::CellPos(int x, int y) const
{
    POINT pt = { (x - m_nScrollX) * CELL, (y - m_nScrollY) * CELL };
    return pt;
}

POINT cWorldMapWindow::CellAt(int x, int y) const
{
    POINT pt = { FloorDiv(x, CELL) + m_nScrollX, FloorDiv(y, CELL) + m_nScrollY };
    return pt;
}

POINT cWorldMapWindow::PaletteEntryPos(int nEntry) const
{
    RECT rc = GetPaletteRect();
    POINT pt = { rc.left + 4 + (nEntry % WORLD_PALETTE_COLUMNS) * CELL,
                 (nEntry / WORLD_PALETTE_COLUMNS - m_nPaletteTop) * CELL };
    return pt;
}

int cWorldMapWindow::PaletteEntryAt(int x, int y) const
{
    RECT rc = GetPaletteRect();
    int dx = x - rc.left - 4;
    if (dx < 0 || dx >= WORLD_PALETTE_COLUMNS * CELL || y < 0) {
        return -1;
    }
    int n = (y / CELL + m_nPaletteTop) * WORLD_PALETTE_COLUMNS + dx / CELL;
    int nCount = g_WorldMapEditBuffer.m_nLayer == WORLD_LAYER_CHIPS ? (int)g_EdWorldMap.m_vChip.size()
                                                                    : (int)g_EdWorldMap.m_vTemplate.size();
    return n < nCount ? n : -1;
}

void cWorldMapWindow::Draw()
{
    if (!m_Back.GetDC()) {
        return;
    }
    const cEdWorldMap& map = g_EdWorldMap;
    const cWorldMapEditBuffer& buf = g_WorldMapEditBuffer;
    m_Back.Clear(OUTSIDE_COLOUR);
    RECT rcMap = GetMapRect();
    int nEndX = std::min(map.m_nWidth, m_nScrollX + (int)rcMap.right / CELL + 1);
    int nEndY = std::min(map.m_nHeight, m_nScrollY + (int)rcMap.bottom / CELL + 1);
    int nPixW = std::min((int)rcMap.right, (nEndX - m_nScrollX) * CELL);
    int nPixH = (nEndY - m_nScrollY) * CELL;
    if (nPixW > 0 && nPixH > 0) {
        m_Back.FillRows(0, 0, nPixW, nPixH, BACK_COLOUR);
        for (int y = m_nScrollY; y < nEndY; y++) {
            for (int x = m_nScrollX; x < nEndX; x++) {
                int i = map.GetCellIndex(x, y);
                int nChip = i >= 0 && i < (int)map.m_vGrid.size() ? map.m_vGrid[i] : 0;
                if (nChip > 0 && nChip < (int)map.m_vChip.size()) {
                    POINT pt = CellPos(x, y);
                    DrawSheetCell(m_Back, pt.x, pt.y, m_Chips, map.m_vChip[nChip].m_nGraphic, WORLD_PALETTE_COLUMNS);
                }
            }
        }
        m_Back.Grid(0, 0, nPixW, nPixH, CELL, CELL, GRID_COLOUR);
        for (const cEdWorldEvent& e : map.m_vEvent) {
            if (e.m_nX >= m_nScrollX && e.m_nX < nEndX && e.m_nY >= m_nScrollY && e.m_nY < nEndY) {
                POINT pt = CellPos(e.m_nX, e.m_nY);
                DrawEvent(m_Back, pt.x, pt.y, m_Events, e);
            }
        }
    }
    if (m_bPicking && buf.m_nDragStartX >= 0) {
        int l = std::min(buf.m_nDragStartX, (int)m_ptPickEnd.x), t = std::min(buf.m_nDragStartY, (int)m_ptPickEnd.y);
        int r = std::max(buf.m_nDragStartX, (int)m_ptPickEnd.x), b = std::max(buf.m_nDragStartY, (int)m_ptPickEnd.y);
        POINT pt = CellPos(l, t);
        DrawFrame(m_Back, pt.x, pt.y, (r - l + 1) * CELL, (b - t + 1) * CELL, SELECTED_COLOUR);
    }
    // The palette of the layer.
    RECT rcPal = GetPaletteRect();
    m_Back.FillRows(rcPal.left, 0, rcPal.right, rcPal.bottom, RGB(64, 64, 80));
    BOOL bChips = buf.m_nLayer == WORLD_LAYER_CHIPS;
    int nCount = bChips ? (int)map.m_vChip.size() : (int)map.m_vTemplate.size();
    for (int n = m_nPaletteTop * WORLD_PALETTE_COLUMNS; n < nCount; n++) {
        POINT pt = PaletteEntryPos(n);
        if (pt.y > rcPal.bottom) {
            break;
        }
        if (bChips) {
            DrawSheetCell(m_Back, pt.x, pt.y, m_Chips, map.m_vChip[n].m_nGraphic, WORLD_PALETTE_COLUMNS);
        } else {
            DrawEvent(m_Back, pt.x, pt.y, m_Events, map.m_vTemplate[n]);
        }
        if (n == buf.m_nPaletteSel && !buf.m_bPenFromMap) {
            DrawFrame(m_Back, pt.x, pt.y, CELL, CELL, SELECTED_COLOUR);
        }
    }
}

void cWorldMapWindow::UpdateScrollBars()
{
    RECT rc = GetMapRect();
    int nCols = std::max(1, (int)rc.right / CELL), nRows = std::max(1, (int)rc.bottom / CELL);
    m_nScrollX = std::max(0, std::min(m_nScrollX, g_EdWorldMap.m_nWidth - nCols));
    m_nScrollY = std::max(0, std::min(m_nScrollY, g_EdWorldMap.m_nHeight - nRows));
    SCROLLINFO si = { sizeof(si), SIF_ALL | SIF_DISABLENOSCROLL };
    si.nMax = std::max(0, g_EdWorldMap.m_nWidth - 1);
    si.nPage = nCols;
    si.nPos = m_nScrollX;
    SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
    si.nMax = std::max(0, g_EdWorldMap.m_nHeight - 1);
    si.nPage = nRows;
    si.nPos = m_nScrollY;
    SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

void cWorldMapWindow::OnResize()
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    FitBackSurface(m_Back, m_hWnd, rc);
    Redraw();
}

void cWorldMapWindow::Redraw()
{
    if (!HasWindow()) {
        return;
    }
    UpdateScrollBars();
    Draw();
    std::string strTitle = "ワールドマップ";
    strTitle += g_WorldMapEditBuffer.m_nLayer == WORLD_LAYER_CHIPS ? " - マップチップ" : " - イベント";
    if (g_EditBuffer.m_bWorldMapChanged) {
        strTitle += " *";
    }
    SetWindowTextA(m_hWnd, strTitle.c_str());
    HMENU hMenu = ::GetMenu(m_hWnd);
    if (hMenu) {
        const struct {
            UINT nId;
            int nOn;
        } aSwitches[] = { { IDM_WORLD_NUMBER, g_EditConfig.m_bNumberWorlds },
                          { IDM_WORLD_EDIT_PLACED, g_EditConfig.m_bEditPlacedEvent },
                          { IDM_WORLD_EDIT_BEFORE, g_EditConfig.m_bEditBeforePlace } };
        for (const auto& sw : aSwitches) {
            CheckMenuItem(hMenu, sw.nId, MF_BYCOMMAND | (sw.nOn ? MF_CHECKED : MF_UNCHECKED));
        }
        CheckMenuRadioItem(hMenu, IDM_WORLD_LAYER_CHIPS, IDM_WORLD_LAYER_EVENTS,
                           IDM_WORLD_LAYER_CHIPS + g_WorldMapEditBuffer.m_nLayer, MF_BYCOMMAND);
    }
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void cWorldMapWindow::Changed()
{
    g_EditBuffer.m_bWorldMapChanged = 1;
    Redraw();
}

void cWorldMapWindow::SetLayer(int nLayer)
{
    g_WorldMapEditBuffer.SetLayer(nLayer);
    m_nPaletteTop = 0;
    Redraw();
}

BOOL cWorldMapWindow::ClearChips()
{
    if (MesBox(m_hWnd, "全てのマップチップをクリアしますか？", CLEAR_CAPTION, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return FALSE;
    }
    g_WorldMapEditBuffer.PushUndo(g_EdWorldMap);
    g_EdWorldMap.ClearGrid();
    Changed();
    return TRUE;
}

BOOL cWorldMapWindow::ClearEvents()
{
    if (MesBox(m_hWnd, "全てのイベントをクリアしますか？", CLEAR_CAPTION, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return FALSE;
    }
    g_WorldMapEditBuffer.PushUndo(g_EdWorldMap);
    g_EdWorldMap.m_vEvent.clear();
    g_WorldMapEditBuffer.m_lpCurEvent = nullptr;
    Changed();
    return TRUE;
}

BOOL cWorldMapWindow::EditEventAt(int x, int y)
{
    const cEdWorldEvent* lpPlaced = g_EdWorldMap.FindEvent(x, y);
    if (!lpPlaced) {
        return FALSE;
    }
    cEdWorldEvent event = *lpPlaced;
    if (!EditWorldEvent(this, event, &m_Events)) {
        return FALSE;
    }
    // Nothing else runs while the dialog is up, but the event is found anew.
    cEdWorldEvent* lpEvent = g_EdWorldMap.FindEvent(x, y);
    if (!lpEvent || SameWorldEvent(event, *lpEvent)) {
        return FALSE;
    }
    // The level copies the list; the event stays where it is.
    g_WorldMapEditBuffer.PushUndo(g_EdWorldMap);
    *lpEvent = event;
    Changed();
    return TRUE;
}

BOOL cWorldMapWindow::CommandUndo()
{
    if (!g_WorldMapEditBuffer.Undo(g_EdWorldMap)) {
        MessageBeep(0);
        return FALSE;
    }
    Changed();
    return TRUE;
}

BOOL cWorldMapWindow::CommandRedo()
{
    if (!g_WorldMapEditBuffer.Redo(g_EdWorldMap)) {
        MessageBeep(0);
        return FALSE;
    }
    Changed();
    return TRUE;
}

BOOL cWorldMapWindow::ConfirmClose()
{
    if (!g_EditBuffer.m_bWorldMapChanged) {
        return TRUE;
    }
    // No gives the changes up: the saved map comes back.
    return AskToSaveChanges(
        m_hWnd, "ワールドマップが変更された可能性があります。\n保存しますか？",
        [](HWND) {
            BOOL bSaved = SaveRecordOrSay(g_EdWorldMap, g_PathTable[PATH_WORLD_MAP]);
            g_EditBuffer.m_bWorldMapChanged = bSaved ? 0 : 1;
            return bSaved;
        },
        [] {
            if (!g_EdWorldMap.Load(g_PathTable[PATH_WORLD_MAP])) {
                WriteLog("%s の読み直しに失敗", g_PathTable[PATH_WORLD_MAP]);
            }
            g_EditBuffer.m_bWorldMapChanged = 0;
        });
}

void cWorldMapWindow::OnLeftDown(int x, int y)
{
    SetFocus(m_hWnd);
    cWorldMapEditBuffer& buf = g_WorldMapEditBuffer;
    RECT rcMap = GetMapRect();
    if (x >= rcMap.right) {
        int n = PaletteEntryAt(x, y);
        if (n >= 0) {
            if (buf.m_nLayer == WORLD_LAYER_CHIPS) {
                buf.ChooseChip(n);
            } else {
                buf.ChooseTemplate(g_EdWorldMap, n);
            }
            Redraw();
        }
        return;
    }
    POINT cell = CellAt(x, y);
    if (cell.x < 0 || cell.y < 0 || cell.x >= g_EdWorldMap.m_nWidth || cell.y >= g_EdWorldMap.m_nHeight) {
        return;
    }
    if (buf.m_nLayer == WORLD_LAYER_EVENTS) {
        if (g_EditConfig.m_bEditPlacedEvent && g_EdWorldMap.HasEventAt(cell.x, cell.y)) {
            EditEventAt(cell.x, cell.y);
            return;
        }
        if (buf.m_nPaletteSel < 0 || g_EdWorldMap.m_vTemplate.empty()) {
            return;
        }
        buf.m_lpCurEvent = nullptr;
        cEdWorldEvent event;
        if (!buf.MakeEventToPlace(g_EdWorldMap, cell.x, cell.y, g_EditConfig.m_bNumberWorlds, event)
            || (g_EditConfig.m_bEditBeforePlace && !EditWorldEvent(this, event, &m_Events))) {
            return;
        }
        buf.PushUndo(g_EdWorldMap);
        g_EdWorldMap.PlaceEvent(event, cell.x, cell.y);
        Changed();
        return;
    }
    // One undo level for the whole stroke.
    buf.PushUndo(g_EdWorldMap);
    buf.m_bDragging = 1;
    m_ptLast = cell;
    SetCapture(m_hWnd);
    if (buf.PlaceChips(g_EdWorldMap, cell.x, cell.y)) {
        Changed();
    }
}

void cWorldMapWindow::OnMouseMoveTo(int x, int y)
{
    cWorldMapEditBuffer& buf = g_WorldMapEditBuffer;
    POINT cell = CellAt(x, y);
    if (m_bPicking) {
        m_ptPickEnd.x = std::max(0, std::min((int)cell.x, g_EdWorldMap.m_nWidth - 1));
        m_ptPickEnd.y = std::max(0, std::min((int)cell.y, g_EdWorldMap.m_nHeight - 1));
        Redraw();
    } else if (buf.m_bDragging && (cell.x != m_ptLast.x || cell.y != m_ptLast.y)) {
        // A quick drag skips cells between two mouse moves: the pen goes
        // along the line from the last cell, as the stroke passed them.
        std::vector<CELLPOS> vCells;
        LineCells(m_ptLast.x, m_ptLast.y, cell.x, cell.y, g_EdWorldMap.m_nWidth, g_EdWorldMap.m_nHeight, vCells);
        BOOL bPlaced = FALSE;
        for (const CELLPOS& c : vCells) {
            if (c.x != m_ptLast.x || c.y != m_ptLast.y) {
                bPlaced = buf.PlaceChips(g_EdWorldMap, c.x, c.y) || bPlaced;
            }
        }
        m_ptLast = cell;
        if (bPlaced) {
            Changed();
        }
    }
}

void cWorldMapWindow::OnLeftUp(int x, int y)
{
    if (g_WorldMapEditBuffer.m_bDragging) {
        OnMouseMoveTo(x, y);
        g_WorldMapEditBuffer.m_bDragging = 0;
        if (GetCapture() == m_hWnd) {
            ReleaseCapture();
        }
    }
}

void cWorldMapWindow::OnRightDown(int x, int y)
{
    SetFocus(m_hWnd);
    cWorldMapEditBuffer& buf = g_WorldMapEditBuffer;
    POINT cell = CellAt(x, y);
    if (buf.m_bDragging || x >= GetMapRect().right || cell.x < 0 || cell.y < 0 || cell.x >= g_EdWorldMap.m_nWidth
        || cell.y >= g_EdWorldMap.m_nHeight || buf.m_nLayer != WORLD_LAYER_CHIPS) {
        return;
    }
    buf.m_nDragStartX = cell.x;
    buf.m_nDragStartY = cell.y;
    m_ptPickEnd = cell;
    m_bPicking = TRUE;
    SetCapture(m_hWnd);
    Redraw();
}

void cWorldMapWindow::OnRightUp(int x, int y)
{
    cWorldMapEditBuffer& buf = g_WorldMapEditBuffer;
    if (buf.m_nLayer == WORLD_LAYER_EVENTS) {
        if (x < GetMapRect().right) {
            OnEventMenu(x, y);
        }
        return;
    }
    if (!m_bPicking) {
        return;
    }
    OnMouseMoveTo(x, y);
    m_bPicking = FALSE;
    if (GetCapture() == m_hWnd) {
        ReleaseCapture();
    }
    buf.PickChips(g_EdWorldMap, buf.m_nDragStartX, buf.m_nDragStartY, m_ptPickEnd.x, m_ptPickEnd.y);
    buf.m_nDragStartX = buf.m_nDragStartY = -1;
    Redraw();
}

void cWorldMapWindow::OnEventMenu(int x, int y)
{
    cWorldMapEditBuffer& buf = g_WorldMapEditBuffer;
    POINT cell = CellAt(x, y);
    buf.m_lpCurEvent = g_EdWorldMap.FindEventAtCursor(cell);
    HMENU hMenu = CreatePopupMenu();
    if (!hMenu) {
        return;
    }
    UINT nOnEvent = buf.m_lpCurEvent ? MF_STRING : MF_STRING | MF_GRAYED;
    AppendMenuA(hMenu, nOnEvent, IDM_WORLD_EVENT_CUT, "切り取り");
    AppendMenuA(hMenu, nOnEvent, IDM_WORLD_EVENT_COPY, "コピー");
    AppendMenuA(hMenu, buf.m_bEventClip ? MF_STRING : MF_STRING | MF_GRAYED, IDM_WORLD_EVENT_PASTE, "貼り付け");
    AppendMenuA(hMenu, nOnEvent, IDM_WORLD_EVENT_DELETE, "削除");
    AppendMenuA(hMenu, nOnEvent, IDM_WORLD_EVENT_EDIT, "編集");
    POINT pt = { x, y };
    ClientToScreen(m_hWnd, &pt);
    int nCmd = TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON, pt.x, pt.y, 0, m_hWnd, nullptr);
    DestroyMenu(hMenu);
    cEdWorldEvent* lpEvent = buf.m_lpCurEvent;
    switch (nCmd) {
    case IDM_WORLD_EVENT_CUT:
    case IDM_WORLD_EVENT_COPY:
        if (lpEvent) {
            buf.m_EventClip = *lpEvent;
            buf.m_bEventClip = 1;
            if (nCmd == IDM_WORLD_EVENT_CUT) {
                buf.PushUndo(g_EdWorldMap);
                g_EdWorldMap.RemoveEventsAt(cell.x, cell.y);
                Changed();
            }
        }
        break;
    case IDM_WORLD_EVENT_DELETE:
        if (lpEvent) {
            buf.PushUndo(g_EdWorldMap);
            g_EdWorldMap.RemoveEventsAt(cell.x, cell.y);
            Changed();
        }
        break;
    case IDM_WORLD_EVENT_PASTE:
        if (buf.m_bEventClip) {
            buf.PushUndo(g_EdWorldMap);
            g_EdWorldMap.PlaceEvent(buf.m_EventClip, cell.x, cell.y);
            Changed();
        }
        break;
    case IDM_WORLD_EVENT_EDIT:
        if (lpEvent) {
            EditEventAt(cell.x, cell.y);
        }
        break;
    default:
        break;
    }
    buf.m_lpCurEvent = nullptr;
}

void cWorldMapWindow::ToggleSwitch(int& nSwitch)
{
    nSwitch = !nSwitch;
    // The configuration keeps the event palette's switches: saved as they change.
    SaveRecordOrSay(g_EditConfig, g_PathTable[PATH_EDIT_CONFIG]);
    Redraw();
}

void cWorldMapWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDM_WORLD_SAVE:
        if (SaveRecordOrSay(g_EdWorldMap, g_PathTable[PATH_WORLD_MAP])) {
            g_EditBuffer.m_bWorldMapChanged = 0;
            Redraw();
        }
        break;
    case IDM_WORLD_CLOSE: PostMessageA(m_hWnd, WM_CLOSE, 0, 0); break;
    case IDM_WORLD_UNDO: CommandUndo(); break;
    case IDM_WORLD_REDO: CommandRedo(); break;
    case IDM_WORLD_CLEAR_CHIPS: ClearChips(); break;
    case IDM_WORLD_CLEAR_EVENTS: ClearEvents(); break;
    case IDM_WORLD_LAYER_CHIPS: SetLayer(WORLD_LAYER_CHIPS); break;
    case IDM_WORLD_LAYER_EVENTS: SetLayer(WORLD_LAYER_EVENTS); break;
    case IDM_WORLD_NUMBER: ToggleSwitch(g_EditConfig.m_bNumberWorlds); break;
    case IDM_WORLD_EDIT_PLACED: ToggleSwitch(g_EditConfig.m_bEditPlacedEvent); break;
    case IDM_WORLD_EDIT_BEFORE: ToggleSwitch(g_EditConfig.m_bEditBeforePlace); break;
    default: break;
    }
}

LRESULT cWorldMapWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT:
        PaintBackSurface(hWnd, m_Back);
        return 1;
    case WM_ERASEBKGND:
        SetResult(1);
        return 1;
    case WM_SIZE:
        OnResize();
        return 0;
    case WM_HSCROLL:
        m_nScrollX = ScrollStepPos(hWnd, SB_HORZ, LOWORD(wParam));
        Redraw();
        return 1;
    case WM_VSCROLL:
        m_nScrollY = ScrollStepPos(hWnd, SB_VERT, LOWORD(wParam));
        Redraw();
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
        return DispatchMapMouse(*this, uMsg, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            SetLayer(1 - g_WorldMapEditBuffer.m_nLayer);
            return 1;
        }
        if (GetKeyState(VK_CONTROL) < 0 && (wParam == 'Z' || wParam == 'Y')) {
            wParam == 'Z' ? CommandUndo() : CommandRedo();
            return 1;
        }
        return 0;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return 1;
    case WM_CLOSE:
        if (ConfirmClose()) {
            KeepPlacement(hWnd, EDWIN_WORLD_MAP);
            ShowWindow(hWnd, SW_HIDE);
        }
        return 1;
    default:
        return 0;
    }
}
