#include "framework/Base.h"
#include "framework/Window.h"
#include "framework/WindowCenter.h"
#include "framework/Control.h"
#include "framework/Failure.h"
#include "framework/Log.h"

#include <commctrl.h>

namespace {

// Edge state shared by every window of the program (window thread only).
int s_bPrevLeft = 0;
int s_bPrevRight = 0;
int s_bLeftLatch = 0;
int s_bRightLatch = 0;

thread_local cWindow* s_lpCreating = nullptr;

int RectWidth(const RECT& rc) { return rc.right - rc.left; }
int RectHeight(const RECT& rc) { return rc.bottom - rc.top; }

} // namespace

void ResetMouseEdges()
{
    s_bPrevLeft = s_bPrevRight = s_bLeftLatch = s_bRightLatch = 0;
}

cMouseState::cMouseState()
    : m_nX(0), m_nY(0), m_nReserved(7), m_bLeft(0), m_bRight(0), m_bLeftPressed(0), m_bRightPressed(0),
      m_bLeftReleased(0), m_bRightReleased(0)
{
}

BOOL cMouseState::Update(int nFlags)
{
    s_bPrevLeft = m_bLeft;
    s_bPrevRight = m_bRight;
    if (nFlags & 1) {
        m_bLeft = GetAsyncKeyState(VK_LBUTTON) < 0;
        m_bRight = GetAsyncKeyState(VK_RBUTTON) < 0;
    }
    if (nFlags & 2) {
        m_bLeftPressed = m_bLeft && !s_bLeftLatch;
        s_bLeftLatch = m_bLeft;
        m_bRightPressed = m_bRight && !s_bRightLatch;
        s_bRightLatch = m_bRight;
    }
    if (nFlags & 4) {
        m_bLeftReleased = s_bPrevLeft && !m_bLeft;
        m_bRightReleased = s_bPrevRight && !m_bRight;
    }
    return TRUE;
}

cWindow::cWindow()
{
    Clear();
}

cWindow::cWindow(cWindow* lpOwner, BOOL bCentre)
{
    Clear();
    m_lpOwnerObj = lpOwner;
    m_bCentre = bCentre;
}

cWindow::cWindow(cControl* lpOwnerCtrl, BOOL bCentre)
{
    Clear();
    m_lpOwnerCtrl = lpOwnerCtrl;
    m_bCentre = bCentre;
}

cWindow::~cWindow()
{
    m_Image[0].Release();
    m_Image[1].Release();
    if (s_lpCreating == this) {
        s_lpCreating = nullptr;
    }
}

void cWindow::Clear()
{
    m_nKind = WINDOW_KIND_FRAME;
    m_hWnd = nullptr;
    m_hInstance = nullptr;
    m_nResourceId = 0;
    m_hOwner = nullptr;
    m_hSheetWnd = nullptr;
    m_lpfnProc = nullptr;
    m_lpRegistration = nullptr;
    m_lpWindowList = nullptr;
    m_ptPosition = POINT{ 0, 0 };
    m_ptClientOrigin = POINT{ 0, 0 };
    m_nUsableWidth = m_nUsableHeight = 0;
    m_ptPopup = POINT{ 0, 0 };
    m_bRightArmed = 0;
    m_rcInitialClient = m_rcClient = m_rcMinClient = m_rcMaxClient = m_rcOuter = RECT{ 0, 0, 0, 0 };
    m_nStyle = 0;
    m_bHasMenu = m_bHasToolbar = m_bHasStatusBar = 0;
    m_nLayoutExtra = 0;
    m_nOwnBars = 0;
    m_hToolbar = m_hStatusBar = nullptr;
    m_Metrics = WINDOWMETRICS();
    m_hMenu = nullptr;
    m_bInitialised = 0;
    m_bFirstLayoutDone = 0;
    m_bInCommand = 0;
    m_bLogMessages = 0;
    m_ptPlacement = POINT{ PLACE_NONE, PLACE_NONE };
    m_lpOwnerCtrl = nullptr;
    m_lpOwnerObj = nullptr;
    m_bCentre = 0;
}

void cWindow::SetCreating(cWindow* lpWindow)
{
    s_lpCreating = lpWindow;
}

cWindow* cWindow::TakeCreating(BOOL bFrame)
{
    cWindow* lpWindow = s_lpCreating;
    if (!lpWindow || (lpWindow->m_nKind == WINDOW_KIND_FRAME) != !!bFrame) {
        return nullptr;
    }
    s_lpCreating = nullptr;
    return lpWindow;
}

void cWindow::Init(WORD nResourceId, HWND hOwner, cWindowList* lpWindowList)
{
    m_nResourceId = nResourceId;
    m_hOwner = hOwner;
    m_lpWindowList = lpWindowList;
    HWND hMain = g_hMainWnd;
    m_hInstance = hMain ? (HINSTANCE)GetWindowLongPtrA(hMain, GWLP_HINSTANCE) : nullptr;
    if (!m_hInstance) {
        // Before the main window exists (the main window itself, tests) the
        // program's own module holds the resources.
        m_hInstance = GetModuleHandleA(nullptr);
    }
}

void cWindow::SetLayout(int nWidth, int nHeight, int nMinWidth, int nMinHeight, int nMaxWidth, int nMaxHeight,
                        DWORD nStyle, BOOL bMenu, BOOL bToolbar, BOOL bStatusBar, int nExtra, int nOwnBars)
{
    m_nStyle = nStyle;
    m_bHasMenu = bMenu;
    m_bHasToolbar = bToolbar;
    m_bHasStatusBar = bStatusBar;
    m_nLayoutExtra = nExtra;
    m_nOwnBars = nOwnBars;
    m_rcInitialClient = RECT{ 0, 0, nWidth, nHeight };
    m_rcClient = m_rcInitialClient;
    m_rcMinClient = RECT{ 0, 0, nMinWidth, nMinHeight };
    m_rcMaxClient = RECT{ 0, 0, nMaxWidth, nMaxHeight };
    m_Metrics.nOwnHBar = ((nOwnBars & OWN_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0) + GetStatusBarHeight();
    m_Metrics.nOwnVBar = (nOwnBars & OWN_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    m_Metrics.nToolbar = GetToolbarHeight();
    m_Metrics.nInnerWidth = m_Metrics.nOwnVBar;
    m_Metrics.nInnerHeight = m_Metrics.nToolbar + m_Metrics.nOwnHBar;
    m_ptClientOrigin = POINT{ 0, m_Metrics.nToolbar };
    if (m_nKind == WINDOW_KIND_FRAME) {
        CalcMetrics();
    }
}

void cWindow::CalcMetrics()
{
    WINDOWMETRICS& m = m_Metrics;
    m = WINDOWMETRICS();
    int nFrameX = 0;
    // WS_CAPTION is WS_BORDER | WS_DLGFRAME: a caption needs both bits.
    if ((m_nStyle & WS_CAPTION) == WS_CAPTION) {
        m.nTop += GetSystemMetrics(SM_CYCAPTION);
    }
    if (m_nStyle & WS_THICKFRAME) {
        nFrameX = GetSystemMetrics(SM_CXFRAME);
        m.nLeft += nFrameX;
        m.nRight += nFrameX;
        m.nTop += GetSystemMetrics(SM_CYFRAME);
        m.nBottom += GetSystemMetrics(SM_CYFRAME);
    } else if (m_nStyle & WS_DLGFRAME) {
        nFrameX = GetSystemMetrics(SM_CXDLGFRAME);
        m.nLeft += nFrameX;
        m.nRight += nFrameX;
        m.nTop += GetSystemMetrics(SM_CYDLGFRAME);
        m.nBottom += GetSystemMetrics(SM_CYDLGFRAME);
    }
    if (m_nStyle & WS_HSCROLL) {
        m.nBottom += GetSystemMetrics(SM_CYHSCROLL);
    }
    if (m_nOwnBars & OWN_HSCROLL) {
        m.nOwnHBar += GetSystemMetrics(SM_CYHSCROLL);
    }
    if (m_nStyle & WS_VSCROLL) {
        m.nRight += GetSystemMetrics(SM_CXVSCROLL);
    }
    if (m_nOwnBars & OWN_VSCROLL) {
        m.nOwnVBar += GetSystemMetrics(SM_CXVSCROLL);
    }
    if (m_bHasStatusBar) {
        m.nOwnHBar += GetStatusBarHeight();
    }
    if (m_bHasToolbar) {
        m.nToolbar += GetToolbarHeight();
    }
    if (m_bHasMenu) {
        if (m_nKind == WINDOW_KIND_FRAME) {
            m.nTop += GetSystemMetrics(SM_CYMENU);
        } else if (HasWindow()) {
            RECT rcWindow, rcClient;
            GetWindowRect(m_hWnd, &rcWindow);
            ::GetClientRect(m_hWnd, &rcClient);
            int nCaption = ((m_nStyle & WS_CAPTION) == WS_CAPTION) ? GetSystemMetrics(SM_CYCAPTION) : 0;
            m.nTop += RectHeight(rcWindow) - RectHeight(rcClient) - nCaption - 2 * nFrameX;
        }
    }
    m.nFrameWidth = m.nLeft + m.nRight;
    m.nFrameHeight = m.nTop + m.nBottom;
    m.nInnerWidth = m.nOwnVBar;
    m.nInnerHeight = m.nToolbar + m.nOwnHBar;
    m_rcOuter = RECT{ 0, 0, RectWidth(m_rcClient) + m.nFrameWidth, RectHeight(m_rcClient) + m.nFrameHeight };
    m_ptClientOrigin = POINT{ 0, m.nToolbar };
    m_nUsableWidth = RectWidth(m_rcClient) - m.nInnerWidth;
    m_nUsableHeight = RectHeight(m_rcClient) - m.nInnerHeight;
}

void cWindow::UpdateMetrics()
{
    if (HasWindow()) {
        m_nStyle = (DWORD)GetWindowLongA(m_hWnd, GWL_STYLE);
        ::GetClientRect(m_hWnd, &m_rcClient);
    }
    CalcMetrics();
}

RECT* cWindow::GetClientRect(RECT* lpRect) const
{
    if (!HasWindow()) {
        return nullptr;
    }
    ::GetClientRect(m_hWnd, lpRect);
    return lpRect;
}

void cWindow::SetClientSize(int nWidth, int nHeight)
{
    POINT pt = { 0, 0 };
    GetPos(&pt);
    SetClientRect(pt.x, pt.y, nWidth, nHeight);
}

void cWindow::SetClientRect(int x, int y, int nWidth, int nHeight)
{
    const WINDOWMETRICS& m = m_Metrics;
    if (HasWindow()) {
        SetWindowPos(m_hWnd, nullptr, x, y, nWidth + m.nInnerWidth + m.nFrameWidth,
                     nHeight + m.nInnerHeight + m.nFrameHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_rcClient = RECT{ 0, 0, nWidth + m.nInnerWidth, nHeight + m.nInnerHeight };
    CalcMetrics();
}

void cWindow::GetPos(POINT* lpPos) const
{
    RECT rc = { 0, 0, 0, 0 };
    if (HasWindow()) {
        GetWindowRect(m_hWnd, &rc);
    }
    lpPos->x = rc.left;
    lpPos->y = rc.top;
}

void cWindow::MoveTo(int x, int y)
{
    if (HasWindow()) {
        SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_ptPosition = POINT{ x, y };
    CalcMetrics();
}

void cWindow::PlaceWindow()
{
    int x = 0, y = 0;
    BOOL bFromPlacement = FALSE;
    RECT rc;
    if (m_lpOwnerObj) {
        POINT pt;
        m_lpOwnerObj->GetPos(&pt);
        x = pt.x;
        y = pt.y;
        if (m_bCentre) {
            RECT rcOwner = m_lpOwnerObj->m_rcClient;
            m_lpOwnerObj->GetClientRect(&rcOwner);
            x += RectWidth(rcOwner) / 2 - RectWidth(m_rcClient) / 2;
            y += RectHeight(rcOwner) / 2 - RectHeight(m_rcClient) / 2;
        }
    } else if (m_lpOwnerCtrl && m_lpOwnerCtrl->GetHandle()) {
        GetWindowRect(m_lpOwnerCtrl->GetHandle(), &rc);
        x = rc.left;
        y = rc.top;
        if (m_bCentre) {
            RECT rcCtrl;
            ::GetClientRect(m_lpOwnerCtrl->GetHandle(), &rcCtrl);
            x += RectWidth(rcCtrl) / 2 - RectWidth(m_rcClient) / 2;
            y += RectHeight(rcCtrl) / 2 - RectHeight(m_rcClient) / 2;
        }
    } else {
        if (m_ptPlacement.x == PLACE_NONE || m_ptPlacement.y == PLACE_NONE) {
            return;
        }
        x = m_ptPlacement.x;
        y = m_ptPlacement.y;
        bFromPlacement = TRUE;
    }
    RECT rcWork = { 0, 0, 0, 0 };
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    int nWidth = RectWidth(m_rcOuter);
    int nHeight = RectHeight(m_rcOuter);
    if (x < 0) {
        x = 0;
    } else if (x + nWidth >= rcWork.right) {
        x = rcWork.right - nWidth;
    }
    if (y < 0) {
        y = 0;
    } else if (y + nHeight >= rcWork.bottom) {
        y = rcWork.bottom - nHeight;
    }
    MoveTo(x, y);
    // The whole window, by its real size, on the screen that holds its owner.
    HWND hOwner = m_lpOwnerObj ? m_lpOwnerObj->GetHandle()
                               : (m_lpOwnerCtrl ? m_lpOwnerCtrl->GetHandle() : nullptr);
    if (HasWindow() && KeepOnOwnerScreen(m_hWnd, hOwner ? hOwner : GetWindow(m_hWnd, GW_OWNER))) {
        GetPos(&m_ptPosition);
        x = m_ptPosition.x;
        y = m_ptPosition.y;
        CalcMetrics();
    }
    if (bFromPlacement) {
        m_ptPlacement = POINT{ x, y };
    }
}

void cWindow::AddStyle(DWORD nBits)
{
    if (HasWindow()) {
        DWORD nStyle = (DWORD)GetWindowLongA(m_hWnd, GWL_STYLE);
        SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)(nStyle | nBits));
        m_nStyle = nStyle | nBits;
    }
    UpdateMetrics();
}

void cWindow::RemoveStyle(DWORD nBits)
{
    if (HasWindow()) {
        DWORD nStyle = (DWORD)GetWindowLongA(m_hWnd, GWL_STYLE);
        SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)(nStyle & ~nBits));
        m_nStyle = nStyle & ~nBits;
    }
    UpdateMetrics();
}

void cWindow::Show(BOOL bShow)
{
    if (HasWindow()) {
        ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
    }
}

void cWindow::Enable(BOOL bEnable)
{
    if (bEnable) {
        RemoveStyle(WS_DISABLED);
    } else {
        AddStyle(WS_DISABLED);
    }
}

int cWindow::GetToolbarHeight() const
{
    RECT rc;
    if (!m_hToolbar || !GetWindowRect(m_hToolbar, &rc)) {
        return 0;
    }
    return RectHeight(rc);
}

int cWindow::GetStatusBarHeight() const
{
    RECT rc;
    if (!m_hStatusBar || !GetWindowRect(m_hStatusBar, &rc)) {
        return 0;
    }
    return RectHeight(rc);
}

int cWindow::GetMaxWidth() const
{
    return m_rcMaxClient.right + m_Metrics.nInnerWidth;
}

int cWindow::GetMaxHeight() const
{
    return m_rcMaxClient.bottom + m_Metrics.nInnerHeight;
}

void cWindow::OnGetMinMaxInfo(MINMAXINFO* lpInfo)
{
    const WINDOWMETRICS& m = m_Metrics;
    lpInfo->ptMinTrackSize.x = m_rcMinClient.right + m.nFrameWidth + m.nInnerWidth;
    lpInfo->ptMinTrackSize.y = m_rcMinClient.bottom + m.nFrameHeight + m.nInnerHeight;
    lpInfo->ptMaxTrackSize.x = m_rcMaxClient.right + m.nFrameWidth + m.nInnerWidth;
    lpInfo->ptMaxTrackSize.y = m_rcMaxClient.bottom + m.nFrameHeight + m.nInnerHeight;
}

void cWindow::AddToolbarButtons(TOOLBUTTON* lpButtons, int nCount)
{
    if (!m_hToolbar) {
        return;
    }
    TBADDBITMAP ab = { HINST_COMMCTRL, 0 };
    int nBase = (int)SendMessageA(m_hToolbar, TB_ADDBITMAP, 0, (LPARAM)&ab);
    AddButtonsAt(lpButtons, nCount, nBase, TRUE);
}

// Adds the buttons one at a time with their tooltips, their bitmaps counted
// from nBase (separators keep theirs when bSkipSeparators).
void cWindow::AddButtonsAt(TOOLBUTTON* lpButtons, int nCount, int nBase, BOOL bSkipSeparators)
{
    for (int i = 0; i < nCount; i++) {
        if (!bSkipSeparators || !(lpButtons[i].button.fsStyle & TBSTYLE_SEP)) {
            lpButtons[i].button.iBitmap += nBase;
        }
        SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, (LPARAM)&lpButtons[i].button);
        AddToolbarTooltip(&lpButtons[i], -1);
    }
}

void cWindow::AddToolbarButtonsFromFile(TOOLBUTTON* lpButtons, int nCount, const char* lpBmpPath)
{
    if (!m_hToolbar) {
        return;
    }
    // LR_SHARED: the system keeps the bitmap; it is never deleted here.
    HBITMAP hBmp = (HBITMAP)LoadImageA(nullptr, lpBmpPath, IMAGE_BITMAP, nCount * 16, 15,
                                       LR_LOADFROMFILE | LR_SHARED);
    if (!hBmp) {
        return;
    }
    TBADDBITMAP ab = { nullptr, (UINT_PTR)hBmp };
    int nBase = (int)SendMessageA(m_hToolbar, TB_ADDBITMAP, nCount, (LPARAM)&ab);
    AddButtonsAt(lpButtons, nCount, nBase, FALSE);
}

void cWindow::AddToolbarTooltip(const TOOLBUTTON* lpButton, int nIndex)
{
    HWND hTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInstance, nullptr);
    if (!hTip) {
        return;
    }
    if (nIndex < 0) {
        nIndex = (int)SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0) - 1;
    }
    TOOLINFOA ti = {};
    // The size of the structure as the common controls of version 5 know it.
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = m_hToolbar;
    ti.uId = (UINT_PTR)lpButton->lpTooltip;
    ti.lpszText = (LPSTR)lpButton->lpTooltip;
    SendMessageA(m_hToolbar, TB_GETITEMRECT, nIndex, (LPARAM)&ti.rect);
    SendMessageA(hTip, TTM_ADDTOOLA, 0, (LPARAM)&ti);
}

int cWindow::AddAccelerator(HWND hTarget, WORD nTableId)
{
    HACCEL hTable = LoadAcceleratorsA(m_hInstance, MAKEINTRESOURCEA(nTableId));
    m_vAccel.push_back(ACCELENTRY{ hTable, hTarget });
    return (int)m_vAccel.size();
}

BOOL cWindow::UpdateMouse(BOOL bForce, int nFlags)
{
    POINT pt = { 0, 0 };
    if (!GetCursorPos(&pt)) {
        WriteTraceF("GetCursorPos失敗！");
    }
    if (HasWindow()) {
        ScreenToClient(m_hWnd, &pt);
    }
    pt.x -= m_ptClientOrigin.x;
    pt.y -= m_ptClientOrigin.y;
    if (!bForce && (pt.x < 0 || pt.x >= m_nUsableWidth || pt.y < 0 || pt.y >= m_nUsableHeight)) {
        return FALSE;
    }
    m_Mouse.m_nX = pt.x;
    m_Mouse.m_nY = pt.y;
    POINT ptWindow = { 0, 0 };
    GetPos(&ptWindow);
    m_ptPopup = POINT{ ptWindow.x + pt.x, ptWindow.y + m_Metrics.nTop + m_Metrics.nToolbar + pt.y };
    m_Mouse.Update(nFlags);
    return TRUE;
}

BOOL cWindow::IsRightClicked()
{
    if (!m_bInitialised) {
        return FALSE;
    }
    if (!m_bRightArmed) {
        if (!m_Mouse.m_bRight) {
            m_bRightArmed = 1;
        }
        return FALSE;
    }
    if (m_Mouse.m_bLeft || !m_Mouse.m_bRightReleased) {
        return FALSE;
    }
    if (m_nKind == WINDOW_KIND_PAGE) {
        if ((HWND)SendMessageA(m_hSheetWnd, PSM_GETCURRENTPAGEHWND, 0, 0) != m_hWnd) {
            return FALSE;
        }
    } else if (GetActiveWindow() != m_hWnd) {
        return FALSE;
    }
    m_bRightArmed = 0;
    return TRUE;
}

void cWindow::PopupMenu(HMENU hMenu)
{
    TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, m_ptPopup.x, m_ptPopup.y, 0, m_hWnd, nullptr);
}

LRESULT cWindow::BaseProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    m_hWnd = hWnd;
    if (uMsg == WM_COMMAND) {
        // A command sent while another is being handled is dropped.
        if (m_bInCommand) {
            return 0;
        }
        m_bInCommand = 1;
    }
    if (m_bLogMessages && uMsg != WM_GETTEXT) {
        WriteTraceF("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_strName.c_str(), GetMessageName(uMsg),
                    (unsigned)wParam, (unsigned)HIWORD(wParam), (unsigned)LOWORD(wParam), (int)lParam,
                    (int)HIWORD(lParam), (int)LOWORD(lParam));
    }
    if (!m_bFirstLayoutDone && (m_hToolbar || !m_bHasToolbar) && (m_hStatusBar || !m_bHasStatusBar)) {
        m_bFirstLayoutDone = 1;
        if (m_bHasToolbar || m_bHasStatusBar) {
            CalcMetrics();
            MoveTo(m_ptPosition.x, m_ptPosition.y);
            if (m_rcInitialClient.right) {
                SetClientSize(m_rcInitialClient.right, m_rcInitialClient.bottom);
            }
        }
    }
    UpdateMouse(FALSE, 7);
    switch (uMsg) {
    case WM_DESTROY:
        m_hWnd = nullptr;
        return 1;
    case WM_MOVE: {
        RECT rc;
        GetWindowRect(hWnd, &rc);
        m_ptPosition = POINT{ rc.left, rc.top };
        return 1;
    }
    case WM_SIZE:
        UpdateMetrics();
        if (m_hToolbar) {
            SendMessageA(m_hToolbar, WM_SIZE, wParam, lParam);
        }
        if (m_hStatusBar) {
            int nHeight = GetStatusBarHeight();
            MoveWindow(m_hStatusBar, 0, RectHeight(m_rcClient) - nHeight, m_nUsableWidth, nHeight, TRUE);
            SendMessageA(m_hStatusBar, WM_SIZE, wParam, lParam);
        }
        return 1;
    case WM_ACTIVATEAPP:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hWnd, &ps);
        OnPaint();
        EndPaint(hWnd, &ps);
        return 1;
    }
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo((MINMAXINFO*)lParam);
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        m_bInCommand = 0;
        return 1;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        return 1;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam, lParam);
        return 1;
    case WM_LBUTTONUP:
        OnLButtonUp(wParam, lParam);
        return 1;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(wParam, lParam);
        return 1;
    case WM_RBUTTONDOWN:
        OnRButtonDown(wParam, lParam);
        return 1;
    case WM_RBUTTONUP:
        OnRButtonUp(wParam, lParam);
        return 1;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(wParam, lParam);
        return 1;
    default:
        return 0;
    }
}
