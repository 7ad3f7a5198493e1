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
