#include "framework/Base.h"
#include "framework/FileUtil.h"
#include "framework/ScopedHandle.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FolderTree.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <map>

namespace {

void WriteText(const std::string& strPath, const std::string& strText)
{
    FILE* fp = fopen(strPath.c_str(), "wb");
    ASSERT_NE(nullptr, fp) << strPath;
    fwrite(strText.data(), 1, strText.size(), fp);
    fclose(fp);
}

class cFileUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        GetCurrentDirectoryA(sizeof(m_szSaved), m_szSaved);
        // A folder of its own for every test.
        std::string strDir = std::string("fu_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(strDir.c_str(), nullptr);
        SetCurrentDirectoryA(strDir.c_str());
    }
    void TearDown() override
    {
        SetCurrentDirectoryA(m_szSaved);
        ResetFrameworkState();
    }
    char m_szSaved[MAX_PATH];
    void MakeSource()
    {
        CreateDirectoryA("src", nullptr);
        CreateDirectoryA("src\\sub", nullptr);
        CreateDirectoryA("src\\sub\\deep", nullptr);
        WriteText("src\\a.txt", "alpha");
        WriteText("src\\sub\\b.dat", std::string("b\0e\xff", 4));
        WriteText("src\\sub\\deep\\c.txt", "gamma");
        CreateDirectoryA("src\\empty", nullptr);
    }
    void MakeOldDest()
    {
        CreateDirectoryA("dst", nullptr);
        CreateDirectoryA("dst\\sub", nullptr);
        WriteText("dst\\a.txt", "old alpha");
        WriteText("dst\\old.txt", "only in old");
        WriteText("dst\\sub\\b.dat", "old b");
    }
};

TEST_F(cFileUtilTest, FindLastNumberedFilePicksTheHighestNumber)
{
    WriteText("a_003", "");
    WriteText("a_010", "");
    WriteText("a_2", "");
    WriteText("a.bak_007", "");
    char szOut[MAX_PATH];
    EXPECT_TRUE(FindLastNumberedFile(szOut, "a.stg4", nullptr));
    EXPECT_STREQ("a_010", szOut);
    EXPECT_TRUE(FindLastNumberedFile(szOut, "a.stg4", "bak"));
    EXPECT_STREQ("a.bak_007", szOut);
    std::string str;
    EXPECT_TRUE(FindLastNumberedFileStr(str, "a.x", nullptr));
    EXPECT_EQ("a_010", str);
    EXPECT_FALSE(FindLastNumberedFile(szOut, "none.x", nullptr));
}

TEST_F(cFileUtilTest, ListFilesAddsTheBackslashAndAppends)
{
    CreateDirectoryA("lst", nullptr);
    WriteText("lst\\one.plt4", "");
    WriteText("lst\\two.plt4", "");
    WriteText("lst\\three.txt", "");
    std::vector<std::string> v = { "kept" };
    EXPECT_TRUE(ListFiles(v, "lst", "plt4"));
    std::sort(v.begin() + 1, v.end());
    EXPECT_EQ((std::vector<std::string>{ "kept", "lst\\one.plt4", "lst\\two.plt4" }), v);
    EXPECT_TRUE(ListFiles(v, "lst\\", "txt"));
    EXPECT_EQ("lst\\three.txt", v.back());
    EXPECT_FALSE(ListFiles(v, "lst", "wav"));
    EXPECT_FALSE(ListFiles(v, "missing", "txt"));
    EXPECT_EQ(4u, v.size());
}

TEST_F(cFileUtilTest, DeleteTreeRemovesEverything)
{
    MakeSource();
    EXPECT_TRUE(DeleteTree("src"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("src"));
    EXPECT_FALSE(DeleteTree("src"));
    WriteText("file", "x");
    EXPECT_FALSE(DeleteTree("file"));
}

TEST_F(cFileUtilTest, DeleteTreeDoesNotFollowALink)
{
    CreateDirectoryA("outside", nullptr);
    WriteText("outside\\keep.txt", "keep");
    CreateDirectoryA("tree", nullptr);
    char szTarget[MAX_PATH];
    GetFullPathNameA("outside", sizeof(szTarget), szTarget, nullptr);
    if (!CreateSymbolicLinkA("tree\\link", szTarget, SYMBOLIC_LINK_FLAG_DIRECTORY)) {
        GTEST_SKIP() << "no directory links here";
    }
    ASSERT_TRUE(GetFileAttributesA("tree\\link") & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_TRUE(DeleteTree("tree"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("tree"));
    EXPECT_EQ("keep", ReadTree("outside")["keep.txt"]);
}

TEST_F(cFileUtilTest, CopyTreeReplacesTheDestinationWithAnExactCopy)
{
    MakeSource();
    MakeOldDest();
    std::vector<std::string> vBefore = CurrentFolderNames();
    EXPECT_TRUE(CopyTree(nullptr, "dst\\", "src\\"));
    EXPECT_EQ(ReadTree("src"), ReadTree("dst"));
    EXPECT_EQ(vBefore, CurrentFolderNames());
    // And onto a destination that does not exist yet.
    EXPECT_TRUE(CopyTree(nullptr, "fresh\\", "src\\"));
    EXPECT_EQ(ReadTree("src"), ReadTree("fresh"));
}

TEST_F(cFileUtilTest, CopyTreeFromAMissingSourceKeepsTheDestination)
{
    MakeOldDest();
    std::map<std::string, std::string> mOld = ReadTree("dst");
    EXPECT_FALSE(CopyTree(nullptr, "dst\\", "nosuch\\"));
    EXPECT_EQ(mOld, ReadTree("dst"));
}

TEST_F(cFileUtilTest, AFailedCopyKeepsTheDestinationAndLeavesNoTemporary)
{
    cBoxAnswerer answerer;
    MakeSource();
    MakeOldDest();
    std::map<std::string, std::string> mOld = ReadTree("dst");
    std::vector<std::string> vBefore = CurrentFolderNames();
    // A source file nobody else may open makes the copy fail.
    cHandle hLock(CreateFileA("src\\sub\\deep\\c.txt", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(hLock.IsValid());
    EXPECT_FALSE(CopyTree(nullptr, "dst\\", "src\\"));
    hLock.Reset();
    EXPECT_EQ(mOld, ReadTree("dst"));
    EXPECT_EQ(vBefore, CurrentFolderNames());
}

} // namespace

namespace {

TEST(FileTimesTest, ExistsAndTimes)
{
    const char* lpPath = "times.txt";
    DeleteFileA(lpPath);
    EXPECT_FALSE(FileExists(lpPath));
    FILETIME c, a, w;
    EXPECT_FALSE(GetFileTimes(lpPath, &c, &a, &w));
    HANDLE h = CreateFileA(lpPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    FILETIME set = { 0x12345678, 0x01D00000 };
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &set));
    EXPECT_TRUE(FileExists(lpPath));
    EXPECT_FALSE(GetFileTimes(lpPath, &c, &a, &w)) << "open elsewhere without sharing";
    CloseHandle(h);
    ASSERT_TRUE(GetFileTimes(lpPath, &c, &a, &w));
    EXPECT_EQ(set.dwLowDateTime, w.dwLowDateTime);
    EXPECT_EQ(set.dwHighDateTime, w.dwHighDateTime);
    EXPECT_TRUE(FileExists("."));
    DeleteFileA(lpPath);
}

} // namespace
