#include "framework/Base.h"
#include "editor/flow/CmdDialog.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/flow/FlowIds.h"

cCmdDialog::cCmdDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre)
    : cFlowDialog(nId, lpOwner, nKind, lpWindows, lpOwnerCtrl, bCentre), m_Target(target)
{
    SetLayout(0, 0, 0, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0);
    cEdFlowCmd& cmd = Cmd();
    const cCmdKindInfo* lpInfo = cmd.m_nFamily == 0 ? GetCmdKindInfo(CMD_FAMILY_FLOW, cmd.m_nKind)
                                                    : GetCmdKindInfo(CMD_FAMILY_ITEM, cmd.m_nKind);
    cmd.m_vecParam.resize(lpInfo ? lpInfo->m_nParamCount : 0, 0);
}

void cCmdDialog::BindHeader(BOOL bClone)
{
    cEdFlowCmd& cmd = Cmd();
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_CMD_PARALLEL, &cmd.m_bParallel);
    m_vShort.resize(bClone ? 2 : 1);
    m_vShort.At(0).m_Param.Set(IDC_CMD_TIME, &cmd.m_nTime, (short)1, (short)9999, IDC_CMD_TIME_UD, (short)1);
    if (bClone) {
        m_vShort.At(1).m_Param.Set(IDC_CMD_CLONE, &cmd.m_nTimePerClone, (short)-500, (short)500, IDC_CMD_CLONE_UD,
                                   (short)1);
    }
}

void cCmdDialog::AttachHeader()
{
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vShort);
}

void cCmdDialog::FinishInit()
{
    UpdateControls();
    UpdateCtrlState();
    SetInitialised(TRUE);
}

void cCmdDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
}

void cCmdDialog::OnClose()
{
    if (FlowEditContext().m_lpfnStopMusic) {
        FlowEditContext().m_lpfnStopMusic();
    }
    End(0);
}

cCmdWaitDialog* cCmdWaitDialog::s_lpCurrent = nullptr;

cCmdWaitDialog::cCmdWaitDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    s_lpCurrent = this;
    if (m_Target.m_bNew) {
        Cmd().m_nTime = 1;
    }
    BindHeader(TRUE);
}

void cCmdWaitDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachHeader();
    FinishInit();
}

cCmdCancelMoveDialog* cCmdCancelMoveDialog::s_lpCurrent = nullptr;

cCmdCancelMoveDialog::cCmdCancelMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    s_lpCurrent = this;
    if (m_Target.m_bNew) {
        Cmd().m_move.Create();
        Cmd().m_nTime = 1;
    }
    BindHeader(TRUE);
}

void cCmdCancelMoveDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachHeader();
    FinishInit();
}
