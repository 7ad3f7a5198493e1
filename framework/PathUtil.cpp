#include "framework/Base.h"
#include "framework/PathUtil.h"
#include "framework/Dbcs.h"

#include <shlwapi.h>

namespace {

BOOL CopyIfFits(char* lpOut, const char* lpText)
{
    size_t nLen = strlen(lpText);
    if (nLen >= MAX_PATH) {
        return FALSE;
    }
    memcpy(lpOut, lpText, nLen + 1);
    return TRUE;
}

} // namespace

BOOL MakeRelativePath(char* lpPath, BOOL bDropDot)
{
    if (PathIsRelativeA(lpPath)) {
        return TRUE;
    }
    char szCurrent[MAX_PATH];
    DWORD nLen = GetCurrentDirectoryA(sizeof(szCurrent), szCurrent);
    if (nLen == 0 || nLen >= sizeof(szCurrent)) {
        return FALSE;
    }
    char szRelative[MAX_PATH] = "";
    if (!PathRelativePathToA(szRelative, szCurrent, FILE_ATTRIBUTE_DIRECTORY, lpPath, FILE_ATTRIBUTE_NORMAL)) {
        return FALSE;
    }
    const char* lpResult = szRelative;
    if (bDropDot && lpResult[0] == '.' && lpResult[1] == '\\') {
        lpResult += 2;
    }
    return CopyIfFits(lpPath, lpResult);
}

BOOL MakeRelativePathStr(std::string& strPath, BOOL bDropDot)
{
    char szPath[MAX_PATH];
    if (!CopyIfFits(szPath, strPath.c_str()) || !MakeRelativePath(szPath, bDropDot)) {
        return FALSE;
    }
    strPath = szPath;
    return TRUE;
}

BOOL MakeFullPath(char* lpPath)
{
    if (!PathIsRelativeA(lpPath)) {
        return TRUE;
    }
    char szFull[MAX_PATH];
    DWORD nLen = GetFullPathNameA(lpPath, sizeof(szFull), szFull, nullptr);
    if (nLen == 0 || nLen >= sizeof(szFull)) {
        return FALSE;
    }
    return CopyIfFits(lpPath, szFull);
}

void StripDirectory(char* lpPath)
{
    const char* lpSep = FindLastSeparator(lpPath);
    if (lpSep) {
        memmove(lpPath, lpSep + 1, strlen(lpSep + 1) + 1);
    }
}

void StripDirectoryStr(std::string& strPath)
{
    const char* lpSep = FindLastSeparator(strPath.c_str());
    if (lpSep) {
        strPath.erase(0, lpSep + 1 - strPath.c_str());
    }
}

void StripFileName(char* lpPath)
{
    const char* lpSep = FindLastSeparator(lpPath);
    lpPath[lpSep ? lpSep + 1 - lpPath : 0] = 0;
}

BOOL ReplaceExtension(char* lpOut, const char* lpPath, const char* lpExt)
{
    lstrcpynA(lpOut, lpPath ? lpPath : "", MAX_PATH);
    char* lpDot = strrchr(lpOut, '.');
    if (!lpDot) {
        return FALSE;
    }
    if (!lpExt) {
        *lpDot = 0;
        return TRUE;
    }
    size_t nRoom = MAX_PATH - (lpDot + 1 - lpOut);
    if (strlen(lpExt) >= nRoom) {
        return FALSE;
    }
    strcpy(lpDot + 1, lpExt);
    return TRUE;
}

BOOL StripExtension(char* lpPath)
{
    char* lpDot = strrchr(lpPath, '.');
    if (!lpDot) {
        return FALSE;
    }
    *lpDot = 0;
    return TRUE;
}

BOOL StripExtensionStr(std::string& strPath)
{
    size_t nDot = strPath.rfind('.');
    if (nDot == std::string::npos) {
        return FALSE;
    }
    strPath.erase(nDot);
    return TRUE;
}

BOOL GetExtension(char* lpOut, const char* lpPath)
{
    const char* lpDot = strrchr(lpPath, '.');
    if (!lpDot) {
        return FALSE;
    }
    return CopyIfFits(lpOut, lpDot + 1);
}

BOOL HasExtension(const char* lpPath, const char* lpExt)
{
    char szExt[MAX_PATH];
    return GetExtension(szExt, lpPath) && strcmp(szExt, lpExt) == 0;
}

BOOL MakeFullPathStr(std::string& strPath)
{
    char szPath[MAX_PATH];
    if (!CopyIfFits(szPath, strPath.c_str())) {
        return FALSE;
    }
    BOOL bOk = MakeFullPath(szPath);
    strPath = szPath;
    return bOk;
}

BOOL MakeNumberedFileName(char* lpOut, const char* lpPath, int nNumber)
{
    if (!CopyIfFits(lpOut, lpPath)) {
        lpOut[0] = 0;
        return FALSE;
    }
    // A dot in a folder name is no extension.
    const char* lpSep = FindLastSeparator(lpPath);
    const char* lpName = lpSep ? lpSep + 1 : lpPath;
    const char* lpDot = strrchr(lpName, '.');
    if (!lpDot) {
        return FALSE;
    }
    char szNumbered[MAX_PATH];
    int n = snprintf(szNumbered, sizeof(szNumbered), "%.*s (%d).%s", (int)(lpDot - lpPath), lpPath, nNumber,
                     lpDot + 1);
    if (n < 0 || n >= (int)sizeof(szNumbered)) {
        return FALSE;
    }
    strcpy(lpOut, szNumbered);
    return TRUE;
}
