// The control tables of a data window's basic page (block, character and
// item): the object-page base, the page's own fields by control type and the
// appearance-condition list, whose pointer the condition dialogs read from
// the flow-edit context while the window is open.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/Cond.h"
#include "editor/database/ObjectPage.h"
#include "framework/CtrlEdit.h"

class cBasicPageTables : public cObjectPageTables {
public:
    // A list the context still names goes with its window: what that window
    // published is cleared, so no pointer to it is left behind.
    ~cBasicPageTables() override;
    // The base's tables, then the page's in a fixed order, then the list
    // with its keys.
    void Attach(cDialog* lpDialog) override;
    // The tables a rebuild replaces: their list's clipboard and keys carry
    // over, and a context that named their list names this one.
    void TakeOver(const cBasicPageTables* lpOld, BOOL bHasWindow);
    // The page window goes: the list's clipboard becomes the shared one and
    // what the window published is cleared.
    void OnPageDestroyed();
    cCtrlCombo<char>& Combo(WORD nId) { return *FindCtrl(m_vCombo, nId); }
    cCtrlList<cCond>& Conds() { return m_Conds.m_Ctrl; }

    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vComboShort;
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlEditVal<char>>> m_vChar;
    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vShort;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vCheck;
    // The page's buttons besides the base's navigation.
    cVector<cCtrlEntry<cCtrlButton>> m_vOwnButtons;
    cCtrlEntry<cCtrlList<cCond>> m_Conds;
    // The entry lines of the inheritance source.
    cVector<cString> m_vEntryNames;
    BOOL m_bKeysLoaded = FALSE;
};
