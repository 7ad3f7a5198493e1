#include "framework/Base.h"
#include "editor/flow/CondDialog.h"

#include "editor/data/Cond.h"
#include "editor/data/CondTables.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/EdStageParts.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/InputTextDialog.h"
#include "editor/flow/WordingTables.h"
#include "resources/editor/flow/FlowIds.h"

namespace {

// Gives a bound combo other lines and another first value, then shows the
// value, without writing the record (only OK does).
template <class T>
void Rebind(cDialog* lpDialog, cCtrlEntry<cCtrlCombo<T>>& entry, const cVector<cString>* lpLines, int nFirst,
            T value)
{
    entry.m_Param.lpNames = nullptr;
    entry.m_Param.lpNameVec = lpLines;
    entry.m_Param.nFirst = nFirst;
    entry.m_Ctrl.Attach(lpDialog, &entry.m_Param);
    entry.m_Ctrl.SetCurData(value);
}

void CopyTable(cVector<cString>& v, const cTextTable& table)
{
    v.clear();
    for (int i = 0; i < table.GetCount(); i++) {
        v.push_back(table[i]);
    }
}

} // namespace

void MakeVarNameLines(cVector<cString>& vLines, const cVector<cEdVarName>* lpNames)
{
    vLines.clear();
    for (int i = 1; lpNames && i < (int)lpNames->size(); i++) {
        cString line;
        line.Format("%03d %s", i, (*lpNames)[i].m_strName.c_str());
        vLines.push_back(line);
    }
}

void FillSubjectNames(cVector<cString>& vNames, BOOL bSystem)
{
    vNames.clear();
    const cFlowEditContext& c = FlowEditContext();
    const cTextTable* lpTable = nullptr;
    switch (c.m_nOpenWindow) {
    case DATA_WINDOW_BLOCK: lpTable = &g_HeroSubjectTable; break;
    case DATA_WINDOW_CHARA: lpTable = &g_StatusSubjectTable; break;
    case DATA_WINDOW_ITEM:
        lpTable = (c.m_nCurrentPage == 1 && c.m_bItemFlowsOpen) ? &g_StatusSubjectTable : &g_HeroSubjectTable;
        break;
    default: return;
    }
    CopyTable(vNames, *lpTable);
    if (bSystem) {
        vNames.push_back(g_StatusSubjectSysTable[5]);
    }
}

// --- the base ----------------------------------------------------------------

cCondDialog::cCondDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre)
    : cFlowDialog(nId, lpOwner, nKind, lpWindows, lpOwnerCtrl, bCentre), m_Target(target)
{
    SetLayout(0, 0, 0, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0);
}

void cCondDialog::OnInitDialog(WPARAM wParam, LPARAM lParam) { cDialog::OnInitDialog(wParam, lParam); }

void cCondDialog::AttachAll()
{
    AttachCtrls(m_vByte);
    AttachCtrls(m_vShortCombo);
    AttachCtrls(m_vInt);
    AttachCtrls(m_vShort);
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vButton);
}

void cCondDialog::FinishInit()
{
    UpdateCtrlState();
    SetInitialised(TRUE);
}

// --- kinds 1 and 2 -------------------------------------------------------------

cCondVarDialog::cCondVarDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCondDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cCond& c = Cond();
    if (m_Target.m_bNew) {
        c.m_sVarNo = 1;
    }
    MakeVarNameLines(m_vLines, Names());
    m_vShortCombo.resize(1);
    m_vShortCombo.At(0).m_Param.SetVec(IsCommon() ? IDC_COND_COMMON_VAR : IDC_COND_STAGE_VAR, &c.m_sVarNo, &m_vLines, 1);
    m_vInt.resize(1);
    m_vInt.At(0).m_Param.Set(IDC_COND_VALUE, &c.m_nValue, -999999, 999999, IDC_COND_VALUE_UD, 1);
    m_vByte.resize(1);
    m_vByte.At(0).m_Param.Set(IDC_COND_COMPARE, &c.m_cCompare, ComparisonWords(), 0);
    m_vButton.resize(1);
    m_vButton.At(0).m_Param.Set(IDC_COND_RENAME);
}

BOOL cCondVarDialog::IsCommon() const { return GetResourceId() == IDD_COND_COMMON_VAR; }

cVector<cEdVarName>* cCondVarDialog::Names() const
{
    return IsCommon() ? GetFlowProject().m_lpCommonVars : GetFlowProject().m_lpStageVars;
}

void cCondVarDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDialog::OnInitDialog(wParam, lParam);
    AttachAll();
    UpdateControls();
    FinishInit();
}

BOOL cCondVarDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) != IDC_COND_RENAME || HIWORD(wParam) != BN_CLICKED) {
        return FALSE;
    }
    RenameInCombo(this, &m_vButton.At(0).m_Ctrl, m_vShortCombo.At(0).m_Ctrl, m_vLines, IsCommon(), TRUE);
    return TRUE;
}

BOOL RenameVariable(cWindow* lpOwner, cControl* lpButton, int nVar, cVector<cString>& vLines, BOOL bCommon,
                    BOOL bSave)
{
    cVector<cEdVarName>* lpNames = bCommon ? GetFlowProject().m_lpCommonVars : GetFlowProject().m_lpStageVars;
    if (nVar <= 0 || !lpNames || nVar >= (int)lpNames->size()) {
        MessageBeep(MB_OK);
        return FALSE;
    }
    cString strName = (*lpNames)[nVar].m_strName;
    if (!InputText(lpOwner, lpButton, "変数名の入力", strName, 12)) {
        return FALSE;
    }
    (*lpNames)[nVar].m_strName = strName;
    MakeVarNameLines(vLines, lpNames);
    // The common names are the project's own file; the stage's go with the stage.
    if (bCommon && bSave) {
        SaveCommonVarNames();
    }
    return TRUE;
}

// --- kind 3 --------------------------------------------------------------------

cCondCharaVarDialog::cCondCharaVarDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                         cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCondDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cCond& c = Cond();
    if (m_Target.m_bNew) {
        c.m_sVarNo = 1;
    }
    m_vShortCombo.resize(1);
    m_vShortCombo.At(0).m_Param.Set(IDC_COND_CHARA_VAR, &c.m_sVarNo, CharaVarWords(), CHARA_VAR_FIRST);
    m_vInt.resize(1);
    m_vInt.At(0).m_Param.Set(IDC_COND_VALUE, &c.m_nValue, -999999, 999999, IDC_COND_VALUE_UD, 1);
    m_vByte.resize(1);
    m_vByte.At(0).m_Param.Set(IDC_COND_COMPARE, &c.m_cCompare, ComparisonWords(), 0);
}

void cCondCharaVarDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDialog::OnInitDialog(wParam, lParam);
    AttachAll();
    UpdateControls();
    FinishInit();
}

// --- kind 5 --------------------------------------------------------------------

namespace {

// The character states a condition offers start at "透明" (state 1).
const int FIRST_CHARA_STATE = 1;

const cStateInfo& StateOf(BOOL bSystem, int nState)
{
    return bSystem ? g_SystemStateTable.Get(nState) : g_CharaStateTable.Get(nState);
}

} // namespace

cCondStatus2Dialog::cCondStatus2Dialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                       cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCondDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (g_CharaStateTable.Get(FIRST_CHARA_STATE).m_vLabels.empty()) {
        InstallCharaStateLabels();
    }
    cCond& c = Cond();
    if (m_Target.m_bNew) {
        c.m_cLeftStatus = FIRST_CHARA_STATE;
    }
    FillSubjectNames(m_vSubjects, TRUE);
    m_bSystemShown = IsSystem(c.m_cLeftSubject);
    m_vByte.resize(3);
    m_vByte.At(0).m_Param.SetVec(IDC_COND_SUBJECT, &c.m_cLeftSubject, &m_vSubjects, 0);
    m_vByte.At(1).m_Param.SetVec(IDC_COND_ITEM, &c.m_cLeftStatus, &m_vStates, 0);
    m_vByte.At(2).m_Param.Set(IDC_COND_COMPARE, &c.m_cCompare, ComparisonWords(), 0);
    m_vShortCombo.resize(1);
    m_vShortCombo.At(0).m_Param.SetVec(IDC_COND_STATE_VALUE, &c.m_sVarNo, &m_vValues, 0);
}

void cCondStatus2Dialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDialog::OnInitDialog(wParam, lParam);
    AttachAll();
    UpdateControls();
    const cCond& c = Cond();
    ShowStates(m_bSystemShown, c.m_cLeftStatus);
    OnStateItemChanged(c.m_sVarNo, FALSE);
    FinishInit();
}

// The state combo with the states of a character or of the scrolling.
void cCondStatus2Dialog::ShowStates(BOOL bSystem, char cState)
{
    const cOptionTable<cStateInfo>& table = bSystem ? g_SystemStateTable : g_CharaStateTable;
    const int nFirst = bSystem ? 0 : FIRST_CHARA_STATE;
    m_vStates.clear();
    for (int i = nFirst; i < table.GetCount(); i++) {
        m_vStates.push_back(table[i].m_strName);
    }
    Rebind(this, m_vByte.At(1), &m_vStates, nFirst, cState);
}

// The value combo with the values of the chosen state; its value stays, or
// with bDefault becomes the state's default.
void cCondStatus2Dialog::OnStateItemChanged(short sValue, BOOL bDefault)
{
    const cStateInfo& state = StateOf(m_bSystemShown, m_vByte.At(1).m_Ctrl.GetCurData());
    m_vValues = state.m_vLabels;
    Rebind(this, m_vShortCombo.At(0), &m_vValues, state.m_nMin, bDefault ? (short)state.m_nDefault : sValue);
}

BOOL cCondStatus2Dialog::OnOwnCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != CBN_SELCHANGE) {
        return FALSE;
    }
    if (LOWORD(wParam) == IDC_COND_ITEM) {
        OnStateItemChanged(m_vShortCombo.At(0).m_Ctrl.GetCurData(), FALSE);
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_COND_SUBJECT && IsInitialised()) {
        const BOOL bSystem = IsSystem(m_vByte.At(0).m_Ctrl.GetCurData());
        if (bSystem != m_bSystemShown) {
            m_bSystemShown = bSystem;
            ShowStates(bSystem, (char)(bSystem ? 0 : FIRST_CHARA_STATE));
            OnStateItemChanged(0, TRUE);
        }
        return TRUE;
    }
    return FALSE;
}

// --- kind 6 --------------------------------------------------------------------

cCondStatus3Dialog::cCondStatus3Dialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                       cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCondDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cCond& c = Cond();
    FillSubjectNames(m_vSubjects, FALSE);
    m_vByte.resize(3);
    m_vByte.At(0).m_Param.SetVec(IDC_COND_SUBJECT, &c.m_cLeftSubject, &m_vSubjects, 0);
    m_vByte.At(1).m_Param.Set(IDC_COND_ITEM, &c.m_cLeftStatus, g_CharaSituationTable.GetRows(), 0);
    m_vByte.At(2).m_Param.Set(IDC_COND_COMPARE, &c.m_cCompare, TruthWords(), 0);
}

void cCondStatus3Dialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDialog::OnInitDialog(wParam, lParam);
    AttachAll();
    UpdateControls();
    FinishInit();
}

// --- kind 7 --------------------------------------------------------------------

cCondDistanceDialog::cCondDistanceDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                         cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCondDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    cCond& c = Cond();
    if (m_Target.m_bNew) {
        c.m_nValue = 10;
        c.m_sRightVarNo = 0;
        c.m_cRightType = 1;
        c.m_cRightSubject = 1;
    }
    m_vByte.resize(5);
    m_vByte.At(0).m_Param.Set(IDC_DIST_TARGET, &c.m_cLeftSubject, g_HeroSubjectTable.GetRows(), 0);
    m_vByte.At(1).m_Param.Set(IDC_DIST_KIND, &c.m_cDirection, g_DistDirectionTable.GetRows(), 0);
    m_vByte.At(2).m_Param.Set(IDC_DIST_INSIDE, &c.m_cCompare, g_DistInsideTable.GetRows(), 0);
    m_vByte.At(3).m_Param.Set(IDC_DIST_DISPLAY, &c.m_cLeftType, g_DistDisplayTable.GetRows(), 0);
    m_vByte.At(4).m_Param.Set(IDC_DIST_COLOR, &c.m_cLeftStatus, g_DistColorTable.GetRows(), 0);
    m_vInt.resize(1);
    m_vInt.At(0).m_Param.Set(IDC_DIST_VALUE, &c.m_nValue, 0, 40, IDC_DIST_VALUE_UD, 1);
    m_vShort.resize(1);
    m_vShort.At(0).m_Param.Set(IDC_DIST_DOTS, &c.m_sRightVarNo, (short)-15, (short)15, IDC_DIST_DOTS_UD, (short)1);
    m_vCheck.resize(2);
    m_vCheck.At(0).m_Param.Set(IDC_DIST_UNAPPEARED, &c.m_cRightType);
    m_vCheck.At(1).m_Param.Set(IDC_DIST_TRANSPARENT, &c.m_cRightSubject);
}

void cCondDistanceDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDialog::OnInitDialog(wParam, lParam);
    AttachAll();
    UpdateControls();
    FinishInit();
}

void cCondDistanceDialog::UpdateCtrlState()
{
    const BOOL bShown = m_vByte.At(3).m_Ctrl.GetCurData() != 0;
    m_vByte.At(4).m_Ctrl.Enable(bShown);
    m_vCheck.At(0).m_Ctrl.Enable(bShown);
    m_vCheck.At(1).m_Ctrl.Enable(bShown);
}
