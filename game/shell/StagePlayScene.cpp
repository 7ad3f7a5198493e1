#include "framework/Base.h"
#include "game/shell/StagePlayScene.h"
#include "game/shell/ClearRanks.h"
#include "game/shell/Ranking.h"
#include "game/shell/GameSounds.h"
#include "game/shell/GameRequests.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PosStack.h"
#include "editor/data/EdStage.h"
#include "game/actors/Actor.h"
#include "game/actors/ArrangeEngine.h"
#include "game/actors/CodeRun.h"
#include "game/actors/ObjectCommands.h"
#include "game/actors/PlayCommands.h"
#include "game/actors/StatusCommands.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/data/StageForPlay.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/media/DDSurface.h"
#include "game/media/DSound.h"
#include "game/shell/IniSettings.h"
#include "game/shell/InputState.h"
#include "game/shell/MenuScene.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StagePauseHost.h"
#include "game/shell/GameSounds.h"
#include "game/shell/StagePlayReplay.h"
#include "game/shell/ReplayPlay.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/TitleScene.h"
#include "game/stage/ScreenTransitions.h"
#include "game/stage/StagePlay.h"
#include "game/shell/WorldMapScene.h"

#include <cstring>

namespace {

const int PAUSE_MENU_Y = 272;
// The system sounds the scene plays.
const int SE_DECIDE = 1, SE_CANCEL = 2, SE_PAUSE = 4;
// Texts of the system text table: the pause menu's seven entries.
const int TERM_PAUSE_FIRST = 19;
enum {
    PAUSE_QUIT = 0,
    PAUSE_CONTINUE = 1,
    PAUSE_RETRY = 2,
    PAUSE_MAP = 3,
    PAUSE_NEXT_REPLAY = 4,
    PAUSE_PREVIOUS_REPLAY = 5,
    PAUSE_REPLAY_LIST = 6,
};
// The miss menu: texts 26 リトライ and 27 マップへ戻る, from the top.
const int TERM_MISS_FIRST = 26;
const int MISS_MENU_Y = 272;
enum { MISS_RETRY = 0, MISS_MAP = 1 };

cInputState* FirstInput()
{
    return g_vInputStates.empty() ? nullptr : &g_vInputStates.At(0);
}

// The menus' input: key repeat and one-shot decide and cancel.
cInputState* MenuInput()
{
    cInputState* lpInput = FirstInput();
    if (lpInput) {
        lpInput->ApplyRepeat();
        lpInput->FilterButtons(MENU_BUTTONS_2);
    }
    return lpInput;
}

} // namespace

void InstallActorCommands()
{
    static bool s_bInstalled = false;
    if (s_bInstalled) {
        return;
    }
    InstallCodeCommand();
    InstallArrangeCommands();
    InstallMovementCommands();
    InstallAttackCommands();
    InstallStatusCommands();
    InstallObjectCommands();
    InstallPlayCommands();
    s_bInstalled = true;
}

BOOL SetUpStagePlay(cStagePlay& play, const cEdStage& stage, cString* lpWhy, BOOL bMusicRestart)
{
    // The play copy starts from the loaded one: the stock's time is the one
    // value a play writes into it, so an entry a death dropped goes back to
    // the stage's own limit.
    if (&stage == &g_PlayStage) {
        g_PlayStage.m_nTimeLimit = g_StageHeader.m_nTimeLimit;
    }
    if (!play.SetupStage(stage, lpWhy, bMusicRestart)) {
        return FALSE;
    }
    // The next menu scene asks for its music anew.
    g_SceneManager.m_nLastMusic = 0;
    for (cInputState& input : g_vInputStates) {
        input.ClearAll();
    }
    g_SceneManager.m_nFrameRate = play.m_nFrameRate;
    return TRUE;
}

// A new stage scene has no stage music playing yet.
cStagePlayScene::cStagePlayScene()
{
    g_Progress.m_nBgm = 0;
}

cStagePlayScene::~cStagePlayScene()
{
    m_lpPlay.reset();
    ReleaseObjectBitmaps();
    for (int i = 0; i < g_StageSurfaceList.nCount; i++) {
        DDReleaseSurface(&g_BuiltinSurfaces[g_StageSurfaceList.lpIndices[i]]);
    }
}

void cStagePlayScene::TakePlay(std::unique_ptr<cStagePlay> lpPlay)
{
    m_lpPlay = std::move(lpPlay);
}

void cStagePlayScene::Enter()
{
    ShowLoadingScreen();
    InstallActorCommands();
    m_lpPlay.reset();
    const bool bAgain = g_SceneManager.m_nPrevious == SCENE_STAGE_PLAY;
    const bool bStory = g_SceneManager.m_nPlayType == PLAYTYPE_NEW_STORY || g_SceneManager.m_nPlayType == PLAYTYPE_CONTINUE;
    // A story saved on the way into a series' next stage goes on in it; the
    // save took the life already.
    const bool bResumed = bStory && g_Progress.m_bInStage;
    if (bResumed && !LoadResumedStoryStage()) {
        return;
    }
    SetBackgroundFiles(g_PlayStage);
    // A picture that cannot be loaded has said so; the game then closes.
    const SURFACELIST& list = bAgain ? g_BackgroundSurfaceList : g_StageSurfaceList;
    if (!DDLoadTableSurfaces(g_BuiltinSurfaces, list.lpIndices, list.nCount)) {
        WriteLog("stage play: the play screen's pictures cannot be loaded");
        FailAndPostClose();
        return;
    }
    if (!bAgain) {
        BuildShotCells();
    }
    FillPlayScreenSurfaces(m_Surfaces);
    LoadObjectBitmaps(m_Surfaces);
    if (m_OverlaySurfaces.m_vEffects.empty()) {
        m_OverlaySurfaces.m_bVideoStretch = g_IniSettings.DD_VideoStretch != 0;
        m_OverlaySurfaces.LoadEffects();
    }
    m_lpPlay.reset(new cStagePlay());
    cStagePlay& play = *m_lpPlay;
    AttachReplay(play);
    play.m_nLives = g_Progress.m_nLives;
    play.m_nSubStageNo = g_Progress.m_nSubStage > 0 ? g_Progress.m_nSubStage : 1;
    play.m_bSingleStage = g_bSingleStage.load();
    play.m_bTestPlay = g_bTestPlay.load();
    play.m_nPlayMode = g_SceneManager.m_nPlayMode;
    play.m_bReplayPlayback = IsReplayPlayback();
    play.m_bMapOnEachDeath = g_SystemData.m_bMapOnEachDeath;
    play.m_fnIsLastStage = [] { return IsLastStage(g_Progress.m_nNextSubStage); };
    // A miss in playback goes on with the next replay of the list.
    play.m_fnNextReplay = [this] {
        if (NextReplay(FALSE, 0)) {
            ReloadBackgrounds();
        }
    };
    play.m_bStoryPlay = bStory;
    play.m_pfnPlaySound = PlaySe;
    play.m_pfnRequestBgm = RequestStageBgm;
    play.m_pfnPlaySystemSound = PlaySystemSe;
    play.m_lpSightMask = m_Surfaces.m_pSightMask;
    play.m_lpSightCircle = &g_BuiltinSurfaces[BUILTIN_SIGHT_CIRCLE];
    // The nested pause loop draws the play screen frozen.
    StagePauseHost().m_bCloseRequested = FALSE;
    StagePauseHost().m_bClosePosted = FALSE;
    StagePauseHost().m_fnDrawFrozen = [this] {
        if (m_lpPlay) {
            Draw(TRUE, TRUE, FALSE);
        }
    };
    play.m_Overlays.m_pPauseHost = &StagePauseHost();
    play.m_Overlays.m_pMessageFont = m_Surfaces.m_pMenuFont;
    m_OverlaySurfaces.Attach(play.m_Overlays);
    play.m_Overlays.m_pLifeIcons = m_Surfaces.m_pAccessory;
    play.m_Overlays.m_pWork = &g_BuiltinSurfaces[BUILTIN_WORK];
    play.m_Overlays.m_pWork2 = &g_BuiltinSurfaces[BUILTIN_WORK_LINKED];
    play.m_Overlays.m_fnBackgrounds = [this] {
        if (m_lpPlay) {
            m_lpPlay->DrawBackgrounds(&BackBuffer, m_Surfaces, 0);
            m_lpPlay->DrawBackgrounds(&BackBuffer, m_Surfaces, 1);
        }
    };
    // Starting a stage takes a life; an empty stock shows at the first miss.
    // The set-up comes after, so lives a stage takes from the stock stand.
    if (!bAgain && !bResumed) {
        ResetForNewStage(play);
        play.CheckLives();
    }
    cString strWhy;
    if (!SetUpStagePlay(play, g_PlayStage, &strWhy)) {
        WriteLog("stage play: the stage cannot be played: %s", strWhy.c_str());
        ErrorBox("%s", strWhy.c_str());
        m_lpPlay.reset();
        FailAndPostClose();
        return;
    }
    g_Progress.m_nLives = play.m_nLives;
    play.m_nState = STAGE_STATE_FADE_IN;
    g_PosStack.Reset();
    m_nPhase = 0;
    m_nLoggedState = -1;
    m_nLoggedX = -1;
    m_nFrames = 0;
}

void cStagePlayScene::ResetForNewStage(cStagePlay& play)
{
    cProgress& g = g_Progress;
    // The world-map event's variation plays the stage with its variable
    // set; a replay brings the variables it was recorded with.
    if (!play.m_bReplayPlayback && g.m_nCmdValue1 != 0) {
        if (g.m_nCmdValue2 >= 1 && g.m_nCmdValue2 < (int)g.m_vnCommonVar.size()) {
            g.m_vnCommonVar[g.m_nCmdValue2] = g.m_nCmdValue3;
        } else {
            WriteLog("stage play: the variation's variable %d is not a common variable", g.m_nCmdValue2);
        }
    }
    // The lives the menu gave the coming stage; the life check then takes
    // the one the stage starts with.
    play.m_nLives = g.m_nLivesOnContinue;
    play.m_Status.m_nLives = play.m_nLives;
    // A play that starts here, not the next stage of a series, counts its
    // scores and totals from nothing and takes no start position from an
    // earlier clear.
    g.m_nScore = 0;
    g.ClearStageTotals();
    g.m_bStartPos = 0;
    if (play.m_bSingleStage) {
        g.m_nSubStage = 1;
        play.m_nSubStageNo = 1;
    }
}

BOOL cStagePlayScene::RestartStageFile()
{
    g_Progress.m_bNumbered = 0;
    // The file that was played, as it was found: StartStageFile loads it
    // into the play stage and so replaces the path.
    const cString strPath = g_strStagePath;
    return StartStageFile(strPath.c_str(), FALSE);
}

void cStagePlayScene::LogMenuRow(const char* lpMenu)
{
    const int nRow = g_PosStack.GetTop()->n[CURSOR_ROW];
    if (nRow != m_nLoggedRow) {
        WriteLog("stage play: %s on row %d", lpMenu, nRow);
        m_nLoggedRow = nRow;
    }
}

void cStagePlayScene::SetState(int nState)
{
    if (m_lpPlay) {
        m_lpPlay->SetState(nState);
    }
    m_nState = nState;
}

bool cStagePlayScene::RestoreSurfaces()
{
    const bool bOverlays = m_OverlaySurfaces.RestoreLost();
    return RestoreObjectBitmaps() && bOverlays;
}

void cStagePlayScene::Draw(BOOL bFrozen, BOOL bTime, BOOL bHint)
{
    if (ShotCellsLost()) {
        BuildShotCells();
    }
    // Invincible characters are coloured from the pulsing table, which the
    // play screen steps once a frame while the field is shown.
    for (int i = 0; i < 10; i++) {
        m_Surfaces.m_Sheets.m_anPulseColours[i][0] = (int)g_HighlightColors[i].dwColor;
        m_Surfaces.m_Sheets.m_anPulseColours[i][1] = g_HighlightColors[i].nColorOp;
    }
    m_lpPlay->DrawScreen(&BackBuffer, m_Surfaces, bFrozen, bTime, bHint);
    if (!m_lpPlay->m_bHidePlayField) {
        UpdateHighlightColors();
    }
}

void cStagePlayScene::DrawWord(int nSrcX, int nSrcY, int nWidth, int x, int y)
{
    DDBltFast(&BackBuffer, x, y, nWidth, 32, &g_BuiltinSurfaces[BUILTIN_WORD], nSrcX, nSrcY, 1);
}

// The hero's place at each state change and, once a second, when it has
// moved: the trace a play can be followed by.
void cStagePlayScene::LogHero()
{
    const cActor* lpHero = m_lpPlay ? m_lpPlay->FirstPlayer() : nullptr;
    const int nX = lpHero ? (int)lpHero->m_dX : -1;
    m_nFrames++;
    if (m_nState != m_nLoggedState || (m_nFrames >= 60 && nX != m_nLoggedX)) {
        WriteLog("stage play: hero at x %d in state %d, play frame %d", nX, m_nState, m_lpPlay->m_nPlayFrames);
        m_nLoggedState = m_nState;
        m_nLoggedX = nX;
        m_nFrames = 0;
    }
}

int cStagePlayScene::Update()
{
    if (g_bFatalError) {
        return g_bFatalError;
    }
    if (m_nState == -1) {
        try {
            Enter();
        } catch (const char* lpText) {
            WriteTraceAndClose(g_hMainWnd, "%s", lpText);
        }
        m_nState = STAGE_STATE_FADE_IN;
        if (g_bFatalError) {
            return g_bFatalError;
        }
    }
    if (!m_lpPlay) {
        return 0;
    }
    m_nState = m_lpPlay->m_nState;
    switch (m_nState) {
    case STAGE_STATE_FADE_IN:
        FadeIn();
        break;
    case STAGE_STATE_BANNER:
        Banner();
        break;
    case STAGE_STATE_PLAY:
        PlayStep();
        break;
    case STAGE_STATE_PAUSE:
        PauseMenu();
        break;
    case STAGE_STATE_CLEAR:
        StageClear();
        break;
    case STAGE_STATE_MISS_MENU:
        MissMenu();
        break;
    case STAGE_STATE_GAME_OVER:
        GameOver();
        break;
    case STAGE_STATE_FADE_OUT:
        FadeOut();
        return 0;
    default:
        SetState(STAGE_STATE_BANNER);
        break;
    }
    if (m_lpPlay) {
        m_nState = m_lpPlay->m_nState;
        LogHero();
    }
    return 0;
}

int cStagePlayScene::FadeIn()
{
    Draw(TRUE, FALSE, TRUE);
    if (DDFadeIn(g_DD.WorkPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeStep, g_DD.Palette, 0)) {
        SetState(STAGE_STATE_BANNER);
    }
    return 0;
}

void cStagePlayScene::Banner()
{
    cStagePlay& play = *m_lpPlay;
    play.Update(0, 0);
    Draw(TRUE, FALSE, TRUE);
    if (play.m_nState != STAGE_STATE_BANNER || (play.m_bTestPlay && play.m_bSingleStage)) {
        return;
    }
    if (play.m_bReplayPlayback) {
        if (play.m_nBannerFrames < BANNER_FRAMES) {
            DrawWord(0, 32, 128, 256, 224);
        }
    } else if (play.m_bShowStage && play.m_nBannerFrames < BANNER_FRAMES) {
        DrawWord(0, 0, 128, 256, 224);
        DDDrawNumber(&BackBuffer, 384, 224, 32, 32, &g_BuiltinSurfaces[BUILTIN_WORD], 0, 128, 1, play.m_nSubStageNo,
                     1, 0);
    } else if (play.m_bShowReady && play.m_nBanner2Frames < BANNER_FRAMES) {
        DrawWord(160, 0, 80, 280, 224);
    }
}

bool cStagePlayScene::CheckPauseKey()
{
    const bool bAllowed = g_SceneManager.m_nPlayType == PLAYTYPE_REPLAY || g_SystemData.m_bPauseKey;
    if (!bAllowed || !(GetAsyncKeyState(VK_SPACE) & 0x8000)) {
        return false;
    }
    PlaySystemSe(SE_PAUSE);
    m_nPauseState = m_nState;
    m_nPausePhase = m_nPhase;
    m_nPhase = 0;
    SetState(STAGE_STATE_PAUSE);
    return true;
}

void cStagePlayScene::PlayStep()
{
    WORD wDir = 0;
    WORD wButtons = 0;
    if (cInputState* lpInput = FirstInput()) {
        wDir = lpInput->m_wDirection;
        wButtons = lpInput->m_wButtons;
    }
    cStagePlay& play = *m_lpPlay;
    // The close request, the pause key, the save keys and the replay's words
    // come first; each may end the frame.
    const int nStateBefore = m_nState;
    auto pauseKey = [](void* lpScene) { return (BOOL)static_cast<cStagePlayScene*>(lpScene)->CheckPauseKey(); };
    if (StartPlayFrame(play, pauseKey, this, &wDir, &wButtons)) {
        if (m_nState == nStateBefore) {
            m_nState = play.m_nState;
        }
        return;
    }
    const int nOldState = play.m_nState;
    play.m_nFrameResult = PLAY_GO_ON;
    play.Update(wDir, wButtons);
    ReplayAfterFrame(play, nOldState, TRUE);
    if (play.m_nState == STAGE_STATE_MISS_MENU && nOldState != STAGE_STATE_MISS_MENU) {
        // A miss ends the play: it is saved by the player's option.
        AutoSaveCurrentReplay();
        m_nPhase = 0;
    }
    // The window was closed during a pause: the game ends now.
    if (StagePauseHost().m_bCloseRequested && !StagePauseHost().m_bClosePosted.exchange(TRUE) && g_hMainWnd) {
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    }
    // A frame that ends in a miss or a clear draws nothing; the death display
    // and the clear screen follow in later frames.
    if (play.m_nFrameResult == PLAY_GO_ON) {
        Draw(FALSE, TRUE, TRUE);
    }
}

void cStagePlayScene::BuildPauseCommands()
{
    m_PauseCmds.clear();
    for (int i = 0; i < 7; i++) {
        m_PauseCmds.push_back(cCmd(1, Term(TERM_PAUSE_FIRST + i)));
    }
    const cEdSystem& sys = g_SystemData;
    const int nStage = g_Progress.m_nStageNo;
    auto Cleared = [](const cVector<int>& v, int n) { return n >= 0 && n < (int)v.size() && v[n] != 0; };
    switch (g_SceneManager.m_nPlayMode) {
    case 0: // story
        m_PauseCmds.At(PAUSE_RETRY).m_bShown = sys.m_bStoryRetry && Cleared(g_Progress.m_vnMapCleared, nStage);
        m_PauseCmds.At(PAUSE_MAP).m_bShown = sys.m_bStoryMapReturn && Cleared(g_Progress.m_vnMapCleared, nStage);
        for (int i = 4; i < 7; i++) {
            m_PauseCmds.At(i).m_bShown = 0;
        }
        break;
    case 1: { // challenge
        const int n = nStage - 1;
        const cVector<cStageResult>& v = g_Progress.m_vStageResult;
        m_PauseCmds.At(PAUSE_RETRY).m_bShown =
            sys.m_bChallengeRetry && n >= 0 && n < (int)v.size() && v[n].m_nCleared;
        for (int i = 3; i < 7; i++) {
            m_PauseCmds.At(i).m_bShown = 0;
        }
        break;
    }
    case 3: // replay playback: the list's entries while it has any
        m_PauseCmds.At(PAUSE_MAP).m_bShown = 0;
        for (int i = PAUSE_NEXT_REPLAY; i < 7; i++) {
            m_PauseCmds.At(i).m_bShown = g_vReplays.empty() ? 0 : 1;
        }
        break;
    default: // free play
        for (int i = 3; i < 7; i++) {
            m_PauseCmds.At(i).m_bShown = 0;
        }
        break;
    }
}

void cStagePlayScene::BackToSavedState()
{
    m_lpPlay->m_bDecideHeld = 1;
    m_nPhase = m_nPausePhase;
    SetState(m_nPauseState);
}

void cStagePlayScene::PauseMenu()
{
    // A close the window passed on while a nested loop ran is honoured here
    // too, or the pause menu would keep the game open.
    if (m_lpPlay->TakeCloseRequest() || CheckReplaySaveKeys()) {
        return;
    }
    BuildPauseCommands();
    const int nShown = GetShownCount(m_PauseCmds);
    if (m_nPhase == 0) {
        g_PosStack.GetTop()->n[CURSOR_ROW] = 1;
        m_nPhase = 1;
        m_nLoggedRow = -1;
    }
    cInputState* lpInput = MenuInput();
    const int x = CenterCmdWindow(320, m_PauseCmds);
    g_PosStack.MoveGrid(lpInput ? lpInput->m_wDirection : 0, x, PAUSE_MENU_Y, 0, 16, 1, nShown);
    PlayCursorSound(lpInput, 2, 0);
    LogMenuRow("pause menu");
    const WORD wButtons = lpInput ? lpInput->m_wButtons : 0;
    if (wButtons & MENU_DECIDE) {
        const int nEntry = GetCmdNum(g_PosStack.GetTop()->n[CURSOR_ROW], m_PauseCmds);
        PlaySystemSe(SE_DECIDE);
        switch (nEntry) {
        case PAUSE_QUIT:
            SetState(STAGE_STATE_FADE_OUT);
            AutoSaveCurrentReplay();
            if (g_bSingleStage) {
                // A single stage (and a test play of one) ends the program.
                PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
            } else {
                g_SceneManager.m_nRequested = SCENE_TITLE;
                g_PosStack.Reset();
                g_PosStack.GetTop()->n[CURSOR_ROW] = g_SceneManager.m_nPlayType;
            }
            m_nPhase = 0;
            return;
        case PAUSE_CONTINUE:
            BackToSavedState();
            return;
        case PAUSE_RETRY:
            m_lpPlay->m_bDecideHeld = 1;
            AutoSaveCurrentReplay();
            g_Progress.RestoreStageStart(TRUE, g_SceneManager.m_nPlayMode);
            SetUpAgain(FALSE);
            return;
        case PAUSE_NEXT_REPLAY:
        case PAUSE_PREVIOUS_REPLAY:
            m_lpPlay->m_bDecideHeld = 1;
            if (NextReplay(TRUE, nEntry == PAUSE_NEXT_REPLAY ? 1 : -1) && ReloadBackgrounds()) {
                SetUpAgain(TRUE);
            }
            return;
        case PAUSE_REPLAY_LIST:
            m_lpPlay->m_bDecideHeld = 1;
            g_SceneManager.m_nRequested = SCENE_REPLAY_LIST;
            m_nPhase = 0;
            SetState(STAGE_STATE_FADE_OUT);
            return;
        case PAUSE_MAP:
            m_lpPlay->m_bDecideHeld = 1;
            AutoSaveCurrentReplay();
            g_Progress.RestoreStageStart(FALSE, g_SceneManager.m_nPlayMode);
            g_Progress.m_bMapStepBack = 1;
            g_SceneManager.m_nRequested = SCENE_WORLD_MAP;
            m_nPhase = 0;
            SetState(STAGE_STATE_FADE_OUT);
            return;
        default:
            return;
        }
    }
    if (wButtons & MENU_CANCEL) {
        PlaySystemSe(SE_CANCEL);
        BackToSavedState();
        return;
    }
    m_lpPlay->m_bHidePlayField = g_SystemData.m_bHideObjectsOnPause;
    Draw(TRUE, FALSE, TRUE);
    m_lpPlay->m_bHidePlayField = 0;
    DrawCmdWindow(&BackBuffer, x, PAUSE_MENU_Y, m_PauseCmds);
    DrawMenuImage(g_SmallCursor, g_PosStack.GetTop()->n[CURSOR_X], g_PosStack.GetTop()->n[CURSOR_Y]);
}

void cStagePlayScene::StageClear()
{
    cStagePlay& play = *m_lpPlay;
    if (play.TakeCloseRequest()) {
        return;
    }
    const bool bNoKey = play.m_lpStage && play.m_lpStage->m_nNoWaitAfterClear;
    if (!bNoKey && (CheckPauseKey() || ClearScreenKeys(play, StagePauseHost()))) {
        return;
    }
    if (m_nPhase == 0) {
        // What the results window shows, for the one who reads the log.
        const CLEARRESULTS r = CurrentClearResults();
        WriteLog("stage play: cleared; world score %d, remaining time %d, clear time %d, HP %d, SP %d", r.nValue[0],
                 r.nValue[1], r.nValue[2], r.nValue[3], r.nValue[4]);
        FindClearRanks(play, g_SceneManager.m_nPlayMode, g_Ranking);
        play.m_nBannerFrames = 0;
        m_nPhase = 1;
    }
    cInputState* lpInput = MenuInput();
    const bool bDecide = lpInput && (lpInput->m_wButtons & MENU_DECIDE);
    if (play.m_nBannerFrames >= 200 && (bNoKey || bDecide)) {
        if (!bNoKey && play.m_bRankNew && RankingOnLeave()) {
            EnterClearRanking(play, StagePauseHost());
        } else if (!bNoKey) {
            PlaySystemSe(SE_DECIDE);
        }
        g_SceneManager.m_nRequested = AfterClear();
        play.m_nBannerFrames = 0;
        m_nPhase = 0;
        SetState(STAGE_STATE_FADE_OUT);
        return;
    }
    Draw(TRUE, FALSE, !ShowsRankingHint(play));
    if (!play.m_lpStage || !play.m_lpStage->m_nShowClear) {
        play.m_nBannerFrames = 200;
        DrawClearScreenRanking(play, TRUE);
        return;
    }
    play.m_nBannerFrames += 4;
    if (play.m_nBannerFrames < 100) {
        DDSplitBlt(&BackBuffer, 256, 192, 128, 32, 4, 100 - play.m_nBannerFrames, &g_BuiltinSurfaces[BUILTIN_WORD], 0,
                   64, 1, 0);
    } else {
        DrawWord(0, 64, 128, 256, 192);
    }
    DrawClearScreenRanking(play, play.m_nBannerFrames >= 200);
}

void cStagePlayScene::SetUpAgain(BOOL bMusicRestart)
{
    cString strWhy;
    if (!SetUpStagePlay(*m_lpPlay, g_PlayStage, &strWhy, bMusicRestart)) {
        ErrorBox("%s", strWhy.c_str());
        FailAndPostClose();
        return;
    }
    SetState(STAGE_STATE_BANNER);
    m_nPhase = 0;
}

BOOL cStagePlayScene::ReloadBackgrounds()
{
    SetBackgroundFiles(g_PlayStage);
    if (!DDLoadTableSurfaces(g_BuiltinSurfaces, g_BackgroundSurfaceList.lpIndices, g_BackgroundSurfaceList.nCount)) {
        WriteLog("stage play: the play screen's backgrounds cannot be loaded");
        FailAndPostClose();
        return FALSE;
    }
    return TRUE;
}

// After a miss in story play, when the system lets every miss lead back to
// the world map: リトライ plays the stage again, マップへ戻る steps back
// from the stage's event on the world map.
void cStagePlayScene::MissMenu()
{
    if (m_lpPlay->TakeCloseRequest() || CheckReplaySaveKeys()) {
        return;
    }
    if (m_nPhase == 0) {
        g_PosStack.GetTop()->n[CURSOR_ROW] = MISS_RETRY;
        m_nPhase = 1;
        m_nLoggedRow = -1;
    }
    cInputState* lpInput = MenuInput();
    const int x = GetMenuLeftX(320, TERM_MISS_FIRST, 2, 1);
    g_PosStack.MoveGrid(lpInput ? lpInput->m_wDirection : 0, x, MISS_MENU_Y, 0, 16, 1, 2);
    PlayCursorSound(lpInput, 2, 0);
    LogMenuRow("miss menu");
    const WORD wButtons = lpInput ? lpInput->m_wButtons : 0;
    if (wButtons & MENU_DECIDE) {
        PlaySystemSe(SE_DECIDE);
        if (g_PosStack.GetTop()->n[CURSOR_ROW] == MISS_RETRY) {
            SetUpAgain(TRUE);
        } else {
            g_Progress.m_bMapStepBack = 1;
            g_SceneManager.m_nRequested = SCENE_WORLD_MAP;
            m_nPhase = 0;
            SetState(STAGE_STATE_FADE_OUT);
        }
        return;
    }
    Draw(TRUE, FALSE, TRUE);
    DrawTextMenu(x, MISS_MENU_Y, TERM_MISS_FIRST, 2, 1);
    DrawMenuImage(g_SmallCursor, g_PosStack.GetTop()->n[CURSOR_X], g_PosStack.GetTop()->n[CURSOR_Y]);
}

void cStagePlayScene::GameOver()
{
    if (CheckPauseKey() || CheckReplaySaveKeys()) {
        return;
    }
    cInputState* lpInput = FirstInput();
    if (lpInput && (lpInput->m_wButtons & MENU_DECIDE)) {
        PlaySystemSe(SE_DECIDE);
        g_SceneManager.m_nRequested = SCENE_TITLE;
        SetState(STAGE_STATE_FADE_OUT);
        return;
    }
    Draw(TRUE, FALSE, TRUE);
    if (m_lpPlay->m_bShowGameOver) {
        DrawWord(0, 96, 144, 248, 224);
    }
}

int cStagePlayScene::FadeOut()
{
    if (!DDFadeOut(g_DD.WorkPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeStep, g_DD.Palette, 0)) {
        return 0;
    }
    DDFillSurface(&BackBuffer, PLAY_SCREEN_EMPTY_COLOUR);
    m_lpPlay.reset();
    if (g_bOpeningStage) {
        g_SceneManager.m_nRequested = SCENE_TITLE;
    }
    const bool bFree = g_SceneManager.m_nPlayType == PLAYTYPE_FREE;
    if (g_bSingleStage || (bFree && !g_Progress.m_bNumbered)) {
        if (!RestartStageFile()) {
            DebugErrorBox("f");
            FailAndPostClose();
            return 0;
        }
    }
    if (g_SceneManager.m_nPlayType == PLAYTYPE_NEW_STORY || g_SceneManager.m_nPlayType == PLAYTYPE_CONTINUE) {
        g_Progress.m_bInStage = 0;
    }
    g_SceneManager.m_nFrameRate = 60;
    // A clear's results were recorded when the clear screen was left.
    g_SceneManager.LeaveScene(SCENE_STAGE_PLAY);
    m_nState = -1;
    return 0;
}
