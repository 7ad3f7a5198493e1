#include "framework/Base.h"
#include "editor/flow/CondKindDialog.h"

#include "editor/data/CondTables.h"
#include "editor/flow/CondStatusDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "framework/MessageBox.h"
#include "framework/Report.h"
#include "resources/editor/flow/FlowIds.h"

#include <new>

namespace {

const WORD s_anDialogs[COND_KIND_ROWS] = {
    0, IDD_COND_COMMON_VAR, IDD_COND_STAGE_VAR, IDD_COND_CHARA_VAR, IDD_COND_STATUS, IDD_COND_STATUS2,
    IDD_COND_STATUS3, IDD_COND_DISTANCE,
};

typedef cCondDialog* (*tCondDialogMaker)(WORD nId, cWindow* lpOwner, const cEditTarget& target,
                                         cWindowList* lpWindows, cControl* lpOwnerCtrl);

tCondDialogMaker MakerOf(int nKind)
{
    switch (nKind) {
    case COND_COMMON_VAR: return MakeNested<cCondDialog, cCondCommonVarDialog>;
    case COND_STAGE_VAR: return MakeNested<cCondDialog, cCondStageVarDialog>;
    case COND_CHARA_VAR: return MakeNested<cCondDialog, cCondCharaVarDialog>;
    case COND_STATUS: return MakeNested<cCondDialog, cCondStatusDialog>;
    case COND_STATE: return MakeNested<cCondDialog, cCondStatus2Dialog>;
    case COND_SITUATION: return MakeNested<cCondDialog, cCondStatus3Dialog>;
    case COND_DISTANCE: return MakeNested<cCondDialog, cCondDistanceDialog>;
    default: return nullptr;
    }
}

// What the list's chooser is opened for; the record list makes its item
// dialogs from their place in the page alone.
int s_nPendingCondUse = COND_USE_APPEAR;

template <int NEW>
class cListCondKindDialog : public cCondKindDialog {
public:
    cListCondKindDialog(WORD nId, cWindow* lpOwner, int nKind, cWindowList* lpWindows, cControl* lpOwnerCtrl,
                        BOOL bCentre)
        : cCondKindDialog(nId, lpOwner, nKind, ListTarget<cCond>(lpOwnerCtrl, NEW, s_nPendingCondUse), lpWindows,
                          lpOwnerCtrl, bCentre)
    {
    }
};

} // namespace

WORD CondKindDialogId(int nKind)
{
    return (nKind > 0 && nKind < COND_KIND_ROWS) ? s_anDialogs[nKind] : 0;
}

cCondKindDialog* cCondKindDialog::s_lpCurrent = nullptr;

cCondKindDialog::cCondKindDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                 cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cFlowDialog(nId, lpOwner, nKind, lpWindows, lpOwnerCtrl, bCentre), m_Target(target)
{
    m_vButtons.resize(COND_KIND_ROWS);
    m_vButtonCtrls.resize(COND_KIND_ROWS - 1);
    for (int k = 1; k < COND_KIND_ROWS; k++) {
        m_vButtons[k].m_nButton = (WORD)(IDC_COND_KIND_FIRST + k - 1);
        m_vButtons[k].m_nDialog = s_anDialogs[k];
        m_vButtonCtrls[k - 1].m_Param.Set(m_vButtons[k].m_nButton);
    }
    s_lpCurrent = this;
    SetLayout(0, 0, 0, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0);
}

cCondKindDialog::~cCondKindDialog()
{
    CloseModeless();
    if (s_lpCurrent == this) {
        s_lpCurrent = nullptr;
    }
}

void cCondKindDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vButtonCtrls);
    for (int k = 1; k < COND_KIND_ROWS; k++) {
        m_vButtonCtrls[k - 1].m_Ctrl.SetText(g_CondKindTable[k].c_str());
    }
    // Among appearance conditions a distance is offered only on the
    // character layer.
    if (m_Target.m_nCondUse == COND_USE_APPEAR && FlowEditContext().m_nStageLayer != STAGE_LAYER_CHARA) {
        m_vButtonCtrls[COND_DISTANCE - 1].m_Ctrl.Enable(FALSE);
    }
    UpdateControls();
    const cCond* lpCond = m_Target.Get<cCond>();
    if (!m_Target.m_bNew && lpCond && lpCond->m_cKind > 0 && lpCond->m_cKind < COND_KIND_ROWS) {
        SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(m_vButtons[lpCond->m_cKind].m_nButton, BN_CLICKED), 0);
    }
    SetInitialised(TRUE);
}

void cCondKindDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    cCond* lpCond = m_Target.Get<cCond>();
    for (int k = 1; k < COND_KIND_ROWS && lpCond; k++) {
        if (m_vButtons[k].m_nButton != LOWORD(wParam)) {
            continue;
        }
        lpCond->m_cKind = (char)k;
        End(OpenCondDialog(k, m_vButtons[k].m_nDialog));
        return;
    }
}

int cCondKindDialog::OpenCondDialog(int nKind, WORD nDialog)
{
    if (!IsDataWindowOpen()) {
        return 1;
    }
    tCondDialogMaker lpfnMake = MakerOf(nKind);
    if (!lpfnMake) {
        return 1;
    }
    cCondDialog* lpDialog = lpfnMake(nDialog, this, m_Target, GetWindowList(), CondOwnerList());
    return RunNested(m_Holder, lpDialog);
}


int EditCondition(cCtrlList<cCond>& list, cWindowList* lpWindows, int nCondUse)
{
    if (!list.GetCurRecord()) {
        return 0;
    }
    s_nPendingCondUse = nCondUse;
    cOwnPtr<cListCondKindDialog<0>> holder;
    return list.OpenItemDialog(holder, IDD_COND_KIND, lpWindows, 0, TRUE);
}

BOOL InsertCondition(cCtrlList<cCond>& list, cWindowList* lpWindows, int nCondUse)
{
    s_nPendingCondUse = nCondUse;
    cOwnPtr<cListCondKindDialog<1>> holder;
    return list.InsertAndEdit(0, holder, IDD_COND_KIND, lpWindows, 0, TRUE);
}
