// Kind 4 of the condition editor: a status of a character or of the game, or a
// variable, compared with a constant, a random value, another status or a
// variable. Its controls enable, relist and re-range themselves as the sides
// change.
#pragma once
#include "framework/Base.h"
#include "editor/flow/CondDialog.h"

class cCondStatusDialog : public cCondDialog {
public:
    cCondStatusDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                      cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateCtrlState() override;
    static cCondStatusDialog* s_lpCurrent;
    ~cCondStatusDialog() override { s_lpCurrent = nullptr; }

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    // The sides' combos by position in m_vByte.
    enum { LEFT_TYPE, LEFT_SUBJECT, LEFT_ITEM, LEFT_SCOPE, LEFT_COORD, LEFT_ANCHOR, COMPARE, RIGHT_TYPE,
           RIGHT_SUBJECT, RIGHT_ITEM, RIGHT_SCOPE, RIGHT_COORD, RIGHT_ANCHOR, BYTE_COUNT };
    enum { EDIT_VALUE, EDIT_RAND_MIN, EDIT_RAND_MAX };
    int Byte(int n) { return m_vByte.At(n).m_Ctrl.GetCurData(); }
    void EnableByte(int n, BOOL b) { m_vByte.At(n).m_Ctrl.Enable(b); }
    void OnStatusItemChanged(int nId);
    void UpdateVarCombo(BOOL bLeft);
    void ListStatuses(int nItem, int nSubject);
    void Rename(BOOL bLeft);

    cVector<cString> m_vSubjects, m_vCharaStatus, m_vSystemStatus;
    cVector<cString> m_vLeftVars, m_vRightVars;
    int m_nShownLeftStatus = -1;
};
