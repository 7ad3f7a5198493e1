// A dialog that records its messages and runs the test's handlers, and a
// message pump for the tests of windows and dialogs.
#pragma once
#include "framework/Base.h"
#include "framework/Dialog.h"
#include "framework/WindowList.h"
#include "tests/framework/WindowTestIds.h"
#include "tests/support/PumpWait.h"

#include <functional>

struct MSGSEEN {
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
    BOOL bSent;
};

class cTestDialog : public cDialog {
public:
    explicit cTestDialog(WORD nId, cWindowList* lpList = nullptr, int nKind = WINDOW_KIND_DIALOG)
        : cDialog(nId, nullptr, nKind, lpList)
    {
    }
    ~cTestDialog() override { CloseModeless(); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        m_nInits++;
        if (m_OnInit) {
            m_OnInit(*this);
        }
        m_bInitialised = 1;
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!PreCommand(wParam)) {
            return;
        }
        cDialog::OnCommand(wParam, lParam);
        m_vCommands.push_back(wParam);
        if (m_OnCommand) {
            m_OnCommand(*this, wParam, lParam);
        }
    }
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
        m_vSeen.push_back(MSGSEEN{ uMsg, wParam, lParam, InSendMessage() });
        if (m_OnMessage) {
            m_OnMessage(*this, uMsg, wParam, lParam);
        }
        return nResult;
    }
    // Messages of one kind seen, with their wParams.
    std::vector<WPARAM> Seen(UINT uMsg) const
    {
        std::vector<WPARAM> v;
        for (const MSGSEEN& m : m_vSeen) {
            if (m.uMsg == uMsg) {
                v.push_back(m.wParam);
            }
        }
        return v;
    }
    void SetLayoutBars(int nBars) { m_nOwnBars = nBars; }

    std::function<void(cTestDialog&)> m_OnInit;
    std::function<void(cTestDialog&, WPARAM, LPARAM)> m_OnCommand;
    std::function<void(cTestDialog&, UINT, WPARAM, LPARAM)> m_OnMessage;
    std::vector<MSGSEEN> m_vSeen;
    std::vector<WPARAM> m_vCommands;
    int m_nInits = 0;
};

// Presses and releases one key through SendInput.
void PressKey(WORD nKey);
// Makes the window the foreground window with the focus on hFocus.
BOOL FocusWindow(HWND hTop, HWND hFocus);
