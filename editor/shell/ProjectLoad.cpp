#include "framework/Base.h"
#include "editor/shell/ProjectLoad.h"

#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/ScopedHandle.h"
#include "editor/data/LoadError.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/StageLoader.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorHooks.h"
#include "editor/shell/GraphicSheets.h"

cDib g_PalettePicture;

namespace {

const char WORLD_MAP_FILE[] = "data\\WorldMap.dat";
const char SYSTEM_FILE[] = "data\\System.dat";
const char GVAL_FILE[] = "data\\GValInfo.dat";
const char PRJ_OPTION_FILE[] = "data\\PrjOption.dat";
const char PALETTE_PICTURE[] = "bmp\\plt\\Palette.bmp";
const char PALETTE2_PICTURE[] = "bmp\\plt\\Palette2.bmp";

BOOL LoadRecord(cRecord& rec, const char* lpPath)
{
    if (!rec.Load(lpPath)) {
        ShowLoadError(lpPath);
        return FALSE;
    }
    return TRUE;
}

// Copies the newest default stage template into "data\\stg4\\" when that
// folder has none.
void CopyDefaultStageTemplate()
{
    char szHave[MAX_PATH];
    char szTemplate[MAX_PATH];
    if (FindLastNumberedFile(szHave, "data\\stg4\\Default.stg4", "stg4")
        || !FindLastNumberedFile(szTemplate, "default\\stg4\\Default.stg4", "stg4")) {
        return;
    }
    const char* lpName = strrchr(szTemplate, '\\');
    std::string strDest = std::string("data\\stg4") + (lpName ? lpName : "\\");
    if (!CopyFileA(szTemplate, strDest.c_str(), TRUE)) {
        WriteLog("%s を %s にコピーできませんでした", szTemplate, strDest.c_str());
    }
}

// Makes each folder of the relative path below the upgrade backup folder.
BOOL MakeFoldersFor(const std::string& strFile)
{
    for (size_t i = 0; i < strFile.size(); i++) {
        if (strFile[i] == '\\') {
            std::string strDir = strFile.substr(0, i);
            if (!CreateDirectoryA(strDir.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
                return FALSE;
            }
        }
    }
    return TRUE;
}

// Keeps a copy of a file the upgrade pass is about to rewrite. A copy of the
// same file from an earlier upgrade is kept as it is (it is the older one).
BOOL KeepUpgradeCopy(const char* lpPath)
{
    std::string strDest = std::string(UPGRADE_BACKUP_FOLDER) + lpPath;
    if (GetFileAttributesA(strDest.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return TRUE;
    }
    if (!MakeFoldersFor(strDest) || !CopyFileA(lpPath, strDest.c_str(), TRUE)) {
        WriteLog("%s の更新前のコピーを %s に作れませんでした", lpPath, strDest.c_str());
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL LoadProject()
{
    if (!LoadListFile(g_vGValNames, GVAL_FILE)) {
        ShowLoadError(GVAL_FILE);
        return FALSE;
    }
    g_vGValNames.resize(GVAL_NAME_COUNT);
    if (!g_EdDatabase.LoadFiles()) {
        return FALSE;
    }
    // The options come before the common palette: normalising the palette on
    // its load gives new entries the options' defaults.
    if (!LoadRecord(g_EdSystem, SYSTEM_FILE) || !LoadRecord(g_EdPrjOption, PRJ_OPTION_FILE)
        || !LoadRecord(g_EdCommonPalette, g_lpCommonPalettePath) || !LoadRecord(g_EdWorldMap, WORLD_MAP_FILE)) {
        return FALSE;
    }
    RegisterProjectSources();
    CopyDefaultStageTemplate();
    // The project's colours: the 8-bit pictures are read through them.
    if (GetFileAttributesA(PALETTE_PICTURE) == INVALID_FILE_ATTRIBUTES || !LoadPalette(PALETTE_PICTURE)) {
        ErrorBox("パレットの生成に失敗！\n%s が見つかりません！", PALETTE_PICTURE);
        return FALSE;
    }
    if (GetFileAttributesA(PALETTE2_PICTURE) == INVALID_FILE_ATTRIBUTES
        || !g_PalettePicture.LoadBmp(PALETTE2_PICTURE, 24, FALSE, 0, 0, 1, 1, 1)) {
        ErrorBox("パレットの生成に失敗！\n%s が見つかりません！", PALETTE2_PICTURE);
        g_bFatalError = TRUE;
        return FALSE;
    }
    g_GraphicSheets.Load();
    InstallEditorHooks();
    ResaveOldProjectFiles();
    return TRUE;
}

void ResaveOldProjectFiles()
{
    // Every file the pass may rewrite is copied first; when one cannot be
    // copied nothing is rewritten (an older file still loads next time).
    std::vector<const char*> vOld;
    for (int i = 0; i < DBLIST_COUNT; i++) {
        vOld.push_back(DatabasePath(i, FALSE));
    }
    vOld.push_back(SYSTEM_FILE);
    vOld.push_back(WORLD_MAP_FILE);
    for (const char* lpPath : vOld) {
        if (IsFileOlderThan(lpPath, DATA_VERSION) && !KeepUpgradeCopy(lpPath)) {
            ErrorBox("%s の更新前のコピーが作れないため、古い形式のファイルを書き直しませんでした。", lpPath);
            return;
        }
    }
    if (!g_EdSystem.Save(TRUE)) {
        ErrorBox("%s の保存に失敗しました！", SYSTEM_FILE);
    }
    g_EdDatabase.SaveFiles(1);
    if (IsFileOlderThan(WORLD_MAP_FILE, DATA_VERSION) && !g_EdWorldMap.Save(WORLD_MAP_FILE)) {
        ErrorBox("%s の保存に失敗しました！", WORLD_MAP_FILE);
    }
}

BOOL LoadLastStage(const char* lpPath)
{
    g_EditBuffer.m_bStageOpen = 0;
    g_EditBuffer.m_strStagePath = "";
    if (!lpPath || !*lpPath) {
        return FALSE;
    }
    BOOL bLoaded = FALSE;
    RepairStageFile(lpPath);
    if (g_EdStage.Load(lpPath)) {
        g_EditBuffer.m_bStageOpen = 1;
        g_EditBuffer.m_strStagePath = lpPath;
        bLoaded = TRUE;
    } else {
        WriteLog("%s を開けませんでした", lpPath);
        g_EdStage.Reset();
        g_EdStage.SetSize(32, 32, 0, 0);
    }
    RegisterStagePalette();
    g_EditBuffer.InitUndo(g_EdStage.m_nUndoSteps, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
    return bLoaded;
}

BOOL FindGameProgram(char* lpPath)
{
    lpPath[0] = 0;
    if (g_EdPrjOption.m_bAutoFindGame == 1) {
        char szCurrent[MAX_PATH];
        DWORD n = GetCurrentDirectoryA(MAX_PATH, szCurrent);
        if (n == 0 || n >= MAX_PATH - 8) {
            return FALSE;
        }
        char szPattern[MAX_PATH];
        wsprintfA(szPattern, "%s\\*.exe", szCurrent);
        WIN32_FIND_DATAA fd;
        cFindHandle hFind(FindFirstFileA(szPattern, &fd));
        if (!hFind) {
            return FALSE;
        }
        do {
            char szFile[MAX_PATH];
            if (lstrlenA(szCurrent) + 1 + lstrlenA(fd.cFileName) >= MAX_PATH) {
                continue;
            }
            wsprintfA(szFile, "%s\\%s", szCurrent, fd.cFileName);
            // Loaded as data only: nothing of the file runs.
            cModule hMod(LoadLibraryExA(szFile, nullptr, LOAD_LIBRARY_AS_DATAFILE));
            if (!hMod) {
                continue;
            }
            char szText[16] = "";
            HRSRC hRes = FindResourceExA(hMod.Get(), (LPCSTR)RT_STRING, MAKEINTRESOURCEA(1), LANG_USER_DEFAULT);
            if (hRes && LoadStringA(hMod.Get(), 1, szText, sizeof(szText)) > 0 && lstrcmpA(szText, "GAME") == 0) {
                lstrcpyA(lpPath, szFile);
                return TRUE;
            }
        } while (FindNextFileA(hFind.Get(), &fd));
        return FALSE;
    }
    const std::string& strGame = g_EdPrjOption.m_strGamePath;
    if (strGame.empty() || strGame.size() >= MAX_PATH) {
        return FALSE;
    }
    WIN32_FIND_DATAA fd;
    cFindHandle hFind(FindFirstFileA(strGame.c_str(), &fd));
    if (!hFind) {
        return FALSE;
    }
    lstrcpyA(lpPath, strGame.c_str());
    return TRUE;
}
