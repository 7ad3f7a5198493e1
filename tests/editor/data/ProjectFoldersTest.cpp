#include "framework/Base.h"
#include "framework/ScopedHandle.h"
#include "editor/data/ProjectFolders.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/editor/data/ProjectDirFixture.h"

namespace {

class cProjectFoldersTest : public cProjectDirTest {
protected:
    // A template folder with files at several depths.
    void MakeTemplates()
    {
        ASSERT_TRUE(CreateDirectoryA("default", nullptr));
        ASSERT_TRUE(CreateDirectoryA("default\\database", nullptr));
        ASSERT_TRUE(CreateDirectoryA("default\\stg4", nullptr));
        ASSERT_TRUE(CreateDirectoryA("default\\empty", nullptr));
        WriteTestFile("default\\System.dat", "system");
        WriteTestFile("default\\PrjOption.dat", "options");
        WriteTestFile("default\\database\\Anime.dat", "anime");
        WriteTestFile("default\\stg4\\Default.stg4_962", "stage");
    }
};

TEST_F(cProjectFoldersTest, StartupCreatesEveryFolder)
{
    ASSERT_EQ(24, g_nStartupFolderCount);
    EXPECT_STREQ("e_data", g_StartupFolderTable[0]);
    EXPECT_STREQ("bgm", g_StartupFolderTable[23]);
    ASSERT_TRUE(CreateDirectoryA("data", nullptr));
    ASSERT_TRUE(cByteBuilder().I32(7).WriteTo("data\\keep.dat"));
    EXPECT_TRUE(CreateStartupFolders());
    for (int i = 0; i < g_nStartupFolderCount; i++) {
        EXPECT_TRUE(FolderExists(g_StartupFolderTable[i])) << g_StartupFolderTable[i];
    }
    EXPECT_TRUE(FileExists("data\\keep.dat")) << "an existing folder keeps its files";
    EXPECT_TRUE(FolderExists("data\\stg4\\old_ver\\"));
}

TEST_F(cProjectFoldersTest, FileInPlaceOfAFolderFails)
{
    ASSERT_TRUE(cByteBuilder().I32(0).WriteTo("wave"));
    EXPECT_FALSE(CreateStartupFolders());
    EXPECT_FALSE(FolderExists("wave"));
    EXPECT_TRUE(FolderExists("bgm")) << "the folders after it are still made";
}

TEST_F(cProjectFoldersTest, ExistingDataIsKeptWithoutAsking)
{
    cBoxAnswerer answerer(IDNO);
    ASSERT_TRUE(CreateDirectoryA("data", nullptr));
    WriteTestFile("data\\System.dat", "mine");
    EXPECT_TRUE(CreateDefaultData(nullptr)) << "even without templates";
    MakeTemplates();
    EXPECT_TRUE(CreateDefaultData(nullptr));
    EXPECT_EQ(0u, answerer.Count());
    EXPECT_EQ("mine", ReadTree("data")["System.dat"]);
}

TEST_F(cProjectFoldersTest, NoTemplatesEndsWithoutAsking)
{
    cBoxAnswerer answerer(IDYES);
    EXPECT_FALSE(CreateDefaultData(nullptr));
    EXPECT_EQ(0u, answerer.Count());
    EXPECT_FALSE(FolderExists("data"));
}

TEST_F(cProjectFoldersTest, DecliningTheQuestionCreatesNothing)
{
    MakeTemplates();
    cBoxAnswerer answerer(IDNO);
    EXPECT_FALSE(CreateDefaultData(nullptr));
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_EQ("デフォルトデータ作成の確認", answerer.Seen()[0].strCaption);
    EXPECT_NE(std::string::npos, answerer.Seen()[0].strText.find("データが存在しません！デフォルトデータを作成しますか？"));
    EXPECT_FALSE(FolderExists("data"));
}

TEST_F(cProjectFoldersTest, NewProjectEqualsItsTemplatesFileForFile)
{
    MakeTemplates();
    cBoxAnswerer answerer(IDYES);
    EXPECT_TRUE(CreateDefaultData(nullptr));
    EXPECT_EQ(1u, answerer.Count());
    std::map<std::string, std::string> mTemplates = ReadTree("default");
    EXPECT_EQ(7u, mTemplates.size());
    EXPECT_EQ(mTemplates, ReadTree("data"));
    EXPECT_EQ((std::vector<std::string>{ "data", "default" }), CurrentFolderNames());
}

TEST_F(cProjectFoldersTest, AFailedCopyLeavesNoDataFolder)
{
    MakeTemplates();
    cBoxAnswerer answerer(IDYES);
    cHandle hLock(CreateFileA("default\\database\\Anime.dat", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(hLock.IsValid());
    EXPECT_FALSE(CreateDefaultData(nullptr));
    hLock.Reset();
    EXPECT_EQ((std::vector<std::string>{ "default" }), CurrentFolderNames());
}

} // namespace
