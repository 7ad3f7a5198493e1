#include "framework/Base.h"
#include "editor/data/Backup.h"
#include "editor/data/ProjectFolders.h"
#include "editor/data/ProjectPaths.h"
#include "framework/Failure.h"
#include "framework/FileUtil.h"

namespace {
BACKUPPROGRESSOPEN s_lpOpenProgress = nullptr;
BACKUPPROGRESSCLOSE s_lpCloseProgress = nullptr;

BOOL CopyFolderAside(HWND hOwner, int nDest, int nSource)
{
    if (g_bFatalError || !FolderExists(g_PathTable[nSource])) {
        return FALSE;
    }
    return CopyTree(hOwner, g_PathTable[nDest], g_PathTable[nSource]);
}
} // namespace

void SetBackupProgress(BACKUPPROGRESSOPEN lpOpen, BACKUPPROGRESSCLOSE lpClose)
{
    s_lpOpenProgress = lpOpen;
    s_lpCloseProgress = lpClose;
}

BOOL BackupData(HWND hOwner)
{
    if (g_bFatalError || !FolderExists(g_PathTable[PATH_DATA])) {
        return FALSE;
    }
    if (s_lpOpenProgress) {
        s_lpOpenProgress(hOwner, "エディットデータをバックアップしています...", "バックアップ");
    }
    BOOL bOk = CopyFolderAside(hOwner, PATH_DATA_BACKUP, PATH_DATA);
    if (s_lpCloseProgress) {
        s_lpCloseProgress();
    }
    return bOk;
}

BOOL BackupEditorData(HWND hOwner)
{
    return CopyFolderAside(hOwner, PATH_EDIT_DATA_BACKUP, PATH_EDIT_DATA);
}
