#include "framework/Base.h"
#include "editor/database/AppearCondList.h"
#include "editor/database/DataContext.h"
#include "editor/database/ListCommands.h"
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
    context.m_nEditKind = g_nEditKind;
}

void ReplaceAppearCondList(const cCtrlList<cCond>& old, cCtrlList<cCond>& replacement)
{
    cFlowEditContext& context = FlowEditContext();
    if (context.m_lpAppearCondList == &old) {
        context.m_lpAppearCondList = &replacement;
    }
}

void WithdrawAppearCondList(const cCtrlList<cCond>& list)
{
    if (FlowEditContext().m_lpAppearCondList == &list) {
        ResetFlowEditState();
    }
}

BOOL RefusesDistancePaste(const cCtrlList<cCond>& list, WORD nId, HWND hPage)
{
    if (!IsListPaste(list, nId) || !HoldsDistance(list.GetClipboard())) {
        return FALSE;
    }
    MesBox(hPage, "「距離条件」の貼り付けはできません！", "エラー", MB_OK | MB_ICONERROR);
    return TRUE;
}

BOOL OnAppearCondCommand(cCtrlList<cCond>& list, WORD nId, WORD nCode, HWND hPage, cWindowList* lpWindows,
                         int nDataWindow)
{
    const LISTBUTTONS ids = { IDC_CB_CONDS, IDC_CB_INSERT, IDC_CB_EDIT, IDC_CB_DELETE };
    return RunListCommand(
               list, ids, nId, nCode,
               [&] {
                   PublishAppearCondList(list, nDataWindow);
                   EditCondition(list, lpWindows, COND_USE_APPEAR);
               },
               [&] {
                   PublishAppearCondList(list, nDataWindow);
                   InsertCondition(list, lpWindows, COND_USE_APPEAR);
               })
        != LIST_COMMAND_NONE;
}
