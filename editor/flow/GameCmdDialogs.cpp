#include "framework/Base.h"
#include "editor/flow/GameCmdDialogs.h"

#include "editor/data/EdFlowCmd.h"
#include "resources/editor/flow/FlowIds.h"

cCmdGameWaitDialog::cCmdGameWaitDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                       cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 0;
        cmd.m_vecParam.At(0) = 20;
    }
    m_vInt.resize(1);
    m_vInt.At(0).m_Param.Set(IDC_CMD_TIME, &cmd.m_vecParam.At(0), 0, 999, IDC_CMD_TIME_UD, 1);
}

void cCmdGameWaitDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vInt);
    FinishInit();
}
