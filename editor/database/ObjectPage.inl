// The longer members of the record pages (included by ObjectPage.h).
#pragma once
#include "editor/data/EdStage.h"

template <class T>
void CommitObjectByKind(const T& work, T* lpEdit, cVector<T>& vCopy, cVector<T>* lpPalette, int nUndoLayers,
                        void (cEdStage::*lpfnStageReapply)(), void (cEdStage::*lpfnCommonReapply)())
{
    cEdStage* lpStage = GetDataEditorProject().lpStage;
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    switch (g_nEditKind) {
    case EDIT_KIND_CELL:
        if (hooks.lpfnPushUndo) {
            hooks.lpfnPushUndo(nUndoLayers);
        }
        if (lpEdit) {
            *lpEdit = work;
        }
        g_bStageModified = TRUE;
        break;
    case EDIT_KIND_STAGE:
    case EDIT_KIND_COMMON:
        if (!lpPalette || g_nEditIndex < 0 || g_nEditIndex >= (int)vCopy.size()) {
            break;
        }
        vCopy.At(g_nEditIndex) = work;
        *lpPalette = vCopy;
        if (g_nEditKind == EDIT_KIND_STAGE) {
            if (lpStage) {
                (lpStage->*lpfnStageReapply)();
            }
            g_bStageModified = TRUE;
        } else {
            if (lpStage) {
                (lpStage->*lpfnCommonReapply)();
            }
            g_bCommonModified = TRUE;
        }
        break;
    case EDIT_KIND_DEFAULT:
        // The project default: nothing is marked changed here.
        if (lpEdit) {
            *lpEdit = work;
        }
        break;
    default:
        break;
    }
}

template <class TRAITS>
void cObjectPage<TRAITS>::Navigate(int nStep)
{
    cObjectSheet<TRAITS>* lpSheet = GetSheet();
    if (!lpSheet || (g_nEditKind != EDIT_KIND_STAGE && g_nEditKind != EDIT_KIND_COMMON)) {
        return;
    }
    cVector<tRecord>& vCopy = lpSheet->GetPaletteCopy();
    int nCount = (int)vCopy.size();
    if (nCount < 2 || g_nEditIndex < 0 || g_nEditIndex >= nCount) {
        return;
    }
    ApplyControls();
    vCopy.At(g_nEditIndex) = m_Work;
    // Entry 0, the palette's "none", is never shown.
    g_nEditIndex += nStep;
    if (g_nEditIndex < 1) {
        g_nEditIndex = nCount - 1;
    } else if (g_nEditIndex > nCount - 1) {
        g_nEditIndex = 1;
    }
    TRAITS::EditRecord() = &vCopy.At(g_nEditIndex);
    SetRecord(*TRAITS::EditRecord());
    UpdateControls();
    RefreshStates();
    ShowNumber();
    OnEntryShown();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

template <class TRAITS>
void cObjectPage<TRAITS>::OnCommand(WPARAM wParam, LPARAM lParam)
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
    // The page's own refresh (as it is shown or bound to a record) stores
    // what its rules changed but is no edit of the user's.
    FinishPageCommand(this, wParam, GetCurrentList(), !m_bRefreshing);
}

template <class TRAITS>
LRESULT cObjectPage<TRAITS>::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        End(0);
        return 1;
    }
    if (uMsg == WM_DESTROY && GetSheet() && GetSheet()->IsCommitPage(this)) {
        TRAITS::OnClosed();
    }
    if (uMsg != WM_NOTIFY || !m_bInitialised) {
        return nResult;
    }
    const NMHDR* lpHdr = (const NMHDR*)lParam;
    cObjectSheet<TRAITS>* lpSheet = GetSheet();
    switch (lpHdr->code) {
    case PSN_SETACTIVE:
        m_bRefreshing = TRUE;
        Refresh(-1);
        RefreshStates();
        ShowNumber();
        m_bRefreshing = FALSE;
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
            TRAITS::SheetPage() = nCurrent;
            // The current page once more (it may be this one), then the
            // commit of the copy the sync brought here.
            cObjectPage<TRAITS>* lpCurrent = lpSheet->GetObjectPage(nCurrent);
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
            TRAITS::SheetPage() = lpSheet->GetPage();
        }
        return 1;
    default:
        return nResult;
    }
}
