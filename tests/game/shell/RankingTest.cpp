#include "framework/Base.h"
#include "game/shell/Ranking.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "tests/support/AllocMeter.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const RANKING = "user_data\\free\\stage1.rkg";

class cRankingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\free", nullptr);
        DeleteFileA(RANKING);
    }
    void TearDown() override
    {
        DeleteFileA(RANKING);
        ResetFrameworkState();
    }
};

// A table as the file holds it: flag, then entries of (in use, score, name).
void TableBytes(cByteBuilder& b, int nFlag, const std::vector<std::tuple<int, int, const char*>>& vEntries)
{
    b.I32(1).I32(nFlag).I32(0).I32((int)vEntries.size());
    for (auto& e : vEntries) {
        b.I32(2).I32(std::get<0>(e)).I32(std::get<1>(e)).I32(1).Str(std::get<2>(e));
    }
}

std::vector<std::tuple<int, int, const char*>> EmptyEntries(int n)
{
    return std::vector<std::tuple<int, int, const char*>>(n, std::make_tuple(0, 0, ""));
}

TEST_F(cRankingTest, AnEmptySetHasItsExactBytes)
{
    cRanking ranking;
    ASSERT_TRUE(ranking.Save(2, "stage1.", 0, 0, 0));
    std::vector<unsigned char> data = ReadWholeFile(RANKING);
    // 4 + 12 head, 5 tables of 16 bytes and 20 entries of 20 bytes each.
    EXPECT_EQ(16u + 5 * (16 + 20 * 20), data.size());
    cByteBuilder expect;
    expect.I32(962).I32(0).I32(0).I32(5);
    for (int nFlag : {1, 1, 0, 1, 1}) {
        expect.I32(1).I32(nFlag).I32(0).I32(20);
        for (int i = 0; i < 20; i++) {
            expect.I32(2).I32(0).I32(0).I32(1).I32(1);
        }
    }
    EXPECT_EQ(expect.Data(), data);
}

TEST_F(cRankingTest, ResultsEnterAtTheirRowsAndEqualValuesGoBelow)
{
    cRankingTable t;
    t.m_bHigherBetter = 1;
    for (int i = 0; i < 5; i++) {
        t.Insert("aaa", 100);
    }
    EXPECT_EQ(5, t.FindRank(100));
    EXPECT_EQ(0, t.FindRank(101));
    t.Insert("new", 100);
    EXPECT_EQ("new", t.m_vEntries[5].m_strName);
    EXPECT_EQ(20u, t.m_vEntries.size());

    // A full table whose last entry is better refuses the value.
    cRankingTable full;
    full.m_bHigherBetter = 1;
    for (int i = 0; i < 20; i++) {
        full.Insert("x", 1000 - i);
    }
    EXPECT_EQ(-1, full.FindRank(981));
    EXPECT_EQ(19, full.FindRank(982));
    full.Insert("no", 5);
    EXPECT_EQ(981, full.m_vEntries[19].m_nScore);
    EXPECT_EQ(1000, full.m_vEntries[0].m_nScore);

    // Clear times: the smaller time ranks higher.
    cRankingTable time;
    time.m_bHigherBetter = 0;
    time.Insert("b", 5000);
    time.Insert("a", 4000);
    time.Insert("c", 4000);
    EXPECT_EQ("a", time.m_vEntries[0].m_strName);
    EXPECT_EQ("c", time.m_vEntries[1].m_strName);
    EXPECT_EQ("b", time.m_vEntries[2].m_strName);
    EXPECT_EQ(0, time.m_vEntries[3].m_bInUse);
}

TEST_F(cRankingTest, ASetRoundTripsThroughItsFile)
{
    cRanking ranking;
    ranking.m_vTables[0].Insert("ABC", 12345);
    ranking.m_vTables[2].Insert("ソフ", 6000);
    ASSERT_TRUE(ranking.Save(2, "stage\\stage1.", 0, 0, 0));
    cRanking back;
    ASSERT_TRUE(back.Load(2, "stage\\stage1.", 0, 0, 0));
    EXPECT_EQ("ABC", back.m_vTables[0].m_vEntries[0].m_strName);
    EXPECT_EQ(12345, back.m_vTables[0].m_vEntries[0].m_nScore);
    EXPECT_EQ(1, back.m_vTables[0].m_vEntries[0].m_bInUse);
    EXPECT_EQ("ソフ", back.m_vTables[2].m_vEntries[0].m_strName);
    EXPECT_EQ(0, back.m_vTables[2].m_bHigherBetter);
}

TEST_F(cRankingTest, OldFilesAreBroughtToFiveTables)
{
    for (int nTables : {3, 7}) {
        SCOPED_TRACE(nTables);
        cByteBuilder b;
        b.I32(150).I32(0).I32(0).I32(nTables);
        for (int i = 0; i < nTables; i++) {
            auto entries = EmptyEntries(20);
            entries[0] = std::make_tuple(1, 10 + i, "p");
            TableBytes(b, i == 2 ? 1 : 0, entries);
        }
        ASSERT_TRUE(b.WriteTo(RANKING));
        cRanking ranking;
        ASSERT_TRUE(ranking.LoadPath(RANKING));
        ASSERT_EQ(5u, ranking.m_vTables.size());
        EXPECT_EQ(12, ranking.m_vTables[2].m_vEntries[0].m_nScore);
        EXPECT_EQ(1, ranking.m_vTables[2].m_bHigherBetter); // as read
        EXPECT_EQ(0, ranking.m_vTables[0].m_bHigherBetter);
        for (int t : {3, 4}) {
            EXPECT_EQ(1, ranking.m_vTables[t].m_bHigherBetter);
            EXPECT_EQ(20u, ranking.m_vTables[t].m_vEntries.size());
            EXPECT_EQ(nTables > t ? 1 : 0, ranking.m_vTables[t].m_vEntries[0].m_bInUse);
        }
    }
}

TEST_F(cRankingTest, LaterFilesKeepTheirCounts)
{
    cByteBuilder b;
    b.I32(181).I32(0).I32(0).I32(6);
    for (int i = 0; i < 6; i++) {
        TableBytes(b, 1, EmptyEntries(i == 1 ? 3 : 20));
    }
    ASSERT_TRUE(b.WriteTo(RANKING));
    cRanking ranking;
    ASSERT_TRUE(ranking.LoadPath(RANKING));
    EXPECT_EQ(6u, ranking.m_vTables.size());
    EXPECT_EQ(3u, ranking.m_vTables[1].m_vEntries.size());
    EXPECT_EQ(1, ranking.m_vTables[2].m_bHigherBetter);
}

TEST_F(cRankingTest, DamagedFilesAreRefusedAndReset)
{
    auto head = [](int nVersion, int nTables) {
        cByteBuilder b;
        b.I32(nVersion).I32(0).I32(0).I32(nTables);
        return b;
    };
    std::vector<std::pair<const char*, cByteBuilder>> cases;
    cases.push_back({"negative table count", head(962, -1)});
    cases.push_back({"huge table count", head(962, 0x40000000)});
    {
        cByteBuilder b = head(962, 4);
        for (int i = 0; i < 4; i++) {
            TableBytes(b, 1, EmptyEntries(20));
        }
        cases.push_back({"four tables in a later file", b});
    }
    {
        cByteBuilder b = head(962, 5);
        b.I32(1).I32(1).I32(0).I32(-3);
        cases.push_back({"negative entry count", b});
    }
    {
        cByteBuilder b = head(962, 5);
        b.I32(1).I32(1).I32(0).I32(100000);
        cases.push_back({"entry count past the end", b});
    }
    {
        cByteBuilder b = head(962, 5);
        TableBytes(b, 1, EmptyEntries(20));
        cases.push_back({"cut short", b});
    }
    {
        cByteBuilder b = head(962, 1);
        b.I32(1).I32(1).I32(0).I32(1).I32(2).I32(1).I32(5).I32(1).I32(-7);
        cases.push_back({"bad name length", b});
    }
    {
        cByteBuilder b = head(962, RANKING_MAX_TABLES + 1);
        for (int i = 0; i < RANKING_MAX_TABLES + 1; i++) {
            TableBytes(b, 1, EmptyEntries(20));
        }
        cases.push_back({"more tables than a ranking holds", b});
    }
    {
        cByteBuilder b = head(962, 5);
        TableBytes(b, 1, EmptyEntries(RANKING_MAX_ENTRIES + 1));
        for (int i = 1; i < 5; i++) {
            TableBytes(b, 1, EmptyEntries(20));
        }
        cases.push_back({"more entries than a table holds", b});
    }
    cases.push_back({"newer version", head(963, 0)});
    for (auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(c.second.WriteTo(RANKING));
        cRanking ranking;
        ranking.m_vTables[0].Insert("old", 1);
        EXPECT_FALSE(ranking.Load(2, "stage1.", 0, 0, 0));
        ASSERT_EQ(5u, ranking.m_vTables.size());
        EXPECT_EQ(0, ranking.m_vTables[0].m_vEntries[0].m_bInUse);
        EXPECT_EQ(0, ranking.m_vTables[2].m_bHigherBetter);
        EXPECT_EQ(1, ranking.m_vTables[4].m_bHigherBetter);
    }
    DeleteFileA(RANKING);
    cRanking ranking;
    EXPECT_FALSE(ranking.Load(2, "stage1.", 0, 0, 0));
    EXPECT_EQ(5u, ranking.m_vTables.size());
}

// A table count that passes the bytes a table takes at its smallest (12 of
// zeros read as an empty table) but is no ranking's: refused before any
// table is made, the set reset, in no more memory than the file's size.
TEST_F(cRankingTest, AHugeTableCountOverZerosIsRefusedInLittleMemory)
{
    const int nTables = 131072;
    cByteBuilder b;
    b.I32(962).I32(0).I32(0).I32(nTables);
    b.Raw(std::vector<unsigned char>((size_t)nTables * 12).data(), (size_t)nTables * 12);
    ASSERT_TRUE(b.WriteTo(RANKING));
    cRanking ranking;
    ranking.m_vTables[0].Insert("old", 1);
    cAllocMeter meter;
    EXPECT_FALSE(ranking.Load(2, "stage1.", 0, 0, 0));
    EXPECT_LE(meter.PeakAbove(), b.Size() + LOAD_MEMORY_SLACK);
    meter.Print("ranking of 131,072 tables", b.Size());
    ASSERT_EQ(5u, ranking.m_vTables.size());
    EXPECT_EQ(0, ranking.m_vTables[0].m_vEntries[0].m_bInUse);
}

TEST_F(cRankingTest, SavesRefusedByTheErrorFlagOrAPlayModeKeepTheFile)
{
    cRanking ranking;
    ASSERT_TRUE(ranking.Save(2, "stage1.", 0, 0, 0));
    std::vector<unsigned char> before = ReadWholeFile(RANKING);
    ranking.m_vTables[0].Insert("x", 9);
    g_bFatalError = TRUE;
    EXPECT_FALSE(ranking.Save(2, "stage1.", 0, 0, 0));
    g_bFatalError = FALSE;
    EXPECT_EQ(before, ReadWholeFile(RANKING));
    EXPECT_FALSE(ranking.Save(3, "stage1.", 0, 0, 0));
    EXPECT_FALSE(ranking.Load(-1, "stage1.", 0, 0, 0));
}

TEST_F(cRankingTest, PathsByPlayModeAndVariation)
{
    char sz[MAX_PATH];
    ASSERT_TRUE(BuildRankingPath(sz, 0, "stage1.", 1, 12, 3));
    EXPECT_STREQ("user_data\\story\\stage1_c012_3.rkg", sz);
    ASSERT_TRUE(BuildRankingPath(sz, 1, "dir\\stage1.", 1, 12, 3));
    EXPECT_STREQ("user_data\\challenge\\stage1.rkg", sz);
    ASSERT_TRUE(BuildRankingPath(sz, 2, "dir\\stage1.", 0, 0, 0));
    EXPECT_STREQ("user_data\\free\\stage1.rkg", sz);
    ASSERT_TRUE(BuildRankingPath(sz, 2, nullptr, 0, 0, 0));
    EXPECT_STREQ("user_data\\free\\rkg", sz);
    EXPECT_FALSE(BuildRankingPath(sz, 3, "stage1.", 0, 0, 0));
    std::string strLong(400, 'a');
    EXPECT_FALSE(BuildRankingPath(sz, 2, strLong.c_str(), 0, 0, 0));
}

TEST_F(cRankingTest, Formatting)
{
    struct {
        int t;
        const char* lpExpect;
    } times[] = {{123456, "20:34.56"}, {600000, "100:00.00"}, {0, "00:00.00"}, {5999, "00:59.99"},
        {6000, "01:00.00"}};
    std::string str;
    for (auto& c : times) {
        FormatClearTime(str, c.t);
        EXPECT_EQ(c.lpExpect, str);
    }
    struct {
        int v, n;
        BOOL bZero, bPlus;
        const char* lpExpect;
    } nums[] = {{5, 3, TRUE, FALSE, "005"}, {5, 3, FALSE, FALSE, "  5"}, {0, 3, FALSE, FALSE, "  0"},
        {-5, 3, TRUE, FALSE, "-005"}, {7, 0, FALSE, TRUE, "+7"}, {12345, 2, TRUE, FALSE, "12345"},
        {INT_MIN, 0, FALSE, FALSE, "-2147483648"}};
    for (auto& c : nums) {
        NumToStr(str, c.v, c.n, c.bZero, c.bPlus);
        EXPECT_EQ(c.lpExpect, str);
    }
    EXPECT_EQ(1, CountDigits(0));
    EXPECT_EQ(1, CountDigits(-9));
    EXPECT_EQ(2, CountDigits(10));
    EXPECT_EQ(10, CountDigits(INT_MIN));
    str = "ab";
    FormatStr(str, "%s-%s", str.c_str(), str.c_str());
    EXPECT_EQ("ab-ab", str);
}

} // namespace
