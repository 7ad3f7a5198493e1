#include "framework/Base.h"
#include "game/data/GameRules.h"
#include "editor/data/DatabaseRefSource.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ReadRules.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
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
} // namespace

void UseGameDataRules()
{
    SetDataVersion(DATA_VERSION, TRUE);
    SetFailureCloseMode(FAILURE_CLOSE_POST);
    SetReadRules(READ_RULES_GAME);
    SetTestPlayFlowsKept(FALSE);
    cEdSystem::SetBgmCountSource(GameBgmCount);
    SetCmdRefSource(&s_RefSource);
    // Inheritance kind 1 takes its entries from the game's common palette.
    g_CommonPalette.RegisterAsCommon();
    // Kind 2 from the palette of the stage being played.
    SetStagePaletteLists(g_PlayStage.GetPaletteLists());
}

void SetGameTestPlay(BOOL bTestPlay)
{
    SetTestPlayFlowsKept(bTestPlay || g_SystemData.m_bTestFlowsAlways != 0);
}
