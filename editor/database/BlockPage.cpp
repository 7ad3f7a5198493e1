#include "framework/Base.h"
#include "editor/database/BlockPage.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/controls/PageCommand.h"
#include "editor/data/Database.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/EdStage.h"
#include "editor/database/AppearCondList.h"
#include "editor/database/BasicPageTables.h"
#include "editor/database/DataContext.h"
#include "editor/database/DatabaseNames.h"
#include "editor/database/GraphicDialog.h"
#include "editor/database/GraphicRules.h"
#include "editor/database/ListPopup.h"
#include "editor/database/ObjectPage.h"
#include "editor/database/PageControls.h"
#include "editor/flow/CondLine.h"
#include "editor/flow/FlowEditContext.h"
#include "framework/CtrlEdit.h"
#include "framework/PropSheet.h"
#include "resources/editor/database/BlockDataIds.h"

#include <prsht.h>

cBlockPage* cBlockPage::s_lpInstance = nullptr;

namespace {

const int MAX_APPEAR_CONDS = 99;
const int NAME_BYTES = 20;

struct BLOCKGROUP {
    WORD nCheckId;
    std::vector<WORD> vCtrlIds;
};
// Group i is flag i of the inheritance flags.
const std::vector<BLOCKGROUP> s_Groups = {
    { IDC_INHERIT_1, { IDC_BK_NAME } },
    { IDC_INHERIT_2, { IDC_BK_CONDS, IDC_BK_INSERT, IDC_BK_EDIT, IDC_BK_DELETE, IDC_BK_JUDGE, IDC_BK_ONCE } },
    { IDC_INHERIT_3, { IDC_BK_SHEET, IDC_BK_GRAPHIC, IDC_BK_GRAPHIC_LIST, IDC_BK_FRAME } },
    { IDC_INHERIT_4, { IDC_BK_FRONT } },
    { IDC_INHERIT_5, { IDC_BK_TRANSPARENT } },
    { IDC_INHERIT_6, { IDC_BK_MARK, IDC_BK_MARK_NO, IDC_BK_MARK_LIST } },
    { IDC_INHERIT_7, { IDC_BK_TYPE } },
    { IDC_INHERIT_8, { IDC_BK_FORCE } },
    { IDC_INHERIT_9, { IDC_BK_ACTION, IDC_BK_ACTION_X } },
    { IDC_INHERIT_10, { IDC_BK_ITEM_SOURCE, IDC_BK_ITEM_ENTRY } },
    { IDC_INHERIT_11, { IDC_BK_SUMMON_LOCK } },
};

// An action's range of X and the X it takes when it is chosen.
struct ACTIONRANGE {
    int nMin;
    int nMax;
    int nOnChange;
};
const ACTIONRANGE s_Actions[] = {
    { 0, 0, 0 }, { 1, 20, 7 }, { 0, 0, 0 }, { 0, 500, 200 }, { 1, 200, 30 }, { 1, 200, 30 },
};

cVector<cEdBlock>* BlockList(int nSrcKind)
{
    if (nSrcKind == SRC_STAGE) {
        const DATAEDITORPROJECT& project = GetDataEditorProject();
        return project.lpStage ? &project.lpStage->m_vBlockPalette : nullptr;
    }
    return nSrcKind == SRC_COMMON ? GetPaletteLists(SRC_COMMON).m_lpBlocks : nullptr;
}

cVector<cEdItem>* ItemList(int nSrcKind)
{
    if (nSrcKind == SRC_STAGE) {
        const DATAEDITORPROJECT& project = GetDataEditorProject();
        return project.lpStage ? &project.lpStage->m_vItemPalette : nullptr;
    }
    return nSrcKind == SRC_COMMON ? GetPaletteLists(SRC_COMMON).m_lpItems : nullptr;
}

} // namespace

void PrepareBlockRecord(cEdBlock& block)
{
    if (block.m_bbInherit.size() < (size_t)BLOCK_GROUP_COUNT) {
        block.m_bbInherit.resize(BLOCK_GROUP_COUNT, 0);
    }
}

// The basic tables with the lines of the carried item's entries.
class cBlockPage::cTables : public cBasicPageTables {
public:
    cVector<cString> m_vItemNames;
};

cBlockPage::cBlockPage(cWindowList* lpWindowList)
    : cDialog(IDD_BLOCK_PAGE, nullptr, WINDOW_KIND_PAGE, lpWindowList), m_nLastAction(-1), m_nLastActionIndex(-1)
{
    s_lpInstance = this;
    SetProcedure((WNDPROC)StaticWndProc);
    if (g_lpEditBlock) {
        PrepareBlockRecord(*g_lpEditBlock);
    }
    cVector<cEdBlock>* lpPalette = nullptr;
    if (g_nEditKind == EDIT_KIND_STAGE) {
        lpPalette = BlockList(SRC_STAGE);
    } else if (g_nEditKind == EDIT_KIND_COMMON) {
        lpPalette = BlockList(SRC_COMMON);
    }
    if (lpPalette) {
        m_vPaletteCopy = *lpPalette;
        for (cEdBlock& block : m_vPaletteCopy) {
            PrepareBlockRecord(block);
        }
        if (g_nEditIndex >= 0 && g_nEditIndex < (int)m_vPaletteCopy.size()) {
            // The window edits the entry of the copy from now on.
            g_lpEditBlock = &m_vPaletteCopy.At(g_nEditIndex);
        }
    }
    if (g_lpEditBlock) {
        m_Work = *g_lpEditBlock;
    }
    PrepareBlockRecord(m_Work);
    m_lpTables = MakeTables();
}

cBlockPage::~cBlockPage()
{
    // The tables withdraw what the window published.
    CloseModeless();
    if (s_lpInstance == this) {
        s_lpInstance = nullptr;
    }
}

INT_PTR CALLBACK cBlockPage::StaticWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return s_lpInstance ? cDialog::PageProc(hWnd, uMsg, wParam, lParam) : FALSE;
}

cCtrlList<cCond>* cBlockPage::GetCondList() const
{
    return m_lpTables ? &m_lpTables->m_Conds.m_Ctrl : nullptr;
}

std::unique_ptr<cBlockPage::cTables> cBlockPage::MakeTables()
{
    std::unique_ptr<cTables> lpTables(new cTables);
    cTables& t = *lpTables;
    t.m_vInherit.resize(s_Groups.size());
    for (size_t i = 0; i < s_Groups.size(); i++) {
        t.m_vInherit.At(i).m_Param.Set(s_Groups[i].nCheckId, &m_Work.m_bbInherit[i]);
    }
    const WORD anButtons[] = { IDC_NAV_PREV, IDC_NAV_NEXT, IDC_BK_INSERT, IDC_BK_EDIT, IDC_BK_DELETE,
                               IDC_BK_GRAPHIC_LIST, IDC_BK_MARK_LIST };
    t.m_vButton.resize(sizeof(anButtons) / sizeof(anButtons[0]));
    for (size_t i = 0; i < t.m_vButton.size(); i++) {
        t.m_vButton.At(i).m_Param.Set(anButtons[i]);
    }
    t.m_vStatic.resize(2);
    t.m_vStatic.At(0).m_Param.Set(IDC_NAV_NUMBER);
    t.m_vStatic.At(1).m_Param.Set(IDC_DLG_PICTURE);
    t.m_vPreview.resize(2);
    t.m_vPreview.At(0).m_Param.Set(IDC_PREVIEW, 32, 32, -1, -1);
    t.m_vPreview.At(1).m_Param.Set(IDC_BK_PREVIEW_2, 32, 32, -1, -1);
    cVector<cEdBlock>* lpSource = BlockList(m_Work.m_cSrcKind);
    if (lpSource) {
        MakeNameLines(t.m_vEntryNames, *lpSource, 1, 3, 0, nullptr);
    }
    cVector<cEdItem>* lpItems = ItemList(m_Work.m_cItemSrc);
    if (lpItems) {
        MakeNameLines(t.m_vItemNames, *lpItems, 1, 3, 0, nullptr);
    }
    BOOL bStageItems = g_nEditKind == EDIT_KIND_CELL || g_nEditKind == EDIT_KIND_STAGE;
    t.m_vCombo.resize(9);
    t.m_vCombo.At(0).m_Param.Set(IDC_BK_SOURCE, &m_Work.m_cSrcKind, InheritSourceRows(g_nEditKind), 0);
    t.m_vCombo.At(1).m_Param.Set(IDC_BK_JUDGE, &m_Work.m_cJudge, g_JudgeTable.GetRows(), 0);
    t.m_vCombo.At(2).m_Param.Set(IDC_BK_SHEET, &m_Work.m_cSheet, g_GraphicSheetTable.GetRows(), 0);
    t.m_vCombo.At(3).m_Param.Set(IDC_BK_TRANSPARENT, &m_Work.m_cTransparent, g_SwitchTable.GetRows(), 0);
    t.m_vCombo.At(4).m_Param.Set(IDC_BK_MARK, &m_Work.m_cMark, g_MarkTable.GetRows(), 0);
    t.m_vCombo.At(5).m_Param.Set(IDC_BK_TYPE, &m_Work.m_cBlockType, g_BlockTypeTable.GetRows(), 0);
    // "なし" is stored as 255: as a signed byte it is the row before "0".
    t.m_vCombo.At(6).m_Param.Set(IDC_BK_FORCE, reinterpret_cast<char*>(&m_Work.m_cDisabledForce),
                                 g_DisabledForceTable.GetRows(), -1);
    t.m_vCombo.At(7).m_Param.Set(IDC_BK_ACTION, &m_Work.m_cAction, g_BlockActionTable.GetRows(), 0);
    t.m_vCombo.At(8).m_Param.Set(IDC_BK_ITEM_SOURCE, &m_Work.m_cItemSrc,
                                 bStageItems ? g_ItemSourceTable.GetRows() : g_ItemSourceCommonTable.GetRows(), 0);
    t.m_vComboShort.resize(2);
    t.m_vComboShort.At(0).m_Param.SetVec(IDC_BK_ENTRY, &m_Work.m_sSrcIndex, &t.m_vEntryNames, 1);
    t.m_vComboShort.At(1).m_Param.SetVec(IDC_BK_ITEM_ENTRY, &m_Work.m_sItemIndex, &t.m_vItemNames, 1);
    t.m_vEdit.resize(1);
    t.m_vEdit.At(0).m_Param.Set(IDC_BK_NAME, &m_Work.m_strName, NAME_BYTES, FALSE);
    t.m_vShort.resize(3);
    t.m_vShort.At(0).m_Param.Set(IDC_BK_GRAPHIC, &m_Work.m_sGraphic, 1, 999, IDC_BK_GRAPHIC_SPIN, 1);
    t.m_vShort.At(1).m_Param.Set(IDC_BK_FRAME, &m_Work.m_sFrame, 0, 999, IDC_BK_FRAME_SPIN, 1);
    t.m_vShort.At(2).m_Param.Set(IDC_BK_MARK_NO, &m_Work.m_sMarkNo, 0, 119, IDC_BK_MARK_NO_SPIN, 1);
    t.m_vInt.resize(1);
    t.m_vInt.At(0).m_Param.Set(IDC_BK_ACTION_X, &m_Work.m_nActionValue, -999, 999, IDC_BK_ACTION_X_SPIN, 1);
    t.m_vCheck.resize(3);
    t.m_vCheck.At(0).m_Param.Set(IDC_BK_ONCE, &m_Work.m_cOnce);
    t.m_vCheck.At(1).m_Param.Set(IDC_BK_FRONT, &m_Work.m_cFront);
    t.m_vCheck.At(2).m_Param.Set(IDC_BK_SUMMON_LOCK, &m_Work.m_cSummonLock);
    t.m_Conds.m_Param.Set(IDC_BK_CONDS, nullptr, &m_Work.m_vCond, nullptr, TRUE, CondRowText, FALSE, 0,
                          MAX_APPEAR_CONDS, 0, TRUE, FALSE);
    t.TakeOver(m_lpTables.get(), HasWindow());
    return lpTables;
}

void cBlockPage::SetRecord(const cEdBlock& record)
{
    m_Work = record;
    PrepareBlockRecord(m_Work);
    std::unique_ptr<cTables> lpTables = MakeTables();
    if (HasWindow()) {
        m_vControls.clear();
        lpTables->Attach(this);
    }
    m_lpTables.swap(lpTables);
    if (HasWindow()) {
        UpdateControls();
    }
}

void cBlockPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_lpTables->Attach(this);
    m_lpTables->m_bKeysLoaded = TRUE;
    m_lpTables->m_Conds.m_Ctrl.SetClipboard(g_vAppearCondClip);
    ShowWindow(GetDlgItem(m_hWnd, IDC_DLG_PICTURE), SW_HIDE);
    ShowNumber();
    UpdateControls();
    m_lpTables->m_Conds.m_Ctrl.SelectOnly(0, TRUE);
    RefreshStates();
    PublishAppearCondList(m_lpTables->m_Conds.m_Ctrl, DATA_WINDOW_BLOCK);
    m_bInitialised = 1;
}

BOOL cBlockPage::IsInherited(int nGroup) const
{
    return HasWindow() && IsDlgButtonChecked(m_hWnd, s_Groups[(size_t)nGroup].nCheckId) == BST_CHECKED;
}

void cBlockPage::EnableGroups()
{
    for (size_t i = 0; i < s_Groups.size(); i++) {
        BOOL bInherited = IsInherited((int)i);
        for (WORD nId : s_Groups[i].vCtrlIds) {
            EnablePageCtrl(*this, nId, !bInherited);
        }
    }
}

void cBlockPage::RefreshStates()
{
    if (!HasWindow()) {
        return;
    }
    EnableGroups();
    RunStatePass();
    DrawPreviews();
}

void cBlockPage::RunStatePass()
{
    ApplySourceRule();
    ApplySheetRule();
    ApplyMarkRule();
    ApplyActionRule();
    ApplyItemRule();
}

void cBlockPage::ApplySourceRule()
{
    BOOL bCanInherit = g_nEditKind == EDIT_KIND_CELL || g_nEditKind == EDIT_KIND_STAGE;
    BOOL bSource = m_Work.m_cSrcKind != SRC_NONE;
    EnablePageCtrl(*this, IDC_BK_SOURCE, bCanInherit);
    EnablePageCtrl(*this, IDC_BK_ENTRY, bCanInherit && bSource);
    for (const BLOCKGROUP& group : s_Groups) {
        EnablePageCtrl(*this, group.nCheckId, bSource);
    }
}

void cBlockPage::ApplySheetRule()
{
    if (!IsPageCtrlEnabled(*this, IDC_BK_SHEET)) {
        return;
    }
    cCtrlEditVal<short>* lpGraphic = FindCtrl(m_lpTables->m_vShort, IDC_BK_GRAPHIC);
    cCtrlEditVal<short>* lpFrame = FindCtrl(m_lpTables->m_vShort, IDC_BK_FRAME);
    if (!lpGraphic || !lpFrame) {
        return;
    }
    ApplyGraphicKindRule(*this, *lpGraphic, *lpFrame, m_lpTables->Combo(IDC_BK_SHEET).GetCurData(),
                         IDC_BK_GRAPHIC_LIST);
}

void cBlockPage::ApplyMarkRule()
{
    if (!IsPageCtrlEnabled(*this, IDC_BK_MARK)) {
        return;
    }
    ApplyMarkShownRule(*this, m_lpTables->Combo(IDC_BK_MARK).GetCurData(), IDC_BK_MARK_NO, IDC_BK_MARK_LIST);
}

void cBlockPage::ApplyActionRule()
{
    if (!IsPageCtrlEnabled(*this, IDC_BK_ACTION)) {
        return;
    }
    int nAction = m_lpTables->Combo(IDC_BK_ACTION).GetCurData();
    if (nAction < 0 || nAction >= (int)(sizeof(s_Actions) / sizeof(s_Actions[0]))) {
        return;
    }
    const ACTIONRANGE& range = s_Actions[nAction];
    cCtrlEditVal<int>* lpX = FindCtrl(m_lpTables->m_vInt, IDC_BK_ACTION_X);
    if (!lpX) {
        return;
    }
    lpX->Enable(range.nMin != 0 || range.nMax != 0);
    lpX->SetRange(range.nMin, range.nMax);
    // Only a change of action on the same entry sets X: showing a record
    // never overwrites its value.
    if (m_nLastAction != -1 && m_nLastAction != nAction && m_nLastActionIndex == g_nEditIndex) {
        lpX->SetValue(range.nOnChange);
        lpX->ControlToData();
    }
    m_nLastAction = nAction;
    m_nLastActionIndex = g_nEditIndex;
}

void cBlockPage::ApplyItemRule()
{
    if (!IsPageCtrlEnabled(*this, IDC_BK_ITEM_SOURCE)) {
        return;
    }
    EnablePageCtrl(*this, IDC_BK_ITEM_ENTRY, m_lpTables->Combo(IDC_BK_ITEM_SOURCE).GetCurData() != 0);
}

void cBlockPage::ApplyInheritanceNow()
{
    ApplyControls();
    m_Work.ApplyInheritance();
    UpdateControls();
}

void cBlockPage::OnSourceChanged()
{
    ApplyControls();
    ClearInheritIfNoSource(m_Work);
    // The entry lines follow the source.
    SetRecord(m_Work);
    ApplyInheritanceNow();
    RefreshStates();
}

void cBlockPage::OnInheritClicked(int nGroup)
{
    if (IsInherited(nGroup)) {
        ApplyInheritanceNow();
    }
    RefreshStates();
}

void cBlockPage::Pick(WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId)
{
    cCtrlEditVal<short>* lpEdit = FindCtrl(m_lpTables->m_vShort, nEditId);
    if (!lpEdit) {
        return;
    }
    if (PickIntoEdit(*this, *lpEdit, nSheet, bKind, nButtonId)) {
        DrawPreviews();
    }
}

void cBlockPage::ShowNumber()
{
    BOOL bPalette = g_nEditKind == EDIT_KIND_STAGE || g_nEditKind == EDIT_KIND_COMMON;
    cControl* lpNumber = FindPageCtrl(*this, IDC_NAV_NUMBER);
    if (bPalette && lpNumber) {
        cString strText;
        strText.Format("No.%d", g_nEditIndex);
        lpNumber->SetText(strText.c_str());
    }
    for (WORD nId : { IDC_NAV_PREV, IDC_NAV_NEXT, IDC_NAV_NUMBER }) {
        cControl* lpCtrl = FindPageCtrl(*this, nId);
        if (lpCtrl) {
            lpCtrl->Show(bPalette);
        }
    }
}

void cBlockPage::Navigate(int nStep)
{
    int nCount = (int)m_vPaletteCopy.size();
    if ((g_nEditKind != EDIT_KIND_STAGE && g_nEditKind != EDIT_KIND_COMMON) || nCount < 2
        || g_nEditIndex < 0 || g_nEditIndex >= nCount) {
        return;
    }
    ApplyControls();
    m_vPaletteCopy.At(g_nEditIndex) = m_Work;
    // Entry 0, the palette's "none", is never shown.
    g_nEditIndex += nStep;
    if (g_nEditIndex < 1) {
        g_nEditIndex = nCount - 1;
    } else if (g_nEditIndex > nCount - 1) {
        g_nEditIndex = 1;
    }
    g_lpEditBlock = &m_vPaletteCopy.At(g_nEditIndex);
    m_nLastAction = -1;
    SetRecord(*g_lpEditBlock);
    ShowNumber();
    m_lpTables->m_Conds.m_Ctrl.SelectOnly(0, TRUE);
    RefreshStates();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void cBlockPage::DrawPreviews()
{
    if (!m_lpTables || !HasWindow()) {
        return;
    }
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    for (cCtrlEntry<cCtrlBitmap>& entry : m_lpTables->m_vPreview) {
        cDib& back = entry.m_Ctrl.GetBackBuffer();
        if (!back.GetDC()) {
            continue;
        }
        back.Clear(RGB(0, 0, 0));
        if (hooks.lpfnDrawBlock && m_Work.m_sGraphic != 0) {
            hooks.lpfnDrawBlock(back, 0, 0, m_Work);
        }
        entry.m_Ctrl.Present();
    }
}

void cBlockPage::OnPaint()
{
    DrawPreviews();
}

void cBlockPage::Commit()
{
    // Undo of the block layer for a placed block.
    cVector<cEdBlock>* lpPalette = nullptr;
    if (g_nEditKind == EDIT_KIND_STAGE || g_nEditKind == EDIT_KIND_COMMON) {
        lpPalette = BlockList(g_nEditKind == EDIT_KIND_STAGE ? SRC_STAGE : SRC_COMMON);
    }
    CommitObjectByKind(m_Work, g_lpEditBlock, m_vPaletteCopy, lpPalette, 1, &cEdStage::ReapplyStageBlockInheritance,
                       &cEdStage::ReapplyBlockInheritance);
}

void cBlockPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (nCode == BN_CLICKED && nId == IDC_NAV_PREV) {
        Navigate(-1);
    } else if (nCode == BN_CLICKED && nId == IDC_NAV_NEXT) {
        Navigate(1);
    } else if (nCode == BN_CLICKED && nId >= IDC_INHERIT_1 && nId < IDC_INHERIT_1 + s_Groups.size()) {
        OnInheritClicked(nId - IDC_INHERIT_1);
    } else if (nCode == CBN_SELCHANGE && nId == IDC_BK_SOURCE) {
        OnSourceChanged();
    } else if (nCode == CBN_SELCHANGE && nId == IDC_BK_ENTRY) {
        ApplyInheritanceNow();
        RefreshStates();
    } else if (nCode == CBN_SELCHANGE && nId == IDC_BK_ITEM_SOURCE) {
        // The entry lines follow the item source.
        ApplyControls();
        SetRecord(m_Work);
        RefreshStates();
    } else if (nCode == CBN_SELCHANGE && nId == IDC_BK_SHEET) {
        ApplySheetRule();
    } else if (nCode == CBN_SELCHANGE && nId == IDC_BK_MARK) {
        ApplyMarkRule();
    } else if (nCode == CBN_SELCHANGE && nId == IDC_BK_ACTION) {
        ApplyActionRule();
    } else if (nCode == BN_CLICKED && nId == IDC_BK_GRAPHIC_LIST) {
        Pick(IDC_BK_GRAPHIC, m_lpTables->Combo(IDC_BK_SHEET).GetCurData(), TRUE, IDC_BK_GRAPHIC_LIST);
    } else if (nCode == BN_CLICKED && nId == IDC_BK_MARK_LIST) {
        Pick(IDC_BK_MARK_NO, PICKER_SHEET_MARK, FALSE, IDC_BK_MARK_LIST);
    }
}

void cBlockPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    if (!m_bInitialised || !m_lpTables) {
        return;
    }
    cCtrlList<cCond>& conds = m_lpTables->m_Conds.m_Ctrl;
    if (RefusesDistancePaste(conds, nId, m_hWnd)) {
        // Nothing was pasted: the sheet is not marked changed either.
        return;
    }
    if (!OnAppearCondCommand(conds, nId, nCode, m_hWnd, m_lpWindowList, DATA_WINDOW_BLOCK)) {
        OnPageCommand(nId, nCode);
    }
    FinishPageCommand(this, wParam);
    DrawPreviews();
}

LRESULT cBlockPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlList<cCond>* lpConds = GetCondList();
    if (uMsg == WM_CONTEXTMENU && m_bInitialised && lpConds && IsWindowEnabled(lpConds->GetHandle())
        && ShowListPopup(*lpConds, hWnd, wParam, lParam)) {
        return TRUE;
    }
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    if (uMsg == WM_DESTROY) {
        if (m_lpTables) {
            m_lpTables->OnPageDestroyed();
        }
        const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
        if (hooks.lpfnOnBlockDataClosed) {
            hooks.lpfnOnBlockDataClosed();
        }
    }
    if (uMsg != WM_NOTIFY || !m_bInitialised) {
        return nResult;
    }
    cPropSheet* lpSheet = g_lpBlockSheet;
    switch (((const NMHDR*)lParam)->code) {
    case PSN_SETACTIVE:
        UpdateControls();
        if (lpConds) {
            lpConds->Refill();
            PublishAppearCondList(*lpConds, DATA_WINDOW_BLOCK);
        }
        RefreshStates();
        ShowNumber();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
        return 1;
    case PSN_KILLACTIVE:
        ApplyControls();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
        return 1;
    case PSN_APPLY:
        if (lpSheet) {
            g_nBlockSheetPage = lpSheet->GetPage();
        }
        ApplyControls();
        Commit();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        return 1;
    case PSN_RESET:
        if (lpSheet) {
            g_nBlockSheetPage = lpSheet->GetPage();
        }
        return 1;
    default:
        return nResult;
    }
}
