// What an open record file keeps for its readers (its version, the CR rule),
// several threads loading at once, and the file objects that close themselves.
#include "framework/Base.h"
#include "framework/Record.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A record whose base form gains a field after version 900, and whose own
// read step looks at the version as the record classes do.
class cGated : public cRecord {
public:
    int m_nFirst = 0;
    int m_nLater = 0;
    string m_strText;
    int m_nSeenVersion = 0;

    cGated() { DeclareFields(DATA_VERSION); }
    void DeclareFields(int nVersion) override
    {
        ClearFieldTables();
        DeclareField(&m_nFirst);
        if (nVersion > 900) {
            DeclareField(&m_nLater);
        }
        DeclareField(&m_strText);
    }
    void Read(FILE* fp) override
    {
        cRecord::Read(fp);
        m_nSeenVersion = g_nFileVersion;
    }
};

class cRecordFileTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(cRecordFileTest, TwoThreadsLoadFilesOfTwoVersionsEachThroughItsOwnGates)
{
    // Version 900: one field; 962: two.
    ASSERT_TRUE(cByteBuilder().I32(900).Fields(1).I32(11).Strings(1).Str("old").WriteTo("v900.dat"));
    ASSERT_TRUE(cByteBuilder().I32(962).Fields(2).I32(21).I32(22).Strings(1).Str("new").WriteTo("v962.dat"));
    std::atomic<int> nWrong(0);
    auto loadMany = [&](const char* lpPath, int nVersion) {
        for (int i = 0; i < 1500; i++) {
            cGated rec;
            rec.m_nLater = -1;
            bool bOk = rec.Load(lpPath) != FALSE;
            bool bRight = nVersion == 900 ? rec.m_nFirst == 11 && rec.m_nLater == -1 && rec.m_strText == "old"
                                          : rec.m_nFirst == 21 && rec.m_nLater == 22 && rec.m_strText == "new";
            if (!bOk || !bRight || rec.m_nSeenVersion != nVersion) {
                nWrong++;
            }
        }
    };
    std::thread old(loadMany, "v900.dat", 900);
    std::thread cur(loadMany, "v962.dat", 962);
    old.join();
    cur.join();
    EXPECT_EQ(0, nWrong.load());
}

TEST_F(cRecordFileTest, AFileKeepsTheCarriageReturnRuleItWasOpenedWith)
{
    ASSERT_TRUE(cByteBuilder().I32(962).Fields(2).I32(1).I32(2).Strings(1).Str("a\r\nb").WriteTo("cr.dat"));
    for (BOOL bStrip : { TRUE, FALSE }) {
        g_bStripCR = bStrip;
        cLoadFile file("cr.dat");
        ASSERT_TRUE(file.IsOpen());
        // Changed while the file is open: the file reads by its own.
        g_bStripCR = !bStrip;
        cGated rec;
        rec.Read(file.Get());
        EXPECT_TRUE(file.Close());
        EXPECT_EQ(bStrip ? "a\nb" : "a\r\nb", rec.m_strText);
    }
}

TEST_F(cRecordFileTest, TheFileVersionIsTheFilesOwnWhateverWasOpenedSince)
{
    ASSERT_TRUE(cByteBuilder().I32(900).Fields(1).I32(11).Strings(1).Str("old").WriteTo("v900.dat"));
    ASSERT_TRUE(cByteBuilder().I32(962).Fields(2).I32(21).I32(22).Strings(1).Str("new").WriteTo("v962.dat"));
    cLoadFile older("v900.dat");
    cLoadFile newer("v962.dat");
    ASSERT_TRUE(older.IsOpen() && newer.IsOpen());
    EXPECT_EQ(900, DataFileVersion(older.Get()));
    EXPECT_EQ(962, DataFileVersion(newer.Get()));
    cGated rec;
    rec.m_nLater = -1;
    rec.Read(older.Get());
    EXPECT_TRUE(older.Close());
    EXPECT_EQ(11, rec.m_nFirst);
    EXPECT_EQ(-1, rec.m_nLater);
    EXPECT_EQ(900, rec.m_nSeenVersion);
    EXPECT_TRUE(IsFileOlderThan("v900.dat", 901));
    EXPECT_EQ(900, g_nFileVersion) << "asking another file's version leaves this thread's as it was";
}

TEST_F(cRecordFileTest, ASaveObjectThatGoesUncommittedAbandonsTheSave)
{
    ASSERT_TRUE(cByteBuilder().I32(962).Fields(0).Strings(0).WriteTo("kept.dat"));
    const std::vector<unsigned char> old = ReadWholeFile("kept.dat");
    {
        cSaveFile file("kept.dat");
        ASSERT_TRUE(file.IsOpen());
        DataWriteInt(file.Get(), 5);
    }
    EXPECT_EQ(old, ReadWholeFile("kept.dat"));
    EXPECT_FALSE(FileExists("kept.dat.temp"));
    {
        cSaveFile file("kept.dat");
        DataWriteInt(file.Get(), 5);
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(8u, ReadWholeFile("kept.dat").size());
}

TEST_F(cRecordFileTest, ALoadObjectClosesItsFileWhenItGoes)
{
    ASSERT_TRUE(cByteBuilder().I32(962).Fields(0).Strings(0).WriteTo("open.dat"));
    {
        cLoadFile file("open.dat");
        ASSERT_TRUE(file.IsOpen());
        int n = 0;
        EXPECT_TRUE(DataReadInt(file.Get(), &n));
        EXPECT_FALSE(MoveFileExA("open.dat", "moved.dat", MOVEFILE_REPLACE_EXISTING)) << "open: not movable";
    }
    EXPECT_TRUE(MoveFileExA("open.dat", "moved.dat", MOVEFILE_REPLACE_EXISTING));
    DeleteFileA("moved.dat");
}

TEST_F(cRecordFileTest, AFileLargerThanItsReadWindowReadsWholeAcrossItsEdges)
{
    // 300,001 ints (past one window, with a record straddling its edge),
    // a 1.5 MB text (longer than a window), a 3-byte tail: the last int
    // cannot be read whole.
    const int nInts = 300001;
    const std::string strLong(1536 * 1024, 'x');
    cByteBuilder bytes;
    bytes.I32(962);
    for (int i = 0; i < nInts; i++) {
        bytes.I32(i * 7);
    }
    bytes.Str(strLong.c_str()).I32(77).Bytes({ 1, 2, 3 });
    ASSERT_TRUE(bytes.WriteTo("large.dat"));

    cLoadFile file("large.dat");
    ASSERT_TRUE(file.IsOpen());
    int nWrong = 0;
    for (int i = 0; i < nInts; i++) {
        int n = -1;
        if (!DataReadInt(file.Get(), &n) || n != i * 7) {
            nWrong++;
        }
    }
    EXPECT_EQ(0, nWrong);
    int nLast = 0;
    EXPECT_TRUE(DataReadLastInt(file.Get(), &nLast));
    // The last four bytes: 77's top byte, then 1, 2, 3; reading goes on where it was.
    EXPECT_EQ(0x03020100, nLast);
    std::string str;
    EXPECT_TRUE(DataReadString(file.Get(), &str));
    EXPECT_EQ(strLong, str);
    int n = 0;
    EXPECT_TRUE(DataReadInt(file.Get(), &n));
    EXPECT_EQ(77, n);
    EXPECT_EQ(3, DataBytesLeft(file.Get()));
    EXPECT_FALSE(DataReadInt(file.Get(), &n));
    EXPECT_FALSE(file.Close());
}

} // namespace
