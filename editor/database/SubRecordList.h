// A second record list inside a page's current record (an effect's frames,
// a sword type's positions): 挿入, 編集 and 削除 with the list's own keys and
// menu, each sub-record edited in a modal dialog beside the list.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/ListBindings.h"
#include "editor/controls/OwnPtr.h"
#include "editor/flow/FlowDialog.h"
#include "resources/editor/controls/ListCommandIds.h"

struct SUBLISTIDS {
    WORD nList;
    WORD nInsert;
    WORD nEdit;
    WORD nDelete;
    WORD nDialog;
};

// The dialog of one sub-record: the current record of the list that opened it
// (its owning control), written by the bound controls on OK only.
template <class S>
class cSubRecordDialog : public cFlowDialog {
public:
    cSubRecordDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList, cControl* lpOwnerCtrl,
                     BOOL bCentre)
        : cFlowDialog(nDialogId, lpOwner, nKind, lpWindowList, lpOwnerCtrl, bCentre), m_lpRecord(&m_Unbound)
    {
        cCtrlList<S>* lpList = dynamic_cast<cCtrlList<S>*>(lpOwnerCtrl);
        if (lpList && lpList->GetCurRecord()) {
            m_lpRecord = lpList->GetCurRecord();
        }
    }
    ~cSubRecordDialog() override { CloseModeless(); }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        AttachTables();
        UpdateControls();
        SetInitialised(TRUE);
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnCommand(wParam, lParam);
        if (!OnOkCancel(wParam) && LOWORD(wParam) == IDCANCEL) {
            End(0); // Esc
        }
    }

protected:
    virtual void AttachTables() = 0;

    S* m_lpRecord;

private:
    S m_Unbound;  // what the controls bind to without a current record
};

template <class S, class D>
class cSubRecordList {
public:
    void Bind(const LISTSETTINGS& settings, cVector<S>* lpRecords, typename cListParam<S>::TEXTPROC lpfnText,
              const SUBLISTIDS& ids)
    {
        m_Ids = ids;
        // No source, no current copy: the list edits the records in place.
        BindList(m_Entry.m_Param, settings, (cVector<S>*)nullptr, lpRecords, (S*)nullptr, lpfnText);
    }
    void Attach(cDialog* lpPage)
    {
        lpPage->AttachCtrl(m_Entry);
        List().SetMenus(IDA_LIST_G1_V1, IDM_LIST_G1_V1, 1, 1);
    }
    cCtrlList<S>& List() { return m_Entry.m_Ctrl; }
    // A command of the page: TRUE when the sub-records changed.
    BOOL OnCommand(WORD nId, WORD nCode, cWindowList* lpWindows)
    {
        BOOL bChanged = FALSE;
        if (nId == m_Ids.nList && nCode == LBN_SELCHANGE) {
            List().OnSelChange();
        } else if ((nId == m_Ids.nList && nCode == LBN_DBLCLK) || (nId == m_Ids.nEdit && nCode == BN_CLICKED)) {
            bChanged = List().EditItem(m_Holder, m_Ids.nDialog, lpWindows, 0, TRUE) != 0;
        } else if (nId == m_Ids.nInsert && nCode == BN_CLICKED) {
            bChanged = List().InsertAndEdit(1, m_Holder, m_Ids.nDialog, lpWindows, 0, TRUE);
        } else if (nId == m_Ids.nDelete && nCode == BN_CLICKED) {
            bChanged = List().Delete(-1, FALSE) != 0;
        }
        WPARAM wParam = MAKEWPARAM(nId, nCode);
        if (List().OnAccelCommand(wParam) || List().OnMenuCommand(wParam)) {
            bChanged = TRUE;
        }
        return bChanged;
    }

private:
    cCtrlEntry<cCtrlList<S>> m_Entry;
    cOwnPtr<D> m_Holder;
    SUBLISTIDS m_Ids;
};
