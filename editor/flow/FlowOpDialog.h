// The flow-operation command dialog: which flows of whom to start, stop or
// delete, under a condition set edited in a list of its own.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/OwnPtr.h"
#include "editor/data/Cond.h"
#include "editor/flow/CmdDialog.h"

// Kind 16: P[0] operation, P[1] which flows, P[2] flow ID, P[3] whose; the
// condition set is edited on a working copy that OK writes back.
class cCmdFlowOpDialog : public cCmdDialog {
public:
    cCmdFlowOpDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                     cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void UpdateCtrlState() override;
    cCtrlList<cCond>& Conds() { return m_Conds.m_Ctrl; }

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;
    BOOL CheckOk() override;
    // The close box cancels without stopping the music.
    void OnClose() override { End(0); }

private:
    cVector<cCond> m_vConds;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vIntCombo;
    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vByteCombo;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
    cCtrlEntry<cCtrlList<cCond>> m_Conds;
    cVector<cString> m_vFlowIds;
};
