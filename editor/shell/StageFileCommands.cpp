#include "framework/Base.h"
#include "editor/shell/StageFileCommands.h"

#include "framework/FileDialog.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "framework/ScopedHandle.h"
#include "editor/controls/Progress.h"
#include "editor/data/BackupHold.h"
#include "editor/data/EdStage.h"
#include "editor/data/EditConfig.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/PrjOption.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/StageFile.h"
#include "editor/data/StageLoader.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/PaletteClip.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageTools.h"

#include <memory>
#include <shellapi.h>

namespace {

const char DRIVE_TEXT[] = "Zantomir本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
                          "Zantomirにおける全てのデータファイルは同一ドライブに保存することを推奨します。";

// The progress window for the length of a scope.
class cProgressScope {
public:
    cProgressScope(HWND hOwner, const char* lpTitle, const char* lpText)
    {
        OpenProgress(hOwner, hOwner, lpText, lpTitle, hOwner, 0, 0);
    }
    ~cProgressScope() { CloseProgress(); }
};

cHandle g_hGameProcess;

// The path made relative to the project folder with its ".\\"; the drive box
// and FALSE when it lies on another drive.
BOOL MakeProjectRelative(std::string& strPath)
{
    if (!MakeRelativePathStr(strPath, FALSE)) {
        ErrorBox("%s", DRIVE_TEXT);
        return FALSE;
    }
    return TRUE;
}

// The stage path with the current stage extension.
std::string WithStageExtension(const std::string& strPath)
{
    char szOut[MAX_PATH];
    if (strPath.empty() || strPath.size() >= MAX_PATH || !ReplaceExtension(szOut, strPath.c_str(),
                                                                           GetStageExtension().c_str())) {
        return strPath;
    }
    return szOut;
}

std::string WithoutExtension(const std::string& strPath)
{
    std::string s = strPath;
    StripExtensionStr(s);
    return s;
}

BOOL MakeFolderFor(const char* lpFolder)
{
    return CreateDirectoryA(lpFolder, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// The stage palette was replaced (the new one registered and normalised):
// what the clipboard and the pen took from the old one follows. The pen
// takes the new palette's entry of the number the palette window shows
// chosen, entry 1 when the palette is shorter (never the empty entry, which
// would make the pen erase).
void FollowReplacedStagePalette()
{
    cEditBuffer& buf = g_EditBuffer;
    DetachStagePaletteClip(buf);
    if (!buf.m_bPenFromStagePalette || buf.m_nPenEntry < 1) {
        return;
    }
    const int nReturnLayer = buf.m_nReturnLayer;
    if (!ChoosePaletteEntry(buf, g_EdStage, buf.m_nLayer, TRUE, buf.m_nPenEntry)) {
        ChoosePaletteEntry(buf, g_EdStage, buf.m_nLayer, TRUE, 1);
    }
    buf.m_nReturnLayer = nReturnLayer;
}

// After a new stage's palette lists replaced the old ones.
void TakeNewStage()
{
    // A large stage's kept layers are given back when a small one replaces it.
    ReleaseKeptStorageFor(g_EdStage);
    RegisterStagePalette();
    g_EdStage.Normalize();
    FollowReplacedStagePalette();
    g_EditBuffer.InitUndo(g_EdStage.m_nUndoSteps, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
}

// Entry 0 the class's defaults; every other entry inherits entry i of the
// common palette with the project's default source kind and flags.
template <class T>
void InheritCommonList(cVector<T>& vStage, const cVector<T>& vCommon, int nSrcKind, const cVector<BYTE>& bbFlags)
{
    vStage = vCommon;
    if (vStage.empty()) {
        vStage.Reset(1);
    }
    vStage[0] = T();
    for (int i = 1; i < (int)vStage.size(); i++) {
        vStage[i].m_cSrcKind = (char)nSrcKind;
        vStage[i].m_sSrcIndex = (short)i;
        vStage[i].m_bbInherit = bbFlags;
        vStage[i].ApplyInheritance();
    }
}

} // namespace

BOOL OpenStageFile(HWND hOwner, const char* lpPath)
{
    BOOL bLoaded;
    {
        cProgressScope progress(hOwner, "ステージの読み込み", "ステージを読み込んでいます...");
        bLoaded = LoadStage(g_EdStage, lpPath, FALSE);
    }
    // LoadStage leaves the stage as it was and has said why when it fails.
    if (!bLoaded) {
        if (GetFileAttributesA(lpPath) != INVALID_FILE_ATTRIBUTES) {
            HoldFileFromBackup(lpPath);
        }
        return FALSE;
    }
    g_EditBuffer.m_bStageOpen = 1;
    g_EditBuffer.m_bStageChanged = 0;
    g_EditBuffer.m_strStagePath = lpPath;
    RegisterStagePalette();
    FollowReplacedStagePalette();
    g_EditBuffer.InitUndo(g_EdStage.m_nUndoSteps, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
    return TRUE;
}

BOOL OpenStageCommand(HWND hOwner)
{
    char szPath[MAX_PATH];
    if (!OpenFileDialog(hOwner, szPath, sizeof(szPath), "data\\stg4", "読み込むファイルの選択",
                        "StageFile ( *.stg4_ )\0*.stg4_*\0\0", nullptr, FALSE, nullptr)) {
        return FALSE;
    }
    std::string strPath = szPath;
    if (!MakeProjectRelative(strPath)) {
        return FALSE;
    }
    return OpenStageFile(hOwner, strPath.c_str());
}

BOOL WriteStageOver(HWND hOwner, const char* lpPath)
{
    cProgressScope progress(hOwner, "ステージの保存", "ステージを保存しています...");
    // The old file stays in its place until the new one replaces it in one
    // step; the copy in the work folder is for a save that is cut off.
    std::string strCopy = std::string(g_PathTable[PATH_WORK]);
    std::string strName = lpPath;
    StripDirectoryStr(strName);
    strCopy += strName;
    BOOL bCopied = FALSE;
    if (GetFileAttributesA(lpPath) != INVALID_FILE_ATTRIBUTES) {
        MakeFolderFor("data\\work");
        bCopied = CopyFileA(lpPath, strCopy.c_str(), FALSE);
        if (!bCopied) {
            WriteLog("%s の控えを %s に作れませんでした", lpPath, strCopy.c_str());
        }
    }
    if (!g_EdStage.Save(lpPath)) {
        CloseProgress();
        ErrorBox("ステージファイル %s の保存に失敗しました！\n元のファイルはそのまま残っています。", lpPath);
        return FALSE;
    }
    if (bCopied && !DeleteFileA(strCopy.c_str())) {
        DebugErrorBox("バックアップファイルの削除に失敗しました！");
    }
    g_EditBuffer.m_bStageChanged = 0;
    return TRUE;
}

BOOL WriteStageAs(HWND hOwner, const char* lpNewPath)
{
    std::string strNew = lpNewPath;
    if (!MakeProjectRelative(strNew)) {
        return FALSE;
    }
    std::string strOld = g_EditBuffer.m_strStagePath;
    {
        cProgressScope progress(hOwner, "ステージの保存", "ステージを保存しています...");
        if (!g_EdStage.Save(strNew.c_str())) {
            CloseProgress();
            ErrorBox("ステージファイル %s の保存に失敗しました！", strNew.c_str());
            return FALSE;
        }
    }
    g_EditBuffer.m_strStagePath = strNew;
    g_EditBuffer.m_bStageOpen = 1;
    g_EditBuffer.m_bStageChanged = 0;
    if (!strOld.empty() && lstrcmpiA(strOld.c_str(), strNew.c_str()) != 0
        && lstrcmpiA(WithoutExtension(strOld).c_str(), WithoutExtension(strNew).c_str()) == 0
        && GetFileAttributesA(strOld.c_str()) != INVALID_FILE_ATTRIBUTES) {
        int nMode = g_EdPrjOption.m_nOldStageFiles;
        if (nMode == OLD_STAGE_MOVE) {
            std::string strName = strOld;
            StripDirectoryStr(strName);
            std::string strDest = std::string(g_PathTable[PATH_STAGE_OLD]) + strName;
            MakeFolderFor(g_PathTable[PATH_STAGE_OLD]);
            if (!MoveFileExA(strOld.c_str(), strDest.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_REPLACE_EXISTING)) {
                ErrorBox("古いステージファイル %s を %s に移せませんでした。", strOld.c_str(), strDest.c_str());
            }
        } else if (nMode == OLD_STAGE_DELETE) {
            if (!DeleteFileA(strOld.c_str())) {
                ErrorBox("古いステージファイル %s を削除できませんでした。", strOld.c_str());
            }
        }
    }
    return TRUE;
}

BOOL SaveStage(HWND hOwner, BOOL bOverwrite)
{
    if (!g_EdStage.HasPlayer()) {
        MesBox(hOwner, "まだプレイヤーが配置されていないので遊ぶことはできません！", "警告", MB_OK | MB_ICONWARNING);
    }
    g_EdStage.KeepLastPlayerOnly();
    const std::string& strPath = g_EditBuffer.m_strStagePath;
    std::string strExt = std::string(".") + GetStageExtension();
    BOOL bCurrentExt = strPath.size() > strExt.size()
                       && lstrcmpiA(strPath.c_str() + strPath.size() - strExt.size(), strExt.c_str()) == 0;
    if (!strPath.empty() && bCurrentExt && bOverwrite) {
        if (!g_EditBuffer.m_bStageChanged) {
            return TRUE;
        }
        return WriteStageOver(hOwner, strPath.c_str());
    }
    char szPath[MAX_PATH] = "";
    std::string strProposed = WithStageExtension(strPath);
    if (strProposed.size() < MAX_PATH) {
        lstrcpyA(szPath, strProposed.c_str());
    }
    std::string strFilter = "StageFile ( *." + GetStageExtension() + " )";
    strFilter += '\0';
    strFilter += "*." + GetStageExtension();
    strFilter += '\0';
    strFilter += '\0';
    if (!SaveFileDialog(hOwner, szPath, "data\\stg4\\", "保存先のファイルの選択", strFilter.c_str(),
                        GetStageExtension().c_str(), TRUE)) {
        return FALSE;
    }
    return WriteStageAs(hOwner, szPath);
}

BOOL ImportStagePalette(HWND hOwner, const char* lpPath)
{
    // The read takes the palettes only once the whole file was read, and then
    // the placed cells that inherit from them take their new values.
    if (!g_EdStage.ReadPaletteFile(lpPath, FALSE)) {
        ErrorBox("ステージパレットファイル %s の読み込みに失敗しました！", lpPath);
        RegisterStagePalette();
        return FALSE;
    }
    RegisterStagePalette();
    g_EdStage.Normalize();
    FollowReplacedStagePalette();
    g_EditBuffer.m_bStageChanged = 1;
    return TRUE;
}

BOOL NewStage(HWND hOwner, int nPaletteMode, const char* lpTemplate, const char* lpPaletteFile)
{
    cProgressScope progress(hOwner, "ステージの新規作成", "ステージを作成しています...");
    if (nPaletteMode == NEWSTAGE_PALETTE_FILE
        && (!lpPaletteFile || GetFileAttributesA(lpPaletteFile) == INVALID_FILE_ATTRIBUTES)) {
        CloseProgress();
        ErrorBox("ステージパレットファイル %s が見つかりません！", lpPaletteFile ? lpPaletteFile : "");
        return FALSE;
    }
    std::unique_ptr<cEdStage> spNew(new cEdStage);
    cEdStage* lpNew = spNew.get();
    if (lpTemplate && *lpTemplate) {
        if (!lpNew->LoadLatestNumbered(lpTemplate, "stg4")) {
            CloseProgress();
            ErrorBox("ステージファイル %s が見つかりません！", lpTemplate);
            RegisterStagePalette();
            return FALSE;
        }
    } else {
        lpNew->Reset();
    }
    switch (nPaletteMode) {
    case NEWSTAGE_PALETTE_EMPTY:
        lpNew->m_vBlockPalette.Reset(1);
        lpNew->m_vCharaPalette.Reset(1);
        lpNew->m_vItemPalette.Reset(1);
        break;
    case NEWSTAGE_PALETTE_COMMON:
        InheritCommonList(lpNew->m_vBlockPalette, g_EdCommonPalette.m_vBlock, g_EdPrjOption.m_nStageSrcBlock,
                          g_EdPrjOption.m_bbStageInheritBlock);
        InheritCommonList(lpNew->m_vCharaPalette, g_EdCommonPalette.m_vChara, g_EdPrjOption.m_nStageSrcChara,
                          g_EdPrjOption.m_bbStageInheritChara);
        InheritCommonList(lpNew->m_vItemPalette, g_EdCommonPalette.m_vItem, g_EdPrjOption.m_nStageSrcItem,
                          g_EdPrjOption.m_bbStageInheritItem);
        break;
    case NEWSTAGE_PALETTE_FILE:
        if (!lpNew->ReadPaletteFile(lpPaletteFile, FALSE)) {
            CloseProgress();
            ErrorBox("ステージパレットファイル %s の読み込みに失敗しました！", lpPaletteFile);
            RegisterStagePalette();
            return FALSE;
        }
        break;
    default:
        break;
    }
    // The new stage replaces the open one only now that it is complete.
    g_EdStage = *lpNew;
    TakeNewStage();
    g_EditBuffer.m_bStageOpen = 1;
    g_EditBuffer.m_bStageChanged = 1;
    g_EditBuffer.m_strStagePath = "";
    SaveRecordOrSay(g_EditConfig, g_PathTable[PATH_EDIT_CONFIG]);
    return TRUE;
}

HANDLE GetTestPlayProcess()
{
    return g_hGameProcess.Get();
}

void EndTestPlay()
{
    g_hGameProcess = cHandle();
}

BOOL SaveChangedCommonPalette()
{
    if (!g_EditBuffer.m_bCommonPaletteChanged) {
        return TRUE;
    }
    if (!SaveRecordOrSay(g_EdCommonPalette, g_PathTable[PATH_COMMON_PALETTE])) {
        return FALSE;
    }
    g_EditBuffer.m_bCommonPaletteChanged = 0;
    return TRUE;
}

BOOL StartTestPlay(HWND hOwner)
{
    // The game reads the stage and the common palette from their files: it
    // plays what the editor shows only once both are written.
    if (!SaveStage(hOwner, TRUE) || !SaveChangedCommonPalette()) {
        return FALSE;
    }
    char szGame[MAX_PATH];
    if (!FindGameProgram(szGame)) {
        ErrorBox("ゲームプログラムが見つかりません！");
        return FALSE;
    }
    // The game takes its whole command line as the stage path: unquoted.
    std::string strArg = g_EditBuffer.m_strStagePath;
    SHELLEXECUTEINFOA sei = { sizeof(sei) };
    sei.fMask = SEE_MASK_NOCLOSEPROCESS;
    sei.hwnd = hOwner;
    sei.lpVerb = "open";
    sei.lpFile = szGame;
    sei.lpParameters = strArg.c_str();
    sei.nShow = SW_SHOW;
    if (!ShellExecuteExA(&sei)) {
        ErrorBox("ゲームプログラム %s を起動できませんでした！", szGame);
        return FALSE;
    }
    g_hGameProcess = cHandle(sei.hProcess);
    WriteLog("テストプレイ開始 : %s %s", szGame, strArg.c_str());
    return TRUE;
}
