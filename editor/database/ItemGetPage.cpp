#include "framework/Base.h"
#include "editor/database/ItemGetPage.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/data/EdObjectTables.h"
#include "editor/database/BasicPageTables.h"
#include "editor/database/ListCommands.h"
#include "editor/database/ListPopup.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowCmdKindDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/database/ItemDataIds.h"

namespace {

const int GET_PAGE = 1;

// Flags 8..12; "継承↓" takes the whole effect list.
const std::vector<INHERITGROUP> s_Groups = {
    { IDC_INHERIT_1, 8, { IDC_IT_GIANT } },
    { IDC_INHERIT_2, 9, { IDC_IT_PICKUP } },
    { IDC_INHERIT_3, 10, { IDC_IT_HEAD } },
    { IDC_INHERIT_4, 11, { IDC_IT_SOUND } },
    { IDC_INHERIT_5, 12, { IDC_IT_EFFECT_INSERT, IDC_IT_EFFECT_EDIT, IDC_IT_EFFECT_DELETE, IDC_IT_EFFECTS } },
};

const LISTBUTTONS s_EffectButtons = { IDC_IT_EFFECTS, IDC_IT_EFFECT_INSERT, IDC_IT_EFFECT_EDIT,
                                      IDC_IT_EFFECT_DELETE };

} // namespace

// The page's fields, then its effect list with its keys.
class cItemGetPage::cTables : public cPageFieldTables {
public:
    void Attach(cDialog* lpDialog) override
    {
        cPageFieldTables::Attach(lpDialog);
        lpDialog->AttachCtrl(m_Effects);
        BindListKeys(m_Effects.m_Ctrl, m_bKeysLoaded, g_FlowListKeys);
    }

    cCtrlEntry<cCtrlList<cEdFlowCmd>> m_Effects;
    cVector<cString> m_vSoundNames;
    BOOL m_bKeysLoaded = FALSE;
};

cItemGetPage::cItemGetPage(int nPage, cWindowList* lpWindowList)
    : cObjectPageOf(IDD_ITEM_GET, nPage, s_Groups, lpWindowList)
{
    m_lpTables = MakeTables();
}

cItemGetPage::~cItemGetPage()
{
    cFlowEditContext& context = FlowEditContext();
    if (context.m_lpCmdList == GetEffectList()) {
        context.m_lpCmdList = nullptr;
    }
}

cItemGetPage::cTables& cItemGetPage::Tables() const
{
    return *static_cast<cTables*>(m_lpTables.get());
}

cCtrlList<cEdFlowCmd>* cItemGetPage::GetEffectList() const
{
    return m_lpTables ? &Tables().m_Effects.m_Ctrl : nullptr;
}

std::unique_ptr<cObjectPageTables> cItemGetPage::MakeTables()
{
    std::unique_ptr<cTables> lpTables(new cTables);
    cTables& t = *lpTables;
    FillBase(t, { IDC_PREVIEW });
    MakeSoundLines(t.m_vSoundNames);
    t.m_vCombo.resize(2);
    // しない is stored as 1, ×100 as 10.
    t.m_vCombo.At(0).m_Param.Set(IDC_IT_GIANT, &m_Work.m_cGiant, g_GiantTable.GetRows(), 1);
    t.m_vCombo.At(1).m_Param.Set(IDC_IT_PICKUP, &m_Work.m_cPickupType, g_PickupTypeTable.GetRows(), 0);
    t.m_vComboShort.resize(1);
    t.m_vComboShort.At(0).m_Param.SetVec(IDC_IT_SOUND, &m_Work.m_sSound, &t.m_vSoundNames, 0);
    t.m_vCheck.resize(1);
    t.m_vCheck.At(0).m_Param.Set(IDC_IT_HEAD, &m_Work.m_cHeadDisplay);
    t.SetOwnButtons({ IDC_IT_EFFECT_INSERT, IDC_IT_EFFECT_EDIT, IDC_IT_EFFECT_DELETE });
    t.m_Effects.m_Param.Set(IDC_IT_EFFECTS, nullptr, &m_Work.m_vEffect, nullptr, TRUE, CmdRowText, FALSE, 0,
                            ITEM_EFFECT_MAX, 0, TRUE, FALSE);
    if (m_lpTables) {
        // A rebuilt list keeps the clipboard of the one it replaces.
        t.m_Effects.m_Ctrl.SetClipboard(Tables().m_Effects.m_Ctrl.GetClipboard());
        t.m_bKeysLoaded = Tables().m_bKeysLoaded || HasWindow();
    }
    return lpTables;
}

void cItemGetPage::PublishList()
{
    cFlowEditContext& context = FlowEditContext();
    context.m_nOpenWindow = DATA_WINDOW_ITEM;
    context.m_nCurrentPage = GET_PAGE;
    context.m_nEditKind = g_nEditKind;
    context.m_lpCmdList = GetEffectList();
}

void cItemGetPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cItemPage::OnInitDialog(wParam, lParam);
    Tables().m_bKeysLoaded = TRUE;
    Tables().m_Effects.m_Ctrl.SetClipboard(g_vItemCmdClip);
    Tables().m_Effects.m_Ctrl.SelectOnly(0, TRUE);
}

void cItemGetPage::OnEntryShown()
{
    Tables().m_Effects.m_Ctrl.SelectOnly(0, TRUE);
    RunStatePass();
}

void cItemGetPage::OnPageCommand(WORD nId, WORD nCode)
{
    cCtrlList<cEdFlowCmd>& list = Tables().m_Effects.m_Ctrl;
    BOOL bPaste = IsListPaste(list, nId);
    const int nEffectsBefore = (int)m_Work.m_vEffect.size();
    int nResult = RunListCommand(
        list, s_EffectButtons, nId, nCode,
        [&] {
            PublishList();
            EditEffectCommand(list, m_lpWindowList);
        },
        [&] {
            // Only with a selected row (the append row counts).
            if (list.GetCurSel() >= 0) {
                PublishList();
                InsertEffectCommand(list, m_lpWindowList);
            }
        });
    if (nResult == LIST_COMMAND_EDITED && bPaste) {
        // Pasted palette numbers past this stage's palettes are reset.
        if (CheckPastedPaletteRefs(list, m_Work.m_vEffect, nEffectsBefore)) {
            list.Refill();
        }
    }
    if (nResult != LIST_COMMAND_NONE) {
        return;
    }
    if (nCode == CBN_SELCHANGE && nId == IDC_IT_SOUND) {
        cCtrlCombo<short>* lpSound = FindCtrl(Tables().m_vComboShort, IDC_IT_SOUND);
        if (lpSound) {
            m_Sound.Play(m_hWnd, lpSound->GetCurData());
        }
    }
}

LRESULT cItemGetPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlList<cEdFlowCmd>* lpEffects = GetEffectList();
    if (uMsg == WM_CONTEXTMENU && m_bInitialised && lpEffects && IsWindowEnabled(lpEffects->GetHandle())
        && ShowListPopup(*lpEffects, hWnd, wParam, lParam)) {
        return TRUE;
    }
    if (uMsg == WM_DESTROY && lpEffects) {
        m_Sound.Stop();
        g_vItemCmdClip = lpEffects->GetClipboard();
        if (FlowEditContext().m_lpCmdList == lpEffects) {
            FlowEditContext().m_lpCmdList = nullptr;
        }
    }
    if (uMsg == WM_NOTIFY && m_bInitialised && ((const NMHDR*)lParam)->code == PSN_SETACTIVE && lpEffects) {
        lpEffects->Refill();
        PublishList();
    }
    return cItemPage::WindowProc(hWnd, uMsg, wParam, lParam);
}
