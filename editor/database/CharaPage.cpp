#include "framework/Base.h"
#include "editor/database/CharaPage.h"
#include "editor/controls/PageCommand.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/DataContext.h"
#include "editor/database/PageControls.h"
#include "framework/String.h"
#include "framework/WindowList.h"
#include "resources/editor/database/CharaDataIds.h"

#include <prsht.h>

void PrepareCharaRecord(cEdChara& chara)
{
    if (chara.m_vFlow.empty()) {
        chara.m_vFlow.push_back(cEdFlow());
    }
    if (chara.m_bbInherit.size() < (size_t)CHARA_GROUP_COUNT) {
        chara.m_bbInherit.resize(CHARA_GROUP_COUNT, 0);
    }
}

void cCharaPageTables::Attach(cDialog* lpDialog)
{
    lpDialog->AttachCtrls(m_vInherit);
    lpDialog->AttachCtrls(m_vButton);
    lpDialog->AttachCtrls(m_vStatic);
    lpDialog->AttachCtrls(m_vPreview);
}

cCharaPage::cCharaPage(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups,
                       cWindowList* lpWindowList)
    : cDialog(nResourceId, nullptr, WINDOW_KIND_PAGE, lpWindowList), m_nPage(nPage), m_vGroups(vGroups)
{
    if (g_lpEditChara) {
        m_Work = *g_lpEditChara;
    }
    PrepareCharaRecord(m_Work);
}

cCharaPage::cCharaPage(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindow* lpOwner,
                       cWindowList* lpWindowList)
    : cDialog(nResourceId, lpOwner, WINDOW_KIND_DIALOG, lpWindowList), m_nPage(nPage), m_vGroups(vGroups)
{
    PrepareCharaRecord(m_Work);
}

cCharaPage::~cCharaPage()
{
    CloseModeless();
}

cCharaDataSheet* cCharaPage::GetSheet() const
{
    return IsModalRole() ? nullptr : g_lpCharaSheet;
}

void cCharaPage::FillBase(cCharaPageTables& tables, std::initializer_list<WORD> vPreviewIds)
{
    tables.m_vInherit.resize(m_vGroups.size());
    for (size_t i = 0; i < m_vGroups.size(); i++) {
        tables.m_vInherit.At(i).m_Param.Set(m_vGroups[i].nCheckId, &m_Work.m_bbInherit[(size_t)m_vGroups[i].nFlag]);
    }
    tables.m_vButton.resize(2);
    tables.m_vButton.At(0).m_Param.Set(IDC_NAV_PREV);
    tables.m_vButton.At(1).m_Param.Set(IDC_NAV_NEXT);
    tables.m_vStatic.resize(2);
    tables.m_vStatic.At(0).m_Param.Set(IDC_NAV_NUMBER);
    tables.m_vStatic.At(1).m_Param.Set(IDC_DLG_PICTURE);
    tables.m_vPreview.resize(vPreviewIds.size());
    size_t i = 0;
    for (WORD nId : vPreviewIds) {
        tables.m_vPreview.At(i++).m_Param.Set(nId, 32, 32, -1, -1);
    }
}

void cCharaPage::SetRecord(const cEdChara& record)
{
    m_Work = record;
    PrepareCharaRecord(m_Work);
    std::unique_ptr<cCharaPageTables> lpTables = MakeTables();
    if (HasWindow()) {
        m_vControls.clear();
        lpTables->Attach(this);
    }
    m_lpTables.swap(lpTables);
    if (HasWindow()) {
        UpdateControls();
    }
}

void cCharaPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (!m_lpTables) {
        m_lpTables = MakeTables();
    }
    m_lpTables->Attach(this);
    ShowWindow(GetDlgItem(m_hWnd, IDC_DLG_PICTURE), SW_HIDE);
    ShowNumber();
    UpdateControls();
    RefreshStates();
    m_bInitialised = 1;
}

void cCharaPage::ShowNumber()
{
    BOOL bPalette = !IsModalRole() && (g_nEditKind == EDIT_KIND_STAGE || g_nEditKind == EDIT_KIND_COMMON);
    cControl* lpNumber = FindId(IDC_NAV_NUMBER);
    if (bPalette && lpNumber) {
        cString strText;
        strText.Format("No.%d", g_nEditIndex);
        lpNumber->SetText(strText.c_str());
    }
    for (WORD nId : { IDC_NAV_PREV, IDC_NAV_NEXT, IDC_NAV_NUMBER }) {
        cControl* lpCtrl = FindId(nId);
        if (lpCtrl) {
            lpCtrl->Show(bPalette);
        }
    }
}

cControl* cCharaPage::FindId(WORD nId) const
{
    return FindPageCtrl(*this, nId);
}

void cCharaPage::EnableId(WORD nId, BOOL bEnable)
{
    EnablePageCtrl(*this, nId, bEnable);
}

BOOL cCharaPage::IsIdEnabled(WORD nId) const
{
    return IsPageCtrlEnabled(*this, nId);
}

BOOL cCharaPage::IsFlagChecked(int nFlag) const
{
    return (size_t)nFlag < m_Work.m_bbInherit.size() && m_Work.m_bbInherit[(size_t)nFlag] != 0;
}

BOOL cCharaPage::IsInInheritedGroup(WORD nCtrlId) const
{
    for (const INHERITGROUP& group : m_vGroups) {
        for (WORD nId : group.vCtrlIds) {
            if (nId == nCtrlId) {
                return IsDlgButtonChecked(m_hWnd, group.nCheckId) == BST_CHECKED;
            }
        }
    }
    return FALSE;
}

void cCharaPage::EnableGroups()
{
    for (const INHERITGROUP& group : m_vGroups) {
        BOOL bChecked = IsDlgButtonChecked(m_hWnd, group.nCheckId) == BST_CHECKED;
        for (WORD nId : group.vCtrlIds) {
            EnableId(nId, !bChecked);
        }
    }
}

void cCharaPage::EnableComputerGroups(const std::vector<std::vector<WORD>>& vGroups, BOOL bComputer)
{
    for (const std::vector<WORD>& vGroup : vGroups) {
        if (IsInInheritedGroup(vGroup[0])) {
            continue;
        }
        for (WORD nId : vGroup) {
            EnableId(nId, bComputer);
        }
    }
}

void cCharaPage::EnableInheritChecks()
{
    for (const INHERITGROUP& group : m_vGroups) {
        EnableId(group.nCheckId, m_Work.m_cSrcKind != 0);
    }
}

void cCharaPage::RefreshStates()
{
    EnableGroups();
    ApplyRules();
    EnableInheritChecks();
    RunStatePass();
    DrawPreviews();
}

void cCharaPage::DrawPreviews()
{
    if (!m_lpTables || !HasWindow()) {
        return;
    }
    cEdChara chara = MakePreviewChara();
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    for (cCtrlEntry<cCtrlBitmap>& entry : m_lpTables->m_vPreview) {
        cDib& back = entry.m_Ctrl.GetBackBuffer();
        if (!back.GetDC()) {
            continue;
        }
        back.Clear(RGB(0, 0, 0));
        if (hooks.lpfnDrawChara) {
            hooks.lpfnDrawChara(back, 0, 0, chara);
        }
        entry.m_Ctrl.Present();
    }
}

void cCharaPage::OnPaint()
{
    DrawPreviews();
}

void cCharaPage::Navigate(int nStep)
{
    cCharaDataSheet* lpSheet = GetSheet();
    if (!lpSheet || (g_nEditKind != EDIT_KIND_STAGE && g_nEditKind != EDIT_KIND_COMMON)) {
        return;
    }
    cVector<cEdChara>& vCopy = lpSheet->GetPaletteCopy();
    int nCount = (int)vCopy.size();
    if (nCount < 2 || g_nEditIndex < 0 || g_nEditIndex >= nCount) {
        return;
    }
    ApplyControls();
    vCopy.At(g_nEditIndex) = m_Work;
    g_nEditIndex += nStep;
    if (g_nEditIndex < 1) {
        g_nEditIndex = nCount - 1;
    } else if (g_nEditIndex > nCount - 1) {
        g_nEditIndex = 1;
    }
    g_lpEditChara = &vCopy.At(g_nEditIndex);
    SetRecord(*g_lpEditChara);
    UpdateControls();
    RefreshStates();
    ShowNumber();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void cCharaPage::OnInheritClicked(const INHERITGROUP& group)
{
    if (IsDlgButtonChecked(m_hWnd, group.nCheckId) == BST_CHECKED) {
        ApplyControls();
        m_Work.ApplyInheritance();
        UpdateControls();
    }
    RefreshStates();
}

void cCharaPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    if (m_bInitialised) {
        if (nCode == BN_CLICKED && nId == IDC_NAV_PREV) {
            Navigate(-1);
        } else if (nCode == BN_CLICKED && nId == IDC_NAV_NEXT) {
            Navigate(1);
        } else {
            BOOL bInherit = FALSE;
            for (const INHERITGROUP& group : m_vGroups) {
                if (group.nCheckId == nId && nCode == BN_CLICKED) {
                    bInherit = TRUE;
                    OnInheritClicked(group);
                    break;
                }
            }
            if (!bInherit) {
                OnPageCommand(nId, nCode);
            }
        }
    }
    FinishPageCommand(this, wParam, GetCurrentList());
}

LRESULT cCharaPage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    if (uMsg == WM_DESTROY && GetSheet() && GetSheet()->IsCommitPage(this)) {
        const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
        if (hooks.lpfnOnCharaDataClosed) {
            hooks.lpfnOnCharaDataClosed();
        }
    }
    if (uMsg != WM_NOTIFY || !m_bInitialised) {
        return nResult;
    }
    const NMHDR* lpHdr = (const NMHDR*)lParam;
    cCharaDataSheet* lpSheet = GetSheet();
    switch (lpHdr->code) {
    case PSN_SETACTIVE:
        Refresh(-1);
        RefreshStates();
        ShowNumber();
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
        return 1;
    case PSN_KILLACTIVE:
        ApplyControls();
        if (lpSheet) {
            lpSheet->SyncPages(m_Work, m_nPage);
        }
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
        return 1;
    case PSN_APPLY:
        if (lpSheet && lpSheet->IsCommitPage(this)) {
            int nCurrent = lpSheet->GetPage();
            g_nCharaSheetPage = nCurrent;
            // The current page once more (it may be this one), then the
            // commit of the copy the sync brought here.
            cCharaPage* lpCurrent = lpSheet->GetCharaPage(nCurrent);
            if (lpCurrent && lpCurrent->HasWindow()) {
                lpCurrent->ApplyControls();
                lpSheet->SyncPages(lpCurrent->m_Work, nCurrent);
            }
            lpSheet->Commit(m_Work);
        }
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        return 1;
    case PSN_RESET:
        if (lpSheet && lpSheet->IsCommitPage(this)) {
            g_nCharaSheetPage = lpSheet->GetPage();
        }
        return 1;
    default:
        return nResult;
    }
}
