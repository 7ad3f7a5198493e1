#include "framework/Base.h"
#include "game/data/GameRules.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/ReadRules.h"
#include "framework/Log.h"
#include "tests/support/TestEnv.h"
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

// A ready log text is copied to the error trace in the editor, not in the game.
TEST(cGameRulesTest, TheGamesReadyLogTextsStayOutOfTheTrace)
{
    const char* lpTrace = "rules_trace.txt";
    DeleteFileA(lpTrace);
    SetTraceFile(1, lpTrace);
    ResetGameDataState();
    UseGameDataRules();
    WriteLogStr("game line");
    UseSharedDataRules();
    WriteLogStr("editor line");
    SetTraceFile(0, "");
    std::vector<std::string> lines = ReadLines(lpTrace);
    DeleteFileA(lpTrace);
    EXPECT_EQ(std::vector<std::string>{ "editor line" }, lines);
}
