// The flow-command picker of an item's effect list: one button per family-1
// kind. Kind 1 opens the flow-change dialog; the others open the dialog of the
// character-flow kind they stand for, which sizes the command's parameters by
// the family-1 table.
#pragma once
#include "framework/Base.h"
#include "editor/flow/CmdKindDialog.h"

class cFlowCmdKindDialog : public cCmdKindDialog {
public:
    cFlowCmdKindDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre);
    ~cFlowCmdKindDialog() override;

    // The picker running now, or null (the condition openers follow it to
    // the nested flow page).
    static cFlowCmdKindDialog* s_lpCurrent;

protected:
    // Without an item data window open no dialog runs and the result is 1.
    int OpenCmdDialog(int nKind, WORD nDialog) override;
};

// The effect list's edit operation: 0 without a dialog when no row holds a
// command; else the picker's result (the rows are refilled when it is not 0).
int EditEffectCommand(cCtrlList<cEdFlowCmd>& list, cWindowList* lpWindows);
// The effect list's insert: TRUE when a command was added (or none could be
// inserted); FALSE after a cancelled choice, with the list as it was.
BOOL InsertEffectCommand(cCtrlList<cEdFlowCmd>& list, cWindowList* lpWindows);
