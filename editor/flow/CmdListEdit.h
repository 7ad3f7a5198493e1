// The command list's row text and its two dialog operations: edit the current
// command through the kind chooser, and insert a blank command and choose its
// kind (a cancelled choice removes exactly the inserted command).
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/OwnPtr.h"
#include "editor/data/EdFlowCmd.h"

// The record list's edit of its current command through the chooser D
// (dialog nDialog): 0 without a dialog when no row holds a command.
template <class D>
int EditWithChooser(cCtrlList<cEdFlowCmd>& list, WORD nDialog, cWindowList* lpWindows)
{
    if (!list.GetCurRecord()) {
        return 0;
    }
    cOwnPtr<D> holder;
    return list.OpenItemDialog(holder, nDialog, lpWindows, 0, TRUE);
}
// The record list's insert of a blank command whose kind D chooses.
template <class D>
BOOL InsertWithChooser(cCtrlList<cEdFlowCmd>& list, WORD nDialog, cWindowList* lpWindows)
{
    cOwnPtr<D> holder;
    return list.InsertAndEdit(0, holder, nDialog, lpWindows, 0, TRUE);
}

// The row text of a command list: the command's summary.
void CmdRowText(cString& strText, int nIndex, cEdFlowCmd* lpCmd);

// 0 without a dialog when no row holds a command; else the chooser's result
// (the rows are refilled when it is not 0).
int EditCommand(cCtrlList<cEdFlowCmd>& list, cWindowList* lpWindows);
// TRUE when a command was added (or none could be inserted); FALSE after a
// cancelled choice, with the list as it was.
BOOL InsertCommand(cCtrlList<cEdFlowCmd>& list, cWindowList* lpWindows);
