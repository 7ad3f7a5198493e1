#include "framework/Base.h"
#include "framework/FileUtil.h"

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
