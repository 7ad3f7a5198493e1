#include "framework/Base.h"
#include "editor/flow/FlowDialog.h"

#include "framework/MessageBox.h"
#include "resources/editor/flow/FlowIds.h"

LRESULT cFlowDialog::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nHandled = BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        OnClose();
        nHandled = 1;
    }
    if (nHandled) {
        OnPaint();
        return 1;
    }
    return 0;
}

void cFlowDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    if (OnOkCancel(wParam) || OnOwnCommand(wParam)) {
        return;
    }
    if (IsInitialised() && GetNotifyControl(wParam)) {
        UpdateCtrlState();
    }
}

BOOL cFlowDialog::OnOkCancel(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_DLG_OK:
        if (CheckOk()) {
            ApplyControls();
            End(1);
        }
        return TRUE;
    case IDC_DLG_CANCEL:
    case IDCANCEL: // Escape
        End(0);
        return TRUE;
    default:
        return FALSE;
    }
}

void cFlowDialog::RedrawOwner()
{
    if (GetOwner()) {
        GetOwner()->RedrawList();
    } else {
        DebugErrorBox("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
    }
}
