#include "framework/Base.h"
#include "framework/FlagList.h"
#include "framework/Record.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class FlagListTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(FlagListTest, AWriteThroughOneListNeverShowsInAnother)
{
    // Lists of zeros, of ones and of mixed values, each copied and then changed.
    for (BYTE value : { 0, 1, 7 }) {
        cFlagList a(13, value);
        cFlagList b = a;
        cFlagList c;
        c = a;
        BYTE& r = a[2];
        r = 5;
        a.At(12) = 9;
        EXPECT_EQ(std::vector<BYTE>(13, value), b) << (int)value;
        EXPECT_EQ(std::vector<BYTE>(13, value), c) << (int)value;
        std::vector<BYTE> expect(13, value);
        expect[2] = 5;
        expect[12] = 9;
        EXPECT_EQ(expect, a) << (int)value;
        // A copy of a changed list owns its bytes too.
        cFlagList d = a;
        a[2] = 6;
        EXPECT_EQ(5, d[2]);
    }
}

TEST_F(FlagListTest, VectorOperationsKeepTheVectorsResults)
{
    cFlagList f;
    f.Reset(4);
    EXPECT_EQ(std::vector<BYTE>(4, 0), f);
    f.resize(6, 1);
    EXPECT_EQ((std::vector<BYTE>{ 0, 0, 0, 0, 1, 1 }), f);
    f.ShiftUp(1);
    EXPECT_EQ((std::vector<BYTE>{ 0, 0, 0, 0, 0, 1 }), f);
    EXPECT_EQ(6, f.Fill(1));
    EXPECT_EQ(std::vector<BYTE>(6, 1), f);
    f = cVector<BYTE>{ 3, 0, 3 };
    EXPECT_EQ(cVector<BYTE>({ 3, 0, 3 }), (cVector<BYTE>)f);
    f.assign(100, 1);
    f[99] = 0;
    EXPECT_EQ(100u, f.size());
    EXPECT_EQ(1, f[98]);
    EXPECT_EQ(0, f[99]);
    EXPECT_NE(cFlagList(100, 1), f);
    EXPECT_EQ(cFlagList(0, 0), cFlagList());
}

TEST_F(FlagListTest, FileFormIsTheByteVectorsAndACountOfZeroKeepsTheList)
{
    cFlagList mixed(3, 0);
    mixed[1] = 2;
    cFlagList ones(70, 1);
    cFlagList none;
    FILE* fp = OpenSaveFile("flags.dat");
    ASSERT_NE(nullptr, fp);
    mixed.Write(fp);
    ones.Write(fp);
    none.Write(fp);
    ASSERT_TRUE(CloseDataFile(fp));
    cByteBuilder expect;
    expect.I32(962).I32(3).Bytes({ 0, 2, 0 }).I32(70);
    for (int i = 0; i < 70; i++) expect.I8(1);
    expect.I32(0);
    EXPECT_EQ(expect.Data(), ReadWholeFile("flags.dat"));

    cFlagList a(5, 1), b, c(2, 1);
    fp = OpenLoadFile("flags.dat");
    ASSERT_NE(nullptr, fp);
    a.Read(fp);
    b.Read(fp);
    c.Read(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    EXPECT_EQ(mixed, a);
    EXPECT_EQ(ones, b);
    EXPECT_EQ(std::vector<BYTE>(2, 1), c) << "a count of 0 leaves the list as it was";
}

} // namespace
