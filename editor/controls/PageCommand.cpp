#include "framework/Base.h"
#include "editor/controls/PageCommand.h"
#include "editor/controls/CtrlListBase.h"
#include "framework/Dialog.h"

#include <prsht.h>

void FinishPageCommand(cDialog* lpPage, WPARAM wParam, cCtrlListBase* lpCurrentList)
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
    if (hPage) {
        SendMessageA(GetParent(hPage), PSM_CHANGED, (WPARAM)hPage, 0);
    }
}
