// A page with a command list and a condition list, bound the way the flow
// page binds them; the script that answers the modal dialogs the tests open
// is the test support's.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/Cond.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/KeyCond.h"
#include "framework/Dialog.h"
#include "framework/WindowList.h"
#include "tests/support/DialogScript.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class cEdVarName;

// One up-down of a dialog clicked by real mouse input, once on its upper
// arrow and once on its lower: the class of the control before it (the edit
// it serves) and that edit's text before and after each click.
struct cUpDownClicks {
    int nId;
    std::string strBuddyClass;
    std::string strBefore;
    std::string strAfterUp;
    std::string strAfterDown;
};
// Every visible, enabled up-down of the dialog, clicked so.
std::vector<cUpDownClicks> ClickEveryUpDown(HWND hDlg);
// Each clicked up-down sits after an edit and changed its text on one of the
// two clicks (a value at one end of its range moves only one way).
void ExpectEveryUpDownSteps(const std::vector<cUpDownClicks>& v, const char* lpName);

// The caption and visibility of each kind button of a chooser, rows 1-45.
void ReadKindButtons(HWND hChooser, std::vector<std::string>& vTexts, std::vector<BOOL>& vShown);

// A variable-name list of the names, in order.
void SetVarNames(cVector<cEdVarName>& v, std::initializer_list<const char*> names);

class cFlowTestPage : public cDialog {
public:
    explicit cFlowTestPage(cWindowList* lpWindows);
    ~cFlowTestPage() override { CloseModeless(); }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        return BaseProc(hWnd, uMsg, wParam, lParam);
    }
    void RedrawList() override
    {
        m_nRedraws++;
        cDialog::RedrawList();
    }
    // The user's choice of one row.
    void Choose(int nRow);
    void ChooseCond(int nRow);
    void ChooseKey(int nRow);

    cCtrlList<cEdFlowCmd>& Cmds() { return m_Cmds.m_Ctrl; }
    cCtrlList<cCond>& Conds() { return m_Conds.m_Ctrl; }
    cCtrlList<cKeyCond>& Keys() { return m_Keys.m_Ctrl; }

    cVector<cEdFlowCmd> m_vCmds;
    cVector<cCond> m_vConds;
    cCtrlEntry<cCtrlList<cEdFlowCmd>> m_Cmds;
    cCtrlEntry<cCtrlList<cCond>> m_Conds;
    cVector<cKeyCond> m_vKeys;
    cCtrlEntry<cCtrlList<cKeyCond>> m_Keys;
    int m_nRedraws = 0;
};

