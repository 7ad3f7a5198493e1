// The record list: a list box showing one row per record of a working copy
// of the caller's list, edited by the list's commands and written back only
// on apply. The current-record copy is the record the page's other controls
// edit; the page writes it back after every change (StoreCurrent).
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlListBase.h"
#include "editor/controls/NumText.h"
#include "editor/controls/OwnPtr.h"
#include "framework/Dialog.h"
#include "framework/Report.h"
#include "framework/WindowList.h"

#include <algorithm>
#include <new>

template <class T>
struct cListParam {
    // Writes one row's text into the empty string: (text, record index, record).
    typedef void (*TEXTPROC)(cString& strText, int nIndex, T* lpRecord);

    WORD nId;
    cVector<T>* lpSource;   // the caller's list, or null: the working copy is the data
    cVector<T>* lpWorking;  // shown and edited
    T* lpCurrent;           // may be null
    BOOL bMulti;
    TEXTPROC lpfnText;
    BOOL bRowNumbers;
    int nMin;
    int nMax;
    int nLeading;           // hidden leading records
    BOOL bAppendRow;
    BOOL bAllowNoSel;

    void Set(WORD nItemId, cVector<T>* lpSrc, cVector<T>* lpWork, T* lpCur, BOOL bMultiSel, TEXTPROC lpfn,
             BOOL bNumbers, int nMinCount, int nMaxCount, int nLeadingRows, BOOL bAppend, BOOL bNoSel)
    {
        nId = nItemId;
        lpSource = lpSrc;
        lpWorking = lpWork;
        lpCurrent = lpCur;
        bMulti = bMultiSel;
        lpfnText = lpfn;
        bRowNumbers = bNumbers;
        nMin = nMinCount;
        nMax = nMaxCount;
        nLeading = nLeadingRows;
        bAppendRow = bAppend;
        bAllowNoSel = bNoSel;
    }
};

template <class T>
class cCtrlList : public cCtrlListBase {
public:
    typedef cListParam<T> Param;
    typedef typename cListParam<T>::TEXTPROC TEXTPROC;

    cCtrlList() : m_lpSource(nullptr), m_lpWorking(nullptr), m_lpCurrent(nullptr), m_lpfnText(nullptr) {}

    void Attach(cDialog* lpDialog, const cListParam<T>* lpParam);
    void DataToControl() override;
    void ControlToData() override;
    void Refill() override;
    // For the list's LBN_SELCHANGE: 1 when a record row is current.
    int OnSelChange();
    void LoadCurrent() override;
    int StoreCurrent() override;

    int AddNew() override;
    int InsertNew() override;
    int ClearData() override;
    int Delete(int nRow, BOOL bOnlyCurrent) override;
    int Cut() override;
    int Copy() override;
    int Paste() override;
    int SetCount(int nCount) override;

    // A modal sub-dialog D on the current record: D is made with (dialog ID,
    // owner dialog, kind 1, window list, this list or none, centre flag).
    // nOthersMode 1 hides the other registered windows meanwhile, 2 disables
    // them. The dialog's result; 0 without a current record.
    template <class D>
    int OpenItemDialog(cOwnPtr<D>& holder, int nDialogId, cWindowList* lpWindows, int nOthersMode,
                       BOOL bOwnedByList);
    template <class D>
    int EditItem(cOwnPtr<D>& holder, int nDialogId, cWindowList* lpWindows, int nOthersMode, BOOL bOwnedByList)
    {
        return OpenItemDialog(holder, nDialogId, lpWindows, nOthersMode, bOwnedByList);
    }
    // Inserts a blank record and edits it: cancelled, exactly that record goes
    // again (0); done, or nothing inserted at the maximum, 1.
    template <class D>
    BOOL InsertAndEdit(int nUnused, cOwnPtr<D>& holder, int nDialogId, cWindowList* lpWindows, int nOthersMode,
                       BOOL bOwnedByList);

    cVector<T>* GetWorking() const { return m_lpWorking; }
    T* GetCurrentCopy() const { return m_lpCurrent; }
    const cVector<T>& GetClipboard() const { return m_vClipboard; }
    // A page that shares its clipboard with others copies it in and out.
    void SetClipboard(const cVector<T>& vRecords) { m_vClipboard = vRecords; }
    // The record of the current row; null for none and the append row.
    T* GetCurRecord()
    {
        int nIndex = m_nCurRow + m_nLeadingRows;
        if (m_nCurRow < 0 || !m_lpWorking || nIndex >= (int)m_lpWorking->size()) {
            return nullptr;
        }
        return &(*m_lpWorking)[nIndex];
    }

protected:
    int RecordCount() const override { return m_lpWorking ? (int)m_lpWorking->size() : 0; }
    BOOL HasCurrentCopy() const override { return m_lpCurrent != nullptr; }

private:
    int Count() const { return RecordCount(); }
    T& Record(int nRow) { return m_lpWorking->At(nRow + m_nLeadingRows); }
    BOOL IsRecordRow(int nRow) const { return nRow >= 0 && nRow + m_nLeadingRows < Count(); }
    int Digits() const { return m_bRowNumbers ? CountDigits<int>(Count() - m_nLeadingRows) : 0; }
    void RowText(cString& strText, int nRow, int nDigits);
    // The current-record copy takes the record of the row (when bound).
    void LoadRow(int nRow)
    {
        if (m_lpCurrent && IsRecordRow(nRow)) {
            *m_lpCurrent = Record(nRow);
        }
    }
    void ResetCurrent()
    {
        if (m_lpCurrent) {
            m_lpCurrent->SetDefaults();
        }
    }
    // After records went: the current row on the nearest record row (the
    // append row counts), its record loaded, no record left: none.
    void SettleAfterRemoval();

    cVector<T>* m_lpSource;
    cVector<T>* m_lpWorking;
    T* m_lpCurrent;
    cVector<T> m_vClipboard;
    T m_Blank;
    TEXTPROC m_lpfnText;
};

template <class T>
void cCtrlList<T>::Attach(cDialog* lpDialog, const cListParam<T>* lpParam)
{
    m_lpSource = lpParam->lpSource;
    m_lpWorking = lpParam->lpWorking;
    if (m_lpSource && m_lpWorking) {
        *m_lpWorking = *m_lpSource;
    }
    m_lpCurrent = lpParam->lpCurrent;
    m_lpfnText = lpParam->lpfnText;
    AttachRows(lpDialog, lpParam->nId, lpParam->bMulti, lpParam->bRowNumbers, lpParam->nMin, lpParam->nMax,
               lpParam->nLeading, lpParam->bAppendRow, lpParam->bAllowNoSel);
    if (Count() > 0) {
        Select(0, TRUE);
    }
    Refill();
    SyncCount();
}

template <class T>
void cCtrlList<T>::RowText(cString& strText, int nRow, int nDigits)
{
    strText.clear();
    int nIndex = nRow + m_nLeadingRows;
    if (nIndex >= Count()) {
        strText = m_strSeparator;
        return;
    }
    if (m_lpfnText) {
        m_lpfnText(strText, nIndex, &(*m_lpWorking)[nIndex]);
    }
    NumberRow(strText, nRow, nDigits);
}

template <class T>
void cCtrlList<T>::Refill()
{
    if (!m_hWnd) {
        return;
    }
    int nDigits = Digits();
    int nRows = RowCount();
    // Without redrawing while the rows go in: a list box that redraws
    // updates its scroll bar at every row.
    SendMessageA(m_hWnd, WM_SETREDRAW, FALSE, 0);
    SendMessageA(m_hWnd, LB_RESETCONTENT, 0, 0);
    SendMessageA(m_hWnd, LB_INITSTORAGE, nRows, (LPARAM)nRows * 32);
    cString strText;
    // The rows go straight to the list box's own procedure: the subclass
    // wants none of them.
    const WNDPROC lpfnBox = m_lpfnSavedProc;
    for (int nRow = 0; nRow < nRows; nRow++) {
        RowText(strText, nRow, nDigits);
        // Inserted at the end rather than added: a list box made sorted
        // still shows the records in their order.
        if (lpfnBox) {
            CallWindowProcA(lpfnBox, m_hWnd, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)strText.c_str());
        } else {
            SendMessageA(m_hWnd, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)strText.c_str());
        }
    }
    ApplyRows(TRUE);
    SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
}

template <class T>
void cCtrlList<T>::LoadCurrent()
{
    if (m_nCurRow != -1 && !IsAppendRow(m_nCurRow)) {
        LoadRow(m_nCurRow);
    }
}

template <class T>
int cCtrlList<T>::OnSelChange()
{
    ReadSelection();
    if (m_nCurRow == -1 || IsAppendRow(m_nCurRow) || !IsRecordRow(m_nCurRow)) {
        if (m_lpCurrent) {
            *m_lpCurrent = m_Blank;
        }
        ApplyRows(FALSE);
        return 0;
    }
    LoadRow(m_nCurRow);
    ApplyRows(FALSE);
    return 1;
}

template <class T>
int cCtrlList<T>::StoreCurrent()
{
    if (m_nCurRow == -1 || IsAppendRow(m_nCurRow) || !IsRecordRow(m_nCurRow)) {
        return 0;
    }
    if (m_lpCurrent) {
        Record(m_nCurRow) = *m_lpCurrent;
    }
    if (!m_hWnd || GetCount() != RowCount()) {
        Refill();
    } else {
        // Only the changed row: refilling ten thousand rows on every
        // keystroke is what a picture list cannot afford.
        cString strText;
        RowText(strText, m_nCurRow, Digits());
        int nLength = (int)SendMessageA(m_hWnd, LB_GETTEXTLEN, m_nCurRow, 0);
        std::string strShown(nLength > 0 ? (size_t)nLength + 1 : 1, '\0');
        if (nLength >= 0) {
            SendMessageA(m_hWnd, LB_GETTEXT, m_nCurRow, (LPARAM)&strShown[0]);
        }
        if (nLength < 0 || strcmp(strShown.c_str(), strText.c_str()) != 0) {
            SendMessageA(m_hWnd, LB_DELETESTRING, m_nCurRow, 0);
            SendMessageA(m_hWnd, LB_INSERTSTRING, m_nCurRow, (LPARAM)strText.c_str());
        }
    }
    SyncCount();
    return 1;
}

template <class T>
void cCtrlList<T>::DataToControl()
{
    if (m_lpSource && m_lpWorking) {
        *m_lpWorking = *m_lpSource;
        if (m_lpCurrent) {
            if ((unsigned)GetCurDataIndex() >= (unsigned)Count()) {
                if (m_bMulti) {
                    SelectOnly(Count() - 1, TRUE);
                } else {
                    Select(Count() - 1, TRUE);
                }
            }
            LoadCurrent();
        }
    }
    Refill();
}

template <class T>
void cCtrlList<T>::ControlToData()
{
    if (IsDialogUpdating()) {
        return;
    }
    if (m_lpSource && m_lpWorking) {
        *m_lpSource = *m_lpWorking;
    }
}

template <class T>
int cCtrlList<T>::AddNew()
{
    if (!m_lpWorking || Count() >= m_nLeadingRows + m_nMaxCount) {
        ListBeep();
        return 0;
    }
    int nRow = Count() - m_nLeadingRows;
    m_lpWorking->push_back(T());
    m_nCurRow = nRow;
    LoadRow(nRow);
    FitFlags();
    SelectOnly(nRow, FALSE);
    Refill();
    SyncCount();
    return 1;
}

template <class T>
int cCtrlList<T>::InsertNew()
{
    // The row is only taken once the insertion is sure: a refused command
    // leaves the current row, and so what StoreCurrent writes, alone.
    int nRow = GetCurSel();
    if (nRow == -1) {
        nRow = 0;
    }
    if (!m_lpWorking || Count() >= m_nLeadingRows + m_nMaxCount) {
        ListBeep();
        return 0;
    }
    m_nCurRow = nRow;
    m_lpWorking->InsertAt(m_nLeadingRows + nRow, T());
    LoadRow(nRow);
    if (m_bMulti) {
        // The flags stay by row position.
        m_vFlags.push_back(0);
        m_vPrevFlags.push_back(0);
    }
    Refill();
    SyncCount();
    return 1;
}

template <class T>
int cCtrlList<T>::ClearData()
{
    if (!m_bMulti) {
        int nRow = GetCurSel();
        if (nRow != -1 && IsRecordRow(nRow)) {
            m_nCurRow = nRow;
            Record(nRow).SetDefaults();
            LoadRow(nRow);
        }
    } else {
        for (int i = 0; i < (int)m_vFlags.size(); i++) {
            if (m_vFlags[i] && IsRecordRow(i)) {
                Record(i).SetDefaults();
            }
        }
        LoadRow(m_nCurRow);
    }
    Refill();
    SyncCount();
    return 1;
}

template <class T>
void cCtrlList<T>::SettleAfterRemoval()
{
    if (IsRecordRow(m_nCurRow)) {
        LoadRow(m_nCurRow);
    } else {
        // Past the last row the current row is the last one: loading a
        // record that is gone would take the failure path.
        int nRows = RowCount();
        if (m_nCurRow >= nRows) {
            m_nCurRow = nRows - 1;
        }
        if (m_lpCurrent) {
            if (Count() <= m_nLeadingRows) {
                ResetCurrent();
                m_nCurRow = -1;
            } else if (IsAppendRow(m_nCurRow)) {
                ResetCurrent();
            } else {
                LoadRow(m_nCurRow);
            }
        }
    }
    FlagOnly(m_nCurRow);
}

template <class T>
int cCtrlList<T>::Delete(int nRow, BOOL bOnlyCurrent)
{
    if (!m_lpWorking) {
        return 0;
    }
    int nFloor = m_nLeadingRows + m_nMinCount;
    if (!m_bMulti) {
        int nCur = nRow == -1 ? GetCurSel() : nRow;
        if (nCur == -1 || !IsRecordRow(nCur)) {
            Refill();
            SyncCount();
            return 1;
        }
        if (nFloor >= Count()) {
            ListBeep();
            return 0;
        }
        m_nCurRow = nCur;
        m_lpWorking->EraseAt(m_nLeadingRows + nCur);
        if (m_nLeadingRows + m_nCurRow >= Count()) {
            m_nCurRow--;
            SendMessageA(m_hWnd, LB_SETCURSEL, m_nCurRow, 0);
            if (m_lpCurrent) {
                if (Count() > m_nLeadingRows) {
                    LoadRow(m_nCurRow);
                } else {
                    ResetCurrent();
                    m_nCurRow = -1;
                }
            }
        } else {
            LoadRow(m_nCurRow);
        }
        Refill();
        SyncCount();
        return 1;
    }
    // The rows to go, top to bottom: flagged record rows, or only the current.
    std::vector<int> vRows;
    for (int i = 0; i < (int)m_vFlags.size(); i++) {
        if ((bOnlyCurrent && i != m_nCurRow) || !m_vFlags[i] || !IsRecordRow(i)) {
            continue;
        }
        vRows.push_back(i);
        if (bOnlyCurrent) {
            break;
        }
    }
    // All or nothing: a delete that would take the list below its minimum is
    // refused whole, so what is left is never a part of what was chosen.
    if (vRows.empty() || Count() - (int)vRows.size() < nFloor) {
        ListBeep();
        return 0;
    }
    for (int k = (int)vRows.size() - 1; k >= 0; k--) {
        int i = vRows[k];
        if (i < m_nCurRow) {
            m_nCurRow--;
        }
        m_lpWorking->EraseAt(m_nLeadingRows + i);
        m_vFlags.EraseAt(i);
    }
    SettleAfterRemoval();
    Refill();
    SyncCount();
    return 1;
}

template <class T>
int cCtrlList<T>::Copy()
{
    if (!m_lpWorking) {
        return 0;
    }
    if (!m_bMulti) {
        int nRow = GetCurSel();
        if (nRow == -1 || !IsRecordRow(nRow)) {
            ListBeep();
            return 0;
        }
        m_vClipboard.assign(1, Record(nRow));
        return 1;
    }
    // Copies of the records, never shared with the list: their sub-records
    // are copied too.
    cVector<T> vCopied;
    for (int i = 0; i < (int)m_vFlags.size(); i++) {
        if (m_vFlags[i] && IsRecordRow(i)) {
            vCopied.push_back(Record(i));
        }
    }
    m_vClipboard.swap(vCopied);
    return 1;
}

template <class T>
int cCtrlList<T>::Cut()
{
    // A cut the list cannot delete leaves the clipboard as it was: a copy
    // without the removal would paste the records a second time.
    cVector<T> vBefore = m_vClipboard;
    if (!Copy()) {
        return 0;
    }
    if (Delete(-1, FALSE) != 1) {
        m_vClipboard.swap(vBefore);
        return 0;
    }
    return 1;
}

template <class T>
int cCtrlList<T>::Paste()
{
    int nRow = GetCurSel();
    if (nRow == -1 || !m_lpWorking) {
        ListBeep();
        return 0;
    }
    int nRoof = m_nLeadingRows + m_nMaxCount;
    if (Count() >= nRoof) {
        ListBeep();
        return 0;
    }
    int nPasted = 0;
    for (int k = 0; k < (int)m_vClipboard.size(); k++) {
        m_lpWorking->InsertAt(m_nLeadingRows + nRow + k, m_vClipboard[k]);
        nPasted++;
        if (Count() >= nRoof) {
            // Full part-way: what went in stays, and is what is selected.
            ListBeep();
            break;
        }
    }
    if (nPasted > 0) {
        m_nCurRow = nRow;
        LoadRow(nRow);
    }
    if (m_bMulti && nPasted > 0) {
        // The pasted records are the selection: flags left by row position
        // would mark records that moved down.
        FlagOnly(nRow);
        for (int k = 1; k < nPasted; k++) {
            m_vFlags[nRow + k] = 1;
        }
    }
    Refill();
    SyncCount();
    return 1;
}

template <class T>
int cCtrlList<T>::SetCount(int nCount)
{
    if (!m_lpWorking || nCount < m_nMinCount || nCount > m_nMaxCount) {
        ListBeep();
        return 0;
    }
    m_lpWorking->resize(m_nLeadingRows + nCount);
    if (m_nCurRow < 0 || m_nLeadingRows + m_nCurRow >= Count()) {
        m_nCurRow = 0;
        SendMessageA(m_hWnd, LB_SETCURSEL, 0, 0);
        if (Count() > m_nLeadingRows) {
            LoadRow(0);
        } else if (m_lpCurrent) {
            ResetCurrent();
            m_nCurRow = -1;
        }
        FlagOnly(m_nCurRow);
    } else {
        LoadRow(m_nCurRow);
        FitFlags();
    }
    Refill();
    SyncCount();
    return 1;
}

template <class T>
template <class D>
int cCtrlList<T>::OpenItemDialog(cOwnPtr<D>& holder, int nDialogId, cWindowList* lpWindows, int nOthersMode,
                                 BOOL bOwnedByList)
{
    if (GetCurDataIndex() == -1) {
        return 0;
    }
    if (lpWindows && nOthersMode == 1) {
        lpWindows->ShowAll(FALSE);
    } else if (lpWindows && nOthersMode == 2) {
        lpWindows->EnableAll(FALSE);
    }
    int nResult = 0;
    D* lpDialog = new (std::nothrow)
        D((WORD)nDialogId, m_lpDialog, WINDOW_KIND_DIALOG, lpWindows, bOwnedByList ? this : nullptr,
          bOwnedByList ? TRUE : FALSE);
    if (!lpDialog) {
        OutOfMemory();
    } else {
        holder.Reset(lpDialog);
        nResult = (int)lpDialog->DoModal(0);
        holder.Reset();
        if (nResult != 0) {
            Refill();
            SyncCount();
        }
    }
    if (lpWindows && nOthersMode == 1) {
        lpWindows->ShowAll(TRUE);
    } else if (lpWindows && nOthersMode == 2) {
        lpWindows->EnableAll(TRUE);
    }
    return nResult;
}

template <class T>
template <class D>
BOOL cCtrlList<T>::InsertAndEdit(int nUnused, cOwnPtr<D>& holder, int nDialogId, cWindowList* lpWindows,
                                 int nOthersMode, BOOL bOwnedByList)
{
    if (!InsertNew()) {
        return TRUE;
    }
    int nRow = m_nCurRow;
    int nIndex = m_nLeadingRows + nRow;
    if (m_bMulti) {
        // The new row is what the dialog edits, flagged or not.
        FlagOnly(nRow);
        ApplyFlags(FALSE);
        SendMessageA(m_hWnd, LB_SETCARETINDEX, nRow, 0);
    }
    if (OpenItemDialog(holder, nDialogId, lpWindows, nOthersMode, bOwnedByList)) {
        SelectNext(TRUE);
        return TRUE;
    }
    // Exactly the inserted record goes, whatever the minimum count: the list
    // is as it was before, the row that was current current again.
    m_lpWorking->EraseAt(nIndex);
    m_nCurRow = nRow;
    FlagOnly(nRow);
    if (IsRecordRow(nRow)) {
        LoadRow(nRow);
    } else {
        ResetCurrent();
    }
    Refill();
    SyncCount();
    return FALSE;
}
