// The common Open / Save / Browse-for-folder dialogs.
#pragma once
#include "framework/Base.h"

// 0 when cancelled. lpBuffer (nBufferSize bytes) is zeroed first and gets the
// chosen path (absolute). With lpvOut every chosen file's full path is appended.
BOOL OpenFileDialog(HWND hOwner, char* lpBuffer, DWORD nBufferSize, const char* lpInitialDir,
                    const char* lpTitle, const char* lpFilter, const char* lpDefExt, BOOL bMultiSelect,
                    std::vector<std::string>* lpvOut);
// 0 when cancelled. lpBuffer (260 bytes) is zeroed unless bKeep (it then
// proposes its contents).
BOOL SaveFileDialog(HWND hOwner, char* lpBuffer, const char* lpInitialDir, const char* lpTitle,
                    const char* lpFilter, const char* lpDefExt, BOOL bKeep);
// 1 with the chosen folder's path in lpOut (260 bytes), 0 when cancelled.
BOOL ChooseFolder(HWND hOwner, char* lpOut, const char* lpStartDir, const char* lpTitle);

// The paths of an Open dialog's result: a single full path, or a folder, NUL,
// names separated by NULs and a double NUL, each name giving "folder\\name".
void AppendSelectedFiles(std::vector<std::string>& vOut, const char* lpResult, size_t nSize);
