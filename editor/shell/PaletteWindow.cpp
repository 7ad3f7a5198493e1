#include "framework/Base.h"
#include "editor/shell/PaletteWindow.h"

#include "framework/MessageBox.h"

#include <windowsx.h>

#include <algorithm>
#include "editor/data/CommonPalette.h"
#include "editor/database/BlockDataSheet.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/DataContext.h"
#include "editor/database/ValueInputDialog.h"
#include "editor/database/ItemDataSheet.h"
#include "editor/shell/DataEditorLink.h"
#include "editor/shell/DataMoveDialog.h"
#include "editor/shell/Editor.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorFrame.h"
#include "editor/shell/GraphicSheets.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/PaletteClip.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/ScrollStep.h"
#include "editor/shell/StageTools.h"
#include "resources/editor/shell/ShellIds.h"

namespace {

const int CELL = 32;
const int PITCH = CELL + 2; // a frame's room round each entry
const COLORREF BACK_COLOUR = RGB(64, 64, 80);
const COLORREF SELECTED_COLOUR = RGB(255, 64, 64);

const char* const TITLES[PALETTE_WINDOW_COUNT] = {
    "[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット",
    "[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット",
};

// The frame an entry is drawn at: blocks and items have one ("コマ").
int EntryFrame(const cEdBlock& e) { return e.m_sFrame; }
int EntryFrame(const cEdItem& e) { return e.m_sFrame; }
int EntryFrame(const cEdChara&) { return 0; }
int EntryObject(const cEdBlock&) { return OBJECT_BLOCK; }
int EntryObject(const cEdItem&) { return OBJECT_ITEM; }
int EntryObject(const cEdChara&) { return OBJECT_CHARA; }

// The graphic of an entry of any kind.
template <class T>
void DrawEntry(cDib& dest, int x, int y, const T& e)
{
    DrawObjectGraphic(dest, x, y, EntryObject(e), e.m_cSheet, e.m_sGraphic, EntryFrame(e), e.m_cMark, e.m_sMarkNo,
                      FALSE);
}

} // namespace

BOOL CreateDataWindow(cWindow& owner, int nKind, cPropSheet*& lpSlot)
{
    InstallDataEditorLink();
    const cEditBuffer& buf = g_EditBuffer;
    BOOL bOpened = FALSE;
    // The edit buffer's contexts are numbered as the data windows' kinds.
    switch (nKind) {
    case 0:
        bOpened = OpenBlockDataWindow(buf.m_nDataContext, static_cast<cEdBlock*>(buf.m_lpBlockData), buf.m_nDataIndex,
                                      &owner, &lpSlot, &GetEditorWindows());
        break;
    case 1:
        bOpened = OpenCharaDataWindow(buf.m_nDataContext, static_cast<cEdChara*>(buf.m_lpCharaData), buf.m_nDataIndex, &owner, &lpSlot,
                                      &GetEditorWindows());
        break;
    case 2:
        bOpened = OpenItemDataWindow(buf.m_nDataContext, static_cast<cEdItem*>(buf.m_lpItemData), buf.m_nDataIndex,
                                     &owner, &lpSlot, &GetEditorWindows());
        break;
    default:
        // Only blocks, characters and items have data windows.
        return FALSE;
    }
    if (!bOpened) {
        return FALSE;
    }
    // One data window at a time, the map and the palettes untouched meanwhile.
    cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
    if (lpEditor && lpEditor->HasWindow()) {
        lpEditor->Enable(FALSE);
        for (int i = 0; i < PALETTE_WINDOW_COUNT; i++) {
            cPaletteWindow* lpPalette = lpEditor->GetPalette(i);
            if (lpPalette && lpPalette->HasWindow()) {
                EnableWindow(lpPalette->GetHandle(), FALSE);
            }
        }
    }
    return TRUE;
}

cPaletteWindow::cPaletteWindow(int nKind, BOOL bStage) : m_nKind(nKind), m_bStage(bStage), m_nSelected(-1), m_nTopRow(0)
{
}

cPaletteWindow::~cPaletteWindow()
{
    DeleteDataWindowQuietly(m_lpDataWindow);
    if (HasWindow()) {
        DestroyWindow(m_hWnd);
    }
}

const char* cPaletteWindow::GetTitle() const
{
    return TITLES[PaletteWindowIndex(m_nKind, m_bStage)];
}

int cPaletteWindow::GetEntryCount() const
{
    switch (m_nKind) {
    case 0: return (int)(m_bStage ? g_EdStage.m_vBlockPalette.size() : g_EdCommonPalette.m_vBlock.size());
    case 1: return (int)(m_bStage ? g_EdStage.m_vCharaPalette.size() : g_EdCommonPalette.m_vChara.size());
    case 2: return (int)(m_bStage ? g_EdStage.m_vItemPalette.size() : g_EdCommonPalette.m_vItem.size());
    default: return 0;
    }
}

HWND cPaletteWindow::CreatePalette(HWND hOwner, int x, int y)
{
    RECT rc = { 0, 0, PALETTE_COLUMNS * PITCH, 4 * PITCH };
    const EDITORFRAME frame = { PALETTE_WINDOW_CLASS, GetTitle(), WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VSCROLL,
                                WS_EX_TOOLWINDOW, IDM_PALETTE, nullptr };
    AdjustWindowRectEx(&rc, frame.nStyle, TRUE, frame.nExStyle);
    rc.right += GetSystemMetrics(SM_CXVSCROLL);
    HWND hWnd = CreateEditorFrame(*this, hOwner, frame, x, y, rc.right - rc.left, rc.bottom - rc.top);
    if (!hWnd) {
        return nullptr;
    }
    OnResize();
    return hWnd;
}

int cPaletteWindow::EntryAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= PALETTE_COLUMNS * PITCH) {
        return -1;
    }
    int n = (y / PITCH + m_nTopRow) * PALETTE_COLUMNS + x / PITCH;
    return n < GetEntryCount() ? n : -1;
}

POINT cPaletteWindow::EntryPos(int nEntry) const
{
    POINT pt = { (nEntry % PALETTE_COLUMNS) * PITCH + 1, (nEntry / PALETTE_COLUMNS - m_nTopRow) * PITCH + 1 };
    return pt;
}

void cPaletteWindow::Draw()
{
    if (!m_Back.GetDC()) {
        return;
    }
    m_Back.Clear(BACK_COLOUR);
    int nCount = GetEntryCount();
    int nRows = m_Back.GetHeight() / PITCH + 1;
    int nFirst = m_nTopRow * PALETTE_COLUMNS;
    int nEnd = std::min(nCount, nFirst + nRows * PALETTE_COLUMNS);
    BOOL bPenHere = g_EditBuffer.m_bPenFromStagePalette == (m_bStage ? 1 : 0) && g_EditBuffer.m_nLayer == m_nKind;
    m_nSelected = bPenHere ? g_EditBuffer.m_nPenEntry : -1;
    for (int i = nFirst; i < nEnd; i++) {
        POINT pt = EntryPos(i);
        switch (m_nKind) {
        case 0: DrawEntry(m_Back, pt.x, pt.y, m_bStage ? g_EdStage.m_vBlockPalette[i] : g_EdCommonPalette.m_vBlock[i]); break;
        case 1: DrawEntry(m_Back, pt.x, pt.y, m_bStage ? g_EdStage.m_vCharaPalette[i] : g_EdCommonPalette.m_vChara[i]); break;
        default: DrawEntry(m_Back, pt.x, pt.y, m_bStage ? g_EdStage.m_vItemPalette[i] : g_EdCommonPalette.m_vItem[i]); break;
        }
        if (i == m_nSelected) {
            DrawFrame(m_Back, pt.x - 1, pt.y - 1, CELL + 2, CELL + 2, SELECTED_COLOUR);
        }
    }
}

void cPaletteWindow::UpdateScrollBar()
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    int nRows = (GetEntryCount() + PALETTE_COLUMNS - 1) / PALETTE_COLUMNS;
    int nPage = std::max(1, (int)rc.bottom / PITCH);
    m_nTopRow = std::max(0, std::min(m_nTopRow, nRows - nPage));
    SCROLLINFO si = { sizeof(si), SIF_ALL | SIF_DISABLENOSCROLL };
    si.nMin = 0;
    si.nMax = std::max(0, nRows - 1);
    si.nPage = nPage;
    si.nPos = m_nTopRow;
    SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

void cPaletteWindow::OnResize()
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    FitBackSurface(m_Back, m_hWnd, rc);
    UpdateScrollBar();
    Draw();
}

void cPaletteWindow::Redraw()
{
    if (!HasWindow()) {
        return;
    }
    UpdateScrollBar();
    Draw();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void cPaletteWindow::OnScroll(WORD nCode)
{
    m_nTopRow = ScrollStepPos(m_hWnd, SB_VERT, nCode);
    Redraw();
}

BOOL cPaletteWindow::ChooseEntry(int nEntry)
{
    if (!ChoosePaletteEntry(g_EditBuffer, g_EdStage, m_nKind, m_bStage, nEntry)) {
        return FALSE;
    }
    ShowPenChange();
    return TRUE;
}

void cPaletteWindow::ShowPenChange()
{
    cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
    if (lpEditor) {
        lpEditor->OnPenChanged();
    } else {
        Redraw();
    }
}

BOOL cPaletteWindow::OpenDataWindow(int nEntry)
{
    if (nEntry < 0 || nEntry >= GetEntryCount()) {
        return FALSE;
    }
    g_EditBuffer.m_nDataContext = m_bStage ? DATA_CONTEXT_STAGE_PALETTE : DATA_CONTEXT_COMMON_PALETTE;
    g_EditBuffer.m_nDataIndex = nEntry;
    g_EditBuffer.m_lpBlockData = g_EditBuffer.m_lpCharaData = g_EditBuffer.m_lpItemData = nullptr;
    switch (m_nKind) {
    case 0: g_EditBuffer.m_lpBlockData = m_bStage ? &g_EdStage.m_vBlockPalette[nEntry] : &g_EdCommonPalette.m_vBlock[nEntry]; break;
    case 1: g_EditBuffer.m_lpCharaData = m_bStage ? &g_EdStage.m_vCharaPalette[nEntry] : &g_EdCommonPalette.m_vChara[nEntry]; break;
    default: g_EditBuffer.m_lpItemData = m_bStage ? &g_EdStage.m_vItemPalette[nEntry] : &g_EdCommonPalette.m_vItem[nEntry]; break;
    }
    ChooseEntry(nEntry);
    return CreateDataWindow(*this, m_nKind, m_lpDataWindow);
}

void cPaletteWindow::OnRightClick(int x, int y)
{
    int nEntry = EntryAt(x, y);
    if (nEntry < 0) {
        return;
    }
    if (g_EditBuffer.m_nRightClick == 0) {
        OpenDataWindow(nEntry);
        return;
    }
    HMENU hMenu = CreatePopupMenu();
    if (!hMenu) {
        return;
    }
    BOOL bCanPaste = g_EditBuffer.m_bPaletteClip && g_EditBuffer.m_nPaletteClipKind == m_nKind && nEntry >= 1;
    AppendMenuA(hMenu, MF_STRING, IDM_PALETTE_EDIT_ENTRY, "パラメーターの編集");
    AppendMenuA(hMenu, nEntry >= 1 ? MF_STRING : MF_STRING | MF_GRAYED, IDM_PALETTE_CUT, "切り取り");
    AppendMenuA(hMenu, MF_STRING, IDM_PALETTE_COPY, "コピー");
    AppendMenuA(hMenu, bCanPaste ? MF_STRING : MF_STRING | MF_GRAYED, IDM_PALETTE_PASTE, "貼り付け");
    POINT pt = { x, y };
    ClientToScreen(m_hWnd, &pt);
    int nCmd = TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON, pt.x, pt.y, 0, m_hWnd, nullptr);
    DestroyMenu(hMenu);
    if (nCmd == IDM_PALETTE_EDIT_ENTRY) {
        OpenDataWindow(nEntry);
    } else if (nCmd == IDM_PALETTE_COPY || nCmd == IDM_PALETTE_PASTE) {
        ClipEntry(nCmd == IDM_PALETTE_PASTE, nEntry);
    } else if (nCmd == IDM_PALETTE_CUT) {
        CutEntry(nEntry);
    }
}

BOOL cPaletteWindow::ClipEntry(BOOL bPaste, int nEntry)
{
    if (!bPaste) {
        return CopyPaletteEntry(g_EditBuffer, g_EdStage, m_nKind, m_bStage, nEntry);
    }
    if (!PastePaletteEntry(g_EditBuffer, g_EdStage, m_nKind, m_bStage, nEntry)) {
        MessageBeep(0);
        return FALSE;
    }
    ShowPenChange();
    return TRUE;
}

BOOL cPaletteWindow::CutEntry(int nEntry)
{
    if (!CutPaletteEntry(g_EditBuffer, g_EdStage, m_nKind, m_bStage, nEntry)) {
        MessageBeep(0);
        return FALSE;
    }
    return TRUE;
}

BOOL cPaletteWindow::RunDataMove()
{
    if (PaletteListCount(m_nKind, m_bStage) < 2) {
        MessageBeep(0);
        return FALSE;
    }
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    cDataMoveDialog dlg(this, &GetEditorWindows(), m_nKind, m_bStage, rc.left, rc.top);
    if (dlg.DoModal(0) != 1) {
        return FALSE;
    }
    if (m_nSelected >= GetEntryCount()) {
        m_nSelected = GetEntryCount() - 1;
    }
    ShowPenChange();
    return TRUE;
}

BOOL cPaletteWindow::RunDataCount()
{
    const int nOld = PaletteListCount(m_nKind, m_bStage) - 1;
    int nData = nOld > 0 ? nOld : 1;
    if (!InputValue(this, nullptr, "データ数", nData, 1, std::max(nData, PALETTE_DATA_COUNT_MAX)) || nData == nOld) {
        return FALSE;
    }
    // Fewer definitions delete the last ones with everything that names
    // them, and the undo history with them. On the common palette the step
    // that rewrites the project's files asks on its own.
    if (m_bStage && nData < nOld) {
        char szText[256];
        wsprintfA(szText, "データ数を %d に減らすと、%d 番から %d 番までのデータが削除されます。\nよろしいですか？", nData,
                  nData + 1, nOld);
        if (MesBox(m_hWnd, szText, "データ数の変更", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            return FALSE;
        }
    }
    if (!SetPaletteDataCount(g_EditBuffer, g_EdStage, m_nKind, m_bStage, nData)) {
        MessageBeep(0);
        return FALSE;
    }
    const int nCount = PaletteListCount(m_nKind, m_bStage);
    if (g_nEditIndex >= nCount) {
        g_nEditIndex = nCount - 1;
    }
    if (m_nSelected >= GetEntryCount()) {
        m_nSelected = GetEntryCount() - 1;
    }
    ShowPenChange();
    return TRUE;
}

void cPaletteWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    WORD nId = LOWORD(wParam);
    switch (nId) {
    case IDM_PALETTE_MOVE:
        RunDataMove();
        break;
    case IDM_PALETTE_COUNT:
        RunDataCount();
        break;
    default: {
        // The tools are the stage editor's.
        cStageEditorWindow* lpEditor = g_HostWindow.GetMainWindow();
        if (lpEditor && lpEditor->HasWindow()) {
            lpEditor->OnCommand(wParam, lParam);
        }
        break;
    }
    }
}

LRESULT cPaletteWindow::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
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
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_VSCROLL:
        OnScroll(LOWORD(wParam));
        return 1;
    case WM_MOUSEWHEEL:
        m_nTopRow -= GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        Redraw();
        return 1;
    case WM_LBUTTONDOWN: {
        int nEntry = EntryAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (nEntry >= 0) {
            ChooseEntry(nEntry);
        }
        return 1;
    }
    case WM_RBUTTONUP:
        OnRightClick(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 1;
    case WM_KEYDOWN:
        // Ctrl+X, Ctrl+C and Ctrl+V on the entry the pen holds.
        if (GetKeyState(VK_CONTROL) < 0 && (wParam == 'C' || wParam == 'V') && m_nSelected >= 0) {
            ClipEntry(wParam == 'V', m_nSelected);
            return 1;
        }
        if (GetKeyState(VK_CONTROL) < 0 && wParam == 'X' && m_nSelected >= 0) {
            CutEntry(m_nSelected);
            return 1;
        }
        if (GetKeyState(VK_CONTROL) < 0 && wParam == 'S') {
            // The save is the stage editor's, from whichever window has the keys.
            OnCommand(IDM_FILE_SAVE, 0);
            return 1;
        }
        return 0;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return 1;
    case WM_CLOSE:
        // Closing hides: the window comes back from the stage editor's menu.
        ShowWindow(hWnd, SW_HIDE);
        return 1;
    default:
        return 0;
    }
}
