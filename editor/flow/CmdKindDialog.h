// The command-kind chooser: one button per command kind of a character flow
// (or, for the flow-command picker, of an item's effect list). Choosing a
// kind writes it into the command and runs that kind's parameter dialog; the
// chooser ends with that dialog's result. An existing command's dialog opens
// at once, before the chooser is shown.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/controls/OwnPtr.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/flow/CmdDialog.h"
#include "editor/flow/EditTarget.h"
#include "editor/flow/FlowDialog.h"

class cEdFlowCmd;

// One row of the chooser's table; the row number is the kind.
struct cCmdKindButton {
    WORD m_nButton = 0; // 0: no button
    WORD m_nDialog = 0; // 0: no dialog
    int m_nValue = 0;
    int m_bShown = 0;
};

const int CMD_KIND_BUTTON_ROWS = 46;

class cCmdKindDialog : public cFlowDialog {
public:
    cCmdKindDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
    ~cCmdKindDialog() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The character-flow chooser has its owner redraw its lists; the picker
    // of effect commands does not.
    void OnPaint() override;

    const cVector<cCmdKindButton>& Buttons() const { return m_vButtons; }
    // The parameter dialog running now, or null.
    cCmdDialog* GetOpenDialog() const { return m_Holder.Get(); }

    static cCmdKindDialog* s_lpCurrent;

protected:
    // A chooser of the family's kinds (the rows, the captions and the family
    // written into the command come from the family's table).
    cCmdKindDialog(int nFamily, WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                   cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre);
    // Runs the chosen kind's dialog; its result (1 for a kind without one).
    virtual int OpenCmdDialog(int nKind, WORD nDialog);

    int m_nFamily;
    cEditTarget m_Target;
    cVector<cCmdKindButton> m_vButtons;
    cVector<cCtrlEntry<cCtrlButton>> m_vButtonCtrls;
    cOwnPtr<cCmdDialog> m_Holder;
};

// The button item of a kind row: kinds 1-32 from 1267, 33-45 from 1300.
WORD CmdKindButtonId(int nRow);
// The parameter-dialog resource of a kind (0 for none).
WORD CmdKindDialogId(int nKind);
// The parameter-dialog resource of a family-1 kind: the flow change's own,
// else that of the family-0 kind it stands for (0 for none).
WORD FlowCmdKindDialogId(int nKind);

typedef cCmdDialog* (*tCmdDialogMaker)(WORD nId, cWindow* lpOwner, const cEditTarget& target,
                                       cWindowList* lpWindows, cControl* lpOwnerCtrl);
// The maker of a family-0 kind's parameter dialog; null for a kind without one.
tCmdDialogMaker CmdDialogMakerOf(int nKind);
