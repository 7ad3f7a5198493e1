// What the pages of the character data window share: the working copy of
// the character, the "継承→" check boxes and the groups they grey, record
// navigation through the palette copy, the tab protocol (sync on leaving,
// refresh on entering, commit on OK or Apply) and the preview pictures.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Dialog.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/data/EdChara.h"

#include <memory>
#include <vector>

class cCharaDataSheet;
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
class cCharaPageTables {
public:
    virtual ~cCharaPageTables() {}
    // Attaches every table to the dialog and appends its controls.
    virtual void Attach(cDialog* lpDialog);

    cVector<cCtrlEntry<cCtrlCheck<BYTE>>> m_vInherit;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
    cVector<cCtrlEntry<cCtrlStatic>> m_vStatic;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPreview;
};

class cCharaPage : public cDialog {
public:
    // nPage: the page's place in the sheet; the working copy starts as the
    // record g_lpEditChara names.
    cCharaPage(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindowList* lpWindowList);
    // The modal role over an owner, outside any sheet: the working copy is a
    // blank character the page fills itself.
    cCharaPage(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindow* lpOwner,
               cWindowList* lpWindowList);
    ~cCharaPage() override;

    int GetPageIndex() const { return m_nPage; }
    // Run as a modal dialog rather than as a page of the character window.
    BOOL IsModalRole() const { return m_nKind == WINDOW_KIND_DIALOG; }
    cEdChara& GetWork() { return m_Work; }
    // Working copy = the record; the tables are rebuilt on it and, when the
    // page window exists, attached and shown (a page never opened keeps
    // only its copy).
    void SetRecord(const cEdChara& record);
    // The whole state refresh: groups, the page's rules, the state pass.
    void RefreshStates();

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

protected:
    // The page's tables bound to m_Work (the base part filled by FillBase).
    virtual std::unique_ptr<cCharaPageTables> MakeTables() = 0;
    // Rules that depend on other pages' fields (the computer-only rules).
    virtual void ApplyRules() {}
    // The callbacks of every entry that is not a button.
    virtual void RunStatePass() {}
    // A command of one of the page's own controls (after the base's).
    virtual void OnPageCommand(WORD nId, WORD nCode) {}
    // The character the previews draw (default: the working copy).
    virtual cEdChara MakePreviewChara() { return m_Work; }
    // The record list whose current-record copy the page's other controls
    // edit, written back after every change (none by default).
    virtual cCtrlListBase* GetCurrentList() const { return nullptr; }

    // The inheritance check boxes, navigation and previews of the tables.
    void FillBase(cCharaPageTables& tables, std::initializer_list<WORD> vPreviewIds);
    // Enables or greys a control by item ID (a numeric edit with its
    // up-down); a missing ID is reported.
    void EnableId(WORD nId, BOOL bEnable);
    BOOL IsIdEnabled(WORD nId) const;
    // The control bound under the ID (first of the page's controls), or null.
    cControl* FindId(WORD nId) const;
    BOOL IsFlagChecked(int nFlag) const;
    // The check box of the group that holds the control is checked.
    BOOL IsInInheritedGroup(WORD nCtrlId) const;
    void EnableGroups();
    // Each group (by its controls' IDs) enabled exactly for a computer
    // character, unless its first control is inherited.
    void EnableComputerGroups(const std::vector<std::vector<WORD>>& vGroups, BOOL bComputer);
    // The inheritance check boxes enabled exactly when there is a source.
    void EnableInheritChecks();
    void DrawPreviews();
    void Navigate(int nStep);
    void ShowNumber();
    cCharaDataSheet* GetSheet() const;

    cEdChara m_Work;
    std::unique_ptr<cCharaPageTables> m_lpTables;

private:
    void OnInheritClicked(const INHERITGROUP& group);

    int m_nPage;
    const std::vector<INHERITGROUP>& m_vGroups;
};

// A page class with its one live instance, which its static window
// procedure serves.
template <class T>
class cCharaPageOf : public cCharaPage {
public:
    cCharaPageOf(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindowList* lpWindowList)
        : cCharaPage(nResourceId, nPage, vGroups, lpWindowList)
    {
        s_lpInstance = static_cast<T*>(this);
        SetProcedure((WNDPROC)StaticWndProc);
    }
    // The modal role: the framework's dialog procedure binds the window.
    cCharaPageOf(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindow* lpOwner,
                 cWindowList* lpWindowList)
        : cCharaPage(nResourceId, nPage, vGroups, lpOwner, lpWindowList)
    {
        s_lpInstance = static_cast<T*>(this);
    }
    ~cCharaPageOf() override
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
template <class T>
T* cCharaPageOf<T>::s_lpInstance = nullptr;

// The default-flow and flag-count guarantees of a character a window edits:
// at least one flow, every inheritance flag present.
void PrepareCharaRecord(cEdChara& chara);
