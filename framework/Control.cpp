#include "framework/Base.h"
#include "framework/Control.h"
#include "framework/Dialog.h"
#include "framework/String.h"

namespace {
const char SCROLL_PROP[] = "CTRL_SCROLL_CLASS";
}

cControl::cControl()
    : m_hWnd(nullptr), m_lpfnSavedProc(nullptr), m_lpDialog(nullptr), m_hDialog(nullptr), m_nKind(0), m_nId(0),
      m_hPopupMenu(nullptr), m_ptScreen{ 0, 0 }, m_ptDialog{ 0, 0 }, m_bInChange(0)
{
}

void cControl::Enable(BOOL bEnable)
{
    EnableWindow(m_hWnd, bEnable);
}

void cControl::Attach(cDialog* lpDialog, WORD nId)
{
    m_lpDialog = lpDialog;
    m_hDialog = lpDialog ? lpDialog->GetHandle() : nullptr;
    m_nId = nId;
    m_hWnd = GetDlgItem(m_hDialog, nId);
    UpdatePos();
}

void cControl::UpdatePos()
{
    RECT rc = { 0, 0, 0, 0 };
    if (m_hWnd) {
        GetWindowRect(m_hWnd, &rc);
    }
    m_ptScreen = POINT{ rc.left, rc.top };
    if (m_hDialog && IsWindow(m_hDialog)) {
        // The position in the dialog's client coordinates: the screen position
        // less the dialog's corner and its left frame and top extra.
        POINT pt = m_ptScreen;
        ScreenToClient(m_hDialog, &pt);
        m_ptDialog = pt;
    }
}

void cControl::MoveTo(int x, int y)
{
    if (!m_hWnd) {
        return;
    }
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdatePos();
}

void cControl::SetSize(int nWidth, int nHeight)
{
    if (!m_hWnd) {
        return;
    }
    UpdatePos();
    SetWindowPos(m_hWnd, nullptr, m_ptDialog.x, m_ptDialog.y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL cControl::HitTest(POINT ptScreen) const
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) {
        return FALSE;
    }
    return rc.left <= ptScreen.x && ptScreen.x <= rc.right && rc.top <= ptScreen.y && ptScreen.y <= rc.bottom;
}

void cControl::Show(BOOL bShow)
{
    ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cControl::RemoveStyle(DWORD nBits)
{
    if (m_hWnd) {
        SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) & ~(LONG)nBits);
    }
}

BOOL cControl::HasStyle(DWORD nBits) const
{
    return m_hWnd && ((DWORD)GetWindowLongA(m_hWnd, GWL_STYLE) & nBits) == nBits;
}

BOOL cControl::IsEnabled() const
{
    return !HasStyle(WS_DISABLED);
}

void cControl::SetText(const char* lpText)
{
    SetWindowTextA(m_hWnd, lpText);
}

void cControl::GetText(std::string& strOut) const
{
    char szText[1024];
    int n = m_hWnd ? GetWindowTextA(m_hWnd, szText, sizeof(szText)) : 0;
    strOut.assign(szText, n > 0 ? n : 0);
}

void cControl::AppendText(const char* lpText)
{
    std::string strText;
    GetText(strText);
    strText += lpText;
    SetText(strText.c_str());
}

void cControl::AppendTextF(const char* lpFormat, ...)
{
    char szText[1024];
    va_list ap;
    va_start(ap, lpFormat);
    FormatIntoV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    AppendText(szText);
}

BOOL cControl::IsDialogUpdating() const
{
    return m_lpDialog && m_lpDialog->IsUpdating();
}

cCtrlScroll::cCtrlScroll()
    : m_lpOwnerBar(nullptr), m_nBar(SB_HORZ), m_nMin(0), m_nMax(0), m_nPage(0), m_bRedraw(0)
{
    m_nKind = CTRL_SCROLL;
}

HWND cCtrlScroll::BarWindow(int* lpBar) const
{
    if (m_lpOwnerBar) {
        *lpBar = m_nBar;
        return *m_lpOwnerBar;
    }
    *lpBar = SB_CTL;
    return m_hWnd;
}

void cCtrlScroll::Attach(cDialog* lpDialog, const cScrollParam* lpParam)
{
    cControl::Attach(lpDialog, lpParam->nId);
    m_lpOwnerBar = lpParam->lpOwnerBar;
    m_nBar = lpParam->nBar;
    m_nMin = lpParam->nMin;
    m_nMax = lpParam->nMax;
    m_nPage = lpParam->nPage;
    m_bRedraw = lpParam->bRedraw;
    SCROLLINFO si = { sizeof(si), SIF_RANGE | SIF_PAGE };
    si.nMin = m_nMin;
    si.nMax = m_nMax;
    si.nPage = (UINT)m_nPage;
    int nBar;
    HWND hBar = BarWindow(&nBar);
    SetScrollInfo(hBar, nBar, &si, m_bRedraw);
    SubclassItem(SCROLL_PROP, ScrollCtrlProc);
}

WNDPROC cControl::UnsubclassItem(HWND hItem, const char* lpProp)
{
    WNDPROC lpfnSaved = m_lpfnSavedProc;
    if (hItem && lpfnSaved) {
        SetWindowLongPtrA(hItem, GWLP_WNDPROC, (LONG_PTR)lpfnSaved);
        RemovePropA(hItem, lpProp);
    }
    m_lpfnSavedProc = nullptr;
    return lpfnSaved;
}

void cControl::SubclassItem(const char* lpProp, WNDPROC lpfnProc)
{
    if (!m_hWnd) {
        return;
    }
    cControl* lpOld = (cControl*)GetPropA(m_hWnd, lpProp);
    if (!lpOld) {
        SetPropA(m_hWnd, lpProp, this);
        m_lpfnSavedProc = (WNDPROC)SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)lpfnProc);
    } else if (lpOld != this) {
        // Attached again to an item another object subclassed: take its place.
        m_lpfnSavedProc = lpOld->m_lpfnSavedProc;
        SetPropA(m_hWnd, lpProp, this);
    }
}

LRESULT CALLBACK cCtrlScroll::ScrollCtrlProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlScroll* lpCtrl = (cCtrlScroll*)GetPropA(hWnd, SCROLL_PROP);
    if (!lpCtrl) {
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
    WNDPROC lpfnSaved = lpCtrl->m_lpfnSavedProc;
    switch (uMsg) {
    case WM_DESTROY:
        lpCtrl->UnsubclassItem(hWnd, SCROLL_PROP);
        break;
    case WM_RBUTTONUP:
        // The bar's own context menu never opens.
        return 0;
    default:
        break;
    }
    return CallWindowProcA(lpfnSaved, hWnd, uMsg, wParam, lParam);
}

int cCtrlScroll::ScrollBy(int nDelta)
{
    int nBar;
    HWND hBar = BarWindow(&nBar);
    SCROLLINFO si = { sizeof(si), SIF_POS };
    GetScrollInfo(hBar, nBar, &si);
    si.nPos += nDelta;
    si.fMask = SIF_POS;
    SetScrollInfo(hBar, nBar, &si, TRUE);
    si.fMask = SIF_POS;
    GetScrollInfo(hBar, nBar, &si);
    return si.nPos;
}

int cCtrlScroll::GetPos() const
{
    int nBar;
    HWND hBar = BarWindow(&nBar);
    SCROLLINFO si = { sizeof(si), SIF_POS };
    GetScrollInfo(hBar, nBar, &si);
    return si.nPos;
}

void cCtrlScroll::SetPos(int nPos)
{
    int nBar;
    HWND hBar = BarWindow(&nBar);
    SCROLLINFO si = { sizeof(si), SIF_POS };
    si.nPos = nPos;
    SetScrollInfo(hBar, nBar, &si, TRUE);
}
