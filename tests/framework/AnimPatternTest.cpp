#include "framework/Base.h"
#include "framework/AnimPattern.h"
#include "framework/Failure.h"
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

TEST_F(cAnimPatternTest, RefusesPatternsThatRunPastTheirEnd)
{
    const std::pair<const char*, cAnimPatternTable> bad[] = {
        { "no end row", { { R(1, 1, 0), R(2, 1, 0) } } },
        { "empty pattern", { { } } },
        { "jump out of range", { { R(1, 1, 0), R(-3, 1, 0) } } },
        { "negative jump", { { R(1, 1, 0), R(-3, -1, 0) } } },
        { "bad second pattern", { { R(1, 1, 0), R(-2, 0, 0) }, { R(1, 1, 0) } } },
        { "end mark before the last frame", { { R(1, 1, 0), R(-4, 0, 0), R(2, 1, 0) } } },
    };
    for (const auto& c : bad) {
        cAnimPattern anim;
        ASSERT_TRUE(anim.SetPatterns({ { R(4, 1, 0), R(-1, 0, 0) } }));
        EXPECT_FALSE(anim.SetPatterns(c.second)) << c.first;
        EXPECT_EQ(0, anim.GetPatternCount()) << c.first;
        EXPECT_EQ(0, anim.Tick()) << c.first;
    }
}

// The game's tables close every pattern but the first with the end mark -4:
// the sequencer stops there and gives the mark as its value, so its players
// can see the animation has ended. A pattern whose first row is a control
// row (an animation with no frames) rests on it the same way.
TEST_F(cAnimPatternTest, StopsOnTheEndMarkAndOnControlRowsItCannotActOn)
{
    const SEQCASE cases[] = {
        { "end mark", { { R(3, 2, 0), R(4, 1, 0), R(-4, 0, 0) } }, { 3, 4, -4, -4, -4, -4 } },
        { "zero-length frames", { { R(3, 0, 0), R(4, 0, 0), R(-4, 0, 0) } }, { 4, -4, -4 } },
        { "no frames", { { R(-4, 0, 0) } }, { -4, -4, -4 } },
        { "only a restart", { { R(-2, 0, 1) } }, { -2, -2, -2 } },
        { "only a hold", { { R(-1, 0, 0) } }, { -1, -1 } },
        { "unknown control value", { { R(1, 1, 0), R(-7, 0, 0) } }, { -7, -7 } },
        { "jump into a pattern without frames",
          { { R(5, 1, 0), R(-3, 1, 0) }, { R(-4, 0, 0) } },
          { -4, -4, -4 } },
        { "restart onto a control row", { { R(-4, 0, 0), R(1, 1, 0), R(-2, 0, 0) } }, { -4, -4 } },
        { "animation 0 of the game", { { R(8, 0, 1), R(9, 0, 1), R(-2, 0, 1) } }, { 9, 8, 9, 8 } },
    };
    for (const SEQCASE& c : cases) {
        cAnimPattern anim;
        ASSERT_TRUE(anim.SetPatterns(c.table)) << c.lpName;
        std::vector<int> vGot;
        for (size_t i = 0; i < c.vExpected.size(); i++) {
            vGot.push_back(anim.Tick());
        }
        EXPECT_EQ(c.vExpected, vGot) << c.lpName;
        EXPECT_EQ(c.vExpected.back(), anim.GetValue()) << c.lpName;
    }
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cAnimPatternTest, SetRowArraysTakesEachArrayUpToItsFirstControlRow)
{
    const ANIMPATTERNROW walk[] = { { 0, 6, 0 }, { 1, 6, 255 }, { -2, 0, 1 }, { 77, 77, 77 } };
    const ANIMPATTERNROW hold[] = { { -1, 0, 0 } };
    const ANIMPATTERNROW end[] = { { 5, 3, 0 }, { -4, 0, 0 } };
    const ANIMPATTERNROW* const table[] = { walk, hold, end, nullptr };
    cAnimPattern anim;
    ASSERT_TRUE(anim.SetRowArrays(table));
    ASSERT_EQ(3, anim.GetPatternCount());
    ASSERT_EQ(3u, anim.GetPattern(0).size());
    EXPECT_EQ(255, anim.GetPattern(0).At(1).m_nFlag) << "the flag byte is widened without sign";
    EXPECT_EQ(-2, anim.GetPattern(0).At(2).m_nValue);
    ASSERT_EQ(1u, anim.GetPattern(1).size());
    EXPECT_EQ(-1, anim.GetPattern(1).At(0).m_nValue);
    EXPECT_EQ(2u, anim.GetPattern(2).size());
    EXPECT_EQ(0, anim.GetPatternIndex());

    EXPECT_FALSE(anim.SetRowArrays(nullptr));
    EXPECT_EQ(3, anim.GetPatternCount()) << "a null table changes nothing";
    const ANIMPATTERNROW* const none[] = { nullptr };
    EXPECT_TRUE(anim.SetRowArrays(none));
    EXPECT_EQ(0, anim.GetPatternCount());
}

TEST_F(cAnimPatternTest, ChangeKeepsTheRunningPatternAndRespectsTheFlag)
{
    cAnimPatternTable table = { { R(1, 3, 0), R(2, 3, 1), R(-2, 0, 0) }, { R(6, 5, 0), R(-4, 0, 0) } };
    cAnimPattern anim;
    ASSERT_TRUE(anim.SetPatterns(table));
    anim.Tick();
    anim.Tick();
    EXPECT_TRUE(anim.Change(0, FALSE));
    EXPECT_EQ(2, anim.Tick()) << "the row and tick kept running";
    EXPECT_EQ(1, anim.GetRowIndex());
    EXPECT_FALSE(anim.Change(1, FALSE)) << "an uninterruptible row";
    EXPECT_EQ(0, anim.GetPatternIndex());
    EXPECT_TRUE(anim.Change(1, TRUE));
    EXPECT_EQ(6, anim.GetValue());
    EXPECT_EQ(0, anim.GetRowIndex());
    EXPECT_FALSE(anim.Change(2, TRUE));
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
