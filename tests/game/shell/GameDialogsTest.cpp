#include "framework/Base.h"
#include "game/shell/GameDialogs.h"
#include "framework/WorkerPause.h"
#include "game/shell/GameRequests.h"
#include "game/data/ShellState.h"
#include "tests/support/BoxAnswerer.h"
#include "game/shell/IniSettings.h"
#include "resources/game/shell/GameIds.h"
#include "tests/support/TestEnv.h"
#include "tests/support/ThreadJoin.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

// The ranking-name, file-selection and replay-save dialogs in real windows,
// answered from a second thread.
namespace {

struct FINDDIALOG {
    const char* lpTitle;
    HWND hFound;
};

BOOL CALLBACK FindDialogByTitle(HWND hWnd, LPARAM lParam)
{
    FINDDIALOG* lpFind = (FINDDIALOG*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    char szClass[64] = "", szTitle[256] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    if (nPid == GetCurrentProcessId() && strcmp(szClass, "#32770") == 0 && IsWindowVisible(hWnd) &&
        strcmp(szTitle, lpFind->lpTitle) == 0) {
        lpFind->hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Waits for a visible dialog of this process with the title and runs the
// answer on it from another thread.
std::thread Answer(const char* lpTitle, std::function<void(HWND)> answer)
{
    return std::thread([=] {
        FINDDIALOG find = {lpTitle, nullptr};
        for (int i = 0; i < 1000 && !find.hFound; i++) {
            EnumWindows(FindDialogByTitle, (LPARAM)&find);
            Sleep(10);
        }
        if (find.hFound) {
            Sleep(50);
            answer(find.hFound);
        }
    });
}

std::string ItemText(HWND hDlg, int nId)
{
    char sz[1024] = "";
    GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
    return sz;
}

void Click(HWND hDlg, int nId)
{
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

// Types the text into an edit as keyboard characters would arrive.
void TypeChars(HWND hEdit, const char* lpText)
{
    for (const char* p = lpText; *p; p++) {
        SendMessageA(hEdit, WM_CHAR, (WPARAM)(unsigned char)*p, 1);
    }
}

// The common file dialogs' file-type list (cmb1) and file-name box (cmb13 or edt1).
const int COMMON_TYPE_LIST = 0x470;
const int COMMON_NAME_IDS[] = {0x47C, 0x480};

std::string CommonFileName(HWND hDlg)
{
    for (int nId : COMMON_NAME_IDS) {
        if (GetDlgItem(hDlg, nId)) {
            return ItemText(hDlg, nId);
        }
    }
    return "";
}

void SetCommonFileName(HWND hDlg, const std::string& strName)
{
    for (int nId : COMMON_NAME_IDS) {
        if (GetDlgItem(hDlg, nId)) {
            SetDlgItemTextA(hDlg, nId, strName.c_str());
            return;
        }
    }
}

std::string FullPath(const char* lpRelative)
{
    char sz[MAX_PATH] = "";
    GetFullPathNameA(lpRelative, MAX_PATH, sz, nullptr);
    return sz;
}

class cGameDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        g_IniSettings.English = 0;
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\rpl4", nullptr);
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\stg4", nullptr);
    }
    void TearDown() override { g_IniSettings.English = 0; }
};

TEST_F(cGameDialogsTest, TheRankingNameTakesAtMostThreeCharacters)
{
    std::string strName = "XY";
    std::string strShown, strLabel;
    std::thread t = Answer("", [&](HWND hDlg) {
        strShown = ItemText(hDlg, IDC_RANK_NAME);
        strLabel = ItemText(hDlg, IDC_RANK_LABEL);
        HWND hEdit = GetDlgItem(hDlg, IDC_RANK_NAME);
        SendMessageA(hEdit, EM_SETSEL, 0, -1);
        TypeChars(hEdit, "ABCD");
        Click(hDlg, IDC_RANK_OK);
    });
    int r = RunRankingNameDialog(nullptr, strName);
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ("XY", strShown);
    EXPECT_EQ("登録名(3文字まで)", strLabel);
    EXPECT_EQ("ABC", strName) << "a fourth character cannot be typed";
}

TEST_F(cGameDialogsTest, AnEmptyRankingNameIsTakenAndEnglishRelabels)
{
    g_IniSettings.English = 1;
    std::string strName = "OLD";
    std::string strLabel;
    std::thread t = Answer("", [&](HWND hDlg) {
        strLabel = ItemText(hDlg, IDC_RANK_LABEL);
        SetDlgItemTextA(hDlg, IDC_RANK_NAME, "");
        Click(hDlg, IDC_RANK_OK);
    });
    int r = RunRankingNameDialog(nullptr, strName);
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ("     Name", strLabel);
    EXPECT_EQ("", strName);
}

TEST_F(cGameDialogsTest, ClosingTheRankingNameKeepsTheName)
{
    std::string strName = "KEEP";
    std::thread t = Answer("", [&](HWND hDlg) {
        SetDlgItemTextA(hDlg, IDC_RANK_NAME, "NEW");
        PostMessageA(hDlg, WM_CLOSE, 0, 0);
    });
    int r = RunRankingNameDialog(nullptr, strName);
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(0, r);
    EXPECT_EQ("KEEP", strName);
}

TEST_F(cGameDialogsTest, EachModeHasItsTitleFolderFilterAndExtension)
{
    struct CASE {
        int nMode;
        BOOL bEnglish;
        const char* lpTitle;
        const char* lpFolder;
        const char* lpName;
        const char* lpPattern;
        const char* lpDefExt;
        BOOL bSave;
    };
    const CASE cases[] = {
        {0, 0, "ステージファイルの読み込み", "data\\stg4\\", "StageFile ( *.stg4_* )", "*.stg4_*", "stg4_*", 0},
        {1, 0, "リプレイファイルの読み込み", "user_data\\rpl4\\", "ReplayFile ( *.rpl4_* )", "*.rpl4_*", "rpl4_*", 0},
        {2, 0, "リプレイファイルの保存", "user_data\\rpl4\\", "ReplayFile ( *.rpl4_962 )", "*.rpl4_962", "rpl4_962", 1},
        {0, 1, "load stage file", "data\\stg4\\", "StageFile ( *.stg4_* )", "*.stg4_*", "stg4_*", 0},
        {1, 1, "load replay file", "user_data\\rpl4\\", "ReplayFile ( *.rpl4_* )", "*.rpl4_*", "rpl4_*", 0},
        {2, 1, "save replay file", "user_data\\rpl4\\", "ReplayFile ( *.rpl4_962 )", "*.rpl4_962", "rpl4_962", 1},
    };
    for (const CASE& c : cases) {
        FILESELECTMODE sel = GetFileSelectMode(c.nMode, c.bEnglish);
        EXPECT_EQ(c.lpTitle, sel.strTitle);
        EXPECT_EQ(c.lpFolder, sel.strFolder);
        std::string strFilter = std::string(c.lpName) + '\0' + c.lpPattern + '\0' + '\0';
        EXPECT_EQ(strFilter, sel.strFilter) << c.nMode;
        EXPECT_EQ(c.lpDefExt, sel.strDefExt);
        EXPECT_EQ(c.bSave, sel.bSave);
    }
}

TEST_F(cGameDialogsTest, OpeningAReplayShowsItsFilterAndGivesTheChosenPath)
{
    FILE* fp = fopen("user_data\\rpl4\\chosen.rpl4_962", "wb");
    ASSERT_TRUE(fp);
    fputs("x", fp);
    fclose(fp);
    std::string strType;
    std::thread t = Answer("リプレイファイルの読み込み", [&](HWND hDlg) {
        strType = ItemText(hDlg, COMMON_TYPE_LIST);
        SetCommonFileName(hDlg, "chosen.rpl4_962");
        Click(hDlg, IDOK);
    });
    std::string strPath = "junk";
    int r = RunFileSelectDialog(nullptr, FILESELECT_OPEN_REPLAY, strPath);
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(1, r);
    EXPECT_EQ("ReplayFile ( *.rpl4_* )", strType);
    EXPECT_EQ(0, lstrcmpiA(FullPath("user_data\\rpl4\\chosen.rpl4_962").c_str(), strPath.c_str())) << strPath;
    DeleteFileA("user_data\\rpl4\\chosen.rpl4_962");
}

TEST_F(cGameDialogsTest, OpeningAStageShowsTheStageFilterAndCancelGivesNothing)
{
    std::string strType;
    std::thread t = Answer("ステージファイルの読み込み", [&](HWND hDlg) {
        strType = ItemText(hDlg, COMMON_TYPE_LIST);
        Click(hDlg, IDCANCEL);
    });
    std::string strPath = "junk";
    int r = RunFileSelectDialog(nullptr, FILESELECT_OPEN_STAGE, strPath);
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(0, r);
    EXPECT_EQ("StageFile ( *.stg4_* )", strType);
    EXPECT_EQ("", strPath);
}

TEST_F(cGameDialogsTest, SavingAReplayProposesTheNameAndShowsTheVersionFilter)
{
    const std::string strProposed = FullPath("user_data\\rpl4\\2026_0101_000000_Sample.rpl4_962");
    DeleteFileA(strProposed.c_str());
    std::string strType, strName;
    std::thread t = Answer("リプレイファイルの保存", [&](HWND hDlg) {
        strType = ItemText(hDlg, COMMON_TYPE_LIST);
        strName = CommonFileName(hDlg);
        Click(hDlg, IDOK);
    });
    std::string strPath = strProposed;
    int r = RunFileSelectDialog(nullptr, FILESELECT_SAVE_REPLAY, strPath);
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(1, r);
    EXPECT_EQ("ReplayFile ( *.rpl4_962 )", strType);
    EXPECT_NE(std::string::npos, strName.find("2026_0101_000000_Sample")) << strName;
    EXPECT_EQ(0, lstrcmpiA(strProposed.c_str(), strPath.c_str())) << strPath;
}

TEST_F(cGameDialogsTest, TheReplaySaveQuestionForThePreviousPlayGivesTheNotClearedName)
{
    const std::string strCleared = "C:\\game\\user_data\\rpl4\\2026_0101_000000_s_CLEAR_.rpl4_962";
    const std::string strNotCleared = "C:\\game\\user_data\\rpl4\\2026_0101_000000_s.rpl4_962";
    std::string strQuestion, strFirst, strSecond, strCancel;
    std::thread t = Answer("1つ前のプレイを保存", [&](HWND hDlg) {
        strQuestion = ItemText(hDlg, IDC_REPLAY_QUESTION);
        strFirst = ItemText(hDlg, IDC_REPLAY_CLEARED);
        strSecond = ItemText(hDlg, IDC_REPLAY_NOT_CLEARED);
        strCancel = ItemText(hDlg, IDC_REPLAY_CANCEL);
        Click(hDlg, IDC_REPLAY_NOT_CLEARED);
    });
    std::string strPath;
    int r = RunReplaySaveDialog(nullptr, 1, strCleared, strNotCleared, strPath);
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(strNotCleared, strPath);
    EXPECT_EQ("1つ前のプレイを保存しますか？", strQuestion);
    EXPECT_EQ("ステージクリアしたリプレイデータとして保存\nファイル名： 2026_0101_000000_s_CLEAR_.rpl4_962", strFirst);
    EXPECT_EQ("ステージクリアしていないリプレイデータとして保存\nファイル名： 2026_0101_000000_s.rpl4_962", strSecond);
    EXPECT_EQ("キャンセル", strCancel);
}

TEST_F(cGameDialogsTest, TheEnglishReplaySaveQuestionCancelled)
{
    g_IniSettings.English = 1;
    std::string strQuestion, strFirst, strCancel;
    std::thread t = Answer("Save the Current Play", [&](HWND hDlg) {
        strQuestion = ItemText(hDlg, IDC_REPLAY_QUESTION);
        strFirst = ItemText(hDlg, IDC_REPLAY_CLEARED);
        strCancel = ItemText(hDlg, IDC_REPLAY_CANCEL);
        Click(hDlg, IDC_REPLAY_CANCEL);
    });
    std::string strPath = "junk";
    int r = RunReplaySaveDialog(nullptr, 0, "a\\b_CLEAR_.rpl4_962", "a\\b.rpl4_962", strPath);
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(0, r);
    EXPECT_EQ("", strPath);
    EXPECT_EQ("Save the current play?", strQuestion);
    EXPECT_EQ("Save as cleared replay (passed replay)\nFile name: b_CLEAR_.rpl4_962", strFirst);
    EXPECT_EQ("Cancel", strCancel);
}

// The game's threads are held only while the window thread's dialog is open.
TEST_F(cGameDialogsTest, AfterADialogRequestTheGameRunsAgain)
{
    cBoxAnswerer boxes(IDOK);
    std::string strPath = "junk";
    std::thread t = Answer("ステージファイルの読み込み", [&](HWND hDlg) { Click(hDlg, IDCANCEL); });
    LRESULT lResult = 0;
    EXPECT_TRUE(HandleWindowRequest(nullptr, WM_GAME_OPEN_STAGE, 0, 0, &lResult));
    JoinOrEnd(t, "the thread that answers the dialog");
    EXPECT_EQ(0, g_Requests.nResult.load()) << "cancelled";
    EXPECT_EQ(1, g_Requests.bDone.load());
    EXPECT_FALSE(IsWorkerPauseRequested()) << "the game loop would stay held";
}

TEST_F(cGameDialogsTest, FullScreenDialogsStandCentredOnTheScreen)
{
    POINT pt = DialogPlacement(nullptr, TRUE, 175, 97);
    EXPECT_EQ(233, pt.x);
    EXPECT_EQ(192, pt.y);
    pt = DialogPlacement(nullptr, TRUE, 507, 255);
    EXPECT_EQ(67, pt.x);
    EXPECT_EQ(113, pt.y);
}

} // namespace
