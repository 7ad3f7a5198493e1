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
#include "editor/database/ItemDataSheet.h"
#include "editor/database/ListPopup.h"
#include "editor/database/ObjectPage.h"
#include "editor/database/PageControls.h"
#include "editor/flow/CondLine.h"
#include "editor/flow/FlowEditContext.h"
#include "framework/CtrlEdit.h"
#include "framework/PropSheet.h"
#include "resources/editor/database/BlockDataIds.h"

#include <prsht.h>

namespace {

const int NAME_BYTES = 20;

// Group i is flag i of the inheritance flags.
const std::vector<INHERITGROUP> s_Groups = {
    { IDC_INHERIT_1, 0, { IDC_BK_NAME } },
    { IDC_INHERIT_2, 1, { IDC_BK_CONDS, IDC_BK_INSERT, IDC_BK_EDIT, IDC_BK_DELETE, IDC_BK_JUDGE, IDC_BK_ONCE } },
    { IDC_INHERIT_3, 2, { IDC_BK_SHEET, IDC_BK_GRAPHIC, IDC_BK_GRAPHIC_LIST, IDC_BK_FRAME } },
    { IDC_INHERIT_4, 3, { IDC_BK_FRONT } },
    { IDC_INHERIT_5, 4, { IDC_BK_TRANSPARENT } },
    { IDC_INHERIT_6, 5, { IDC_BK_MARK, IDC_BK_MARK_NO, IDC_BK_MARK_LIST } },
    { IDC_INHERIT_7, 6, { IDC_BK_TYPE } },
    { IDC_INHERIT_8, 7, { IDC_BK_FORCE } },
    { IDC_INHERIT_9, 8, { IDC_BK_ACTION, IDC_BK_ACTION_X } },
    { IDC_INHERIT_10, 9, { IDC_BK_ITEM_SOURCE, IDC_BK_ITEM_ENTRY } },
    { IDC_INHERIT_11, 10, { IDC_BK_SUMMON_LOCK } },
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
        return BLOCKPAGETRAITS::PaletteList(EDIT_KIND_STAGE);
    }
    return nSrcKind == SRC_COMMON ? BLOCKPAGETRAITS::PaletteList(EDIT_KIND_COMMON) : nullptr;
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

cBlockPage::cBlockPage(int nPage, cWindowList* lpWindowList)
    : cObjectPageOf(IDD_BLOCK_PAGE, nPage, s_Groups, lpWindowList), m_nLastAction(-1), m_nLastActionIndex(-1)
{
    m_lpTables = MakeTables();
}

// The tables withdraw what the window published.
cBlockPage::~cBlockPage() = default;

cBlockPage::cTables& cBlockPage::Tables() const
{
    return *static_cast<cTables*>(m_lpTables.get());
}

cCtrlList<cCond>* cBlockPage::GetCondList() const
{
    return m_lpTables ? &Tables().Conds() : nullptr;
}

std::unique_ptr<cObjectPageTables> cBlockPage::MakeTables()
{
    std::unique_ptr<cTables> lpTables(new cTables);
    cTables& t = *lpTables;
    FillBase(t, { IDC_PREVIEW, IDC_BK_PREVIEW_2 });
    t.SetOwnButtons({ IDC_BK_INSERT, IDC_BK_EDIT, IDC_BK_DELETE, IDC_BK_GRAPHIC_LIST, IDC_BK_MARK_LIST });
    cVector<cEdBlock>* lpSource = BlockList(m_Work.m_cSrcKind);
    if (lpSource) {
        MakeNameLines(t.m_vEntryNames, *lpSource, 1, 3, 0, nullptr);
    }
    cVector<cEdItem>* lpItems = GetItemSourceList(m_Work.m_cItemSrc);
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
    t.BindConds(IDC_BK_CONDS, &m_Work.m_vCond);
    t.TakeOver(m_lpTables ? &Tables() : nullptr, HasWindow());
    return lpTables;
}

void cBlockPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cBlockPageBase::OnInitDialog(wParam, lParam);
    Tables().OnPageCreated(DATA_WINDOW_BLOCK);
}

void cBlockPage::RunStatePass()
{
    ApplySourceRule();
    ApplySheetRule();
    Tables().ApplyMarkRule(*this, IDC_BK_MARK, IDC_BK_MARK_NO, IDC_BK_MARK_LIST);
    ApplyActionRule();
    ApplyItemRule();
}

void cBlockPage::ApplySourceRule()
{
    BOOL bCanInherit = g_nEditKind == EDIT_KIND_CELL || g_nEditKind == EDIT_KIND_STAGE;
    EnableId(IDC_BK_SOURCE, bCanInherit);
    EnableId(IDC_BK_ENTRY, bCanInherit && m_Work.m_cSrcKind != SRC_NONE);
}

void cBlockPage::ApplySheetRule()
{
    Tables().ApplySheetRule(*this, IDC_BK_SHEET, IDC_BK_GRAPHIC, IDC_BK_FRAME, IDC_BK_GRAPHIC_LIST);
}

void cBlockPage::ApplyActionRule()
{
    if (!IsIdEnabled(IDC_BK_ACTION)) {
        return;
    }
    int nAction = Tables().Combo(IDC_BK_ACTION).GetCurData();
    if (nAction < 0 || nAction >= (int)(sizeof(s_Actions) / sizeof(s_Actions[0]))) {
        return;
    }
    const ACTIONRANGE& range = s_Actions[nAction];
    cCtrlEditVal<int>* lpX = FindCtrl(Tables().m_vInt, IDC_BK_ACTION_X);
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
    if (!IsIdEnabled(IDC_BK_ITEM_SOURCE)) {
        return;
    }
    EnableId(IDC_BK_ITEM_ENTRY, Tables().Combo(IDC_BK_ITEM_SOURCE).GetCurData() != 0);
}

void cBlockPage::Pick(WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId)
{
    if (Tables().Pick(*this, nEditId, nSheet, bKind, nButtonId)) {
        DrawPreviews();
    }
}

void cBlockPage::OnEntryShown()
{
    Tables().Conds().SelectOnly(0, TRUE);
}

void cBlockPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (OnAppearCondCommand(Tables().Conds(), nId, nCode, m_hWnd, m_lpWindowList, DATA_WINDOW_BLOCK)) {
        return;
    }
    if (nCode == CBN_SELCHANGE && nId == IDC_BK_SOURCE) {
        OnSourceChosen();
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
        Tables().ApplyMarkRule(*this, IDC_BK_MARK, IDC_BK_MARK_NO, IDC_BK_MARK_LIST);
    } else if (nCode == CBN_SELCHANGE && nId == IDC_BK_ACTION) {
        ApplyActionRule();
    } else if (nCode == BN_CLICKED && nId == IDC_BK_GRAPHIC_LIST) {
        Pick(IDC_BK_GRAPHIC, Tables().Combo(IDC_BK_SHEET).GetCurData(), TRUE, IDC_BK_GRAPHIC_LIST);
    } else if (nCode == BN_CLICKED && nId == IDC_BK_MARK_LIST) {
        Pick(IDC_BK_MARK_NO, SHEET_MARK, FALSE, IDC_BK_MARK_LIST);
    }
}

void cBlockPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Before the page is bound nothing is the user's edit; a refused paste
    // pasted nothing, so the sheet is not marked changed either.
    if (!m_bInitialised || !m_lpTables || RefusesDistancePaste(Tables().Conds(), LOWORD(wParam), m_hWnd)) {
        cDialog::OnCommand(wParam, lParam);
        return;
    }
    cBlockPageBase::OnCommand(wParam, lParam);
    // Any edit may change what the previews show.
    DrawPreviews();
}

LRESULT cBlockPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlList<cCond>* lpConds = GetCondList();
    if (uMsg == WM_CONTEXTMENU && m_bInitialised && lpConds && Tables().ShowCondPopup(hWnd, wParam, lParam)) {
        return TRUE;
    }
    if (uMsg == WM_DESTROY && lpConds) {
        Tables().OnPageDestroyed();
    }
    if (uMsg == WM_NOTIFY && m_bInitialised && ((const NMHDR*)lParam)->code == PSN_SETACTIVE && lpConds) {
        lpConds->Refill();
        PublishAppearCondList(*lpConds, DATA_WINDOW_BLOCK);
    }
    return cBlockPageBase::WindowProc(hWnd, uMsg, wParam, lParam);
}
