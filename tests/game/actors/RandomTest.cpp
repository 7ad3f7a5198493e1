#include "framework/Base.h"
#include "game/actors/LogicRandom.h"

#include <gtest/gtest.h>

// The platform C runtime's first numbers after srand(1) and srand(0).
TEST(LogicRandom, DrawsTheRuntimeSequence)
{
    cLogicRandom r(1);
    const int expected[] = { 41, 18467, 6334, 26500, 19169 };
    for (int v : expected) {
        EXPECT_EQ(v, r.Next());
    }
    r.Seed(0);
    EXPECT_EQ(38, r.Next());
}

TEST(LogicRandom, RangeStaysInsideEitherOrder)
{
    cLogicRandom r(7);
    for (int i = 0; i < 1000; i++) {
        int v = r.Range(5, -3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 5);
    }
}
