#include "framework/Base.h"
#include "editor/data/PaletteMoveFiles.h"

#include "editor/data/EdStage.h"
#include "editor/data/StageGrid.h"
#include "framework/ScopedHandle.h"

const char* const g_lpRenumberTempSuffix = ".renumber";

namespace {

// The system's own words for an error code; empty for none.
std::string SystemMessage(DWORD dwError)
{
    if (dwError == 0) {
        return std::string();
    }
    char szText[512] = "";
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, dwError, 0,
                             szText, sizeof(szText), nullptr);
    while (n > 0 && (szText[n - 1] == '\r' || szText[n - 1] == '\n' || szText[n - 1] == ' ')) {
        szText[--n] = 0;
    }
    std::string str = n > 0 ? std::string(szText) : std::string();
    char szCode[32];
    wsprintfA(szCode, "(%lu)", dwError);
    return str.empty() ? std::string(szCode) : str + " " + szCode;
}

std::string WithSystemMessage(const std::string& strWhat, DWORD dwError)
{
    std::string strSystem = SystemMessage(dwError);
    return strSystem.empty() ? strWhat : strWhat + "\n" + strSystem;
}

// Whether a name ends in ".stg4_" and digits only.
bool IsStageFileName(const char* lpName)
{
    const char* lpExt = strrchr(lpName, '.');
    if (!lpExt || _strnicmp(lpExt, ".stg4_", 6) != 0 || !lpExt[6]) {
        return false;
    }
    for (const char* p = lpExt + 6; *p; p++) {
        if (*p < '0' || *p > '9') {
            return false;
        }
    }
    return true;
}

bool IsPaletteFileName(const char* lpName)
{
    const char* lpExt = strrchr(lpName, '.');
    return lpExt && lstrcmpiA(lpExt, ".plt4") == 0;
}

std::vector<std::string> ListFilesOf(const char* lpFolder, const char* lpPattern, bool (*lpIsOne)(const char*))
{
    std::vector<std::string> vFiles;
    std::string strFolder = lpFolder ? lpFolder : "";
    if (!strFolder.empty() && strFolder.back() != '\\' && strFolder.back() != '/') {
        strFolder += '\\';
    }
    WIN32_FIND_DATAA fd;
    cFindHandle hFind(FindFirstFileA((strFolder + lpPattern).c_str(), &fd));
    if (!hFind) {
        return vFiles;
    }
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && lpIsOne(fd.cFileName)) {
            vFiles.push_back(strFolder + fd.cFileName);
        }
    } while (FindNextFileA(hFind.Get(), &fd));
    return vFiles;
}

void ReapplyCommonKind(cEdStage& stage, int nKind)
{
    switch (nKind) {
    case PALETTE_TYPE_BLOCK: stage.ReapplyBlockInheritance(); break;
    case PALETTE_TYPE_CHARA: stage.ReapplyCharaInheritance(); break;
    case PALETTE_TYPE_ITEM: stage.ReapplyItemInheritance(); break;
    default: break;
    }
}

BOOL ApplyPlanToKind(cEdCommonPalette& common, int nKind, const std::vector<PALETTEPLACE>& vPlan)
{
    switch (nKind) {
    case PALETTE_TYPE_BLOCK: ApplyPalettePlan(common.m_vBlock, vPlan); return TRUE;
    case PALETTE_TYPE_CHARA: ApplyPalettePlan(common.m_vChara, vPlan); return TRUE;
    case PALETTE_TYPE_ITEM: ApplyPalettePlan(common.m_vItem, vPlan); return TRUE;
    default: return FALSE;
    }
}

int ListLength(cEdCommonPalette& common, int nKind)
{
    return common.GetPaletteLists().GetLength(nKind);
}

// The new files written so far, removed unless they replaced their targets.
class cTempFiles {
public:
    cTempFiles() = default;
    cTempFiles(const cTempFiles&) = delete;
    cTempFiles& operator=(const cTempFiles&) = delete;
    ~cTempFiles()
    {
        for (const std::string& str : m_vTemps) {
            if (!str.empty()) {
                DeleteFileA(str.c_str());
            }
        }
    }
    void Add(const std::string& strTemp) { m_vTemps.push_back(strTemp); }
    // Reads a stage file, or a stage palette file (bPalette), with the old
    // common palette, renumbers it and writes its new file beside it with the
    // moved one. FALSE with strError set when either fails.
    BOOL WriteRenumbered(const std::string& strPath, BOOL bPalette, cEdCommonPalette& oldCommon,
                         cEdCommonPalette& newCommon, int nKind, const std::vector<int>& vNewIndex,
                         std::string& strError)
    {
        cEdStage stage;
        {
            cPaletteScope old(SRC_COMMON, oldCommon.GetPaletteLists());
            if (!(bPalette ? stage.ReadPaletteFile(strPath.c_str(), FALSE) : stage.Load(strPath.c_str()))) {
                strError = (bPalette ? "ステージパレットファイル " : "ステージファイル ") + strPath
                           + " を読み込めないため、データを移動できませんでした。";
                return FALSE;
            }
        }
        RenumberPaletteRefs(stage, nKind, FALSE, vNewIndex);
        cPaletteScope moved(SRC_COMMON, newCommon.GetPaletteLists());
        cPaletteScope own(stage);
        ReapplyCommonKind(stage, nKind);
        const std::string strTemp = strPath + g_lpRenumberTempSuffix;
        Add(strTemp);
        SetLastError(0);
        if (!(bPalette ? stage.WritePaletteFile(strTemp.c_str()) : stage.Save(strTemp.c_str()))) {
            strError = WithSystemMessage(strTemp + " の保存に失敗しました！", GetLastError());
            return FALSE;
        }
        return TRUE;
    }
    // Replaces the target of temp i; FALSE with the system's error code.
    BOOL Replace(size_t i, const std::string& strTarget, DWORD* lpError)
    {
        if (!MoveFileExA(m_vTemps[i].c_str(), strTarget.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            *lpError = GetLastError();
            return FALSE;
        }
        m_vTemps[i].clear();
        return TRUE;
    }

private:
    std::vector<std::string> m_vTemps;
};

} // namespace

std::vector<std::string> ListStageFiles(const char* lpFolder)
{
    return ListFilesOf(lpFolder, "*.stg4_*", IsStageFileName);
}

std::vector<std::string> ListStagePaletteFiles(const char* lpFolder)
{
    return ListFilesOf(lpFolder, "*.plt4", IsPaletteFileName);
}

int RewriteFilesForCommonMove(const std::vector<std::string>& vStages, const std::vector<std::string>& vPaletteFiles,
                              cEdCommonPalette& oldCommon, const char* lpCommonPath, int nKind,
                              const std::vector<PALETTEPLACE>& vPlan, std::string& strError)
{
    strError.clear();
    const int nCount = ListLength(oldCommon, nKind);
    cEdCommonPalette newCommon = oldCommon;
    if (nCount < 0 || !lpCommonPath || !ApplyPlanToKind(newCommon, nKind, vPlan)) {
        strError = "移動するデータの種類が正しくありません。";
        return PALETTE_FILES_UNCHANGED;
    }
    const std::vector<int> vNewIndex = PaletteRenumbering(nCount, vPlan);
    RenumberCommonPaletteRefs(newCommon, nKind, vNewIndex);

    cTempFiles temps;
    std::vector<std::string> vTargets;
    for (const std::string& strPath : vStages) {
        if (!temps.WriteRenumbered(strPath, FALSE, oldCommon, newCommon, nKind, vNewIndex, strError)) {
            return PALETTE_FILES_UNCHANGED;
        }
        vTargets.push_back(strPath);
    }
    for (const std::string& strPath : vPaletteFiles) {
        if (!temps.WriteRenumbered(strPath, TRUE, oldCommon, newCommon, nKind, vNewIndex, strError)) {
            return PALETTE_FILES_UNCHANGED;
        }
        vTargets.push_back(strPath);
    }
    const std::string strCommonTemp = std::string(lpCommonPath) + g_lpRenumberTempSuffix;
    temps.Add(strCommonTemp);
    SetLastError(0);
    if (!newCommon.Save(strCommonTemp.c_str())) {
        strError = WithSystemMessage(strCommonTemp + " の保存に失敗しました！", GetLastError());
        return PALETTE_FILES_UNCHANGED;
    }

    // Every new file is written: the common palette first, so that a failure
    // there still leaves every file as it was.
    DWORD dwError = 0;
    if (!temps.Replace(vTargets.size(), lpCommonPath, &dwError)) {
        strError = WithSystemMessage(std::string(lpCommonPath) + " の保存に失敗しました！", dwError);
        return PALETTE_FILES_UNCHANGED;
    }
    int nResult = PALETTE_FILES_DONE;
    for (size_t i = 0; i < vTargets.size(); i++) {
        if (!temps.Replace(i, vTargets[i], &dwError)) {
            strError += WithSystemMessage(vTargets[i] + " の保存に失敗しました！", dwError) + "\n";
            nResult = PALETTE_FILES_PARTIAL;
        }
    }
    if (nResult == PALETTE_FILES_PARTIAL) {
        strError += "これらのファイルのパレット番号は移動前のままです。";
    }
    return nResult;
}
