// What the pages of the database window share: a working copy of one list
// and the current-record copy the controls edit, the record list with its
// 新規, クリア and データ数 buttons, keys and popup menu, the per-change
// write-back into the working copy, the "ファイル名と同じ" name rule, the
// 参照 file choice and the write-back on Apply.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/CtrlEdit.h"
#include "framework/Dialog.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/controls/ListBindings.h"
#include "resources/editor/controls/ListCommandIds.h"

class cDatabaseSheet;

// The file choice of a page with a path: folder, title, filter (pairs of
// null-ended texts, ended by an empty one) and default extension.
struct FILECHOICE {
    const char* lpInitialDir;
    const char* lpTitle;
    const char* lpFilter;
    const char* lpDefExt;
};

class cDatabasePage : public cDialog {
public:
    cDatabasePage(WORD nDialogId, cWindowList* lpWindowList);
    ~cDatabasePage() override;

    void SetSheet(cDatabaseSheet* lpSheet) { m_lpSheet = lpSheet; }
    cDatabaseSheet* GetSheet() const { return m_lpSheet; }
    // On Apply: the working copy into the database list, when the page window
    // exists.
    virtual void Commit() = 0;
    // One idle step (the previews of the animation pages); the others paint.
    virtual void StepPreview(int nTick) { OnPaint(); }
    virtual cCtrlListBase& MainList() = 0;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override {}

protected:
    // The list's LBN_SELCHANGE: the selected record into the current copy.
    virtual void OnListSelChange() = 0;
    // The records the list shows (without the hidden leading ones).
    virtual int ShownRecords() = 0;
    // A command of the page's own; FALSE: the handler returns at once (no
    // state update, no write-back, no PSM_CHANGED).
    virtual BOOL OnPageCommand(WORD nId, WORD nCode) { return TRUE; }
    // What the page's state follows after every command.
    virtual void UpdatePageState();
    // After データ数 (IDC_DB_COUNT) or one of the list's keys or menu
    // commands (its command ID) changed the records.
    virtual void AfterListCommand(WORD nId) {}
    // The end of OnInitDialog, once the page is initialised.
    virtual void AfterInit() {}
    // The record list a right click on the control opens the menu of; null
    // for a control that is no record list.
    virtual cCtrlListBase* PopupListFor(HWND hCtrl) { return hCtrl == MainList().GetHandle() ? &MainList() : nullptr; }

    // The shared binding of the name, same-as-file-name and path items; the
    // name follows the path of nPathId, which its 参照 button nBrowseId fills.
    void BindNameAndFile(std::string* lpName, BOOL* lpSameAsFile, std::string* lpPath, const FILECHOICE* lpChoice,
                         WORD nPathId = 1003, WORD nBrowseId = 1055);
    // A further path edit with its own 参照 button (same file choice).
    void BindOtherPath(std::string* lpPath, WORD nPathId, WORD nBrowseId);
    // The buttons of the record list (and the page's own, when given).
    void BindButtons(std::initializer_list<WORD> vIds);
    // The shared tables attached, in order: list first (by the derived page),
    // then these.
    void AttachSharedTables();
    void UpdateNameFromFile();
    // 参照 into the path edit: FALSE when the chosen file has no relative
    // path (nothing taken).
    BOOL Browse(WORD nPathId);
    void InputCount();
    // The path edit a 参照 button fills; 0 for another control.
    WORD BrowseTarget(WORD nId) const;

    cDatabaseSheet* m_lpSheet;
    const FILECHOICE* m_lpChoice;
    WORD m_nNamePathId;
    // 参照 buttons and the path edit each fills.
    std::vector<std::pair<WORD, WORD>> m_vBrowse;
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlCheck<BOOL>>> m_vCheck;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
    // Within the page's own showing of a record (as the page is shown or a
    // record chosen): what it stores is no edit of the user's.
    BOOL m_bShowingRecord = FALSE;
};

// A page over a list of records of class T.
template <class T>
class cRecordPage : public cDatabasePage {
public:
    typedef void (*TEXTPROC)(cString& strText, int nIndex, T* lpRecord);

    // The working copy is taken from the database list now and again when
    // the page window is made.
    cRecordPage(WORD nDialogId, const LISTSETTINGS& settings, cVector<T>* lpSource, cWindowList* lpWindowList,
                TEXTPROC lpfnText = NameText)
        : cDatabasePage(nDialogId, lpWindowList), m_lpSource(lpSource)
    {
        if (lpSource) {
            m_vWork = *lpSource;
        }
        BindList(m_List.m_Param, settings, lpSource, &m_vWork, &m_Current, lpfnText);
    }

    void Commit() override
    {
        if (HasWindow()) {
            List().ControlToData();
        }
    }
    cCtrlListBase& MainList() override { return m_List.m_Ctrl; }
    cCtrlList<T>& List() { return m_List.m_Ctrl; }
    cVector<T>& GetWork() { return m_vWork; }
    T& GetCurrent() { return m_Current; }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        AttachCtrl(m_List);
        AttachSharedTables();
        AttachPageTables();
        List().SetMenus(IDA_LIST_G1_V0, IDM_LIST_G1_V0, 0, 1);
        List().LoadCurrent();
        List().Select(0, TRUE);
        UpdateControls();
        UpdatePageState();
        m_bInitialised = 1;
        // What the page's first display adjusts (ranges, clamped values) is
        // shown, not stored: as on a change of record, only an edit writes.
        m_bShowingRecord = TRUE;
        const int bUpdating = m_bUpdating;
        m_bUpdating = 1;
        AfterInit();
        m_bUpdating = bUpdating;
        m_bShowingRecord = FALSE;
    }

    static void NameText(cString& strText, int nIndex, T* lpRecord) { strText = lpRecord->m_strName; }

protected:
    // The page's own tables, attached after the shared ones.
    virtual void AttachPageTables() {}
    void OnListSelChange() override { List().OnSelChange(); }
    int ShownRecords() override { return (int)m_vWork.size() - List().GetLeadingRows(); }

    cVector<T>* m_lpSource;
    cVector<T> m_vWork;
    T m_Current;
    cCtrlEntry<cCtrlList<T>> m_List;
};
