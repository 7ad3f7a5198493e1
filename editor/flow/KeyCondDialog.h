// The key-condition dialog: for each of 19 keys or key groups pressed,
// released or not tested, the press time and how the keys combine. Also the
// key-condition list's edit and insert operations.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/data/KeyCond.h"
#include "editor/flow/EditTarget.h"
#include "editor/flow/FlowDialog.h"

class cKeyCondDialog : public cFlowDialog {
public:
    cKeyCondDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
    ~cKeyCondDialog() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    static cKeyCondDialog* s_lpCurrent;

    // The "to" time starts at the "from" time; both are off while the press
    // time is unlimited.
    void UpdateCtrlState() override;

private:

    cEditTarget m_Target;
    cVector<cCtrlEntry<cCtrlCombo<BYTE>>> m_vKeys;
    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vJudge;
    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vTimes;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vChecks;
};

// The combo of each key, in the record's key order.
extern const WORD g_anKeyCondCombos[KEYCOND_COUNT];

// The chooser-free edit of the current row's key condition: the dialog's
// result, 0 without a dialog when no row holds one.
int EditKeyCond(cCtrlList<cKeyCond>& list, cWindowList* lpWindows);
// Inserts a blank key condition before the selected row and edits it as new:
// FALSE after Cancel, with exactly that row removed.
BOOL InsertKeyCond(cCtrlList<cKeyCond>& list, cWindowList* lpWindows);
