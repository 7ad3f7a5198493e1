#include "framework/Base.h"
#include "editor/flow/CondStatusDialog.h"

#include "editor/data/Cond.h"
#include "editor/data/EdStageParts.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/InputTextDialog.h"
#include "editor/flow/WordingTables.h"
#include "resources/editor/flow/FlowIds.h"

namespace {

const int SYSTEM_SUBJECT = 5;
const int STATUS_CHARA_VAR = 0;
const int STATUS_X = 6;
const int STATUS_Y = 7;
const int OPERAND_CONSTANT = 0;
const int OPERAND_RANDOM = 1;
const int OPERAND_STATUS = 2;
const int OPERAND_VARIABLE = 3;

void Names(cVector<cString>& v, const cOptionTable<cStatusInfo>& table)
{
    v.clear();
    for (int i = 0; i < table.GetCount(); i++) {
        v.push_back(table[i].m_strName);
    }
}

cVector<cEdVarName>* VarList(int nScope)
{
    return nScope == 0 ? GetFlowProject().m_lpCommonVars : nScope == 1 ? GetFlowProject().m_lpStageVars : nullptr;
}

} // namespace

cCondStatusDialog* cCondStatusDialog::s_lpCurrent = nullptr;

cCondStatusDialog::cCondStatusDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                     cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCondDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    s_lpCurrent = this;
    cCond& c = Cond();
    if (m_Target.m_bNew) {
        c.m_sVarNo = 1;
        c.m_sRightVarNo = 1;
    }
    FillSubjectNames(m_vSubjects, TRUE);
    Names(m_vCharaStatus, g_CharaStatusTable);
    Names(m_vSystemStatus, g_SystemStatusTable);
    const BOOL bLeftSystem = c.m_cLeftSubject == SYSTEM_SUBJECT;
    const BOOL bRightSystem = c.m_cRightSubject == SYSTEM_SUBJECT;
    m_vByte.resize(BYTE_COUNT);
    auto set = [&](int n, WORD nItem, char* lpValue, const cTextTable& table) {
        m_vByte.At(n).m_Param.Set(nItem, lpValue, table.GetRows(), 0);
    };
    set(LEFT_TYPE, IDC_CS_LEFT_TYPE, &c.m_cLeftType, g_OperandShortTable);
    m_vByte.At(LEFT_SUBJECT).m_Param.SetVec(IDC_CS_LEFT_SUBJECT, &c.m_cLeftSubject, &m_vSubjects, 0);
    m_vByte.At(LEFT_ITEM).m_Param.SetVec(IDC_CS_LEFT_ITEM, &c.m_cLeftStatus,
                                         bLeftSystem ? &m_vSystemStatus : &m_vCharaStatus, 0);
    set(LEFT_SCOPE, IDC_CS_LEFT_SCOPE, &c.m_cLeftScope, g_VarScope2Table);
    set(LEFT_COORD, IDC_CS_LEFT_COORD, &c.m_cLeftCoord, g_CoordKindTable);
    set(LEFT_ANCHOR, IDC_CS_LEFT_ANCHOR, &c.m_cLeftGiantPos, g_RefPointTable);
    m_vByte.At(COMPARE).m_Param.Set(IDC_CS_COMPARE, &c.m_cCompare, ComparisonWords(), 0);
    set(RIGHT_TYPE, IDC_CS_RIGHT_TYPE, &c.m_cRightType, g_OperandTable);
    m_vByte.At(RIGHT_SUBJECT).m_Param.SetVec(IDC_CS_RIGHT_SUBJECT, &c.m_cRightSubject, &m_vSubjects, 0);
    m_vByte.At(RIGHT_ITEM).m_Param.SetVec(IDC_CS_RIGHT_ITEM, &c.m_cRightStatus,
                                          bRightSystem ? &m_vSystemStatus : &m_vCharaStatus, 0);
    set(RIGHT_SCOPE, IDC_CS_RIGHT_SCOPE, &c.m_cRightScope, g_VarScope2Table);
    set(RIGHT_COORD, IDC_CS_RIGHT_COORD, &c.m_cRightCoord, g_CoordKindTable);
    set(RIGHT_ANCHOR, IDC_CS_RIGHT_ANCHOR, &c.m_cRightGiantPos, g_RefPointTable);
    // The variable combos start with the list the record calls for.
    MakeVarNameLines(m_vLeftVars, VarList(c.m_cLeftScope));
    MakeVarNameLines(m_vRightVars, VarList(c.m_cRightScope));
    m_vShortCombo.resize(2);
    if (c.m_cLeftType == 0) {
        m_vShortCombo.At(0).m_Param.Set(IDC_CS_LEFT_VAR, &c.m_sVarNo, CharaVarWords(), CHARA_VAR_FIRST);
    } else {
        m_vShortCombo.At(0).m_Param.SetVec(IDC_CS_LEFT_VAR, &c.m_sVarNo, &m_vLeftVars, 1);
    }
    if (c.m_cRightType == OPERAND_STATUS) {
        m_vShortCombo.At(1).m_Param.Set(IDC_CS_RIGHT_VAR, &c.m_sRightVarNo, CharaVarWords(), CHARA_VAR_FIRST);
    } else {
        m_vShortCombo.At(1).m_Param.SetVec(IDC_CS_RIGHT_VAR, &c.m_sRightVarNo, &m_vRightVars, 1);
    }
    m_vInt.resize(3);
    m_vInt.At(EDIT_VALUE).m_Param.Set(IDC_CS_VALUE, &c.m_nValue, -999999, 999999, IDC_CS_VALUE_UD, 1);
    m_vInt.At(EDIT_RAND_MIN).m_Param.Set(IDC_CS_RAND_MIN, &c.m_nRandMin, -999999, 999999, IDC_CS_RAND_MIN_UD, 1);
    m_vInt.At(EDIT_RAND_MAX).m_Param.Set(IDC_CS_RAND_MAX, &c.m_nRandMax, -999999, 999999, IDC_CS_RAND_MAX_UD, 1);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_CS_PERCENT, &c.m_cPercent);
    m_vButton.resize(2);
    m_vButton.At(0).m_Param.Set(IDC_CS_LEFT_RENAME);
    m_vButton.At(1).m_Param.Set(IDC_CS_RIGHT_RENAME);
}

void cCondStatusDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDialog::OnInitDialog(wParam, lParam);
    AttachAll();
    UpdateControls();
    m_nShownLeftStatus = Cond().m_cLeftStatus;
    OnStatusItemChanged(IDC_CS_LEFT_ITEM);
    OnStatusItemChanged(IDC_CS_RIGHT_ITEM);
    FinishInit();
}

// The status combo of a side lists the character or the system statuses by
// its subject; its value stays.
void cCondStatusDialog::ListStatuses(int nItem, int nSubject)
{
    cCtrlCombo<char>& combo = m_vByte.At(nItem).m_Ctrl;
    const char cValue = combo.GetCurData();
    combo.SetStrVec(nSubject == SYSTEM_SUBJECT ? &m_vSystemStatus : &m_vCharaStatus);
    combo.SetCurData(cValue);
}

void cCondStatusDialog::UpdateCtrlState()
{
    const BOOL bLeftStatus = Byte(LEFT_TYPE) == 0;
    EnableByte(LEFT_SUBJECT, bLeftStatus);
    EnableByte(LEFT_ITEM, bLeftStatus);
    EnableByte(LEFT_SCOPE, !bLeftStatus);
    if (bLeftStatus) {
        OnStatusItemChanged(IDC_CS_LEFT_ITEM);
    } else {
        EnableByte(LEFT_COORD, FALSE);
        EnableByte(LEFT_ANCHOR, FALSE);
    }
    UpdateVarCombo(TRUE);
    ListStatuses(LEFT_ITEM, Byte(LEFT_SUBJECT));
    ListStatuses(RIGHT_ITEM, Byte(RIGHT_SUBJECT));
    const int nRight = Byte(RIGHT_TYPE);
    if (nRight == OPERAND_STATUS) {
        for (int n : { EDIT_VALUE, EDIT_RAND_MIN, EDIT_RAND_MAX }) {
            m_vInt.At(n).m_Ctrl.Enable(FALSE);
        }
        EnableByte(RIGHT_SUBJECT, TRUE);
        EnableByte(RIGHT_ITEM, TRUE);
        EnableByte(RIGHT_SCOPE, FALSE);
        OnStatusItemChanged(IDC_CS_RIGHT_ITEM);
    } else {
        m_vInt.At(EDIT_VALUE).m_Ctrl.Enable(nRight == OPERAND_CONSTANT);
        m_vInt.At(EDIT_RAND_MIN).m_Ctrl.Enable(nRight == OPERAND_RANDOM);
        m_vInt.At(EDIT_RAND_MAX).m_Ctrl.Enable(nRight == OPERAND_RANDOM);
        EnableByte(RIGHT_SUBJECT, FALSE);
        EnableByte(RIGHT_ITEM, FALSE);
        EnableByte(RIGHT_COORD, FALSE);
        EnableByte(RIGHT_ANCHOR, FALSE);
        EnableByte(RIGHT_SCOPE, nRight == OPERAND_VARIABLE);
    }
    UpdateVarCombo(FALSE);
}

// A side's variable combo: the character variables for the status
// "キャラ変数" of a character, the common or stage names for a variable side.
void cCondStatusDialog::UpdateVarCombo(BOOL bLeft)
{
    cCtrlEntry<cCtrlCombo<short>>& entry = m_vShortCombo.At(bLeft ? 0 : 1);
    cCtrlButton& rename = m_vButton.At(bLeft ? 0 : 1).m_Ctrl;
    const BOOL bStatus = bLeft ? Byte(LEFT_TYPE) == 0 : Byte(RIGHT_TYPE) == OPERAND_STATUS;
    const BOOL bVariable = bLeft ? Byte(LEFT_TYPE) == 1 : Byte(RIGHT_TYPE) == OPERAND_VARIABLE;
    const int nSubject = Byte(bLeft ? LEFT_SUBJECT : RIGHT_SUBJECT);
    const int nStatus = Byte(bLeft ? LEFT_ITEM : RIGHT_ITEM);
    const short sValue = entry.m_Ctrl.GetCurData();
    if (bStatus && nSubject != SYSTEM_SUBJECT && nStatus == STATUS_CHARA_VAR) {
        entry.m_Ctrl.Enable(TRUE);
        rename.Enable(FALSE);
        entry.m_Param.lpNameVec = nullptr;
        entry.m_Param.Set(entry.m_Param.nId, entry.m_Param.lpValue, CharaVarWords(), CHARA_VAR_FIRST);
        entry.m_Ctrl.Attach(this, &entry.m_Param);
        entry.m_Ctrl.SetCurData(sValue);
    } else if (bVariable) {
        entry.m_Ctrl.Enable(TRUE);
        rename.Enable(TRUE);
        cVector<cString>& vLines = bLeft ? m_vLeftVars : m_vRightVars;
        MakeVarNameLines(vLines, VarList(Byte(bLeft ? LEFT_SCOPE : RIGHT_SCOPE)));
        entry.m_Param.SetVec(entry.m_Param.nId, entry.m_Param.lpValue, &vLines, 1);
        entry.m_Ctrl.Attach(this, &entry.m_Param);
        entry.m_Ctrl.SetCurData(sValue);
    } else {
        entry.m_Ctrl.Enable(FALSE);
        rename.Enable(FALSE);
    }
}

void cCondStatusDialog::OnStatusItemChanged(int nId)
{
    const BOOL bLeft = nId == IDC_CS_LEFT_ITEM;
    const int nCoord = bLeft ? LEFT_COORD : RIGHT_COORD;
    const int nAnchor = bLeft ? LEFT_ANCHOR : RIGHT_ANCHOR;
    const BOOL bStatusSide = bLeft ? Byte(LEFT_TYPE) == 0 : Byte(RIGHT_TYPE) == OPERAND_STATUS;
    const int nStatus = Byte(bLeft ? LEFT_ITEM : RIGHT_ITEM);
    BOOL bCoord = FALSE, bAnchor = FALSE;
    if (bStatusSide && Byte(bLeft ? LEFT_SUBJECT : RIGHT_SUBJECT) != SYSTEM_SUBJECT) {
        bCoord = nStatus == STATUS_X || nStatus == STATUS_Y;
        const int nKind = Byte(nCoord);
        bAnchor = nStatus == STATUS_Y && (nKind == 1 || nKind == 2);
    }
    EnableByte(nCoord, bCoord);
    EnableByte(nAnchor, bAnchor);
    if (!bLeft) {
        UpdateVarCombo(FALSE);
        return;
    }
    UpdateVarCombo(TRUE);
    // A system status takes the range and percent rule of the character
    // status at its position.
    const cStatusInfo& desc = g_CharaStatusTable.Get(nStatus);
    const int nRight = Byte(RIGHT_TYPE);
    if (nRight == OPERAND_CONSTANT) {
        m_vInt.At(EDIT_VALUE).m_Ctrl.SetRange(desc.m_nOperandMin, desc.m_nOperandMax);
    } else if (nRight == OPERAND_RANDOM) {
        m_vInt.At(EDIT_RAND_MIN).m_Ctrl.SetRange(desc.m_nOperandMin, desc.m_nOperandMax);
        m_vInt.At(EDIT_RAND_MAX).m_Ctrl.SetRange(desc.m_nOperandMin, desc.m_nOperandMax);
    }
    cCtrlCheck<char>& percent = m_vCheck.At(0).m_Ctrl;
    percent.Enable(desc.m_nSwitch1 != 0);
    if (!desc.m_nSwitch1) {
        CheckDlgButton(m_hWnd, IDC_CS_PERCENT, BST_UNCHECKED);
    }
    if (IsInitialised() && nStatus != m_nShownLeftStatus) {
        for (int n : { EDIT_VALUE, EDIT_RAND_MIN, EDIT_RAND_MAX }) {
            cCtrlEditVal<int>& edit = m_vInt.At(n).m_Ctrl;
            edit.SetValue(edit.GetValue());
        }
    }
    m_nShownLeftStatus = nStatus;
}

void cCondStatusDialog::Rename(BOOL bLeft)
{
    const int nScope = Byte(bLeft ? LEFT_SCOPE : RIGHT_SCOPE);
    cVector<cEdVarName>* lpNames = VarList(nScope);
    cCtrlCombo<short>& combo = m_vShortCombo.At(bLeft ? 0 : 1).m_Ctrl;
    const int nVar = combo.GetCurData();
    if (!lpNames) {
        return;
    }
    if (nVar <= 0 || nVar >= (int)lpNames->size()) {
        MessageBeep(MB_OK);
        return;
    }
    cString strName = (*lpNames)[nVar].m_strName;
    if (!InputText(this, &m_vButton.At(bLeft ? 0 : 1).m_Ctrl, "変数名の入力", strName, 12)) {
        return;
    }
    // Only the lines change here: the common names are saved when the editor
    // closes, the stage's with the stage.
    (*lpNames)[nVar].m_strName = strName;
    UpdateVarCombo(bLeft);
}

BOOL cCondStatusDialog::OnOwnCommand(WPARAM wParam)
{
    const WORD nId = LOWORD(wParam);
    if ((nId == IDC_CS_LEFT_RENAME || nId == IDC_CS_RIGHT_RENAME) && HIWORD(wParam) == BN_CLICKED) {
        Rename(nId == IDC_CS_LEFT_RENAME);
        return TRUE;
    }
    if ((nId == IDC_CS_LEFT_ITEM || nId == IDC_CS_RIGHT_ITEM) && HIWORD(wParam) == CBN_SELCHANGE) {
        OnStatusItemChanged(nId);
        return TRUE;
    }
    return FALSE;
}
