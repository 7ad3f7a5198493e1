#include "framework/Base.h"
#include "game/data/GameRules.h"
#include "editor/data/DatabaseRefSource.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ReadRules.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"
#include "game/data/StageForPlay.h"
#include "game/data/GameSystem.h"

namespace {
const cDatabaseRefSource s_RefSource(g_Database);

int GameBgmCount()
{
    return (int)g_Database.m_vBgms.size();
}

// One switch of the shared record classes and the framework: what the game
// sets, and the state the shared code starts in (the editor's).
struct DATARULESWITCH {
    void (*lpGame)();
    void (*lpShared)();
};

const DATARULESWITCH g_DataRuleSwitchTable[] = {
    // Strings lose their carriage returns in the game.
    { [] { SetDataVersion(DATA_VERSION, TRUE); }, [] { SetDataVersion(DATA_VERSION, FALSE); } },
    { [] { SetFailureCloseMode(FAILURE_CLOSE_POST); }, [] { SetFailureCloseMode(FAILURE_CLOSE_POST); } },
    // A ready log text goes to the error trace as well in the editor only.
    { [] { SetLogStrTraces(FALSE); }, [] { SetLogStrTraces(TRUE); } },
    { [] { SetReadRules(READ_RULES_GAME); }, [] { SetReadRules(READ_RULES_EDITOR); } },
    { [] { SetTestPlayFlowsKept(FALSE); }, [] { SetTestPlayFlowsKept(FALSE); } },
    { [] { cEdSystem::SetBgmCountSource(GameBgmCount); }, [] { cEdSystem::SetBgmCountSource(nullptr); } },
    { [] { SetCmdRefSource(&s_RefSource); }, [] { SetCmdRefSource(nullptr); } },
    // Inheritance kind 1 takes its entries from the game's common palette.
    { [] { g_CommonPalette.RegisterAsCommon(); }, [] { SetCommonPaletteLists(cEdPaletteLists()); } },
    // Kind 2 from the palette of the stage being played.
    { [] { SetStagePaletteLists(g_PlayStage.GetPaletteLists()); }, [] { SetStagePaletteLists(cEdPaletteLists()); } },
};
} // namespace

void UseGameDataRules()
{
    for (const DATARULESWITCH& s : g_DataRuleSwitchTable) {
        s.lpGame();
    }
}

void UseSharedDataRules()
{
    for (const DATARULESWITCH& s : g_DataRuleSwitchTable) {
        s.lpShared();
    }
}

void SetGameTestPlay(BOOL bTestPlay)
{
    SetTestPlayFlowsKept(bTestPlay || g_SystemData.m_bTestFlowsAlways != 0);
}
