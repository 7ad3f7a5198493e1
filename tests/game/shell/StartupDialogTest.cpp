#include "framework/Base.h"
#include "framework/DataFile.h"
#include "game/shell/IniSettings.h"
#include "game/shell/StartupDialog.h"
#include "game/shell/UserSettings.h"
#include "resources/game/shell/GameIds.h"
#include "tests/support/TestEnv.h"
#include "tests/support/ThreadJoin.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct DIALOGSEEN {
    std::string strGroup;
    std::string strStart;
    int bD3DChecked = -1;
    int bDDChecked = -1;
};

BOOL CALLBACK FindOwnDialog(HWND hWnd, LPARAM lParam)
{
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    char szClass[64] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (nPid == GetCurrentProcessId() && strcmp(szClass, "#32770") == 0 && GetDlgItem(hWnd, IDC_STARTUP_START)) {
        *(HWND*)lParam = hWnd;
        return FALSE;
    }
    return TRUE;
}

std::string ItemText(HWND hDlg, int nId)
{
    char sz[256] = {};
    GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
    return sz;
}

// Answers the dialog from another thread: records it, then clicks the
// controls given and presses the button.
std::thread AnswerDialog(DIALOGSEEN* lpSeen, std::vector<int> vClicks, int nButton)
{
    return std::thread([=] {
        HWND hDlg = nullptr;
        for (int i = 0; i < 500 && !hDlg; i++) {
            EnumWindows(FindOwnDialog, (LPARAM)&hDlg);
            Sleep(10);
        }
        if (!hDlg) {
            return;
        }
        lpSeen->strGroup = ItemText(hDlg, IDC_STARTUP_GROUP);
        lpSeen->strStart = ItemText(hDlg, IDC_STARTUP_START);
        lpSeen->bD3DChecked = (int)SendDlgItemMessageA(hDlg, IDC_STARTUP_D3D, BM_GETCHECK, 0, 0);
        lpSeen->bDDChecked = (int)SendDlgItemMessageA(hDlg, IDC_STARTUP_DDRAW, BM_GETCHECK, 0, 0);
        for (int nId : vClicks) {
            SendDlgItemMessageA(hDlg, nId, BM_CLICK, 0, 0);
        }
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nButton));
    });
}

class cStartupDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("user_data", nullptr);
        DeleteFileA(g_lpBootSettingPath);
        g_IniSettings.English = 0;
    }
};

TEST_F(cStartupDialogTest, StartStoresTheChoiceAndSavesIt)
{
    cBootSetting setting;
    DIALOGSEEN seen;
    std::thread answer = AnswerDialog(&seen, {IDC_STARTUP_DDRAW, IDC_STARTUP_NOASK}, IDC_STARTUP_START);
    BOOL bStarted = RunStartupDialog(nullptr, setting);
    JoinOrEnd(answer, "the thread that answers the start-up dialog");
    EXPECT_TRUE(bStarted);
    EXPECT_EQ("描画モード", seen.strGroup);
    EXPECT_EQ("ゲーム開始", seen.strStart);
    EXPECT_EQ(BST_CHECKED, seen.bD3DChecked) << "drawing mode 1 shows Direct3D";
    EXPECT_EQ(BST_UNCHECKED, seen.bDDChecked);
    EXPECT_EQ(0, setting.m_nDrawMode);
    EXPECT_EQ(1, setting.m_bDoNotAsk);
    cBootSetting saved;
    ASSERT_TRUE(saved.Load(g_lpBootSettingPath));
    EXPECT_EQ(0, saved.m_nDrawMode);
    EXPECT_EQ(1, saved.m_bDoNotAsk);
}

TEST_F(cStartupDialogTest, CancelEndsWithZeroAndSavesNothing)
{
    cBootSetting setting;
    g_IniSettings.English = 1;
    DIALOGSEEN seen;
    std::thread answer = AnswerDialog(&seen, {IDC_STARTUP_DDRAW}, IDC_STARTUP_CANCEL);
    BOOL bStarted = RunStartupDialog(nullptr, setting);
    JoinOrEnd(answer, "the thread that answers the start-up dialog");
    EXPECT_FALSE(bStarted);
    EXPECT_EQ("Drawing mode", seen.strGroup);
    EXPECT_EQ("Start", seen.strStart);
    EXPECT_EQ(1, setting.m_nDrawMode) << "the record keeps its values";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(g_lpBootSettingPath));
    g_IniSettings.English = 0;
}

} // namespace
