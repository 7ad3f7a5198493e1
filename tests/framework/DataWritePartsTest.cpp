// A save written in parts at once: the file holds the items in turn, with what
// was written before and after them, whatever the parts and block edges.
#include "framework/Base.h"
#include "framework/DataFile.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class cDataWritePartsTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

// The text item i writes: a 1.5 MB one (longer than a gathered block) at
// every nLongEvery-th item when nLongEvery > 0, else a short one of its own.
std::string ItemText(int i, int nLongEvery)
{
    if (nLongEvery > 0 && i % nLongEvery == nLongEvery - 1) {
        return std::string(1536 * 1024, (char)('a' + i % 26));
    }
    return i % 3 == 0 ? std::string() : "item" + std::to_string(i);
}

TEST_F(cDataWritePartsTest, TheFileHoldsTheItemsInTurnWhateverTheParts)
{
    struct CASE {
        int nCount;
        size_t nParts;
        int nLongEvery;
    };
    const CASE cases[] = {
        { 0, 4, 0 },      // nothing to write
        { 1, 4, 0 },      // one item: no parts
        { 3, 8, 0 },      // fewer items than parts
        { 5000, 4, 0 },   // each part within one block
        { 300000, 8, 0 }, // several blocks a part
        { 40, 3, 7 },     // texts longer than a block inside the parts
    };
    for (const CASE& c : cases) {
        cByteBuilder expected;
        expected.I32(962).I32(-7).I32(c.nCount);
        for (int i = 0; i < c.nCount; i++) {
            expected.I32(i * 3).Str(ItemText(i, c.nLongEvery).c_str());
        }
        expected.I32(99);

        DeleteFileA("parts.dat");
        {
            cSaveFile file("parts.dat");
            ASSERT_TRUE(file.IsOpen());
            DataWriteInt(file.Get(), -7);
            DataWriteInt(file.Get(), c.nCount);
            EXPECT_TRUE(DataWriteInParts(file.Get(), (size_t)c.nCount, c.nParts, [&](FILE* fp, size_t nFrom, size_t nTo) {
                for (size_t i = nFrom; i < nTo; i++) {
                    DataWriteInt(fp, (int)i * 3);
                    DataWriteString(fp, ItemText((int)i, c.nLongEvery));
                }
            }));
            DataWriteInt(file.Get(), 99);
            EXPECT_TRUE(file.Commit());
        }
        EXPECT_TRUE(expected.Data() == ReadWholeFile("parts.dat"))
            << c.nCount << " items in " << c.nParts << " parts";
    }
}

TEST_F(cDataWritePartsTest, APartThatThrowsEndsTheSaveAndTheOldFileStays)
{
    ASSERT_TRUE(cByteBuilder().I32(962).I32(1).WriteTo("old.dat"));
    const std::vector<unsigned char> old = ReadWholeFile("old.dat");
    bool bThrown = false;
    try {
        cSaveFile file("old.dat");
        ASSERT_TRUE(file.IsOpen());
        DataWriteInParts(file.Get(), 100000, 4, [&](FILE* fp, size_t nFrom, size_t nTo) {
            for (size_t i = nFrom; i < nTo; i++) {
                if (i == 60000) {
                    throw std::runtime_error("stop");
                }
                DataWriteInt(fp, (int)i);
            }
        });
        file.Commit();
    } catch (const std::runtime_error&) {
        bThrown = true;
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(old, ReadWholeFile("old.dat"));
    EXPECT_FALSE(FileExists("old.dat.temp"));
}

TEST_F(cDataWritePartsTest, AFailedFileWritesNoPartsAndStaysFailed)
{
    cSaveFile file("failed.dat");
    ASSERT_TRUE(file.IsOpen());
    DataMarkDamaged(file.Get(), "test");
    size_t nWritten = 0;
    EXPECT_FALSE(DataWriteInParts(file.Get(), 1000, 4, [&](FILE* fp, size_t nFrom, size_t nTo) {
        for (size_t i = nFrom; i < nTo; i++) {
            nWritten += DataWriteInt(fp, 1) ? 1 : 0;
        }
    }));
    EXPECT_EQ(0u, nWritten);
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(FileExists("failed.dat"));
}

} // namespace
