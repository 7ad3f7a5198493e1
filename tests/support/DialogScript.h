// Answers the modal dialogs a test opens: steps run one after the other from
// a timer on the test's thread while the test's own call (a modal dialog)
// runs, and the helpers that read and work a dialog's controls.
#pragma once
#include "framework/Base.h"
#include "tests/support/PumpWait.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The rows of a list box.
std::vector<std::string> ListRows(HWND hList);
std::string WindowText(HWND hWnd);
std::string ItemText(HWND hDlg, int nId);

// Steps run one after the other from a timer while the test's own call (a
// modal dialog) runs; a step returns true when done. A step not done within
// 30 s closes the windows it finds, and the script counts as failed: a wait
// for Finished() || TimedOut() always ends.
class cDialogScript {
public:
    typedef std::function<bool()> tStep;
    explicit cDialogScript(std::vector<tStep> vSteps);
    ~cDialogScript();
    bool Finished() const { return m_nNext >= m_vSteps.size() && !m_bTimedOut; }
    bool TimedOut() const { return m_bTimedOut; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Step();

    std::vector<tStep> m_vSteps;
    size_t m_nNext = 0;
    DWORD m_nStart;
    bool m_bTimedOut = false;
    bool m_bInStep = false;
    UINT_PTR m_nTimer;
    static cDialogScript* s_lpCurrent;
};

// A visible top-level dialog of this process with the caption, or null.
HWND FindDialog(const char* lpCaption);
// Presses a dialog's button the way a click does (the notification is posted).
void Press(HWND hDlg, int nId);
// Sets an edit's text (the dialog sees EN_UPDATE).
void Type(HWND hDlg, int nId, const char* lpText);
// Waits until the dialog with the caption is up, then runs fn on it.
cDialogScript::tStep On(const char* lpCaption, std::function<void(HWND)> fn);
// A combo's lines, the line it shows ("(none)" without one), and the user's
// pick of a line (the selection, then the combo's notification).
std::vector<std::string> ComboLines(HWND hDlg, int nId);
std::string Shown(HWND hDlg, int nId);
void Pick(HWND hDlg, int nId, int nPos);
// Makes one row the only selected row of a multi-selection list, with the
// list's notification, as a click does.
void SelectRow(HWND hDlg, int nId, int nRow);
// A check box clicked to the state, with its notification.
void Click(HWND hDlg, int nId, BOOL bCheck);
BOOL Enabled(HWND hDlg, int nId);
// Enabled() of each item, in order.
std::vector<BOOL> Enables(HWND hDlg, std::initializer_list<int> ids);
BOOL Checked(HWND hDlg, int nId);
// A real mouse click (SendInput) on the upper or lower arrow of an up-down
// control, hWindow brought to the front first; then nPumpMs of this thread's
// messages, so the click has reached the control and its buddy.
void ClickUpDownArrow(HWND hWindow, HWND hUpDown, BOOL bUp, DWORD nPumpMs);
