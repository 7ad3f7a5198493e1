// The dialogs of the code-execution, arrange and loop commands.
#pragma once
#include "framework/Base.h"
#include "editor/flow/CmdTables.h"
#include "framework/CtrlEdit.h"

// Kind 37: one line of code, accepted only when the checker passes it; two
// variable lists for reference and renaming.
class cCmdCodeDialog : public cCmdParamDialog {
public:
    cCmdCodeDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);

protected:
    void AttachOwn() override;
    BOOL OnOwnCommand(WPARAM wParam) override;
    BOOL CheckOk() override;

private:
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vVarCombo;
    short m_nCommonVar = 1;
    short m_nStageVar = 1;
    cVector<cString> m_vCommonLines;
    cVector<cString> m_vStageLines;
};

// Kind 38: one setting of the next command changed through a variable.
class cCmdArrangeDialog : public cCmdParamDialog {
public:
    cCmdArrangeDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                      cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
    void RebuildParamList();
    void UpdateVarControls();

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    BOOL HasSettings(int nKind) const;
    int ChosenKind();
    cVector<cString> m_vKindNames;
    cVector<cString> m_vParamNames;
    cVector<cString> m_vCommonLines;
    cVector<cString> m_vStageLines;
    cVector<cString> m_vCharaVars;
    const cVector<cString>* m_lpVarLines = nullptr;
};

// Kind 39: the following commands repeated.
class cCmdLoopDialog : public cCmdParamDialog {
public:
    cCmdLoopDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
};
