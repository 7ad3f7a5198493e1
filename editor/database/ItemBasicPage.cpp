#include "framework/Base.h"
#include "editor/database/ItemBasicPage.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/EdObjectTables.h"
#include "editor/database/AppearCondList.h"
#include "editor/database/BasicPageTables.h"
#include "editor/database/DatabaseNames.h"
#include "editor/database/GraphicDialog.h"
#include "editor/database/GraphicRules.h"
#include "editor/database/ListPopup.h"
#include "editor/flow/CondLine.h"
#include "editor/flow/FlowEditContext.h"
#include "framework/CtrlEdit.h"
#include "resources/editor/database/ItemDataIds.h"

namespace {

const int NAME_BYTES = 20;

// Flags 0..7; box 1032 is not bound.
const std::vector<INHERITGROUP> s_Groups = {
    { IDC_INHERIT_1, 0, { IDC_IT_NAME } },
    { IDC_INHERIT_2, 1, { IDC_IT_CONDS, IDC_IT_INSERT, IDC_IT_EDIT, IDC_IT_DELETE, IDC_IT_JUDGE, IDC_IT_ONCE } },
    { IDC_INHERIT_3, 2, { IDC_IT_START_X } },
    { IDC_INHERIT_4, 3, { IDC_IT_START_Y } },
    { IDC_INHERIT_5, 4, { IDC_IT_SHEET, IDC_IT_GRAPHIC, IDC_IT_GRAPHIC_LIST, IDC_IT_FRAME } },
    { IDC_INHERIT_6, 5, { IDC_IT_Z } },
    { IDC_INHERIT_7, 6, { IDC_IT_TRANSPARENT } },
    { IDC_INHERIT_8, 7, { IDC_IT_MARK, IDC_IT_MARK_NO, IDC_IT_MARK_LIST } },
};

} // namespace

cItemBasicPage::cItemBasicPage(int nPage, cWindowList* lpWindowList)
    : cObjectPageOf(IDD_ITEM_BASIC, nPage, s_Groups, lpWindowList)
{
    m_lpTables = MakeTables();
}

// The tables withdraw what the window published.
cItemBasicPage::~cItemBasicPage() = default;

cBasicPageTables& cItemBasicPage::Tables() const
{
    return *static_cast<cBasicPageTables*>(m_lpTables.get());
}

cCtrlList<cCond>* cItemBasicPage::GetCondList() const
{
    return m_lpTables ? &Tables().m_Conds.m_Ctrl : nullptr;
}

std::unique_ptr<cObjectPageTables> cItemBasicPage::MakeTables()
{
    std::unique_ptr<cBasicPageTables> lpTables(new cBasicPageTables);
    cBasicPageTables& t = *lpTables;
    FillBase(t, { IDC_PREVIEW, IDC_PREVIEW_2 });
    cVector<cEdItem>* lpSource = GetItemSourceList(m_Work.m_cSrcKind);
    if (lpSource) {
        MakeNameLines(t.m_vEntryNames, *lpSource, 1, 3, 0, nullptr);
    }
    t.m_vCombo.resize(5);
    t.m_vCombo.At(0).m_Param.Set(IDC_IT_SOURCE, &m_Work.m_cSrcKind, InheritSourceRows(g_nEditKind), 0);
    t.m_vCombo.At(1).m_Param.Set(IDC_IT_JUDGE, &m_Work.m_cJudge, g_JudgeTable.GetRows(), 0);
    t.m_vCombo.At(2).m_Param.Set(IDC_IT_SHEET, &m_Work.m_cSheet, g_GraphicSheetTable.GetRows(), 0);
    t.m_vCombo.At(3).m_Param.Set(IDC_IT_TRANSPARENT, &m_Work.m_cTransparent, g_SwitchTable.GetRows(), 0);
    t.m_vCombo.At(4).m_Param.Set(IDC_IT_MARK, &m_Work.m_cMark, g_MarkTable.GetRows(), 0);
    t.m_vComboShort.resize(1);
    t.m_vComboShort.At(0).m_Param.SetVec(IDC_IT_ENTRY, &m_Work.m_sSrcIndex, &t.m_vEntryNames, 1);
    t.m_vEdit.resize(1);
    t.m_vEdit.At(0).m_Param.Set(IDC_IT_NAME, &m_Work.m_strName, NAME_BYTES, FALSE);
    t.m_vChar.resize(1);
    t.m_vChar.At(0).m_Param.Set(IDC_IT_Z, &m_Work.m_cZ, 0, 7, IDC_IT_Z_SPIN, 1);
    t.m_vShort.resize(5);
    t.m_vShort.At(0).m_Param.Set(IDC_IT_START_X, &m_Work.m_sStartX, -640, 640, IDC_IT_START_X_SPIN, 1);
    t.m_vShort.At(1).m_Param.Set(IDC_IT_START_Y, &m_Work.m_sStartY, -640, 640, IDC_IT_START_Y_SPIN, 1);
    t.m_vShort.At(2).m_Param.Set(IDC_IT_GRAPHIC, &m_Work.m_sGraphic, 1, 999, IDC_IT_GRAPHIC_SPIN, 1);
    t.m_vShort.At(3).m_Param.Set(IDC_IT_FRAME, &m_Work.m_sFrame, 0, 999, IDC_IT_FRAME_SPIN, 1);
    t.m_vShort.At(4).m_Param.Set(IDC_IT_MARK_NO, &m_Work.m_sMarkNo, 0, 119, IDC_IT_MARK_NO_SPIN, 1);
    t.m_vCheck.resize(1);
    t.m_vCheck.At(0).m_Param.Set(IDC_IT_ONCE, &m_Work.m_cOnce);
    t.SetOwnButtons({ IDC_IT_INSERT, IDC_IT_EDIT, IDC_IT_DELETE, IDC_IT_GRAPHIC_LIST, IDC_IT_MARK_LIST });
    t.BindConds(IDC_IT_CONDS, &m_Work.m_vCond);
    t.TakeOver(m_lpTables ? &Tables() : nullptr, HasWindow());
    return lpTables;
}

void cItemBasicPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cItemPage::OnInitDialog(wParam, lParam);
    Tables().OnPageCreated(DATA_WINDOW_ITEM);
}

void cItemBasicPage::RunStatePass()
{
    ApplySourceRule();
    Tables().ApplySheetRule(*this, IDC_IT_SHEET, IDC_IT_GRAPHIC, IDC_IT_FRAME, IDC_IT_GRAPHIC_LIST);
    Tables().ApplyMarkRule(*this, IDC_IT_MARK, IDC_IT_MARK_NO, IDC_IT_MARK_LIST);
}

void cItemBasicPage::ApplySourceRule()
{
    BOOL bCanInherit = g_nEditKind == EDIT_KIND_CELL || g_nEditKind == EDIT_KIND_STAGE;
    EnableId(IDC_IT_SOURCE, bCanInherit);
    EnableId(IDC_IT_ENTRY, bCanInherit && m_Work.m_cSrcKind != SRC_NONE);
}

void cItemBasicPage::Pick(WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId)
{
    if (Tables().Pick(*this, nEditId, nSheet, bKind, nButtonId)) {
        DrawPreviews();
    }
}

void cItemBasicPage::OnEntryShown()
{
    Tables().m_Conds.m_Ctrl.SelectOnly(0, TRUE);
    RunStatePass();
}

void cItemBasicPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (OnAppearCondCommand(Tables().m_Conds.m_Ctrl, nId, nCode, m_hWnd, m_lpWindowList, DATA_WINDOW_ITEM)) {
        return;
    }
    if (nCode == CBN_SELCHANGE && nId == IDC_IT_SOURCE) {
        OnSourceChosen();
    } else if (nCode == CBN_SELCHANGE && nId == IDC_IT_ENTRY) {
        ApplyInheritanceNow();
        RefreshStates();
    } else if (nCode == CBN_SELCHANGE && nId == IDC_IT_SHEET) {
        Tables().ApplySheetRule(*this, IDC_IT_SHEET, IDC_IT_GRAPHIC, IDC_IT_FRAME, IDC_IT_GRAPHIC_LIST);
        DrawPreviews();
    } else if (nCode == CBN_SELCHANGE && nId == IDC_IT_MARK) {
        Tables().ApplyMarkRule(*this, IDC_IT_MARK, IDC_IT_MARK_NO, IDC_IT_MARK_LIST);
        DrawPreviews();
    } else if (nCode == EN_CHANGE && (nId == IDC_IT_GRAPHIC || nId == IDC_IT_FRAME || nId == IDC_IT_MARK_NO)) {
        DrawPreviews();
    } else if (nCode == BN_CLICKED && nId == IDC_IT_GRAPHIC_LIST) {
        Pick(IDC_IT_GRAPHIC, Tables().Combo(IDC_IT_SHEET).GetCurData(), TRUE, IDC_IT_GRAPHIC_LIST);
    } else if (nCode == BN_CLICKED && nId == IDC_IT_MARK_LIST) {
        Pick(IDC_IT_MARK_NO, SHEET_MARK, FALSE, IDC_IT_MARK_LIST);
    }
}

void cItemBasicPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_bInitialised && m_lpTables && RefusesDistancePaste(Tables().m_Conds.m_Ctrl, LOWORD(wParam), m_hWnd)) {
        // Nothing was pasted: the sheet is not marked changed either.
        return;
    }
    cItemPage::OnCommand(wParam, lParam);
}

LRESULT cItemBasicPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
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
        PublishAppearCondList(*lpConds, DATA_WINDOW_ITEM);
        FlowEditContext().m_nCurrentPage = GetPageIndex();
    }
    return cItemPage::WindowProc(hWnd, uMsg, wParam, lParam);
}
