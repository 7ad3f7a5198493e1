// The data-move dialog "データの移動" of a palette window: moves, copies or
// deletes a range of the palette's entries in one step.
#pragma once
#include "framework/Base.h"
#include "editor/shell/OptionDialog.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"

class cDataMoveDialog : public cOptionDialog {
public:
    // nKind 0 block, 1 character, 2 item; bStage the stage palette (else the
    // common one); opens at the screen point (x, y).
    cDataMoveDialog(cWindow* lpOwner, cWindowList* lpWindowList, int nKind, BOOL bStage, int x, int y);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    int GetFirst() const { return m_nFirst; }
    int GetLast() const { return m_nLast; }
    int GetDest() const { return m_nDest; }
    int GetOperation() const { return m_nOperation; }

protected:
    void ApplyRules() override;
    // The step on the palette; a refused range says why and stays open.
    void OnOk() override;

private:

    int m_nKind;
    BOOL m_bStage;
    int m_nX, m_nY;
    int m_nCount;
    int m_nFirst, m_nLast, m_nDest, m_nOperation;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vEdit;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vCombo;
};

// The entry count of the open project's palette list of that kind.
int PaletteListCount(int nKind, BOOL bStage);
