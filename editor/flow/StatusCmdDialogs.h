// The dialogs of the commands that change statuses, states, make objects
// vanish or give an item.
#pragma once
#include "framework/Base.h"
#include "editor/flow/CmdTables.h"

#include <map>

// Kind 22: an assignment whose two sides name a character or system status or
// a variable; lists, ranges and enabled controls follow the choices.
class cCmdStatusDialog : public cCmdParamDialog {
public:
    cCmdStatusDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                     cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
    void OnStatusItemChanged(WORD nItem);
    void UpdateLeftVarCombo();
    void UpdateRightVarCombo();

protected:
    void AttachOwn() override;
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    // Fills a combo with lines when they are not the ones it shows; TRUE when
    // it did.
    BOOL Refill(WORD nCombo, const cVector<cString>* lpLines);
    // The variable combo of a side: character variables, the common or the
    // stage variables, or nothing (disabled).
    void UpdateVarCombo(WORD nCombo, WORD nRename, BOOL bCharaVar, BOOL bVariable, int nScope);
    void Rename(WORD nCombo, WORD nRename, int nSideKind, int nVarKind, WORD nScopeCombo);

    cVector<cString> m_vCharaStatus;
    cVector<cString> m_vSystemStatus;
    cVector<cString> m_vCharaVars;
    cVector<cString> m_vCommonLines;
    cVector<cString> m_vStageLines;
    std::map<WORD, const cVector<cString>*> m_ShownLines; // the lines each refilled combo shows
    static int s_nLastLeftItem;
};

// Kind 23: sets a state of a character or of the scrolling.
class cCmdStatus2Dialog : public cCmdParamDialog {
public:
    cCmdStatus2Dialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                      cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
    void OnStateItemChanged();

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    BOOL IsSystem();
    void FillStates(BOOL bSystem);
    cVector<cString> m_vStates;
    cVector<cString> m_vValues;
    int m_nStatesShown = -1; // 0 character states, 1 system states
};

// Kind 24: characters or shots vanish.
class cCmdVanishDialog : public cCmdParamDialog {
public:
    cCmdVanishDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                     cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
};

// Kind 25: the character gets an item of a palette.
class cCmdGetItemDialog : public cCmdParamDialog {
public:
    cCmdGetItemDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                      cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;

protected:
    void AttachOwn() override;

private:
    cVector<cString> m_vItemLines;
    int m_nShownPalette = -1;
};
