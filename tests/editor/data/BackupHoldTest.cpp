#include "framework/Base.h"
#include "editor/data/BackupHold.h"
#include "tests/editor/data/ProjectDirFixture.h"

namespace {

class cBackupHoldTest : public cProjectDirTest {
protected:
    // Another write time for a file, as a save later than the hold gives it.
    static void TouchLater(const char* lpPath)
    {
        HANDLE h = CreateFileA(lpPath, FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, h);
        FILETIME t;
        GetFileTime(h, nullptr, nullptr, &t);
        ULARGE_INTEGER n = { { t.dwLowDateTime, t.dwHighDateTime } };
        n.QuadPart += 10000000ULL * 60;
        t.dwLowDateTime = n.LowPart;
        t.dwHighDateTime = n.HighPart;
        SetFileTime(h, nullptr, nullptr, &t);
        CloseHandle(h);
    }
};

TEST_F(cBackupHoldTest, AHeldFileStaysHeldUntilItIsWrittenOrGone)
{
    WriteTestFile("a.stg", "damaged");
    WriteTestFile("b.stg", "damaged too");
    cBackupHold hold;
    EXPECT_TRUE(hold.Load("hold.dat")); // no file: nothing held
    EXPECT_TRUE(hold.IsEmpty());
    hold.Add("a.stg");
    hold.Add("b.stg");
    hold.Add("a.stg");
    hold.Add("missing.stg");
    ASSERT_TRUE(hold.Save("hold.dat"));

    cBackupHold again;
    ASSERT_TRUE(again.Load("hold.dat"));
    again.DropChanged();
    EXPECT_EQ((std::vector<std::string>{ "a.stg", "b.stg" }), again.GetFiles());
    TouchLater("a.stg");
    ASSERT_TRUE(DeleteFileA("b.stg"));
    again.DropChanged();
    EXPECT_TRUE(again.IsEmpty());
    // An empty list leaves no file.
    ASSERT_TRUE(again.Save("hold.dat"));
    EXPECT_FALSE(FileExists("hold.dat"));
}

TEST_F(cBackupHoldTest, ADamagedListIsRefusedAndLeavesNothingHeld)
{
    WriteTestFile("a.stg", "damaged");
    cBackupHold hold;
    hold.Add("a.stg");
    ASSERT_TRUE(hold.Save("hold.dat"));
    std::map<std::string, std::string> tree = ReadTree(".");
    std::string strBytes = tree["hold.dat"];
    ASSERT_GT(strBytes.size(), 12u);
    // Cut short, and a count far past what the file holds.
    std::string strCut = strBytes.substr(0, strBytes.size() - 3);
    std::string strHuge = strBytes;
    strHuge[7] = '\x7f';
    for (const std::string& strBad : { strCut, strHuge }) {
        ASSERT_TRUE(cByteBuilder().Raw(strBad.data(), strBad.size()).WriteTo("hold.dat"));
        cBackupHold bad;
        bad.Add("a.stg");
        EXPECT_FALSE(bad.Load("hold.dat"));
        EXPECT_TRUE(bad.IsEmpty());
    }
}

} // namespace
