#include "framework/Base.h"
#include "editor/database/PageControls.h"
#include "editor/controls/CtrlEntry.h"
#include "framework/Dialog.h"

cControl* FindPageCtrl(const cDialog& page, WORD nId)
{
    for (cControl* lpCtrl : page.GetControls()) {
        if (lpCtrl->GetId() == nId) {
            return lpCtrl;
        }
    }
    return nullptr;
}

void EnablePageCtrl(const cDialog& page, WORD nId, BOOL bEnable)
{
    cControl* lpCtrl = FindPageCtrl(page, nId);
    if (!lpCtrl) {
        ReportMissingCtrl(nId);
        return;
    }
    lpCtrl->Enable(bEnable);
}

BOOL IsPageCtrlEnabled(const cDialog& page, WORD nId)
{
    cControl* lpCtrl = FindPageCtrl(page, nId);
    return lpCtrl && lpCtrl->IsEnabled();
}
