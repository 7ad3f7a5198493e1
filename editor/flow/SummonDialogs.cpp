#include "framework/Base.h"
#include "editor/flow/SummonDialogs.h"

#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/FlowTables.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/flow/CmdDialogIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/ShotIds.h"

cCmdSummonDialog::cCmdSummonDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                   cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre, int nPaletteType)
    : cCmdShotBaseDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre), m_nPaletteType(nPaletteType)
{
    cEdFlowCmd& cmd = Cmd();
    cEdShot& s = Shot();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 1;
        cmd.m_nAnime = 1;
        cmd.m_nSound = 1;
        s.m_nSummonNo = 1;
    }
    BindHeader(TRUE);
    BindAnimeAndSound();
    AddByteCombo(IDC_SM_PALETTE, &s.m_nSummonPalette,
                 FlowEditContext().m_nEditKind == 2 ? g_SummonPaletteCommonTable.GetRows()
                                                    : g_SummonPaletteTable.GetRows(),
                 0);
    // The list of the stored palette, so the stored entry shows as it opens.
    BuildEntries(s.m_nSummonPalette == 0 ? SRC_COMMON : s.m_nSummonPalette == 1 ? SRC_STAGE : SRC_NONE, nPaletteType);
    AddShortCombo(IDC_SM_ENTRY, &s.m_nSummonNo, &m_vEntryLines, 1);
    AddByteCombo(IDC_SH_FORMATION, &s.m_nFormation, g_FormationTable.GetRows(), 0);
    AddShort(IDC_SH_FP1, &s.m_anFormationParam[0], 0, 999, IDC_SH_FP1_UD);
    AddShort(IDC_SH_FP2, &s.m_anFormationParam[1], 0, 999, IDC_SH_FP2_UD);
    AddShort(IDC_SH_FP3, &s.m_anFormationParam[2], 0, 999, IDC_SH_FP3_UD);
    AddChar(IDC_SH_COUNT, &s.m_nCount, 1, 127, IDC_SH_COUNT_UD);
    AddByteCombo(IDC_SH_DIRECTION, &s.m_nDirection, g_DirectionTable.GetRows(), 0);
    AddByteCombo(IDC_SH_DIR_REF, &s.m_nDirRef, g_DirRefTable.GetRows(), 0);
    AddByteCombo(IDC_SH_AIM_SLOT, &s.m_nAimSlot, g_TargetSlotTable.GetRows(), 0);
    AddShort(IDC_SH_OFFSET_X, &s.m_nOffsetX, -640, 640, IDC_SH_OFFSET_X_UD);
    AddCheck(IDC_SH_MIRROR_X, &s.m_bMirrorOffsetX);
    AddShort(IDC_SH_OFFSET_Y, &s.m_nOffsetY, -640, 640, IDC_SH_OFFSET_Y_UD);
    AddCheck(IDC_SH_MIRROR_Y, &s.m_bMirrorOffsetY);
    AddCheck(IDC_CMD_MUTE_OFF_SCREEN, &cmd.m_bMuteOffScreen);
}

void cCmdSummonDialog::UpdateCtrlState()
{
    const int nPalette = ShownByte(IDC_SM_PALETTE);
    RefillEntries(IDC_SM_ENTRY, nPalette == 0 ? SRC_COMMON : nPalette == 1 ? SRC_STAGE : SRC_NONE, m_nPaletteType);
}

void cCmdSummonDialog::ApplyFormation()
{
    const int f = ShownByte(IDC_SH_FORMATION);
    if (f < 0) {
        return;
    }
    const BOOL bSurround = f == 3 || f == 5;
    EnableItem(IDC_SH_DIR_REF, bSurround);
    EnableItem(IDC_SH_AIM_SLOT, bSurround && IsAimSlotOpen());
    ApplyFormationParams();
}

cCmdBlockSummonDialog::cCmdBlockSummonDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                             cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdSummonDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre, PALETTE_TYPE_BLOCK)
{
    cEdShot& s = Shot();
    if (m_Target.m_bNew) {
        s.m_bFailIfHero = 0;
        s.m_bFailIfEnemy = 1;
        s.m_bMirrorOffsetX = 1;
    }
    AddByteCombo(IDC_SM_KIND, &s.m_nSummonType, g_BlockSummonTable.GetRows(), 0);
    AddCheck(IDC_SM_FAIL_HERO, &s.m_bFailIfHero);
    AddCheck(IDC_SM_FAIL_ENEMY, &s.m_bFailIfEnemy);
}

void cCmdBlockSummonDialog::UpdateCtrlState()
{
    const int nKind = ShownByte(IDC_SM_KIND);
    if (nKind >= 0) {
        const BOOL bPlaces = nKind != 1;
        EnableItem(IDC_SM_PALETTE, bPlaces);
        EnableItem(IDC_SM_ENTRY, bPlaces);
        EnableItem(IDC_SM_FAIL_HERO, bPlaces);
        EnableItem(IDC_SM_FAIL_ENEMY, bPlaces);
    }
    cCmdSummonDialog::UpdateCtrlState();
}

cCmdCharaSummonDialog::cCmdCharaSummonDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                             cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdSummonDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre, PALETTE_TYPE_CHARA)
{
    cEdShot& s = Shot();
    if (m_Target.m_bNew) {
        s.m_bZeroScore = 1;
        s.m_bRange = 1;
        s.m_nRange = 100;
    }
    AddCheck(IDC_SH_LIFE_ON, &s.m_bRange);
    AddShort(IDC_SH_LIFE, &s.m_nRange, 1, 9999, IDC_SH_LIFE_UD);
    AddByteCombo(IDC_SM_KIND, &s.m_nForceMode, g_ForceModeTable.GetRows(), 0);
    AddChar(IDC_SH_FORCE, &s.m_nForce, 0, 7, IDC_SH_FORCE_UD);
    AddCheck(IDC_SM_REVERSE, &s.m_bReverseFacing);
    AddCheck(IDC_SH_ATTACK, &s.m_bAttack);
    AddByteCombo(IDC_SH_VALID_FLOW, &s.m_nValidFlow, g_FlowIdFilterTable, 0);
    AddCheck(IDC_SM_ZERO_SCORE, &s.m_bZeroScore);
}

BOOL cCmdCharaSummonDialog::IsAimSlotOpen() { return ShownByte(IDC_SH_DIR_REF) == 0; }

void cCmdCharaSummonDialog::UpdateCtrlState()
{
    cCmdSummonDialog::UpdateCtrlState();
    EnableCtrl(m_vShort, IDC_SH_LIFE, IsChecked(IDC_SH_LIFE_ON));
    const int nMode = ShownByte(IDC_SM_KIND);
    if (nMode >= 0 && nMode <= 2) {
        EnableCtrl(m_vChar, IDC_SH_FORCE, nMode == 2);
    }
    EnableItem(IDC_SH_VALID_FLOW, IsChecked(IDC_SH_ATTACK));
    const int f = ShownByte(IDC_SH_FORMATION);
    EnableItem(IDC_SH_AIM_SLOT, (f == 3 || f == 5) && IsAimSlotOpen());
}

cCmdItemSummonDialog::cCmdItemSummonDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                           cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdSummonDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre, PALETTE_TYPE_ITEM)
{
    cEdShot& s = Shot();
    if (m_Target.m_bNew) {
        s.m_bZeroScore = 1;
        s.m_bMirrorOffsetX = 1;
        s.m_bRange = 1;
        s.m_nRange = 100;
    }
    AddCheck(IDC_SH_LIFE_ON, &s.m_bRange);
    AddShort(IDC_SH_LIFE, &s.m_nRange, 1, 9999, IDC_SH_LIFE_UD);
}

void cCmdItemSummonDialog::UpdateCtrlState()
{
    cCmdSummonDialog::UpdateCtrlState();
    EnableCtrl(m_vShort, IDC_SH_LIFE, IsChecked(IDC_SH_LIFE_ON));
}
