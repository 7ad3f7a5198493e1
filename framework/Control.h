// The bound-control base: one dialog item bound to a variable of the record
// being edited, driven by its dialog, and the scroll-bar control.
#pragma once
#include "framework/Base.h"

class cDialog;

// Kind codes; the dialog routes notifications by them.
enum eControlKind {
    CTRL_STATIC = 0,
    CTRL_BUTTON = 1,
    CTRL_EDITVAL = 2,
    CTRL_EDIT = 3,
    CTRL_PICTURE = 4,
    CTRL_CHECK = 5,
    CTRL_COMBO = 7,
    CTRL_LIST = 8,
    CTRL_UPDOWN = 9,
    CTRL_TRACK = 10,
    CTRL_SCROLL = 11,
};

class cControl {
public:
    cControl();
    virtual ~cControl() {}

    virtual void Enable(BOOL bEnable);
    virtual void DataToControl() {}
    // Does nothing while the dialog is showing values (its updating flag).
    virtual void ControlToData() {}
    virtual void OnChange() {}
    virtual LRESULT OnNotify(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT OnScroll(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual void Reserved() {}
    virtual void SyncCount() {}
    virtual void OnKillFocus() {}
    virtual void OnAfterCommand() {}
    virtual void OnKeyDown(WPARAM nKey, LPARAM lParam, BOOL bCtrl) {}

    void Attach(cDialog* lpDialog, WORD nId);
    void UpdatePos();
    void MoveTo(int x, int y);
    void SetSize(int nWidth, int nHeight);
    BOOL HitTest(POINT ptScreen) const;
    void Show(BOOL bShow);
    void RemoveStyle(DWORD nBits);
    BOOL HasStyle(DWORD nBits) const;
    BOOL IsEnabled() const;
    void SetText(const char* lpText);
    void GetText(std::string& strOut) const;
    void AppendText(const char* lpText);
    void AppendTextF(const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));

    HWND GetHandle() const { return m_hWnd; }
    cDialog* GetDialog() const { return m_lpDialog; }
    int GetKind() const { return m_nKind; }
    WORD GetId() const { return m_nId; }
    HMENU GetPopupMenu() const { return m_hPopupMenu; }
    POINT GetScreenPos() const { return m_ptScreen; }
    POINT GetDialogPos() const { return m_ptDialog; }
    // True while the dialog shows values: ControlToData then writes nothing.
    BOOL IsDialogUpdating() const;

protected:
    // Subclasses the item once: the property lpProp holds this control and the
    // item's own procedure is saved.
    void SubclassItem(const char* lpProp, WNDPROC lpfnProc);
    // Undoes SubclassItem (on the item's WM_DESTROY); returns the item's own
    // procedure, which gets the message next.
    WNDPROC UnsubclassItem(HWND hItem, const char* lpProp);

    HWND m_hWnd;
    WNDPROC m_lpfnSavedProc;
    cDialog* m_lpDialog;
    HWND m_hDialog;
    int m_nKind;
    WORD m_nId;
    HMENU m_hPopupMenu;
    POINT m_ptScreen;
    POINT m_ptDialog;
    int m_bInChange;
};

// The common base of the text edit and the numeric edit.
class cCtrlEditBase : public cControl {
public:
    cCtrlEditBase() : m_nEditWord(0) {}

protected:
    int m_nEditWord;
};

// Binding of a scroll bar: the item, or a window's built-in bar when the
// owner-bar window is set.
struct cScrollParam {
    WORD nId;
    HWND* lpOwnerBar;
    int nBar;
    int nMin;
    int nMax;
    int nPage;
    int bRedraw;
};

class cCtrlScroll : public cControl {
public:
    typedef cScrollParam Param;
    cCtrlScroll();
    void Attach(cDialog* lpDialog, const cScrollParam* lpParam);
    // Moves by nDelta; returns the new position, clamped by the system.
    int ScrollBy(int nDelta);
    int GetPos() const;
    // Sets the position with redraw.
    void SetPos(int nPos);

private:
    static LRESULT CALLBACK ScrollCtrlProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    // The window and bar code the scroll calls address.
    HWND BarWindow(int* lpBar) const;

    HWND* m_lpOwnerBar;
    int m_nBar;
    int m_nMin;
    int m_nMax;
    int m_nPage;
    int m_bRedraw;
};
