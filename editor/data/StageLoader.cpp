#include "framework/Base.h"
#include "editor/data/StageLoader.h"
#include "editor/data/EdStage.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/StageFile.h"
#include "framework/DataFile.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/ScopedHandle.h"
#include "framework/Thread.h"

#include <memory>

namespace {

// One load runs at a time; the loader thread reads these, the caller writes
// them before it starts and after it has ended.
cThread s_Loader;
const std::function<void()>* s_lpRead = nullptr;
std::atomic<BOOL> s_bAbandoned(FALSE);
std::atomic<BOOL> s_bFinished(FALSE);
// Set when the reader has finished, so that the waiting thread sleeps until
// either it is set or a message arrives.
HANDLE s_hFinished = nullptr;
const int MAX_MESSAGES_A_ROUND = 1000;

unsigned __stdcall StageLoaderProc(void*)
{
    if (!s_bAbandoned) {
        (*s_lpRead)();
    }
    s_bFinished = TRUE;
    SetEvent(s_hFinished);
    return 0;
}

} // namespace

BOOL RunStageLoader(const std::function<void()>& read, int nMessages)
{
    cHandle finished(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!finished) {
        return TRUE;
    }
    s_hFinished = finished.Get();
    s_lpRead = &read;
    s_bAbandoned = FALSE;
    s_bFinished = FALSE;
    if (!s_Loader.Start(StageLoaderProc, nullptr)) {
        return TRUE;
    }
    MSG msg;
    HANDLE hWait = finished.Get();
    for (;;) {
        // What is queued is taken before the end is looked at, so a load
        // shorter than its queue still takes the messages it found; a bound
        // keeps a message that comes back at once (an unanswered paint) from
        // holding the wait up.
        for (int n = 0; n < MAX_MESSAGES_A_ROUND && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); n++) {
            if (msg.message == WM_QUIT) {
                WriteTraceF("msg.message == WM_QUIT");
                s_bAbandoned = TRUE;
                // The reader is left to finish rather than stopped from outside,
                // which could leave the run-time's locks held; it reads a bounded file.
                s_Loader.Wait();
                PostQuitMessage((int)msg.wParam);
                return FALSE;
            }
            if (nMessages == STAGE_LOAD_DISPATCH) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        if (s_bFinished) {
            break;
        }
        // Sleep until the reader ends or a message comes.
        MsgWaitForMultipleObjects(1, &hWait, FALSE, INFINITE, QS_ALLINPUT);
    }
    s_Loader.Wait();
    return TRUE;
}

BOOL IsStageLoadAbandoned()
{
    return s_bAbandoned;
}

BOOL FindLastStageFile(std::string& strPath)
{
    return FindLastNumberedFileStr(strPath, strPath, g_ExtTable[EXT_STAGE]);
}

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
    if (bSearch && !FindLastStageFile(strPath)) {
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
    std::atomic<BOOL> bLoaded(FALSE);
    auto read = [&]() { bLoaded = spLoading->Load(strPath.c_str()); };
    if (!RunStageLoader(read, STAGE_LOAD_DISCARD)) {
        return FALSE;
    }
    if (!bLoaded) {
        ErrorBox("ステージファイル %s の読み込みに失敗しました！", strPath.c_str());
        return FALSE;
    }
    // Moved, not copied: a large stage need not exist three times over.
    stage.FreeLayers();
    stage = std::move(*spLoading);
    stage.m_nLoaded = 1;
    ReleaseKeptStorageFor(stage);
    return TRUE;
}
