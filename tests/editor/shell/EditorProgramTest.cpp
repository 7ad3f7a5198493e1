// The real editor program, started in a copy of the sample project.
#include "framework/Base.h"
#include "framework/DataFile.h"
#include "framework/ScopedHandle.h"
#include "editor/data/EditConfig.h"
#include "tests/editor/shell/EditorProcess.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/PumpWait.h"
#include "tests/support/TestEnv.h"

#include <algorithm>

namespace {

class cEditorProgramTest : public cProjectTest {};

bool HasLine(const std::vector<std::string>& vLines, const std::string& strLine)
{
    return std::find(vLines.begin(), vLines.end(), strLine) != vLines.end();
}

TEST_F(cEditorProgramTest, StartsOnTheLastStageAndSavesItsConfigurationOnExit)
{
    DeleteFileA("data\\GValInfo.dat.probe");
    cEditorProcess editor(m_strFolder);
    ASSERT_TRUE(editor.Started());
    // The music manager starts before the windows, with Vox.dll beside the
    // editor: no box stops it.
    HWND hEditor = editor.WaitWindow("Zantomir_StageEditor");
    ASSERT_TRUE(hEditor);
    char szTitle[256] = "";
    GetWindowTextA(hEditor, szTitle, sizeof(szTitle));
    EXPECT_EQ("Zantomir - data\\stg4\\Sample.stg4_962", std::string(szTitle));
    HWND hHost = FindWindowA("Zantomir_Editor", "Zantomir");
    ASSERT_TRUE(hHost);
    DWORD nPid = 0;
    GetWindowThreadProcessId(hHost, &nPid);
    EXPECT_FALSE(IsWindowVisible(hHost));
    // The editor has drawn its window: nothing of it waits to be painted.
    EXPECT_TRUE(PumpUntil([&] { return !GetUpdateRect(hEditor, nullptr, FALSE); }, 10000)) << "never painted";
    DeleteFileA("e_data\\EditConfig.dat");
    DeleteFileA("data\\GValInfo.dat");
    PostMessageA(hEditor, WM_CLOSE, 0, 0);
    ASSERT_TRUE(editor.WaitExit());
    std::vector<std::string> vLog = ReadLines("Report_Editor.txt");
    ASSERT_GE(vLog.size(), 3u);
    EXPECT_EQ("App : ver 962", vLog[0]);
    EXPECT_EQ(0u, vLog[1].find("OS : "));
    auto it = std::find_if(vLog.begin(), vLog.end(), [](const std::string& s) { return s.find("Sheet Rate = (") == 0; });
    EXPECT_NE(vLog.end(), it);
    EXPECT_FALSE(Exists("EC_Editor.txt"));
    // Shutdown saved the configuration with the open stage and the names.
    cEditConfig config;
    ASSERT_TRUE(config.Load("e_data\\EditConfig.dat"));
    EXPECT_EQ("data\\stg4\\Sample.stg4_962", config.m_strLastStage);
    EXPECT_TRUE(config.m_Window[EDWIN_STAGE_EDITOR].m_bStored);
    EXPECT_TRUE(Exists("data\\GValInfo.dat"));
    EXPECT_TRUE(Exists("e_data\\SheetSize.dat"));

    // The second start takes the stored dialog scale.
    cEditorProcess again(m_strFolder);
    HWND hAgain = again.WaitWindow("Zantomir_StageEditor");
    ASSERT_TRUE(hAgain);
    PostMessageA(hAgain, WM_CLOSE, 0, 0);
    ASSERT_TRUE(again.WaitExit());
    EXPECT_TRUE(HasLine(ReadLines("Report_Editor.txt"), "Sheet Rate : OK"));
}

TEST_F(cEditorProgramTest, FailedProjectLoadsSayWhyClearTheLastStageAndSaveNothingElse)
{
    struct { const char* lpBreak; bool bTooNew; } cases[] = {
        { "data\\database\\Bgm.dat", false },
        { "data\\System.dat", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpBreak);
        std::string strOld = ReadBytes(c.lpBreak);
        if (c.bTooNew) {
            std::string strNew = strOld;
            int nVersion = 963;
            memcpy(&strNew[0], &nVersion, 4);
            WriteBytes(c.lpBreak, strNew);
        } else {
            ASSERT_TRUE(DeleteFileA(c.lpBreak));
        }
        std::string strNames = ReadBytes("data\\GValInfo.dat");
        cEditorProcess editor(m_strFolder);
        ASSERT_TRUE(editor.Started());
        std::string strFirst = editor.AnswerBox(IDOK);
        EXPECT_NE(std::string::npos, strFirst.find(c.lpBreak)) << strFirst;
        std::string strSecond = editor.AnswerBox(IDOK);
        EXPECT_EQ(c.bTooNew ? "プロジェクトのロードに失敗しました！"
                            : "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！",
                  strSecond);
        ASSERT_TRUE(editor.WaitExit());
        cEditConfig config;
        ASSERT_TRUE(config.Load("e_data\\EditConfig.dat"));
        EXPECT_EQ("", config.m_strLastStage);
        EXPECT_EQ(strNames, ReadBytes("data\\GValInfo.dat"));
        WriteBytes(c.lpBreak, strOld);
    }
}

TEST_F(cEditorProgramTest, MissingDataFolderAsksForTheDefaultData)
{
    ASSERT_TRUE(MoveFileA("data", "data_moved"));
    cEditorProcess editor(m_strFolder);
    ASSERT_TRUE(editor.Started());
    std::string strQuestion = editor.AnswerBox(IDNO);
    EXPECT_NE("(no box)", strQuestion);
    ASSERT_TRUE(editor.WaitExit());
    EXPECT_FALSE(Exists("data"));
}

} // namespace
