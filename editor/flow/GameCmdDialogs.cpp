#include "framework/Base.h"
#include "editor/flow/GameCmdDialogs.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdMove.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/WordingTables.h"
#include "framework/FileDialog.h"
#include "framework/PathUtil.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/GameIds.h"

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

// --- kind 17 ----------------------------------------------------------------

cCmdStageClearDialog::cCmdStageClearDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 0;
        *P(1) = 1;
        *P(8) = 1;
        *P(10) = 1;
    }
    AddCombo(m_vIntCombo, IDC_SC_DEST, P(0), g_ClearDestTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_SC_NUMBER, P(1), 1, 99, IDC_SC_NUMBER_UD);
    AppendParam(m_vEdit).Set(IDC_SC_PATH, &cmd.m_strText, MAX_PATH, TRUE);
    AppendParam(m_vButton).Set(IDC_SC_BROWSE);
    AppendParam(m_vIntCheck).Set(IDC_SC_FORCE_START, P(5));
    AddEdit(m_vInt, IDC_SC_START_X, P(6), 0, 999, IDC_SC_START_X_UD);
    AddEdit(m_vInt, IDC_SC_START_Y, P(7), 0, 999, IDC_SC_START_Y_UD);
    AddCombo(m_vIntCombo, IDC_SC_FACING, P(8), g_ClearFacingTable.GetRows(), 0);
    AppendParam(m_vIntCheck).Set(IDC_SC_MAP_ON, P(2));
    AddEdit(m_vInt, IDC_SC_MAP_X, P(3), 0, 999, IDC_SC_MAP_X_UD);
    AddEdit(m_vInt, IDC_SC_MAP_Y, P(4), 0, 999, IDC_SC_MAP_Y_UD);
    AppendParam(m_vIntCheck).Set(IDC_SC_AUTOSAVE, P(9));
    AppendParam(m_vIntCheck).Set(IDC_SC_CLEAR_MARK, P(10));
}

BOOL cCmdStageClearDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) != IDC_SC_BROWSE) {
        return FALSE;
    }
    if (HIWORD(wParam) == BN_CLICKED) {
        char szPath[MAX_PATH] = "";
        std::string strPath;
        if (OpenFileDialog(m_hWnd, szPath, sizeof(szPath), "data\\stg4", "ステージファイルの選択",
                           "StageFile ( *.stg4_* )\0stg4_*\0", nullptr, FALSE, nullptr)) {
            strPath = szPath;
            // Only a path inside the project folder can be stored.
            if (MakeRelativePathStr(strPath, FALSE) && !m_vEdit.empty()) {
                m_vEdit.At(0).m_Ctrl.SetText(strPath.c_str());
            }
        }
    }
    return TRUE;
}

void cCmdStageClearDialog::UpdateCtrlState()
{
    const int nDest = ShownInt(IDC_SC_DEST);
    EnableCtrl(m_vInt, IDC_SC_NUMBER, nDest == 1);
    EnableItem(IDC_SC_PATH, nDest == 2);
    EnableItem(IDC_SC_BROWSE, nDest == 2);
    const BOOL bStart = IsChecked(IDC_SC_FORCE_START);
    EnableCtrl(m_vInt, IDC_SC_START_X, bStart);
    EnableCtrl(m_vInt, IDC_SC_START_Y, bStart);
    EnableItem(IDC_SC_FACING, bStart);
    EnableCtrl(m_vInt, IDC_SC_MAP_X, IsChecked(IDC_SC_MAP_ON));
    EnableCtrl(m_vInt, IDC_SC_MAP_Y, IsChecked(IDC_SC_MAP_ON));
}

// --- kind 20 ----------------------------------------------------------------

cCmdWarpDialog::cCmdWarpDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew || !cmd.m_move.Get()) {
        cmd.m_move.Create();
    }
    cEdMove& m = *cmd.m_move.Get();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 1;
        m.m_nDistance = 2;
        m.m_bMirrorX = 0;
        m.m_nGiantRef = 2;
    }
    AddCombo(m_vByteCombo, IDC_WP_MODE, &m.m_nDesignation, g_WarpDesignationTable.GetRows(), 0);
    AddCombo(m_vByteCombo, IDC_WP_DIRECTION, &m.m_nDirection, g_DirectionTable.GetRows(), 0);
    AddEdit(m_vShort, IDC_WP_DIST, &m.m_nDistance, 0, 64, IDC_WP_DIST_UD);
    AddEdit(m_vShort, IDC_WP_DIST_CLONE, &m.m_nDistancePerClone, -40, 40, IDC_WP_DIST_CLONE_UD);
    AddCombo(m_vByteCombo, IDC_WP_COORD, &m.m_nTargetType, g_WarpCoordTable.GetRows(), 0);
    AddCombo(m_vByteCombo, IDC_WP_UNIT, &m.m_nTargetUnit, g_UnitTable.GetRows(), 0);
    AddCombo(m_vByteCombo, IDC_WP_ANCHOR, &m.m_nGiantRef, g_RefPointTable.GetRows(), 0);
    AppendParam(m_vCheck).Set(IDC_WP_X_ON, &m.m_bTargetX);
    AddEdit(m_vShort, IDC_WP_X, &m.m_nTargetX, -16383, 16383, IDC_WP_X_UD);
    AddEdit(m_vShort, IDC_WP_DX, &m.m_nTargetDotX, -640, 640, IDC_WP_DX_UD);
    AppendParam(m_vCheck).Set(IDC_WP_MIRROR_X, &m.m_bMirrorX);
    AppendParam(m_vCheck).Set(IDC_WP_Y_ON, &m.m_bTargetY);
    AddEdit(m_vShort, IDC_WP_Y, &m.m_nTargetY, -16383, 16383, IDC_WP_Y_UD);
    AddEdit(m_vShort, IDC_WP_DY, &m.m_nTargetDotY, -640, 640, IDC_WP_DY_UD);
    AppendParam(m_vCheck).Set(IDC_WP_MIRROR_Y, &m.m_bMirrorY);
}

void cCmdWarpDialog::ApplyAxis(WORD nOn, WORD nValue, WORD nDots, WORD nMirror, BOOL bRelative)
{
    const BOOL bOn = IsChecked(nOn);
    EnableItem(nOn, TRUE);
    EnableCtrl(m_vShort, nValue, bOn);
    EnableCtrl(m_vShort, nDots, bOn);
    EnableItem(nMirror, bOn && bRelative);
    if (!bOn || !bRelative) {
        CheckDlgButton(m_hWnd, nMirror, BST_UNCHECKED);
    }
}

void cCmdWarpDialog::UpdateCtrlState()
{
    int nMode = -1;
    if (cCtrlCombo<char>* lpMode = FindCtrl(m_vByteCombo, IDC_WP_MODE)) {
        nMode = lpMode->GetCurData();
    }
    if (nMode < 0 || nMode > 5) {
        return;
    }
    const BOOL bByTarget = nMode == 5;
    EnableItem(IDC_WP_DIRECTION, !bByTarget);
    EnableCtrl(m_vShort, IDC_WP_DIST, !bByTarget);
    EnableCtrl(m_vShort, IDC_WP_DIST_CLONE, !bByTarget);
    EnableItem(IDC_WP_COORD, bByTarget);
    EnableItem(IDC_WP_UNIT, bByTarget);
    if (!bByTarget) {
        for (WORD nId : { IDC_WP_X_ON, IDC_WP_MIRROR_X, IDC_WP_Y_ON, IDC_WP_MIRROR_Y, IDC_WP_ANCHOR }) {
            EnableItem(nId, FALSE);
        }
        for (WORD nId : { IDC_WP_X, IDC_WP_DX, IDC_WP_Y, IDC_WP_DY }) {
            EnableCtrl(m_vShort, nId, FALSE);
        }
        return;
    }
    int nCoord = 0;
    if (cCtrlCombo<char>* lpCoord = FindCtrl(m_vByteCombo, IDC_WP_COORD)) {
        nCoord = lpCoord->GetCurData();
    }
    ApplyAxis(IDC_WP_X_ON, IDC_WP_X, IDC_WP_DX, IDC_WP_MIRROR_X, nCoord == 0);
    ApplyAxis(IDC_WP_Y_ON, IDC_WP_Y, IDC_WP_DY, IDC_WP_MIRROR_Y, nCoord == 0);
    EnableItem(IDC_WP_ANCHOR, IsChecked(IDC_WP_Y_ON) && (nCoord == 1 || nCoord == 2));
}

// --- kind 21 ----------------------------------------------------------------

cCmdTargetDialog::cCmdTargetDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                   cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 1;
        *P(5) = 1;
        *P(7) = 1;
        *P(12) = 1;
    }
    AddCombo(m_vIntCombo, IDC_TG_SLOT, P(0), g_TargetSlotTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_TG_WHOM, P(1), g_TargetChoiceTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_TG_RANGE, P(4), g_TargetRangeTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_TG_FORCE, P(2), 0, 7, IDC_TG_FORCE_UD);
    AppendParam(m_vIntCheck).Set(IDC_TG_ALL_FORCES, P(3));
    AppendParam(m_vIntCheck).Set(IDC_TG_ID_ON, P(9));
    AddEdit(m_vInt, IDC_TG_ID, P(10), 0, 99, IDC_TG_ID_UD);
    AppendParam(m_vIntCheck).Set(IDC_TG_VAR_ON, P(11));
    AddCombo(m_vIntCombo, IDC_TG_VAR, P(12), CharaVarWords(), CHARA_VAR_FIRST);
    AddEdit(m_vInt, IDC_TG_VALUE, P(13), -999999, 999999, IDC_TG_VALUE_UD);
    AddCombo(m_vIntCombo, IDC_TG_COMPARE, P(14), ComparisonWords(), 0);
    AppendParam(m_vIntCheck).Set(IDC_TG_NOT_SELF, P(5));
    AppendParam(m_vIntCheck).Set(IDC_TG_NOT_HIT, P(6));
    AppendParam(m_vIntCheck).Set(IDC_TG_NOT_PASS, P(7));
    AppendParam(m_vIntCheck).Set(IDC_TG_NOT_BLOCK, P(8));
    AddCombo(m_vIntCombo, IDC_TG_FALLBACK, P(15), g_TargetFallbackTable.GetRows(), 0);
}

void cCmdTargetDialog::UpdateCtrlState()
{
    const int nWhom = ShownInt(IDC_TG_WHOM);
    // The nearest character, one by ID and a conditional child are searched.
    const BOOL bSearch = nWhom == 2 || nWhom == 3 || nWhom == 6;
    for (WORD nId : { IDC_TG_ALL_FORCES, IDC_TG_ID_ON, IDC_TG_VAR_ON, IDC_TG_NOT_SELF, IDC_TG_NOT_HIT,
                      IDC_TG_NOT_PASS, IDC_TG_NOT_BLOCK }) {
        EnableItem(nId, bSearch);
    }
    EnableItem(IDC_TG_RANGE, nWhom == 2);
    EnableCtrl(m_vInt, IDC_TG_FORCE, bSearch && !IsChecked(IDC_TG_ALL_FORCES));
    EnableCtrl(m_vInt, IDC_TG_ID, bSearch && IsChecked(IDC_TG_ID_ON));
    const BOOL bVar = bSearch && IsChecked(IDC_TG_VAR_ON);
    EnableItem(IDC_TG_VAR, bVar);
    EnableCtrl(m_vInt, IDC_TG_VALUE, bVar);
    EnableItem(IDC_TG_COMPARE, bVar);
}
