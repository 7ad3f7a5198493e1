#include "framework/Base.h"
#include "editor/controls/PageCommand.h"
#include "framework/Dialog.h"

#include <prsht.h>

void FinishPageCommand(cDialog* lpPage, WPARAM wParam)
{
    const std::vector<cControl*>& vControls = lpPage->GetControls();
    if (lpPage->IsInitialised() && lpPage->GetNotifyControl(wParam)) {
        for (size_t i = 0; i < vControls.size(); i++) {
            if (vControls[i]->GetKind() != CTRL_LIST) {
                vControls[i]->ControlToData();
            }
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
