#include "framework/Base.h"
#include "tests/support/PumpWait.h"

#include <gtest/gtest.h>

namespace {

// Something that moves on every tenth of a second and is done after a
// second and a half: three times the bound of a standstill.
TEST(cPumpWaitTest, AWaitGoesOnForAsLongAsItsProgressMoves)
{
    const DWORD nStart = GetTickCount();
    const auto elapsed = [&] { return (DWORD)(GetTickCount() - nStart); };
    const auto tenths = [&] { return (size_t)(elapsed() / 100); };
    EXPECT_TRUE(PumpWhileProgressing([&] { return elapsed() >= 1500; }, tenths, 500));
    EXPECT_GE(elapsed(), 1500u);
}

TEST(cPumpWaitTest, AWaitEndsWhenItsProgressStandsStill)
{
    EXPECT_FALSE(PumpWhileProgressing([] { return false; }, [] { return (size_t)7; }, 300));
    EXPECT_TRUE(PumpWhileProgressing([] { return true; }, [] { return (size_t)7; }, 300));
}

} // namespace
