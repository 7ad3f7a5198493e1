// Loading a stage to be played: the play stage that the stage play reads, the
// stage header and player records handed to the stage set-up, and the path of
// the stage being played.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "editor/data/EdChara.h"
#include "game/data/PlayStage.h"

extern cPlayStage g_PlayStage;
extern cPlayStage g_StageHeader;
extern cEdChara g_PlayerRecord;
extern cString g_strStagePath;
// 1 once the loader thread has read the stage.
extern std::atomic<int> g_nStageLoaded;

// Loads lpName (with bSearch, its highest-numbered "stg4_NNN" file) into the
// play stage on a loader thread while the calling thread serves its messages.
// 1 when it was read and has a player character; then lpTarget (if given) takes
// its header parts and lpPlayer (if given) its player character. 0 otherwise,
// with the failure's message where there is one.
int LoadStageForPlay(const char* lpName, BOOL bSearch, cPlayStage* lpTarget, cEdChara* lpPlayer);
