#include "framework/Base.h"
#include "game/shell/ListScene.h"

#include "framework/Dbcs.h"
#include "framework/Failure.h"
#include "framework/PosStack.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DSound.h"

#include <algorithm>
#include "framework/Log.h"
#include "game/data/UserOptions.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StageFileScene.h"

namespace {


} // namespace

cListScene::cListScene(int nSceneId, int nButtonMask, int nScreen, int nHeading, int nMaxRows,
                       LPSCENESTEP lpListStep)
    : cMenuScene(nSceneId, nButtonMask), m_nTop(0), m_nCount(0), m_nRows(0),
      m_Steps{ cScene::CallFadeIn, lpListStep, cScene::CallFadeOut }, m_nScreen(nScreen), m_nHeading(nHeading),
      m_nMaxRows(nMaxRows)
{
    SetSteps(m_Steps, STEP_COUNT);
}

void cListScene::Recount()
{
    m_nCount = std::max(0, CountEntries());
    m_nRows = std::max(0, std::min(m_nMaxRows, m_nCount - m_nTop));
}

bool cListScene::MoveListCursor(int nStep)
{
    cInputState& input = Input();
    Recount();
    g_PosStack.MoveList(input.m_wDirection, TRUE, m_nTop, 160, nStep, nStep, m_nRows, m_nCount, TRUE, TRUE);
    PlayCursorSound(&input, 3, 0);
    Recount();
    return (input.m_wDirection & (INPUT_LEFT | INPUT_RIGHT | INPUT_UP | INPUT_DOWN)) != 0;
}

cListScene::~cListScene()
{
    for (int i = 0; i < g_ListScreenSurfaceList.nCount; i++) {
        DDReleaseSurface(&g_BuiltinSurfaces[g_ListScreenSurfaceList.lpIndices[i]]);
    }
    ReleasePictureSurfaces();
}

bool cListScene::EnterList()
{
    RequestScreenMusic(m_nScreen);
    if (!DDLoadTableSurfaces(g_BuiltinSurfaces, g_ListScreenSurfaceList.lpIndices, g_ListScreenSurfaceList.nCount)) {
        FailAndPostClose();
        return false;
    }
    return true;
}

bool cListScene::CreateListSurface()
{
    ReleasePictureSurfaces();
    if (!DDAppendSurface(g_vPictureSurfaces, g_vPictureInfos, 640, 480, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0)) {
        FailAndPostClose();
        return false;
    }
    RenderList();
    return true;
}

DDSURFACEDATA* cListScene::ListSurface() const
{
    return g_vPictureSurfaces.empty() ? nullptr : g_vPictureSurfaces[0].get();
}

void cListScene::RenderList()
{
    DDSURFACEDATA* lpList = ListSurface();
    if (!lpList) {
        return;
    }
    DDFillSurface(lpList, MENU_CLEAR_COLOR);
    g_GameFonts[2].DrawWindow(lpList, 1, 1, 638, 478);
    const cVector<cCmd>& vTitle = g_SystemData.m_vTitleMenu;
    const char* lpHeading = m_nHeading < (int)vTitle.size() ? vTitle[m_nHeading].m_strLabel.CStr() : "";
    g_GameFonts[2].DrawTextF(lpList, 320 - CountChars(lpHeading) * 16, 32, "%s", lpHeading);
    RenderRows(lpList);
}

void cListScene::DrawScreen()
{
    DDSURFACEDATA* lpList = ListSurface();
    if (lpList) {
        if (lpList->bContentLost) {
            RenderList();
            lpList->bContentLost = 0;
        }
        DDBltFast(&BackBuffer, 0, 0, 640, 480, lpList, 0, 0, 0);
    }
    UpdateHighlightColors();
}

void DrawScrollBar(DDSURFACEDATA* lpDst, int x, int y, int nTop, int nRows, int nCount)
{
    DDSURFACEDATA* lpAccessory = &g_BuiltinSurfaces[BUILTIN_ACCESSORY];
    int nHeight = nRows * 16;
    if (nHeight > 0) {
        DDStretchBlt(lpDst, x, y, 16, nHeight, lpAccessory, 80, 16, 16, 16, 1);
    }
    if (nCount <= 0) {
        return;
    }
    int nThumbY = y + nTop * nHeight / nCount;
    int nThumbH = nRows * nHeight / nCount;
    if (nThumbH > 0) {
        DDStretchBlt(lpDst, x, nThumbY, 16, nThumbH, lpAccessory, 64, 16, 16, 16, 1);
    }
}

bool cListScene::CancelToTitle(int nButtons)
{
    if (!(nButtons & MENU_CANCEL)) {
        return false;
    }
    PlaySystemSe(2);
    Leave(SCENE_TITLE);
    return true;
}

int IsModeRankingOn(int nPlayMode)
{
    const cVector<cModeRanking>& v = g_SystemData.m_vModeRankings;
    return nPlayMode >= 0 && nPlayMode < (int)v.size() ? v[nPlayMode].m_bOn : 0;
}

void LoadListChoices()
{
    g_FreeListState = cFreeListState();
    g_FreeListState.LoadFile(g_lpFreeListPath);
    cReplayListState replay;
    replay.LoadFile(g_lpReplayListPath);
    g_ReplayChoice.nIndex = replay.m_nIndex;
    g_ReplayChoice.strName = replay.m_strFile;
    g_ReplayChoice.nSort = std::max(0, std::min(replay.m_nSort, (int)REPLAY_SORT_MAX));
}

BOOL SaveListChoices()
{
    cReplayListState replay;
    replay.m_nIndex = g_ReplayChoice.nIndex;
    replay.m_strFile = g_ReplayChoice.strName;
    replay.m_nSort = g_ReplayChoice.nSort;
    BOOL bReplay = replay.Save(g_lpReplayListPath);
    BOOL bFree = g_FreeListState.Save(g_lpFreeListPath);
    if (!bReplay || !bFree) {
        WriteLog("The list choices could not be saved (%s %s)", bReplay ? "" : g_lpReplayListPath,
                 bFree ? "" : g_lpFreeListPath);
    }
    return bReplay && bFree;
}
