// What follows a cleared stage: the stock, the next file of a numbered
// series and the scene each play type goes on to; and the next replay of a
// playback.
#include "framework/Base.h"
#include "game/shell/StagePlayScene.h"
#include "game/shell/WorldMapScene.h"

#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "editor/data/EdStage.h"
#include "editor/data/ProjectPaths.h"
#include "game/actors/Actor.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/data/StageForPlay.h"
#include "game/shell/GameMusic.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/ReplayPlay.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StagePlayReplay.h"
#include "game/stage/StagePlay.h"

#include <string>

BOOL cStagePlayScene::BuildStageFileName(cString& strOut, int nNumber, BOOL bKeep)
{
    strOut = "";
    const cProgress& g = g_Progress;
    if (!g.m_bNumbered || g.m_nNextSubStage == 0) {
        return FALSE;
    }
    // Both names are kept with a trailing dot.
    const BOOL bRequested = !g.m_strNextStage.empty();
    std::string strBase = bRequested ? g.m_strNextStage.c_str() : g.m_strStagePath.c_str();
    if (!strBase.empty() && strBase.back() == '.') {
        strBase.pop_back();
    }
    const char* lpExt = g_ExtTable[EXT_STAGE];
    char szName[MAX_PATH];
    const int n = bRequested ? snprintf(szName, sizeof(szName), "%s.%s", strBase.c_str(), lpExt)
                             : snprintf(szName, sizeof(szName), "%s-%d.%s", strBase.c_str(), nNumber, lpExt);
    if (n < 0 || n >= (int)sizeof(szName)) {
        // A name no file can have.
        return FALSE;
    }
    char szFound[MAX_PATH];
    if (FindLastNumberedFile(szFound, szName, lpExt)) {
        strOut = szFound;
        return TRUE;
    }
    if (bKeep) {
        strOut = szName;
    }
    return FALSE;
}

BOOL cStagePlayScene::LoadResumedStoryStage()
{
    cString strPath;
    BuildStageFileName(strPath, g_Progress.m_nSubStage, TRUE);
    if (strPath.empty() || !LoadStageForPlay(strPath.c_str(), TRUE, &g_StageHeader, &g_PlayerRecord)) {
        WriteLog("stage play: the saved story stage %s cannot be loaded", strPath.c_str());
        ErrorBox("ステージファイル %s が読み込めません！", strPath.c_str());
        FailAndPostClose();
        return FALSE;
    }
    WriteLog("stage play: the saved story goes on in %s", strPath.c_str());
    return TRUE;
}

BOOL cStagePlayScene::IsLastStage(int nNumber)
{
    cString strPath;
    return !BuildStageFileName(strPath, nNumber, FALSE);
}

void cStagePlayScene::StoreStock()
{
    if (!m_lpPlay) {
        return;
    }
    cStagePlay& play = *m_lpPlay;
    const cActor* lpHero = play.FirstPlayer();
    if (!play.m_lpStage || !play.m_lpStage->m_nStatusToStock || !lpHero) {
        return;
    }
    const cActorEffectRun& e = lpHero->m_CharaEffect;
    g_Progress.StorePlayerState(0, lpHero->m_Def, lpHero->m_nHp, lpHero->m_nSp, e.m_nEffect, e.m_nMode, e.m_nLoop,
                                play.m_nTime, play.m_nLives, g_Progress.m_nBgm);
    WriteLog("stage play: the status went into the stock");
}

int cStagePlayScene::AfterClear()
{
    StoreStock();
    cProgress& g = g_Progress;
    const int nSubStage = g.m_nSubStage;
    // The next file of the series, when the clear asked for one and it is
    // there: it becomes the play stage.
    auto loadNext = [&g]() -> BOOL {
        if (!g.m_bNumbered || g.m_nNextSubStage == 0) {
            return FALSE;
        }
        g.m_nSubStage = g.m_nNextSubStage;
        cString strPath;
        if (!BuildStageFileName(strPath, g.m_nSubStage, FALSE)) {
            WriteLog("stage play: no file for stage %d of the series", g.m_nSubStage);
            return FALSE;
        }
        if (!LoadStageForPlay(strPath.c_str(), FALSE, &g_StageHeader, &g_PlayerRecord)) {
            return FALSE;
        }
        WriteLog("stage play: the series goes on with %s", strPath.c_str());
        EmptyReplays();
        return TRUE;
    };
    switch (g_SceneManager.m_nPlayType) {
    case PLAYTYPE_CHALLENGE:
        if (loadNext()) {
            return SCENE_STAGE_PLAY;
        }
        // The stage's result and the challenge file, now: a game closed
        // during the fade-out keeps them.
        g.m_nSubStage = nSubStage;
        return RecordClearResults();
    case PLAYTYPE_FREE:
        if (!g.m_bNumbered || g_bSingleStage) {
            g.m_bStartPos = 0;
            return SCENE_STAGE_PLAY;
        }
        if (loadNext()) {
            return SCENE_STAGE_PLAY;
        }
        g.m_nSubStage = nSubStage;
        return SCENE_TITLE;
    case PLAYTYPE_REPLAY:
        NextReplay(FALSE, 0);
        return SCENE_STAGE_PLAY;
    default:
        if (loadNext()) {
            // The slot is saved when the clear asked for it and the game
            // saves by itself.
            const BOOL bRequested = m_lpPlay && m_lpPlay->m_bAutoSaveRequest;
            if (bRequested && g.m_bAutoSave && g.m_nSlot >= 0) {
                const BOOL bSaved = g.SaveToSlot(g.m_nSlot);
                WriteLog("stage play: %s slot %d before the next stage", bSaved ? "saved to" : "saving failed for",
                         g.m_nSlot + 1);
            }
            return SCENE_STAGE_PLAY;
        }
        // The cleared flag, the stage's record and the event's after-clear
        // kind, now.
        g.m_nSubStage = nSubStage;
        return RecordClearResults();
    }
}

BOOL cStagePlayScene::NextReplay(BOOL bExplicit, int nStep)
{
    // The list's walk is playback's own; the chosen replay is loaded now.
    const int nNext = ::NextReplay(bExplicit, nStep);
    if (nNext <= 0) {
        return nNext == 0;
    }
    if (!LoadListedReplay(g_strStagePath.GetStr())) {
        FailAndPostClose();
        return FALSE;
    }
    return TRUE;
}
