#include "framework/Base.h"
#include "editor/flow/MessageDialog.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/CondDialog.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/GameIds.h"

namespace {
const int MESSAGE_LINE_LENGTH = 39;
const int MESSAGE_LINES = 29;
const cTextTable s_UnitNames = { "(bl)で指定", "(dot)で指定" };
} // namespace

cCmdMessageDialog::cCmdMessageDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                     cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 0;
        cmd.m_strText.clear();
        std::fill(cmd.m_vecParam.begin(), cmd.m_vecParam.end(), 0);
        *P(5) = 1;
        *P(7) = 30;
        *P(8) = 1;
        *P(14) = 1;
        *P(16) = 1;
    }
    AppendParam(m_vEdit).SetMultiLine(IDC_MS_TEXT, &cmd.m_strText, TRUE, MESSAGE_LINE_LENGTH, MESSAGE_LINES);
    AppendParam(m_vIntCheck).Set(IDC_MS_VARS, P(9));
    AppendParam(m_vIntCheck).Set(IDC_MS_REFRESH, P(11));
    AddEdit(m_vInt, IDC_MS_INTERVAL, P(16), 1, 9999, IDC_MS_INTERVAL_UD);
    MakeVarNameLines(m_vCommonLines, GetFlowProject().m_lpCommonVars);
    MakeVarNameLines(m_vStageLines, GetFlowProject().m_lpStageVars);
    AppendParam(m_vVarCombo).SetVec(IDC_MS_COMMON_VAR, &m_nCommonVar, &m_vCommonLines, 1);
    AppendParam(m_vVarCombo).SetVec(IDC_MS_STAGE_VAR, &m_nStageVar, &m_vStageLines, 1);
    AppendParam(m_vButton).Set(IDC_MS_COMMON_RENAME);
    AppendParam(m_vButton).Set(IDC_MS_STAGE_RENAME);
    AppendParam(m_vIntCheck).Set(IDC_MS_WINDOW, P(14));
    AppendParam(m_vIntCheck).Set(IDC_MS_ERASE, P(15));
    AppendParam(m_vIntCheck).Set(IDC_MS_ID_ON, P(12));
    AddEdit(m_vInt, IDC_MS_ID, P(13), 0, 999, IDC_MS_ID_UD);
    AddCombo(m_vIntCombo, IDC_MS_POS, P(0), g_MesPosTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_MS_UNIT, P(18), s_UnitNames.GetRows(), 0);
    AddEdit(m_vInt, IDC_MS_X, P(1), 0, 16383, IDC_MS_X_UD);
    AddEdit(m_vInt, IDC_MS_Y, P(2), 0, 16383, IDC_MS_Y_UD);
    AddEdit(m_vInt, IDC_MS_DX, P(3), -999, 999, IDC_MS_DX_UD);
    AddEdit(m_vInt, IDC_MS_DY, P(4), -999, 999, IDC_MS_DY_UD);
    AppendParam(m_vIntCheck).Set(IDC_MS_KEEP_INSIDE, P(5));
    AppendParam(m_vIntCheck).Set(IDC_MS_FOLLOW, P(10));
    AddCombo(m_vIntCombo, IDC_MS_DURATION, P(6), g_MesDurationTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_MS_TIME, P(7), 1, 9999, IDC_MS_TIME_UD);
    AppendParam(m_vIntCheck).Set(IDC_MS_INSTANT, P(17));
    AppendParam(m_vIntCheck).Set(IDC_MS_PAUSE, P(8));
}

void cCmdMessageDialog::AttachOwn()
{
    AttachCtrls(m_vEdit);
    AttachCtrls(m_vVarCombo);
}

BOOL cCmdMessageDialog::CheckOk()
{
    Cmd().m_bParallel = IsChecked(IDC_MS_PAUSE) ? 0 : 1;
    return TRUE;
}

BOOL cCmdMessageDialog::OnOwnCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != BN_CLICKED) {
        return FALSE;
    }
    switch (LOWORD(wParam)) {
    case IDC_MS_COMMON_RENAME:
        RenameInCombo(this, &m_vButton.At(0).m_Ctrl, m_vVarCombo.At(0).m_Ctrl, m_vCommonLines, TRUE, TRUE);
        return TRUE;
    case IDC_MS_STAGE_RENAME:
        RenameInCombo(this, &m_vButton.At(1).m_Ctrl, m_vVarCombo.At(1).m_Ctrl, m_vStageLines, FALSE, FALSE);
        return TRUE;
    default:
        return FALSE;
    }
}

void cCmdMessageDialog::UpdateCtrlState()
{
    if (IsChecked(IDC_MS_ERASE)) {
        EnableItem(IDC_MS_TEXT, FALSE);
        for (WORD nId : { IDC_MS_VARS, IDC_MS_REFRESH, IDC_MS_WINDOW, IDC_MS_POS, IDC_MS_KEEP_INSIDE, IDC_MS_FOLLOW,
                          IDC_MS_DURATION, IDC_MS_INSTANT, IDC_MS_PAUSE }) {
            EnableItem(nId, FALSE);
        }
        for (WORD nId : { IDC_MS_INTERVAL, IDC_MS_X, IDC_MS_Y, IDC_MS_DX, IDC_MS_DY, IDC_MS_TIME }) {
            EnableCtrl(m_vInt, nId, FALSE);
        }
    } else {
        EnableItem(IDC_MS_TEXT, TRUE);
        for (WORD nId : { IDC_MS_VARS, IDC_MS_WINDOW, IDC_MS_POS, IDC_MS_KEEP_INSIDE, IDC_MS_DURATION }) {
            EnableItem(nId, TRUE);
        }
        EnableCtrl(m_vInt, IDC_MS_DX, TRUE);
        EnableCtrl(m_vInt, IDC_MS_DY, TRUE);
        const BOOL bVars = IsChecked(IDC_MS_VARS);
        EnableItem(IDC_MS_REFRESH, bVars);
        EnableCtrl(m_vInt, IDC_MS_INTERVAL, bVars && IsChecked(IDC_MS_REFRESH));
        const int nPos = ShownInt(IDC_MS_POS);
        const BOOL bByCoords = nPos >= 7 && nPos <= 10;
        EnableItem(IDC_MS_UNIT, bByCoords);
        EnableCtrl(m_vInt, IDC_MS_X, bByCoords);
        EnableCtrl(m_vInt, IDC_MS_Y, bByCoords);
        ApplyDisplayDuration(IDC_MS_DURATION, IDC_MS_FOLLOW, IDC_MS_TIME, IDC_MS_INSTANT, IDC_MS_PAUSE);
    }
    EnableCtrl(m_vInt, IDC_MS_ID, IsChecked(IDC_MS_ID_ON));
}
