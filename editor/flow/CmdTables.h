// The control tables of the command dialogs, filled one entry at a time.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/flow/CmdDialog.h"

// The parameter of a new last entry of a table.
template <class E>
typename E::Param& AppendParam(cVector<cCtrlEntry<E>>& v)
{
    v.resize(v.size() + 1);
    return v.At((int)v.size() - 1).m_Param;
}

// A numeric edit bound with its range and up-down, step 1.
template <class T>
void AddEdit(cVector<cCtrlEntry<cCtrlEditVal<T>>>& v, WORD nId, T* lpValue, int nMin, int nMax, WORD nSpin)
{
    AppendParam(v).Set(nId, lpValue, (T)nMin, (T)nMax, nSpin, (T)1);
}

template <class T>
void AddCombo(cVector<cCtrlEntry<cCtrlCombo<T>>>& v, WORD nId, T* lpValue, const cString* lpNames, int nFirst)
{
    AppendParam(v).Set(nId, lpValue, lpNames, nFirst);
}

// A dialog whose controls are bound to 32-bit parameters, bytes and shorts of
// the command or its records; all tables are attached on initialisation.
class cCmdParamDialog : public cCmdDialog {
public:
    using cCmdDialog::cCmdDialog;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    int* P(int n) { return &Cmd().m_vecParam.At(n); }
    BOOL IsChecked(WORD nId) const { return IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED; }
    void EnableItem(WORD nId, BOOL bEnable) { EnableWindow(GetDlgItem(m_hWnd, nId), bEnable); }
    // The value an int combo shows (-1 without a line or combo).
    int ShownInt(WORD nId);
    // How long a message or picture shows: until the advance key (the game
    // pauses), until the stage ends (it goes on), or for a time, which an
    // instant display sets to 1.
    void ApplyDisplayDuration(WORD nDuration, WORD nFollow, WORD nTime, WORD nInstant, WORD nPause);
    // The kind's own tables, attached after the shared ones.
    virtual void AttachOwn() {}

    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vIntCombo;
    cVector<cCtrlEntry<cCtrlEditVal<char>>> m_vChar;
    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vByteCombo;
    cVector<cCtrlEntry<cCtrlCheck<int>>> m_vIntCheck;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
};
