// The control tables of a data window's pages: the object-page base and the
// page's own fields by control type; a basic page's (block, character and
// item) add the appearance-condition list, whose pointer the condition
// dialogs read from the flow-edit context while the window is open.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/Cond.h"
#include "editor/database/ObjectPage.h"
#include "framework/CtrlEdit.h"

#include <initializer_list>

class cPageFieldTables : public cObjectPageTables {
public:
    // The base's tables, then the page's fields in a fixed order.
    void Attach(cDialog* lpDialog) override;
    // The page's buttons besides navigation.
    void SetOwnButtons(std::initializer_list<WORD> ids);
    cCtrlCombo<char>& Combo(WORD nId) { return *FindCtrl(m_vCombo, nId); }

    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vComboShort;
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlEditVal<char>>> m_vChar;
    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vShort;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlCheck<char>>> m_vCheck;
    // The page's buttons besides the base's navigation.
    cVector<cCtrlEntry<cCtrlButton>> m_vOwnButtons;
};

class cBasicPageTables : public cPageFieldTables {
public:
    // A list the context still names goes with its window: what that window
    // published is cleared, so no pointer to it is left behind.
    ~cBasicPageTables() override;
    // The fields' tables, then the list with its keys.
    void Attach(cDialog* lpDialog) override;
    // The tables a rebuild replaces: their list's clipboard and keys carry
    // over, and a context that named their list names this one.
    void TakeOver(const cBasicPageTables* lpOld, BOOL bHasWindow);
    // The page's appearance list bound to the record's conditions.
    void BindConds(WORD nListId, cVector<cCond>* lpConds);
    // The page window is made: the list takes the shared clipboard, selects
    // its first row and is published for the data window of the kind.
    void OnPageCreated(int nDataWindow);
    // The page window goes: the list's clipboard becomes the shared one and
    // what the window published is cleared.
    void OnPageDestroyed();
    // The page's WM_CONTEXTMENU: TRUE when the click was on the enabled list
    // (its menu was shown).
    BOOL ShowCondPopup(HWND hPage, WPARAM wParam, LPARAM lParam);
    // The graphic-kind and mark rules of the block and item pages, by their
    // controls' IDs; an inherited (disabled) kind or mark keeps its ranges.
    void ApplySheetRule(cDialog& page, WORD nSheetId, WORD nGraphicId, WORD nFrameId, WORD nListId);
    void ApplyMarkRule(cDialog& page, WORD nMarkId, WORD nMarkNoId, WORD nListId);
    // The picker into the number edit nEditId; TRUE on a pick.
    BOOL Pick(cDialog& page, WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId);
    cCtrlList<cCond>& Conds() { return m_Conds.m_Ctrl; }

    cCtrlEntry<cCtrlList<cCond>> m_Conds;
    // The entry lines of the inheritance source.
    cVector<cString> m_vEntryNames;
    BOOL m_bKeysLoaded = FALSE;
};
