#include "framework/Base.h"
#include "editor/flow/FlowChangeDialog.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/flow/FlowChangeIds.h"

cVector<cEdFlow>* g_lpFlowChangeFlows = nullptr;
int g_nFlowChangeOp = 0;
int g_nFlowChangeId = 0;
tNestedFlowPageRunner g_lpfnRunNestedFlowPage = nullptr;

const cString* FlowOpWords()
{
    static const cString s_Words[] = { "追加", "変更", "削除", "" };
    return s_Words;
}

const cString* FlowIdWords()
{
    static cString s_Words[28];
    if (s_Words[0].empty()) {
        s_Words[0] = "全て削除";
        for (int i = 0; i < 26; i++) {
            const char szLetter[2] = { (char)('A' + i), 0 };
            s_Words[i + 1] = szLetter;
        }
    }
    return s_Words;
}

cCmdFlowChangeDialog* cCmdFlowChangeDialog::s_lpCurrent = nullptr;

cCmdFlowChangeDialog::cCmdFlowChangeDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    s_lpCurrent = this;
    AddCombo(m_vIntCombo, IDC_FC_OPERATION, P(0), FlowOpWords(), 0);
    AddCombo(m_vIntCombo, IDC_FC_FLOW_ID, P(1), FlowIdWords(), 0);
    AppendParam(m_vButton).Set(IDC_FC_FLOWS);
}

cCmdFlowChangeDialog::~cCmdFlowChangeDialog()
{
    if (s_lpCurrent == this) {
        s_lpCurrent = nullptr;
    }
}

void cCmdFlowChangeDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdParamDialog::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, g_FlowCmdKindTable[FLOW_CMD_CHANGE_FLOW].m_strName.c_str());
}

void cCmdFlowChangeDialog::UpdateCtrlState()
{
    switch (ShownInt(IDC_FC_OPERATION)) {
    case FLOW_CHANGE_ADD:
        EnableCtrl(m_vIntCombo, IDC_FC_FLOW_ID, FALSE);
        EnableItem(IDC_FC_FLOWS, TRUE);
        break;
    case FLOW_CHANGE_REPLACE:
        EnableCtrl(m_vIntCombo, IDC_FC_FLOW_ID, TRUE);
        EnableItem(IDC_FC_FLOWS, TRUE);
        break;
    case FLOW_CHANGE_DELETE:
        EnableCtrl(m_vIntCombo, IDC_FC_FLOW_ID, TRUE);
        EnableItem(IDC_FC_FLOWS, FALSE);
        break;
    default:
        break;
    }
}

BOOL cCmdFlowChangeDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) != IDC_FC_FLOWS) {
        return FALSE;
    }
    if (HIWORD(wParam) == BN_CLICKED) {
        EditFlows();
    }
    return TRUE;
}

void cCmdFlowChangeDialog::EditFlows()
{
    cVector<cEdFlow>& vFlows = Cmd().m_vecFlow;
    g_lpFlowChangeFlows = &vFlows;
    // What the combos show now, not yet applied to the command.
    g_nFlowChangeOp = ShownInt(IDC_FC_OPERATION);
    g_nFlowChangeId = ShownInt(IDC_FC_FLOW_ID);
    if (vFlows.empty()) {
        vFlows.push_back(cEdFlow());
    }
    cFlowEditContext& context = FlowEditContext();
    const BOOL bWasOpen = context.m_bItemFlowsOpen;
    context.m_bItemFlowsOpen = TRUE;
    Enable(FALSE);
    if (g_lpfnRunNestedFlowPage) {
        g_lpfnRunNestedFlowPage(this, GetWindowList());
    }
    g_lpFlowChangeFlows = nullptr;
    context.m_bItemFlowsOpen = bWasOpen;
    Enable(TRUE);
}
