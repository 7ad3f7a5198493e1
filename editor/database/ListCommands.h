// The commands every record list of a data page answers to: the selection,
// its buttons "挿入", "編集", "削除" (and a double click to edit), the insert
// key and menu item, and the list's own cut, copy, paste and delete.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"

// A list and its three buttons.
struct LISTBUTTONS {
    WORD nList;
    WORD nInsert;
    WORD nEdit;
    WORD nDelete;
};

enum eListCommandResult {
    LIST_COMMAND_NONE = 0,     // not the list's
    LIST_COMMAND_SELECTED = 1, // the selection changed
    LIST_COMMAND_EDITED = 2,   // the records may have changed
};

template <class T>
BOOL IsListPaste(const cCtrlList<T>& list, WORD nId)
{
    return nId != 0 && (nId == list.GetAccelId(LIST_PASTE) || nId == list.GetMenuId(LIST_PASTE));
}

// After a paste: the records that came in, from the first one (the list's
// current record) on, have their palette entry numbers brought within this
// project's palettes. nBefore is the record count before the paste; TRUE
// when any record was checked.
template <class T>
BOOL CheckPastedPaletteRefs(const cCtrlList<T>& list, cVector<T>& vRecords, int nBefore)
{
    const int nFirst = list.GetCurDataIndex();
    const int nPasted = (int)vRecords.size() - nBefore;
    if (nFirst < 0 || nPasted <= 0) {
        return FALSE;
    }
    for (int i = nFirst; i < nFirst + nPasted && i < (int)vRecords.size(); i++) {
        vRecords[i].CheckPaletteRefs();
    }
    return TRUE;
}

// Runs the command on the list: edit() and insert() open the list's editor
// on its current or a new record.
template <class T, class EDIT, class INSERT>
int RunListCommand(cCtrlList<T>& list, const LISTBUTTONS& ids, WORD nId, WORD nCode, EDIT edit, INSERT insert)
{
    if (nId == ids.nList && nCode == LBN_SELCHANGE) {
        list.OnSelChange();
        return LIST_COMMAND_SELECTED;
    }
    if ((nId == ids.nList && nCode == LBN_DBLCLK) || (nId == ids.nEdit && nCode == BN_CLICKED)) {
        edit();
    } else if ((nId == ids.nInsert && nCode == BN_CLICKED) || (nId != 0 && nId == list.GetAccelId(LIST_INSERT))
               || (nId != 0 && nId == list.GetMenuId(LIST_INSERT))) {
        insert();
    } else if (nId == ids.nDelete && nCode == BN_CLICKED) {
        list.Delete(-1, FALSE);
    } else if (list.OnAccelCommand(MAKEWPARAM(nId, nCode)) || list.OnMenuCommand(MAKEWPARAM(nId, nCode))) {
        list.Refill();
    } else {
        return LIST_COMMAND_NONE;
    }
    return LIST_COMMAND_EDITED;
}
