#include "framework/Base.h"
#include "editor/database/GraphicDialog.h"
#include "editor/controls/OwnPtr.h"
#include "editor/database/DataContext.h"
#include "framework/Failure.h"
#include "framework/Report.h"
#include "resources/editor/database/CharaDataIds.h"

#include <new>

namespace {
// What the picker functions hand to the dialog they make.
short* s_lpPickValue = nullptr;
int s_nPickSheet = 0;
} // namespace

cGraphicDialog* cGraphicDialog::s_lpInstance = nullptr;

int GraphicCellAt(int x, int y)
{
    int nColumn = x / PICKER_CELL;
    int nRow = y / PICKER_CELL;
    if (x < 0 || y < 0 || nColumn >= PICKER_WIDTH / PICKER_CELL || nRow >= PICKER_ROWS) {
        return -1;
    }
    return nColumn * PICKER_ROWS + nRow;
}

cGraphicDialog::cGraphicDialog(cWindow* lpOwner, cControl* lpOwnerCtrl)
    : cDialog(IDD_GRAPHIC_PICKER, lpOwner, WINDOW_KIND_DIALOG, lpOwner ? lpOwner->GetWindowList() : nullptr,
              lpOwnerCtrl, TRUE),
      m_lpValue(s_lpPickValue), m_nSheet(s_nPickSheet), m_nCell(0)
{
    s_lpInstance = this;
    SetProcedure((WNDPROC)StaticWndProc);
    SetLayout(PICKER_WIDTH, PICKER_HEIGHT, PICKER_WIDTH, PICKER_HEIGHT, PICKER_WIDTH, PICKER_HEIGHT, 0, FALSE, FALSE,
              FALSE, 0, 0);
    m_vPicture.resize(1);
    m_vPicture.At(0).m_Param.Set(IDC_DLG_PICTURE, PICKER_WIDTH, PICKER_HEIGHT, 0, 0);
}

cGraphicDialog::~cGraphicDialog()
{
    if (s_lpInstance == this) {
        s_lpInstance = nullptr;
    }
}

INT_PTR CALLBACK cGraphicDialog::StaticWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return cDialog::DialogProc(hWnd, uMsg, wParam, lParam);
}

void cGraphicDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vPicture);
    UpdateControls();
    m_bInitialised = 1;
}

void cGraphicDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
}

void cGraphicDialog::OnPaint()
{
    if (m_vPicture.empty()) {
        return;
    }
    cCtrlBitmap& picture = m_vPicture.At(0).m_Ctrl;
    cDib& back = picture.GetBackBuffer();
    if (!back.GetDC()) {
        return;
    }
    back.Clear(RGB(0, 0, 0));
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    if (hooks.lpfnDrawSheet) {
        hooks.lpfnDrawSheet(back, m_nSheet);
    }
    const cMouseState& mouse = GetMouse();
    int nCell = GraphicCellAt(mouse.m_nX, mouse.m_nY);
    if (nCell >= 0) {
        m_nCell = nCell;
    }
    back.SetPen(PS_SOLID, 2, RGB(255, 255, 255));
    back.FrameRect((m_nCell / PICKER_ROWS) * PICKER_CELL, (m_nCell % PICKER_ROWS) * PICKER_CELL, PICKER_CELL,
                   PICKER_CELL);
    back.DeletePen();
    picture.Present();
}

LRESULT cGraphicDialog::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    if (m_bInitialised && uMsg != WM_PAINT && uMsg != WM_DESTROY && uMsg != WM_NCDESTROY) {
        OnPaint();
    }
    switch (uMsg) {
    case WM_CLOSE:
        End(0);
        return 1;
    case WM_LBUTTONDOWN:
        if (m_lpValue) {
            *m_lpValue = (short)m_nCell;
        }
        End(IDOK);
        return 1;
    default:
        return nResult;
    }
}

BOOL PickGraphicOnSheet(short* lpNumber, int nSheet, cWindow* lpOwner, cControl* lpOwnerCtrl)
{
    s_lpPickValue = lpNumber;
    s_nPickSheet = nSheet;
    cOwnPtr<cGraphicDialog> lpDialog;
    lpDialog.Reset(new (std::nothrow) cGraphicDialog(lpOwner, lpOwnerCtrl));
    s_lpPickValue = nullptr;
    if (!lpDialog) {
        OutOfMemory();
        return FALSE;
    }
    INT_PTR nResult = lpDialog->DoModal(0);
    lpDialog.Reset();
    return nResult == IDOK;
}

BOOL PickGraphic(short* lpNumber, int nKind, cWindow* lpOwner, cControl* lpOwnerCtrl)
{
    if (nKind < 0 || nKind >= GRAPHIC_KIND_SPECIAL) {
        return FALSE;
    }
    return PickGraphicOnSheet(lpNumber, nKind, lpOwner, lpOwnerCtrl);
}
