#include "framework/Base.h"
#include "game/shell/WorldMapScene.h"

#include "framework/Dbcs.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "game/data/GameErrorBox.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/StageForPlay.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DSound.h"
#include "game/data/ShellState.h"
#include "game/media/DDEffects.h"
#include "game/shell/ListScene.h"
#include "game/shell/Ranking.h"
#include "game/shell/SaveReport.h"
#include "game/shell/SceneManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int WALKER_X = 288;
const int WALKER_Y = 224;
const int VIEW_COLUMNS = 20;
const int VIEW_ROWS = 15;
const int STAGE_MENU_Y = 260;
// The ranking surface and where the map shows it.
const int RANKING_W = 272, RANKING_H = 352;
const int RANKING_X = 367, RANKING_Y = 64;
const char* const STAGE_LOAD_FAILED = "ステージファイル %s が読み込めません！";

// Shared by every visit, so the walker's step goes on where it was.
int s_nWalkerCounter = 0;

POSENTRY& Cursor()
{
    return *g_PosStack.GetTop();
}

int IsFlagSet(const cVector<int>& v, int n)
{
    return n >= 0 && n < (int)v.size() ? v[n] : 0;
}

Font& MenuFont()
{
    return g_GameFonts[1];
}

} // namespace

bool CompareWorldCondition(int nOperator, int e, int d)
{
    long long f = std::llabs((long long)e);
    switch (nOperator) {
    case 0:
        return d == e;
    case 1:
        return d != e;
    case 2:
        return e >= d;
    case 3:
        return e <= d;
    case 4:
        return e > d;
    case 5:
        return e < d;
    case 6:
        return d == 0 || f % std::llabs((long long)d) == 0;
    case 7:
        return d != 0 && f % std::llabs((long long)d) != 0;
    default:
        return false;
    }
}

const cEdWorldEventCmd* FindActiveEventCmd(const cEdWorldEvent* lpEvent, const cProgress& progress)
{
    if (!lpEvent) {
        return nullptr;
    }
    for (const cEdWorldEventCmd& cmd : lpEvent->m_vPage) {
        if (cmd.m_nRequiredWorld > 0 && !IsFlagSet(progress.m_vnMapCleared, cmd.m_nRequiredWorld)) {
            continue;
        }
        if (cmd.m_nCondVar != 0) {
            const cVector<int>& v = progress.m_vnCommonVar;
            if (cmd.m_nCondVar < 0 || cmd.m_nCondVar >= (int)v.size()) {
                continue;
            }
            if (!CompareWorldCondition(cmd.m_nCondCompare, v[cmd.m_nCondVar], cmd.m_nCondValue)) {
                continue;
            }
        }
        if (progress.m_nBestTotal < cmd.m_nTotalScore) {
            continue;
        }
        return &cmd;
    }
    return nullptr;
}

bool IsWorldCellClosed(const cEdWorldMap& map, const cEdWorldEventCmd* lpActive, int nColumn, int nRow)
{
    if (lpActive) {
        return lpActive->m_nType == WORLD_EVENT_WALL;
    }
    int nX = std::max(0, std::min(nColumn, map.m_nWidth - 1));
    int nY = nRow < 0 ? 0 : std::min(nRow, map.m_nHeight - 1);
    int nCell = map.GetCellIndex(nX, nY);
    if (nCell < 0 || nCell >= (int)map.m_vGrid.size()) {
        return false;
    }
    int nChip = map.m_vGrid[nCell];
    return nChip >= 0 && nChip < (int)map.m_vChip.size() && map.m_vChip[nChip].m_nImpassable != 0;
}

cString WorldLivesText(int nLives, int* lpDigits)
{
    if (nLives == UNLIMITED_LIVES) {
        *lpDigits = 1;
        return cString("∞");
    }
    *lpDigits = CountDigits(nLives);
    char szText[16];
    wsprintfA(szText, "%d", nLives);
    return cString(szText);
}

cWorldMapScene::cWorldMapScene()
    : cMenuScene(SCENE_WORLD_MAP, MENU_BUTTONS_4), m_nViewX(0), m_nViewY(0), m_lpEvent(nullptr), m_lpCmd(nullptr),
      m_nFacing(0), m_SavedCursor(), m_InfoPos(), m_nStageScore(0), m_bStageLoaded(0), m_nRenderedViewX(0),
      m_nRenderedViewY(0)
{
    static const LPSCENESTEP s_Steps[STEP_COUNT] = {
        cScene::CallFadeIn, WalkStep, StageMenuStep, cScene::CallFadeOut,
    };
    SetSteps(s_Steps, STEP_COUNT);
}

cWorldMapScene::~cWorldMapScene()
{
    for (int i = 0; i < g_WorldMapSurfaceList.nCount; i++) {
        DDReleaseSurface(&g_BuiltinSurfaces[g_WorldMapSurfaceList.lpIndices[i]]);
    }
    ReleasePictureSurfaces();
}

void cWorldMapScene::Enter()
{
    RequestScreenMusic(1);
    lstrcpynA(g_BuiltinSurfaceTable[BUILTIN_WORLD_BACK].szFile,
              g_WorldMap.m_nUseBackImage ? g_WorldMap.m_strBackImage.GetStr() : "",
              sizeof(g_BuiltinSurfaceTable[BUILTIN_WORLD_BACK].szFile));
    if (!DDLoadTableSurfaces(g_BuiltinSurfaces, g_WorldMapSurfaceList.lpIndices, g_WorldMapSurfaceList.nCount)) {
        FailAndPostClose();
        return;
    }
    g_PosStack.Reset();
    g_Progress.RecountBestTotal();
    Cursor() = POSENTRY{ { g_Progress.m_nMapX, g_Progress.m_nMapY, WALKER_X, WALKER_Y } };
    m_nViewX = g_Progress.m_nMapX - 9;
    m_nViewY = g_Progress.m_nMapY - 7;
    m_nFacing = g_Progress.m_nMapDir;
    WriteLog("world map: walker at (%d, %d)", g_Progress.m_nMapX, g_Progress.m_nMapY);
    FindEventAtCursor();
    m_SavedCursor = Cursor();
    m_InfoPos = Cursor();
    // The shown ranking table is drawn once into a surface of its own.
    ReleasePictureSurfaces();
    if (!DDAppendSurface(g_vPictureSurfaces, g_vPictureInfos, RANKING_W, RANKING_H, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0)) {
        FailAndPostClose();
        return;
    }
    RenderRanking();
    if (IsStageCmd()) {
        LoadStageInfo();
    }
    // The automatic save after every stage of the story.
    if (g_Progress.m_bAutoSave && g_SceneManager.m_nPrevious == SCENE_STAGE_PLAY && g_Progress.m_nSlot >= 0) {
        BOOL bSaved = g_Progress.SaveToSlot(g_Progress.m_nSlot);
        WriteLog("world map: %s slot %d after the stage", bSaved ? "saved to" : "saving failed for",
                 g_Progress.m_nSlot + 1);
    }
    RenderMap();
    m_nSubStep = 0;
}

bool cWorldMapScene::IsStageCmd() const
{
    return m_lpCmd && m_lpCmd->m_nType == WORLD_EVENT_WORLD;
}

bool cWorldMapScene::NeedsDecide() const
{
    return m_lpCmd && m_lpCmd->m_nPassable != 0;
}

bool cWorldMapScene::IsCleared() const
{
    return m_lpCmd && IsFlagSet(g_Progress.m_vnMapCleared, m_lpCmd->m_nWorldNo);
}

void cWorldMapScene::FindEventAtCursor()
{
    m_lpEvent = g_WorldMap.FindEvent(Cursor().n[CURSOR_COLUMN], Cursor().n[CURSOR_ROW]);
    m_lpCmd = FindActiveEventCmd(m_lpEvent, g_Progress);
}

void cWorldMapScene::LoadStageInfo()
{
    const cEdWorldEventCmd& cmd = *m_lpCmd;
    g_Progress.SetStage(cmd.m_strStartStage.GetStr(), cmd.m_nVariationOn, cmd.m_nVariationVar, cmd.m_nVariationValue);
    m_nStageScore = g_Progress.GetBestScore(g_Progress.m_strRecordName.GetStr());
    if (g_SceneManager.m_bRanking) {
        g_Ranking.Load(g_SceneManager.m_nPlayMode, g_Progress.m_strStagePath.GetStr(), g_Progress.m_nCmdValue1,
                       g_Progress.m_nCmdValue2, g_Progress.m_nCmdValue3);
        g_Progress.SelectRankingTable(g_SceneManager.m_nPlayMode, 0);
        RenderRanking();
    }
}

void cWorldMapScene::RenderRanking()
{
    DDSURFACEDATA* lpRanking = g_vPictureSurfaces.empty() ? nullptr : g_vPictureSurfaces[0].get();
    if (!lpRanking) {
        return;
    }
    DDFillSurface(lpRanking, 0);
    g_Ranking.DrawTable(lpRanking, 0, 0, g_Progress.m_nRankingTable, -1);
    lpRanking->bContentLost = 0;
}

void cWorldMapScene::RenderMap()
{
    DDSURFACEDATA* lpWork = &g_BuiltinSurfaces[BUILTIN_WORK];
    const cEdWorldMap& map = g_WorldMap;
    DDFillSurface(lpWork, map.m_nBackColor);
    if (map.m_nUseBackImage) {
        int nSrcX = std::max(0, m_nViewX * 32);
        int nSrcY = std::max(0, m_nViewY * 32);
        int nDstX = std::max(0, -m_nViewX * 32);
        int nDstY = std::max(0, -m_nViewY * 32);
        DDBltFast(lpWork, nDstX, nDstY, 640 - nDstX, 480 - nDstY, &g_BuiltinSurfaces[BUILTIN_WORLD_BACK], nSrcX, nSrcY, 0);
    }
    // The chips, and then the icons, each go to the device as one batch.
    DDBeginBatch(0);
    for (int i = 0; i < VIEW_ROWS; i++) {
        for (int j = 0; j < VIEW_COLUMNS; j++) {
            int nX = m_nViewX + j;
            int nY = m_nViewY + i;
            if (nX < 0 || nY < 0 || nX >= map.m_nWidth || nY >= map.m_nHeight) {
                continue;
            }
            int nCell = map.GetCellIndex(nX, nY);
            if (nCell < 0 || nCell >= (int)map.m_vGrid.size()) {
                continue;
            }
            int nChip = map.m_vGrid[nCell];
            if (nChip < 0 || nChip >= (int)map.m_vChip.size()) {
                continue;
            }
            int n = map.m_vChip[nChip].m_nGraphic;
            DDBltFast(lpWork, j * 32, i * 32, 32, 32, &g_BuiltinSurfaces[BUILTIN_WORLD_CHIP], (n % 5) * 32, (n / 5) * 32, 1);
        }
    }
    DDEndBatch();
    DDBeginBatch(0);
    for (const cEdWorldEvent& event : map.m_vEvent) {
        int j = event.m_nX - m_nViewX;
        int i = event.m_nY - m_nViewY;
        if (j < 0 || i < 0 || j >= VIEW_COLUMNS || i >= VIEW_ROWS) {
            continue;
        }
        const cEdWorldEventCmd* lpCmd = FindActiveEventCmd(&event, g_Progress);
        if (!lpCmd) {
            continue;
        }
        int nSrcX = IsFlagSet(g_Progress.m_vnMapCleared, lpCmd->m_nWorldNo) ? 32 : 0;
        DDBltFast(lpWork, j * 32, i * 32, 32, 32, &g_BuiltinSurfaces[BUILTIN_WORLD_EVENT], nSrcX, lpCmd->m_nGraphic * 32,
                  1);
    }
    DDEndBatch();
    m_nRenderedViewX = m_nViewX;
    m_nRenderedViewY = m_nViewY;
}

void cWorldMapScene::Draw(bool bEventTexts)
{
    DDSURFACEDATA* lpWork = &g_BuiltinSurfaces[BUILTIN_WORK];
    if (lpWork->bContentLost) {
        RenderMap();
        lpWork->bContentLost = 0;
    }
    DDBltFast(&BackBuffer, 0, 0, 640, 480, lpWork, 0, 0, 0);
    static const POINT s_Walker[4] = { { 0, 64 }, { 64, 64 }, { 64, 96 }, { 0, 96 } };
    POINT src = s_Walker[m_nFacing >= 0 && m_nFacing < 4 ? m_nFacing : 0];
    if (s_nWalkerCounter >= 40) {
        src.x += 32;
    }
    if (++s_nWalkerCounter >= 80) {
        s_nWalkerCounter = 0;
    }
    DDBltFast(&BackBuffer, WALKER_X, WALKER_Y, 32, 32, &g_BuiltinSurfaces[BUILTIN_ACCESSORY], src.x, src.y, 1);
    const cEdSystem& sys = g_SystemData;
    if (sys.m_bShowLivesOnMap) {
        int nDigits = 1;
        cString strLives = WorldLivesText(g_Progress.m_nLives, &nDigits);
        int x = 605 - 16 * nDigits;
        MenuFont().DrawWindow(&BackBuffer, x, 17, (nDigits + 1) * 16, 20);
        DDBltFast(&BackBuffer, x, 19, 16, 16, &g_BuiltinSurfaces[BUILTIN_ACCESSORY], 0, 48, 1);
        MenuFont().DrawText(&BackBuffer, x + 16, 19, strLives.GetStr(), 0);
    }
    if (bEventTexts && IsStageCmd()) {
        DDSURFACEDATA* lpRanking = g_vPictureSurfaces.empty() ? nullptr : g_vPictureSurfaces[0].get();
        if (lpRanking && IsModeRankingOn(0) && g_Progress.m_bRankingShown) {
            if (lpRanking->bContentLost) {
                RenderRanking();
            }
            DDBltFast(&BackBuffer, RANKING_X, RANKING_Y, RANKING_W, RANKING_H, lpRanking, 0, 0, 0);
        }
        bool bScore = sys.m_bStoryHighScore && m_nStageScore > 0;
        int y = bScore ? 184 : 204;
        const char* lpMessage = m_lpCmd->m_strWorldName.GetStr();
        int nLength = CountChars(lpMessage);
        if (nLength > 0) {
            MenuFont().DrawTextBox(&BackBuffer, 304 - 8 * nLength, y, nLength * 16, 16, lpMessage, 0);
        }
        if (bScore) {
            int w = (CountChars(Term(2)) + CountDigits(m_nStageScore)) * 16;
            MenuFont().DrawTextBoxF(&BackBuffer, 304 - w / 2, y + 20, w, 16, "%s%d", Term(2), m_nStageScore);
        }
    }
    UpdateHighlightColors();
}

void cWorldMapScene::MoveCursor(int nDirection)
{
    POSENTRY& cursor = Cursor();
    if (nDirection & (INPUT_LEFT | INPUT_RIGHT | INPUT_UP | INPUT_DOWN)) {
        g_Progress.m_nPrevMapX = cursor.n[CURSOR_COLUMN];
        g_Progress.m_nPrevMapY = cursor.n[CURSOR_ROW];
        m_SavedCursor = cursor;
    }
    const cEdWorldMap& map = g_WorldMap;
    int& nColumn = cursor.n[CURSOR_COLUMN];
    int& nRow = cursor.n[CURSOR_ROW];
    bool bMoved = true;
    if (nDirection & INPUT_LEFT) {
        m_nFacing = FACE_LEFT;
        nColumn = std::max(0, nColumn - 1);
    } else if (nDirection & INPUT_RIGHT) {
        m_nFacing = FACE_RIGHT;
        nColumn = std::min(map.m_nWidth - 1, nColumn + 1);
    } else if (nDirection & INPUT_UP) {
        m_nFacing = FACE_UP;
        nRow = std::max(0, nRow - 1);
    } else if (nDirection & INPUT_DOWN) {
        m_nFacing = FACE_DOWN;
        nRow = std::min(map.m_nHeight - 1, nRow + 1);
    } else {
        bMoved = false;
    }
    if (bMoved) {
        FindEventAtCursor();
        if (IsWorldCellClosed(map, m_lpCmd, nColumn, nRow)) {
            cursor = m_SavedCursor;
        } else {
            m_nViewX = nColumn - 9;
            m_nViewY = nRow - 7;
            g_Progress.m_nMapDir = m_nFacing;
            if (nColumn != m_SavedCursor.n[CURSOR_COLUMN] || nRow != m_SavedCursor.n[CURSOR_ROW]) {
                WriteLog("world map: walker steps to (%d, %d)", nColumn, nRow);
            }
            if (m_nViewX != m_nRenderedViewX || m_nViewY != m_nRenderedViewY) {
                RenderMap();
            }
        }
    }
    cursor.n[CURSOR_X] = WALKER_X;
    cursor.n[CURSOR_Y] = WALKER_Y;
}

void cWorldMapScene::OpenStageMenu()
{
    g_Progress.m_nMapX = Cursor().n[CURSOR_COLUMN];
    g_Progress.m_nMapY = Cursor().n[CURSOR_ROW];
    WriteLog("world map: the stage menu opens at (%d, %d)", g_Progress.m_nMapX, g_Progress.m_nMapY);
    g_PosStack.Push(0);
    m_nSubStep = 0;
    m_nState = STEP_STAGE_MENU;
    ForgetLoggedRow();
}

void cWorldMapScene::LeaveStageMenu()
{
    bool bStay = NeedsDecide() || IsCleared();
    g_PosStack.Pop(1);
    if (!bStay) {
        // The walker steps back off the event it walked onto.
        Cursor() = m_SavedCursor;
        m_nViewX = Cursor().n[CURSOR_COLUMN] - 9;
        m_nViewY = Cursor().n[CURSOR_ROW] - 7;
        RenderMap();
        FindEventAtCursor();
    }
    m_nSubStep = 0;
    m_nState = STEP_WALK;
}

void cWorldMapScene::RankingButtons(int nButtons)
{
    bool bRankingOn = IsModeRankingOn(0) != 0;
    if (nButtons & 4) {
        if (bRankingOn) {
            PlaySystemSe(6);
            g_Progress.m_bRankingShown = !g_Progress.m_bRankingShown;
            RenderRanking();
        } else if (g_Progress.m_bRankingShown) {
            g_Progress.m_bRankingShown = 0;
            RenderRanking();
        }
    }
    if ((nButtons & 8) && bRankingOn && g_SystemData.CountRankingTables(g_SceneManager.m_nPlayMode) >= 2) {
        PlaySystemSe(6);
        g_Progress.SelectRankingTable(g_SceneManager.m_nPlayMode, 1);
        RenderRanking();
    }
}

void cWorldMapScene::PrepareStageStart()
{
    const cEdWorldEventCmd& cmd = *m_lpCmd;
    const cEdSystem& sys = g_SystemData;
    g_Progress.m_nAfterClear = cmd.m_nGameClear;
    g_Progress.SetStage(g_strStagePath.GetStr(), cmd.m_nVariationOn, cmd.m_nVariationVar, cmd.m_nVariationValue);
    g_Progress.m_nStageNo = cmd.m_nWorldNo;
    g_Progress.m_nSubStage = 1;
    bool bUnlimited = !sys.m_nnInfiniteLives.empty() && sys.m_nnInfiniteLives[0];
    if (bUnlimited) {
        g_Progress.m_nLivesOnContinue = UNLIMITED_LIVES;
    } else if (sys.m_bShareLives) {
        g_Progress.m_nLivesOnContinue = g_Progress.m_nLives + 1;
    } else {
        g_Progress.m_nLivesOnContinue = sys.m_nnLives.empty() ? 0 : sys.m_nnLives[0];
    }
}

int cWorldMapScene::WalkStep(cScene* lpScene)
{
    cWorldMapScene* p = static_cast<cWorldMapScene*>(lpScene);
    cInputState& input = Input();
    p->MoveCursor(input.m_wDirection);
    PlayCursorSound(&input, 3, 0);
    p->FindEventAtCursor();
    int nButtons = input.m_wButtons;
    if (p->IsStageCmd()) {
        const POSENTRY& cursor = Cursor();
        if (cursor.n[CURSOR_COLUMN] != p->m_InfoPos.n[CURSOR_COLUMN] ||
            cursor.n[CURSOR_ROW] != p->m_InfoPos.n[CURSOR_ROW]) {
            p->LoadStageInfo();
            p->m_InfoPos = cursor;
        }
        if (!p->NeedsDecide() && !p->IsCleared()) {
            p->OpenStageMenu();
            return 0;
        }
        if ((nButtons & MENU_DECIDE) && !(p->IsCleared() && !p->m_lpCmd->m_nReplayable)) {
            p->OpenStageMenu();
            return 0;
        }
        p->RankingButtons(nButtons);
    }
    if (nButtons & MENU_CANCEL) {
        PlaySystemSe(4);
        g_Progress.m_nMapX = Cursor().n[CURSOR_COLUMN];
        g_Progress.m_nMapY = Cursor().n[CURSOR_ROW];
        p->m_nSubStep = 0;
        p->Leave(SCENE_SYSTEM_MENU);
        return 0;
    }
    p->Draw(true);
    return 0;
}

int cWorldMapScene::StageMenuStep(cScene* lpScene)
{
    cWorldMapScene* p = static_cast<cWorldMapScene*>(lpScene);
    if (p->m_nSubStep == 0) {
        PlaySystemSe(1);
        const char* lpPath = p->m_lpCmd ? p->m_lpCmd->m_strStartStage.GetStr() : "";
        p->m_bStageLoaded = p->m_lpCmd && LoadStageForPlay(lpPath, TRUE, &g_StageHeader, &g_PlayerRecord);
        if (!p->m_bStageLoaded) {
            GameErrorBox(STAGE_LOAD_FAILED, lpPath);
        }
        Cursor().n[CURSOR_ROW] = 1;
        p->m_nSubStep = 1;
    }
    cInputState& input = Input();
    int x = GetMenuLeftX(304, 10, 2, 1);
    g_PosStack.MoveGrid(input.m_wDirection, x, STAGE_MENU_Y, 0, 16, 1, 2);
    PlayCursorSound(&input, 2, 0);
    p->LogCursorRow("world map: stage menu", Cursor().n[CURSOR_ROW]);
    if (input.m_wButtons & MENU_DECIDE) {
        PlaySystemSe(1);
        if (Cursor().n[CURSOR_ROW] == 0 && p->m_bStageLoaded) {
            g_Progress.m_nMapDir = p->m_nFacing;
            p->PrepareStageStart();
            p->m_nSubStep = 0;
            p->Leave(SCENE_STAGE_PLAY);
        } else {
            p->LeaveStageMenu();
        }
        return 0;
    }
    if (input.m_wButtons & MENU_CANCEL) {
        PlaySystemSe(2);
        p->LeaveStageMenu();
        return 0;
    }
    p->RankingButtons(input.m_wButtons);
    p->Draw(true);
    DrawTextMenu(x, STAGE_MENU_Y, 10, 2, 1);
    DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
    return 0;
}

int cWorldMapScene::FadeIn()
{
    Draw(!g_Progress.m_bMapStepBack);
    if (!DDFadeIn(g_DD.WorkPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeStep, g_DD.Palette, 0)) {
        return 0;
    }
    if (IsStageCmd()) {
        if (g_Progress.m_bMapStepBack) {
            g_Progress.m_bMapStepBack = 0;
            if (!IsCleared()) {
                Cursor().n[CURSOR_COLUMN] = g_Progress.m_nPrevMapX;
                Cursor().n[CURSOR_ROW] = g_Progress.m_nPrevMapY;
                m_nViewX = g_Progress.m_nPrevMapX - 9;
                m_nViewY = g_Progress.m_nPrevMapY - 7;
                RenderMap();
                FindEventAtCursor();
            }
        } else if (g_SceneManager.m_nPrevious != SCENE_SYSTEM_MENU && !NeedsDecide() && !IsCleared()) {
            // An automatic stage starts without its menu.
            const char* lpPath = m_lpCmd->m_strStartStage.GetStr();
            if (!LoadStageForPlay(lpPath, TRUE, &g_StageHeader, &g_PlayerRecord)) {
                GameErrorBox(STAGE_LOAD_FAILED, lpPath);
                FailAndPostClose();
                return 0;
            }
            PrepareStageStart();
            g_Progress.m_nPrevMapX = Cursor().n[CURSOR_COLUMN];
            g_Progress.m_nPrevMapY = Cursor().n[CURSOR_ROW];
            m_nSubStep = 0;
            Leave(SCENE_STAGE_PLAY);
            return 0;
        }
    }
    m_nState = STEP_WALK;
    return 0;
}

int cWorldMapScene::FadeOut()
{
    Draw(true);
    return cMenuScene::FadeOut();
}

namespace {

// The story's way on after a cleared stage: the stage's cleared flag and
// result, then the after-clear kind of the event that started it.
int StoryAfterClear()
{
    cProgress& progress = g_Progress;
    int nStage = progress.m_nStageNo;
    if (nStage >= 0 && nStage < (int)progress.m_vnMapCleared.size()) {
        progress.m_vnMapCleared[nStage] = 1;
    }
    progress.RecordStageResult(progress.m_strStagePath.GetStr(), progress.m_strRecordName.GetStr(),
                               progress.m_nCmdValue1, progress.m_nCmdValue2, progress.m_nCmdValue3,
                               progress.m_nTotalScore);
    switch (progress.m_nAfterClear) {
    case 1:
        progress.RestartWorldMap();
        return SCENE_WORLD_MAP;
    case 2:
        return SCENE_TITLE;
    default:
        return SCENE_WORLD_MAP;
    }
}

// The challenge's way on after a cleared stage: the stage's result and the
// next stage opened, saved to the challenge file.
void ChallengeAfterClear()
{
    cProgress& progress = g_Progress;
    int nIndex = progress.m_nStageNo - 1;
    if (nIndex >= 0 && nIndex < (int)progress.m_vStageResult.size()) {
        cStageResult& result = progress.m_vStageResult[nIndex];
        result.m_nCleared = 1;
        // The world score against the stage's best; the challenge's total
        // counts the bests.
        if (result.m_nBestScore < progress.m_nTotalScore) {
            progress.m_nBestTotal += progress.m_nTotalScore - result.m_nBestScore;
            result.m_nBestScore = progress.m_nTotalScore;
        }
    }
    if (progress.m_nStageNo >= progress.m_nOpenStages) {
        progress.m_nOpenStages = std::min(progress.m_nStageNo + 1, std::max(1, g_SystemData.m_nChallengeWorlds));
    }
    // A clear whose record could not be kept is told; the old file stays.
    if (!progress.SaveFile(g_lpChallengeDataPath)) {
        WriteLog("challenge: saving %s failed", g_lpChallengeDataPath);
        ReportFailedSave(g_lpChallengeDataPath);
    }
}

} // namespace

int RecordClearResults()
{
    if (g_bSingleStage.load()) {
        return SCENE_TITLE;
    }
    switch (g_SceneManager.m_nPlayType) {
    case PLAYTYPE_NEW_STORY:
    case PLAYTYPE_CONTINUE:
        return StoryAfterClear();
    case PLAYTYPE_CHALLENGE:
        ChallengeAfterClear();
        return SCENE_STAGE_SELECT;
    default:
        return SCENE_TITLE;
    }
}

int GoToSceneAfterPlay(int bCleared)
{
    int nScene = SCENE_TITLE;
    if (bCleared) {
        nScene = RecordClearResults();
    } else if (!g_bSingleStage.load() && g_SceneManager.m_nPlayType == PLAYTYPE_CHALLENGE) {
        nScene = SCENE_STAGE_SELECT;
    }
    g_SceneManager.m_nRequested = nScene;
    g_SceneManager.LeaveScene(SCENE_STAGE_PLAY);
    return nScene;
}
