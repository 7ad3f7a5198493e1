#include "framework/Base.h"
#include "tests/support/DialogScript.h"
#include "tests/support/UserInput.h"

#include <cstring>

std::vector<std::string> ListRows(HWND hList)
{
    std::vector<std::string> v;
    int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        // Sized by the row's length: a long row never overruns the buffer.
        int nLength = (int)SendMessageA(hList, LB_GETTEXTLEN, i, 0);
        std::string s((size_t)(nLength > 0 ? nLength : 0) + 1, '\0');
        SendMessageA(hList, LB_GETTEXT, i, (LPARAM)&s[0]);
        s.resize(strlen(s.c_str()));
        v.push_back(s);
    }
    return v;
}

std::string WindowText(HWND hWnd)
{
    char sz[1024] = "";
    GetWindowTextA(hWnd, sz, sizeof(sz));
    return sz;
}

std::string ItemText(HWND hDlg, int nId) { return WindowText(GetDlgItem(hDlg, nId)); }

cDialogScript* cDialogScript::s_lpCurrent = nullptr;

cDialogScript::cDialogScript(std::vector<tStep> vSteps) : m_vSteps(std::move(vSteps)), m_nStart(GetTickCount())
{
    s_lpCurrent = this;
    m_nTimer = SetTimer(nullptr, 0, 30, OnTimer);
}

cDialogScript::~cDialogScript()
{
    KillTimer(nullptr, m_nTimer);
    s_lpCurrent = nullptr;
}

void CALLBACK cDialogScript::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (s_lpCurrent) {
        s_lpCurrent->Step();
    }
}

namespace {

BOOL CALLBACK CloseOne(HWND hWnd, LPARAM)
{
    char szClass[64] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (IsWindowVisible(hWnd) && lstrcmpA(szClass, "#32770") == 0 && IsWindowEnabled(hWnd)) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

struct cFind {
    const char* lpCaption;
    HWND hFound;
};

BOOL CALLBACK FindOne(HWND hWnd, LPARAM lParam)
{
    cFind* lpFind = (cFind*)lParam;
    if (IsWindowVisible(hWnd) && WindowText(hWnd) == lpFind->lpCaption) {
        lpFind->hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

void cDialogScript::Step()
{
    if (m_bInStep || m_nNext >= m_vSteps.size()) {
        return;
    }
    m_bInStep = true;
    // Each step has its own bound: a loaded machine is slow to open a dialog
    // (a file dialog above all), and a long script must not run out for it.
    if (GetTickCount() - m_nStart > 30000) {
        m_bTimedOut = true;
        EnumThreadWindows(GetCurrentThreadId(), CloseOne, 0);
    } else if (m_nNext < m_vSteps.size() && m_vSteps[m_nNext]()) {
        m_nNext++;
        m_nStart = GetTickCount();
    }
    m_bInStep = false;
}

HWND FindDialog(const char* lpCaption)
{
    cFind find = { lpCaption, nullptr };
    EnumThreadWindows(GetCurrentThreadId(), FindOne, (LPARAM)&find);
    return find.hFound;
}

void Press(HWND hDlg, int nId)
{
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

void Type(HWND hDlg, int nId, const char* lpText) { SetDlgItemTextA(hDlg, nId, lpText); }

void ClickUpDownArrow(HWND hWindow, HWND hUpDown, BOOL bUp, DWORD nPumpMs)
{
    RECT rc;
    GetWindowRect(hUpDown, &rc);
    SetForegroundWindow(hWindow);
    ClickAt((rc.left + rc.right) / 2, bUp ? rc.top + 2 : rc.bottom - 3);
    Pump(nPumpMs);
}

cDialogScript::tStep On(const char* lpCaption, std::function<void(HWND)> fn)
{
    return [lpCaption, fn] {
        HWND h = FindDialog(lpCaption);
        if (!h) {
            return false;
        }
        fn(h);
        return true;
    };
}

std::vector<std::string> ComboLines(HWND hDlg, int nId)
{
    std::vector<std::string> v;
    HWND h = GetDlgItem(hDlg, nId);
    int n = (int)SendMessageA(h, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char sz[256] = "";
        SendMessageA(h, CB_GETLBTEXT, i, (LPARAM)sz);
        v.push_back(sz);
    }
    return v;
}

std::string Shown(HWND hDlg, int nId)
{
    HWND h = GetDlgItem(hDlg, nId);
    int n = (int)SendMessageA(h, CB_GETCURSEL, 0, 0);
    if (n < 0) {
        return "(none)";
    }
    char sz[256] = "";
    SendMessageA(h, CB_GETLBTEXT, n, (LPARAM)sz);
    return sz;
}

void Pick(HWND hDlg, int nId, int nPos)
{
    HWND h = GetDlgItem(hDlg, nId);
    SendMessageA(h, CB_SETCURSEL, nPos, 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)h);
}

void SelectRow(HWND hDlg, int nId, int nRow)
{
    HWND hList = GetDlgItem(hDlg, nId);
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    SendMessageA(hList, LB_SETCARETINDEX, nRow, 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, LBN_SELCHANGE), (LPARAM)hList);
}

void Click(HWND hDlg, int nId, BOOL bCheck)
{
    CheckDlgButton(hDlg, nId, bCheck ? BST_CHECKED : BST_UNCHECKED);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

BOOL Enabled(HWND hDlg, int nId) { return IsWindowEnabled(GetDlgItem(hDlg, nId)); }

std::vector<BOOL> Enables(HWND hDlg, std::initializer_list<int> ids)
{
    std::vector<BOOL> v;
    for (int nId : ids) {
        v.push_back(Enabled(hDlg, nId));
    }
    return v;
}
BOOL Checked(HWND hDlg, int nId) { return IsDlgButtonChecked(hDlg, nId) == BST_CHECKED; }
