// The message command dialog: the text with its variable escapes, where and
// how long it shows, and two variable lists for reference and renaming.
#pragma once
#include "framework/Base.h"
#include "editor/flow/CmdTables.h"
#include "framework/CtrlEdit.h"

// Kind 19; P[n] as the command-kind table gives them (19 parameters).
class cCmdMessageDialog : public cCmdParamDialog {
public:
    cCmdMessageDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                      cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;

protected:
    void AttachOwn() override;
    BOOL OnOwnCommand(WPARAM wParam) override;
    // The command runs beside the flow unless it pauses the game.
    BOOL CheckOk() override;

private:
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vVarCombo;
    short m_nCommonVar = 1;
    short m_nStageVar = 1;
    cVector<cString> m_vCommonLines;
    cVector<cString> m_vStageLines;
};
