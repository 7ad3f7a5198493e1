#include "framework/Base.h"
#include "tests/support/DialogLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The rectangle of a child in the dialog's client coordinates.
RECT ChildRect(HWND hDlg, HWND hChild)
{
    RECT rc;
    GetWindowRect(hChild, &rc);
    MapWindowPoints(nullptr, hDlg, (POINT*)&rc, 2);
    return rc;
}

BOOL Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

// The text width a control needs: its text in its font, plus the box of a
// check box. A control of several lines (a multi-line button, a static taller
// than one line) needs the widest of its lines wrapped at its width, as long
// as the wrapped lines fit its height.
int NeededWidth(HWND hItem, const std::wstring& strClass, DWORD nStyle)
{
    wchar_t szText[256] = L"";
    GetWindowTextW(hItem, szText, 256);
    if (!szText[0]) {
        return 0;
    }
    HDC hDC = GetDC(hItem);
    HGDIOBJ hOld = SelectObject(hDC, (HFONT)SendMessageW(hItem, WM_GETFONT, 0, 0));
    SIZE size = {};
    GetTextExtentPoint32W(hDC, szText, (int)wcslen(szText), &size);
    int nExtra = 0;
    if (strClass == L"button" && (nStyle & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
        nExtra = GetSystemMetrics(SM_CXMENUCHECK) + 4;
    }
    RECT rcItem;
    GetClientRect(hItem, &rcItem);
    const BOOL bLines = strClass == L"static" ? rcItem.bottom >= 2 * size.cy : (nStyle & BS_MULTILINE) != 0;
    if (bLines) {
        RECT rcText = { 0, 0, rcItem.right - nExtra, 0 };
        DrawTextW(hDC, szText, -1, &rcText, DT_CALCRECT | DT_WORDBREAK);
        if (rcText.bottom <= rcItem.bottom) {
            size.cx = rcText.right;
        }
    }
    SelectObject(hDC, hOld);
    ReleaseDC(hItem, hDC);
    return size.cx + nExtra;
}

// The widest line of a combo's list at its font.
int WidestComboLine(HWND hCombo)
{
    int nCount = (int)SendMessageW(hCombo, CB_GETCOUNT, 0, 0);
    HDC hDC = GetDC(hCombo);
    HGDIOBJ hOld = SelectObject(hDC, (HFONT)SendMessageW(hCombo, WM_GETFONT, 0, 0));
    int nWidest = 0;
    for (int i = 0; i < nCount; i++) {
        wchar_t szLine[256] = L"";
        SendMessageW(hCombo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)szLine);
        SIZE size = {};
        GetTextExtentPoint32W(hDC, szLine, (int)wcslen(szLine), &size);
        nWidest = std::max(nWidest, (int)size.cx);
    }
    SelectObject(hDC, hOld);
    ReleaseDC(hCombo, hDC);
    return nWidest;
}

} // namespace

// Checks one page's layout: every visible control inside the page, inside
// the group box it starts in, apart from every other, its text fitting.
void ExpectCleanLayout(HWND hPage, const char* lpName)
{
    RECT rcPage;
    GetClientRect(hPage, &rcPage);
    std::vector<HWND> vItems;
    std::vector<HWND> vGroups;
    for (HWND h = GetWindow(hPage, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!(GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE)) {
            continue;
        }
        wchar_t szClass[64] = L"";
        GetClassNameW(h, szClass, 64);
        DWORD nStyle = (DWORD)GetWindowLongA(h, GWL_STYLE);
        if (_wcsicmp(szClass, L"button") == 0 && (nStyle & BS_TYPEMASK) == BS_GROUPBOX) {
            vGroups.push_back(h);
        } else {
            vItems.push_back(h);
        }
    }
    for (HWND h : vGroups) {
        EXPECT_TRUE(Inside(ChildRect(hPage, h), rcPage)) << lpName << " group " << GetDlgCtrlID(h);
    }
    for (size_t i = 0; i < vItems.size(); i++) {
        RECT rc = ChildRect(hPage, vItems[i]);
        int nId = GetDlgCtrlID(vItems[i]);
        EXPECT_TRUE(Inside(rc, rcPage)) << lpName << " item " << nId;
        for (HWND hGroup : vGroups) {
            RECT rcGroup = ChildRect(hPage, hGroup);
            RECT rcCross;
            if (IntersectRect(&rcCross, &rc, &rcGroup)) {
                EXPECT_TRUE(Inside(rc, rcGroup)) << lpName << " item " << nId << " crosses a group box";
            }
        }
        for (size_t j = i + 1; j < vItems.size(); j++) {
            RECT rcOther = ChildRect(hPage, vItems[j]);
            RECT rcCross;
            EXPECT_FALSE(IntersectRect(&rcCross, &rc, &rcOther))
                << lpName << " items " << nId << " and " << GetDlgCtrlID(vItems[j]) << " overlap";
        }
        wchar_t szClass[64] = L"";
        GetClassNameW(vItems[i], szClass, 64);
        std::wstring strClass = szClass;
        for (wchar_t& c : strClass) {
            c = (wchar_t)towlower(c);
        }
        DWORD nStyle = (DWORD)GetWindowLongA(vItems[i], GWL_STYLE);
        int nWidth = rc.right - rc.left;
        if (strClass == L"combobox") {
            int nArrow = GetSystemMetrics(SM_CXVSCROLL);
            EXPECT_LE(WidestComboLine(vItems[i]) + nArrow + 4, nWidth) << lpName << " combo " << nId;
        } else if (strClass == L"static" || strClass == L"button") {
            EXPECT_LE(NeededWidth(vItems[i], strClass, nStyle), nWidth) << lpName << " text of " << nId;
        }
    }
}

