#include "framework/Base.h"
#include "game/shell/TitleScene.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/PathUtil.h"
#include "framework/PosStack.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/StageForPlay.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/data/GameFonts.h"
#include "game/media/DDShape.h"
#include "game/media/DSound.h"
#include "game/data/ShellState.h"
#include "game/shell/SceneManager.h"

#include <algorithm>
#include <cstring>

int g_nTitleMenuX = 192;
int g_nTitleMenuY = 240;

namespace {

const int SLOT_LIST_X = 160;
const int SLOT_LIST_Y = 160;
const int SLOT_ROWS_MAX = 10;

// The play mode each title command selects (-1 leaves it as it is).
const int s_nCommandModes[7] = { 0, 0, 1, 2, 3, -1, -1 };

POSENTRY& Cursor()
{
    return *g_PosStack.GetTop();
}

void SetPlayMode(int nMode)
{
    g_SceneManager.m_nPlayMode = nMode;
    const cVector<cModeRanking>& v = g_SystemData.m_vModeRankings;
    g_SceneManager.m_bRanking = nMode >= 0 && nMode < (int)v.size() ? v[nMode].m_bOn : 0;
}

} // namespace

// Lives of a play mode: both unlimited, or the mode's lives and one less left.
void SetPlayModeLives(int nMode, bool bUnlimited)
{
    const cEdSystem& sys = g_SystemData;
    bool bInfinite = bUnlimited || (nMode < (int)sys.m_nnInfiniteLives.size() && sys.m_nnInfiniteLives[nMode]);
    if (bInfinite) {
        g_Progress.m_nLivesOnContinue = UNLIMITED_LIVES;
        g_Progress.m_nLives = UNLIMITED_LIVES;
        return;
    }
    g_Progress.m_nLivesOnContinue = nMode < (int)sys.m_nnLives.size() ? sys.m_nnLives[nMode] : 0;
    g_Progress.m_nLives = g_Progress.m_nLivesOnContinue - 1;
}

cTitleScene::cTitleScene()
    : cMenuScene(SCENE_TITLE, MENU_BUTTONS_2), m_nShownCount(0), m_nShown(), m_nSlotTop(0), m_nSlotRows(0)
{
    static const LPSCENESTEP s_Steps[STEP_COUNT] = {
        cScene::CallFadeIn, MenuStep, NewGameStep, ContinueStep, cScene::CallFadeOut,
    };
    SetSteps(s_Steps, STEP_COUNT);
}

cTitleScene::~cTitleScene()
{
    for (int i = 0; i < g_TitleSurfaceList.nCount; i++) {
        DDReleaseSurface(&g_BuiltinSurfaces[g_TitleSurfaceList.lpIndices[i]]);
    }
    ReleasePictureSurfaces();
}

void cTitleScene::Enter()
{
    RequestScreenMusic(0);
    if (!DDLoadTableSurfaces(g_BuiltinSurfaces, g_TitleSurfaceList.lpIndices, g_TitleSurfaceList.nCount)) {
        FailAndPostClose();
        return;
    }
    g_PosStack.Reset();
    std::vector<int> vShown = CollectShownCommands(g_SystemData.m_vTitleMenu);
    m_nShownCount = std::min((int)vShown.size(), 7);
    for (int i = 0; i < m_nShownCount; i++) {
        m_nShown[i] = (unsigned int)vShown[i];
    }
    int nRow = 0;
    if (g_bOpeningStage) {
        g_bOpeningStage = 0;
        g_bSingleStage = 0;
    } else {
        for (int i = 0; i < m_nShownCount; i++) {
            if ((int)m_nShown[i] == g_SceneManager.m_nPlayType) {
                nRow = i;
            }
        }
    }
    Cursor() = POSENTRY{ { 0, nRow, g_nTitleMenuX, g_nTitleMenuY + 32 * nRow } };
    ForgetLoggedRow();
    if (g_SystemData.m_bTitleImage) {
        g_nTitleMenuX = 288 - g_BuiltinSurfaces[BUILTIN_GAME_MODE].nWidth / 2;
    }
    if (!BuildMenuSurface()) {
        FailAndPostClose();
        return;
    }
    m_nSubStep = 0;
}

DDSURFACEDATA* cTitleScene::MenuSurface() const
{
    return g_vPictureSurfaces.empty() ? nullptr : g_vPictureSurfaces[0].get();
}

bool cTitleScene::BuildMenuSurface()
{
    ReleasePictureSurfaces();
    int nWidth = g_SystemData.m_bTitleImage ? g_BuiltinSurfaces[BUILTIN_GAME_MODE].nWidth + 32
                                            : LongestShownLabel(g_SystemData.m_vTitleMenu) * 32 + 34;
    int nHeight = m_nShownCount * 32 + 2;
    if (!DDAppendSurface(g_vPictureSurfaces, g_vPictureInfos, nWidth, nHeight, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0)) {
        return false;
    }
    RenderList();
    return true;
}

void cTitleScene::RenderList()
{
    DDSURFACEDATA* lpMenu = MenuSurface();
    if (!lpMenu) {
        return;
    }
    const cVector<cCmd>& vMenu = g_SystemData.m_vTitleMenu;
    DDFillSurface(lpMenu, 0);
    if (g_SystemData.m_bTitleImage) {
        DDSURFACEDATA& pic = g_BuiltinSurfaces[BUILTIN_GAME_MODE];
        for (int i = 0; i < m_nShownCount; i++) {
            DDBltFast(lpMenu, 32, 32 * i, pic.nWidth, 32, &pic, 0, 32 * (int)m_nShown[i], 0);
        }
    } else {
        DDBltFramed(lpMenu, 1, 1, lpMenu->nWidth - 2, lpMenu->nHeight - 2, &g_BuiltinSurfaces[BUILTIN_WINDOW], 1,
                    MENU_FRAME_COLOR);
        for (int i = 0; i < m_nShownCount; i++) {
            if ((int)m_nShown[i] < (int)vMenu.size()) {
                g_GameFonts[2].DrawText(lpMenu, 32, 32 * i, vMenu[m_nShown[i]].m_strLabel.CStr(), 0);
            }
        }
    }
}

void cTitleScene::DrawScreen()
{
    DDBltFast(&BackBuffer, 0, 0, 640, 480, &g_BuiltinSurfaces[BUILTIN_TITLE], 0, 0, 0);
    DDSURFACEDATA* lpMenu = MenuSurface();
    if (lpMenu) {
        if (lpMenu->bContentLost) {
            RenderList();
            lpMenu->bContentLost = 0;
        }
        DDBltFast(&BackBuffer, g_nTitleMenuX, g_nTitleMenuY, lpMenu->nWidth, lpMenu->nHeight, lpMenu, 0, 0, 1);
    }
    UpdateHighlightColors();
}

int cTitleScene::MenuStep(cScene* lpScene)
{
    cTitleScene* p = static_cast<cTitleScene*>(lpScene);
    cInputState& input = Input();
    g_PosStack.MoveGrid(input.m_wDirection, g_nTitleMenuX, g_nTitleMenuY, 0, 32, 1, p->m_nShownCount);
    PlayCursorSound(&input, 2, 0);
    p->LogCursorRow("title: cursor", Cursor().n[1]);
    if (!(input.m_wButtons & MENU_DECIDE)) {
        p->DrawScreen();
        DrawMenuImage(g_LargeCursor, Cursor().n[2], Cursor().n[3]);
        return 0;
    }
    PlaySystemSe(1);
    int nRow = std::max(0, std::min(Cursor().n[1], p->m_nShownCount - 1));
    p->Decide((int)p->m_nShown[nRow]);
    return 0;
}

void cTitleScene::Decide(int nCommand)
{
    g_SceneManager.m_nPlayType = nCommand;
    if (nCommand >= 0 && nCommand < 7 && s_nCommandModes[nCommand] >= 0) {
        SetPlayMode(s_nCommandModes[nCommand]);
    }
    const cEdSystem& sys = g_SystemData;
    switch (nCommand) {
    case PLAYTYPE_NEW_STORY:
    case PLAYTYPE_CONTINUE:
        g_PosStack.Push(0);
        m_nSubStep = 0;
        m_nState = nCommand == PLAYTYPE_NEW_STORY ? STEP_NEW_GAME : STEP_CONTINUE;
        break;
    case PLAYTYPE_CHALLENGE:
        if (!g_Progress.LoadChallenge()) {
            g_Progress.Reset(sys.m_nChallengeWorlds);
        }
        Leave(SCENE_STAGE_SELECT);
        break;
    case PLAYTYPE_FREE:
        if (!sys.m_bOldFileDialog) {
            Leave(SCENE_STAGE_FILE);
        } else if (AskWindowThread(g_Requests.bOpenStage)) {
            Leave(SCENE_STAGE_PLAY);
        }
        break;
    case PLAYTYPE_REPLAY:
        if (!sys.m_bOldFileDialog) {
            Leave(SCENE_REPLAY_LIST);
        } else if (AskWindowThread(g_Requests.bOpenReplay)) {
            Leave(SCENE_STAGE_PLAY);
        }
        break;
    case PLAYTYPE_OPTION:
        Leave(SCENE_OPTION);
        break;
    case PLAYTYPE_QUIT:
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

int cTitleScene::NewGameStep(cScene* lpScene)
{
    return static_cast<cTitleScene*>(lpScene)->SlotStep(true);
}

int cTitleScene::ContinueStep(cScene* lpScene)
{
    return static_cast<cTitleScene*>(lpScene)->SlotStep(false);
}

void cTitleScene::OpenSlotList(bool bNewGame)
{
    ReadSaveSlotInfos(g_vSaveSlots);
    Cursor() = POSENTRY();
    m_nSlotTop = 0;
    m_nSubStep = 1;
    ForgetLoggedRow();
}

int cTitleScene::SlotStep(bool bNewGame)
{
    if (m_nSubStep == 0) {
        if (bNewGame && !g_SystemData.m_bNewGameChoosesFile) {
            StartNewGame();
            Leave(SCENE_WORLD_MAP);
            return 0;
        }
        OpenSlotList(bNewGame);
    }
    cInputState& input = Input();
    int nCount = (int)g_vSaveSlots.size();
    m_nSlotRows = std::min(nCount, SLOT_ROWS_MAX);
    g_PosStack.MoveList(input.m_wDirection, TRUE, m_nSlotTop, SLOT_LIST_Y, 16, SLOT_LIST_X, m_nSlotRows, nCount, TRUE,
                        FALSE);
    PlayCursorSound(&input, 3, 0);
    int nSlot = Cursor().n[1];
    LogCursorRow("title: slot list", nSlot);
    if ((input.m_wButtons & MENU_DECIDE) && nSlot >= 0 && nSlot < nCount) {
        bool bUsed = g_vSaveSlots[nSlot].m_bUsed != 0;
        if (bUsed == bNewGame) {
            PlaySystemSe(3);
            return 0;
        }
        if (!bNewGame && !g_Progress.LoadFromSlot(nSlot)) {
            // The file went bad after the list was read: refused like a free
            // slot, and the list shows what the files now hold.
            PlaySystemSe(3);
            ReadSaveSlotInfos(g_vSaveSlots);
            return 0;
        }
        PlaySystemSe(1);
        if (bNewGame) {
            StartNewGame();
            g_Progress.m_nSlot = nSlot;
            g_Progress.m_bAutoSave = 1;
            Leave(SCENE_WORLD_MAP);
        } else {
            Leave(g_Progress.m_bInStage ? SCENE_STAGE_PLAY : SCENE_WORLD_MAP);
        }
        return 0;
    }
    if (input.m_wButtons & MENU_CANCEL) {
        PlaySystemSe(2);
        g_PosStack.Pop(1);
        m_nState = STEP_MENU;
        m_nSubStep = 0;
        return 0;
    }
    DDBltFast(&BackBuffer, 0, 0, 640, 480, &g_BuiltinSurfaces[BUILTIN_TITLE], 0, 0, 0);
    UpdateHighlightColors();
    DrawSaveSlotList(&BackBuffer, SLOT_LIST_X, SLOT_LIST_Y, g_vSaveSlots, m_nSlotTop, m_nSlotRows);
    DrawMenuImage(g_SmallCursor, Cursor().n[2], Cursor().n[3]);
    return 0;
}

void StartNewGame()
{
    const cEdSystem& sys = g_SystemData;
    g_Progress.Reset(sys.m_nChallengeWorlds);
    g_Progress.m_nMapX = g_WorldMap.m_nStartX;
    g_Progress.m_nMapY = g_WorldMap.m_nStartY;
    // The value after the common variables: no stage in progress.
    g_Progress.m_bInStage = 0;
    SetPlayModeLives(0, false);
}

int StartStageFile(const char* lpPath, int bSearch)
{
    char szPath[MAX_PATH];
    if (!lpPath || strlen(lpPath) >= sizeof(szPath)) {
        WriteLog("StartStageFile : the path is too long");
        return 0;
    }
    strcpy(szPath, lpPath);
    // The log names the stage a play starts on (a test play's editor waits for it).
    WriteLog("Stage to start: %s", szPath);
    g_Progress.Reset(g_SystemData.m_nChallengeWorlds);
    if (!LoadStageForPlay(szPath, bSearch, &g_StageHeader, &g_PlayerRecord)) {
        return 0;
    }
    g_Progress.m_nStageNo = 1;
    g_Progress.m_nSubStage = 1;
    SetPlayModeLives(2, g_bSingleStage.load() != 0);
    MakeRelativePath(szPath, FALSE);
    g_Progress.SetStage(szPath, 0, 0, 0);
    return 1;
}
