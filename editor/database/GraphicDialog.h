// The graphic picker "グラフィック": one graphic sheet of 8 x 15 cells of
// 32 x 32 pixels, the cell under the pointer framed; a click picks the
// cell's number, column x 15 + row.
#pragma once
#include "framework/Base.h"
#include "framework/Dialog.h"
#include "editor/data/EdObjectTables.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"

class cControl;

const int PICKER_WIDTH = 256;
const int PICKER_HEIGHT = 480;
const int PICKER_CELL = 32;
const int PICKER_ROWS = 15;

// The cell number at a point of the sheet.
int GraphicCellAt(int x, int y);

class cGraphicDialog : public cDialog {
public:
    // Takes the variable and the sheet the picker functions set just before.
    cGraphicDialog(cWindow* lpOwner, cControl* lpOwnerCtrl);
    ~cGraphicDialog() override;
    static cGraphicDialog* GetInstance() { return s_lpInstance; }
    static INT_PTR CALLBACK StaticWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    int GetCurrentCell() const { return m_nCell; }

private:
    short* m_lpValue;
    int m_nSheet;
    int m_nCell;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPicture;

    static cGraphicDialog* s_lpInstance;
};

// Picks on the sheet of a graphic kind (0 ブロック .. 3 ショット); kind 4 has no
// sheet: nothing opens and the result is 0. 1 when a cell was clicked (its
// number then in *lpNumber), 0 when the window was closed.
BOOL PickGraphic(short* lpNumber, int nKind, cWindow* lpOwner, cControl* lpOwnerCtrl);
// The same on sheet 0..4 (4 the marks).
BOOL PickGraphicOnSheet(short* lpNumber, int nSheet, cWindow* lpOwner, cControl* lpOwnerCtrl);
