#include "framework/Base.h"
#include "editor/database/CharaFlowPage.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/FlowTables.h"
#include "editor/data/OptionTables.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/DataContext.h"
#include "editor/database/FlowLines.h"
#include "editor/database/ListCommands.h"
#include "editor/database/ListPopup.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/CondKindDialog.h"
#include "editor/flow/CondLine.h"
#include "editor/flow/FlowChangeDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/KeyCondDialog.h"
#include "framework/CtrlEdit.h"
#include "framework/Report.h"
#include "resources/editor/database/CharaFlowIds.h"

#include <memory>
#include <new>

namespace {

const int MAX_FLOWS = 999;
const int MAX_CONDS = 99;
const int MAX_KEY_CONDS = 99;
const int MAX_CMDS = 999;
const int MEMO_BYTES = 200;
const int FLOW_PAGE = 3;
// The flows' inheritance flag.
const int FLOW_FLAG = CHARA_GROUP_FLOWS;

const std::vector<INHERITGROUP> s_Groups = {
    { IDC_CF_INHERIT, FLOW_FLAG,
      { IDC_CF_FLOW_INSERT, IDC_CF_FLOW_DELETE, IDC_CF_FLOWS, IDC_CF_MEMO, IDC_CF_TIMING, IDC_CF_TARGET_SET,
        IDC_CF_TARGET_NO, IDC_CF_GROUP, IDC_CF_ID, IDC_CF_TEST_ONLY, IDC_CF_COND_INSERT, IDC_CF_COND_EDIT,
        IDC_CF_COND_DELETE, IDC_CF_CONDS, IDC_CF_JUDGE, IDC_CF_ONCE, IDC_CF_KEY_INSERT, IDC_CF_KEY_EDIT,
        IDC_CF_KEY_DELETE, IDC_CF_KEYS, IDC_CF_KEY_EASE, IDC_CF_KEY_REPEAT, IDC_CF_CMD_INSERT, IDC_CF_CMD_EDIT,
        IDC_CF_CMD_DELETE, IDC_CF_CMDS } },
};

// The timings whose character may become a target.
BOOL TimingHasTarget(int nTiming)
{
    switch (nTiming) {
    case 1: case 3: case 6: case 9: case 18: case 19: case 20: case 22: case 24: return TRUE;
    default: return FALSE;
    }
}

const char* TimingNote(int nTiming)
{
    switch (nTiming) {
    case 5: return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
    case 25: return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
    default: return " ";
    }
}

const LISTBUTTONS s_CondButtons = { IDC_CF_CONDS, IDC_CF_COND_INSERT, IDC_CF_COND_EDIT, IDC_CF_COND_DELETE };
const LISTBUTTONS s_KeyButtons = { IDC_CF_KEYS, IDC_CF_KEY_INSERT, IDC_CF_KEY_EDIT, IDC_CF_KEY_DELETE };
const LISTBUTTONS s_CmdButtons = { IDC_CF_CMDS, IDC_CF_CMD_INSERT, IDC_CF_CMD_EDIT, IDC_CF_CMD_DELETE };

} // namespace

class cCharaFlowPage::cTables : public cCharaPageTables {
public:
    void Attach(cDialog* lpDialog) override
    {
        // The flow list first: a refresh shows the rows before the fields.
        lpDialog->AttachCtrl(m_Flows);
        cCharaPageTables::Attach(lpDialog);
        lpDialog->AttachCtrls(m_vCombo);
        lpDialog->AttachCtrls(m_vEdit);
        lpDialog->AttachCtrls(m_vChar);
        lpDialog->AttachCtrls(m_vCheck);
        lpDialog->AttachCtrls(m_vButtons);
        lpDialog->AttachCtrl(m_Conds);
        lpDialog->AttachCtrl(m_Keys);
        lpDialog->AttachCtrl(m_Cmds);
        BindListKeys(m_Flows.m_Ctrl, m_bKeysLoaded, g_FlowListKeys);
        BindListKeys(m_Conds.m_Ctrl, m_bKeysLoaded, g_CondListKeys);
        BindListKeys(m_Keys.m_Ctrl, m_bKeysLoaded, g_KeyCondListKeys);
        BindListKeys(m_Cmds.m_Ctrl, m_bKeysLoaded, g_CmdListKeys);
    }
    // The rebuilt lists keep the clipboards of the ones they replace.
    void TakeClipboards(const cTables& old)
    {
        m_Flows.m_Ctrl.SetClipboard(old.m_Flows.m_Ctrl.GetClipboard());
        m_Conds.m_Ctrl.SetClipboard(old.m_Conds.m_Ctrl.GetClipboard());
        m_Keys.m_Ctrl.SetClipboard(old.m_Keys.m_Ctrl.GetClipboard());
        m_Cmds.m_Ctrl.SetClipboard(old.m_Cmds.m_Ctrl.GetClipboard());
    }

    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlEditVal<char>>> m_vChar;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vCheck;
    cVector<cCtrlEntry<cCtrlButton>> m_vButtons;
    cCtrlEntry<cCtrlList<cEdFlow>> m_Flows;
    cCtrlEntry<cCtrlList<cCond>> m_Conds;
    cCtrlEntry<cCtrlList<cKeyCond>> m_Keys;
    cCtrlEntry<cCtrlList<cEdFlowCmd>> m_Cmds;
    BOOL m_bKeysLoaded = FALSE;
};

cCharaFlowPage::cCharaFlowPage(int nPage, cWindowList* lpWindowList)
    : cCharaPageOf(IDD_CHARA_FLOW, nPage, s_Groups, lpWindowList)
{
    m_lpTables = MakeTables();
}

cCharaFlowPage::cCharaFlowPage(cWindow* lpOwner, cWindowList* lpWindowList)
    : cCharaPageOf(IDD_CHARA_FLOW, FLOW_PAGE, s_Groups, lpOwner, lpWindowList)
{
    if (g_lpFlowChangeFlows) {
        m_Work.m_vFlow = *g_lpFlowChangeFlows;
    }
    PrepareCharaRecord(m_Work);
    if (g_nFlowChangeOp == FLOW_CHANGE_REPLACE) {
        m_nFixedId = g_nFlowChangeId;
        FixFlowIds();
    }
    m_lpTables = MakeTables();
}

cCharaFlowPage::~cCharaFlowPage()
{
    cFlowEditContext& context = FlowEditContext();
    if (context.m_lpFlowCondList == GetCondList()) {
        context.m_lpFlowCondList = nullptr;
    }
    if (context.m_lpCmdList == GetCmdList()) {
        context.m_lpCmdList = nullptr;
    }
}

cCtrlList<cEdFlow>* cCharaFlowPage::GetFlowList() const
{
    cTables* lpTables = static_cast<cTables*>(m_lpTables.get());
    return lpTables ? &lpTables->m_Flows.m_Ctrl : nullptr;
}

cCtrlList<cCond>* cCharaFlowPage::GetCondList() const
{
    cTables* lpTables = static_cast<cTables*>(m_lpTables.get());
    return lpTables ? &lpTables->m_Conds.m_Ctrl : nullptr;
}

cCtrlList<cKeyCond>* cCharaFlowPage::GetKeyList() const
{
    cTables* lpTables = static_cast<cTables*>(m_lpTables.get());
    return lpTables ? &lpTables->m_Keys.m_Ctrl : nullptr;
}

cCtrlList<cEdFlowCmd>* cCharaFlowPage::GetCmdList() const
{
    cTables* lpTables = static_cast<cTables*>(m_lpTables.get());
    return lpTables ? &lpTables->m_Cmds.m_Ctrl : nullptr;
}

cCtrlListBase* cCharaFlowPage::GetCurrentList() const
{
    return GetFlowList();
}

std::unique_ptr<cCharaPageTables> cCharaFlowPage::MakeTables()
{
    std::unique_ptr<cTables> lpTables(new cTables);
    cTables& t = *lpTables;
    FillBase(t, { IDC_PREVIEW });
    // A rebinding of the open page stays on the flow it showed (the other
    // pages' changes come over at every change of tab); else the first.
    cTables* lpOld = static_cast<cTables*>(m_lpTables.get());
    m_nKeptFlow = lpOld && HasWindow() ? lpOld->m_Flows.m_Ctrl.GetCurDataIndex() : -1;
    if (m_nKeptFlow < 0 || m_nKeptFlow >= (int)m_Work.m_vFlow.size()) {
        m_nKeptFlow = -1;
    }
    m_CurFlow = m_Work.m_vFlow.empty() ? cEdFlow() : m_Work.m_vFlow[m_nKeptFlow < 0 ? 0 : m_nKeptFlow];
    t.m_vCombo.resize(5);
    t.m_vCombo.At(0).m_Param.Set(IDC_CF_ID, &m_CurFlow.m_nId, g_FlowIdTable, 0);
    t.m_vCombo.At(1).m_Param.Set(IDC_CF_GROUP, &m_CurFlow.m_nGroup, g_FlowGroupTable, 0);
    t.m_vCombo.At(2).m_Param.Set(IDC_CF_TIMING, &m_CurFlow.m_nTrigger, g_TriggerTable, 0);
    t.m_vCombo.At(3).m_Param.Set(IDC_CF_JUDGE, &m_CurFlow.m_nJudge, g_JudgeTable.GetRows(), 0);
    t.m_vCombo.At(4).m_Param.Set(IDC_CF_TARGET_NO, &m_CurFlow.m_nTargetSlot, g_TargetSlotTable.GetRows(), 0);
    t.m_vEdit.resize(1);
    t.m_vEdit.At(0).m_Param.Set(IDC_CF_MEMO, &m_CurFlow.m_strMemo, MEMO_BYTES, FALSE);
    t.m_vChar.resize(1);
    t.m_vChar.At(0).m_Param.Set(IDC_CF_KEY_EASE, &m_CurFlow.m_nKeyEase, 0, 15, IDC_CF_KEY_EASE_SPIN, 1);
    t.m_vCheck.resize(4);
    t.m_vCheck.At(0).m_Param.Set(IDC_CF_TEST_ONLY, &m_CurFlow.m_bTestPlayOnly);
    t.m_vCheck.At(1).m_Param.Set(IDC_CF_ONCE, &m_CurFlow.m_bLatch);
    t.m_vCheck.At(2).m_Param.Set(IDC_CF_TARGET_SET, &m_CurFlow.m_bTargetFromTrigger);
    t.m_vCheck.At(3).m_Param.Set(IDC_CF_KEY_REPEAT, &m_CurFlow.m_bRepeatWhileHeld);
    const WORD anButtons[] = { IDC_CF_FLOW_INSERT, IDC_CF_FLOW_DELETE, IDC_CF_COND_INSERT, IDC_CF_COND_EDIT,
                               IDC_CF_COND_DELETE, IDC_CF_KEY_INSERT, IDC_CF_KEY_EDIT, IDC_CF_KEY_DELETE,
                               IDC_CF_CMD_INSERT, IDC_CF_CMD_EDIT, IDC_CF_CMD_DELETE, IDC_CF_OK,
                               IDC_CF_CANCEL, IDC_CF_TEST };
    t.m_vButtons.resize(sizeof(anButtons) / sizeof(anButtons[0]));
    for (size_t i = 0; i < t.m_vButtons.size(); i++) {
        t.m_vButtons.At(i).m_Param.Set(anButtons[i]);
    }
    t.m_vStatic.resize(t.m_vStatic.size() + 1);
    t.m_vStatic.At(t.m_vStatic.size() - 1).m_Param.Set(IDC_CF_TIMING_NOTE);
    t.m_Flows.m_Param.Set(IDC_CF_FLOWS, nullptr, &m_Work.m_vFlow, &m_CurFlow, TRUE, FlowRowText, TRUE, 1, MAX_FLOWS,
                          0, TRUE, FALSE);
    t.m_Conds.m_Param.Set(IDC_CF_CONDS, nullptr, &m_CurFlow.m_vecCond, nullptr, TRUE, CondRowText, FALSE, 0,
                          MAX_CONDS, 0, TRUE, FALSE);
    t.m_Keys.m_Param.Set(IDC_CF_KEYS, nullptr, &m_CurFlow.m_vecKeyCond, nullptr, TRUE, KeyCondRowText, FALSE, 0,
                         MAX_KEY_CONDS, 0, TRUE, FALSE);
    t.m_Cmds.m_Param.Set(IDC_CF_CMDS, nullptr, &m_CurFlow.m_vecCmd, nullptr, TRUE, CmdRowText, FALSE, 0, MAX_CMDS, 0,
                         TRUE, FALSE);
    if (lpOld) {
        t.TakeClipboards(*lpOld);
        t.m_bKeysLoaded = lpOld->m_bKeysLoaded || HasWindow();
    }
    return lpTables;
}

void cCharaFlowPage::PublishLists()
{
    cFlowEditContext& context = FlowEditContext();
    if (!IsModalRole()) {
        // Nested, the item window stays the open one.
        context.m_nOpenWindow = DATA_WINDOW_CHARA;
        context.m_nCurrentPage = FLOW_PAGE;
    }
    context.m_lpFlowCondList = GetCondList();
    context.m_lpCmdList = GetCmdList();
}

void cCharaFlowPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnInitDialog(wParam, lParam);
    cTables* lpTables = static_cast<cTables*>(m_lpTables.get());
    lpTables->m_bKeysLoaded = TRUE;
    lpTables->m_Flows.m_Ctrl.SetClipboard(g_vFlowClip);
    lpTables->m_Conds.m_Ctrl.SetClipboard(g_vFlowCondClip);
    lpTables->m_Keys.m_Ctrl.SetClipboard(g_vKeyCondClip);
    lpTables->m_Cmds.m_Ctrl.SetClipboard(g_vCmdClip);
    ShowWindow(GetDlgItem(m_hWnd, IDC_CF_TEST), SW_HIDE);
    if (IsModalRole()) {
        InitNestedRole();
    } else {
        // In the window the page's own buttons are the sheet's.
        for (WORD nId : { IDC_CF_OK, IDC_CF_CANCEL }) {
            ShowWindow(GetDlgItem(m_hWnd, nId), SW_HIDE);
        }
    }
    lpTables->m_Flows.m_Ctrl.SelectOnly(0, TRUE);
    LoadFlow();
    PublishLists();
}

void cCharaFlowPage::InitNestedRole()
{
    SetWindowTextA(m_hWnd, "フローデータ");
    // The lists the item window published come back when the page goes.
    const cFlowEditContext& context = FlowEditContext();
    m_lpOuterCondList = context.m_lpFlowCondList;
    m_lpOuterCmdList = context.m_lpCmdList;
    for (WORD nId : { IDC_PREVIEW, IDC_CF_INHERIT }) {
        cControl* lpCtrl = FindId(nId);
        if (lpCtrl) {
            lpCtrl->Show(FALSE);
        }
    }
}

BOOL cCharaFlowPage::FixFlowIds()
{
    if (m_nFixedId < 0) {
        return FALSE;
    }
    BOOL bChanged = FALSE;
    for (cEdFlow& flow : m_Work.m_vFlow) {
        if (flow.m_nId != (char)m_nFixedId) {
            flow.m_nId = (char)m_nFixedId;
            bChanged = TRUE;
        }
    }
    m_CurFlow.m_nId = (char)m_nFixedId;
    return bChanged;
}

BOOL cCharaFlowPage::OnNestedEnd(WORD nId, WORD nCode)
{
    if (!IsModalRole() || nCode != BN_CLICKED || (nId != IDC_CF_OK && nId != IDC_CF_CANCEL)) {
        return FALSE;
    }
    if (nId == IDC_CF_CANCEL) {
        End(0);
        return TRUE;
    }
    ApplyControls();
    StoreFlow();
    if (g_lpFlowChangeFlows) {
        *g_lpFlowChangeFlows = m_Work.m_vFlow;
    }
    End(1);
    return TRUE;
}

void cCharaFlowPage::SaveClipboards()
{
    cTables* lpTables = static_cast<cTables*>(m_lpTables.get());
    if (!lpTables) {
        return;
    }
    g_vFlowClip = lpTables->m_Flows.m_Ctrl.GetClipboard();
    g_vFlowCondClip = lpTables->m_Conds.m_Ctrl.GetClipboard();
    g_vKeyCondClip = lpTables->m_Keys.m_Ctrl.GetClipboard();
    g_vCmdClip = lpTables->m_Cmds.m_Ctrl.GetClipboard();
}

void cCharaFlowPage::LoadFlow()
{
    cTables* lpTables = static_cast<cTables*>(m_lpTables.get());
    if (!lpTables || !HasWindow()) {
        return;
    }
    if (FixFlowIds()) {
        // An inserted or pasted flow takes the fixed ID too.
        lpTables->m_Flows.m_Ctrl.Refill();
    }
    lpTables->m_Flows.m_Ctrl.LoadCurrent();
    UpdateControlsExcept(&lpTables->m_Flows.m_Ctrl);
    lpTables->m_Conds.m_Ctrl.SelectOnly(0, TRUE);
    lpTables->m_Keys.m_Ctrl.SelectOnly(0, TRUE);
    lpTables->m_Cmds.m_Ctrl.SelectOnly(0, TRUE);
    RefreshStates();
}

// The inherited flows replaced the list under the flow being shown: it is
// taken again from its row (the first when the new list is shorter), so the
// stale copy is neither shown nor written over the inherited one.
void cCharaFlowPage::OnWorkReplaced()
{
    cCtrlList<cEdFlow>* lpFlows = GetFlowList();
    if (!lpFlows || !HasWindow()) {
        return;
    }
    lpFlows->SyncCount();
    int nIndex = lpFlows->GetCurDataIndex();
    if (nIndex < 0 || nIndex >= (int)m_Work.m_vFlow.size()) {
        lpFlows->SelectOnly(0, FALSE);
    }
    lpFlows->LoadCurrent();
}

void cCharaFlowPage::OnRecordBound()
{
    cCtrlList<cEdFlow>* lpFlows = GetFlowList();
    if (lpFlows && m_nKeptFlow > 0) {
        lpFlows->SelectOnly(m_nKeptFlow, FALSE);
        LoadFlow();
    }
    m_nKeptFlow = -1;
}

void cCharaFlowPage::StoreFlow()
{
    cCtrlList<cEdFlow>* lpFlows = GetFlowList();
    if (lpFlows) {
        lpFlows->StoreCurrent();
    }
}

void cCharaFlowPage::RunStatePass()
{
    cTables* lpTables = static_cast<cTables*>(m_lpTables.get());
    if (!lpTables || !HasWindow()) {
        return;
    }
    int nTiming = lpTables->m_vCombo.At(2).m_Ctrl.GetCurData();
    SetDlgItemTextA(m_hWnd, IDC_CF_TIMING_NOTE, TimingNote(nTiming));
    if (m_nFixedId >= 0) {
        EnableId(IDC_CF_ID, FALSE);
    }
    if (IsDlgButtonChecked(m_hWnd, IDC_CF_INHERIT) == BST_CHECKED) {
        return;
    }
    cCtrlCombo<char>& group = lpTables->m_vCombo.At(1).m_Ctrl;
    if (nTiming != 0 && m_CurFlow.m_nGroup != 0) {
        // Only a flow that always runs belongs to a group.
        m_CurFlow.m_nGroup = 0;
        group.DataToControl();
        StoreFlow();
    }
    EnableId(IDC_CF_GROUP, nTiming == 0);
    BOOL bTarget = TimingHasTarget(nTiming);
    if (!bTarget && m_CurFlow.m_bTargetFromTrigger) {
        m_CurFlow.m_bTargetFromTrigger = 0;
        CheckDlgButton(m_hWnd, IDC_CF_TARGET_SET, BST_UNCHECKED);
        StoreFlow();
    }
    EnableId(IDC_CF_TARGET_SET, bTarget);
    EnableId(IDC_CF_TARGET_NO, bTarget && IsDlgButtonChecked(m_hWnd, IDC_CF_TARGET_SET) == BST_CHECKED);
}

BOOL cCharaFlowPage::OnFlowListCommand(WORD nId, WORD nCode)
{
    cCtrlList<cEdFlow>& list = *GetFlowList();
    if (nId == IDC_CF_FLOWS && nCode == LBN_SELCHANGE) {
        list.OnSelChange();
        LoadFlow();
        return TRUE;
    }
    if (nId == IDC_CF_FLOW_INSERT && nCode == BN_CLICKED) {
        if (list.InsertNew()) {
            list.LoadCurrent();
        }
        LoadFlow();
        return TRUE;
    }
    if (nId == IDC_CF_FLOW_DELETE && nCode == BN_CLICKED) {
        list.Delete(-1, FALSE);
        LoadFlow();
        return TRUE;
    }
    BOOL bPaste = IsListPaste(list, nId);
    const int nFlowsBefore = (int)m_Work.m_vFlow.size();
    if (list.OnAccelCommand(MAKEWPARAM(nId, nCode)) || list.OnMenuCommand(MAKEWPARAM(nId, nCode))) {
        if (bPaste) {
            CheckPastedPaletteRefs(list, m_Work.m_vFlow, nFlowsBefore);
        }
        list.Refill();
        LoadFlow();
        return TRUE;
    }
    return FALSE;
}

BOOL cCharaFlowPage::OnCondCommand(WORD nId, WORD nCode)
{
    cCtrlList<cCond>& list = *GetCondList();
    int nResult = RunListCommand(
        list, s_CondButtons, nId, nCode,
        [&] {
            PublishLists();
            EditCondition(list, m_lpWindowList, COND_USE_FLOW);
        },
        [&] {
            PublishLists();
            InsertCondition(list, m_lpWindowList, COND_USE_FLOW);
        });
    if (nResult == LIST_COMMAND_EDITED) {
        StoreFlow();
    }
    return nResult != LIST_COMMAND_NONE;
}

BOOL cCharaFlowPage::OnKeyCommand(WORD nId, WORD nCode)
{
    cCtrlList<cKeyCond>& list = *GetKeyList();
    int nResult = RunListCommand(
        list, s_KeyButtons, nId, nCode, [&] { EditKeyCond(list, m_lpWindowList); },
        [&] { InsertKeyCond(list, m_lpWindowList); });
    if (nResult == LIST_COMMAND_EDITED) {
        StoreFlow();
    }
    return nResult != LIST_COMMAND_NONE;
}

BOOL cCharaFlowPage::OnCmdCommand(WORD nId, WORD nCode)
{
    cCtrlList<cEdFlowCmd>& list = *GetCmdList();
    BOOL bPaste = IsListPaste(list, nId);
    int nResult = RunListCommand(
        list, s_CmdButtons, nId, nCode,
        [&] {
            PublishLists();
            EditCommand(list, m_lpWindowList);
        },
        [&] {
            // Only with a selected row (the append row counts).
            if (list.GetCurSel() >= 0) {
                PublishLists();
                InsertCommand(list, m_lpWindowList);
            }
        });
    if (nResult != LIST_COMMAND_EDITED) {
        return nResult != LIST_COMMAND_NONE;
    }
    if (bPaste) {
        // Pasted palette numbers past this stage's palettes are reset.
        cEdFlowCmd* lpCmd = list.GetCurRecord();
        if (lpCmd) {
            lpCmd->CheckPaletteRefs();
        }
        m_CurFlow.CheckPaletteRefs();
    }
    StoreFlow();
    return TRUE;
}

void cCharaFlowPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (!GetFlowList() || OnNestedEnd(nId, nCode)) {
        return;
    }
    if (OnFlowListCommand(nId, nCode) || OnCondCommand(nId, nCode) || OnKeyCommand(nId, nCode)
        || OnCmdCommand(nId, nCode)) {
        RefreshStates();
        return;
    }
    if ((nId == IDC_CF_TIMING && nCode == CBN_SELCHANGE) || (nId == IDC_CF_TARGET_SET && nCode == BN_CLICKED)) {
        // The new value first, so the rules see it.
        ApplyControls();
        StoreFlow();
        RunStatePass();
    }
}

LRESULT cCharaFlowPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CONTEXTMENU && m_bInitialised && GetFlowList()) {
        cCtrlListBase* lpLists[] = { GetFlowList(), GetCondList(), GetKeyList(), GetCmdList() };
        for (cCtrlListBase* lpList : lpLists) {
            if (IsWindowEnabled(lpList->GetHandle()) && ShowListPopup(*lpList, hWnd, wParam, lParam)) {
                return TRUE;
            }
        }
    }
    if (uMsg == WM_DESTROY) {
        SaveClipboards();
        cFlowEditContext& context = FlowEditContext();
        if (context.m_lpCmdList == GetCmdList()) {
            context.m_lpCmdList = m_lpOuterCmdList;
            context.m_lpFlowCondList = m_lpOuterCondList;
        }
    }
    if (uMsg == WM_NOTIFY && m_bInitialised && ((const NMHDR*)lParam)->code == PSN_SETACTIVE) {
        PublishLists();
    }
    LRESULT nResult = cCharaPage::WindowProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NOTIFY && m_bInitialised && ((const NMHDR*)lParam)->code == PSN_SETACTIVE) {
        // The refreshed copy's rows, on its first flow.
        LoadFlow();
    }
    return nResult;
}

int RunNestedFlowPage(cWindow* lpOwner, cWindowList* lpWindowList)
{
    std::unique_ptr<cCharaFlowPage> lpPage(new (std::nothrow) cCharaFlowPage(lpOwner, lpWindowList));
    if (!lpPage) {
        OutOfMemory();
        return 0;
    }
    return (int)lpPage->DoModal(0);
}

void InstallNestedFlowPage()
{
    g_lpfnRunNestedFlowPage = RunNestedFlowPage;
}
