#include "framework/Base.h"
#include "FakeStage.h"
#include "game/actors/ArrangeEngine.h"
#include "game/actors/CodeRun.h"
#include "game/actors/ObjectCommands.h"
#include "game/actors/StatusCommands.h"

#include <gtest/gtest.h>

// Every command kind built in the actors has its handler once the commands
// are installed; each kind's main effect has its own test (movement 2-10,
// status 22-23, objects and media 24-36, code 37, arrange 38).
TEST(CommandKinds, EveryBuiltKindIsInstalled)
{
    cFakeStage stage;
    InstallMovementCommands();
    InstallStatusCommands();
    InstallObjectCommands();
    InstallCodeCommand();
    InstallArrangeCommands();
    std::vector<int> kinds;
    for (int k = 2; k <= 10; ++k) {
        kinds.push_back(k);
    }
    for (int k = 22; k <= 38; ++k) {
        kinds.push_back(k);
    }
    for (int k : kinds) {
        EXPECT_NE(&DoNothing, GetCmdHandler(k)) << "kind " << k;
    }
    ResetCmdTables();
    SetApplyArranges(nullptr);
}
