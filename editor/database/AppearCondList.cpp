#include "framework/Base.h"
#include "editor/database/AppearCondList.h"
#include "editor/flow/CondKindDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "framework/MessageBox.h"
#include "resources/editor/database/CharaDataIds.h"

namespace {

BOOL HoldsDistance(const cVector<cCond>& vConds)
{
    for (const cCond& cond : vConds) {
        if (cond.m_cKind == COND_DISTANCE) {
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

void PublishAppearCondList(cCtrlList<cCond>& list, int nDataWindow)
{
    cFlowEditContext& context = FlowEditContext();
    context.m_nOpenWindow = nDataWindow;
    context.m_lpAppearCondList = &list;
}

BOOL RefusesDistancePaste(const cCtrlList<cCond>& list, WORD nId, HWND hPage)
{
    BOOL bPaste = nId != 0 && (nId == list.GetAccelId(LIST_PASTE) || nId == list.GetMenuId(LIST_PASTE));
    if (!bPaste || !HoldsDistance(list.GetClipboard())) {
        return FALSE;
    }
    MesBox(hPage, "「距離条件」の貼り付けはできません！", "エラー", MB_OK | MB_ICONERROR);
    return TRUE;
}

BOOL OnAppearCondCommand(cCtrlList<cCond>& list, WORD nId, WORD nCode, HWND hPage, cWindowList* lpWindows,
                         int nDataWindow)
{
    if (nId == IDC_CB_CONDS && nCode == LBN_SELCHANGE) {
        list.OnSelChange();
        return TRUE;
    }
    if ((nId == IDC_CB_CONDS && nCode == LBN_DBLCLK) || (nId == IDC_CB_EDIT && nCode == BN_CLICKED)) {
        PublishAppearCondList(list, nDataWindow);
        EditCondition(list, lpWindows, COND_USE_APPEAR);
        return TRUE;
    }
    if ((nId == IDC_CB_INSERT && nCode == BN_CLICKED) || nId == list.GetAccelId(LIST_INSERT)
        || nId == list.GetMenuId(LIST_INSERT)) {
        PublishAppearCondList(list, nDataWindow);
        InsertCondition(list, lpWindows, COND_USE_APPEAR);
        return TRUE;
    }
    if (nId == IDC_CB_DELETE && nCode == BN_CLICKED) {
        list.Delete(-1, FALSE);
        return TRUE;
    }
    if (list.OnAccelCommand(MAKEWPARAM(nId, nCode)) || list.OnMenuCommand(MAKEWPARAM(nId, nCode))) {
        list.Refill();
        return TRUE;
    }
    return FALSE;
}
