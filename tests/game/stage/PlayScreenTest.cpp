#include "framework/Base.h"
#include "game/stage/PlayScreen.h"

#include <gtest/gtest.h>

TEST(PlayScreen, TheHintIsCentredByItsLength)
{
    // "スペースキーで終了" is 9 double-width characters: 18 bytes in the
    // program's code page.
    EXPECT_EQ(320 - 8 * 18, HintX("\x83\x58\x83\x79\x81\x5B\x83\x58\x83\x4C\x81\x5B\x82\xC5\x8F\x49\x97\xB9"));
    EXPECT_EQ(320 - 8 * 18, HintX("スペースキーで終了"));
    EXPECT_EQ(320, HintX(""));
    EXPECT_EQ(456, HINT_Y);
}

TEST(PlayScreen, GaugesFillByValueAndDrawEmptyWithoutAMaximum)
{
    struct {
        int value, max, fill;
    } cases[] = { { 0, 0, 0 }, { 5, 0, 0 }, { 5, -3, 0 }, { 10, 10, 50 }, { 5, 10, 25 }, { 1, 3, 16 },
                  { 20, 10, 50 }, { -4, 10, 0 }, { 2147483647, 2147483647, 50 } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fill, GaugeFill(c.value, c.max, 50)) << c.value << "/" << c.max;
    }
}

TEST(PlayScreen, UnlimitedLivesShowAsADash)
{
    EXPECT_STREQ("-", LivesText("", 999999).c_str());
    EXPECT_STREQ("x-", LivesText("x", 999999).c_str());
    EXPECT_STREQ("x3", LivesText("x", 3).c_str());
    EXPECT_STREQ("0", LivesText(nullptr, 0).c_str());
}

TEST(PlayScreen, LowStatusByThresholdOrPercent)
{
    EXPECT_TRUE(IsStatusLow(3, 10, 3, FALSE));
    EXPECT_FALSE(IsStatusLow(4, 10, 3, FALSE));
    EXPECT_TRUE(IsStatusLow(3, 10, 30, TRUE));
    EXPECT_FALSE(IsStatusLow(4, 10, 30, TRUE));
}
