// Loading a stage to be played: the play stage that the stage play reads, the
// stage header and player records handed to the stage set-up, and the path of
// the stage being played. The reading itself is the stage record's, on the
// shared stage loader (editor/data/StageLoader.h).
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

// The stage path for a name: with bSearch, the existing "<name>.stg4_NNN" of
// the highest number (FALSE, with no message, when there is none); otherwise
// the name as it is. The path is made relative to the current folder when it
// can be ("." kept in front).
BOOL ResolveStagePath(const char* lpName, BOOL bSearch, cString& strPath);

// FALSE, with the damaged-stage box, the error flag and the main window closed,
// when a file of version 174 or later does not end with the end marker. A file
// that cannot be opened passes: the read that follows fails and says so.
BOOL CheckStageEndMarker(const char* lpPath);

// Loads lpName (with bSearch, its highest-numbered "stg4_NNN" file) into the
// play stage on the loader thread while the calling thread serves its messages.
// 1 when it was read and has a player character; then lpTarget (if given) takes
// its header parts and lpPlayer (if given) its player character. 0 otherwise,
// with the failure's message where there is one.
int LoadStageForPlay(const char* lpName, BOOL bSearch, cPlayStage* lpTarget, cEdChara* lpPlayer);
