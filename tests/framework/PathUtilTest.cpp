#include "framework/Base.h"
#include "framework/Dbcs.h"
#include "framework/PathUtil.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// "表" in code page 932: its second byte is a backslash.
const char* const HYOU = "\x95\x5C";

class cPathUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        GetCurrentDirectoryA(sizeof(m_szSaved), m_szSaved);
    }
    void TearDown() override
    {
        SetCurrentDirectoryA(m_szSaved);
        ResetFrameworkState();
    }
    // Makes "proj" in the scratch folder the current directory; its full path.
    std::string EnterProject()
    {
        CreateDirectoryA("proj", nullptr);
        char szFull[MAX_PATH];
        GetFullPathNameA("proj", sizeof(szFull), szFull, nullptr);
        EXPECT_TRUE(SetCurrentDirectoryA(szFull));
        return szFull;
    }
    char m_szSaved[MAX_PATH];
};

TEST_F(cPathUtilTest, MakeRelativePathWithAndWithoutDot)
{
    std::string strProj = EnterProject();
    char szPath[MAX_PATH];
    snprintf(szPath, sizeof(szPath), "%s\\bmp\\a.bmp", strProj.c_str());
    EXPECT_TRUE(MakeRelativePath(szPath, TRUE));
    EXPECT_STREQ("bmp\\a.bmp", szPath);

    snprintf(szPath, sizeof(szPath), "%s\\bmp\\a.bmp", strProj.c_str());
    EXPECT_TRUE(MakeRelativePath(szPath, FALSE));
    EXPECT_STREQ(".\\bmp\\a.bmp", szPath);

    std::string str = strProj + "\\stg\\s.stg4";
    EXPECT_TRUE(MakeRelativePathStr(str, FALSE));
    EXPECT_EQ(".\\stg\\s.stg4", str);
}

TEST_F(cPathUtilTest, MakeRelativePathKeepsRelativeAndOtherDrive)
{
    EnterProject();
    char szPath[MAX_PATH] = "bmp\\b.bmp";
    EXPECT_TRUE(MakeRelativePath(szPath, FALSE));
    EXPECT_STREQ("bmp\\b.bmp", szPath);

    char szCurrent[MAX_PATH];
    GetCurrentDirectoryA(sizeof(szCurrent), szCurrent);
    char szOther[MAX_PATH];
    snprintf(szOther, sizeof(szOther), "%c:\\other\\c.bmp", toupper(szCurrent[0]) == 'C' ? 'Z' : 'C');
    char szBefore[MAX_PATH];
    strcpy(szBefore, szOther);
    EXPECT_FALSE(MakeRelativePath(szOther, TRUE));
    EXPECT_STREQ(szBefore, szOther);
}

TEST_F(cPathUtilTest, MakeFullPathResolvesAgainstCurrentDirectory)
{
    std::string strProj = EnterProject();
    char szPath[MAX_PATH] = "data\\x.dat";
    EXPECT_TRUE(MakeFullPath(szPath));
    EXPECT_EQ(strProj + "\\data\\x.dat", szPath);
    EXPECT_TRUE(MakeFullPath(szPath));
    EXPECT_EQ(strProj + "\\data\\x.dat", szPath);
}

TEST_F(cPathUtilTest, MakeFullPathRefusesAResultTooLong)
{
    EnterProject();
    char szPath[MAX_PATH];
    memset(szPath, 'a', MAX_PATH - 1);
    szPath[MAX_PATH - 1] = 0;
    std::string strBefore = szPath;
    EXPECT_FALSE(MakeFullPath(szPath));
    EXPECT_EQ(strBefore, szPath);
}

struct STRIPCASE {
    const char* lpPath;
    const char* lpNoDir;
    const char* lpDirOnly;
};

TEST_F(cPathUtilTest, StripDirectoryAndFileNameKnowDoubleByteCharacters)
{
    std::string strHyouName = std::string("data\\bmp\\") + HYOU;
    std::string strHyouDir = std::string("d") + HYOU + "\\x.bmp";
    std::string strHyouBoth = std::string(HYOU) + "\\" + HYOU;
    const STRIPCASE cases[] = {
        { "data\\bmp\\a.bmp", "a.bmp", "data\\bmp\\" },
        { "a.bmp", "a.bmp", "" },
        { "dir\\", "", "dir\\" },
        { strHyouName.c_str(), HYOU, "data\\bmp\\" },
        { strHyouDir.c_str(), "x.bmp", nullptr },
        { strHyouBoth.c_str(), HYOU, nullptr },
    };
    for (const STRIPCASE& c : cases) {
        char szPath[MAX_PATH];
        strcpy(szPath, c.lpPath);
        StripDirectory(szPath);
        EXPECT_STREQ(c.lpNoDir, szPath) << c.lpPath;
        std::string str = c.lpPath;
        StripDirectoryStr(str);
        EXPECT_EQ(c.lpNoDir, str) << c.lpPath;
        strcpy(szPath, c.lpPath);
        StripFileName(szPath);
        std::string strExpected = c.lpDirOnly ? c.lpDirOnly : std::string(c.lpPath, strlen(c.lpPath) - strlen(c.lpNoDir));
        EXPECT_EQ(strExpected, szPath) << c.lpPath;
    }
}

TEST_F(cPathUtilTest, ExtensionHelpers)
{
    char szOut[MAX_PATH];
    EXPECT_TRUE(ReplaceExtension(szOut, "data\\ver1.2\\file", "bak"));
    EXPECT_STREQ("data\\ver1.bak", szOut);
    EXPECT_TRUE(ReplaceExtension(szOut, "a.stg4", nullptr));
    EXPECT_STREQ("a", szOut);
    EXPECT_FALSE(ReplaceExtension(szOut, "noext", "bak"));
    EXPECT_STREQ("noext", szOut);

    char szPath[MAX_PATH] = "data\\a.tar.gz";
    EXPECT_TRUE(StripExtension(szPath));
    EXPECT_STREQ("data\\a.tar", szPath);
    strcpy(szPath, "plain");
    EXPECT_FALSE(StripExtension(szPath));
    EXPECT_STREQ("plain", szPath);
    std::string str = "b.mid";
    EXPECT_TRUE(StripExtensionStr(str));
    EXPECT_EQ("b", str);
    EXPECT_FALSE(StripExtensionStr(str));

    EXPECT_TRUE(GetExtension(szOut, "m\\song.ogg"));
    EXPECT_STREQ("ogg", szOut);
    EXPECT_FALSE(GetExtension(szOut, "song"));
    EXPECT_TRUE(HasExtension("a.ogg", "ogg"));
    EXPECT_FALSE(HasExtension("a.OGG", "ogg"));
    EXPECT_FALSE(HasExtension("a", "ogg"));
}

TEST_F(cPathUtilTest, NumberedFileNames)
{
    struct CASE {
        const char* lpPath;
        int nNumber;
        BOOL bOk;
        const char* lpExpect;
    };
    const CASE cases[] = {
        { "name.ext", 3, TRUE, "name (3).ext" },
        { "user_data\\rpl4\\a.b.rpl4_962", 12, TRUE, "user_data\\rpl4\\a.b (12).rpl4_962" },
        { "noext", 2, FALSE, "noext" },
        { "my.folder\\noext", 2, FALSE, "my.folder\\noext" },
        { "my.folder\\r.rpl4", 999, TRUE, "my.folder\\r (999).rpl4" },
        { "\x95\x5C.x\\name", 2, FALSE, "\x95\x5C.x\\name" },
        { "表.rpl4", 2, TRUE, "表 (2).rpl4" },
    };
    for (const CASE& c : cases) {
        char szOut[MAX_PATH] = "junk";
        EXPECT_EQ(c.bOk, MakeNumberedFileName(szOut, c.lpPath, c.nNumber)) << c.lpPath;
        EXPECT_STREQ(c.lpExpect, szOut) << c.lpPath;
    }
    // A result that would not fit in 260 bytes is refused.
    std::string strLong(250, 'a');
    strLong += ".ext";
    char szOut[MAX_PATH];
    EXPECT_FALSE(MakeNumberedFileName(szOut, strLong.c_str(), 100));
}

TEST_F(cPathUtilTest, MakeFullPathStrOnStrings)
{
    char szCurrent[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szCurrent);
    std::string str = "sub\\file.txt";
    EXPECT_TRUE(MakeFullPathStr(str));
    EXPECT_EQ(std::string(szCurrent) + "\\sub\\file.txt", str);
    std::string strAbs = "C:\\x\\y.txt";
    EXPECT_TRUE(MakeFullPathStr(strAbs));
    EXPECT_EQ("C:\\x\\y.txt", strAbs);
    std::string strLong(300, 'a');
    EXPECT_FALSE(MakeFullPathStr(strLong));
    EXPECT_EQ(std::string(300, 'a'), strLong);
}

TEST_F(cPathUtilTest, DoubleByteTests)
{
    EXPECT_TRUE(IsDbcsPair(HYOU));
    EXPECT_TRUE(IsDbcsPair("あ"));
    EXPECT_FALSE(IsDbcsPair("ab"));
    EXPECT_FALSE(IsDbcsPair("\x95"));
    EXPECT_FALSE(IsDbcsPair("\x95\x20"));
    EXPECT_FALSE(IsDbcsPair("\xB1\x41")); // a half-width katakana is one byte
    EXPECT_EQ(0, CountChars(""));
    EXPECT_EQ(3, CountChars("abc"));
    EXPECT_EQ(5, CountChars("あい\nuえ\x95\x5C"));
    EXPECT_EQ(2, CountChars("\xB1\xB2"));
}

} // namespace
