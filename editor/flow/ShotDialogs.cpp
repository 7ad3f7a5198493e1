#include "framework/Base.h"
#include "editor/flow/ShotDialogs.h"

#include "editor/data/Database.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/FlowTables.h"
#include "editor/flow/CmdTables.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "framework/Dib.h"
#include "resources/editor/flow/CmdDialogIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/ShotIds.h"

#include <algorithm>

namespace {

const WORD s_anFormationLabels[3] = { IDC_SH_FP1_LABEL, IDC_SH_FP2_LABEL, IDC_SH_FP3_LABEL };
const WORD s_anFormationEdits[3] = { IDC_SH_FP1, IDC_SH_FP2, IDC_SH_FP3 };
const WORD s_anMoveLabels[3] = { IDC_SH_AP1_LABEL, IDC_SH_AP2_LABEL, IDC_SH_AP3_LABEL };
const WORD s_anMoveEdits[3] = { IDC_SH_AP1, IDC_SH_AP2, IDC_SH_AP3 };

// Graphics of the shot sheet: 30 cells of 16 x 16 a column, columns 32 dots
// apart.
const int SHOT_CELL = 16;
const int SHOT_ROWS = 30;
const int SHOT_COLUMN = 32;
const int SHOT_SHEET = 3;

template <class T>
void AppendEntryLines(cVector<cString>& vLines, const cVector<T>* lpList)
{
    for (int i = 1; lpList && i < (int)lpList->size(); i++) {
        cString line;
        line.Format("%03d %s", i, (*lpList)[i].m_strName.c_str());
        vLines.push_back(line);
    }
}

} // namespace

void MakeEffectLines(cVector<cString>& vLines)
{
    vLines.clear();
    vLines.push_back(cString("なし"));
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    for (int i = 1; lpDb && i < (int)lpDb->m_vEffects.size(); i++) {
        cString line;
        line.Format("%02d %s", i, lpDb->m_vEffects[i].m_strName.c_str());
        vLines.push_back(line);
    }
}

// --- the shared base --------------------------------------------------------

cCmdShotBaseDialog::cCmdShotBaseDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                       cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdAnimeSoundDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    // An existing command without its record (a damaged file) gets a default
    // one, so no control is bound to nothing.
    if (m_Target.m_bNew || !Cmd().m_shot.Get()) {
        Cmd().m_shot.Create();
    }
}

void cCmdShotBaseDialog::AddChar(WORD nId, char* lpValue, int nMin, int nMax, WORD nSpin)
{
    AppendParam(m_vChar).Set(nId, lpValue, (char)nMin, (char)nMax, nSpin, (char)1);
}

void cCmdShotBaseDialog::AddShort(WORD nId, short* lpValue, int nMin, int nMax, WORD nSpin)
{
    AppendParam(m_vShort).Set(nId, lpValue, (short)nMin, (short)nMax, nSpin, (short)1);
}

void cCmdShotBaseDialog::AddInt(WORD nId, int* lpValue, int nMin, int nMax, WORD nSpin)
{
    AppendParam(m_vInt).Set(nId, lpValue, nMin, nMax, nSpin, 1);
}

void cCmdShotBaseDialog::AddCheck(WORD nId, char* lpValue) { AppendParam(m_vCheck).Set(nId, lpValue); }

void cCmdShotBaseDialog::AddByteCombo(WORD nId, char* lpValue, const cString* lpNames, int nFirst)
{
    AppendParam(m_vByteCombo).Set(nId, lpValue, lpNames, nFirst);
}

void cCmdShotBaseDialog::AddShortCombo(WORD nId, short* lpValue, const cVector<cString>* lpLines, int nFirst)
{
    AppendParam(m_vShortCombo).SetVec(nId, lpValue, lpLines, nFirst);
}

void cCmdShotBaseDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCmdDialog::OnInitDialog(wParam, lParam);
    AttachHeader();
    AttachCtrls(m_vChar);
    AttachCtrls(m_vByteCombo);
    AttachCtrls(m_vShortCombo);
    AttachCtrls(m_vIntCombo);
    AttachCtrls(m_vInt);
    AttachOwn();
    UpdateControls();
    UpdateCtrlState();
    Relabel();
    SetInitialised(TRUE);
}

BOOL cCmdShotBaseDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == IDC_CMD_SOUND) {
        cCmdAnimeSoundDialog::OnOwnCommand(wParam);
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_SH_FORMATION) {
        if (IsInitialised()) {
            Relabel();
        }
        return TRUE;
    }
    return OnKindCommand(wParam);
}

int cCmdShotBaseDialog::ShownByte(WORD nId)
{
    cCtrlCombo<char>* lpCombo = FindCtrl(m_vByteCombo, nId);
    if (!lpCombo || SendMessageA(lpCombo->GetHandle(), CB_GETCURSEL, 0, 0) == CB_ERR) {
        return -1;
    }
    return lpCombo->GetCurData();
}

BOOL cCmdShotBaseDialog::IsChecked(WORD nId) const
{
    return SendDlgItemMessageA(m_hWnd, nId, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void cCmdShotBaseDialog::EnableItem(WORD nId, BOOL bEnable)
{
    HWND hItem = GetDlgItem(m_hWnd, nId);
    if (hItem) {
        EnableWindow(hItem, bEnable);
    }
}

void cCmdShotBaseDialog::ApplyParamLabels(const cParamLabelTable& table, int nChoice, const WORD anLabels[3],
                                          const WORD anEdits[3], int& nLast)
{
    if (nChoice < 0) {
        return;
    }
    const BOOL bChanged = nLast != -1 && nLast != nChoice;
    for (int k = 0; k < 3; k++) {
        const cParamLabel& param = table.GetParam(nChoice, k);
        SetDlgItemTextA(m_hWnd, anLabels[k], param.m_strLabel.c_str());
        cCtrlEditVal<short>* lpEdit = FindCtrl(m_vShort, anEdits[k]);
        if (!lpEdit) {
            continue;
        }
        lpEdit->Enable(!param.m_strLabel.empty());
        lpEdit->SetRange(param.m_sMin, param.m_sMax);
        short nShown = lpEdit->GetValue();
        lpEdit->SetValue(bChanged ? param.m_sDefault : std::min(std::max(nShown, param.m_sMin), param.m_sMax));
    }
    nLast = nChoice;
}

void cCmdShotBaseDialog::ApplyFormationParams()
{
    ApplyParamLabels(g_FormationParamTable, ShownByte(IDC_SH_FORMATION), s_anFormationLabels, s_anFormationEdits,
                     m_nFormation);
}

BOOL cCmdShotBaseDialog::BuildEntries(int nSrcKind, int nType)
{
    if (nSrcKind == m_nEntrySrc && nType == m_nEntryType) {
        return FALSE;
    }
    m_nEntrySrc = nSrcKind;
    m_nEntryType = nType;
    m_vEntryLines.clear();
    if (nSrcKind == SRC_COMMON || nSrcKind == SRC_STAGE) {
        const cEdPaletteLists& lists = GetPaletteLists(nSrcKind);
        switch (nType) {
        case PALETTE_TYPE_BLOCK: AppendEntryLines(m_vEntryLines, lists.m_lpBlocks); break;
        case PALETTE_TYPE_CHARA: AppendEntryLines(m_vEntryLines, lists.m_lpCharas); break;
        default: AppendEntryLines(m_vEntryLines, lists.m_lpItems); break;
        }
    }
    return TRUE;
}

void cCmdShotBaseDialog::RefillEntries(WORD nCombo, int nSrcKind, int nType)
{
    cCtrlCombo<short>* lpCombo = FindCtrl(m_vShortCombo, nCombo);
    if (lpCombo && BuildEntries(nSrcKind, nType)) {
        lpCombo->SetStrVec(&m_vEntryLines);
    }
}

void cCmdShotBaseDialog::ApplyForceAttackItem()
{
    EnableCtrl(m_vChar, IDC_SH_FORCE, !IsChecked(IDC_SH_FORCE_OF_USER));
    EnableItem(IDC_SH_VALID_FLOW, IsChecked(IDC_SH_ATTACK));
    const int nPalette = ShownByte(IDC_SH_ITEM_PALETTE);
    EnableItem(IDC_SH_ITEM, nPalette == 1 || nPalette == 2);
    RefillEntries(IDC_SH_ITEM, nPalette == 1 ? SRC_COMMON : nPalette == 2 ? SRC_STAGE : SRC_NONE, PALETTE_TYPE_ITEM);
}

void cCmdShotBaseDialog::BindHitAndLook()
{
    cEdShot& s = Shot();
    BindAnimeAndSound();
    MakeEffectLines(m_vEffectLines);
    AddCheck(IDC_SH_TRANSPARENT, &s.m_bTransparent);
    AddChar(IDC_SH_Z, &s.m_nZ, 0, 7, IDC_SH_Z_UD);
    AddCheck(IDC_CMD_MUTE_OFF_SCREEN, &Cmd().m_bMuteOffScreen);
    AddChar(IDC_SH_FORCE, &s.m_nForce, 0, 7, IDC_SH_FORCE_UD);
    AddCheck(IDC_SH_FORCE_OF_USER, &s.m_bForceOfUser);
    AddByteCombo(IDC_SH_GIANT, &s.m_nGiant, g_GiantTable.GetRows(), 1);
    AddInt(IDC_SH_POWER, &s.m_nPower, -999999, 999999, IDC_SH_POWER_UD);
    AddChar(IDC_SH_IMPACT, &s.m_nImpact, -20, 20, IDC_SH_IMPACT_UD);
    AddShortCombo(IDC_SH_EFFECT, &s.m_nEffect, &m_vEffectLines, 0);
    AddCheck(IDC_SH_ATTACK, &s.m_bAttack);
    AddByteCombo(IDC_SH_VALID_FLOW, &s.m_nValidFlow, g_FlowIdFilterTable, 0);
    AddByteCombo(IDC_SH_ITEM_PALETTE, &s.m_nItemPalette,
                 FlowEditContext().m_nEditKind == 2 ? g_ItemSourceCommonTable.GetRows() : g_ItemSourceTable.GetRows(),
                 0);
    // The list of the stored palette, so the stored item shows as it opens.
    BuildEntries(s.m_nItemPalette == 1 ? SRC_COMMON : s.m_nItemPalette == 2 ? SRC_STAGE : SRC_NONE, PALETTE_TYPE_ITEM);
    AddShortCombo(IDC_SH_ITEM, &s.m_nItem, &m_vEntryLines, 1);
}

// --- kind 11 ----------------------------------------------------------------

cCmdShotDialog::cCmdShotDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdShotBaseDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    cEdShot& s = Shot();
    if (m_Target.m_bNew) {
        s.m_nGraphic = 1;
        cmd.m_nTime = 1;
        s.m_nSpeed = 20;
        s.m_nPower = 1;
        s.m_bThroughBlock = 1;
        s.m_nZ = 3;
        cmd.m_nAnime = 1;
        cmd.m_nSound = 1;
        s.m_nEffect = 1;
    }
    BindHeader(TRUE);
    BindHitAndLook();
    // Display.
    AddShort(IDC_SH_GRAPHIC, &s.m_nGraphic, 1, 120, IDC_SH_GRAPHIC_UD);
    AppendParam(m_vPicture).Set(IDC_SH_PREVIEW, SHOT_CELL, SHOT_CELL, 105, 68);
    AppendParam(m_vButton).Set(IDC_SH_PICK);
    // Launch.
    AddByteCombo(IDC_SH_FORMATION, &s.m_nFormation, g_FormationTable.GetRows(), 0);
    AddShort(IDC_SH_FP1, &s.m_anFormationParam[0], 0, 999, IDC_SH_FP1_UD);
    AddShort(IDC_SH_FP2, &s.m_anFormationParam[1], 0, 999, IDC_SH_FP2_UD);
    AddShort(IDC_SH_FP3, &s.m_anFormationParam[2], 0, 999, IDC_SH_FP3_UD);
    AddByteCombo(IDC_SH_DIR_REF, &s.m_nDirRef, g_DirRefTable.GetRows(), 0);
    AddChar(IDC_SH_COUNT, &s.m_nCount, 1, 127, IDC_SH_COUNT_UD);
    AddChar(IDC_SH_CLONES, &s.m_nClonesPerShot, 0, 20, IDC_SH_CLONES_UD);
    AddByteCombo(IDC_SH_DIRECTION, &s.m_nDirection, g_DirectionTable.GetRows(), 0);
    AddCheck(IDC_SH_AIM_TARGET, &s.m_bAimTarget);
    AddByteCombo(IDC_SH_AIM_SLOT, &s.m_nAimSlot, g_TargetSlotTable.GetRows(), 0);
    AddShort(IDC_SH_ANGLE, &s.m_nAngleOffset, -7200, 7200, IDC_SH_ANGLE_UD);
    AddShort(IDC_SH_ANGLE_CLONE, &s.m_nAngleOffsetPerClone, -7200, 7200, IDC_SH_ANGLE_CLONE_UD);
    AddCheck(IDC_SH_MIRROR_ROT, &s.m_bMirrorRotation);
    AddShort(IDC_SH_SPREAD, &s.m_nSpread, 0, 180, IDC_SH_SPREAD_UD);
    AddCheck(IDC_SH_POS_BY_ANGLE, &s.m_bPosByAngle);
    AddShort(IDC_SH_OFFSET_X, &s.m_nOffsetX, -640, 640, IDC_SH_OFFSET_X_UD);
    AddShort(IDC_SH_OFFSET_X_CLONE, &s.m_nOffsetXPerClone, -640, 640, IDC_SH_OFFSET_X_CLONE_UD);
    AddCheck(IDC_SH_MIRROR_X, &s.m_bMirrorOffsetX);
    AddShort(IDC_SH_OFFSET_Y, &s.m_nOffsetY, -640, 640, IDC_SH_OFFSET_Y_UD);
    AddShort(IDC_SH_OFFSET_Y_CLONE, &s.m_nOffsetYPerClone, -640, 640, IDC_SH_OFFSET_Y_CLONE_UD);
    AddCheck(IDC_SH_MIRROR_Y, &s.m_bMirrorOffsetY);
    // Performance.
    AddByteCombo(IDC_SH_AIM, &s.m_nAim, g_AimTable.GetRows(), 0);
    AddShort(IDC_SH_AP1, &s.m_anAimParam[0], 0, 999, IDC_SH_AP1_UD);
    AddShort(IDC_SH_AP2, &s.m_anAimParam[1], 0, 999, IDC_SH_AP2_UD);
    AddShort(IDC_SH_AP3, &s.m_anAimParam[2], 0, 999, IDC_SH_AP3_UD);
    AddByteCombo(IDC_SH_AIM_SLOT2, &s.m_nAimSlot2, g_TargetSlotTable.GetRows(), 0);
    AddCheck(IDC_SH_SYNC_SCROLL, &s.m_bSyncScroll);
    AddShort(IDC_SH_SPEED, &s.m_nSpeed, -200, 200, IDC_SH_SPEED_UD);
    AddShort(IDC_SH_SPEED_CLONE, &s.m_nSpeedPerClone, -200, 200, IDC_SH_SPEED_CLONE_UD);
    AddCheck(IDC_SH_ACCEL_ON, &s.m_bAccel);
    AddShort(IDC_SH_ACCEL, &s.m_nAccel, -200, 200, IDC_SH_ACCEL_UD);
    AddShort(IDC_SH_ACCEL_CLONE, &s.m_nAccelPerClone, -200, 200, IDC_SH_ACCEL_CLONE_UD);
    AddCheck(IDC_SH_RANGE_ON, &s.m_bRange);
    AddShort(IDC_SH_RANGE, &s.m_nRange, 0, 64, IDC_SH_RANGE_UD);
    AddShort(IDC_SH_RANGE_CLONE, &s.m_nRangePerClone, -40, 40, IDC_SH_RANGE_CLONE_UD);
    AddCheck(IDC_SH_KEEP_AT_END, &s.m_bKeepAtEnd);
    AddCheck(IDC_SH_LIFE_ON, &s.m_bLifeTime);
    AddShort(IDC_SH_LIFE, &s.m_nLifeTime, 1, 999, IDC_SH_LIFE_UD);
    AddShort(IDC_SH_LIFE_CLONE, &s.m_nLifeTimePerClone, -99, 99, IDC_SH_LIFE_CLONE_UD);
    AddCheck(IDC_SH_DIE_ON_SHOT, &s.m_bDieOnShot);
    AddChar(IDC_SH_VANISH, &s.m_nVanish, 1, 9, IDC_SH_VANISH_UD);
    AddCheck(IDC_SH_THROUGH_BLOCK, &s.m_bThroughBlock);
    AddCheck(IDC_SH_THROUGH_CHARA, &s.m_bThroughChara);
    AddCheck(IDC_SH_THROUGH_BLOCK_CHARA, &s.m_bThroughBlockChara);
}

void cCmdShotDialog::AttachOwn()
{
    AttachCtrls(m_vPicture);
    AttachCtrls(m_vButton);
}

void cCmdShotDialog::Relabel()
{
    ApplyFormation();
    ApplyMoveType();
}

void cCmdShotDialog::ApplyFormation()
{
    const int f = ShownByte(IDC_SH_FORMATION);
    if (f < 0) {
        return;
    }
    HWND hAim = GetDlgItem(m_hWnd, IDC_SH_AIM_TARGET);
    const BOOL bSurround = f == 3 || f == 5;
    if (bSurround || f == 4) {
        EnableWindow(hAim, FALSE);
        SendMessageA(hAim, BM_SETCHECK, bSurround ? BST_CHECKED : BST_UNCHECKED, 0);
    } else {
        EnableWindow(hAim, TRUE);
    }
    EnableAimSlot();
    EnableItem(IDC_SH_POS_BY_ANGLE, f == 0 || f == 2);
    EnableItem(IDC_SH_DIR_REF, bSurround);
    ApplyFormationParams();
}

void cCmdShotDialog::ApplyMoveType()
{
    const int t = ShownByte(IDC_SH_AIM);
    EnableItem(IDC_SH_AIM_SLOT2, t == 3 || t == 6);
    ApplyParamLabels(g_AimParamTable, t, s_anMoveLabels, s_anMoveEdits, m_nMoveType);
}

BOOL cCmdShotDialog::OnKindCommand(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_SH_AIM:
        if (IsInitialised()) {
            ApplyMoveType();
        }
        return TRUE;
    case IDC_SH_PICK:
        if (HIWORD(wParam) == BN_CLICKED && FlowEditContext().m_lpfnPickGraphic) {
            cCtrlEditVal<short>* lpEdit = FindCtrl(m_vShort, IDC_SH_GRAPHIC);
            short nNumber = lpEdit ? lpEdit->GetValue() : 0;
            cControl* lpButton = FindCtrl(m_vButton, IDC_SH_PICK);
            if (FlowEditContext().m_lpfnPickGraphic(&nNumber, SHOT_SHEET, this, lpButton) && lpEdit) {
                lpEdit->SetValue(nNumber);
            }
        }
        return TRUE;
    default:
        return FALSE;
    }
}

void cCmdShotDialog::EnableAimSlot()
{
    const int f = ShownByte(IDC_SH_FORMATION);
    if (f == 3 || f == 5) {
        EnableItem(IDC_SH_AIM_SLOT, ShownByte(IDC_SH_DIR_REF) == 0);
    } else if (f == 4) {
        EnableItem(IDC_SH_AIM_SLOT, FALSE);
    } else if (f >= 0) {
        EnableItem(IDC_SH_AIM_SLOT, IsChecked(IDC_SH_AIM_TARGET));
    }
}

void cCmdShotDialog::UpdateCtrlState()
{
    EnableAimSlot();
    EnableCtrl(m_vShort, IDC_SH_ACCEL, IsChecked(IDC_SH_ACCEL_ON));
    EnableCtrl(m_vShort, IDC_SH_ACCEL_CLONE, IsChecked(IDC_SH_ACCEL_ON));
    const BOOL bRange = IsChecked(IDC_SH_RANGE_ON);
    EnableCtrl(m_vShort, IDC_SH_RANGE, bRange);
    EnableCtrl(m_vShort, IDC_SH_RANGE_CLONE, bRange);
    EnableItem(IDC_SH_KEEP_AT_END, bRange);
    EnableCtrl(m_vShort, IDC_SH_LIFE, IsChecked(IDC_SH_LIFE_ON));
    EnableCtrl(m_vShort, IDC_SH_LIFE_CLONE, IsChecked(IDC_SH_LIFE_ON));
    EnableCtrl(m_vChar, IDC_SH_VANISH, IsChecked(IDC_SH_DIE_ON_SHOT));
    ApplyForceAttackItem();
}

void cCmdShotDialog::OnPaint()
{
    if (IsInitialised()) {
        DrawGraphic();
    }
}

void cCmdShotDialog::DrawGraphic()
{
    if (m_vPicture.empty()) {
        return;
    }
    cCtrlBitmap& picture = m_vPicture.At(0).m_Ctrl;
    cDib& back = picture.GetBackBuffer();
    if (!back.GetDC()) {
        return;
    }
    back.Clear(RGB(0, 0, 0));
    const cDib* lpSheet = FlowEditContext().m_lpShotPicture;
    cCtrlEditVal<short>* lpEdit = FindCtrl(m_vShort, IDC_SH_GRAPHIC);
    if (lpSheet && lpSheet->GetDC() && lpEdit) {
        const int n = lpEdit->GetValue();
        back.Blt(0, 0, SHOT_CELL, SHOT_CELL, lpSheet, (n / SHOT_ROWS) * SHOT_COLUMN, (n % SHOT_ROWS) * SHOT_CELL,
                 TRUE);
    }
    picture.Present();
}

// --- kind 12 ----------------------------------------------------------------

cCmdSwordDialog::cCmdSwordDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                 cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdShotBaseDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    cEdShot& s = Shot();
    if (m_Target.m_bNew) {
        s.m_bThroughBlock = 1;
        s.m_bThroughChara = 1;
        s.m_bDieOnShot = 0;
        s.m_nPower = 10;
        s.m_nZ = 3;
        cmd.m_nAnime = 1;
        cmd.m_nSound = 1;
        s.m_nEffect = 1;
    }
    BindHeader(FALSE);
    BindHitAndLook();
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    for (int i = 0; lpDb && i < (int)lpDb->m_vSwordTypes.size(); i++) {
        cString line;
        line.Format("%02d %s", i + 1, lpDb->m_vSwordTypes[i].m_strName.c_str());
        m_vSwordLines.push_back(line);
    }
    AppendParam(m_vByteCombo).SetVec(IDC_SW_TYPE, &s.m_nAim, &m_vSwordLines, 0);
}

void cCmdSwordDialog::ShowSwordTime()
{
    cCtrlEditVal<short>* lpTime = FindCtrl(m_vShort, IDC_CMD_TIME);
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    const int nType = ShownByte(IDC_SW_TYPE);
    if (!lpTime || !lpDb || nType < 0 || nType >= (int)lpDb->m_vSwordTypes.size()) {
        return;
    }
    long long nTime = 0;
    for (const cEdSwordPos& pos : lpDb->m_vSwordTypes[nType].m_vPositions) {
        nTime += pos.m_nTime;
    }
    lpTime->SetValue((short)std::min(std::max(nTime, 1LL), (long long)MAX_SWORD_TIME));
}

BOOL cCmdSwordDialog::OnKindCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == IDC_SW_TYPE) {
        if (IsInitialised()) {
            ShowSwordTime();
        }
        return TRUE;
    }
    return FALSE;
}

void cCmdSwordDialog::UpdateCtrlState()
{
    ApplyForceAttackItem();
}
