// The base of the condition dialogs and the dialogs of the condition kinds
// other than the status comparison: common, stage and character variables,
// states, facts and distances.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/flow/EditTarget.h"
#include "editor/flow/FlowDialog.h"

class cCond;
class cEdVarName;

class cCondDialog : public cFlowDialog {
public:
    cCondDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                cControl* lpOwnerCtrl, BOOL bCentre);
    ~cCondDialog() override { CloseModeless(); }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cCond& Cond() const { return *m_Target.Get<cCond>(); }

protected:
    void AttachAll();
    void FinishInit();

    cEditTarget m_Target;
    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vByte;
    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vShortCombo;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vShort;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vCheck;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
};

// The name lines of a variable list: "%03d %s" for variables 1 to n - 1.
void MakeVarNameLines(cVector<cString>& vLines, const cVector<cEdVarName>* lpNames);
// "_" beside a variable combo: renames variable nVar of the common or stage
// list through the name input and rebuilds the name lines; with bSave the
// common names are written at once. Beeps when no variable is chosen; TRUE
// when renamed.
BOOL RenameVariable(cWindow* lpOwner, cControl* lpButton, int nVar, cVector<cString>& vLines, BOOL bCommon,
                    BOOL bSave);
// The same for the variable a combo shows, refilled with the new lines.
template <class T>
void RenameInCombo(cWindow* lpOwner, cControl* lpButton, cCtrlCombo<T>& combo, cVector<cString>& vLines,
                   BOOL bCommon, BOOL bSave)
{
    const int nVar = combo.GetCurData();
    if (RenameVariable(lpOwner, lpButton, nVar, vLines, bCommon, bSave)) {
        combo.SetStrVec(&vLines);
        combo.SetCurData((T)nVar);
    }
}
// The subjects a status condition can name for the open data window, with
// "システム" last when bSystem; empty while no data window is open.
void FillSubjectNames(cVector<cString>& vNames, BOOL bSystem);

// Kinds 1 and 2: a common or stage variable compared with a value; "_"
// renames the chosen variable.
class cCondVarDialog : public cCondDialog {
public:
    cCondVarDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    BOOL IsCommon() const;
    cVector<cEdVarName>* Names() const;
    cVector<cString> m_vLines;
};

class cCondCommonVarDialog : public cCondVarDialog {
public:
    using cCondVarDialog::cCondVarDialog;
};
class cCondStageVarDialog : public cCondVarDialog {
public:
    using cCondVarDialog::cCondVarDialog;
};

// Kind 3: one of the eight character variables compared with a value.
class cCondCharaVarDialog : public cCondDialog {
public:
    cCondCharaVarDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                        cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

// Kind 5: a state of a character or of the scrolling compared with a value.
class cCondStatus2Dialog : public cCondDialog {
public:
    cCondStatus2Dialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    static BOOL IsSystem(int nSubject) { return nSubject == 5; }
    void ShowStates(BOOL bSystem, char cState);
    void OnStateItemChanged(short sValue, BOOL bDefault);
    cVector<cString> m_vSubjects;
    cVector<cString> m_vStates;
    cVector<cString> m_vValues;
    BOOL m_bSystemShown = FALSE;
};

// Kind 6: a fact about a character holds or does not.
class cCondStatus3Dialog : public cCondDialog {
public:
    cCondStatus3Dialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    cVector<cString> m_vSubjects;
};

// Kind 7: the distance to the hero or a target, with its range display.
class cCondDistanceDialog : public cCondDialog {
public:
    cCondDistanceDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                        cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateCtrlState() override;
};
