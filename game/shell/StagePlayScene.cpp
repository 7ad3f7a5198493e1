#include "framework/Base.h"
#include "game/shell/StagePlayScene.h"
#include "game/shell/GameSounds.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "game/actors/Actor.h"
#include "game/actors/ArrangeEngine.h"
#include "game/actors/CodeRun.h"
#include "game/actors/ObjectCommands.h"
#include "game/actors/PlayCommands.h"
#include "game/actors/StatusCommands.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/data/StageForPlay.h"
#include "game/media/DDContext.h"
#include "game/media/DDSurface.h"
#include "game/shell/InputState.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StagePauseHost.h"
#include "game/stage/PlayScreenDraw.h"
#include "game/stage/StagePlay.h"

namespace {

// The actors' flow commands are installed once per process.
void InstallActorCommands()
{
    static bool s_bInstalled = false;
    if (s_bInstalled) {
        return;
    }
    InstallCodeCommand();
    InstallArrangeCommands();
    InstallMovementCommands();
    InstallStatusCommands();
    InstallObjectCommands();
    InstallPlayCommands();
    s_bInstalled = true;
}

} // namespace

cStagePlayScene::cStagePlayScene() {}
cStagePlayScene::~cStagePlayScene() {}

void cStagePlayScene::Enter()
{
    InstallActorCommands();
    m_lpPlay.reset(new cStagePlay());
    cStagePlay& play = *m_lpPlay;
    play.m_nLives = g_Progress.m_nLives;
    play.m_bSingleStage = g_bSingleStage.load();
    play.m_bTestPlay = g_bTestPlay.load();
    play.m_pfnPlaySound = PlaySe;
    StagePauseHost().m_bCloseRequested = FALSE;
    StagePauseHost().m_bClosePosted = FALSE;
    play.m_Overlays.m_pPauseHost = &StagePauseHost();
    cString strWhy;
    if (!play.SetupStage(g_PlayStage, &strWhy)) {
        WriteLog("stage play: the stage cannot be played: %s", strWhy.c_str());
        m_lpPlay.reset();
        return;
    }
    if (!play.CheckLives()) {
        WriteLog("stage play: no life left");
        m_lpPlay.reset();
    }
}

void cStagePlayScene::BackToTitle()
{
    g_SceneManager.m_nPrevious = SCENE_STAGE_PLAY;
    g_SceneManager.m_nRequested = SCENE_TITLE;
    g_SceneManager.m_nCurrent = SCENE_TITLE;
}

int cStagePlayScene::Update()
{
    if (g_bFatalError) {
        return g_bFatalError;
    }
    if (m_nState == -1) {
        Enter();
        m_nState = 0;
    }
    if (!m_lpPlay) {
        BackToTitle();
        return 0;
    }
    cStagePlay& play = *m_lpPlay;
    WORD wDir = 0;
    WORD wButtons = 0;
    if (!g_vInputStates.empty()) {
        wDir = g_vInputStates[0].m_wDirection;
        wButtons = g_vInputStates[0].m_wButtons;
    }
    play.Update(wDir, wButtons);
    m_nState = play.m_nState;
    // The window was closed during a pause: the game ends now.
    if (StagePauseHost().m_bCloseRequested && !StagePauseHost().m_bClosePosted.exchange(TRUE) && g_DD.hWnd) {
        PostMessageA(g_DD.hWnd, WM_CLOSE, 0, 0);
    }
    // The hero's place at each state change and, once a second, when it has
    // moved: the trace a play can be followed by.
    const cActor* lpHero = play.FirstPlayer();
    int nX = lpHero ? (int)lpHero->m_dX : -1;
    m_nFrames++;
    if (m_nState != m_nLoggedState || (m_nFrames >= 60 && nX != m_nLoggedX)) {
        WriteLog("stage play: hero at x %d in state %d", nX, m_nState);
        m_nLoggedState = m_nState;
        m_nLoggedX = nX;
        m_nFrames = 0;
    }
    DDFillSurface(&BackBuffer, PLAY_SCREEN_EMPTY_COLOUR);
    if (m_nState == STAGE_STATE_FADE_OUT || m_nState == STAGE_STATE_GAME_OVER) {
        m_lpPlay.reset();
        m_nState = -1;
        m_nLoggedState = -1;
        BackToTitle();
    }
    return 0;
}
