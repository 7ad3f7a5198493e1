#include "framework/Base.h"
#include "framework/KeptBlock.h"

#include <gtest/gtest.h>

namespace {

class KeptBlockTest : public testing::Test {
protected:
    void SetUp() override { FreeKeptBlocks(); }
    void TearDown() override { FreeKeptBlocks(); }
};

TEST_F(KeptBlockTest, ALargeFreedBlockServesTheNextRequestOfAboutItsSize)
{
    const size_t MB = 1 << 20;
    struct {
        size_t nAsk;
        bool bKept;
    } cases[] = {
        { 8 * MB + 1, false }, // more than it holds
        { 4 * MB - 1, false }, // less than half of it: the kept block would be mostly idle
        { 4 * MB, true },
        { 8 * MB, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAsk);
        size_t nGot = 0;
        void* p = AllocKeptBlock(8 * MB, &nGot);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(8 * MB, nGot);
        memset(p, 0x5A, 8 * MB);
        FreeKeptBlock(p, 8 * MB);
        void* q = AllocKeptBlock(c.nAsk, &nGot);
        ASSERT_NE(nullptr, q);
        EXPECT_EQ(c.bKept, q == p);
        EXPECT_EQ(c.bKept ? 8 * MB : c.nAsk, nGot);
        FreeKeptBlock(q, nGot);
        FreeKeptBlocks();
    }
}

TEST_F(KeptBlockTest, SmallBlocksAreNotKeptAndTheLargerOfTwoStays)
{
    const size_t MB = 1 << 20;
    size_t nGot = 0;
    void* lpSmall = AllocKeptBlock(KEPT_BLOCK_MIN - 1, &nGot);
    FreeKeptBlock(lpSmall, nGot);
    void* lpAgain = AllocKeptBlock(KEPT_BLOCK_MIN - 1, &nGot);
    EXPECT_EQ(KEPT_BLOCK_MIN - 1, nGot);
    FreeKeptBlock(lpAgain, nGot);

    void* lpLarge = AllocKeptBlock(12 * MB, &nGot);
    void* lpLarger = AllocKeptBlock(16 * MB, &nGot);
    FreeKeptBlock(lpLarge, 12 * MB);
    FreeKeptBlock(lpLarger, 16 * MB);
    void* lpNext = AllocKeptBlock(12 * MB, &nGot);
    EXPECT_EQ(lpLarger, lpNext);
    EXPECT_EQ(16 * MB, nGot);
    FreeKeptBlock(lpNext, nGot);
    FreeKeptBlock(nullptr, 0);
}

} // namespace
