#include "framework/Base.h"
#include "framework/Cursor.h"
#include "framework/FileDialog.h"
#include "framework/GraphicsState.h"
#include "framework/ItemText.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char FILTER[] = "TextFile ( *.txt )\0*.txt\0";

// The order in which the graphics layer's box hooks were called.
std::string g_strHookCalls;
void BeforeBoxHook() { g_strHookCalls += "before "; }
void AfterBoxHook() { g_strHookCalls += "after "; }

class cFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("dlg", nullptr);
        for (const char* lpName : { "dlg\\a.txt", "dlg\\b.txt" }) {
            FILE* fp = fopen(lpName, "wb");
            fclose(fp);
        }
        char szFull[MAX_PATH];
        GetFullPathNameA("dlg", sizeof(szFull), szFull, nullptr);
        m_strFolder = szFull;
    }
    void TearDown() override
    {
        g_DDLayerState = DDLAYERSTATE();
        SetDDBoxHooks(nullptr, nullptr);
        ResetFrameworkState();
    }
    std::string m_strFolder;
};

TEST_F(cFileDialogTest, CancelledOpenGivesZeroAndAnEmptyBuffer)
{
    cBoxAnswerer answerer(IDCANCEL);
    char szBuffer[MAX_PATH] = "left over";
    std::vector<std::string> v;
    EXPECT_FALSE(OpenFileDialog(nullptr, szBuffer, sizeof(szBuffer), m_strFolder.c_str(), "開く題", FILTER, "txt",
                                FALSE, &v));
    EXPECT_STREQ("", szBuffer);
    EXPECT_TRUE(v.empty());
    ASSERT_GE(answerer.Count(), 1u);
    EXPECT_EQ("開く題", answerer.Seen()[0].strCaption);
}

TEST_F(cFileDialogTest, OpenReturnsTheChosenFullPath)
{
    cBoxAnswerer answerer(IDOK);
    answerer.SetFileName(m_strFolder + "\\a.txt");
    char szBuffer[MAX_PATH];
    std::vector<std::string> v = { "kept" };
    ASSERT_TRUE(OpenFileDialog(nullptr, szBuffer, sizeof(szBuffer), m_strFolder.c_str(), "開く", FILTER, "txt", FALSE, &v));
    EXPECT_EQ(m_strFolder + "\\a.txt", szBuffer);
    EXPECT_EQ((std::vector<std::string>{ "kept", m_strFolder + "\\a.txt" }), v);
}

TEST_F(cFileDialogTest, SaveAcceptsANewNameAndCancelKeepsOrClears)
{
    cBoxAnswerer answerer(IDOK);
    answerer.SetFileName(m_strFolder + "\\new.txt");
    char szBuffer[MAX_PATH] = "";
    ASSERT_TRUE(SaveFileDialog(nullptr, szBuffer, m_strFolder.c_str(), "保存", FILTER, "txt", FALSE));
    EXPECT_EQ(m_strFolder + "\\new.txt", szBuffer);

    answerer.SetFileName("");
    answerer.SetAnswer(IDCANCEL);
    strcpy(szBuffer, "proposed.txt");
    EXPECT_FALSE(SaveFileDialog(nullptr, szBuffer, m_strFolder.c_str(), "保存", FILTER, "txt", TRUE));
    EXPECT_STREQ("proposed.txt", szBuffer);
    EXPECT_FALSE(SaveFileDialog(nullptr, szBuffer, m_strFolder.c_str(), "保存", FILTER, "txt", FALSE));
    EXPECT_STREQ("", szBuffer);
}

TEST_F(cFileDialogTest, OpenSelectsSeveralFiles)
{
    cBoxAnswerer answerer(IDOK);
    answerer.SetFileName("\"a.txt\" \"b.txt\"");
    char szBuffer[1024];
    std::vector<std::string> v;
    ASSERT_TRUE(OpenFileDialog(nullptr, szBuffer, sizeof(szBuffer), m_strFolder.c_str(), "開く", FILTER, "txt", TRUE, &v));
    std::sort(v.begin(), v.end());
    EXPECT_EQ((std::vector<std::string>{ m_strFolder + "\\a.txt", m_strFolder + "\\b.txt" }), v);
}

TEST_F(cFileDialogTest, FullScreenLayerHooksRunAroundEachDialog)
{
    SetDDBoxHooks(BeforeBoxHook, AfterBoxHook);
    g_DDLayerState.bInitialized = TRUE;
    g_DDLayerState.bWindowed = FALSE;
    g_DDLayerState.nBpp = 8;
    g_strHookCalls.clear();
    cBoxAnswerer answerer(IDCANCEL);
    char szBuffer[MAX_PATH];
    EXPECT_FALSE(OpenFileDialog(nullptr, szBuffer, sizeof(szBuffer), m_strFolder.c_str(), "開く", FILTER, "txt", FALSE, nullptr));
    EXPECT_FALSE(SaveFileDialog(nullptr, szBuffer, m_strFolder.c_str(), "保存", FILTER, "txt", FALSE));
    EXPECT_EQ("before after before after ", g_strHookCalls);
    // A windowed layer, or none, needs nothing around a dialog.
    g_strHookCalls.clear();
    g_DDLayerState.bWindowed = TRUE;
    EXPECT_FALSE(OpenFileDialog(nullptr, szBuffer, sizeof(szBuffer), m_strFolder.c_str(), "開く", FILTER, "txt", FALSE, nullptr));
    g_DDLayerState = DDLAYERSTATE();
    EXPECT_FALSE(SaveFileDialog(nullptr, szBuffer, m_strFolder.c_str(), "保存", FILTER, "txt", FALSE));
    EXPECT_EQ("", g_strHookCalls);
}

TEST_F(cFileDialogTest, CancelledFolderChoiceGivesZero)
{
    cBoxAnswerer answerer(IDCANCEL);
    char szOut[MAX_PATH] = "unchanged";
    EXPECT_FALSE(ChooseFolder(nullptr, szOut, "dlg", "フォルダ選択"));
    EXPECT_STREQ("unchanged", szOut);
    EXPECT_GE(answerer.Count(), 1u);
}

TEST_F(cFileDialogTest, SelectionListsGiveFullPaths)
{
    const char single[] = "C:\\p\\one.txt\0";
    std::vector<std::string> v;
    AppendSelectedFiles(v, single, sizeof(single));
    EXPECT_EQ((std::vector<std::string>{ "C:\\p\\one.txt" }), v);
    const char multi[] = "C:\\p\0a.txt\0表.txt\0\0";
    v.clear();
    AppendSelectedFiles(v, multi, sizeof(multi));
    EXPECT_EQ((std::vector<std::string>{ "C:\\p\\a.txt", "C:\\p\\表.txt" }), v);
    // A list without its final NUL stops at the end of the buffer.
    const char cut[] = { 'C', ':', 0, 'a', 0, 'b', 'c' };
    v.clear();
    AppendSelectedFiles(v, cut, sizeof(cut));
    EXPECT_EQ((std::vector<std::string>{ "C:\\a", "C:\\bc" }), v);
}

TEST_F(cFileDialogTest, ItemTextIsCutAtACharacterBoundary)
{
    HWND hDlg = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND hEdit = CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 10, 10, hDlg, (HMENU)101, nullptr, nullptr);
    ASSERT_NE(nullptr, hEdit);
    SetItemTextStr(hDlg, 101, "aあいう");
    std::string str;
    GetItemTextStr(hDlg, 101, str, 100);
    EXPECT_EQ("aあいう", str);
    GetItemTextStr(hDlg, 101, str, 5); // 4 bytes fit: "a", "あ" and half of "い"
    EXPECT_EQ("aあ", str);
    GetItemTextStr(hDlg, 101, str, 6);
    EXPECT_EQ("aあい", str);
    std::string strLong(6000, 'x');
    SetItemTextStr(hDlg, 101, strLong);
    GetItemTextStr(hDlg, 101, str, 100000);
    EXPECT_EQ(5119u, str.size());
    DestroyWindow(hDlg);
}

TEST_F(cFileDialogTest, CursorsAreTheSystemOnes)
{
    SetWaitCursor();
    EXPECT_EQ(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT), GetCursor());
    SetArrowCursor();
    EXPECT_EQ(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW), GetCursor());
}

} // namespace
