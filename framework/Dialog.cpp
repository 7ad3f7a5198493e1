#include "framework/Base.h"
#include "framework/Report.h"
#include "framework/Dialog.h"
#include "framework/MessageBox.h"
#include "framework/Report.h"
#include "framework/WindowList.h"

#include <prsht.h>

namespace {

const char DIALOG_PROP[] = "DLG_CLASS";

WORD s_nHorzBarId = 0;
WORD s_nVertBarId = 0;

// Auto-scroll counters, one per direction, shared by all dialogs.
int s_nScrollLeft = 0;
int s_nScrollRight = 0;
int s_nScrollUp = 0;
int s_nScrollDown = 0;

// Steps taken at once this far beyond an edge; closer, every eighth call.
const int AUTOSCROLL_FAST = 32;
const int AUTOSCROLL_EVERY = 8;

// One edge of the auto-scroll: returns 1 when the bar should move.
BOOL AutoScrollEdge(int nBeyond, int& nCounter)
{
    nCounter++;
    if (nBeyond > AUTOSCROLL_FAST || nCounter >= AUTOSCROLL_EVERY) {
        nCounter = 0;
        return TRUE;
    }
    return FALSE;
}

} // namespace

void SetScrollBarIds(WORD nHorzId, WORD nVertId)
{
    s_nHorzBarId = nHorzId;
    s_nVertBarId = nVertId;
}

cDialog::cDialog(WORD nResourceId, cWindow* lpOwner, int nKind, cWindowList* lpWindowList)
    : cWindow()
{
    SetUp(nKind, nResourceId, lpOwner, lpWindowList);
}

cDialog::cDialog(WORD nResourceId, cWindow* lpOwner, int nKind, cWindowList* lpWindowList, cControl* lpOwnerCtrl,
                 BOOL bCentre)
    : cWindow(lpOwnerCtrl, bCentre)
{
    SetUp(nKind, nResourceId, lpOwner, lpWindowList);
}

void cDialog::SetUp(int nKind, WORD nResourceId, cWindow* lpOwner, cWindowList* lpWindowList)
{
    m_nKind = nKind;
    m_bInitialised = 0;
    m_nRunMode = RUN_MODAL;
    m_nRunFlags = 0;
    m_nResult = 0;
    m_lpOwner = nullptr;
    m_lpOwnerSheet = nullptr;
    m_lpPicture = nullptr;
    m_HBarParam = cScrollParam();
    m_VBarParam = cScrollParam();
    m_bRefreshPending = 0;
    m_bUpdating = 0;
    m_lpfnProc = (WNDPROC)DialogProc;
    Init(nResourceId, lpOwner, lpWindowList);
}

cDialog::~cDialog()
{
    m_vControls.clear();
    // A dialog deleted while registered leaves no dangling entry behind.
    if (m_lpWindowList && m_lpRegistration) {
        m_lpWindowList->Unregister(this);
        m_lpRegistration = nullptr;
    }
    if (HasWindow()) {
        RemovePropA(m_hWnd, DIALOG_PROP);
    }
}

void cDialog::Init(WORD nResourceId, cWindow* lpOwner, cWindowList* lpWindowList)
{
    m_lpOwner = lpOwner;
    m_lpfnSavedProc = nullptr;
    cWindow::Init(nResourceId, lpOwner ? lpOwner->GetHandle() : nullptr, lpWindowList);
}

cDialog* cDialog::FromHandle(HWND hWnd)
{
    return hWnd ? (cDialog*)GetPropA(hWnd, DIALOG_PROP) : nullptr;
}

INT_PTR cDialog::Forward(cDialog* lpDialog, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (!lpDialog) {
        return FALSE;
    }
    INT_PTR nResult = lpDialog->WindowProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NCDESTROY) {
        lpDialog->OnNcDestroy();
    }
    return nResult;
}

INT_PTR CALLBACK cDialog::DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cDialog* lpDialog = FromHandle(hWnd);
    if (!lpDialog) {
        lpDialog = static_cast<cDialog*>(TakeCreating(FALSE));
        if (lpDialog) {
            SetPropA(hWnd, DIALOG_PROP, lpDialog);
        }
    }
    return Forward(lpDialog, hWnd, uMsg, wParam, lParam);
}

INT_PTR CALLBACK cDialog::PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cDialog* lpDialog = FromHandle(hWnd);
    if (!lpDialog && uMsg == WM_INITDIALOG && lParam) {
        lpDialog = (cDialog*)((const PROPSHEETPAGEA*)lParam)->lParam;
        if (lpDialog) {
            SetPropA(hWnd, DIALOG_PROP, lpDialog);
        }
    }
    return Forward(lpDialog, hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK cDialog::DialogSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cDialog* lpDialog = FromHandle(hWnd);
    if (!lpDialog || !lpDialog->m_lpfnSavedProc) {
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
    WNDPROC lpfnSaved = lpDialog->m_lpfnSavedProc;
    LRESULT nResult = CallWindowProcA(lpfnSaved, hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NCDESTROY) {
        // Undone with the window, so a new run of the object subclasses its
        // new window again.
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)lpfnSaved);
        lpDialog->m_lpfnSavedProc = nullptr;
        RemovePropA(hWnd, DIALOG_PROP);
    }
    return nResult;
}

void cDialog::OnNcDestroy()
{
    // WM_DESTROY cleared the handle, but every later message stores it again.
    m_hWnd = nullptr;
    m_bInitialised = 0;
}

void cDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    m_vControls.clear();
    if (m_nRunMode == RUN_MODELESS && m_lpWindowList) {
        m_lpRegistration = this;
        m_lpWindowList->Register(this);
    }
    if (!m_lpfnSavedProc) {
        SetPropA(m_hWnd, DIALOG_PROP, this);
        m_lpfnSavedProc = (WNDPROC)SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)DialogSubclassProc);
    }
    UpdateMetrics();
    if (m_nOwnBars & OWN_HSCROLL) {
        AttachOwnBar(m_HBar, m_HBarParam, s_nHorzBarId, SB_HORZ);
    }
    if (m_nOwnBars & OWN_VSCROLL) {
        AttachOwnBar(m_VBar, m_VBarParam, s_nVertBarId, SB_VERT);
    }
    PlaceOwnBars();
    PlaceWindow();
    if (!m_Hook.KeyboardHook(m_hWnd, m_nRunMode)) {
        ErrorBox("KeyboardHookに失敗!");
    }
    UpdateMouse(FALSE, 7);
    m_PrevMouse = m_Mouse;
    if (!m_Mouse.m_bRight) {
        m_bRightArmed = 1;
    }
    if (m_rcInitialClient.right) {
        SetClientSize(m_rcInitialClient.right, m_rcInitialClient.bottom);
    }
}

void cDialog::AttachOwnBar(cCtrlScroll& bar, cScrollParam& param, WORD nId, int nBar)
{
    param = cScrollParam{ nId, nullptr, nBar, 0, 0, 0, 0 };
    bar.Attach(this, &param);
    AddControl(&bar);
    bar.SetPos(0);
}

// Puts the own bars along the usable area's bottom and right edges.
void cDialog::PlaceOwnBars()
{
    if ((m_nOwnBars & OWN_HSCROLL) && m_HBar.GetHandle()) {
        m_HBar.MoveTo(m_ptClientOrigin.x, m_ptClientOrigin.y + m_nUsableHeight);
        m_HBar.SetSize(m_nUsableWidth, GetSystemMetrics(SM_CYHSCROLL));
    }
    if ((m_nOwnBars & OWN_VSCROLL) && m_VBar.GetHandle()) {
        m_VBar.MoveTo(m_ptClientOrigin.x + m_nUsableWidth, m_ptClientOrigin.y);
        m_VBar.SetSize(GetSystemMetrics(SM_CXVSCROLL), m_nUsableHeight);
    }
}

LRESULT cDialog::BaseProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = cWindow::BaseProc(hWnd, uMsg, wParam, lParam);
    if (m_bInitialised && m_lpPicture && m_lpPicture->GetHandle()) {
        HWND hFocus = GetFocus();
        if (hFocus && (hFocus == m_VBar.GetHandle() || hFocus == m_HBar.GetHandle())) {
            SetFocus(m_lpPicture->GetHandle());
        }
    }
    switch (uMsg) {
    case WM_DESTROY:
        RestoreOthers();
        break;
    case WM_SIZE:
        PlaceOwnBars();
        break;
    case WM_NOTIFY:
        for (size_t i = 0; i < m_vControls.size(); i++) {
            LRESULT nHandled = m_vControls[i]->OnNotify(wParam, lParam);
            if (nHandled) {
                // The sender sees the control's answer: a handled up-down step
                // then leaves the up-down's own position and buddy text alone.
                SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, nHandled);
                nResult = 1;
                break;
            }
        }
        break;
    case WM_KEYDOWN:
        OnKeyDown(wParam, lParam);
        break;
    case WM_INITDIALOG:
        OnInitDialog(wParam, lParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnOwnScroll(uMsg, wParam, lParam);
        for (size_t i = 0; i < m_vControls.size(); i++) {
            if (m_vControls[i]->OnScroll(wParam, lParam)) {
                break;
            }
        }
        break;
    case WM_HOOKKEY:
        SendMessageA(hWnd, WM_KEYDOWN, wParam, lParam);
        break;
    default:
        break;
    }
    return nResult;
}

void cDialog::OnKeyDown(WPARAM nKey, LPARAM lParam)
{
    struct KEYSCROLL {
        WPARAM nKey;
        UINT uMsg;
        WORD nRequest;
    };
    static const KEYSCROLL s_Keys[] = {
        { VK_PRIOR, WM_VSCROLL, SB_PAGEUP },    { VK_NEXT, WM_VSCROLL, SB_PAGEDOWN },
        { VK_END, WM_HSCROLL, SB_PAGERIGHT },   { VK_HOME, WM_HSCROLL, SB_PAGELEFT },
        { VK_LEFT, WM_HSCROLL, SB_LINELEFT },   { VK_UP, WM_VSCROLL, SB_LINEUP },
        { VK_RIGHT, WM_HSCROLL, SB_LINERIGHT }, { VK_DOWN, WM_VSCROLL, SB_LINEDOWN },
    };
    for (const KEYSCROLL& k : s_Keys) {
        if (k.nKey == nKey) {
            HWND hBar = (k.uMsg == WM_VSCROLL) ? m_VBar.GetHandle() : m_HBar.GetHandle();
            PostMessageA(m_hWnd, k.uMsg, k.nRequest, (LPARAM)hBar);
            break;
        }
    }
    if (m_nRunMode == RUN_MODAL) {
        // The Ctrl state is the hook's at this key, read for every call.
        std::vector<cControl*> vControls = m_vControls;
        for (cControl* lpControl : vControls) {
            lpControl->OnKeyDown(nKey, lParam, cHook::IsCtrlHeld());
        }
    }
}

void cDialog::OnOwnScroll(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlScroll& bar = (uMsg == WM_VSCROLL) ? m_VBar : m_HBar;
    if (!lParam || (HWND)lParam != bar.GetHandle()) {
        return;
    }
    SCROLLINFO si = { sizeof(si), SIF_ALL };
    GetScrollInfo(bar.GetHandle(), SB_CTL, &si);
    int nOld = si.nPos;
    int nPos = si.nPos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: nPos -= 1; break;
    case SB_LINEDOWN: nPos += 1; break;
    case SB_PAGEUP: nPos -= (int)si.nPage; break;
    case SB_PAGEDOWN: nPos += (int)si.nPage; break;
    case SB_THUMBPOSITION: break;
    case SB_THUMBTRACK: nPos = si.nTrackPos; break;
    case SB_TOP: nPos = si.nMin; break;
    case SB_BOTTOM: nPos = si.nMax; break;
    default: break;
    }
    bar.SetPos(nPos);
    if (bar.GetPos() != nOld) {
        OnPaint();
    }
}

void cDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    // By index: a control's handler may end the dialog, which empties the list.
    for (size_t i = 0; i < m_vControls.size(); i++) {
        cControl* lpControl = m_vControls[i];
        if (lpControl->GetId() != nId) {
            continue;
        }
        int nKind = lpControl->GetKind();
        BOOL bEdit = nKind == CTRL_EDITVAL || nKind == CTRL_EDIT;
        if ((bEdit && nCode == EN_UPDATE) || (nKind == CTRL_COMBO && nCode == CBN_SELCHANGE)
            || (nKind == CTRL_LIST && nCode == LBN_SELCHANGE)) {
            lpControl->OnChange();
            break;
        }
        if ((bEdit && nCode == EN_KILLFOCUS) || (nKind == CTRL_LIST && nCode == LBN_KILLFOCUS)) {
            lpControl->OnKillFocus();
            break;
        }
    }
    for (size_t i = 0; i < m_vControls.size(); i++) {
        cControl* lpControl = m_vControls[i];
        if (lpControl->GetKind() == CTRL_LIST) {
            SendMessageA(lpControl->GetHandle(), WM_SETREDRAW, FALSE, 0);
            lpControl->OnAfterCommand();
        }
    }
}

WORD cDialog::GetNotifyControl(WPARAM wParam) const
{
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    for (const cControl* lpControl : m_vControls) {
        if (lpControl->GetId() != nId) {
            continue;
        }
        switch (lpControl->GetKind()) {
        case CTRL_BUTTON:
            if (nCode == BN_CLICKED) return nId;
            break;
        case CTRL_EDITVAL:
        case CTRL_EDIT:
            if (nCode == EN_UPDATE) return nId;
            break;
        case CTRL_CHECK:
        case CTRL_TRACK:
            return nId;
        case CTRL_COMBO:
            if (nCode == CBN_SELCHANGE) return nId;
            break;
        default:
            break;
        }
    }
    return 0;
}

void cDialog::UpdateControls()
{
    UpdateControlsExcept(nullptr);
}

void cDialog::UpdateControlsExcept(const cControl* lpExcept)
{
    m_bUpdating = 1;
    for (cControl* lpControl : m_vControls) {
        if (lpExcept && lpControl->GetId() == lpExcept->GetId()) {
            continue;
        }
        lpControl->DataToControl();
    }
    m_bUpdating = 0;
}

void cDialog::Refresh(int nHint)
{
    UpdateControls();
}

void cDialog::RefreshExcept(int nHint, const cControl* lpExcept)
{
    UpdateControlsExcept(lpExcept);
}

void cDialog::ApplyControls()
{
    for (cControl* lpControl : m_vControls) {
        lpControl->ControlToData();
    }
}

void cDialog::RedrawList()
{
    for (cControl* lpControl : m_vControls) {
        if (lpControl->GetKind() == CTRL_LIST) {
            lpControl->SyncCount();
        }
    }
}

INT_PTR cDialog::DoModal(int nRunFlags)
{
    if (HasWindow()) {
        return 0;
    }
    End(0);
    m_nRunMode = RUN_MODAL;
    m_nRunFlags = nRunFlags;
    BOOL bHookBefore = cHook::IsInstalled();
    if (m_lpWindowList && (nRunFlags & RUN_HIDE_OTHERS)) {
        m_lpWindowList->ShowAll(FALSE);
    }
    if (m_lpWindowList && (nRunFlags & RUN_DISABLE_OTHERS)) {
        m_lpWindowList->EnableAll(FALSE);
    }
    SetCreating(this);
    INT_PTR nResult = DialogBoxParamA(m_hInstance, MAKEINTRESOURCEA(m_nResourceId), m_hOwner,
                                      (DLGPROC)m_lpfnProc, 0);
    SetCreating(nullptr);
    m_hWnd = nullptr;
    if (m_lpWindowList && (nRunFlags & RUN_HIDE_OTHERS)) {
        m_lpWindowList->ShowAll(TRUE);
    }
    if (m_lpWindowList && (nRunFlags & RUN_DISABLE_OTHERS)) {
        m_lpWindowList->EnableAll(TRUE);
    }
    if (!bHookBefore) {
        UnhookKeyboard();
    }
    return nResult;
}

BOOL cDialog::Create(int nRunFlags, BOOL bShow)
{
    End(0);
    if (HasWindow()) {
        return TRUE;
    }
    m_nRunMode = RUN_MODELESS;
    m_nRunFlags = nRunFlags;
    if (m_lpWindowList && (nRunFlags & RUN_HIDE_OTHERS)) {
        m_lpWindowList->ShowAll(FALSE);
    }
    if (m_lpWindowList && (nRunFlags & RUN_DISABLE_OTHERS)) {
        m_lpWindowList->EnableAll(FALSE);
    }
    SetCreating(this);
    HWND hWnd = CreateDialogParamA(m_hInstance, MAKEINTRESOURCEA(m_nResourceId), m_hOwner, (DLGPROC)m_lpfnProc, 0);
    SetCreating(nullptr);
    if (!hWnd) {
        if (m_lpWindowList) {
            m_lpWindowList->EnableAll(TRUE);
        }
        SystemResourceError();
        return FALSE;
    }
    m_hWnd = hWnd;
    Show(bShow);
    return TRUE;
}

void cDialog::RestoreOthers()
{
    // A modeless dialog leaves the list with its window.
    if (m_nRunMode == RUN_MODELESS && m_lpWindowList && m_lpRegistration) {
        m_lpWindowList->Unregister(this);
        m_lpRegistration = nullptr;
    }
    if (m_lpWindowList && (m_nRunFlags & RUN_HIDE_OTHERS)) {
        m_lpWindowList->ShowAll(TRUE);
    }
    if (m_lpWindowList && (m_nRunFlags & RUN_DISABLE_OTHERS)) {
        m_lpWindowList->EnableAll(TRUE);
    }
}

void cDialog::End(INT_PTR nResult)
{
    m_nResult = nResult;
    m_vControls.clear();
    if (!HasWindow()) {
        return;
    }
    if (m_nRunMode == RUN_MODELESS) {
        DestroyWindow(m_hWnd);
    } else {
        EndDialog(m_hWnd, nResult);
    }
}

void cDialog::CloseModeless()
{
    if (m_nRunMode != RUN_MODELESS || !HasWindow()) {
        return;
    }
    BOOL bRegistered = m_lpWindowList && m_lpRegistration && m_lpWindowList->IsRegistered(this);
    End(0);
    if (!bRegistered) {
        ErrorBox("ウインドウの破棄に失敗！");
    }
}

void cDialog::AutoScroll(int* lpX, int* lpY)
{
    const int x = m_Mouse.m_nX;
    const int y = m_Mouse.m_nY;
    if (x < 0 && AutoScrollEdge(-x, s_nScrollLeft)) {
        *lpX = m_HBar.ScrollBy(-1);
    }
    if (x >= m_nUsableWidth && AutoScrollEdge(x - m_nUsableWidth, s_nScrollRight)) {
        *lpX = m_HBar.ScrollBy(1);
    }
    if (y < 0 && AutoScrollEdge(-y, s_nScrollUp)) {
        *lpY = m_VBar.ScrollBy(-1);
    }
    if (y >= m_nUsableHeight && AutoScrollEdge(y - m_nUsableHeight, s_nScrollDown)) {
        *lpY = m_VBar.ScrollBy(1);
    }
}
