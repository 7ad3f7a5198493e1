#include "framework/Base.h"
#include "editor/data/ProjectFolders.h"
#include "editor/data/ProjectPaths.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"

const char* const g_StartupFolderTable[] = {
    "e_data", "e_bmp",
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rpl4",
    "data", "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4",
    "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert",
    "bmp\\plt", "bmp\\hbt",
    "wave", "bgm",
};
const int g_nStartupFolderCount = sizeof(g_StartupFolderTable) / sizeof(g_StartupFolderTable[0]);

BOOL FolderExists(const char* lpPath)
{
    DWORD nAttr = GetFileAttributesA(lpPath ? lpPath : "");
    return nAttr != INVALID_FILE_ATTRIBUTES && (nAttr & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL CreateStartupFolders()
{
    BOOL bAll = TRUE;
    for (int i = 0; i < g_nStartupFolderCount; i++) {
        const char* lpFolder = g_StartupFolderTable[i];
        CreateDirectoryA(lpFolder, nullptr);
        if (!FolderExists(lpFolder)) {
            WriteLog("フォルダ %s を作成できません", lpFolder);
            bAll = FALSE;
        }
    }
    return bAll;
}


BOOL CreateDefaultData(HWND hOwner)
{
    if (FolderExists(g_PathTable[PATH_DATA])) {
        return TRUE;
    }
    if (!FolderExists(g_PathTable[PATH_DEFAULT])) {
        return FALSE;
    }
    if (MesBox(hOwner, "データが存在しません！デフォルトデータを作成しますか？\n", "デフォルトデータ作成の確認",
               MB_YESNO) != IDYES) {
        return FALSE;
    }
    // Built beside "data\\" and put in place only when complete.
    if (!CopyTree(hOwner, g_PathTable[PATH_DATA], g_PathTable[PATH_DEFAULT])) {
        WriteLog("デフォルトデータの作成に失敗しました");
        return FALSE;
    }
    return TRUE;
}
