// The dialogs of the commands that act on the game rather than on the
// character: the game wait.
#pragma once
#include "framework/Base.h"
#include "editor/flow/CmdDialog.h"

// Kind 18: the whole game waits P[0] tenths of a second.
class cCmdGameWaitDialog : public cCmdDialog {
public:
    cCmdGameWaitDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
};
