#include "framework/Base.h"
#include "framework/FileDialog.h"
#include "framework/GraphicsState.h"
#include "framework/PathUtil.h"
#include "framework/SystemReport.h"

#include <commdlg.h>
#include <shlobj.h>

namespace {

UINT_PTR CALLBACK EmptyExplorerHook(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

BOOL IsFullScreenLayer()
{
    return g_DDLayerState.bInitialized && !g_DDLayerState.bWindowed;
}

void FillCommon(OPENFILENAMEA& ofn, HWND hOwner, char* lpBuffer, DWORD nSize, const char* lpInitialDir,
                const char* lpTitle, const char* lpFilter, const char* lpDefExt)
{
    memset(&ofn, 0, sizeof(ofn));
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    ofn.hwndOwner = hOwner;
    ofn.hInstance = GetModuleHandleA(nullptr);
    ofn.lpstrFilter = lpFilter;
    ofn.lpstrFile = lpBuffer;
    ofn.nMaxFile = nSize;
    ofn.nMaxFileTitle = MAX_PATH;
    ofn.lpstrInitialDir = lpInitialDir;
    ofn.lpstrTitle = lpTitle;
    ofn.lpstrDefExt = lpDefExt;
    if (IsFullScreenLayer() && IsWindowsVersionOrLater(6, 0)) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = EmptyExplorerHook;
    }
}

int CALLBACK BrowseCallback(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData)
{
    if (uMsg == BFFM_INITIALIZED && lpData) {
        SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, lpData);
    } else if (uMsg == BFFM_SELCHANGED) {
        char szPath[MAX_PATH];
        if (SHGetPathFromIDListA((LPCITEMIDLIST)lParam, szPath)) {
            SendMessageA(hWnd, BFFM_SETSTATUSTEXTA, 0, (LPARAM)szPath);
        }
    }
    return 0;
}

} // namespace

void AppendSelectedFiles(std::vector<std::string>& vOut, const char* lpResult, size_t nSize)
{
    size_t nFirst = strnlen(lpResult, nSize);
    if (nFirst + 1 >= nSize || lpResult[nFirst + 1] == 0) {
        vOut.push_back(std::string(lpResult, nFirst));
        return;
    }
    std::string strFolder(lpResult, nFirst);
    for (size_t nPos = nFirst + 1; nPos < nSize && lpResult[nPos];) {
        size_t nLen = strnlen(lpResult + nPos, nSize - nPos);
        vOut.push_back(strFolder + "\\" + std::string(lpResult + nPos, nLen));
        nPos += nLen + 1;
    }
}

BOOL OpenFileDialog(HWND hOwner, char* lpBuffer, DWORD nBufferSize, const char* lpInitialDir,
                    const char* lpTitle, const char* lpFilter, const char* lpDefExt, BOOL bMultiSelect,
                    std::vector<std::string>* lpvOut)
{
    if (!lpBuffer || nBufferSize < 2) {
        return FALSE;
    }
    memset(lpBuffer, 0, nBufferSize);
    OPENFILENAMEA ofn;
    FillCommon(ofn, hOwner, lpBuffer, nBufferSize, lpInitialDir, lpTitle, lpFilter, lpDefExt);
    ofn.Flags |= OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON | OFN_EXPLORER;
    if (bMultiSelect) {
        ofn.Flags |= OFN_ALLOWMULTISELECT;
    }
    BOOL bOk;
    {
        cDDBoxScope box;
        bOk = GetOpenFileNameA(&ofn);
    }
    if (!bOk) {
        return FALSE;
    }
    // The list is read within the buffer only, whatever its terminators.
    lpBuffer[nBufferSize - 1] = 0;
    if (lpvOut) {
        AppendSelectedFiles(*lpvOut, lpBuffer, nBufferSize);
    }
    return TRUE;
}

BOOL SaveFileDialog(HWND hOwner, char* lpBuffer, const char* lpInitialDir, const char* lpTitle,
                    const char* lpFilter, const char* lpDefExt, BOOL bKeep)
{
    if (!bKeep) {
        memset(lpBuffer, 0, MAX_PATH);
    }
    lpBuffer[MAX_PATH - 1] = 0;
    OPENFILENAMEA ofn;
    FillCommon(ofn, hOwner, lpBuffer, MAX_PATH, lpInitialDir, lpTitle, lpFilter, lpDefExt);
    // Neither "file must exist" nor multiple selection: a save names one file,
    // which may well be new.
    ofn.Flags |= OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_NONETWORKBUTTON | OFN_EXPLORER;
    cDDBoxScope box;
    return GetSaveFileNameA(&ofn);
}

BOOL ChooseFolder(HWND hOwner, char* lpOut, const char* lpStartDir, const char* lpTitle)
{
    char szStart[MAX_PATH] = "";
    if (lpStartDir && strlen(lpStartDir) < sizeof(szStart)) {
        strcpy(szStart, lpStartDir);
        MakeFullPath(szStart);
    }
    char szDisplay[MAX_PATH] = "";
    BROWSEINFOA bi = {};
    bi.hwndOwner = hOwner;
    bi.pszDisplayName = szDisplay;
    bi.lpszTitle = lpTitle;
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    bi.lpfn = BrowseCallback;
    bi.lParam = szStart[0] ? (LPARAM)szStart : 0;
    LPITEMIDLIST lpList = SHBrowseForFolderA(&bi);
    if (!lpList) {
        return FALSE;
    }
    char szPath[MAX_PATH] = "";
    BOOL bOk = SHGetPathFromIDListA(lpList, szPath);
    CoTaskMemFree(lpList);
    if (bOk) {
        strcpy(lpOut, szPath);
    }
    return bOk;
}
