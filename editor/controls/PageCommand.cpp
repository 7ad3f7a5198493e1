#include "framework/Base.h"
#include "editor/controls/PageCommand.h"
#include "editor/controls/CtrlListBase.h"
#include "framework/Dialog.h"

#include <prsht.h>

BOOL IsFocusNotice(const cDialog& page, WPARAM wParam)
{
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    for (const cControl* lpControl : page.GetControls()) {
        if (lpControl->GetId() != nId) {
            continue;
        }
        switch (lpControl->GetKind()) {
        case CTRL_EDIT:
        case CTRL_EDITVAL:
            return nCode == EN_SETFOCUS || nCode == EN_KILLFOCUS;
        case CTRL_COMBO:
            return nCode == CBN_SETFOCUS || nCode == CBN_KILLFOCUS || nCode == CBN_DROPDOWN ||
                   nCode == CBN_CLOSEUP || nCode == CBN_SELENDOK || nCode == CBN_SELENDCANCEL;
        case CTRL_LIST:
            return nCode == LBN_SETFOCUS || nCode == LBN_KILLFOCUS;
        case CTRL_BUTTON:
        case CTRL_CHECK:
            return nCode == BN_SETFOCUS || nCode == BN_KILLFOCUS;
        default:
            return FALSE;
        }
    }
    return FALSE;
}


void FinishPageCommand(cDialog* lpPage, WPARAM wParam, cCtrlListBase* lpCurrentList, BOOL bNotice)
{
    const std::vector<cControl*>& vControls = lpPage->GetControls();
    if (lpPage->IsInitialised() && lpPage->GetNotifyControl(wParam)) {
        for (size_t i = 0; i < vControls.size(); i++) {
            if (vControls[i]->GetKind() != CTRL_LIST) {
                vControls[i]->ControlToData();
            }
        }
        if (lpCurrentList) {
            lpCurrentList->StoreCurrent();
        }
    }
    for (size_t i = 0; i < vControls.size(); i++) {
        if (vControls[i]->GetKind() == CTRL_LIST) {
            vControls[i]->SyncCount();
        }
    }
    HWND hPage = lpPage->GetHandle();
    if (hPage && bNotice && lpPage->IsInitialised() && !lpPage->IsUpdating() && !IsFocusNotice(*lpPage, wParam)) {
        SendMessageA(GetParent(hPage), PSM_CHANGED, (WPARAM)hPage, 0);
    }
}
