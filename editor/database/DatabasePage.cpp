#include "framework/Base.h"
#include "editor/database/DatabasePage.h"
#include "editor/controls/PageCommand.h"
#include "editor/database/DatabaseSheet.h"
#include "editor/database/ValueInputDialog.h"
#include "framework/FileDialog.h"
#include "framework/PathUtil.h"
#include "resources/editor/database/DatabaseIds.h"

#include <prsht.h>

cDatabasePage::cDatabasePage(WORD nDialogId, cWindowList* lpWindowList)
    : cDialog(nDialogId, nullptr, WINDOW_KIND_PAGE, lpWindowList), m_lpSheet(nullptr), m_lpChoice(nullptr),
      m_nNamePathId(IDC_DB_PATH)
{
}

cDatabasePage::~cDatabasePage()
{
    CloseModeless();
}

void cDatabasePage::BindNameAndFile(std::string* lpName, BOOL* lpSameAsFile, std::string* lpPath,
                                    const FILECHOICE* lpChoice, WORD nPathId, WORD nBrowseId)
{
    m_lpChoice = lpChoice;
    m_nNamePathId = nPathId;
    m_vEdit.resize(1);
    // The name counts a double-byte character as one; the path is bytes.
    m_vEdit.At(0).m_Param.Set(IDC_DB_NAME, lpName, 12, TRUE);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_DB_SAME_NAME, lpSameAsFile);
    BindOtherPath(lpPath, nPathId, nBrowseId);
}

void cDatabasePage::BindOtherPath(std::string* lpPath, WORD nPathId, WORD nBrowseId)
{
    m_vEdit.push_back(cCtrlEntry<cCtrlEdit>());
    m_vEdit.back().m_Param.Set(nPathId, lpPath, MAX_PATH - 1, FALSE);
    m_vBrowse.push_back(std::make_pair(nBrowseId, nPathId));
}

void cDatabasePage::BindButtons(std::initializer_list<WORD> vIds)
{
    m_vButton.resize(0);
    for (WORD nId : { IDC_DB_NEW, IDC_DB_CLEAR, IDC_DB_COUNT }) {
        m_vButton.push_back(cCtrlEntry<cCtrlButton>());
        m_vButton.back().m_Param.Set(nId);
    }
    for (WORD nId : vIds) {
        m_vButton.push_back(cCtrlEntry<cCtrlButton>());
        m_vButton.back().m_Param.Set(nId);
    }
}

void cDatabasePage::AttachSharedTables()
{
    AttachCtrls(m_vEdit);
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vButton);
}

void cDatabasePage::UpdatePageState()
{
    if (m_lpChoice) {
        UpdateNameFromFile();
    }
}

void cDatabasePage::UpdateNameFromFile()
{
    cCtrlEdit* lpName = FindCtrl(m_vEdit, IDC_DB_NAME);
    cCtrlEdit* lpPath = FindCtrl(m_vEdit, m_nNamePathId);
    if (!lpName || !lpPath) {
        return;
    }
    BOOL bSame = IsDlgButtonChecked(m_hWnd, IDC_DB_SAME_NAME) == BST_CHECKED;
    lpName->Enable(!bSame);
    if (!bSame) {
        return;
    }
    std::string strName;
    lpPath->GetText(strName);
    StripDirectoryStr(strName);
    if (!StripExtensionStr(strName)) {
        return; // without an extension the name keeps its text
    }
    std::string strShown;
    lpName->GetText(strShown);
    // Only a change is written: writing sends EN_UPDATE, which comes back here.
    if (strShown != strName) {
        lpName->SetText(strName.c_str());
    }
}

BOOL cDatabasePage::Browse(WORD nPathId)
{
    char szPath[MAX_PATH];
    if (!m_lpChoice || !OpenFileDialog(m_hWnd, szPath, sizeof(szPath), m_lpChoice->lpInitialDir,
                                       m_lpChoice->lpTitle, m_lpChoice->lpFilter, m_lpChoice->lpDefExt, FALSE,
                                       nullptr)) {
        return TRUE;
    }
    if (!MakeRelativePath(szPath, FALSE)) {
        return FALSE;
    }
    cCtrlEdit* lpPath = FindCtrl(m_vEdit, nPathId);
    if (lpPath) {
        lpPath->SetText(szPath);
    }
    return TRUE;
}

WORD cDatabasePage::BrowseTarget(WORD nId) const
{
    for (const std::pair<WORD, WORD>& browse : m_vBrowse) {
        if (browse.first == nId) {
            return browse.second;
        }
    }
    return 0;
}

void cDatabasePage::InputCount()
{
    cCtrlListBase& list = MainList();
    int nValue = ShownRecords();
    cControl* lpBeside = FindCtrl(m_vButton, IDC_DB_COUNT);
    if (InputValue(this, lpBeside, "データ数", nValue, 1, list.GetMaxCount())) {
        list.SetCount(nValue);
    }
}

void cDatabasePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam)) {
        return;
    }
    cDialog::OnCommand(wParam, lParam);
    cCtrlListBase& list = MainList();
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    BOOL bRefresh = FALSE;
    // Choosing a record only shows it: the sheet is not marked changed.
    const BOOL bWasShowing = m_bShowingRecord;
    if (nId == list.GetId() && nCode == LBN_SELCHANGE) {
        m_bShowingRecord = TRUE;
    }
    if (nId == list.GetId()) {
        if (nCode == LBN_SELCHANGE) {
            OnListSelChange();
            bRefresh = TRUE;
        }
    } else if (nCode == BN_CLICKED && nId == IDC_DB_NEW) {
        list.AddNew();
        bRefresh = TRUE;
    } else if (nCode == BN_CLICKED && nId == IDC_DB_CLEAR) {
        list.ClearData();
        bRefresh = TRUE;
    } else if (nCode == BN_CLICKED && nId == IDC_DB_COUNT) {
        InputCount();
        RefreshExcept(0, &list);
        AfterListCommand(nId);
    } else if (nCode == BN_CLICKED && BrowseTarget(nId)) {
        if (!Browse(BrowseTarget(nId))) {
            return;
        }
    } else if (!OnPageCommand(nId, nCode)) {
        return;
    }
    if (bRefresh) {
        RefreshExcept(0, &list);
    }
    if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) {
        RefreshExcept(0, &list);
        AfterListCommand(nId);
    }
    if (m_bInitialised) {
        UpdatePageState();
    }
    FinishPageCommand(this, wParam, &list, !m_bShowingRecord);
    m_bShowingRecord = bWasShowing;
}

LRESULT cDatabasePage::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CONTEXTMENU:
        if (cCtrlListBase* lpList = m_bInitialised ? PopupListFor((HWND)wParam) : nullptr) {
            POINT pt = { (short)LOWORD(lParam), (short)HIWORD(lParam) };
            if (lpList->SelectAtPoint(&pt) == 1 && lpList->GetPopupMenu()) {
                TrackPopupMenu(lpList->GetPopupMenu(), TPM_RIGHTBUTTON, pt.x, pt.y, 0, hWnd, nullptr);
            }
            return TRUE;
        }
        break;
    case WM_DESTROY:
        if (m_lpSheet && m_lpSheet->IsLeadPage(this)) {
            m_lpSheet->OnLeadPageDestroyed();
        }
        break;
    case WM_NOTIFY: {
        if (!m_bInitialised) {
            break;
        }
        const NMHDR* lpHdr = (const NMHDR*)lParam;
        if (lpHdr->code == PSN_SETACTIVE) {
            m_bShowingRecord = TRUE;
            MainList().LoadCurrent();
            m_bShowingRecord = FALSE;
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
            return 1;
        }
        if (lpHdr->code == PSN_APPLY) {
            BOOL bSaved = TRUE;
            if (m_lpSheet && m_lpSheet->IsLeadPage(this)) {
                bSaved = m_lpSheet->Apply();
            }
            // A failed save keeps the window open with what was typed.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
            return 1;
        }
        break;
    }
    default:
        break;
    }
    return nResult;
}
