// The fixture of the settings windows' tests: the editor made on the
// sample project's stage, its loop, and helpers that drive its windows.
#pragma once
#include "framework/Base.h"
#include "editor/data/PaletteMove.h"
#include "editor/data/PrjOption.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/Editor.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/OptionWindows.h"
#include "editor/shell/PaletteClip.h"
#include "editor/shell/PaletteWindow.h"
#include "editor/shell/PrjOptionSheet.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/SystemSettingsSheet.h"
#include "framework/WindowList.h"
#include "resources/editor/shell/OptionIds.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ThreadJoin.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>



constexpr char PRJ_OPTION_FILE[] = "data\\PrjOption.dat";

// The editor's loop as it runs: the window list's filter first.
inline void PumpEditor(DWORD nMs)
{
    DWORD nStart = GetTickCount();
    MSG msg;
    // The filter deletes a finished sheet when a message arrives: one always does.
    PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
    while (GetTickCount() - nStart < nMs) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!GetEditorWindows().PreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
}

// A shown top-level window of this process with that caption. Tests run side
// by side under one wineserver: another program's box of the same caption
// ("エラー") is not ours, and answering it would leave ours open for ever.
// FindWindowEx reads captions without sending the window's thread a message,
// so it cannot wait on a test thread that is not running its loop.
inline HWND FindOwnWindow(const char* lpCaption)
{
    HWND hWnd = nullptr;
    while ((hWnd = FindWindowExA(nullptr, hWnd, nullptr, lpCaption)) != nullptr) {
        DWORD nPid = 0;
        GetWindowThreadProcessId(hWnd, &nPid);
        if (nPid == GetCurrentProcessId() && IsWindowVisible(hWnd)) {
            return hWnd;
        }
    }
    return nullptr;
}

// Drives a modal dialog from a thread of its own while the test's thread
// runs the dialog: waits for the window of that caption, then runs the step.
// It looks until Join (the test's thread is back from the dialog) or, at
// most, a minute: a loaded machine may take seconds to show the dialog, and
// a driver that gave up early would leave the dialog waiting for ever. It
// reads the dialog without sending it messages, and Join handles what the
// driver's step sends to this thread while it waits, so neither waits on the
// other.
class cDialogDriver {
public:
    cDialogDriver(const char* lpCaption, std::function<void(HWND)> step)
        : m_strCaption(lpCaption), m_Step(std::move(step)), m_bDone(false), m_bStop(false),
          m_hThread(CreateThread(nullptr, 0, Drive, this, 0, nullptr))
    {
    }
    ~cDialogDriver() { Join(); }
    void Join()
    {
        m_bStop = true;
        if (m_hThread) {
            WaitOrEnd(m_hThread.Get(), ("the driver of the dialog \"" + m_strCaption + "\" to stop").c_str());
            m_hThread.Reset();
        }
    }
    bool Done() const { return m_bDone; }
    // The static texts of the window when it was found.
    const std::string& Text() const { return m_strText; }

private:
    static DWORD WINAPI Drive(LPVOID lpParam)
    {
        cDialogDriver* lpThis = (cDialogDriver*)lpParam;
        const DWORD nStart = GetTickCount();
        while (!lpThis->m_bStop && GetTickCount() - nStart < 60000) {
            HWND hWnd = FindOwnWindow(lpThis->m_strCaption.c_str());
            if (hWnd) {
                lpThis->m_strText = ReadBoxQuietly(hWnd).strText;
                lpThis->m_Step(hWnd);
                lpThis->m_bDone = true;
                return 0;
            }
            Sleep(10);
        }
        return 0;
    }

    std::string m_strCaption;
    std::function<void(HWND)> m_Step;
    std::atomic<bool> m_bDone;
    std::atomic<bool> m_bStop;
    std::string m_strText;
    cHandle m_hThread;
};

inline void Click(HWND hDlg, int nId)
{
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

// A button's click from the driver's thread: posted, as a real click is,
// so the dialog's own loop sees it.
inline void PostClick(HWND hDlg, int nId)
{
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

inline void SetCheck(HWND hDlg, int nId, BOOL bChecked)
{
    SendDlgItemMessageA(hDlg, nId, BM_SETCHECK, bChecked ? BST_CHECKED : BST_UNCHECKED, 0);
    Click(hDlg, nId);
}

inline void SetText(HWND hDlg, int nId, const char* lpText)
{
    SetDlgItemTextA(hDlg, nId, lpText);
}

inline void Choose(HWND hDlg, int nId, int nPos)
{
    SendDlgItemMessageA(hDlg, nId, CB_SETCURSEL, (WPARAM)nPos, 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)GetDlgItem(hDlg, nId));
}

inline int Selected(HWND hDlg, int nId)
{
    return (int)SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0);
}

class cOptionWindowsTest : public cProjectTest {
protected:
    void SetUp() override
    {
        cProjectTest::SetUp();
        ASSERT_TRUE(OpenSampleStage());
        ASSERT_TRUE(m_lpEditor = MakeEditorInHost());
        PumpEditor(100);
    }
    void TearDown() override
    {
        SetAvailableMemorySource(nullptr);
        // A sheet a failed test left open goes before the editor does.
        for (cPropSheet* lpSheet : { GetProjectOptionsSheet(), GetSystemSettingsSheet() }) {
            if (lpSheet) {
                Press(lpSheet, PSBTN_CANCEL);
            }
        }
        g_EditBuffer.m_bStageChanged = 0;
        g_EditBuffer.m_bCommonPaletteChanged = 0;
        CloseHost();
        g_EditBuffer.Reset();
        g_EditBuffer.ClearUndo();
        cProjectTest::TearDown();
    }
    void Command(WORD nId) { SendMessageA(m_lpEditor->GetHandle(), WM_COMMAND, nId, 0); }
    cPrjOptionSheet* PrjSheet() { return static_cast<cPrjOptionSheet*>(GetProjectOptionsSheet()); }
    void Press(cPropSheet* lpSheet, int nButton)
    {
        SendMessageA(lpSheet->GetSheetWindow(), PSM_PRESSBUTTON, (WPARAM)nButton, 0);
        PumpEditor(200);
        // OK and Cancel end the sheet; the loop's filter then deletes it.
        for (int nTry = 0; nTry < 40 && nButton != PSBTN_APPLYNOW; nTry++) {
            if (!GetProjectOptionsSheet() && !GetSystemSettingsSheet()) {
                break;
            }
            PumpEditor(50);
        }
    }

    cStageEditorWindow* m_lpEditor = nullptr;
};


class cSystemSettingsTest : public cOptionWindowsTest {
protected:
    cSystemSettingsSheet* Sheet() { return static_cast<cSystemSettingsSheet*>(GetSystemSettingsSheet()); }
    HWND Page(int nIndex)
    {
        Sheet()->SetPage(nIndex);
        PumpEditor(50);
        return Sheet()->GetSystemPage(nIndex)->GetHandle();
    }
    HWND CompatPage(WORD nDialog)
    {
        const WORD ids[] = { 278, 282, 284, 286 };
        for (int i = 0; i < 4; i++) {
            if (ids[i] == nDialog) {
                return Page(6 + i);
            }
        }
        return nullptr;
    }
};

constexpr char SYSTEM_FILE[] = "data\\System.dat";
