// The command-kind chooser: one button per command kind of a character flow.
// Choosing a kind writes it into the command and runs that kind's parameter
// dialog; the chooser ends with that dialog's result. An existing command's
// dialog opens at once, before the chooser is shown.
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
    void OnPaint() override { RedrawOwner(); }

    const cVector<cCmdKindButton>& Buttons() const { return m_vButtons; }
    // The parameter dialog running now, or null.
    cCmdDialog* GetOpenDialog() const { return m_Holder.Get(); }

    static cCmdKindDialog* s_lpCurrent;

private:
    int OpenCmdDialog(int nKind, WORD nDialog);

    cEditTarget m_Target;
    cVector<cCmdKindButton> m_vButtons;
    cVector<cCtrlEntry<cCtrlButton>> m_vButtonCtrls;
    cOwnPtr<cCmdDialog> m_Holder;
};

// The button item of a kind row: kinds 1-32 from 1267, 33-45 from 1300.
WORD CmdKindButtonId(int nRow);
// The parameter-dialog resource of a kind (0 for none).
WORD CmdKindDialogId(int nKind);
