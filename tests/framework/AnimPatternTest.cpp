#include "framework/Base.h"
#include "framework/AnimPattern.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

typedef cAnimPatternRow R;

class cAnimPatternTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

struct SEQCASE {
    const char* lpName;
    cAnimPatternTable table;
    std::vector<int> vExpected;
};

TEST_F(cAnimPatternTest, SequencesOfTicks)
{
    const SEQCASE cases[] = {
        { "hold", { { R(3, 2, 0), R(4, 2, 0), R(-1, 0, 0) } }, { 3, 4, 4, 4, 4, 4, 4, 4 } },
        { "restart", { { R(3, 2, 0), R(4, 2, 0), R(-2, 0, 0) } }, { 3, 4, 4, 3, 3, 4, 4, 3 } },
        { "one tick rows", { { R(1, 1, 0), R(2, 1, 0), R(-2, 0, 0) } }, { 2, 1, 2, 1, 2 } },
        { "jump",
          { { R(5, 1, 0), R(-3, 1, 0) }, { R(7, 3, 0), R(8, 1, 0), R(-1, 0, 0) } },
          { 7, 7, 7, 8, 8, 8 } },
        { "jump back and forth",
          { { R(0, 2, 0), R(-3, 1, 0) }, { R(9, 2, 0), R(-3, 0, 0) } },
          { 0, 9, 9, 0, 0, 9 } },
    };
    for (const SEQCASE& c : cases) {
        cAnimPattern anim;
        ASSERT_TRUE(anim.SetPatterns(c.table)) << c.lpName;
        EXPECT_EQ(c.table[0][0].m_nValue, anim.GetValue()) << c.lpName;
        std::vector<int> vGot;
        for (size_t i = 0; i < c.vExpected.size(); i++) {
            vGot.push_back(anim.Tick());
        }
        EXPECT_EQ(c.vExpected, vGot) << c.lpName;
    }
}

TEST_F(cAnimPatternTest, SelectIsRefusedOnAnUninterruptibleRowUnlessForced)
{
    cAnimPatternTable table = { { R(1, 2, 1), R(2, 2, 0), R(-2, 0, 0) }, { R(6, 5, 0), R(-1, 0, 0) } };
    cAnimPattern anim;
    ASSERT_TRUE(anim.SetPatterns(table));
    EXPECT_FALSE(anim.Select(1, FALSE));
    EXPECT_EQ(1, anim.GetValue());
    EXPECT_EQ(1, anim.Tick());
    EXPECT_TRUE(anim.Select(1, TRUE));
    EXPECT_EQ(6, anim.GetValue());
    EXPECT_TRUE(anim.Select(0, FALSE));
    EXPECT_EQ(1, anim.Tick());
    EXPECT_EQ(2, anim.Tick());  // now on an interruptible row
    EXPECT_TRUE(anim.Select(1, FALSE));
    EXPECT_FALSE(anim.Select(2, TRUE));
    EXPECT_FALSE(anim.Select(-1, TRUE));
    EXPECT_EQ(6, anim.GetValue());
}

TEST_F(cAnimPatternTest, EmptySequencerGivesZero)
{
    cAnimPattern anim;
    EXPECT_EQ(0, anim.Tick());
    EXPECT_EQ(0, anim.GetValue());
    EXPECT_FALSE(anim.Select(0, TRUE));
}

TEST_F(cAnimPatternTest, RefusesPatternsThatRunAwayOrLoopForever)
{
    const std::pair<const char*, cAnimPatternTable> bad[] = {
        { "no end row", { { R(1, 1, 0), R(2, 1, 0) } } },
        { "empty pattern", { { } } },
        { "only a control row", { { R(-2, 0, 0) } } },
        { "jump out of range", { { R(1, 1, 0), R(-3, 1, 0) } } },
        { "negative jump", { { R(1, 1, 0), R(-3, -1, 0) } } },
        { "hold onto a control row", { { R(1, 1, 0), R(-2, 0, 0), R(-1, 0, 0) } } },
        { "starts with a control row", { { R(-2, 0, 0), R(1, 1, 0), R(-2, 0, 0) } } },
        { "unknown control row", { { R(1, 1, 0), R(-4, 0, 0) } } },
        { "bad second pattern", { { R(1, 1, 0), R(-2, 0, 0) }, { R(1, 1, 0) } } },
    };
    for (const auto& c : bad) {
        cAnimPattern anim;
        ASSERT_TRUE(anim.SetPatterns({ { R(4, 1, 0), R(-1, 0, 0) } }));
        EXPECT_FALSE(anim.SetPatterns(c.second)) << c.first;
        EXPECT_EQ(0, anim.GetPatternCount()) << c.first;
        EXPECT_EQ(0, anim.Tick()) << c.first;
    }
}

TEST_F(cAnimPatternTest, SetPatternsStartsOver)
{
    cAnimPatternTable table = { { R(1, 1, 0), R(2, 1, 0), R(-1, 0, 0) }, { R(3, 1, 0), R(-2, 0, 0) } };
    cAnimPattern anim;
    ASSERT_TRUE(anim.SetPatterns(table));
    anim.Select(1, TRUE);
    anim.Tick();
    ASSERT_TRUE(anim.SetPatterns(table));
    EXPECT_EQ(0, anim.GetPatternIndex());
    EXPECT_EQ(0, anim.GetRowIndex());
    EXPECT_EQ(1, anim.GetValue());
    EXPECT_EQ(3u, anim.GetPattern(0).size());
    EXPECT_EQ(3, anim.GetPattern(1).At(0).m_nValue);
}

} // namespace
