#include "framework/Base.h"
#include "editor/shell/OptionDialog.h"

#include "resources/editor/shell/OptionIds.h"

cOptionDialog::cOptionDialog(WORD nResourceId, cWindow* lpOwner, cWindowList* lpWindowList)
    : cDialog(nResourceId, lpOwner, WINDOW_KIND_DIALOG, lpWindowList)
{
}

cOptionDialog::cOptionDialog(WORD nResourceId, cWindow* lpOwner, cWindowList* lpWindowList, cControl* lpOwnerCtrl)
    : cDialog(nResourceId, lpOwner, WINDOW_KIND_DIALOG, lpWindowList, lpOwnerCtrl, FALSE)
{
}

void cOptionDialog::OnOk()
{
    ApplyControls();
    End(IDOK);
}

void cOptionDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_OPTION_OK:
    case IDOK:
        OnOk();
        return;
    case IDC_OPTION_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    default:
        cDialog::OnCommand(wParam, lParam);
        if (IsInitialised() && GetNotifyControl(wParam)) {
            ApplyRules();
        }
        return;
    }
}

// The framework's dialog procedure hands every message here; without this
// the dialog would never initialise or end.
LRESULT cOptionDialog::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return BaseProc(hWnd, uMsg, wParam, lParam);
}
