#include "framework/Base.h"
#include "editor/controls/Progress.h"
#include "editor/data/Backup.h"
#include "framework/Failure.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

std::string WindowText(HWND hWnd)
{
    char szText[512] = "";
    GetWindowTextA(hWnd, szText, sizeof(szText));
    return szText;
}

// The visible dialogs of this thread whose caption is lpCaption.
struct FINDCTX {
    const char* lpCaption;
    std::vector<HWND> vFound;
};
BOOL CALLBACK FindByCaption(HWND hWnd, LPARAM lParam)
{
    FINDCTX* lpCtx = (FINDCTX*)lParam;
    char szClass[64];
    if (IsWindowVisible(hWnd) && GetClassNameA(hWnd, szClass, sizeof(szClass)) && strcmp(szClass, "#32770") == 0
        && WindowText(hWnd) == lpCtx->lpCaption) {
        lpCtx->vFound.push_back(hWnd);
    }
    return TRUE;
}
std::vector<HWND> FindDialogs(const char* lpCaption)
{
    FINDCTX ctx = { lpCaption, {} };
    EnumThreadWindows(GetCurrentThreadId(), FindByCaption, (LPARAM)&ctx);
    return ctx.vFound;
}

class cProgressTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override
    {
        CloseProgress();
        SetBackupProgress(nullptr, nullptr);
        ResetFrameworkState();
    }
};

TEST_F(cProgressTest, ShowsBothTextsAndDisablesTheOtherWindows)
{
    cTestMainWindow owner;
    cTestMainWindow other;
    OpenProgress(owner.Handle(), owner.Handle(), "エディットデータをバックアップしています...", "バックアップ",
                 nullptr, 0, 0);
    HWND hProgress = GetProgressWindow();
    ASSERT_TRUE(hProgress != nullptr);
    EXPECT_EQ((std::vector<HWND>{ hProgress }), FindDialogs("バックアップ"));
    char szText[256] = "";
    GetDlgItemTextA(hProgress, 1100, szText, sizeof(szText));
    EXPECT_STREQ("エディットデータをバックアップしています...", szText);
    EXPECT_EQ(owner.Handle(), GetWindow(hProgress, GW_OWNER));
    EXPECT_FALSE(IsWindowEnabled(owner.Handle()));
    EXPECT_FALSE(IsWindowEnabled(other.Handle()));
    EXPECT_TRUE(IsWindowEnabled(hProgress));

    CloseProgress();
    EXPECT_FALSE(IsWindow(hProgress));
    EXPECT_TRUE(GetProgressWindow() == nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_TRUE(IsWindowEnabled(other.Handle()));
    EXPECT_EQ(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW), GetCursor());
}

TEST_F(cProgressTest, OpeningAgainReplacesTheOpenWindow)
{
    cTestMainWindow owner;
    OpenProgress(owner.Handle(), nullptr, "ステージを読み込んでいます...", "ステージの読み込み", nullptr, 0, 0);
    HWND hFirst = GetProgressWindow();
    OpenProgress(nullptr, owner.Handle(), "ステージを保存しています...", "ステージの保存", owner.Handle(), 1, 1);
    EXPECT_FALSE(IsWindow(hFirst));
    EXPECT_TRUE(FindDialogs("ステージの読み込み").empty());
    ASSERT_EQ(1u, FindDialogs("ステージの保存").size());
    EXPECT_EQ(owner.Handle(), GetWindow(GetProgressWindow(), GW_OWNER)) << "the parent stands in for the owner";
    EXPECT_FALSE(IsWindowEnabled(owner.Handle()));
    CloseProgress();
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
}

TEST_F(cProgressTest, AWindowDisabledBeforeStaysDisabled)
{
    cTestMainWindow owner;
    cTestMainWindow busy;
    EnableWindow(busy.Handle(), FALSE);
    OpenProgress(owner.Handle(), owner.Handle(), "a", "b", nullptr, 0, 0);
    CloseProgress();
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_FALSE(IsWindowEnabled(busy.Handle()));
    CloseProgress();
    EXPECT_FALSE(IsWindowEnabled(busy.Handle())) << "closing twice is harmless";
}

TEST_F(cProgressTest, OwnerDestroyedWhileOpen)
{
    HWND hProgress = nullptr;
    {
        cTestMainWindow owner;
        OpenProgress(owner.Handle(), owner.Handle(), "a", "消える", nullptr, 0, 0);
        hProgress = GetProgressWindow();
        ASSERT_TRUE(hProgress != nullptr);
    }
    EXPECT_FALSE(IsWindow(hProgress)) << "an owned window goes with its owner";
    EXPECT_TRUE(GetProgressWindow() == nullptr);
    CloseProgress();
}

// Counts the dialogs created on this thread while installed.
int s_nDialogsCreated = 0;
LRESULT CALLBACK CountDialogs(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        CBT_CREATEWNDA* lpCreate = (CBT_CREATEWNDA*)lParam;
        if (lpCreate->lpcs->lpszClass == MAKEINTATOM(32770)) {
            s_nDialogsCreated++;
        }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

TEST_F(cProgressTest, DataBackupShowsTheWindowAndReleasesTheEditor)
{
    char szHome[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szHome);
    ASSERT_TRUE(CreateDirectoryA("prjbackup", nullptr));
    ASSERT_TRUE(SetCurrentDirectoryA("prjbackup"));
    ASSERT_TRUE(CreateDirectoryA("data", nullptr));
    HANDLE hFile = CreateFileA("data\\System.dat", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    DWORD nWritten = 0;
    WriteFile(hFile, "abc", 3, &nWritten, nullptr);
    CloseHandle(hFile);

    cTestMainWindow owner;
    InstallBackupProgress();
    s_nDialogsCreated = 0;
    HHOOK hHook = SetWindowsHookExA(WH_CBT, CountDialogs, nullptr, GetCurrentThreadId());
    BOOL bOk = BackupData(owner.Handle());
    UnhookWindowsHookEx(hHook);
    SetCurrentDirectoryA(szHome);
    EXPECT_TRUE(bOk);
    EXPECT_GE(s_nDialogsCreated, 1);
    EXPECT_TRUE(GetProgressWindow() == nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("prjbackup\\data_backup\\System.dat"));
}

} // namespace
