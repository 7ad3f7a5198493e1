// What the modal settings dialogs share: OK (1000, or IDOK) runs the
// dialog's own OK, "ｷｬﾝｾﾙ" (1001, IDCANCEL) and the close box end it with 0,
// and a change of a bound control runs its enabling rules.
#pragma once
#include "framework/Base.h"
#include "framework/Dialog.h"

class cOptionDialog : public cDialog {
public:
    cOptionDialog(WORD nResourceId, cWindow* lpOwner, cWindowList* lpWindowList);
    // Opened beside the control that asked for it (a page's button).
    cOptionDialog(WORD nResourceId, cWindow* lpOwner, cWindowList* lpWindowList, cControl* lpOwnerCtrl);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    // Default: the controls into their fields, then the end with IDOK.
    virtual void OnOk();
    virtual void ApplyRules() {}
};
