#include "framework/Base.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/ScopedHandle.h"

#include <shellapi.h>

namespace {

std::string WithBackslash(const char* lpFolder)
{
    std::string strFolder = lpFolder ? lpFolder : "";
    if (strFolder.empty() || strFolder.back() != '\\') {
        strFolder += '\\';
    }
    return strFolder;
}

BOOL IsFolder(const std::string& strPath)
{
    DWORD nAttr = GetFileAttributesA(strPath.c_str());
    return nAttr != INVALID_FILE_ATTRIBUTES && (nAttr & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL PathExists(const std::string& strPath)
{
    return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The full path of a folder given with or without its trailing backslash,
// without it. Empty when it cannot be made.
std::string FullFolderPath(const char* lpFolder)
{
    char szFull[MAX_PATH];
    DWORD nLen = GetFullPathNameA(lpFolder, sizeof(szFull), szFull, nullptr);
    if (nLen == 0 || nLen >= sizeof(szFull)) {
        return "";
    }
    std::string strFull = szFull;
    while (strFull.size() > 3 && strFull.back() == '\\') {
        strFull.pop_back();
    }
    return strFull;
}

// A sibling of strPath that does not exist yet.
std::string FreeSibling(const std::string& strPath, const char* lpTag)
{
    for (int n = 0; n < 1000; n++) {
        char szSuffix[32];
        snprintf(szSuffix, sizeof(szSuffix), ".%s%u_%d", lpTag, (unsigned)GetCurrentProcessId(), n);
        std::string strTry = strPath + szSuffix;
        if (strTry.size() < MAX_PATH && !PathExists(strTry)) {
            return strTry;
        }
    }
    return "";
}

// Calls each(find data) for every entry matching the pattern, in the order the
// system gives them, until it returns FALSE. FALSE when the pattern does not
// fit a path, nothing matches, or the walk was stopped.
template <class F>
BOOL ForEachEntry(const std::string& strPattern, F each)
{
    if (strPattern.size() >= MAX_PATH) {
        return FALSE;
    }
    WIN32_FIND_DATAA fd;
    cFindHandle hFind(FindFirstFileA(strPattern.c_str(), &fd));
    if (!hFind.IsValid()) {
        return FALSE;
    }
    BOOL bOk = TRUE;
    do {
        bOk = each(fd);
    } while (bOk && FindNextFileA(hFind.Get(), &fd));
    return bOk;
}

bool IsDotEntry(const WIN32_FIND_DATAA& fd)
{
    return strcmp(fd.cFileName, ".") == 0 || strcmp(fd.cFileName, "..") == 0;
}

// Relative name and size of every entry under a folder, sorted.
BOOL ListTree(const std::string& strFolder, const std::string& strRel, std::vector<std::string>& vOut)
{
    return ForEachEntry(strFolder + "\\*", [&](const WIN32_FIND_DATAA& fd) -> BOOL {
        if (IsDotEntry(fd)) {
            return TRUE;
        }
        std::string strName = fd.cFileName;
        char szSize[48];
        snprintf(szSize, sizeof(szSize), "|%lu|%lu|%d", (unsigned long)fd.nFileSizeHigh, (unsigned long)fd.nFileSizeLow,
                 (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0);
        vOut.push_back(strRel + strName + szSize);
        if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            return ListTree(strFolder + "\\" + strName, strRel + strName + "\\", vOut);
        }
        return TRUE;
    });
}

// The shell's copy can report success with files left out: check what it made.
BOOL IsSameTree(const std::string& strA, const std::string& strB)
{
    std::vector<std::string> vA, vB;
    if (!ListTree(strA, "", vA) || !ListTree(strB, "", vB)) {
        return FALSE;
    }
    std::sort(vA.begin(), vA.end());
    std::sort(vB.begin(), vB.end());
    return vA == vB;
}

BOOL ShellCopyFolder(HWND hOwner, const std::string& strTo, const std::string& strFrom)
{
    // Both lists are double-NUL terminated.
    std::string strFromList = strFrom + '\0';
    std::string strToList = strTo + '\0';
    SHFILEOPSTRUCTA op = {};
    op.hwnd = hOwner;
    op.wFunc = FO_COPY;
    op.pFrom = strFromList.c_str();
    op.pTo = strToList.c_str();
    // No error UI: a failure is reported to the caller, who tells the user.
    op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_MULTIDESTFILES | FOF_NOERRORUI | FOF_NOCONFIRMMKDIR;
    int nResult = SHFileOperationA(&op);
    return nResult == 0 && !op.fAnyOperationsAborted && IsFolder(strTo) && IsSameTree(strFrom, strTo);
}

void DeleteOrReport(const std::string& strFolder)
{
    if (PathExists(strFolder) && !DeleteTree(strFolder.c_str())) {
        DebugErrorBox("削除失敗！");
    }
}

} // namespace

BOOL ListFiles(std::vector<std::string>& vOut, const char* lpFolder, const char* lpExt)
{
    std::string strFolder = WithBackslash(lpFolder);
    return ForEachEntry(strFolder + "*." + (lpExt ? lpExt : ""), [&](const WIN32_FIND_DATAA& fd) -> BOOL {
        vOut.push_back(strFolder + fd.cFileName);
        return TRUE;
    });
}

BOOL FindLastNumberedFile(char* lpOut, const char* lpPath, const char* lpExt)
{
    char szBase[MAX_PATH];
    ReplaceExtension(szBase, lpPath, lpExt);
    if (strlen(szBase) + 4 >= MAX_PATH) {
        return FALSE;
    }
    for (int n = 999; n >= 0; n--) {
        char szTry[MAX_PATH];
        snprintf(szTry, sizeof(szTry), "%s_%d%d%d", szBase, n / 100, n / 10 % 10, n % 10);
        if (GetFileAttributesA(szTry) != INVALID_FILE_ATTRIBUTES) {
            lstrcpynA(lpOut, szTry, MAX_PATH);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL FindLastNumberedFileStr(std::string& strOut, const std::string& strPath, const char* lpExt)
{
    char szFound[MAX_PATH];
    if (!FindLastNumberedFile(szFound, strPath.c_str(), lpExt)) {
        return FALSE;
    }
    strOut = szFound;
    return TRUE;
}

BOOL DeleteTree(const char* lpFolder)
{
    std::string strFolder = lpFolder ? lpFolder : "";
    while (strFolder.size() > 1 && strFolder.back() == '\\') {
        strFolder.pop_back();
    }
    DWORD nAttr = GetFileAttributesA(strFolder.c_str());
    if (nAttr == INVALID_FILE_ATTRIBUTES || !(nAttr & FILE_ATTRIBUTE_DIRECTORY)) {
        return FALSE;
    }
    if (!(nAttr & FILE_ATTRIBUTE_REPARSE_POINT)) {
        BOOL bOk = ForEachEntry(strFolder + "\\*", [&](const WIN32_FIND_DATAA& fd) -> BOOL {
            if (IsDotEntry(fd)) {
                return TRUE;
            }
            std::string strEntry = strFolder + "\\" + fd.cFileName;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
                // A link: remove the link itself, never what it points to.
                return (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryA(strEntry.c_str())
                                                                       : DeleteFileA(strEntry.c_str());
            }
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                return DeleteTree(strEntry.c_str());
            }
            return DeleteFileA(strEntry.c_str());
        });
        if (!bOk) {
            return FALSE;
        }
    }
    return RemoveDirectoryA(strFolder.c_str());
}

BOOL CopyTree(HWND hOwner, const char* lpDest, const char* lpSource)
{
    std::string strDest = FullFolderPath(lpDest);
    std::string strSource = FullFolderPath(lpSource);
    if (strDest.empty() || strSource.empty() || !IsFolder(strSource)) {
        WriteLog("CopyTree: %s -> %s: no source", lpSource, lpDest);
        return FALSE;
    }
    std::string strTemp = FreeSibling(strDest, "new");
    if (strTemp.empty() || !ShellCopyFolder(hOwner, strTemp, strSource)) {
        WriteLog("CopyTree: copy of %s failed", strSource.c_str());
        if (!strTemp.empty()) {
            DeleteOrReport(strTemp);
        }
        return FALSE;
    }
    std::string strOld;
    if (PathExists(strDest)) {
        strOld = FreeSibling(strDest, "old");
        if (strOld.empty() || !MoveFileA(strDest.c_str(), strOld.c_str())) {
            WriteLog("CopyTree: %s cannot be replaced", strDest.c_str());
            DeleteOrReport(strTemp);
            return FALSE;
        }
    }
    if (!MoveFileA(strTemp.c_str(), strDest.c_str())) {
        WriteLog("CopyTree: %s cannot be put in place", strDest.c_str());
        if (!strOld.empty()) {
            MoveFileA(strOld.c_str(), strDest.c_str());
        }
        DeleteOrReport(strTemp);
        return FALSE;
    }
    if (!strOld.empty()) {
        DeleteOrReport(strOld);
    }
    return TRUE;
}

BOOL FileExists(const char* lpPath)
{
    return GetFileAttributesA(lpPath) != INVALID_FILE_ATTRIBUTES;
}

BOOL GetFileTimes(const char* lpPath, FILETIME* lpCreation, FILETIME* lpLastAccess, FILETIME* lpLastWrite)
{
    cHandle hFile(CreateFileA(lpPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!hFile) {
        return FALSE;
    }
    return GetFileTime(hFile.Get(), lpCreation, lpLastAccess, lpLastWrite);
}

void OpenExplorerSelect(const char* lpPath, HWND hOwner)
{
    char szWindows[MAX_PATH];
    UINT nLen = GetWindowsDirectoryA(szWindows, MAX_PATH);
    if (nLen == 0 || nLen >= MAX_PATH) {
        return;
    }
    char szExplorer[MAX_PATH];
    char szFolder[MAX_PATH];
    char szName[MAX_PATH];
    char szParams[MAX_PATH + 16];
    snprintf(szExplorer, sizeof(szExplorer), "%s\\EXPLORER.EXE", szWindows);
    lstrcpynA(szFolder, lpPath, MAX_PATH);
    StripFileName(szFolder);
    lstrcpynA(szName, lpPath, MAX_PATH);
    StripDirectory(szName);
    // Quoted, so a name with commas or spaces selects that one file.
    snprintf(szParams, sizeof(szParams), "/select,\"%s\"", szName);
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    info.hwnd = hOwner;
    info.lpVerb = "open";
    info.lpFile = szExplorer;
    info.lpParameters = szParams;
    info.lpDirectory = szFolder;
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExA(&info);
}
