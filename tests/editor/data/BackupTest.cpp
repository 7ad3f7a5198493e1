#include "framework/Base.h"
#include "editor/data/Backup.h"
#include "editor/data/ProjectFolders.h"
#include "framework/Failure.h"
#include "framework/ScopedHandle.h"
#include "tests/editor/data/ProjectDirFixture.h"

namespace {

struct PROGRESSCALL {
    HWND hOwner;
    std::string strText;
    std::string strTitle;
};
std::vector<PROGRESSCALL> s_vOpened;
int s_nClosed = 0;

void RecordOpen(HWND hOwner, const char* lpText, const char* lpTitle)
{
    s_vOpened.push_back(PROGRESSCALL{ hOwner, lpText, lpTitle });
}
void RecordClose() { s_nClosed++; }

class cBackupTest : public cProjectDirTest {
protected:
    void SetUp() override
    {
        cProjectDirTest::SetUp();
        s_vOpened.clear();
        s_nClosed = 0;
        SetBackupProgress(RecordOpen, RecordClose);
    }
    void TearDown() override
    {
        SetBackupProgress(nullptr, nullptr);
        cProjectDirTest::TearDown();
    }
    void MakeData()
    {
        ASSERT_TRUE(CreateDirectoryA("data", nullptr));
        ASSERT_TRUE(CreateDirectoryA("data\\database", nullptr));
        ASSERT_TRUE(CreateDirectoryA("data\\stg4", nullptr));
        ASSERT_TRUE(CreateDirectoryA("data\\stg4\\old_ver", nullptr));
        WriteTestFile("data\\System.dat", "system");
        WriteTestFile("data\\database\\Bgm.dat", "bgm");
        WriteTestFile("data\\stg4\\a.stg4_962", "stage a");
        WriteTestFile("data\\stg4\\old_ver\\a.stg4_900", "old a");
    }
    // A previous backup holding a file that "data\\" no longer has.
    void MakeOldBackup()
    {
        ASSERT_TRUE(CreateDirectoryA("data_backup", nullptr));
        WriteTestFile("data_backup\\System.dat", "older system");
        WriteTestFile("data_backup\\Deleted.dat", "deleted since");
    }
};

TEST_F(cBackupTest, BackupEqualsTheDataFolderAndReplacesTheOldOneWhole)
{
    MakeData();
    MakeOldBackup();
    EXPECT_TRUE(BackupData(nullptr));
    EXPECT_EQ(ReadTree("data"), ReadTree("data_backup"));
    EXPECT_EQ((std::vector<std::string>{ "data", "data_backup" }), CurrentFolderNames());
    ASSERT_EQ(1u, s_vOpened.size());
    EXPECT_EQ("エディットデータをバックアップしています...", s_vOpened[0].strText);
    EXPECT_EQ("バックアップ", s_vOpened[0].strTitle);
    EXPECT_EQ(1, s_nClosed);
}

TEST_F(cBackupTest, AfterAnInternalErrorNothingIsTouched)
{
    MakeData();
    MakeOldBackup();
    std::map<std::string, std::string> mOld = ReadTree("data_backup");
    g_bFatalError = TRUE;
    EXPECT_FALSE(BackupData(nullptr));
    EXPECT_FALSE(BackupEditorData(nullptr));
    EXPECT_EQ(mOld, ReadTree("data_backup"));
    EXPECT_TRUE(s_vOpened.empty()) << "not even the progress window";
    EXPECT_EQ(0, s_nClosed);
}

TEST_F(cBackupTest, WithoutTheFolderThereIsNoBackup)
{
    EXPECT_FALSE(BackupData(nullptr));
    EXPECT_FALSE(BackupEditorData(nullptr));
    EXPECT_TRUE(CurrentFolderNames().empty());
    EXPECT_TRUE(s_vOpened.empty());
}

TEST_F(cBackupTest, AFailedBackupKeepsThePreviousOne)
{
    MakeData();
    MakeOldBackup();
    std::map<std::string, std::string> mOld = ReadTree("data_backup");
    // A data file nobody else may open cannot be copied.
    cHandle hLock(CreateFileA("data\\stg4\\a.stg4_962", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              0, nullptr));
    ASSERT_TRUE(hLock.IsValid());
    EXPECT_FALSE(BackupData(nullptr));
    hLock.Reset();
    EXPECT_EQ(mOld, ReadTree("data_backup"));
    EXPECT_EQ((std::vector<std::string>{ "data", "data_backup" }), CurrentFolderNames());
    EXPECT_EQ(1, s_nClosed) << "the progress window closes after a failure too";
}

TEST_F(cBackupTest, EditorDataBackupWithoutProgressWindow)
{
    ASSERT_TRUE(CreateDirectoryA("e_data", nullptr));
    WriteTestFile("e_data\\EditConfig.dat", "config");
    WriteTestFile("e_data\\SheetSize.dat", "size");
    ASSERT_TRUE(CreateDirectoryA("e_data_backup", nullptr));
    WriteTestFile("e_data_backup\\Gone.dat", "gone");
    EXPECT_TRUE(BackupEditorData(nullptr));
    EXPECT_EQ(ReadTree("e_data"), ReadTree("e_data_backup"));
    EXPECT_TRUE(s_vOpened.empty());
    EXPECT_FALSE(FolderExists("data_backup"));
}

} // namespace
