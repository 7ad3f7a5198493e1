#include "framework/Base.h"
#include "editor/flow/MediaCmdDialogs.h"

#include "editor/data/Database.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/CmdDialogIds.h"

cCmdSoundDialog::cCmdSoundDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                 cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 1;
        cmd.m_vecParam.At(0) = 1;
    }
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    for (int i = 1; lpDb && i < (int)lpDb->m_vSounds.size(); i++) {
        cString line;
        line.Format("%03d %s", i, lpDb->m_vSounds[i].m_strName.c_str());
        m_vLines.push_back(line);
    }
    m_vIntCombo.resize(1);
    m_vIntCombo.At(0).m_Param.SetVec(IDC_CMD_SOUND, &cmd.m_vecParam.At(0), &m_vLines, 1);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_CMD_MUTE_OFF_SCREEN, &cmd.m_bMuteOffScreen);
}

void cCmdSoundDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vIntCombo);
    AttachCtrls(m_vCheck);
    FinishInit();
}

BOOL cCmdSoundDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == IDC_CMD_SOUND && HIWORD(wParam) == CBN_SELCHANGE) {
        m_Preview.Play(m_hWnd, m_vIntCombo.At(0).m_Ctrl.GetCurData());
    }
    return FALSE;
}
