#include "framework/Base.h"
#include "editor/flow/TurnJumpDialogs.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/MoveDialogs.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/CmdDialogIds.h"

void cCmdAnimeSoundDialog::BindAnimeAndSound()
{
    MakeAnimeLines(m_vAnimeLines);
    MakeSoundLines(m_vSoundLines);
    m_vShortCombo.resize(2);
    m_vShortCombo.At(0).m_Param.SetVec(IDC_CMD_ANIME, &Cmd().m_nAnime, &m_vAnimeLines, 0);
    m_vShortCombo.At(1).m_Param.SetVec(IDC_CMD_SOUND, &Cmd().m_nSound, &m_vSoundLines, 0);
}

void cCmdAnimeSoundDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachHeader();
    AttachCtrls(m_vShortCombo);
    AttachCtrls(m_vIntCombo);
    AttachCtrls(m_vInt);
    FinishInit();
}

BOOL cCmdAnimeSoundDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == IDC_CMD_SOUND && HIWORD(wParam) == CBN_SELCHANGE) {
        if (cCtrlCombo<short>* lpCombo = FindCtrl(m_vShortCombo, IDC_CMD_SOUND)) {
            m_Preview.Play(m_hWnd, lpCombo->GetCurData());
        }
    }
    return FALSE;
}

cCmdTurnDialog::cCmdTurnDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdAnimeSoundDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Cmd().m_nTime = 1;
        *Param(0) = 11;
    }
    BindHeader(TRUE);
    BindAnimeAndSound();
    m_vIntCombo.resize(1);
    m_vIntCombo.At(0).m_Param.Set(IDC_TURN_FACING, Param(0), g_FacingTable.GetRows(), 0);
}

cCmdJumpDialog::cCmdJumpDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdAnimeSoundDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 1;
        cmd.m_bParallel = 1;
        *Param(1) = 100;
        *Param(2) = 7;
        *Param(3) = 0;
        *Param(4) = 4;
    }
    BindAnimeAndSound();
    m_vIntCombo.resize(1);
    m_vIntCombo.At(0).m_Param.Set(IDC_JUMP_TYPE, Param(0), g_JumpHeightTable.GetRows(), 0);
    m_vInt.resize(4);
    m_vInt.At(0).m_Param.Set(IDC_JUMP_MAX_SPEED, Param(1), 0, 200, IDC_JUMP_MAX_SPEED_UD, 1);
    m_vInt.At(1).m_Param.Set(IDC_JUMP_MAX_HEIGHT, Param(2), 1, 20, IDC_JUMP_MAX_HEIGHT_UD, 1);
    m_vInt.At(2).m_Param.Set(IDC_JUMP_MIN_SPEED, Param(3), 0, 200, IDC_JUMP_MIN_SPEED_UD, 1);
    m_vInt.At(3).m_Param.Set(IDC_JUMP_MIN_HEIGHT, Param(4), 1, 20, IDC_JUMP_MIN_HEIGHT_UD, 1);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_CMD_MUTE_OFF_SCREEN, &cmd.m_bMuteOffScreen);
}

void cCmdJumpDialog::UpdateCtrlState()
{
    cCtrlCombo<int>* lpType = FindCtrl(m_vIntCombo, IDC_JUMP_TYPE);
    const int nType = lpType ? lpType->GetCurData() : 0;
    if (nType < 0 || nType > 2) {
        return;
    }
    const BOOL bBySpeed = nType == 2;
    EnableCtrl(m_vInt, IDC_JUMP_MAX_SPEED, bBySpeed);
    EnableCtrl(m_vInt, IDC_JUMP_MIN_SPEED, bBySpeed);
    EnableCtrl(m_vInt, IDC_JUMP_MIN_HEIGHT, bBySpeed);
    EnableCtrl(m_vInt, IDC_JUMP_MAX_HEIGHT, TRUE);
}
