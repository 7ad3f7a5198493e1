#include "framework/Base.h"
#include "editor/data/StageLoader.h"
#include "editor/data/EdStage.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/StageFile.h"
#include "framework/DataFile.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/Thread.h"

#include <memory>

namespace {

cThread g_StageLoadThread;

struct cStageLoadJob {
    cEdStage* m_lpStage;
    std::string m_strPath;
    std::atomic<BOOL> m_bLoaded{ FALSE };
    std::atomic<BOOL> m_bDone{ FALSE };
};

unsigned __stdcall StageLoadProc(void* lpArg)
{
    cStageLoadJob* lpJob = (cStageLoadJob*)lpArg;
    lpJob->m_bLoaded = lpJob->m_lpStage->Load(lpJob->m_strPath.c_str());
    lpJob->m_bDone = TRUE;
    return 0;
}

// Takes messages off the queue, unanswered, until the job is done. 0 when a
// WM_QUIT came: it is posted again for the program's own loop.
BOOL DrainQueueUntilDone(cStageLoadJob& job)
{
    BOOL bQuit = FALSE;
    while (!job.m_bDone && !bQuit) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(1);
        } else if (msg.message == WM_QUIT) {
            WriteTraceF("msg.message == WM_QUIT");
            PostQuitMessage((int)msg.wParam);
            bQuit = TRUE;
        }
    }
    // The reader is left to finish rather than stopped from outside, which
    // could leave the run-time's locks held; it reads a bounded file.
    g_StageLoadThread.Wait();
    return !bQuit;
}

} // namespace

BOOL RepairStageFile(const char* lpPath)
{
    if (!lpPath || !StageFileLacksEndMarker(lpPath)) {
        return TRUE;
    }
    std::string strCopy = lpPath;
    StripDirectoryStr(strCopy);
    strCopy = std::string(g_PathTable[PATH_WORK]) + strCopy;
    if (GetFileAttributesA(strCopy.c_str()) == INVALID_FILE_ATTRIBUTES) {
        // Without a copy the damaged file is all there is: it stays.
        ErrorBox("破損ファイル %s を復旧するためのファイルが見つかりません！", lpPath);
        return TRUE;
    }
    // One step: the damaged file is gone only once the copy has taken its place.
    if (!MoveFileExA(strCopy.c_str(), lpPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        ErrorBox("破損ファイルの削除に失敗しました！");
        return TRUE;
    }
    cString strText;
    strText.Format("破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…", lpPath);
    MesBoxActive(strText.CStr(), "ファイルの復旧", MB_OK);
    return TRUE;
}

BOOL LoadStage(cEdStage& stage, const char* lpPath, BOOL bSearch)
{
    stage.m_nSearch = bSearch;
    std::string strPath = lpPath ? lpPath : "";
    if (bSearch && !FindLastNumberedFileStr(strPath, strPath, g_ExtTable[EXT_STAGE])) {
        return FALSE;
    }
    stage.m_strLoadPath = strPath;
    RepairStageFile(strPath.c_str());
    stage.m_nLoaded = 0;

    // Read apart, so that a failed load leaves the stage as it was.
    std::unique_ptr<cEdStage> spLoading(new cEdStage);
    spLoading->m_nWheelDirection = stage.m_nWheelDirection;
    spLoading->m_strLoadPath = stage.m_strLoadPath;
    spLoading->m_nSearch = stage.m_nSearch;
    cStageLoadJob job;
    job.m_lpStage = spLoading.get();
    job.m_strPath = strPath;
    if (!g_StageLoadThread.Start(StageLoadProc, &job)) {
        job.m_bDone = TRUE;
    }
    if (!DrainQueueUntilDone(job)) {
        return FALSE;
    }
    if (!job.m_bLoaded) {
        ErrorBox("ステージファイル %s の読み込みに失敗しました！", strPath.c_str());
        return FALSE;
    }
    // Moved, not copied: a large stage need not exist three times over.
    stage = std::move(*spLoading);
    stage.m_nLoaded = 1;
    return TRUE;
}
