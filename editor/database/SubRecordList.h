// A second record list inside a page's current record (an effect's frames,
// a sword type's positions): 挿入, 編集 and 削除 with the list's own keys and
// menu, each sub-record edited in a modal dialog beside the list; and the
// small modal dialog of bound controls those dialogs (and the value input)
// are made of.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/ListBindings.h"
#include "editor/controls/OwnPtr.h"
#include "editor/database/DatabasePage.h"
#include "editor/flow/FlowDialog.h"
#include "resources/editor/controls/ListCommandIds.h"

struct SUBLISTIDS {
    WORD nList;
    WORD nInsert;
    WORD nEdit;
    WORD nDelete;
    WORD nDialog;
};

// A small modal dialog of bound controls: OK writes them back and ends with
// 1, Cancel, Esc and closing end with 0 and write nothing.
class cBoundEditDialog : public cFlowDialog {
public:
    using cFlowDialog::cFlowDialog;
    ~cBoundEditDialog() override { CloseModeless(); }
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
        OnOkCancel(wParam); // Escape too
    }

protected:
    virtual void AttachTables() = 0;
};

// The dialog of one sub-record: the current record of the list that opened it
// (its owning control).
template <class S>
class cSubRecordDialog : public cBoundEditDialog {
public:
    cSubRecordDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList, cControl* lpOwnerCtrl,
                     BOOL bCentre)
        : cBoundEditDialog(nDialogId, lpOwner, nKind, lpWindowList, lpOwnerCtrl, bCentre), m_lpRecord(&m_Unbound)
    {
        cCtrlList<S>* lpList = dynamic_cast<cCtrlList<S>*>(lpOwnerCtrl);
        if (lpList && lpList->GetCurRecord()) {
            m_lpRecord = lpList->GetCurRecord();
        }
    }

protected:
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

// A record page whose current record holds a second list (class S, each
// edited in dialog D): its commands and right-click menu, and the current
// record's row taking every change of the sub-records at once.
template <class T, class S, class D>
class cSubListPage : public cRecordPage<T> {
public:
    using cRecordPage<T>::cRecordPage;
    cCtrlList<S>& SubList() { return m_Sub.List(); }

protected:
    cCtrlListBase* PopupListFor(HWND hCtrl) override
    {
        return hCtrl == SubList().GetHandle() ? &SubList() : cRecordPage<T>::PopupListFor(hCtrl);
    }
    BOOL OnPageCommand(WORD nId, WORD nCode) override
    {
        if (m_Sub.OnCommand(nId, nCode, this->m_lpWindowList)) {
            this->List().StoreCurrent();
        }
        return TRUE;
    }

    cSubRecordList<S, D> m_Sub;
};
