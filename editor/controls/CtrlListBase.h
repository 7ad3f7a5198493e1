// What every record list shares whatever its records: the rows and their
// selection, the list box's subclass, the command IDs, the keys and the
// right-click selection. cCtrlList<T> (CtrlList.h) adds the records.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Control.h"
#include "framework/ScopedHandle.h"
#include "framework/String.h"

#include <memory>

class cDialog;

// The edit commands in the order of the command-ID tables.
enum eListCommand {
    LIST_CUT = 0,
    LIST_COPY = 1,
    LIST_PASTE = 2,
    LIST_ADD = 3,
    LIST_INSERT = 4,
    LIST_CLEAR = 5,
    LIST_DELETE = 6,
    LIST_COMMANDS = 7,
};

// A refused edit command: MessageBeep(MB_OK). The count of refusals since the
// program started lets tests see them.
void ListBeep();
int GetListBeepCount();

class cCtrlListBase : public cControl {
public:
    cCtrlListBase();

    // The list box's own answers.
    int GetCount() const;
    int GetCaretIndex() const;
    int GetAnchorIndex() const;
    // The selected row: single selection the list box's, several-row
    // selection the caret row when it is flagged; -1 for none or no rows.
    int GetCurSel() const;
    BOOL IsAppendRow(int nRow) const;
    // The record index of the selected row; -1 for none and the append row.
    int GetCurDataIndex() const;
    int CountFlagged() const;
    // The rows the records make: shown records plus the append row.
    int RowCount() const;

    void Select(int nRow, BOOL bLoad);
    void SelectOnly(int nRow, BOOL bLoad);
    // The row after the current one becomes the only selected row.
    void SelectNext(BOOL bNotify);
    // Selects the row under a right click (screen coordinates) and tells the
    // page as a selection change; 0 when no row is under the point.
    int SelectAtPoint(const POINT* lpScreen);

    void SyncCount() override;
    void OnKillFocus() override;
    void OnKeyDown(WPARAM nKey, LPARAM lParam, BOOL bCtrl) override;

    // The accelerator table and popup menu of a command group (1-4) and
    // variant (0: add and clear, 1: insert and delete); 1 when both are known.
    int SetMenus(WORD nAccelTable, WORD nMenu, int nVariant, int nGroup);
    int SetAccelIds(WORD nTable, int nVariant, int nGroup);
    int SetMenuIds(WORD nMenu, int nVariant, int nGroup);
    void StoreAccelIds(WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear, WORD nDelete);
    void StoreMenuIds(WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear, WORD nDelete);
    // Carry out the command whose ID the command names, only while the list
    // box has the focus; 1 when a command was done.
    int OnAccelCommand(WPARAM wParam);
    int OnMenuCommand(WPARAM wParam);

    // The edit commands; 1 when done, 0 (after a beep) when refused.
    virtual int AddNew() = 0;
    virtual int InsertNew() = 0;
    virtual int ClearData() = 0;
    virtual int Delete(int nRow, BOOL bOnlyCurrent) = 0;
    virtual int Cut() = 0;
    virtual int Copy() = 0;
    virtual int Paste() = 0;
    virtual int SetCount(int nCount) = 0;
    virtual void Refill() = 0;
    virtual void LoadCurrent() = 0;
    // The current-record copy back into the working copy at the current row.
    virtual int StoreCurrent() = 0;

    int GetCurRow() const { return m_nCurRow; }
    int GetAnchorRow() const { return m_nAnchorRow; }
    int GetTopRow() const { return m_nTopRow; }
    const cVector<int>& GetFlags() const { return m_vFlags; }
    BOOL IsMulti() const { return m_bMulti; }
    int GetLeadingRows() const { return m_nLeadingRows; }
    int GetMinCount() const { return m_nMinCount; }
    int GetMaxCount() const { return m_nMaxCount; }
    BOOL AllowsNoSelection() const { return m_bAllowNoSel; }
    WORD GetAccelId(int nCommand) const { return m_anAccelIds[nCommand]; }
    WORD GetMenuId(int nCommand) const { return m_anMenuIds[nCommand]; }

protected:
    virtual int RecordCount() const = 0;
    virtual BOOL HasCurrentCopy() const = 0;

    // The common steps of binding: the item, LBS_SORT off, the subclass, the
    // settings, no current row.
    void AttachRows(cDialog* lpDialog, WORD nId, BOOL bMulti, BOOL bRowNumbers, int nMin, int nMax, int nLeading,
                    BOOL bAppendRow, BOOL bAllowNoSel);
    // Every flag 0 but the row's (when it has one); flags as many as rows.
    void FlagOnly(int nRow);
    // The flags as many as the rows (new flags 0), both vectors.
    void FitFlags();
    // The stored selection and top row into the list box: after a refill
    // (bFresh: no row is selected yet) or over what the list box shows.
    void ApplyRows(BOOL bFresh);
    // The list box's selection and top row into the members.
    void ReadSelection();
    // Rows whose list-box selection differs from their flag get the flag.
    void ApplyFlags(BOOL bFresh);
    // Row text with its number in front when the list numbers its rows.
    void NumberRow(cString& strText, int nRow, int nDigits) const;

    int m_nCurRow;
    int m_nAnchorRow;
    cVector<int> m_vFlags;
    int m_nSavedRow;
    cVector<int> m_vPrevFlags;
    int m_nTopRow;
    BOOL m_bMulti;
    BOOL m_bRowNumbers;
    int m_nMinCount;
    int m_nMaxCount;
    BOOL m_bAllowNoSel;
    int m_nLeadingRows;
    BOOL m_bAppendRow;
    WORD m_anAccelIds[LIST_COMMANDS];
    WORD m_anMenuIds[LIST_COMMANDS];
    cString m_strSeparator;
    // The loaded menu whose first sub-menu is the popup (m_hPopupMenu);
    // shared by copies, which are made only before attaching.
    std::shared_ptr<cMenu> m_spMenu;

private:
    int RunCommand(int nCommand);
    // The command whose ID among lpIds the command names, while focused.
    int RunCommandWithId(const WORD* lpIds, WPARAM wParam);
    // The list box's selected rows as one flag per row.
    std::vector<int> ShownSelection() const;
    static LRESULT CALLBACK ListCtrlProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};
