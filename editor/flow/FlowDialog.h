// What the modal dialogs of the flow editors share: the window procedure
// (the close box cancels; every handled message lets the dialog repaint its
// owner's lists), OK and Cancel, the redraw of the owning page, the run of a
// nested dialog through its holder, and the edit target a record list hands
// to the dialog it makes.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/OwnPtr.h"
#include "editor/flow/EditTarget.h"
#include "framework/Dialog.h"
#include "framework/Report.h"

#include <new>

class cFlowDialog : public cDialog {
public:
    using cDialog::cDialog;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // OK, Cancel, the dialog's own commands, then, once the dialog is ready,
    // its enabling rules after every notification of a bound control.
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void UpdateCtrlState() {}

protected:
    // A command of the dialog's own (not OK or Cancel); TRUE when handled.
    virtual BOOL OnOwnCommand(WPARAM wParam) { return FALSE; }
    virtual void OnClose() { End(0); }
    // OK after the dialog's checks: FALSE keeps it open.
    virtual BOOL CheckOk() { return TRUE; }
    // OK applies the bound controls and ends with 1, Cancel ends with 0 and
    // applies nothing; TRUE when the command was one of them.
    BOOL OnOkCancel(WPARAM wParam);
    // The owning page re-synchronises its lists.
    void RedrawOwner();
};

// Runs a nested dialog made with new (null: out of memory) and deletes it
// through its holder; the dialog's result.
template <class D>
int RunNested(cOwnPtr<D>& holder, D* lpDialog)
{
    if (!lpDialog) {
        OutOfMemory();
        return 0;
    }
    holder.Reset(lpDialog);
    const int nResult = (int)lpDialog->DoModal(0);
    holder.Reset();
    return nResult;
}

// The edit target of the record list that owns a dialog: its current record.
template <class T>
cEditTarget ListTarget(cControl* lpOwnerList, int bNew, int nCondUse = COND_USE_APPEAR)
{
    cEditTarget target;
    target.m_lpRecord = static_cast<cCtrlList<T>*>(lpOwnerList)->GetCurRecord();
    target.m_bNew = bNew;
    target.m_nCondUse = nCondUse;
    return target;
}

// The maker of a chooser's nested dialog D (a B), placed centred on the list
// it edits; null when it cannot be allocated.
template <class B, class D>
B* MakeNested(WORD nId, cWindow* lpOwner, const cEditTarget& target, cWindowList* lpWindows, cControl* lpOwnerCtrl)
{
    return new (std::nothrow) D(nId, lpOwner, WINDOW_KIND_DIALOG, target, lpWindows, lpOwnerCtrl, TRUE);
}
