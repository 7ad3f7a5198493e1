// A page of the editor's kind around one record list, for the record-list
// tests: it binds the list, runs the page's command cycle and handles the
// right click, the owner-drawn rows and the double-click edit.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/ListBindings.h"
#include "editor/controls/PageCommand.h"
#include "editor/data/DatabaseRecords.h"
#include "framework/CtrlEdit.h"
#include "framework/Dialog.h"
#include "framework/WindowList.h"
#include "resources/editor/controls/ListCommandIds.h"
#include "tests/editor/controls/ControlsTestIds.h"
#include "tests/support/DialogScript.h"
#include "tests/support/PumpWait.h"

#include <functional>
#include <string>
#include <vector>

// Row texts of the records the tests use.
void DescribeRecord(cString& strText, int nIndex, cEdPicture* lpRecord);
void DescribeRecord(cString& strText, int nIndex, cEdEffectFrame* lpRecord);
void DescribeRecord(cString& strText, int nIndex, cEdEffect* lpRecord);
void DescribeRecord(cString& strText, int nIndex, cEdAnime* lpRecord);
template <class T>
void DescribeAny(cString& strText, int nIndex, T* lpRecord)
{
    DescribeRecord(strText, nIndex, lpRecord);
}

// The height of row i of the owner-drawn list: 14, 22, 30, 14, ...
int VarRowHeight(int nRow);


// The list box's selected rows (its rows: ListRows).
std::vector<int> ListSelection(HWND hList);

// The item sub-dialog of a frame list: two numeric edits on the list's
// current frame. After its start it sets the frame edit to the scripted text
// and presses OK or Cancel.
class cFrameItemDialog : public cDialog {
public:
    cFrameItemDialog(WORD nId, cWindow* lpOwner, int nKind, cWindowList* lpList, cControl* lpOwnerCtrl, BOOL bCentre);
    ~cFrameItemDialog() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    static std::string s_strFrameText;
    static BOOL s_bPressOk;
    static int s_nMade;
    static int s_nDestroyed;

private:
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
};

template <class T>
class cListPage : public cDialog {
public:
    cListPage(cWindowList* lpList) : cDialog(IDD_LIST_TEST, nullptr, WINDOW_KIND_DIALOG, lpList) {}
    ~cListPage() override { CloseModeless(); }

    // Before Create: the list's settings (its item among the page's lists),
    // whether it has a source list and a current-record copy.
    void Bind(const LISTSETTINGS& settings, BOOL bSource, BOOL bCurrent)
    {
        BindList(m_List.m_Param, settings, bSource ? &m_vSource : nullptr, &m_vWorking,
                 bCurrent ? &m_Current : nullptr, DescribeAny<T>);
    }
    void BindName(std::string* lpName)
    {
        m_vName.resize(1);
        m_vName.At(0).m_Param.Set(IDC_L_NAME, lpName, 12, TRUE);
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        AttachCtrl(m_List);
        AttachCtrls(m_vName);
        m_nMenusResult = List().SetMenus(m_nAccel, m_nMenu, m_nVariant, 1);
        List().Select(0, TRUE);
        UpdateControls();
        m_bInitialised = 1;
    }
    // The page's command cycle.
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!PreCommand(wParam)) {
            return;
        }
        cDialog::OnCommand(wParam, lParam);
        cCtrlList<T>& list = List();
        BOOL bChanged = FALSE;
        if (LOWORD(wParam) == list.GetId() && HIWORD(wParam) == LBN_SELCHANGE) {
            list.OnSelChange();
            bChanged = TRUE;
        } else if (LOWORD(wParam) == list.GetId() && HIWORD(wParam) == LBN_DBLCLK && m_fnDoubleClick) {
            m_fnDoubleClick();
            bChanged = TRUE;
        }
        if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) {
            m_vDone.push_back(LOWORD(wParam));
            bChanged = TRUE;
        }
        if (bChanged) {
            RefreshExcept(0, &list);
        }
        m_vCommands.push_back(wParam);
        FinishPageCommand(this, wParam, &list);
    }
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
        switch (uMsg) {
        case WM_CONTEXTMENU:
            if ((HWND)wParam == List().GetHandle()) {
                POINT pt = { (short)LOWORD(lParam), (short)HIWORD(lParam) };
                m_nRightClicks++;
                if (List().SelectAtPoint(&pt)) {
                    m_nPopups++;
                    TrackPopupMenu(List().GetPopupMenu(), TPM_RIGHTBUTTON, pt.x, pt.y, 0, hWnd, nullptr);
                }
                return TRUE;
            }
            break;
        case WM_MEASUREITEM: {
            MEASUREITEMSTRUCT* lpMeasure = (MEASUREITEMSTRUCT*)lParam;
            if (lpMeasure->CtlID == IDC_L_VAR) {
                lpMeasure->itemHeight = VarRowHeight((int)lpMeasure->itemID);
                return TRUE;
            }
            break;
        }
        case WM_DRAWITEM: {
            DRAWITEMSTRUCT* lpDraw = (DRAWITEMSTRUCT*)lParam;
            if (lpDraw->CtlID == IDC_L_VAR && lpDraw->itemID != (UINT)-1) {
                DrawRow(lpDraw);
                return TRUE;
            }
            break;
        }
        default:
            break;
        }
        return nResult;
    }

    // A command run as the dialog runs one: redrawing off, the command, the
    // other controls shown again, the end of the cycle.
    int Run(const std::function<int()>& fnCommand)
    {
        SendMessageA(List().GetHandle(), WM_SETREDRAW, FALSE, 0);
        int nResult = fnCommand();
        RefreshExcept(0, &List());
        FinishPageCommand(this, 0, &List());
        return nResult;
    }
    // The user's selection: the rows selected and the caret, then the list
    // box's LBN_SELCHANGE.
    void Choose(const std::vector<int>& vRows, int nCaret)
    {
        HWND hList = List().GetHandle();
        if (List().IsMulti()) {
            SendMessageA(hList, LB_SETSEL, FALSE, -1);
            for (int nRow : vRows) {
                SendMessageA(hList, LB_SETSEL, TRUE, nRow);
            }
            SendMessageA(hList, LB_SETCARETINDEX, nCaret, 0);
        } else {
            SendMessageA(hList, LB_SETCURSEL, nCaret, 0);
        }
        SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(List().GetId(), LBN_SELCHANGE), (LPARAM)hList);
    }
    cCtrlList<T>& List() { return m_List.m_Ctrl; }
    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }

    cVector<T> m_vSource;
    cVector<T> m_vWorking;
    T m_Current;
    cCtrlEntry<cCtrlList<T>> m_List;
    cVector<cCtrlEntry<cCtrlEdit>> m_vName;
    WORD m_nAccel = IDA_LIST_G1_V0;
    WORD m_nMenu = IDM_LIST_G1_V0;
    int m_nVariant = 0;
    int m_nMenusResult = -1;
    int m_nRightClicks = 0;
    int m_nPopups = 0;
    std::vector<WORD> m_vDone;
    std::vector<WPARAM> m_vCommands;
    std::function<void()> m_fnDoubleClick;

private:
    void DrawRow(DRAWITEMSTRUCT* lpDraw)
    {
        char szText[256] = "";
        SendMessageA(lpDraw->hwndItem, LB_GETTEXT, lpDraw->itemID, (LPARAM)szText);
        BOOL bSelected = (lpDraw->itemState & ODS_SELECTED) != 0;
        FillRect(lpDraw->hDC, &lpDraw->rcItem, GetSysColorBrush(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetBkMode(lpDraw->hDC, TRANSPARENT);
        DrawTextA(lpDraw->hDC, szText, -1, &lpDraw->rcItem, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
};
