#include "framework/Base.h"
#include "game/shell/StageFileScene.h"

#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "framework/PathUtil.h"
#include "framework/PosStack.h"
#include "game/data/GameFonts.h"
#include "game/media/DSound.h"
#include "game/shell/SceneManager.h"
#include "game/shell/TitleScene.h"

#include <algorithm>

std::vector<cStageFileEntry> g_vStageFiles;
cFreeListState g_FreeListState;

namespace {

const int LIST_Y = 160;

POSENTRY& Cursor()
{
    return *g_PosStack.GetTop();
}

} // namespace

void BuildStageFileList(std::vector<cStageFileEntry>& vEntries)
{
    vEntries.clear();
    std::vector<std::string> vPaths;
    ListFiles(vPaths, "data\\stg4", "stg4*");
    for (const std::string& strPath : vPaths) {
        cStageFileEntry entry;
        entry.strPath = strPath;
        entry.strName = strPath;
        StripDirectoryStr(entry.strName);
        vEntries.push_back(entry);
    }
}

cStageFileScene::cStageFileScene()
    : cListScene(SCENE_STAGE_FILE, MENU_BUTTONS_5, 3, 3, FILE_LIST_ROWS, ListStep)
{
}

int cStageFileScene::CountEntries() const
{
    return (int)g_vStageFiles.size();
}

void cStageFileScene::Enter()
{
    if (!EnterList()) {
        return;
    }
    BuildStageFileList(g_vStageFiles);
    g_PosStack.Reset();
    std::vector<std::string> vNames;
    for (const cStageFileEntry& entry : g_vStageFiles) {
        vNames.push_back(entry.strName);
    }
    int nRow = RestoreListCursor(g_FreeListState.m_nIndex, g_FreeListState.m_strFile, vNames, FILE_LIST_ROWS, &m_nTop);
    Recount();
    Cursor() = POSENTRY{ { 0, nRow, 16, LIST_Y + 16 * (nRow - m_nTop) } };
    CreateListSurface();
}

void cStageFileScene::RenderRows(DDSURFACEDATA* lpList)
{
    DrawScrollBar(lpList, 620, LIST_Y, m_nTop, m_nRows, m_nCount);
    Font& font = g_GameFonts[1];
    if (m_nCount == 0) {
        font.DrawText(lpList, 32, LIST_Y, "----------------", 0);
        return;
    }
    const cPitchOff pitch(font);
    for (int i = 0; i < m_nRows; i++) {
        font.DrawText(lpList, 32, LIST_Y + 16 * i, g_vStageFiles[m_nTop + i].strName.c_str(), 0);
    }
}

int cStageFileScene::ListStep(cScene* lpScene)
{
    cStageFileScene* p = static_cast<cStageFileScene*>(lpScene);
    cInputState& input = Input();
    if (p->MoveListCursor(16)) {
        p->RenderList();
    }
    int nRow = Cursor().n[CURSOR_ROW];
    if (input.m_wButtons & MENU_DECIDE) {
        if (nRow < 0 || nRow >= p->m_nCount || !FileExists(g_vStageFiles[nRow].strPath.c_str())) {
            PlaySystemSe(3);
            return 0;
        }
        PlaySystemSe(1);
        if (!StartStageFile(g_vStageFiles[nRow].strPath.c_str(), FALSE)) {
            FailAndPostClose();
            return 0;
        }
        g_FreeListState.m_nIndex = nRow;
        g_FreeListState.m_strFile = g_vStageFiles[nRow].strName.c_str();
        p->Leave(SCENE_STAGE_PLAY);
        return 0;
    }
    if (p->CancelToTitle(input.m_wButtons)) {
        return 0;
    }
    p->DrawScreen();
    DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
    return 0;
}
