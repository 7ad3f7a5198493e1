#include "framework/Base.h"
#include "framework/WindowList.h"
#include "framework/PropSheet.h"
#include "framework/Window.h"

#include <commctrl.h>

namespace {

// The window is the active one: a page when its sheet is active and it is the
// sheet's current page, any other window when it is active itself.
BOOL IsActiveWindowOf(const cWindow* lpWindow)
{
    HWND hActive = GetActiveWindow();
    if (lpWindow->GetKind() == WINDOW_KIND_PAGE) {
        HWND hSheet = lpWindow->GetSheetWindow();
        return hSheet && hSheet == hActive
            && (HWND)SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0) == lpWindow->GetHandle();
    }
    return lpWindow->GetHandle() && lpWindow->GetHandle() == hActive;
}

} // namespace

void cWindowList::Register(cWindow* lpWindow)
{
    if (!IsRegistered(lpWindow)) {
        m_vWindows.push_back(lpWindow);
    }
}

BOOL cWindowList::Unregister(cWindow* lpWindow)
{
    auto it = std::find(m_vWindows.begin(), m_vWindows.end(), lpWindow);
    if (it == m_vWindows.end()) {
        return FALSE;
    }
    m_vWindows.erase(it);
    return TRUE;
}

BOOL cWindowList::IsRegistered(const cWindow* lpWindow) const
{
    return std::find(m_vWindows.begin(), m_vWindows.end(), lpWindow) != m_vWindows.end();
}

void cWindowList::AddSheet(cPropSheet* lpSheet, cPropSheet** lplpHolder)
{
    lpSheet->SetRegistration(lpSheet);
    m_vSheets.push_back(SHEETENTRY{ lpSheet, lplpHolder });
}

BOOL cWindowList::RemoveSheet(const void* lpSheet)
{
    for (auto it = m_vSheets.begin(); it != m_vSheets.end(); ++it) {
        if (it->lpSheet == lpSheet) {
            m_vSheets.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL cWindowList::TranslateAccelerators(MSG* lpMsg)
{
    // Copies: a translated command may open or close windows of the list.
    std::vector<cWindow*> vWindows = m_vWindows;
    for (cWindow* lpWindow : vWindows) {
        if (!IsRegistered(lpWindow) || !IsActiveWindowOf(lpWindow)) {
            continue;
        }
        std::vector<cWindow::ACCELENTRY> vAccel = lpWindow->GetAccelerators();
        for (const cWindow::ACCELENTRY& entry : vAccel) {
            if (!entry.hTable) {
                continue;
            }
            HWND hWnd = lpWindow->GetHandle();
            if ((entry.hTarget == hWnd || GetFocus() == entry.hTarget)
                && TranslateAcceleratorA(hWnd, entry.hTable, lpMsg)) {
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL cWindowList::DestroyFinishedSheet()
{
    for (const SHEETENTRY& entry : m_vSheets) {
        cPropSheet* lpSheet = entry.lpSheet;
        HWND hSheet = lpSheet->GetSheetWindow();
        if (!hSheet || !IsWindow(hSheet) || lpSheet->GetCurrentPageWindow()) {
            continue;
        }
        // The user closed it: its window goes first, then the object, whose
        // destructor removes this entry.
        cPropSheet** lplpHolder = entry.lplpHolder;
        lpSheet->Destroy();
        delete lpSheet;
        if (lplpHolder && *lplpHolder == lpSheet) {
            *lplpHolder = nullptr;
        }
        RemoveSheet(lpSheet);
        return TRUE;
    }
    return FALSE;
}

BOOL cWindowList::PreTranslateMessage(MSG* lpMsg)
{
    if (TranslateAccelerators(lpMsg)) {
        return TRUE;
    }
    // The message that arrives while a finished sheet is torn down still goes
    // on: it may be the failure path's WM_CLOSE to the main window.
    DestroyFinishedSheet();
    std::vector<cWindow*> vWindows = m_vWindows;
    for (cWindow* lpWindow : vWindows) {
        if (IsRegistered(lpWindow) && lpWindow->HasWindow() && IsDialogMessageA(lpWindow->GetHandle(), lpMsg)) {
            return TRUE;
        }
    }
    std::vector<SHEETENTRY> vSheets = m_vSheets;
    for (const SHEETENTRY& entry : vSheets) {
        HWND hSheet = entry.lpSheet->GetSheetWindow();
        if (hSheet && IsWindow(hSheet) && SendMessageA(hSheet, PSM_ISDIALOGMESSAGE, 0, (LPARAM)lpMsg)) {
            return TRUE;
        }
    }
    return FALSE;
}

void cWindowList::ShowAll(BOOL bShow)
{
    for (cWindow* lpWindow : m_vWindows) {
        lpWindow->Show(bShow);
    }
    for (const SHEETENTRY& entry : m_vSheets) {
        HWND hSheet = entry.lpSheet->GetSheetWindow();
        if (hSheet && IsWindow(hSheet)) {
            ShowWindow(hSheet, bShow ? SW_SHOW : SW_HIDE);
        }
    }
}

void cWindowList::EnableAll(BOOL bEnable)
{
    for (cWindow* lpWindow : m_vWindows) {
        if (bEnable) {
            lpWindow->RemoveStyle(WS_DISABLED);
        } else {
            lpWindow->AddStyle(WS_DISABLED);
        }
    }
    for (const SHEETENTRY& entry : m_vSheets) {
        HWND hSheet = entry.lpSheet->GetSheetWindow();
        if (hSheet && IsWindow(hSheet)) {
            LONG nStyle = GetWindowLongA(hSheet, GWL_STYLE);
            SetWindowLongA(hSheet, GWL_STYLE, bEnable ? (nStyle & ~WS_DISABLED) : (nStyle | WS_DISABLED));
        }
    }
}
