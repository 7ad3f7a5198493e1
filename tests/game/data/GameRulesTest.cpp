#include "framework/Base.h"
#include "game/data/GameRules.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/ReadRules.h"
#include "tests/game/data/GameTestEnv.h"

#include <gtest/gtest.h>

// The switches the game sets and the ones the tests reset are one table: a
// reset after the game's switch gives the shared code back its own rules.
TEST(cGameRulesTest, TheSharedRulesUndoTheGameSwitch)
{
    ResetGameDataState();
    EXPECT_FALSE(IsGameReadRules());
    EXPECT_EQ(nullptr, GetCmdRefSource());
    UseGameDataRules();
    EXPECT_TRUE(IsGameReadRules());
    EXPECT_NE(nullptr, GetCmdRefSource());
    UseSharedDataRules();
    EXPECT_FALSE(IsGameReadRules());
    EXPECT_EQ(nullptr, GetCmdRefSource());
}
