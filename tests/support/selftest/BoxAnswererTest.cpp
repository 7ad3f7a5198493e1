#include "framework/Base.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ThreadJoin.h"
#include "tests/support/selftest/BoxAnswererTestIds.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>

namespace {

// A dialog of the code under test: counts the commands it receives.
std::atomic<int> s_nCommands{ 0 };

// A modal one (started with MODAL) ends with the command.
const LPARAM MODAL = 0xdead;

INT_PTR CALLBACK CountingProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        return TRUE;
    }
    if (uMsg == WM_COMMAND) {
        s_nCommands++;
        if (GetWindowLongPtrA(hDlg, DWLP_USER) == MODAL) {
            EndDialog(hDlg, LOWORD(wParam));
        }
        return TRUE;
    }
    return FALSE;
}

// A shown modeless dialog of the code under test.
HWND ShowOwnDialog(int nId)
{
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nId), nullptr, CountingProc, 0);
}

// Handles this thread's messages until nothing is queued.
void Drain()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
}

// The thread holds a shown dialog of its own, makes an answerer, works
// without handling messages while the answerer looks over the windows, then
// ends the answerer.
DWORD WINAPI HoldDialogWhileAnswererEnds(LPVOID lpParam)
{
    HWND hDlg = ShowOwnDialog(IDD_SETTINGS);
    *(bool*)lpParam = hDlg != nullptr;
    Drain();
    {
        cBoxAnswerer boxes;
        // Busy, as code under test is: the answerer's look runs meanwhile.
        Sleep(500);
    }
    DestroyWindow(hDlg);
    return 0;
}

// The deadlock a loaded machine showed: the answerer's end waited for its
// look thread while the look was reading a window of the waiting thread.
TEST(cBoxAnswererTest, EndsWhileItsThreadHoldsAShownDialogWithoutHandlingMessages)
{
    bool bShown = false;
    cHandle hThread(CreateThread(nullptr, 0, HoldDialogWhileAnswererEnds, &bShown, 0, nullptr));
    ASSERT_TRUE(hThread);
    WaitOrEnd(hThread.Get(), "a thread ending its box answerer while it holds a shown dialog", 60000);
    EXPECT_TRUE(bShown);
}

struct UNHOOKEDRUN {
    HWND hOwn;
    int nResult;
    int nCommands;
};

// A thread started after the answerer (no hook on it): a dialog of its own,
// then a message box.
DWORD WINAPI OwnDialogThenBox(LPVOID lpParam)
{
    UNHOOKEDRUN* lpRun = (UNHOOKEDRUN*)lpParam;
    s_nCommands = 0;
    lpRun->hOwn = ShowOwnDialog(IDD_PAGE);
    if (!lpRun->hOwn) {
        return 0;
    }
    Drain();
    lpRun->nResult = MessageBoxA(nullptr, "続けますか？", "確認", MB_YESNO);
    Drain();
    lpRun->nCommands = s_nCommands;
    DestroyWindow(lpRun->hOwn);
    return 0;
}

TEST(cBoxAnswererTest, AnswersABoxOfALaterThreadAndLeavesItsOwnDialogAlone)
{
    cBoxAnswerer boxes(IDNO);
    UNHOOKEDRUN run = {};
    cHandle hThread(CreateThread(nullptr, 0, OwnDialogThenBox, &run, 0, nullptr));
    ASSERT_TRUE(hThread);
    WaitOrEnd(hThread.Get(), "a message box of a thread started after the answerer", 60000);
    ASSERT_TRUE(run.hOwn);
    EXPECT_EQ(IDNO, run.nResult);
    EXPECT_EQ(0, run.nCommands) << "the answerer pressed a button of the code's own dialog";
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("確認", boxes.Seen()[0].strCaption);
    EXPECT_EQ("続けますか？", boxes.Seen()[0].strText);
}

TEST(cBoxAnswererTest, AnswersAMessageBoxOfItsOwnThreadBeforeItIsShown)
{
    HWND hOwn = ShowOwnDialog(IDD_SETTINGS);
    ASSERT_TRUE(hOwn);
    s_nCommands = 0;
    cBoxAnswerer boxes(IDYES);
    EXPECT_EQ(IDYES, MessageBoxA(hOwn, "保存しますか？", "ステージ", MB_YESNOCANCEL));
    Drain();
    EXPECT_EQ(0, s_nCommands.load());
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("ステージ", boxes.Seen()[0].strCaption);
    EXPECT_EQ("保存しますか？", boxes.Seen()[0].strText);
    DestroyWindow(hOwn);
}

// A property sheet of the code under test: a modeless sheet of one page.
TEST(cBoxAnswererTest, LeavesAPropertySheetOfTheCodeAlone)
{
    PROPSHEETPAGEA page = {};
    page.dwSize = sizeof(page);
    page.hInstance = GetModuleHandleA(nullptr);
    page.pszTemplate = MAKEINTRESOURCEA(IDD_SHEET_PAGE);
    page.pfnDlgProc = CountingProc;
    HPROPSHEETPAGE hPage = CreatePropertySheetPageA(&page);
    ASSERT_TRUE(hPage);
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_MODELESS;
    header.pszCaption = "設定";
    header.nPages = 1;
    header.phpage = &hPage;
    cBoxAnswerer boxes;
    HWND hSheet = (HWND)PropertySheetA(&header);
    ASSERT_TRUE(hSheet);
    ASSERT_TRUE(PropSheet_GetCurrentPageHwnd(hSheet));
    // A box on the same thread, so the answerer has certainly looked at the sheet.
    EXPECT_EQ(IDOK, MessageBoxA(hSheet, "読み込み失敗！", "エラー", MB_OK));
    Drain();
    EXPECT_TRUE(IsWindow(hSheet));
    EXPECT_TRUE(PropSheet_GetCurrentPageHwnd(hSheet)) << "the sheet was ended";
    EXPECT_EQ(1u, boxes.Count());
    DestroyWindow(hSheet);
}

TEST(cBoxAnswererTest, AnswersADialogOfTheCodeOnlyWhenToldItsCaption)
{
    cBoxAnswerer boxes(IDCANCEL, { "上書き確認" });
    EXPECT_EQ(IDCANCEL, DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_OVERWRITE), nullptr, CountingProc, MODAL));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("上書き確認", boxes.Seen()[0].strCaption);
}

TEST(cBoxAnswererTest, AWaitThatRunsOutSaysWhatItWaitedFor)
{
    cBoxAnswerer boxes;
    ::testing::AssertionResult result = boxes.WaitFor(1, 50);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string::npos, std::string(result.message()).find("1 box")) << result.message();
}

} // namespace
