// The condition-kind chooser: seven buttons, one per condition kind. Choosing
// one writes the kind into the condition and runs that kind's dialog beside
// the condition list; an existing condition's dialog opens at once. Also the
// condition list's edit and insert operations.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/controls/OwnPtr.h"
#include "editor/data/Cond.h"
#include "editor/flow/CondDialog.h"
#include "editor/flow/EditTarget.h"
#include "editor/flow/FlowDialog.h"

struct cCondKindButton {
    WORD m_nButton = 0;
    WORD m_nDialog = 0;
    int m_nValue = 0;
};

const int COND_KIND_ROWS = 8;

class cCondKindDialog : public cFlowDialog {
public:
    cCondKindDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                    cControl* lpOwnerCtrl, BOOL bCentre);
    ~cCondKindDialog() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override { RedrawOwner(); }

    static cCondKindDialog* s_lpCurrent;

private:
    int OpenCondDialog(int nKind, WORD nDialog);

    cEditTarget m_Target;
    cVector<cCondKindButton> m_vButtons;
    cVector<cCtrlEntry<cCtrlButton>> m_vButtonCtrls;
    cOwnPtr<cCondDialog> m_Holder;
};

// The parameter-dialog resource of a condition kind (0 for none).
WORD CondKindDialogId(int nKind);

// The edit operation of a condition list: the chooser on the current row's
// condition; 0 without a dialog when no row holds one.
int EditCondition(cCtrlList<cCond>& list, cWindowList* lpWindows, int nCondUse);
// Inserts a blank condition before the selected row and opens the chooser on
// it as new: FALSE after a cancelled choice, with exactly that row removed.
BOOL InsertCondition(cCtrlList<cCond>& list, cWindowList* lpWindows, int nCondUse);
