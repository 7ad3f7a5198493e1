#include "framework/Base.h"
#include "tests/editor/flow/FlowTestSupport.h"

#include "editor/data/EdStageParts.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "tests/editor/flow/FlowTestIds.h"

#include <gtest/gtest.h>

namespace {

void CondRowText(cString& strText, int nIndex, cCond* lpCond)
{
    strText.AppendFormat("kind %d", lpCond->m_cKind);
}

void KeyRowText(cString& strText, int nIndex, cKeyCond* lpKey)
{
    for (BYTE b : lpKey->m_vKeyState) {
        strText.AppendFormat("%d", b);
    }
}

} // namespace

void SetVarNames(cVector<cEdVarName>& v, std::initializer_list<const char*> names)
{
    v.clear();
    for (const char* lpName : names) {
        v.emplace_back();
        v.back().m_strName = lpName;
    }
}

cFlowTestPage::cFlowTestPage(cWindowList* lpWindows)
    : cDialog(IDD_FLOW_TEST_PAGE, nullptr, WINDOW_KIND_DIALOG, lpWindows)
{
    m_Cmds.m_Param.Set(IDC_FT_CMDS, nullptr, &m_vCmds, nullptr, TRUE, CmdRowText, FALSE, 0, 999, 0, TRUE, FALSE);
    m_Conds.m_Param.Set(IDC_FT_CONDS, nullptr, &m_vConds, nullptr, FALSE, CondRowText, FALSE, 0, 999, 0, TRUE,
                        FALSE);
    m_Keys.m_Param.Set(IDC_FT_KEYS, nullptr, &m_vKeys, nullptr, FALSE, KeyRowText, FALSE, 0, 999, 0, TRUE, FALSE);
}

void cFlowTestPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrl(m_Cmds);
    AttachCtrl(m_Conds);
    AttachCtrl(m_Keys);
    UpdateControls();
    SetInitialised(TRUE);
}

void cFlowTestPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == LBN_SELCHANGE && LOWORD(wParam) == IDC_FT_CMDS) {
        Cmds().OnSelChange();
    } else if (HIWORD(wParam) == LBN_SELCHANGE && LOWORD(wParam) == IDC_FT_CONDS) {
        Conds().OnSelChange();
    } else if (HIWORD(wParam) == LBN_SELCHANGE && LOWORD(wParam) == IDC_FT_KEYS) {
        Keys().OnSelChange();
    }
}

void cFlowTestPage::Choose(int nRow)
{
    HWND hList = Cmds().GetHandle();
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    SendMessageA(hList, LB_SETCARETINDEX, nRow, 0);
    SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_FT_CMDS, LBN_SELCHANGE), (LPARAM)hList);
}

void cFlowTestPage::ChooseCond(int nRow)
{
    HWND hList = Conds().GetHandle();
    SendMessageA(hList, LB_SETCURSEL, nRow, 0);
    SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_FT_CONDS, LBN_SELCHANGE), (LPARAM)hList);
}

void cFlowTestPage::ChooseKey(int nRow)
{
    HWND hList = Keys().GetHandle();
    SendMessageA(hList, LB_SETCURSEL, nRow, 0);
    SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_FT_KEYS, LBN_SELCHANGE), (LPARAM)hList);
}

void ReadKindButtons(HWND hChooser, std::vector<std::string>& vTexts, std::vector<BOOL>& vShown)
{
    for (int i = 1; i < CMD_KIND_BUTTON_ROWS; i++) {
        HWND hButton = GetDlgItem(hChooser, CmdKindButtonId(i));
        vTexts.push_back(WindowText(hButton));
        vShown.push_back(hButton && IsWindowVisible(hButton));
    }
}

std::vector<cUpDownClicks> ClickEveryUpDown(HWND hDlg)
{
    std::vector<cUpDownClicks> v;
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char szClass[64] = "";
        GetClassNameA(h, szClass, sizeof(szClass));
        if (_stricmp(szClass, "msctls_updown32") != 0 || !IsWindowVisible(h) || !IsWindowEnabled(h)) {
            continue;
        }
        cUpDownClicks c;
        c.nId = GetDlgCtrlID(h);
        HWND hEdit = GetWindow(h, GW_HWNDPREV);
        GetClassNameA(hEdit, szClass, sizeof(szClass));
        c.strBuddyClass = szClass;
        c.strBefore = WindowText(hEdit);
        auto click = [&](BOOL bUp) {
            ClickUpDownArrow(hDlg, h, bUp, 150);
            return WindowText(hEdit);
        };
        c.strAfterUp = click(TRUE);
        c.strAfterDown = click(FALSE);
        v.push_back(c);
    }
    return v;
}

void ExpectEveryUpDownSteps(const std::vector<cUpDownClicks>& v, const char* lpName)
{
    for (const cUpDownClicks& u : v) {
        EXPECT_EQ("Edit", u.strBuddyClass) << lpName << " " << u.nId;
        EXPECT_TRUE(u.strAfterUp != u.strBefore || u.strAfterDown != u.strAfterUp)
            << lpName << " " << u.nId << " " << u.strBefore;
    }
}
