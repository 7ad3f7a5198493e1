#include "framework/Base.h"
#include "game/media/DDShape.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(cDDCircleTest, RadiusThreeGivesTheMidpointPoints)
{
    std::set<std::pair<int, int>> sGot;
    for (const POINT& pt : DDCirclePoints(10, 20, 3)) {
        sGot.insert({pt.x - 10, pt.y - 20});
    }
    std::set<std::pair<int, int>> sWant = {
        {0, 3}, {0, -3}, {3, 0}, {-3, 0},
        {1, 3}, {-1, 3}, {1, -3}, {-1, -3}, {3, 1}, {-3, 1}, {3, -1}, {-3, -1},
        {2, 2}, {-2, 2}, {2, -2}, {-2, -2},
    };
    EXPECT_EQ(sWant, sGot);
}

TEST(cDDCircleTest, RadiusBelowOneDrawsNothing)
{
    EXPECT_TRUE(DDCirclePoints(5, 5, 0).empty());
    EXPECT_TRUE(DDCirclePoints(5, 5, -2).empty());
}

TEST(cDDCircleTest, RadiusOneIsTheFourNeighbours)
{
    std::set<std::pair<int, int>> sGot;
    for (const POINT& pt : DDCirclePoints(0, 0, 1)) {
        sGot.insert({pt.x, pt.y});
    }
    std::set<std::pair<int, int>> sWant = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    EXPECT_EQ(sWant, sGot);
}

} // namespace
