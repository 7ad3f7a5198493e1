#include "framework/Base.h"
#include "framework/WindowCenter.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowCenterTest, CentresWithIntegerDivisionTowardZero)
{
    struct CASE {
        RECT rcWindow, rcDesktop;
        LONG x, y;
    };
    const CASE cases[] = {
        { { 0, 0, 646, 509 }, { 0, 0, 1024, 768 }, 189, 129 },
        { { 100, 50, 740, 530 }, { 0, 0, 1024, 768 }, 192, 144 },
        { { 0, 0, 801, 601 }, { 0, 0, 800, 600 }, 0, 0 },
        { { 0, 0, 803, 603 }, { 0, 0, 800, 600 }, -1, -1 },
    };
    for (const CASE& c : cases) {
        POINT pt = GetDesktopCentredPos(c.rcWindow, c.rcDesktop);
        EXPECT_EQ(c.x, pt.x);
        EXPECT_EQ(c.y, pt.y);
    }
}

} // namespace
