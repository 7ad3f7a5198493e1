#include "framework/Base.h"
#include "editor/flow/FlowOpDialog.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/data/FlowTables.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/CondKindDialog.h"
#include "editor/flow/CondLine.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/controls/ListCommandIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/GameIds.h"

namespace {
const int MAX_FLOW_OP_CONDS = 99;
const int FLOW_SPECIFIED = 2; // "指定IDのフロー"
} // namespace

cCmdFlowOpDialog::cCmdFlowOpDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                   cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 1;
    }
    // The kind always carries a condition set; one a damaged file lost is
    // made again.
    if (m_Target.m_bNew || !cmd.m_condList.Get()) {
        cmd.m_condList.Create();
    }
    cCondList& set = *cmd.m_condList.Get();
    m_vConds = set.m_vCond;
    int* P = cmd.m_vecParam.data();
    m_vIntCombo.resize(4);
    m_vIntCombo.At(0).m_Param.Set(IDC_FO_SUBJECT, &P[3], g_FlowSubjectTable.GetRows(), 0);
    m_vIntCombo.At(1).m_Param.Set(IDC_FO_WHICH, &P[1], g_FlowSelectionTable.GetRows(), 0);
    m_vIntCombo.At(2).m_Param.Set(IDC_FO_OPERATION, &P[0], g_FlowOperationTable.GetRows(), 0);
    m_vIntCombo.At(3).m_Param.Set(IDC_FO_FLOW_ID, &P[2], g_FlowIdTable, 0);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_FO_CONDS_ON, &set.m_cEnabled);
    m_vByteCombo.resize(1);
    m_vByteCombo.At(0).m_Param.Set(IDC_FO_JUDGE, &set.m_cJudge, g_JudgeTable.GetRows(), 0);
    m_vButton.resize(3);
    m_vButton.At(0).m_Param.Set(IDC_FO_INSERT);
    m_vButton.At(1).m_Param.Set(IDC_FO_EDIT);
    m_vButton.At(2).m_Param.Set(IDC_FO_DELETE);
    m_Conds.m_Param.Set(IDC_FO_CONDS, nullptr, &m_vConds, nullptr, TRUE, CondRowText, FALSE, 0, MAX_FLOW_OP_CONDS,
                        0, TRUE, FALSE);
}

void cCmdFlowOpDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vIntCombo);
    AttachCtrls(m_vByteCombo);
    AttachCtrls(m_vButton);
    AttachCtrl(m_Conds);
    Conds().SetMenus(IDA_LIST_G1_V1, IDM_LIST_G1_V1, 1, 1);
    UpdateControls();
    Conds().SelectOnly(0, TRUE);
    UpdateCtrlState();
    SetInitialised(TRUE);
}

BOOL cCmdFlowOpDialog::CheckOk()
{
    // The list's rows are the working copy; OK writes them to the set.
    Cmd().m_condList->m_vCond = m_vConds;
    return TRUE;
}

LRESULT cCmdFlowOpDialog::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CONTEXTMENU && (HWND)wParam == Conds().GetHandle() && Conds().GetPopupMenu()) {
        POINT pt = { (short)LOWORD(lParam), (short)HIWORD(lParam) };
        Conds().SelectAtPoint(&pt);
        TrackPopupMenu(Conds().GetPopupMenu(), TPM_RIGHTBUTTON, pt.x, pt.y, 0, hWnd, nullptr);
        OnPaint();
        return 1;
    }
    return cCmdDialog::WindowProc(hWnd, uMsg, wParam, lParam);
}

BOOL cCmdFlowOpDialog::OnOwnCommand(WPARAM wParam)
{
    const WORD nId = LOWORD(wParam), nCode = HIWORD(wParam);
    cCtrlList<cCond>& list = Conds();
    if (nId == IDC_FO_CONDS && nCode == LBN_SELCHANGE) {
        list.OnSelChange();
        return TRUE;
    }
    if ((nId == IDC_FO_CONDS && nCode == LBN_DBLCLK) || (nId == IDC_FO_EDIT && nCode == BN_CLICKED)) {
        EditCondition(list, GetWindowList(), COND_USE_FLOW_OP);
        return TRUE;
    }
    if ((nId == IDC_FO_INSERT && nCode == BN_CLICKED) || nId == list.GetAccelId(LIST_INSERT) ||
        nId == list.GetMenuId(LIST_INSERT)) {
        InsertCondition(list, GetWindowList(), COND_USE_FLOW_OP);
        return TRUE;
    }
    if (nId == IDC_FO_DELETE && nCode == BN_CLICKED) {
        list.Delete(-1, FALSE);
        return TRUE;
    }
    if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) {
        list.Refill();
        return TRUE;
    }
    return FALSE;
}

void cCmdFlowOpDialog::UpdateCtrlState()
{
    const BOOL bConds = SendDlgItemMessageA(m_hWnd, IDC_FO_CONDS_ON, BM_GETCHECK, 0, 0) == BST_CHECKED;
    Conds().Enable(bConds);
    EnableCtrl(m_vByteCombo, IDC_FO_JUDGE, bConds);
    for (cCtrlEntry<cCtrlButton>& button : m_vButton) {
        button.m_Ctrl.Enable(bConds);
    }
    cCtrlCombo<int>* lpSubject = FindCtrl(m_vIntCombo, IDC_FO_SUBJECT);
    cCtrlCombo<int>* lpWhich = FindCtrl(m_vIntCombo, IDC_FO_WHICH);
    if (!lpSubject || !lpWhich) {
        return;
    }
    if (lpSubject->GetCurData() == 0) {
        lpWhich->Enable(TRUE);
        EnableCtrl(m_vIntCombo, IDC_FO_FLOW_ID, lpWhich->GetCurData() == FLOW_SPECIFIED);
    } else {
        // Another character's flows can only be named by their ID.
        lpWhich->SetCurData(FLOW_SPECIFIED);
        lpWhich->Enable(FALSE);
        EnableCtrl(m_vIntCombo, IDC_FO_FLOW_ID, TRUE);
    }
}
