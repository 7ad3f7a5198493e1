#include "framework/Base.h"
#include "editor/flow/CmdTables.h"

#include "editor/data/EdFlowCmd.h"

void cCmdParamDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachHeader();
    AttachCtrls(m_vInt);
    AttachCtrls(m_vIntCombo);
    AttachCtrls(m_vChar);
    AttachCtrls(m_vByteCombo);
    AttachCtrls(m_vIntCheck);
    AttachCtrls(m_vButton);
    AttachOwn();
    FinishInit();
}

int cCmdParamDialog::ShownInt(WORD nId)
{
    for (cCtrlEntry<cCtrlCombo<int>>& entry : m_vIntCombo) {
        cCtrlCombo<int>& combo = entry.m_Ctrl;
        if (combo.GetId() == nId) {
            return SendMessageA(combo.GetHandle(), CB_GETCURSEL, 0, 0) == CB_ERR ? -1 : combo.GetCurData();
        }
    }
    return -1;
}

void cCmdParamDialog::ApplyDisplayDuration(WORD nDuration, WORD nFollow, WORD nTime, WORD nInstant, WORD nPause)
{
    cCtrlEditVal<int>* lpTime = FindCtrl(m_vInt, nTime);
    switch (ShownInt(nDuration)) {
    case 0: // until the advance key: the game pauses
        EnableItem(nFollow, FALSE);
        EnableItem(nInstant, FALSE);
        EnableItem(nPause, FALSE);
        EnableCtrl(m_vInt, nTime, FALSE);
        CheckDlgButton(m_hWnd, nPause, BST_CHECKED);
        break;
    case 1: // until the stage ends: the game goes on
        EnableItem(nFollow, TRUE);
        EnableItem(nInstant, FALSE);
        EnableItem(nPause, FALSE);
        EnableCtrl(m_vInt, nTime, FALSE);
        CheckDlgButton(m_hWnd, nPause, BST_UNCHECKED);
        break;
    case 2:
        EnableItem(nFollow, TRUE);
        EnableItem(nInstant, TRUE);
        EnableItem(nPause, TRUE);
        if (IsChecked(nInstant)) {
            if (lpTime) {
                lpTime->SetValue(1);
            }
            EnableCtrl(m_vInt, nTime, FALSE);
        } else {
            EnableCtrl(m_vInt, nTime, TRUE);
        }
        break;
    default:
        break;
    }
}
