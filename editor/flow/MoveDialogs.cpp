#include "framework/Base.h"
#include "editor/flow/MoveDialogs.h"

#include "editor/data/Database.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdMove.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/FlowProject.h"
#include "framework/MessageBox.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/MoveIds.h"

#include <cstdio>

namespace {

double DotsOf(short nDistance, short nUnit) { return nUnit == 1 ? (double)nDistance : (double)nDistance * 16.0; }

void ShowRatio(HWND hStatic, const char* lpFormat, double d)
{
    char szBuf[128];
    snprintf(szBuf, sizeof(szBuf), lpFormat, d);
    SetWindowTextA(hStatic, szBuf);
}

} // namespace

double DistPerSpeed(short nDistance, short nSpeed, short nUnit)
{
    return nSpeed == 0 ? 0.0 : DotsOf(nDistance, nUnit) / (double)nSpeed;
}

BOOL IsDistPerSpeedValid(short nDistance, short nSpeed, short nUnit)
{
    const double d = DistPerSpeed(nDistance, nSpeed, nUnit);
    return d <= -0.1 || d >= 0.1;
}

void ShowDistPerSpeed(HWND hStatic, short nDistance, short nSpeed, short nUnit)
{
    ShowRatio(hStatic, "距離(dot)÷速度　＝　%0.2lf (※分身は無視)", DistPerSpeed(nDistance, nSpeed, nUnit));
}

double DistPerTime(short nDistance, short nTime, short nUnit)
{
    return nTime == 0 ? 0.0 : DotsOf(nDistance, nUnit) / (double)nTime;
}

BOOL IsDistPerTimeValid(short nDistance, short nTime, short nUnit)
{
    const double d = DistPerTime(nDistance, nTime, nUnit);
    return d >= -600.0 && d <= 600.0;
}

void ShowDistPerTime(HWND hStatic, short nDistance, short nTime, short nUnit)
{
    ShowRatio(hStatic, "距離(dot)÷時間　＝　%0.1lf (※分身は無視)", DistPerTime(nDistance, nTime, nUnit));
}

void MakeAnimeLines(cVector<cString>& vLines)
{
    vLines.clear();
    vLines.push_back(cString("なし（変更しない）"));
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    for (int i = 1; lpDb && i < (int)lpDb->m_vAnimes.size(); i++) {
        cString line;
        line.Format("%02d %s", i, lpDb->m_vAnimes[i].m_strName.c_str());
        vLines.push_back(line);
    }
}

// --- the shared base --------------------------------------------------------

cCmdMoveDialog::cCmdMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew || !cmd.m_move.Get()) {
        cmd.m_move.Create();
    }
    if (m_Target.m_bNew) {
        cmd.m_nTime = 1;
    }
    BindHeader(TRUE);
}

cEdMove& cCmdMoveDialog::Move() const { return *Cmd().m_move.Get(); }

void cCmdMoveDialog::AddByte(WORD nId, char* lpValue, const cString* lpNames)
{
    m_vByte.resize(m_vByte.size() + 1);
    m_vByte.At((int)m_vByte.size() - 1).m_Param.Set(nId, lpValue, lpNames, 0);
}

void cCmdMoveDialog::AddShort(WORD nId, short* lpValue, short nMin, short nMax, WORD nSpin)
{
    m_vShort.resize(m_vShort.size() + 1);
    m_vShort.At((int)m_vShort.size() - 1).m_Param.Set(nId, lpValue, nMin, nMax, nSpin, (short)1);
}

void cCmdMoveDialog::AddCheck(WORD nId, char* lpValue)
{
    m_vCheck.resize(m_vCheck.size() + 1);
    m_vCheck.At((int)m_vCheck.size() - 1).m_Param.Set(nId, lpValue);
}

void cCmdMoveDialog::AddAnime(WORD nId, short* lpValue)
{
    MakeAnimeLines(m_vAnimeLines);
    m_vShortCombo.resize(m_vShortCombo.size() + 1);
    m_vShortCombo.At((int)m_vShortCombo.size() - 1).m_Param.SetVec(nId, lpValue, &m_vAnimeLines, 0);
}

void cCmdMoveDialog::BindShared()
{
    cEdMove& m = Move();
    m_bShared = TRUE;
    AddByte(IDC_MV_TIME_MODE, &m.m_nTimeMode, g_TimeModeTable.GetRows());
    AddShort(IDC_MV_SPEED, &m.m_nSpeed, -200, 200, IDC_MV_SPEED_UD);
    AddShort(IDC_MV_SPEED_CLONE, &m.m_nSpeedPerClone, -200, 200, IDC_MV_SPEED_CLONE_UD);
    AddShort(IDC_MV_DIST, &m.m_nDistance, 1, 64, IDC_MV_DIST_UD);
    AddShort(IDC_MV_DIST_CLONE, &m.m_nDistancePerClone, -40, 40, IDC_MV_DIST_CLONE_UD);
    AddByte(IDC_MV_DIST_UNIT, &m.m_nDistanceUnit, g_DistanceUnitTable.GetRows());
    AddCheck(IDC_MV_INERTIA, &m.m_bInertia);
    AddShort(IDC_MV_MAX_SPEED, &m.m_nMaxSpeed, 0, 200, IDC_MV_MAX_SPEED_UD);
    m_vDouble.resize(1);
    m_vDouble.At(0).m_Param.Set(IDC_MV_TURN, &m.m_dTurnFactor, 0.0, 9.9, IDC_MV_TURN_UD, 0.1);
    AddByte(IDC_MV_ANIME_KIND, &m.m_nAnimeKind, g_AnimeKindTable.GetRows());
    AddAnime(IDC_MV_ANIME, &Cmd().m_nAnime);
}

void cCmdMoveDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachHeader();
    AttachCtrls(m_vByte);
    AttachCtrls(m_vShortCombo);
    AttachCtrls(m_vDouble);
    FinishInit();
}

short cCmdMoveDialog::EditValue(WORD nId)
{
    cCtrlEditVal<short>* lpEdit = FindCtrl(m_vShort, nId);
    return lpEdit ? lpEdit->GetValue() : (short)0;
}

int cCmdMoveDialog::ComboValue(WORD nId)
{
    cCtrlCombo<char>* lpCombo = FindCtrl(m_vByte, nId);
    return lpCombo ? lpCombo->GetCurData() : 0;
}

BOOL cCmdMoveDialog::BoxChecked(WORD nId) const { return IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED; }

namespace {

// A numeric edit's up-down goes with it.
template <class E>
void EnableSpinOf(HWND hDlg, cVector<E>& vTable, WORD nId, BOOL bEnable)
{
    for (auto& entry : vTable) {
        if (entry.m_Param.nId == nId && entry.m_Param.nSpinId) {
            EnableWindow(GetDlgItem(hDlg, entry.m_Param.nSpinId), bEnable);
        }
    }
}

} // namespace

void cCmdMoveDialog::EnableItems(std::initializer_list<WORD> ids, BOOL bEnable)
{
    for (WORD nId : ids) {
        EnableWindow(GetDlgItem(m_hWnd, nId), bEnable);
        EnableSpinOf(m_hWnd, m_vShort, nId, bEnable);
        EnableSpinOf(m_hWnd, m_vDouble, nId, bEnable);
    }
}

void cCmdMoveDialog::ShowItems(std::initializer_list<WORD> ids, BOOL bShow)
{
    for (WORD nId : ids) {
        ShowWindow(GetDlgItem(m_hWnd, nId), bShow ? SW_SHOW : SW_HIDE);
    }
}

void cCmdMoveDialog::UpdateCtrlState()
{
    UpdateOwnState();
    if (!m_bShared) {
        return;
    }
    const int nMode = ComboValue(IDC_MV_TIME_MODE);
    HWND hRatio = GetDlgItem(m_hWnd, IDC_MV_RATIO);
    if (nMode == 0) {
        EnableItems({ IDC_CMD_TIME, IDC_CMD_CLONE, IDC_MV_SPEED, IDC_MV_SPEED_CLONE }, TRUE);
        EnableItems({ IDC_MV_DIST, IDC_MV_DIST_CLONE, IDC_MV_DIST_UNIT }, FALSE);
        ShowItems({ IDC_MV_RATIO, IDC_MV_HINT }, FALSE);
    } else if (nMode == 1) {
        EnableItems({ IDC_CMD_TIME, IDC_CMD_CLONE, IDC_MV_DIST, IDC_MV_DIST_CLONE, IDC_MV_DIST_UNIT }, TRUE);
        EnableItems({ IDC_MV_SPEED, IDC_MV_SPEED_CLONE }, FALSE);
        ShowItems({ IDC_MV_RATIO, IDC_MV_HINT }, TRUE);
        ShowDistPerTime(hRatio, EditValue(IDC_MV_DIST), EditValue(IDC_CMD_TIME),
                        (short)ComboValue(IDC_MV_DIST_UNIT));
        SetDlgItemTextA(m_hWnd, IDC_MV_HINT, "※距離(dot)÷時間を-600～600にすること");
    } else if (nMode == 2) {
        EnableItems({ IDC_MV_SPEED, IDC_MV_SPEED_CLONE, IDC_MV_DIST, IDC_MV_DIST_CLONE, IDC_MV_DIST_UNIT }, TRUE);
        EnableItems({ IDC_CMD_TIME, IDC_CMD_CLONE }, FALSE);
        ShowItems({ IDC_MV_RATIO, IDC_MV_HINT }, TRUE);
        ShowDistPerSpeed(hRatio, EditValue(IDC_MV_DIST), EditValue(IDC_MV_SPEED),
                         (short)ComboValue(IDC_MV_DIST_UNIT));
        SetDlgItemTextA(m_hWnd, IDC_MV_HINT, "※距離(dot)÷速度を0.10以上(-0.10以下)にすること");
    }
    EnableItems({ IDC_MV_MAX_SPEED, IDC_MV_TURN }, BoxChecked(IDC_MV_INERTIA));
    EnableItems({ IDC_MV_ANIME }, ComboValue(IDC_MV_ANIME_KIND) == 2);
}

BOOL cCmdMoveDialog::CheckOk()
{
    if (!m_bShared) {
        return TRUE;
    }
    const short nDist = EditValue(IDC_MV_DIST);
    const short nUnit = (short)ComboValue(IDC_MV_DIST_UNIT);
    switch (ComboValue(IDC_MV_TIME_MODE)) {
    case 2:
        if (!IsDistPerSpeedValid(nDist, EditValue(IDC_MV_SPEED), nUnit)) {
            ErrorBoxOwner(m_hWnd, "%s", "「距離÷速度」を0.10以上、または-0.10以下にして下さい！");
            return FALSE;
        }
        return TRUE;
    case 1:
        if (!IsDistPerTimeValid(nDist, EditValue(IDC_CMD_TIME), nUnit)) {
            return MesBox(m_hWnd,
                          "なるべく「距離÷時間」を-600～600にして下さい！\nそうしないと速度制限がかかって、"
                          "移動距離も指定した「距離」より短くなります。\nそれでもこの設定でよろしいですか？",
                          "警告", MB_YESNO | MB_ICONWARNING) != IDNO;
        }
        return TRUE;
    default: return TRUE;
    }
}

// --- the kinds --------------------------------------------------------------

cCmdLineMoveDialog::cCmdLineMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                       cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdMoveDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdMove& m = Move();
    if (m_Target.m_bNew) {
        m.m_nMaxSpeed = 200;
    }
    BindShared();
    AddByte(IDC_MV_DESIGNATION, &m.m_nDesignation, g_MoveDesignationTable.GetRows());
    AddByte(IDC_MV_DIRECTION, &m.m_nDirection, g_DirectionTable.GetRows());
    AddCheck(IDC_MV_REVERSE, &m.m_bReverseOnTurn);
    AddByte(IDC_MV_TARGET_TYPE, &m.m_nTargetType, g_TargetCoordTable.GetRows());
    AddByte(IDC_MV_TARGET_UNIT, &m.m_nTargetUnit, g_UnitTable.GetRows());
    AddCheck(IDC_MV_TARGET_X_ON, &m.m_bTargetX);
    AddShort(IDC_MV_TARGET_X, &m.m_nTargetX, -16383, 16383, IDC_MV_TARGET_X_UD);
    AddShort(IDC_MV_TARGET_DX, &m.m_nTargetDotX, -640, 640, IDC_MV_TARGET_DX_UD);
    AddCheck(IDC_MV_MIRROR_X, &m.m_bMirrorX);
    AddCheck(IDC_MV_TARGET_Y_ON, &m.m_bTargetY);
    AddShort(IDC_MV_TARGET_Y, &m.m_nTargetY, -16383, 16383, IDC_MV_TARGET_Y_UD);
    AddShort(IDC_MV_TARGET_DY, &m.m_nTargetDotY, -640, 640, IDC_MV_TARGET_DY_UD);
    AddCheck(IDC_MV_MIRROR_Y, &m.m_bMirrorY);
    AddCheck(IDC_MV_UNTIL_TARGET, &m.m_bUntilTarget);
    AddCheck(IDC_MV_NO_JITTER, &m.m_bNoJitter);
    AddShort(IDC_MV_ANGLE, &m.m_nAngle, -7200, 7200, IDC_MV_ANGLE_UD);
    AddShort(IDC_MV_ANGLE_CLONE, &m.m_nAnglePerClone, -7200, 7200, IDC_MV_ANGLE_CLONE_UD);
    AddCheck(IDC_MV_MIRROR_ROT, &m.m_bMirrorRotation);
    AddCheck(IDC_MV_NO_MOVE_X, &m.m_bNoMoveX);
    AddCheck(IDC_MV_NO_MOVE_Y, &m.m_bNoMoveY);
    AddCheck(IDC_MV_KEEP_FACING, &m.m_bKeepFacing);
}

void cCmdLineMoveDialog::UpdateOwnState()
{
    const int nDesignation = ComboValue(IDC_MV_DESIGNATION);
    if (nDesignation == 0) {
        EnableItems({ IDC_MV_DIRECTION, IDC_MV_REVERSE }, TRUE);
        EnableItems({ IDC_MV_TARGET_TYPE, IDC_MV_TARGET_UNIT, IDC_MV_TARGET_X_ON, IDC_MV_TARGET_X, IDC_MV_TARGET_DX,
                      IDC_MV_MIRROR_X, IDC_MV_TARGET_Y_ON, IDC_MV_TARGET_Y, IDC_MV_TARGET_DY, IDC_MV_MIRROR_Y,
                      IDC_MV_UNTIL_TARGET, IDC_MV_NO_JITTER },
                    FALSE);
        EnableItems({ IDC_MV_MIRROR_ROT }, ComboValue(IDC_MV_DIRECTION) != 12);
    } else if (nDesignation == 1) {
        EnableItems({ IDC_MV_DIRECTION, IDC_MV_REVERSE }, FALSE);
        EnableItems({ IDC_MV_TARGET_TYPE, IDC_MV_TARGET_UNIT, IDC_MV_TARGET_X_ON, IDC_MV_TARGET_Y_ON,
                      IDC_MV_UNTIL_TARGET, IDC_MV_NO_JITTER },
                    TRUE);
        const int nType = ComboValue(IDC_MV_TARGET_TYPE);
        const BOOL bRelative = nType == 0 || nType == 1;
        EnableItems({ IDC_MV_MIRROR_X, IDC_MV_MIRROR_Y }, bRelative);
        if (!bRelative) {
            // Only the boxes change: OK stores the cleared state.
            CheckDlgButton(m_hWnd, IDC_MV_MIRROR_X, BST_UNCHECKED);
            CheckDlgButton(m_hWnd, IDC_MV_MIRROR_Y, BST_UNCHECKED);
        }
        const BOOL bX = BoxChecked(IDC_MV_TARGET_X_ON);
        EnableItems({ IDC_MV_TARGET_X, IDC_MV_TARGET_DX }, bX);
        if (!bX) {
            EnableItems({ IDC_MV_MIRROR_X }, FALSE);
        }
        const BOOL bY = BoxChecked(IDC_MV_TARGET_Y_ON);
        EnableItems({ IDC_MV_TARGET_Y, IDC_MV_TARGET_DY }, bY);
        if (!bY) {
            EnableItems({ IDC_MV_MIRROR_Y }, FALSE);
        }
        EnableItems({ IDC_MV_MIRROR_ROT }, TRUE);
    }
}

cCmdGroundTurnMoveDialog::cCmdGroundTurnMoveDialog(WORD nId, cWindow* lpOwner, int nKind,
                                                   const cEditTarget& target, cWindowList* lpWindows,
                                                   cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdMoveDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Move().m_nMaxSpeed = 200;
    }
    BindShared();
}

cCmdCircleMoveDialog::cCmdCircleMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdMoveDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdMove& m = Move();
    if (m_Target.m_bNew) {
        m.m_nTimeMode = 1;
        m.m_nSpeed = 20;
        m.m_nAngle = 0;
        m.m_nDistance = 360;
        m.m_nHoming = 6;
    }
    AddByte(IDC_MV_ROTATION, &m.m_nDirection, g_RotationTable.GetRows());
    AddCheck(IDC_MV_MIRROR_X, &m.m_bMirrorX);
    AddCheck(IDC_MV_MIRROR_Y, &m.m_bMirrorY);
    AddCheck(IDC_MV_C_NO_MOVE_X, &m.m_bNoMoveX);
    AddCheck(IDC_MV_NO_MOVE_Y, &m.m_bNoMoveY);
    AddCheck(IDC_MV_KEEP_FACING, &m.m_bKeepFacing);
    AddByte(IDC_MV_TIME_MODE, &m.m_nTimeMode, g_CircleTimeModeTable.GetRows());
    AddShort(IDC_MV_SPEED, &m.m_nSpeed, -180, 180, IDC_MV_SPEED_UD);
    AddShort(IDC_MV_SPEED_CLONE, &m.m_nSpeedPerClone, -180, 180, IDC_MV_SPEED_CLONE_UD);
    AddShort(IDC_MV_C_START, &m.m_nAngle, -7200, 7200, IDC_MV_C_START_UD);
    AddShort(IDC_MV_C_START_CLONE, &m.m_nAnglePerClone, -7200, 7200, IDC_MV_C_START_CLONE_UD);
    AddShort(IDC_MV_C_END, &m.m_nDistance, -7200, 7200, IDC_MV_C_END_UD);
    AddShort(IDC_MV_C_END_CLONE, &m.m_nDistancePerClone, -7200, 7200, IDC_MV_C_END_CLONE_UD);
    AddShort(IDC_MV_C_RADIUS, &m.m_nHoming, 0, 20, IDC_MV_C_RADIUS_UD);
    AddShort(IDC_MV_C_RADIUS_CLONE, &m.m_nHomingPerClone, -20, 20, IDC_MV_C_RADIUS_CLONE_UD);
    AddByte(IDC_MV_C_ANIME_KIND, &m.m_nAnimeKind, g_AnimeKindTable.GetRows());
    AddAnime(IDC_MV_ANIME, &Cmd().m_nAnime);
}

void cCmdCircleMoveDialog::UpdateOwnState()
{
    const BOOL bTime = ComboValue(IDC_MV_TIME_MODE) == 0;
    EnableItems({ IDC_CMD_TIME, IDC_CMD_CLONE }, bTime);
    EnableItems({ IDC_MV_SPEED, IDC_MV_SPEED_CLONE }, !bTime);
    EnableItems({ IDC_MV_ANIME }, ComboValue(IDC_MV_C_ANIME_KIND) == 2);
}

cCmdChargeMoveDialog::cCmdChargeMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdMoveDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Move().m_nMaxSpeed = 200;
    }
    BindShared();
    BindTargetGroup();
    if (nId == IDD_CMD_CHARGE_MOVE) {
        cEdMove& m = Move();
        AddShort(IDC_MV_ANGLE, &m.m_nAngle, -7200, 7200, IDC_MV_ANGLE_UD);
        AddShort(IDC_MV_ANGLE_CLONE, &m.m_nAnglePerClone, -7200, 7200, IDC_MV_ANGLE_CLONE_UD);
        AddCheck(IDC_MV_MIRROR_ROT, &m.m_bMirrorRotation);
    }
}

void cCmdChargeMoveDialog::BindTargetGroup()
{
    cEdMove& m = Move();
    AddByte(IDC_MV_SLOT, &m.m_nTargetSlot, g_TargetSlotTable.GetRows());
    AddShort(IDC_MV_TARGET_X, &m.m_nTargetX, -640, 640, IDC_MV_TARGET_X_UD);
    AddShort(IDC_MV_TARGET_DX, &m.m_nTargetDotX, -640, 640, IDC_MV_TARGET_DX_UD);
    AddCheck(IDC_MV_MIRROR_X, &m.m_bMirrorX);
    AddShort(IDC_MV_TARGET_Y, &m.m_nTargetY, -640, 640, IDC_MV_TARGET_Y_UD);
    AddShort(IDC_MV_TARGET_DY, &m.m_nTargetDotY, -640, 640, IDC_MV_TARGET_DY_UD);
    AddCheck(IDC_MV_MIRROR_Y, &m.m_bMirrorY);
    AddCheck(IDC_MV_C_NO_MOVE_X, &m.m_bNoMoveX);
    AddCheck(IDC_MV_NO_MOVE_Y, &m.m_bNoMoveY);
    AddCheck(IDC_MV_KEEP_FACING, &m.m_bKeepFacing);
}

cCmdHomingMoveDialog::cCmdHomingMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdChargeMoveDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdMove& m = Move();
    if (m_Target.m_bNew) {
        m.m_nHoming = 0;
    }
    AddShort(IDC_MV_HOMING, &m.m_nHoming, 0, 10, IDC_MV_HOMING_UD);
    AddShort(IDC_MV_HOMING_CLONE, &m.m_nHomingPerClone, 0, 10, IDC_MV_HOMING_CLONE_UD);
    AddCheck(IDC_MV_NO_JITTER, &m.m_bNoJitter);
}

cCmdAvoidEdgeMoveDialog::cCmdAvoidEdgeMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                                 cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdMoveDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdMove& m = Move();
    if (m_Target.m_bNew) {
        m.m_nMaxSpeed = 200;
    }
    BindShared();
    AddByte(IDC_MV_DIRECTION, &m.m_nDirection, g_DirectionTable.GetRows());
    AddCheck(IDC_MV_KEEP_FACING, &m.m_bKeepFacing);
}
