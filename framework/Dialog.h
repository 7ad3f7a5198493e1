// The dialog class: a window made from a dialog template, run modally,
// modelessly or as a page of a property sheet, with its bound controls, its
// own scroll bars and the keyboard hook's registration.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Control.h"
#include "framework/Hook.h"
#include "framework/Window.h"

class cPropSheet;

enum eDialogRunMode {
    RUN_MODAL = 0,
    RUN_MODELESS = 1,
};

// Run flags of DoModal and Create.
enum eDialogRunFlags {
    RUN_HIDE_OTHERS = 2,
    RUN_DISABLE_OTHERS = 4,
};

// The item IDs of every dialog's own scroll bars (the editor uses 1008, 1009).
void SetScrollBarIds(WORD nHorzId, WORD nVertId);

class cDialog : public cWindow {
public:
    // Pages (kind 2) and dialogs (kind 1).
    cDialog(WORD nResourceId, cWindow* lpOwner, int nKind, cWindowList* lpWindowList);
    // Modal sub-dialogs placed beside (centred on) a control.
    cDialog(WORD nResourceId, cWindow* lpOwner, int nKind, cWindowList* lpWindowList, cControl* lpOwnerCtrl,
            BOOL bCentre);
    ~cDialog() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT BaseProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void RedrawList() override;
    // Derived dialogs call this first, then attach their controls, show them
    // (UpdateControls) and set the initialised flag.
    virtual void OnInitDialog(WPARAM wParam, LPARAM lParam);

    void Init(WORD nResourceId, cWindow* lpOwner, cWindowList* lpWindowList);
    // The dialog's result; 0 at once when the window is open already.
    INT_PTR DoModal(int nRunFlags);
    // FALSE when the window could not be made (reported as lack of resources).
    BOOL Create(int nRunFlags, BOOL bShow);
    void End(INT_PTR nResult);
    void CloseModeless();
    void RestoreOthers();

    void UpdateControls();
    void UpdateControlsExcept(const cControl* lpExcept);
    void Refresh(int nHint);
    void RefreshExcept(int nHint, const cControl* lpExcept);
    void ApplyControls();
    // Derived dialogs call it first in their command handling: 1 = go on.
    BOOL PreCommand(WPARAM wParam) { return TRUE; }
    // The item ID when the command changed bound data, else 0.
    WORD GetNotifyControl(WPARAM wParam) const;
    // One step of scrolling while the mouse is dragged beyond an edge.
    void AutoScroll(int* lpX, int* lpY);

    // Appends an attached control to the control list.
    void AddControl(cControl* lpControl) { m_vControls.push_back(lpControl); }
    // Control tables: entries of a control (m_Ctrl) and its binding (m_Param).
    // Attaches every entry in index order and appends its control; returns the
    // table's size.
    template <class E>
    int AttachCtrls(cVector<E>& vTable)
    {
        for (int i = 0; i < (int)vTable.size(); i++) {
            AttachCtrl(vTable.At(i, FAILURE_CLOSE_POST));
        }
        return (int)vTable.size();
    }
    template <class E>
    void AttachCtrl(E& entry)
    {
        entry.m_Ctrl.Attach(this, &entry.m_Param);
        AddControl(&entry.m_Ctrl);
    }
    // Attaches a rebuilt table again without appending its controls.
    template <class E>
    int ReattachCtrls(cVector<E>& vTable)
    {
        for (int i = 0; i < (int)vTable.size(); i++) {
            E& entry = vTable.At(i, FAILURE_CLOSE_POST);
            entry.m_Ctrl.Attach(this, &entry.m_Param);
        }
        return (int)vTable.size();
    }
    const std::vector<cControl*>& GetControls() const { return m_vControls; }
    // The preview picture control of dialogs that show one.
    void SetPicture(cControl* lpPicture) { m_lpPicture = lpPicture; }

    BOOL IsUpdating() const { return m_bUpdating; }
    int GetRunMode() const { return m_nRunMode; }
    void SetRunMode(int nMode) { m_nRunMode = nMode; }
    INT_PTR GetResult() const { return m_nResult; }
    cWindow* GetOwner() const { return m_lpOwner; }
    void SetOwner(cWindow* lpOwner) { m_lpOwner = lpOwner; }
    cPropSheet* GetOwnerSheet() const { return m_lpOwnerSheet; }
    void SetOwnerSheet(cPropSheet* lpSheet) { m_lpOwnerSheet = lpSheet; }
    cCtrlScroll& GetHorzBar() { return m_HBar; }
    cCtrlScroll& GetVertBar() { return m_VBar; }
    BOOL IsRefreshPending() const { return m_bRefreshPending; }
    void SetRefreshPending(BOOL bPending) { m_bRefreshPending = bPending; }

    // The framework's dialog procedure: forwards to WindowProc of the object
    // whose dialog is being made, found afterwards through "DLG_CLASS".
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    // The same for pages, bound at WM_INITDIALOG through the page's lParam.
    static INT_PTR CALLBACK PageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static cDialog* FromHandle(HWND hWnd);

protected:
    int m_nRunMode;
    int m_nRunFlags;
    WNDPROC m_lpfnSavedProc;
    INT_PTR m_nResult;
    cHook m_Hook;
    cWindow* m_lpOwner;
    cPropSheet* m_lpOwnerSheet;
    cControl* m_lpPicture;
    cCtrlScroll m_HBar;
    cScrollParam m_HBarParam;
    cCtrlScroll m_VBar;
    cScrollParam m_VBarParam;
    int m_bRefreshPending;
    int m_bUpdating;
    std::vector<cControl*> m_vControls;

private:
    void SetUp(int nKind, WORD nResourceId, cWindow* lpOwner, cWindowList* lpWindowList);
    void AttachOwnBar(cCtrlScroll& bar, cScrollParam& param, WORD nId, int nBar);
    void PlaceOwnBars();
    void OnOwnScroll(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnKeyDown(WPARAM nKey, LPARAM lParam);
    void OnNcDestroy();
    static LRESULT CALLBACK DialogSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static INT_PTR Forward(cDialog* lpDialog, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};
