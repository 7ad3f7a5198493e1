#include "framework/Base.h"
#include "editor/database/CharaBasicPage.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/EdObjectTables.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/DataContext.h"
#include "editor/database/AppearCondList.h"
#include "editor/database/BasicPageTables.h"
#include "editor/database/DatabaseNames.h"
#include "editor/database/ListPopup.h"
#include "editor/flow/CondLine.h"
#include "editor/flow/FlowEditContext.h"
#include "framework/CtrlEdit.h"
#include "resources/editor/database/CharaDataIds.h"

namespace {

const cString s_PlayerNoNames[] = { "1", "" };
const int NAME_BYTES = 20;

const std::vector<INHERITGROUP> s_Groups = {
    { IDC_INHERIT_1, 0, { IDC_CB_NAME } },
    { IDC_INHERIT_2, 1, { IDC_CB_CONTROL, IDC_CB_PLAYER } },
    { IDC_INHERIT_3, 2, { IDC_CB_FORCE } },
    { IDC_INHERIT_4, 3, { IDC_CB_CHARA_ID } },
    { IDC_INHERIT_5, 4, { IDC_CB_CONDS, IDC_CB_INSERT, IDC_CB_EDIT, IDC_CB_DELETE, IDC_CB_JUDGE, IDC_CB_ONCE } },
    { IDC_INHERIT_6, 5, { IDC_CB_FACE_RIGHT } },
    { IDC_INHERIT_7, 6, { IDC_CB_CLONES } },
    { IDC_INHERIT_8, 7, { IDC_CB_START_X, IDC_CB_CLONE_X, IDC_CB_INVERT_X } },
    { IDC_INHERIT_9, 8, { IDC_CB_START_Y, IDC_CB_CLONE_Y, IDC_CB_INVERT_Y } },
};

// The groups only a computer character has.
const std::vector<std::vector<WORD>> s_ComputerGroups = {
    { IDC_CB_CONDS, IDC_CB_INSERT, IDC_CB_EDIT, IDC_CB_DELETE, IDC_CB_JUDGE, IDC_CB_ONCE },
    { IDC_CB_CLONES },
};

} // namespace

cCharaBasicPage::cCharaBasicPage(int nPage, cWindowList* lpWindowList)
    : cCharaPageOf(IDD_CHARA_BASIC, nPage, s_Groups, lpWindowList)
{
    m_lpTables = MakeTables();
}

// The tables withdraw what the window published.
cCharaBasicPage::~cCharaBasicPage() = default;

cBasicPageTables* cCharaBasicPage::Tables() const
{
    return static_cast<cBasicPageTables*>(m_lpTables.get());
}

cCtrlList<cCond>* cCharaBasicPage::GetCondList() const
{
    return Tables() ? &Tables()->Conds() : nullptr;
}

std::unique_ptr<cCharaPageTables> cCharaBasicPage::MakeTables()
{
    std::unique_ptr<cBasicPageTables> lpTables(new cBasicPageTables);
    cBasicPageTables& t = *lpTables;
    FillBase(t, { IDC_PREVIEW });
    // The entry lines of the source the record names: common 1, stage 2.
    cVector<cEdChara>* lpSource = nullptr;
    if (m_Work.m_cSrcKind == SRC_COMMON) {
        lpSource = GetCharaPaletteList(EDIT_KIND_COMMON);
    } else if (m_Work.m_cSrcKind == SRC_STAGE) {
        lpSource = GetCharaPaletteList(EDIT_KIND_STAGE);
    }
    if (lpSource) {
        MakeNameLines(t.m_vEntryNames, *lpSource, 1, 3, 0, nullptr);
    }
    t.m_vCombo.resize(4);
    t.m_vCombo.At(0).m_Param.Set(IDC_CB_SOURCE, &m_Work.m_cSrcKind, InheritSourceRows(g_nEditKind), 0);
    t.m_vCombo.At(1).m_Param.Set(IDC_CB_CONTROL, &m_Work.m_cControl, g_ControlTable.GetRows(), 0);
    t.m_vCombo.At(2).m_Param.Set(IDC_CB_PLAYER, &m_Work.m_cPlayerNo, s_PlayerNoNames, 0);
    t.m_vCombo.At(3).m_Param.Set(IDC_CB_JUDGE, &m_Work.m_cJudge, g_JudgeTable.GetRows(), 0);
    t.m_vComboShort.resize(1);
    t.m_vComboShort.At(0).m_Param.SetVec(IDC_CB_ENTRY, &m_Work.m_sSrcIndex, &t.m_vEntryNames, 1);
    t.m_vEdit.resize(1);
    t.m_vEdit.At(0).m_Param.Set(IDC_CB_NAME, &m_Work.m_strName, NAME_BYTES, FALSE);
    t.m_vChar.resize(3);
    t.m_vChar.At(0).m_Param.Set(IDC_CB_FORCE, &m_Work.m_cForce, 0, 7, IDC_CB_FORCE_SPIN, 1);
    t.m_vChar.At(1).m_Param.Set(IDC_CB_CHARA_ID, &m_Work.m_cCharaId, 0, 99, IDC_CB_CHARA_ID_SPIN, 1);
    t.m_vChar.At(2).m_Param.Set(IDC_CB_CLONES, &m_Work.m_cClones, 0, 32, IDC_CB_CLONES_SPIN, 1);
    struct {
        WORD nId;
        short* lpValue;
        WORD nSpin;
    } shorts[] = {
        { IDC_CB_START_X, &m_Work.m_sStartX, IDC_CB_START_X_SPIN },
        { IDC_CB_CLONE_X, &m_Work.m_sCloneX, IDC_CB_CLONE_X_SPIN },
        { IDC_CB_START_Y, &m_Work.m_sStartY, IDC_CB_START_Y_SPIN },
        { IDC_CB_CLONE_Y, &m_Work.m_sCloneY, IDC_CB_CLONE_Y_SPIN },
    };
    t.m_vShort.resize(sizeof(shorts) / sizeof(shorts[0]));
    for (size_t i = 0; i < t.m_vShort.size(); i++) {
        t.m_vShort.At(i).m_Param.Set(shorts[i].nId, shorts[i].lpValue, -640, 640, shorts[i].nSpin, 1);
    }
    t.m_vCheck.resize(4);
    t.m_vCheck.At(0).m_Param.Set(IDC_CB_ONCE, &m_Work.m_cOnce);
    t.m_vCheck.At(1).m_Param.Set(IDC_CB_FACE_RIGHT, &m_Work.m_cFaceRight);
    t.m_vCheck.At(2).m_Param.Set(IDC_CB_INVERT_X, &m_Work.m_cInvertX);
    t.m_vCheck.At(3).m_Param.Set(IDC_CB_INVERT_Y, &m_Work.m_cInvertY);
    t.SetOwnButtons({ IDC_CB_INSERT, IDC_CB_EDIT, IDC_CB_DELETE });
    t.BindConds(IDC_CB_CONDS, &m_Work.m_vCond);
    t.TakeOver(Tables(), HasWindow());
    return lpTables;
}

void cCharaBasicPage::PublishCondList()
{
    PublishAppearCondList(*GetCondList(), DATA_WINDOW_CHARA);
}

void cCharaBasicPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCharaPage::OnInitDialog(wParam, lParam);
    Tables()->OnPageCreated(DATA_WINDOW_CHARA);
}

void cCharaBasicPage::ApplyComputerRules()
{
    cCtrlCombo<char>& control = Tables()->m_vCombo.At(1).m_Ctrl;
    EnableGroupsWhen(s_ComputerGroups, control.GetCurData() == CONTROL_COMPUTER);
}

void cCharaBasicPage::ApplyRules()
{
    ApplyComputerRules();
}

void cCharaBasicPage::RunStatePass()
{
    const BOOL bCanInherit = g_nEditKind == EDIT_KIND_CELL || g_nEditKind == EDIT_KIND_STAGE;
    EnableId(IDC_CB_SOURCE, bCanInherit);
    EnableId(IDC_CB_ENTRY, bCanInherit && m_Work.m_cSrcKind != SRC_NONE);
    // A placed or default character's control type is the palette's business.
    if (g_nEditKind == EDIT_KIND_CELL || g_nEditKind == EDIT_KIND_DEFAULT) {
        EnableId(IDC_INHERIT_2, FALSE);
        EnableId(IDC_CB_CONTROL, FALSE);
        EnableId(IDC_CB_PLAYER, FALSE);
    }
}

cEdChara cCharaBasicPage::MakePreview()
{
    cEdChara chara = m_Work;
    if (HasWindow()) {
        chara.m_cFaceRight = IsDlgButtonChecked(m_hWnd, IDC_CB_FACE_RIGHT) == BST_CHECKED;
    }
    return chara;
}

BOOL cCharaBasicPage::OnCondCommand(WORD nId, WORD nCode)
{
    cCtrlList<cCond>* lpList = GetCondList();
    return lpList && OnAppearCondCommand(*lpList, nId, nCode, m_hWnd, m_lpWindowList, DATA_WINDOW_CHARA);
}

void cCharaBasicPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (OnCondCommand(nId, nCode)) {
        return;
    }
    if (nId == IDC_CB_SOURCE && nCode == CBN_SELCHANGE) {
        OnSourceChosen();
    } else if (nId == IDC_CB_ENTRY && nCode == CBN_SELCHANGE) {
        ApplyInheritanceNow();
        RefreshStates();
    } else if (nId == IDC_CB_CONTROL && nCode == CBN_SELCHANGE) {
        if (IsIdEnabled(IDC_CB_CONTROL)) {
            ApplyComputerRules();
        }
    } else if (nId == IDC_CB_FACE_RIGHT && nCode == BN_CLICKED) {
        DrawPreviews();
    }
}

LRESULT cCharaBasicPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlList<cCond>* lpConds = GetCondList();
    if (uMsg == WM_CONTEXTMENU && m_bInitialised && lpConds && Tables()->ShowCondPopup(hWnd, wParam, lParam)) {
        return TRUE;
    }
    if (uMsg == WM_DESTROY && Tables()) {
        Tables()->OnPageDestroyed();
    }
    if (uMsg == WM_NOTIFY && m_bInitialised && ((const NMHDR*)lParam)->code == PSN_SETACTIVE) {
        PublishCondList();
        FlowEditContext().m_nCurrentPage = GetPageIndex();
    }
    return cCharaPage::WindowProc(hWnd, uMsg, wParam, lParam);
}
