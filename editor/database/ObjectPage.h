// What the pages of a data window (block, character, item) share, over the
// record type: the working copy, the "継承→" check boxes and the groups
// they grey, record navigation through the sheet's palette copy, the tab
// protocol (sync on leaving, refresh on entering, commit on OK or Apply by the
// first page) and the preview pictures. The sheet owns its pages and the
// palette copy they navigate.
//
// A traits class names the record and its context:
//   tRecord, tSheet (the sheet class, deriving cObjectSheet<traits>);
//   static tRecord*& EditRecord()  the record the window edits;
//   static tSheet* Sheet()         the open window of the kind, or null;
//   static int& SheetPage()        the page current at the last closing;
//   static void Prepare(tRecord&)  the guarantees of a record a window edits;
//   static void OnClosed()         the editor's closed handler;
//   static void Draw(cDib&, const tRecord&)  a preview drawn at (0, 0);
//   static cVector<tRecord>* PaletteList(int nEditKind)  kinds 1 and 2.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Dialog.h"
#include "framework/Dib.h"
#include "framework/Failure.h"
#include "framework/PropSheet.h"
#include "framework/Report.h"
#include "framework/String.h"
#include "framework/WindowList.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/controls/PageCommand.h"
#include "editor/database/DataContext.h"
#include "editor/database/PageControls.h"
#include "resources/editor/database/CharaDataIds.h"

#include <prsht.h>

#include <memory>
#include <new>
#include <vector>

class cCtrlListBase;

// One "継承→" check box: its inheritance flag and the controls it greys.
struct INHERITGROUP {
    WORD nCheckId;
    int nFlag;
    std::vector<WORD> vCtrlIds;
};

// A page's control tables; rebuilt whole whenever the page is bound to a
// record, attached before the old set goes, so no item ever points at a
// control that is gone.
class cObjectPageTables {
public:
    virtual ~cObjectPageTables() {}
    // Attaches every table to the dialog and appends its controls.
    virtual void Attach(cDialog* lpDialog)
    {
        lpDialog->AttachCtrls(m_vInherit);
        lpDialog->AttachCtrls(m_vButton);
        lpDialog->AttachCtrls(m_vStatic);
        lpDialog->AttachCtrls(m_vPreview);
    }

    cVector<cCtrlEntry<cCtrlCheck<BYTE>>> m_vInherit;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
    cVector<cCtrlEntry<cCtrlStatic>> m_vStatic;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPreview;
};

// Commits a window's working copy to the place the context names: kind 0
// the cell (after an undo snapshot of the layers), 1 and 2 the palette copy
// into the palette (then the stage re-applies inheritance), 3 the default.
template <class T>
void CommitObjectByKind(const T& work, T* lpEdit, cVector<T>& vCopy, cVector<T>* lpPalette, int nUndoLayers,
                        void (cEdStage::*lpfnStageReapply)(), void (cEdStage::*lpfnCommonReapply)());

// The inheritance sources an editor kind offers: a placed object both
// palettes, a stage entry the common palette, the others none.
const cString* InheritSourceRows(int nEditKind);

// Without a source no group of any page inherits any more.
template <class T>
void ClearInheritIfNoSource(T& record)
{
    if (record.m_cSrcKind == SRC_NONE) {
        for (size_t i = 0; i < record.m_bbInherit.size(); i++) {
            record.m_bbInherit[i] = 0;
        }
    }
}

template <class TRAITS>
class cObjectSheet;

template <class TRAITS>
class cObjectPage : public cDialog {
public:
    typedef typename TRAITS::tRecord tRecord;

    // nPage: the page's place in the sheet; the working copy starts as the
    // record the context names.
    cObjectPage(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindowList* lpWindowList)
        : cDialog(nResourceId, nullptr, WINDOW_KIND_PAGE, lpWindowList), m_nPage(nPage), m_vGroups(vGroups)
    {
        if (TRAITS::EditRecord()) {
            m_Work = *TRAITS::EditRecord();
        }
        TRAITS::Prepare(m_Work);
    }
    // The modal role over an owner, outside any sheet: the working copy is a
    // blank record the page fills itself.
    cObjectPage(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindow* lpOwner,
                cWindowList* lpWindowList)
        : cDialog(nResourceId, lpOwner, WINDOW_KIND_DIALOG, lpWindowList), m_nPage(nPage), m_vGroups(vGroups)
    {
        TRAITS::Prepare(m_Work);
    }
    ~cObjectPage() override { CloseModeless(); }

    int GetPageIndex() const { return m_nPage; }
    // Run as a modal dialog rather than as a page of the record's window.
    BOOL IsModalRole() const { return GetKind() == WINDOW_KIND_DIALOG; }
    tRecord& GetWork() { return m_Work; }
    // Working copy = the record; the tables are rebuilt on it and, when the
    // page window exists, attached and shown (a page never opened keeps
    // only its copy).
    void SetRecord(const tRecord& record)
    {
        m_Work = record;
        TRAITS::Prepare(m_Work);
        std::unique_ptr<cObjectPageTables> lpTables = MakeTables();
        m_bRefreshing = TRUE;
        if (HasWindow()) {
            m_vControls.clear();
            lpTables->Attach(this);
        }
        m_lpTables.swap(lpTables);
        if (HasWindow()) {
            UpdateControls();
            OnRecordBound();
        }
        m_bRefreshing = FALSE;
    }
    // The whole state refresh: groups, the page's rules, the state pass.
    void RefreshStates()
    {
        EnableGroups();
        ApplyRules();
        EnableInheritChecks();
        RunStatePass();
        DrawPreviews();
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        if (!m_lpTables) {
            m_lpTables = MakeTables();
        }
        m_lpTables->Attach(this);
        ShowWindow(GetDlgItem(m_hWnd, IDC_DLG_PICTURE), SW_HIDE);
        ShowNumber();
        UpdateControls();
        RefreshStates();
        m_bInitialised = 1;
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override { DrawPreviews(); }

protected:
    // The page's tables bound to m_Work (the base part filled by FillBase).
    virtual std::unique_ptr<cObjectPageTables> MakeTables() = 0;
    // Rules that depend on other pages' fields.
    virtual void ApplyRules() {}
    // The callbacks of every entry that is not a button.
    virtual void RunStatePass() {}
    // A command of one of the page's own controls (after the base's).
    virtual void OnPageCommand(WORD nId, WORD nCode) {}
    // The record the previews draw (default: the working copy).
    virtual tRecord MakePreview() { return m_Work; }
    // The record list whose current-record copy the page's other controls
    // edit, written back after every change (none by default).
    virtual cCtrlListBase* GetCurrentList() const { return nullptr; }
    // After ← / → showed another entry.
    virtual void OnEntryShown() {}
    // The working copy's fields were replaced under the controls (the
    // inherited values taken): a page that edits a copy of one of its
    // records takes that record again before the controls show it.
    virtual void OnWorkReplaced() {}
    // The page window was bound to a new working copy (another page's
    // changes came over).
    virtual void OnRecordBound() {}

    // The inheritance check boxes, navigation and previews of the tables.
    void FillBase(cObjectPageTables& tables, std::initializer_list<WORD> vPreviewIds)
    {
        tables.m_vInherit.resize(m_vGroups.size());
        for (size_t i = 0; i < m_vGroups.size(); i++) {
            tables.m_vInherit.At(i).m_Param.Set(m_vGroups[i].nCheckId,
                                                &m_Work.m_bbInherit[(size_t)m_vGroups[i].nFlag]);
        }
        tables.m_vButton.resize(2);
        tables.m_vButton.At(0).m_Param.Set(IDC_NAV_PREV);
        tables.m_vButton.At(1).m_Param.Set(IDC_NAV_NEXT);
        tables.m_vStatic.resize(2);
        tables.m_vStatic.At(0).m_Param.Set(IDC_NAV_NUMBER);
        tables.m_vStatic.At(1).m_Param.Set(IDC_DLG_PICTURE);
        tables.m_vPreview.resize(vPreviewIds.size());
        size_t i = 0;
        for (WORD nId : vPreviewIds) {
            tables.m_vPreview.At(i++).m_Param.Set(nId, 32, 32, -1, -1);
        }
    }
    // Enables or greys a control by item ID (a numeric edit with its
    // up-down); a missing ID is reported.
    void EnableId(WORD nId, BOOL bEnable) { EnablePageCtrl(*this, nId, bEnable); }
    BOOL IsIdEnabled(WORD nId) const { return IsPageCtrlEnabled(*this, nId); }
    // The control bound under the ID (first of the page's controls), or null.
    cControl* FindId(WORD nId) const { return FindPageCtrl(*this, nId); }
    BOOL IsFlagChecked(int nFlag) const
    {
        return (size_t)nFlag < m_Work.m_bbInherit.size() && m_Work.m_bbInherit[(size_t)nFlag] != 0;
    }
    // The check box of the group that holds the control is checked.
    BOOL IsInInheritedGroup(WORD nCtrlId) const
    {
        for (const INHERITGROUP& group : m_vGroups) {
            for (WORD nId : group.vCtrlIds) {
                if (nId == nCtrlId) {
                    return IsDlgButtonChecked(m_hWnd, group.nCheckId) == BST_CHECKED;
                }
            }
        }
        return FALSE;
    }
    void EnableGroups()
    {
        for (const INHERITGROUP& group : m_vGroups) {
            BOOL bChecked = IsDlgButtonChecked(m_hWnd, group.nCheckId) == BST_CHECKED;
            for (WORD nId : group.vCtrlIds) {
                EnableId(nId, !bChecked);
            }
        }
    }
    // Each group (by its controls' IDs) enabled exactly when bOn, unless its
    // first control is inherited.
    void EnableGroupsWhen(const std::vector<std::vector<WORD>>& vGroups, BOOL bOn)
    {
        for (const std::vector<WORD>& vGroup : vGroups) {
            if (IsInInheritedGroup(vGroup[0])) {
                continue;
            }
            for (WORD nId : vGroup) {
                EnableId(nId, bOn);
            }
        }
    }
    // The inheritance check boxes enabled exactly when there is a source.
    void EnableInheritChecks()
    {
        for (const INHERITGROUP& group : m_vGroups) {
            EnableId(group.nCheckId, m_Work.m_cSrcKind != 0);
        }
    }
    // The working copy takes the source entry's values of the checked groups.
    void ApplyInheritanceNow()
    {
        ApplyControls();
        m_Work.ApplyInheritance();
        OnWorkReplaced();
        UpdateControls();
    }
    // The source combo changed: the flags follow, the entry lines follow the
    // source, the checked groups take the chosen entry's values.
    void OnSourceChosen()
    {
        ApplyControls();
        ClearInheritIfNoSource(m_Work);
        SetRecord(m_Work);
        ApplyInheritanceNow();
        RefreshStates();
    }
    void DrawPreviews()
    {
        if (!m_lpTables || !HasWindow()) {
            return;
        }
        tRecord preview = MakePreview();
        for (cCtrlEntry<cCtrlBitmap>& entry : m_lpTables->m_vPreview) {
            cDib& back = entry.m_Ctrl.GetBackBuffer();
            if (!back.GetDC()) {
                continue;
            }
            back.Clear(RGB(0, 0, 0));
            TRAITS::Draw(back, preview);
            entry.m_Ctrl.Present();
        }
    }
    // ← / → over entries 1 .. n-1 of the palette copy, with wrap.
    void Navigate(int nStep);
    void ShowNumber()
    {
        BOOL bPalette = !IsModalRole() && (g_nEditKind == EDIT_KIND_STAGE || g_nEditKind == EDIT_KIND_COMMON);
        cControl* lpNumber = FindId(IDC_NAV_NUMBER);
        if (bPalette && lpNumber) {
            cString strText;
            strText.Format("No.%d", g_nEditIndex);
            lpNumber->SetText(strText.c_str());
        }
        for (WORD nId : { IDC_NAV_PREV, IDC_NAV_NEXT, IDC_NAV_NUMBER }) {
            cControl* lpCtrl = FindId(nId);
            if (lpCtrl) {
                lpCtrl->Show(bPalette);
            }
        }
    }
    cObjectSheet<TRAITS>* GetSheet() const { return IsModalRole() ? nullptr : TRAITS::Sheet(); }

    tRecord m_Work;
    std::unique_ptr<cObjectPageTables> m_lpTables;

private:
    void OnInheritClicked(const INHERITGROUP& group)
    {
        if (IsDlgButtonChecked(m_hWnd, group.nCheckId) == BST_CHECKED) {
            ApplyInheritanceNow();
        }
        RefreshStates();
    }

    int m_nPage;
    const std::vector<INHERITGROUP>& m_vGroups;
    // Within the page's own refresh: as it is shown or bound to a record.
    BOOL m_bRefreshing = FALSE;
};

// A page class with its one live instance, which its static window
// procedure serves.
template <class T, class BASE>
class cObjectPageOf : public BASE {
public:
    cObjectPageOf(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindowList* lpWindowList)
        : BASE(nResourceId, nPage, vGroups, lpWindowList)
    {
        s_lpInstance = static_cast<T*>(this);
        this->SetProcedure((WNDPROC)StaticWndProc);
    }
    // The modal role: the framework's dialog procedure binds the window.
    cObjectPageOf(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindow* lpOwner,
                  cWindowList* lpWindowList)
        : BASE(nResourceId, nPage, vGroups, lpOwner, lpWindowList)
    {
        s_lpInstance = static_cast<T*>(this);
    }
    ~cObjectPageOf() override
    {
        if (s_lpInstance == this) {
            s_lpInstance = nullptr;
        }
    }
    static T* GetInstance() { return s_lpInstance; }
    static INT_PTR CALLBACK StaticWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        return s_lpInstance ? cDialog::PageProc(hWnd, uMsg, wParam, lParam) : FALSE;
    }

private:
    static T* s_lpInstance;
};
template <class T, class BASE>
T* cObjectPageOf<T, BASE>::s_lpInstance = nullptr;

// The sheet of such pages: it owns them and the palette copy they navigate
// and commit (kinds 1 and 2).
template <class TRAITS>
class cObjectSheet : public cPropSheet {
public:
    typedef typename TRAITS::tRecord tRecord;

    // Registers in the window list with the owner's slot. The record's
    // guarantees are made on the record itself, before any copy is taken;
    // a palette entry is edited in the copy from then on.
    cObjectSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot)
        : cPropSheet(nMode, lpOwner, lpWindowList)
    {
        if (lpWindowList) {
            lpWindowList->AddSheet(this, lplpSlot);
        }
        tRecord*& lpEdit = TRAITS::EditRecord();
        if (lpEdit) {
            TRAITS::Prepare(*lpEdit);
        }
        cVector<tRecord>* lpPalette = TRAITS::PaletteList(g_nEditKind);
        if (lpPalette) {
            m_vPaletteCopy = *lpPalette;
            if (g_nEditIndex >= 0 && g_nEditIndex < (int)m_vPaletteCopy.size()) {
                lpEdit = &m_vPaletteCopy.At(g_nEditIndex);
            }
        }
    }
    ~cObjectSheet() override
    {
        Destroy();
        m_vObjectPages.clear();
    }

    // The pages made (null: out of memory, reported), the sheet made, titled
    // and turned to the page current at the last closing.
    BOOL CreateWith(std::vector<cObjectPage<TRAITS>*> vMade, const char* lpTitle)
    {
        BOOL bAll = TRUE;
        for (cObjectPage<TRAITS>* lpPage : vMade) {
            bAll = bAll && lpPage;
        }
        if (!bAll) {
            for (cObjectPage<TRAITS>* lpPage : vMade) {
                delete lpPage;
            }
            OutOfMemory();
            return FALSE;
        }
        for (cObjectPage<TRAITS>* lpPage : vMade) {
            m_vObjectPages.emplace_back(lpPage);
            AddPage(lpPage);
        }
        if (!cPropSheet::Create()) {
            return FALSE;
        }
        SendMessageA(m_hSheet, PSM_SETTITLEA, 0, (LPARAM)lpTitle);
        int& nPage = TRAITS::SheetPage();
        if (nPage < 0 || nPage >= (int)m_vObjectPages.size()) {
            nPage = 0;
        }
        SetPage(nPage);
        return TRUE;
    }
    // The record into every other page's working copy.
    virtual void SyncPages(tRecord& record, int nSource)
    {
        TRAITS::Prepare(record);
        for (size_t i = 0; i < m_vObjectPages.size(); i++) {
            if ((int)i != nSource) {
                m_vObjectPages[i]->SetRecord(record);
            }
        }
    }
    // The pages that take PSN_APPLY: only the first commits.
    BOOL IsCommitPage(const cObjectPage<TRAITS>* lpPage) const
    {
        return !m_vObjectPages.empty() && m_vObjectPages[0].get() == lpPage;
    }
    // Writes the working copy to the record's place by editor kind.
    virtual void Commit(const tRecord& work) = 0;
    cVector<tRecord>& GetPaletteCopy() { return m_vPaletteCopy; }
    cObjectPage<TRAITS>* GetObjectPage(int nIndex) const
    {
        return (nIndex >= 0 && nIndex < (int)m_vObjectPages.size()) ? m_vObjectPages[(size_t)nIndex].get()
                                                                     : nullptr;
    }
    int GetObjectPageCount() const { return (int)m_vObjectPages.size(); }

protected:
    std::vector<std::unique_ptr<cObjectPage<TRAITS>>> m_vObjectPages;
    cVector<tRecord> m_vPaletteCopy;
};

// Opens a data window of sheet type S on a record (the context set first):
// kind 0 a placed cell, 1 a stage palette entry, 2 a common palette entry
// (nIndex its entry), 3 the project default. Disables the other windows,
// deletes the window still in the slot, makes the new one there. FALSE,
// opening nothing, for a palette index of -1 or past the list.
template <class S, class T>
BOOL OpenObjectWindow(int nKind, T* lpRecord, int nIndex, T*& lpEditRecord, cVector<T>* (*lpfnPalette)(int),
                      cWindow* lpOwner, cPropSheet** lplpSlot, cWindowList* lpWindowList)
{
    if (!lpRecord || nKind < EDIT_KIND_CELL || nKind > EDIT_KIND_DEFAULT) {
        return FALSE;
    }
    if (nKind == EDIT_KIND_STAGE || nKind == EDIT_KIND_COMMON) {
        cVector<T>* lpPalette = lpfnPalette(nKind);
        if (!lpPalette || nIndex < 0 || nIndex >= (int)lpPalette->size()) {
            return FALSE;
        }
        g_nEditIndex = nIndex;
    }
    g_nEditKind = nKind;
    lpEditRecord = lpRecord;
    if (lpWindowList) {
        lpWindowList->EnableAll(FALSE);
    }
    if (lplpSlot && *lplpSlot) {
        cPropSheet* lpOld = *lplpSlot;
        *lplpSlot = nullptr;
        delete lpOld;
    }
    S* lpSheet = new (std::nothrow) S(1, lpOwner, lpWindowList, lplpSlot);
    if (!lpSheet) {
        OutOfMemory();
        return FALSE;
    }
    if (lplpSlot) {
        *lplpSlot = lpSheet;
    }
    return lpSheet->Create();
}

#include "editor/database/ObjectPage.inl"
