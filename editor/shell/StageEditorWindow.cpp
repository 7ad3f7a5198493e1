#include "framework/Base.h"
#include "editor/shell/StageEditorWindow.h"

#include "framework/FileDialog.h"
#include "framework/Report.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "framework/WindowOrder.h"
#include "editor/data/EditConfig.h"
#include "editor/data/PrjOption.h"
#include "editor/data/ProjectPaths.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/DatabaseWindowHost.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/DataEditorLink.h"
#include "editor/shell/EditorFrame.h"
#include "editor/shell/GraphicSheets.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/NewStageDialog.h"
#include "editor/shell/PaletteLayout.h"
#include "editor/shell/OptionWindows.h"
#include "editor/shell/StageFileCommands.h"
#include "editor/shell/ScrollStep.h"
#include "editor/shell/StageTools.h"
#include "editor/shell/WorldMapEditBuffer.h"
#include "resources/editor/shell/ShellIds.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

const int CELL = STAGE_CELL_PIXELS;
const COLORREF BACK_COLOUR = RGB(96, 96, 128);
const COLORREF OUTSIDE_COLOUR = RGB(48, 48, 48);
const COLORREF GRID_COLOUR = RGB(128, 128, 160);
const COLORREF CURSOR_COLOUR = RGB(255, 255, 255);
const COLORREF SELECTION_COLOUR = RGB(255, 224, 0);
const COLORREF PREVIEW_COLOUR = RGB(255, 96, 96);

// The checks of the palettes' order after a click: every 50 ms for 1 s.
const UINT_PTR OWNED_ORDER_TIMER = 1;
const UINT OWNED_ORDER_MS = 50;
const int OWNED_ORDER_CHECKS = 20;

const char* const LAYER_NAMES[3] = { "ブロック", "キャラ", "アイテム" };
const char* const TOOL_NAMES[TOOL_COUNT] = { "普通", "直線", "矩形", "塗り潰し", "パラメーターの編集" };
// The places of the six palette windows in the edit configuration.
const int PALETTE_PLACES[PALETTE_WINDOW_COUNT] = {
    EDWIN_COMMON_BLOCK, EDWIN_COMMON_CHARA, EDWIN_COMMON_ITEM, EDWIN_STAGE_BLOCK, EDWIN_STAGE_CHARA, EDWIN_STAGE_ITEM,
};

} // namespace

cStageEditorWindow::cStageEditorWindow()
    : m_nScrollX(0), m_nScrollY(0), m_ptLastCell{ 0, 0 }, m_ptCursorCell{ -1, -1 }, m_bSelecting(FALSE),
      m_bSelection(FALSE), m_nEdgeCount{ 0, 0, 0, 0 }, m_hStatus(nullptr)
{
}

cStageEditorWindow::~cStageEditorWindow()
{
    m_spStroke.reset();
    DeleteDataWindowQuietly(m_lpDataWindow);
    m_spWorldMap.reset();
    for (auto& spPalette : m_spPalette) {
        spPalette.reset();
    }
    if (HasWindow()) {
        DestroyWindow(m_hWnd);
    }
}

HWND cStageEditorWindow::CreateEditor(HWND hHost)
{
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT, w = 800, h = 600;
    GetStoredPlacement(EDWIN_STAGE_EDITOR, &x, &y, &w, &h);
    const EDITORFRAME frame = { STAGE_EDITOR_CLASS, "Zantomir", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, 0,
                                IDM_STAGE_EDITOR, LoadIcon(nullptr, IDI_APPLICATION) };
    HWND hWnd = CreateEditorFrame(*this, hHost, frame, x, y, w, h);
    if (!hWnd) {
        return nullptr;
    }
    InitCommonControls();
    m_hStatus = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hWnd, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    OnResize();
    Redraw();
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    CreatePalettes();
    SetTool(g_EditBuffer.m_nTool);
    SetForegroundWindow(hWnd);
    return hWnd;
}

void cStageEditorWindow::CreatePalettes()
{
    RECT rc, rcWork;
    GetWindowRect(m_hWnd, &rc);
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0)) {
        rcWork = { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    }
    RECT rcMap = GetMapRect();
    MapWindowPoints(m_hWnd, nullptr, (POINT*)&rcMap, 2);
    RECT aPlaces[PALETTE_LAYOUT_COUNT] = {};
    for (int i = 0; i < PALETTE_WINDOW_COUNT; i++) {
        std::unique_ptr<cPaletteWindow> spPalette(new cPaletteWindow(i % 3, i >= 3));
        int px = rc.right, py = rc.top, pw = 0, ph = 0;
        BOOL bStored = GetStoredPlacement(PALETTE_PLACES[i], &px, &py, &pw, &ph);
        HWND hPalette = spPalette->CreatePalette(m_hWnd, px, py);
        if (!hPalette) {
            continue;
        }
        if (bStored) {
            MoveWindow(hPalette, px, py, pw, ph, TRUE);
        } else {
            // Without a stored place: the layout that hides the least of the map.
            if (aPlaces[0].right == 0) {
                RECT rcPalette;
                GetWindowRect(hPalette, &rcPalette);
                SIZE size = { rcPalette.right - rcPalette.left, rcPalette.bottom - rcPalette.top };
                LayOutPalettes(rc, rcMap, rcWork, size, aPlaces);
            }
            const RECT& rcPlace = aPlaces[i];
            MoveWindow(hPalette, rcPlace.left, rcPlace.top, rcPlace.right - rcPlace.left, rcPlace.bottom - rcPlace.top,
                       TRUE);
        }
        ShowWindow(hPalette, SW_SHOWNOACTIVATE);
        m_spPalette[i] = std::move(spPalette);
    }
}

cPaletteWindow* cStageEditorWindow::GetPalette(int nIndex) const
{
    return nIndex >= 0 && nIndex < PALETTE_WINDOW_COUNT ? m_spPalette[nIndex].get() : nullptr;
}

void cStageEditorWindow::ShowPalette(int nIndex)
{
    cPaletteWindow* lpPalette = GetPalette(nIndex);
    if (lpPalette && lpPalette->HasWindow()) {
        // Shown and brought to the front: a palette behind the map comes up too.
        SetWindowPos(lpPalette->GetHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        lpPalette->Redraw();
    }
}

cWorldMapWindow* cStageEditorWindow::OpenWorldMap()
{
    if (m_spWorldMap && m_spWorldMap->HasWindow()) {
        if (!IsWindowVisible(m_spWorldMap->GetHandle())) {
            g_WorldMapEditBuffer.Reset(g_EdWorldMap);
            m_spWorldMap->Redraw();
        }
        ShowWindow(m_spWorldMap->GetHandle(), SW_SHOW);
        SetForegroundWindow(m_spWorldMap->GetHandle());
        return m_spWorldMap.get();
    }
    std::unique_ptr<cWorldMapWindow> spWorldMap(new cWorldMapWindow);
    if (!spWorldMap->CreateWorldMap(m_hWnd)) {
        SystemResourceError();
        return nullptr;
    }
    m_spWorldMap = std::move(spWorldMap);
    return m_spWorldMap.get();
}

void cStageEditorWindow::RedrawPalettes()
{
    for (auto& spPalette : m_spPalette) {
        if (spPalette) {
            spPalette->Redraw();
        }
    }
}

void cStageEditorWindow::UpdateTitle()
{
    std::string strTitle = "Zantomir";
    if (g_EditBuffer.m_bStageOpen) {
        strTitle += " - ";
        // An opened stage's path keeps its leading ".\\"; the title shows it without.
        std::string strPath = g_EditBuffer.m_strStagePath;
        if (strPath.compare(0, 2, ".\\") == 0) {
            strPath.erase(0, 2);
        }
        strTitle += strPath.empty() ? std::string("(新規ステージ)") : strPath;
        if (g_EditBuffer.m_bStageChanged || g_EditBuffer.m_bCommonPaletteChanged) {
            strTitle += " *";
        }
    } else if (g_EditBuffer.m_bCommonPaletteChanged) {
        strTitle += " *";
    }
    SetWindowTextA(m_hWnd, strTitle.c_str());
    if (m_hStatus) {
        int nLayer = g_EditBuffer.m_nLayer >= 0 && g_EditBuffer.m_nLayer < 3 ? g_EditBuffer.m_nLayer : 0;
        int nTool = g_EditBuffer.m_nTool >= 0 && g_EditBuffer.m_nTool < TOOL_COUNT ? g_EditBuffer.m_nTool : 0;
        char szText[160];
        wsprintfA(szText, "レイヤー: %s　ツール: %s　元に戻す: %d　やり直し: %d", LAYER_NAMES[nLayer], TOOL_NAMES[nTool],
                  g_EditBuffer.m_nUndoDepth, g_EditBuffer.m_nRedoDepth);
        SetWindowTextA(m_hStatus, szText);
    }
}

RECT cStageEditorWindow::GetMapRect() const
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    if (m_hStatus && IsWindowVisible(m_hStatus)) {
        RECT rcStatus;
        ::GetWindowRect(m_hStatus, &rcStatus);
        rc.bottom = std::max(rc.top, rc.bottom - (rcStatus.bottom - rcStatus.top));
    }
    return rc;
}

void cStageEditorWindow::UpdateScrollBars()
{
    RECT rc = GetMapRect();
    int nCols = rc.right / CELL;
    int nRows = rc.bottom / CELL;
    int nMaxX = g_EdStage.m_nWidth - (nCols > 0 ? nCols : 1);
    int nMaxY = g_EdStage.m_nHeight - (nRows > 0 ? nRows : 1);
    m_nScrollX = std::max(0, std::min(m_nScrollX, std::max(0, nMaxX)));
    m_nScrollY = std::max(0, std::min(m_nScrollY, std::max(0, nMaxY)));
    SCROLLINFO si = { sizeof(si), SIF_ALL | SIF_DISABLENOSCROLL };
    si.nMin = 0;
    si.nMax = std::max(0, g_EdStage.m_nWidth - 1);
    si.nPage = std::max(1, nCols);
    si.nPos = m_nScrollX;
    SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
    si.nMax = std::max(0, g_EdStage.m_nHeight - 1);
    si.nPage = std::max(1, nRows);
    si.nPos = m_nScrollY;
    SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

void cStageEditorWindow::OnResize()
{
    if (m_hStatus) {
        SendMessageA(m_hStatus, WM_SIZE, 0, 0);
    }
    FitBackSurface(m_Back, m_hWnd, GetMapRect());
    UpdateScrollBars();
    DrawStage();
}

void cStageEditorWindow::DrawStage()
{
    if (!m_Back.GetDC()) {
        return;
    }
    m_Back.Clear(OUTSIDE_COLOUR);
    if (!g_EditBuffer.m_bStageOpen) {
        return;
    }
    const cEdStage& st = g_EdStage;
    int nCols = m_Back.GetWidth() / CELL + 1;
    int nRows = m_Back.GetHeight() / CELL + 1;
    int nEndX = std::min(st.m_nWidth, m_nScrollX + nCols);
    int nEndY = std::min(st.m_nHeight, m_nScrollY + nRows);
    int nPixW = (nEndX - m_nScrollX) * CELL;
    int nPixH = (nEndY - m_nScrollY) * CELL;
    if (nPixW > 0 && nPixH > 0) {
        HBRUSH hBrush = CreateSolidBrush(BACK_COLOUR);
        RECT rcStage = { 0, 0, nPixW, nPixH };
        FillRect(m_Back.GetDC(), &rcStage, hBrush);
        DeleteObject(hBrush);
    }
    // Blocks, items and characters in that order; blocks marked as drawn in
    // front come again over the characters.
    for (int nPass = 0; nPass < 4; nPass++) {
        for (int y = m_nScrollY; y < nEndY; y++) {
            for (int x = m_nScrollX; x < nEndX; x++) {
                int nIndex = st.GetCellIndex(x, y);
                int px = (x - m_nScrollX) * CELL;
                int py = (y - m_nScrollY) * CELL;
                if ((nPass == 0 || nPass == 3) && nIndex < (int)st.m_vBlockCell.size()) {
                    const cEdBlock& b = st.m_vBlockCell[nIndex];
                    if ((nPass == 3) == (b.m_cFront != 0)) {
                        DrawObjectGraphic(m_Back, px, py, OBJECT_BLOCK, b.m_cSheet, b.m_sGraphic, b.m_sFrame,
                                          b.m_cMark, b.m_sMarkNo, FALSE);
                    }
                } else if (nPass == 1 && nIndex < (int)st.m_vItemCell.size()) {
                    const cEdItem& it = st.m_vItemCell[nIndex];
                    DrawObjectGraphic(m_Back, px, py, OBJECT_ITEM, it.m_cSheet, it.m_sGraphic, it.m_sFrame,
                                      it.m_cMark, it.m_sMarkNo, FALSE);
                } else if (nPass == 2 && nIndex < (int)st.m_vCharaCell.size()) {
                    const cEdChara& c = st.m_vCharaCell[nIndex];
                    DrawObjectGraphic(m_Back, px, py, OBJECT_CHARA, c.m_cSheet, c.m_sGraphic, 0, c.m_cMark,
                                      c.m_sMarkNo, FALSE);
                }
            }
        }
    }
    if (nPixW > 0 && nPixH > 0) {
        m_Back.Grid(0, 0, nPixW, nPixH, CELL, CELL, GRID_COLOUR);
    }
    DrawOverlay();
}

// The selection, the shape being dragged and the pen under the cursor.
void cStageEditorWindow::DrawOverlay()
{
    const cEditBuffer& buf = g_EditBuffer;
    auto FrameCells = [&](int l, int t, int r, int b, COLORREF c) {
        POINT pt = CellPos(l, t);
        DrawFrame(m_Back, pt.x, pt.y, (r - l + 1) * CELL, (b - t + 1) * CELL, c);
    };
    RECT rcSel;
    if (GetSelection(&rcSel)) {
        FrameCells(rcSel.left, rcSel.top, rcSel.right, rcSel.bottom, SELECTION_COLOUR);
        return;
    }
    POINT c = m_ptCursorCell;
    if (buf.m_bDragging && buf.m_nTool == TOOL_LINE) {
        std::vector<CELLPOS> vCells;
        LineCells(buf.m_nLineStartX, buf.m_nLineStartY, c.x, c.y, g_EdStage.m_nWidth, g_EdStage.m_nHeight, vCells);
        for (const CELLPOS& cell : vCells) {
            FrameCells(cell.x, cell.y, cell.x, cell.y, PREVIEW_COLOUR);
        }
    } else if (buf.m_bDragging && buf.m_nTool == TOOL_RECT) {
        FrameCells(std::min((int)c.x, buf.m_nRectStartX), std::min((int)c.y, buf.m_nRectStartY),
                   std::max((int)c.x, buf.m_nRectStartX), std::max((int)c.y, buf.m_nRectStartY), PREVIEW_COLOUR);
    } else if (c.x >= 0 && c.y >= 0 && c.x < g_EdStage.m_nWidth && c.y < g_EdStage.m_nHeight) {
        int w = buf.m_nTool == TOOL_PEN ? buf.m_nPenW : 1, h = buf.m_nTool == TOOL_PEN ? buf.m_nPenH : 1;
        FrameCells(c.x, c.y, c.x + w - 1, c.y + h - 1, CURSOR_COLOUR);
    }
}

void cStageEditorWindow::Redraw()
{
    if (!HasWindow()) {
        return;
    }
    UpdateTitle();
    UpdateScrollBars();
    DrawStage();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void cStageEditorWindow::OnScroll(int nBar, WORD nCode)
{
    (nBar == SB_HORZ ? m_nScrollX : m_nScrollY) = ScrollStepPos(m_hWnd, nBar, nCode);
    Redraw();
}

void cStageEditorWindow::WatchOwnedOrder()
{
    // A window system may raise this window over the palettes it owns some
    // time after a click (an exposure it reports late, with no message):
    // the palettes are put back above it for a short while after each.
    m_nOrderChecks = OWNED_ORDER_CHECKS;
    SetTimer(m_hWnd, OWNED_ORDER_TIMER, OWNED_ORDER_MS, nullptr);
}

void cStageEditorWindow::SavePlacement()
{
    KeepPlacement(m_hWnd, EDWIN_STAGE_EDITOR);
    for (int i = 0; i < PALETTE_WINDOW_COUNT; i++) {
        if (m_spPalette[i] && m_spPalette[i]->HasWindow()) {
            KeepPlacement(m_spPalette[i]->GetHandle(), PALETTE_PLACES[i]);
        }
    }
}

BOOL cStageEditorWindow::ConfirmDiscard()
{
    if (!g_EditBuffer.m_bStageOpen || !g_EditBuffer.m_bStageChanged) {
        return TRUE;
    }
    return AskToSaveChanges(m_hWnd, "ステージが変更された可能性があります。\n保存しますか？",
                            [](HWND hOwner) { return SaveStage(hOwner, TRUE); });
}

BOOL cStageEditorWindow::SaveCommonPalette()
{
    if (!g_EditBuffer.m_bCommonPaletteChanged) {
        return TRUE;
    }
    return AskToSaveChanges(m_hWnd, "コモンパレットが変更された可能性があります。\n保存しますか？",
                            [](HWND) { return SaveChangedCommonPalette(); });
}

void cStageEditorWindow::OnDatabaseClosed()
{
    g_EdCommonPalette.Normalize();
    g_EdStage.Normalize();
    OnDataChanged();
}

void cStageEditorWindow::OnDataChanged()
{
    g_EdCommonPalette.Normalize();
    g_EdStage.Normalize();
    OnProjectOptionsClosed();
}

void cStageEditorWindow::OnProjectOptionsClosed()
{
    g_EdStage.Normalize();
    Enable(TRUE);
    for (int i = 0; i < PALETTE_WINDOW_COUNT; i++) {
        if (m_spPalette[i] && m_spPalette[i]->HasWindow()) {
            EnableWindow(m_spPalette[i]->GetHandle(), TRUE);
        }
        ShowPalette(i);
    }
    Redraw();
}

BOOL cStageEditorWindow::CommandNewStage()
{
    EndDrags();
    ClearSelection();
    cNewStageDialog dlg(this);
    BOOL bMade = dlg.DoModal(0) == IDOK;
    OnPenChanged();
    return bMade;
}

BOOL cStageEditorWindow::CommandOpenStage()
{
    if (!ConfirmDiscard()) {
        return FALSE;
    }
    EndDrags();
    ClearSelection();
    BOOL bOpened = OpenStageCommand(m_hWnd);
    m_nScrollX = m_nScrollY = 0;
    OnPenChanged();
    return bOpened;
}

BOOL cStageEditorWindow::CommandSaveStage(BOOL bOverwrite)
{
    // The save commands write every unsaved change: the stage and the
    // common palette.
    BOOL bSaved = g_EditBuffer.m_bStageOpen && SaveStage(m_hWnd, bOverwrite);
    BOOL bCommon = SaveChangedCommonPalette();
    Redraw();
    return bSaved && bCommon;
}

BOOL cStageEditorWindow::CommandTestPlay()
{
    if (!g_EditBuffer.m_bStageOpen) {
        return FALSE;
    }
    BOOL bStarted = StartTestPlay(m_hWnd);
    Redraw();
    return bStarted;
}

BOOL cStageEditorWindow::CommandImportPalette()
{
    char szPath[MAX_PATH];
    if (!g_EditBuffer.m_bStageOpen
        || !OpenFileDialog(m_hWnd, szPath, sizeof(szPath), "data\\plt4", "読み込むファイルの選択",
                           "StagePaletteFile ( *.plt4 )\0*.plt4\0\0", "plt4", FALSE, nullptr)) {
        return FALSE;
    }
    BOOL bRead = ImportStagePalette(m_hWnd, szPath);
    OnPenChanged();
    return bRead;
}

BOOL cStageEditorWindow::CommandExportPalette()
{
    char szPath[MAX_PATH] = "";
    if (!g_EditBuffer.m_bStageOpen
        || !SaveFileDialog(m_hWnd, szPath, "data\\plt4\\", "保存先のファイルの選択",
                           "StagePaletteFile ( *.plt4 )\0*.plt4\0\0", "plt4", FALSE)) {
        return FALSE;
    }
    if (!g_EdStage.WritePaletteFile(szPath)) {
        ErrorBox("ステージパレットファイル %s の保存に失敗しました！", szPath);
        return FALSE;
    }
    return TRUE;
}

void cStageEditorWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDM_FILE_NEW: CommandNewStage(); break;
    case IDM_FILE_OPEN: CommandOpenStage(); break;
    case IDM_FILE_SAVE: CommandSaveStage(TRUE); break;
    case IDM_FILE_SAVE_AS: CommandSaveStage(FALSE); break;
    case IDM_FILE_TEST_PLAY: CommandTestPlay(); break;
    case IDM_FILE_IMPORT_PALETTE: CommandImportPalette(); break;
    case IDM_FILE_EXPORT_PALETTE: CommandExportPalette(); break;
    case IDM_FILE_EXIT: PostMessageA(m_hWnd, WM_CLOSE, 0, 0); break;
    case IDM_EDIT_UNDO: CommandUndo(); break;
    case IDM_EDIT_REDO: CommandRedo(); break;
    case IDM_TOOL_PEN:
    case IDM_TOOL_LINE:
    case IDM_TOOL_RECT:
    case IDM_TOOL_FILL:
    case IDM_TOOL_EDIT: SetTool(LOWORD(wParam) - IDM_TOOL_PEN); break;
    case IDM_LAYER_NEXT: StepLayer(); break;
    case IDM_PROJECT_DATABASE: OpenEditorDatabase(this); break;
    case IDM_PROJECT_OPTIONS: OpenProjectOptions(this); break;
    case IDM_STAGE_OPTIONS: RunStageOptions(this); break;
    case IDM_EDIT_OPTIONS: RunEditOptions(this); break;
    case IDM_PROJECT_SYSTEM: OpenSystemSettings(this); break;
    case IDM_WINDOW_WORLD_MAP: OpenWorldMap(); break;
    default:
        if (LOWORD(wParam) >= IDM_WINDOW_PALETTE_FIRST && LOWORD(wParam) < IDM_WINDOW_PALETTE_FIRST + PALETTE_WINDOW_COUNT) {
            ShowPalette(LOWORD(wParam) - IDM_WINDOW_PALETTE_FIRST);
        }
        break;
    }
}

LRESULT cStageEditorWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT:
        PaintBackSurface(hWnd, m_Back);
        return 1;
    case WM_ERASEBKGND:
        SetResult(1);
        return 1;
    case WM_WINDOWPOSCHANGED:
        if (!(((const WINDOWPOS*)lParam)->flags & SWP_NOZORDER)) {
            KeepOwnedAbove(hWnd);
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            WatchOwnedOrder();
        }
        return 0;
    case WM_NCLBUTTONDOWN:
        WatchOwnedOrder();
        return 0;
    case WM_TIMER:
        if (wParam == OWNED_ORDER_TIMER) {
            KeepOwnedAbove(hWnd);
            if (--m_nOrderChecks <= 0) {
                KillTimer(hWnd, OWNED_ORDER_TIMER);
            }
            return 1;
        }
        return 0;
    case WM_SIZE:
        OnResize();
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_HSCROLL:
        OnScroll(SB_HORZ, LOWORD(wParam));
        return 1;
    case WM_VSCROLL:
        OnScroll(SB_VERT, LOWORD(wParam));
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        WatchOwnedOrder();
        return DispatchMapMouse(*this, uMsg, lParam);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
        return DispatchMapMouse(*this, uMsg, lParam);
    case WM_CAPTURECHANGED:
        if ((HWND)lParam != hWnd && (g_EditBuffer.m_bDragging || m_bSelecting)) {
            EndDrags();
            Redraw();
        }
        return 1;
    case WM_MOUSEWHEEL:
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) != 0);
        return 1;
    case WM_KEYDOWN:
        if (OnKey(wParam)) {
            return 1;
        }
        return 0;
    case WM_CLOSE:
        if (ConfirmDiscard() && SaveCommonPalette()
            && (!m_spWorldMap || !m_spWorldMap->HasWindow() || m_spWorldMap->ConfirmClose())) {
            // The palettes are owned by this window and go before its
            // WM_DESTROY: their places are taken while they are still there.
            SavePlacement();
            DestroyWindow(hWnd);
        }
        return 1;
    case WM_DESTROY: {
        EndDrags();
        SavePlacement();
        SaveRecordOrSay(g_EdPrjOption, g_PathTable[PATH_PRJ_OPTION]);
        // The editor ends with its main window.
        HWND hHost = g_HostWindow.GetHandle();
        if (hHost && IsWindow(hHost)) {
            PostMessageA(hHost, WM_CLOSE, 0, 0);
        }
        return 0;
    }
    default:
        return 0;
    }
}
