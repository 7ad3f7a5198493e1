#include "framework/Base.h"
#include "editor/flow/CodeCmdDialogs.h"

#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdSystem.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/CodeCheck.h"
#include "editor/flow/CondDialog.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/WordingTables.h"
#include "resources/editor/flow/CodeIds.h"

namespace {

const int CODE_LENGTH = 100;
const int SCOPE_CHARA = 2;

void NewCommandRunsBeside(cEdFlowCmd& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 1;
}

const cVector<cArrangeParam>* SettingsOf(int nKind)
{
    if (g_ArrangeCatalogue.empty()) {
        BuildArrangeCatalogue();
    }
    return nKind >= 0 && nKind < (int)g_ArrangeCatalogue.size() ? &g_ArrangeCatalogue[nKind] : nullptr;
}

} // namespace

// --- kind 37 ----------------------------------------------------------------

cCmdCodeDialog::cCmdCodeDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        NewCommandRunsBeside(Cmd());
    }
    AppendParam(m_vEdit).Set(IDC_CD_TEXT, &Cmd().m_strText, CODE_LENGTH, FALSE);
    MakeVarNameLines(m_vCommonLines, GetFlowProject().m_lpCommonVars);
    MakeVarNameLines(m_vStageLines, GetFlowProject().m_lpStageVars);
    AppendParam(m_vVarCombo).SetVec(IDC_CD_COMMON_VAR, &m_nCommonVar, &m_vCommonLines, 1);
    AppendParam(m_vVarCombo).SetVec(IDC_CD_STAGE_VAR, &m_nStageVar, &m_vStageLines, 1);
    AppendParam(m_vButton).Set(IDC_CD_COMMON_RENAME);
    AppendParam(m_vButton).Set(IDC_CD_STAGE_RENAME);
}

void cCmdCodeDialog::AttachOwn()
{
    AttachCtrls(m_vEdit);
    AttachCtrls(m_vVarCombo);
}

BOOL cCmdCodeDialog::CheckOk()
{
    // The checker shows its own message; a refused line keeps the dialog.
    std::string strText;
    m_vEdit.At(0).m_Ctrl.GetText(strText);
    static const cEdSystem s_DefaultSystem;
    const cEdSystem* lpSystem = GetFlowProject().m_lpSystem;
    return CheckCode(strText.c_str(), lpSystem ? *lpSystem : s_DefaultSystem);
}

BOOL cCmdCodeDialog::OnOwnCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != BN_CLICKED) {
        return FALSE;
    }
    switch (LOWORD(wParam)) {
    case IDC_CD_COMMON_RENAME:
        RenameInCombo(this, &m_vButton.At(0).m_Ctrl, m_vVarCombo.At(0).m_Ctrl, m_vCommonLines, TRUE, TRUE);
        return TRUE;
    case IDC_CD_STAGE_RENAME:
        RenameInCombo(this, &m_vButton.At(1).m_Ctrl, m_vVarCombo.At(1).m_Ctrl, m_vStageLines, FALSE, FALSE);
        return TRUE;
    default:
        return FALSE;
    }
}

// --- kind 38 ----------------------------------------------------------------

cCmdArrangeDialog::cCmdArrangeDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                                     cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        NewCommandRunsBeside(Cmd());
        *P(0) = 2;
        *P(4) = 1;
    }
    for (int k = 1; k < CMD_KIND_COUNT; k++) {
        m_vKindNames.push_back(g_CmdKindTable[k].m_strName);
    }
    MakeVarNameLines(m_vCommonLines, GetFlowProject().m_lpCommonVars);
    MakeVarNameLines(m_vStageLines, GetFlowProject().m_lpStageVars);
    for (const cString* p = CharaVarWords(); p && !p->empty(); p++) {
        m_vCharaVars.push_back(*p);
    }
    RebuildParamList();
    m_lpVarLines = *P(3) == SCOPE_CHARA ? &m_vCharaVars : *P(3) == 1 ? &m_vStageLines : &m_vCommonLines;
    AppendParam(m_vIntCombo).SetVec(IDC_AR_KIND, P(0), &m_vKindNames, 1);
    AppendParam(m_vIntCombo).SetVec(IDC_AR_PARAM, P(1), &m_vParamNames, 0);
    AddCombo(m_vIntCombo, IDC_AR_OPERATOR, P(2), OperationWords(), 0);
    AddCombo(m_vIntCombo, IDC_AR_SCOPE, P(3), g_VarScopeTable.GetRows(), 0);
    AppendParam(m_vIntCombo).SetVec(IDC_AR_VAR, P(4), m_lpVarLines, 1);
    AppendParam(m_vButton).Set(IDC_AR_RENAME);
}

int cCmdArrangeDialog::ChosenKind() { return IsInitialised() ? ShownInt(IDC_AR_KIND) : *P(0); }

BOOL cCmdArrangeDialog::HasSettings(int nKind) const
{
    const cVector<cArrangeParam>* lpSettings = SettingsOf(nKind);
    return lpSettings && !lpSettings->empty();
}

void cCmdArrangeDialog::RebuildParamList()
{
    const int nKind = ChosenKind();
    m_vParamNames.clear();
    if (HasSettings(nKind)) {
        for (const cArrangeParam& param : *SettingsOf(nKind)) {
            m_vParamNames.push_back(param.m_strName);
        }
    } else {
        m_vParamNames.push_back(cString("×　非対応"));
    }
    if (IsInitialised()) {
        if (cCtrlCombo<int>* lpParam = FindCtrl(m_vIntCombo, IDC_AR_PARAM)) {
            lpParam->SetStrVec(&m_vParamNames);
        }
    }
}

void cCmdArrangeDialog::UpdateVarControls()
{
    if (!HasSettings(ChosenKind())) {
        for (WORD nId : { IDC_AR_SCOPE, IDC_AR_VAR, IDC_AR_OPERATOR, IDC_AR_RENAME }) {
            EnableItem(nId, FALSE);
        }
        return;
    }
    for (WORD nId : { IDC_AR_SCOPE, IDC_AR_VAR, IDC_AR_OPERATOR }) {
        EnableItem(nId, TRUE);
    }
    const int nScope = ShownInt(IDC_AR_SCOPE);
    const cVector<cString>* lpLines =
        nScope == SCOPE_CHARA ? &m_vCharaVars : nScope == 1 ? &m_vStageLines : &m_vCommonLines;
    EnableItem(IDC_AR_RENAME, nScope != SCOPE_CHARA);
    cCtrlCombo<int>* lpVar = FindCtrl(m_vIntCombo, IDC_AR_VAR);
    if (lpVar && lpLines != m_lpVarLines) {
        m_lpVarLines = lpLines;
        lpVar->SetStrVec(lpLines);
    }
}

void cCmdArrangeDialog::UpdateCtrlState()
{
    RebuildParamList();
    UpdateVarControls();
}

BOOL cCmdArrangeDialog::OnOwnCommand(WPARAM wParam)
{
    if (LOWORD(wParam) != IDC_AR_RENAME) {
        return FALSE;
    }
    if (HIWORD(wParam) != BN_CLICKED) {
        return TRUE;
    }
    cCtrlCombo<int>* lpVar = FindCtrl(m_vIntCombo, IDC_AR_VAR);
    const int nScope = ShownInt(IDC_AR_SCOPE);
    if (!lpVar) {
        return TRUE;
    }
    if (lpVar->GetCurData() <= 0) {
        MessageBeep(MB_OK);
        return TRUE;
    }
    if (nScope == 0 || nScope == 1) {
        RenameInCombo(this, FindCtrl(m_vButton, IDC_AR_RENAME), *lpVar, nScope == 0 ? m_vCommonLines : m_vStageLines,
                      nScope == 0, FALSE);
    }
    return TRUE;
}

// --- kind 39 ----------------------------------------------------------------

cCmdLoopDialog::cCmdLoopDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cCmdParamDialog(nId, lpOwner, nKind, target, lpWindows, lpOwnerCtrl, bCentre)
{
    if (m_Target.m_bNew) {
        NewCommandRunsBeside(Cmd());
        *P(0) = 2;
        *P(1) = 1;
    }
    AddEdit(m_vInt, IDC_LP_COUNT, P(1), 1, 999, IDC_LP_COUNT_UD);
    AddEdit(m_vInt, IDC_LP_TIMES, P(0), 1, 99, IDC_LP_TIMES_UD);
}
