// The game's project data objects, defined in one place so that they are built
// in this order before the start-up runs and destroyed in reverse at exit.
#include "framework/Base.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/StageForPlay.h"

cEdDatabase g_Database;
cVector<cEdCharaEffect> g_vCharaEffectsWork;
cVector<cEdScrEffect> g_vScrEffectsWork;
cAnimPatternTable g_AnimePatternTable;
cAnimPatternTable g_EffectPatternTable;
cVector<cCharaEffectRun> g_vCharaEffectRuns;
cVector<cCharaEffectRun> g_vCharaEffectWorkRuns;
cVector<cScreenEffectRun> g_vScrEffectRuns;
cVector<cScreenEffectRun> g_vScrEffectWorkRuns;
cEdSystem g_SystemData;
cEdWorldMap g_WorldMap;
cEdCommonPalette g_CommonPalette;
cPlayStage g_PlayStage;
cPlayStage g_StageHeader;
cEdChara g_PlayerRecord;
cString g_strStagePath;
std::atomic<int> g_nStageLoaded(0);
