#include "framework/Base.h"
#include "game/data/StageForPlay.h"
#include "editor/data/StageFile.h"
#include "editor/data/StageLoader.h"
#include "framework/Failure.h"
#include "game/data/GameErrorBox.h"
#include "framework/PathUtil.h"

namespace {

// Runs on the loader thread; the caller waits for it to end.
void ReadPlayStage()
{
    if (g_PlayStage.Load(g_strStagePath.GetStr()) && !IsStageLoadAbandoned()) {
        g_nStageLoaded = 1;
    }
}

} // namespace

BOOL ResolveStagePath(const char* lpName, BOOL bSearch, cString& strPath)
{
    std::string strFound = lpName ? lpName : "";
    if (bSearch && !FindLastStageFile(strFound)) {
        return FALSE;
    }
    MakeRelativePathStr(strFound, FALSE);
    strPath = strFound;
    return TRUE;
}

BOOL CheckStageEndMarker(const char* lpPath)
{
    if (!StageFileLacksEndMarker(lpPath)) {
        return TRUE;
    }
    GameErrorBox("ステージファイル %s が破損しています！", lpPath);
    FailAndPostClose();
    return FALSE;
}

int LoadStageForPlay(const char* lpName, BOOL bSearch, cPlayStage* lpTarget, cEdChara* lpPlayer)
{
    cString strPath;
    if (!ResolveStagePath(lpName, bSearch, strPath)) {
        return 0;
    }
    g_strStagePath = strPath;
    if (!CheckStageEndMarker(g_strStagePath.GetStr())) {
        return 0;
    }
    g_nStageLoaded = 0;
    if (!RunStageLoader(ReadPlayStage, STAGE_LOAD_DISPATCH)) {
        return 0;
    }
    if (!g_nStageLoaded) {
        GameErrorBox("ステージファイル %s の読み込みに失敗しました！", g_strStagePath.GetStr());
        return 0;
    }
    ReleaseKeptStorageFor(g_PlayStage);
    int nPlayer = g_PlayStage.FindPlayer();
    if (nPlayer < 0) {
        GameErrorBox("主人公が配置されていないのでプレイできません！");
        FailAndPostClose();
        return 0;
    }
    if (lpTarget) {
        lpTarget->AssignHeader(g_PlayStage);
    }
    if (lpPlayer) {
        *lpPlayer = g_PlayStage.m_vCharaCell.At(nPlayer);
    }
    return 1;
}
