#include "framework/Base.h"
#include "editor/flow/StatusCmdDialogs.h"

#include "editor/data/EdItem.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/CondDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/WordingTables.h"
#include "resources/editor/flow/StatusIds.h"

namespace {

const int SYSTEM_OBJECT = 5;
const int STATUS_CHARA_VAR = 0;
const int STATUS_HP = 1;
const int STATUS_SP = 2;
const int STATUS_X = 6;
const int STATUS_Y = 7;
const int LEFT_STATUS = 0;
const int LEFT_VARIABLE = 1;
const int RIGHT_CONSTANT = 0;
const int RIGHT_RANDOM = 1;
const int RIGHT_STATUS = 2;
const int RIGHT_VARIABLE = 3;
const int STATE_FLYING = 3;

BOOL IsCharaObject(int nObject) { return nObject >= 0 && nObject < SYSTEM_OBJECT; }

void StatusNames(cVector<cString>& v, const cOptionTable<cStatusInfo>& table)
{
    v.clear();
    for (int i = 0; i < table.GetCount(); i++) {
        v.push_back(table[i].m_strName);
    }
}

// A coordinate kind "絶対座標" or "画面座標".
BOOL IsFixedCoord(int nCoord) { return nCoord == 1 || nCoord == 2; }

} // namespace

// --- kind 22 ----------------------------------------------------------------

int cCmdStatusDialog::s_nLastLeftItem = -1;

cCmdStatusDialog::cCmdStatusDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                   cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 1;
        *P(2) = 1;
        *P(11) = 1;
        *P(16) = 1;
        *P(20) = 2;
    }
    StatusNames(m_vCharaStatus, g_CharaStatusTable);
    StatusNames(m_vSystemStatus, g_SystemStatusTable);
    for (const cString* p = CharaVarWords(); p && !p->empty(); p++) {
        m_vCharaVars.push_back(*p);
    }
    MakeVarNameLines(m_vCommonLines, GetFlowProject().m_lpCommonVars);
    MakeVarNameLines(m_vStageLines, GetFlowProject().m_lpStageVars);
    // Each list combo starts on the list the stored values call for.
    auto items = [&](int nObject) { return nObject == SYSTEM_OBJECT ? &m_vSystemStatus : &m_vCharaStatus; };
    auto vars = [&](BOOL bCharaVar, int nScope) {
        return bCharaVar ? &m_vCharaVars : nScope == 1 ? &m_vStageLines : &m_vCommonLines;
    };
    const BOOL bLeftCharaVar = *P(0) == LEFT_STATUS && IsCharaObject(*P(3)) && *P(4) == STATUS_CHARA_VAR;
    const BOOL bRightCharaVar = *P(6) == RIGHT_STATUS && IsCharaObject(*P(12)) && *P(13) == STATUS_CHARA_VAR;
    m_ShownLines[IDC_ST_LEFT_ITEM] = items(*P(3));
    m_ShownLines[IDC_ST_RIGHT_ITEM] = items(*P(12));
    m_ShownLines[IDC_ST_LEFT_VAR] = vars(bLeftCharaVar, *P(1));
    m_ShownLines[IDC_ST_RIGHT_VAR] = vars(bRightCharaVar, *P(10));

    AddCombo(m_vIntCombo, IDC_ST_LEFT_KIND, P(0), g_OperandShortTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_ST_LEFT_OBJECT, P(3), g_StatusSubjectSysTable.GetRows(), 0);
    AppendParam(m_vIntCombo).SetVec(IDC_ST_LEFT_ITEM, P(4), m_ShownLines[IDC_ST_LEFT_ITEM], 0);
    AddCombo(m_vIntCombo, IDC_ST_LEFT_SCOPE, P(1), g_VarScope2Table.GetRows(), 0);
    AppendParam(m_vIntCombo).SetVec(IDC_ST_LEFT_VAR, P(2), m_ShownLines[IDC_ST_LEFT_VAR], 1);
    AppendParam(m_vButton).Set(IDC_ST_LEFT_RENAME);
    AddCombo(m_vIntCombo, IDC_ST_OPERATOR, P(5), OperationWords(), 0);
    AddCombo(m_vIntCombo, IDC_ST_RIGHT_KIND, P(6), g_OperandTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_ST_CONST, P(7), -999999, 999999, IDC_ST_CONST_UD);
    AddEdit(m_vInt, IDC_ST_RAND_MIN, P(8), -999999, 999999, IDC_ST_RAND_MIN_UD);
    AddEdit(m_vInt, IDC_ST_RAND_MAX, P(9), -999999, 999999, IDC_ST_RAND_MAX_UD);
    AddCombo(m_vIntCombo, IDC_ST_RIGHT_OBJECT, P(12), g_StatusSubjectSysTable.GetRows(), 0);
    AppendParam(m_vIntCombo).SetVec(IDC_ST_RIGHT_ITEM, P(13), m_ShownLines[IDC_ST_RIGHT_ITEM], 0);
    AddCombo(m_vIntCombo, IDC_ST_RIGHT_SCOPE, P(10), g_VarScope2Table.GetRows(), 0);
    AppendParam(m_vIntCombo).SetVec(IDC_ST_RIGHT_VAR, P(11), m_ShownLines[IDC_ST_RIGHT_VAR], 1);
    AppendParam(m_vButton).Set(IDC_ST_RIGHT_RENAME);
    AppendParam(m_vIntCheck).Set(IDC_ST_PERCENT, P(14));
    AddCombo(m_vIntCombo, IDC_ST_PERCENT_MODE, P(15), g_CalcTable.GetRows(), 0);
    AppendParam(m_vIntCheck).Set(IDC_ST_BAR, P(16));
    AppendParam(m_vIntCheck).Set(IDC_ST_VOID_INVINCIBLE, P(17));
    AddCombo(m_vIntCombo, IDC_ST_LEFT_COORD, P(18), g_CoordKindTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_ST_LEFT_ANCHOR, P(20), g_RefPointTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_ST_RIGHT_COORD, P(19), g_CoordKindTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_ST_RIGHT_ANCHOR, P(21), g_RefPointTable.GetRows(), 0);
}

void cCmdStatusDialog::AttachOwn() {}

BOOL cCmdStatusDialog::Refill(WORD nCombo, const cVector<cString>* lpLines)
{
    const cVector<cString>*& lpShown = m_ShownLines[nCombo];
    cCtrlCombo<int>* lpCombo = FindCtrl(m_vIntCombo, nCombo);
    if (lpShown == lpLines || !lpCombo) {
        return FALSE;
    }
    lpShown = lpLines;
    lpCombo->SetStrVec(lpLines);
    return TRUE;
}

void cCmdStatusDialog::UpdateVarCombo(WORD nCombo, WORD nRename, BOOL bCharaVar, BOOL bVariable, int nScope)
{
    if (bCharaVar) {
        EnableItem(nCombo, TRUE);
        Refill(nCombo, &m_vCharaVars);
        EnableItem(nRename, FALSE);
    } else if (bVariable) {
        EnableItem(nCombo, TRUE);
        EnableItem(nRename, TRUE);
        Refill(nCombo, nScope == 1 ? &m_vStageLines : &m_vCommonLines);
    } else {
        EnableItem(nCombo, FALSE);
        EnableItem(nRename, FALSE);
    }
}

void cCmdStatusDialog::UpdateLeftVarCombo()
{
    const int nKind = ShownInt(IDC_ST_LEFT_KIND);
    UpdateVarCombo(IDC_ST_LEFT_VAR, IDC_ST_LEFT_RENAME,
                   nKind == LEFT_STATUS && IsCharaObject(ShownInt(IDC_ST_LEFT_OBJECT)) &&
                       ShownInt(IDC_ST_LEFT_ITEM) == STATUS_CHARA_VAR,
                   nKind == LEFT_VARIABLE, ShownInt(IDC_ST_LEFT_SCOPE));
}

void cCmdStatusDialog::UpdateRightVarCombo()
{
    const int nKind = ShownInt(IDC_ST_RIGHT_KIND);
    UpdateVarCombo(IDC_ST_RIGHT_VAR, IDC_ST_RIGHT_RENAME,
                   nKind == RIGHT_STATUS && IsCharaObject(ShownInt(IDC_ST_RIGHT_OBJECT)) &&
                       ShownInt(IDC_ST_RIGHT_ITEM) == STATUS_CHARA_VAR,
                   nKind == RIGHT_VARIABLE, ShownInt(IDC_ST_RIGHT_SCOPE));
}

void cCmdStatusDialog::OnStatusItemChanged(WORD nItem)
{
    if (nItem == IDC_ST_RIGHT_ITEM) {
        const int nObject = ShownInt(IDC_ST_RIGHT_OBJECT), nStatus = ShownInt(IDC_ST_RIGHT_ITEM);
        const BOOL bChara = ShownInt(IDC_ST_RIGHT_KIND) == RIGHT_STATUS && IsCharaObject(nObject);
        EnableItem(IDC_ST_RIGHT_COORD, bChara && (nStatus == STATUS_X || nStatus == STATUS_Y));
        EnableItem(IDC_ST_RIGHT_ANCHOR,
                   bChara && nStatus == STATUS_Y && IsFixedCoord(ShownInt(IDC_ST_RIGHT_COORD)));
        UpdateRightVarCombo();
        return;
    }
    const int nKind = ShownInt(IDC_ST_LEFT_KIND);
    const int nObject = ShownInt(IDC_ST_LEFT_OBJECT), nStatus = ShownInt(IDC_ST_LEFT_ITEM);
    if (nKind == LEFT_VARIABLE) {
        for (WORD nId : { IDC_ST_BAR, IDC_ST_PERCENT_MODE, IDC_ST_LEFT_COORD, IDC_ST_LEFT_ANCHOR }) {
            EnableItem(nId, FALSE);
        }
    } else {
        const BOOL bChara = IsCharaObject(nObject);
        EnableItem(IDC_ST_LEFT_COORD, bChara && (nStatus == STATUS_X || nStatus == STATUS_Y));
        EnableItem(IDC_ST_LEFT_ANCHOR, bChara && nStatus == STATUS_Y && IsFixedCoord(ShownInt(IDC_ST_LEFT_COORD)));
    }
    UpdateLeftVarCombo();
    if (nStatus < 0) {
        return;
    }
    // The operand range of the item; a system item takes the character
    // status at its position (all of them allow the full range there).
    const cStatusInfo& desc = g_CharaStatusTable.Get(nStatus);
    const int nRight = ShownInt(IDC_ST_RIGHT_KIND);
    if (nRight == RIGHT_CONSTANT) {
        if (cCtrlEditVal<int>* lpEdit = FindCtrl(m_vInt, IDC_ST_CONST)) {
            lpEdit->SetRange(desc.m_nOperandMin, desc.m_nOperandMax);
        }
    } else if (nRight == RIGHT_RANDOM) {
        for (WORD nId : { IDC_ST_RAND_MIN, IDC_ST_RAND_MAX }) {
            if (cCtrlEditVal<int>* lpEdit = FindCtrl(m_vInt, nId)) {
                lpEdit->SetRange(desc.m_nOperandMin, desc.m_nOperandMax);
            }
        }
    }
    if (IsCharaObject(nObject) && (nStatus == STATUS_HP || nStatus == STATUS_SP)) {
        EnableItem(IDC_ST_PERCENT, FALSE);
        EnableItem(IDC_ST_PERCENT_MODE, TRUE);
        EnableItem(IDC_ST_BAR, TRUE);
    } else {
        EnableItem(IDC_ST_PERCENT, desc.m_nSwitch2 != 0);
        EnableItem(IDC_ST_PERCENT_MODE, FALSE);
        EnableItem(IDC_ST_BAR, FALSE);
    }
    if (nStatus != s_nLastLeftItem) {
        // The value edits show their text again within the new range.
        for (WORD nId : { IDC_ST_CONST, IDC_ST_RAND_MIN, IDC_ST_RAND_MAX }) {
            if (cCtrlEditVal<int>* lpEdit = FindCtrl(m_vInt, nId)) {
                lpEdit->SetValue(lpEdit->GetValue());
            }
        }
        s_nLastLeftItem = nStatus;
    }
}

void cCmdStatusDialog::UpdateCtrlState()
{
    const int nLeft = ShownInt(IDC_ST_LEFT_KIND);
    const int nRight = ShownInt(IDC_ST_RIGHT_KIND);
    if (nLeft == LEFT_STATUS) {
        EnableItem(IDC_ST_LEFT_OBJECT, TRUE);
        EnableItem(IDC_ST_LEFT_ITEM, TRUE);
        EnableItem(IDC_ST_LEFT_SCOPE, FALSE);
        OnStatusItemChanged(IDC_ST_LEFT_ITEM);
    } else if (nLeft == LEFT_VARIABLE) {
        EnableItem(IDC_ST_LEFT_OBJECT, FALSE);
        EnableItem(IDC_ST_LEFT_ITEM, FALSE);
        EnableItem(IDC_ST_LEFT_SCOPE, TRUE);
        EnableItem(IDC_ST_LEFT_COORD, FALSE);
        EnableItem(IDC_ST_LEFT_ANCHOR, FALSE);
        EnableItem(IDC_ST_PERCENT, TRUE);
        EnableItem(IDC_ST_PERCENT_MODE, FALSE);
    }
    UpdateLeftVarCombo();
    if (nLeft == LEFT_STATUS &&
        Refill(IDC_ST_LEFT_ITEM, ShownInt(IDC_ST_LEFT_OBJECT) == SYSTEM_OBJECT ? &m_vSystemStatus : &m_vCharaStatus)) {
        // The refill may have moved the item (the system has fewer): its
        // rules follow the item now shown.
        OnStatusItemChanged(IDC_ST_LEFT_ITEM);
    }
    if (nRight == RIGHT_STATUS) {
        Refill(IDC_ST_RIGHT_ITEM,
               ShownInt(IDC_ST_RIGHT_OBJECT) == SYSTEM_OBJECT ? &m_vSystemStatus : &m_vCharaStatus);
    }
    EnableItem(IDC_ST_VOID_INVINCIBLE, nLeft == LEFT_STATUS && IsCharaObject(ShownInt(IDC_ST_LEFT_OBJECT)));
    if (nRight == RIGHT_STATUS) {
        for (WORD nId : { IDC_ST_CONST, IDC_ST_RAND_MIN, IDC_ST_RAND_MAX }) {
            EnableCtrl(m_vInt, nId, FALSE);
        }
        EnableItem(IDC_ST_RIGHT_OBJECT, TRUE);
        EnableItem(IDC_ST_RIGHT_ITEM, TRUE);
        EnableItem(IDC_ST_RIGHT_SCOPE, FALSE);
        OnStatusItemChanged(IDC_ST_RIGHT_ITEM);
    } else if (nRight >= 0) {
        EnableCtrl(m_vInt, IDC_ST_CONST, nRight == RIGHT_CONSTANT);
        EnableCtrl(m_vInt, IDC_ST_RAND_MIN, nRight == RIGHT_RANDOM);
        EnableCtrl(m_vInt, IDC_ST_RAND_MAX, nRight == RIGHT_RANDOM);
        for (WORD nId : { IDC_ST_RIGHT_OBJECT, IDC_ST_RIGHT_ITEM, IDC_ST_RIGHT_COORD, IDC_ST_RIGHT_ANCHOR }) {
            EnableItem(nId, FALSE);
        }
        EnableItem(IDC_ST_RIGHT_SCOPE, nRight == RIGHT_VARIABLE);
    }
    UpdateRightVarCombo();
}

void cCmdStatusDialog::Rename(WORD nCombo, WORD nRename, int nSideKind, int nVarKind, WORD nScopeCombo)
{
    cCtrlCombo<int>* lpCombo = FindCtrl(m_vIntCombo, nCombo);
    if (!lpCombo) {
        return;
    }
    if (lpCombo->GetCurData() <= 0) {
        MessageBeep(MB_OK);
        return;
    }
    if (ShownInt(nSideKind == 0 ? IDC_ST_LEFT_KIND : IDC_ST_RIGHT_KIND) != nVarKind) {
        return;
    }
    const BOOL bCommon = ShownInt(nScopeCombo) != 1;
    cCtrlButton* lpButton = FindCtrl(m_vButton, nRename);
    RenameInCombo(this, lpButton, *lpCombo, bCommon ? m_vCommonLines : m_vStageLines, bCommon, FALSE);
}

BOOL cCmdStatusDialog::OnOwnCommand(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_ST_LEFT_ITEM:
    case IDC_ST_RIGHT_ITEM:
        if (IsInitialised()) {
            OnStatusItemChanged(LOWORD(wParam));
        }
        return TRUE;
    case IDC_ST_LEFT_RENAME:
        if (HIWORD(wParam) == BN_CLICKED) {
            Rename(IDC_ST_LEFT_VAR, IDC_ST_LEFT_RENAME, 0, LEFT_VARIABLE, IDC_ST_LEFT_SCOPE);
        }
        return TRUE;
    case IDC_ST_RIGHT_RENAME:
        if (HIWORD(wParam) == BN_CLICKED) {
            Rename(IDC_ST_RIGHT_VAR, IDC_ST_RIGHT_RENAME, 1, RIGHT_VARIABLE, IDC_ST_RIGHT_SCOPE);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// --- kind 23 ----------------------------------------------------------------

cCmdStatus2Dialog::cCmdStatus2Dialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                     cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (g_CharaStateTable.Get(1).m_vLabels.empty()) {
        InstallCharaStateLabels();
    }
    cEdFlowCmd& cmd = Cmd();
    if (m_Target.m_bNew) {
        cmd.m_nTime = 0;
        cmd.m_bParallel = 1;
    }
    const BOOL bSystem = *P(0) == SYSTEM_OBJECT;
    FillStates(bSystem);
    const cStateInfo& state = (bSystem ? g_SystemStateTable : g_CharaStateTable).Get(*P(1));
    m_vValues = state.m_vLabels;
    AddCombo(m_vIntCombo, IDC_S2_OBJECT, P(0), g_StatusSubjectSysTable.GetRows(), 0);
    AppendParam(m_vIntCombo).SetVec(IDC_S2_STATE, P(1), &m_vStates, 0);
    AppendParam(m_vIntCombo).SetVec(IDC_S2_VALUE, P(2), &m_vValues, state.m_nMin);
    AppendParam(m_vIntCheck).Set(IDC_S2_REMEMBER, P(3));
    AppendParam(m_vIntCheck).Set(IDC_S2_AVOID_CRUSH, P(4));
}

BOOL cCmdStatus2Dialog::IsSystem() { return ShownInt(IDC_S2_OBJECT) == SYSTEM_OBJECT; }

void cCmdStatus2Dialog::FillStates(BOOL bSystem)
{
    const cOptionTable<cStateInfo>& table = bSystem ? g_SystemStateTable : g_CharaStateTable;
    m_vStates.clear();
    for (int i = 0; i < table.GetCount(); i++) {
        m_vStates.push_back(table[i].m_strName);
    }
    m_nStatesShown = bSystem ? 1 : 0;
}

void cCmdStatus2Dialog::OnStateItemChanged()
{
    const BOOL bSystem = IsSystem();
    const int nState = ShownInt(IDC_S2_STATE);
    cCtrlCombo<int>* lpValue = FindCtrl(m_vIntCombo, IDC_S2_VALUE);
    if (nState < 0 || !lpValue) {
        return;
    }
    const cStateInfo& state = (bSystem ? g_SystemStateTable : g_CharaStateTable).Get(nState);
    m_vValues = state.m_vLabels;
    const int nCur = lpValue->GetCurData();
    // The new first value shows on the combo; the record keeps its value
    // until OK stores what the combo shows.
    const int nStored = *P(2);
    lpValue->SetMin(state.m_nMin);
    *P(2) = nStored;
    lpValue->SetStrVec(&m_vValues);
    if (nCur < state.m_nMin) {
        lpValue->SetCurData(state.m_nMin);
    }
    const BOOL bFlying = !bSystem && nState == STATE_FLYING;
    for (WORD nId : { IDC_S2_REMEMBER, IDC_S2_AVOID_CRUSH, IDC_S2_NOTE1, IDC_S2_NOTE2 }) {
        EnableItem(nId, bFlying);
    }
}

void cCmdStatus2Dialog::UpdateCtrlState()
{
    const BOOL bSystem = IsSystem();
    if (m_nStatesShown != (bSystem ? 1 : 0)) {
        FillStates(bSystem);
        if (cCtrlCombo<int>* lpStates = FindCtrl(m_vIntCombo, IDC_S2_STATE)) {
            lpStates->SetStrVec(&m_vStates);
        }
    }
    OnStateItemChanged();
}

BOOL cCmdStatus2Dialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) != IDC_S2_STATE) {
        return FALSE;
    }
    if (IsInitialised()) {
        OnStateItemChanged();
    }
    return TRUE;
}

// --- kind 24 ----------------------------------------------------------------

cCmdVanishDialog::cCmdVanishDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                   cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Cmd().m_nTime = 0;
        Cmd().m_bParallel = 1;
    }
    AddCombo(m_vIntCombo, IDC_VN_SUBJECT, P(0), g_VanishSubjectTable.GetRows(), 0);
    AddCombo(m_vIntCombo, IDC_VN_RANGE, P(2), g_VanishRangeTable.GetRows(), 0);
    AddEdit(m_vInt, IDC_VN_FORCE, P(1), 0, 7, IDC_VN_FORCE_UD);
}

void cCmdVanishDialog::UpdateCtrlState()
{
    const int nSubject = ShownInt(IDC_VN_SUBJECT);
    const BOOL bOwn = nSubject == 0 || nSubject == 1;
    EnableItem(IDC_VN_RANGE, bOwn);
    EnableCtrl(m_vInt, IDC_VN_FORCE, bOwn);
}

// --- kind 25 ----------------------------------------------------------------

namespace {
void ItemLines(cVector<cString>& v, int nPalette)
{
    v.clear();
    const cVector<cEdItem>* lpItems = GetPaletteLists(nPalette == 0 ? SRC_COMMON : SRC_STAGE).m_lpItems;
    for (int i = 1; lpItems && i < (int)lpItems->size(); i++) {
        cString line;
        line.Format("%03d %s", i, (*lpItems)[i].m_strName.c_str());
        v.push_back(line);
    }
}
} // namespace

cCmdGetItemDialog::cCmdGetItemDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                     cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        Cmd().m_nTime = 0;
        Cmd().m_bParallel = 1;
        *P(1) = 1;
    }
    m_nShownPalette = *P(0);
    ItemLines(m_vItemLines, m_nShownPalette);
    AddCombo(m_vIntCombo, IDC_GI_PALETTE, P(0),
             FlowEditContext().m_nEditKind == 2 ? g_SummonPaletteCommonTable.GetRows()
                                                : g_SummonPaletteTable.GetRows(),
             0);
    AppendParam(m_vIntCombo).SetVec(IDC_GI_ITEM, P(1), &m_vItemLines, 1);
}

void cCmdGetItemDialog::AttachOwn()
{
    // Flows an item adds cannot be operated on at once: said where such
    // items are given.
    const cFlowEditContext& context = FlowEditContext();
    const BOOL bNote = context.m_nOpenWindow == DATA_WINDOW_CHARA ||
                       (context.m_nOpenWindow == DATA_WINDOW_ITEM && context.m_bItemFlowsOpen);
    ShowWindow(GetDlgItem(m_hWnd, IDC_GI_NOTE), bNote ? SW_SHOW : SW_HIDE);
}

void cCmdGetItemDialog::UpdateCtrlState()
{
    const int nPalette = ShownInt(IDC_GI_PALETTE);
    if ((nPalette == 0 || nPalette == 1) && nPalette != m_nShownPalette) {
        m_nShownPalette = nPalette;
        ItemLines(m_vItemLines, nPalette);
        if (cCtrlCombo<int>* lpItem = FindCtrl(m_vIntCombo, IDC_GI_ITEM)) {
            lpItem->SetStrVec(&m_vItemLines);
        }
    }
}
