#include "framework/Base.h"
#include "game/data/StageLoader.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "framework/Thread.h"

namespace {

const char* const STAGE_EXTENSION = "stg4";

// One load runs at a time; the loader thread reads these, the caller writes
// them before it starts and after it has ended.
cThread s_Loader;
std::atomic<BOOL> s_bAbandoned(FALSE);
std::atomic<BOOL> s_bFinished(FALSE);
LPSTAGEREADPROC s_lpProc = nullptr;

unsigned __stdcall StageLoaderProc(void*)
{
    if (!s_bAbandoned) {
        s_lpProc();
    }
    s_bFinished = TRUE;
    return 0;
}

} // namespace

BOOL ResolveStagePath(const char* lpName, BOOL bSearch, cString& strPath)
{
    std::string strFound = lpName ? lpName : "";
    if (bSearch && !FindLastNumberedFileStr(strFound, strFound, STAGE_EXTENSION)) {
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
    ErrorBox("ステージファイル %s が破損しています！", lpPath);
    FailAndPostClose();
    return FALSE;
}

BOOL RunStageLoader(LPSTAGEREADPROC lpProc)
{
    s_lpProc = lpProc;
    s_bAbandoned = FALSE;
    s_bFinished = FALSE;
    if (!s_Loader.Start(StageLoaderProc, nullptr)) {
        return FALSE;
    }
    MSG msg;
    // Tested without sleeping: the caller has nothing else to do meanwhile.
    while (!s_bFinished) {
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            continue;
        }
        if (msg.message == WM_QUIT) {
            WriteTrace("msg.message == WM_QUIT");
            s_bAbandoned = TRUE;
            s_Loader.Wait();
            PostQuitMessage((int)msg.wParam);
            return FALSE;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    s_Loader.Wait();
    return TRUE;
}

BOOL IsStageLoadAbandoned()
{
    return s_bAbandoned;
}
