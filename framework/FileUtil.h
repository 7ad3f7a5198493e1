// Files and folders: enumeration, the numbered-backup finder, folder deletion
// and folder copies.
#pragma once
#include "framework/Base.h"
#include "framework/PathUtil.h"

// Appends "<folder>\\<name>" for every name matching "<folder>\\*.<ext>", in
// the order the system lists them (the vector is not cleared). 0 when none.
BOOL ListFiles(std::vector<std::string>& vOut, const char* lpFolder, const char* lpExt);
// The highest-numbered existing "<base>_NNN" file, base being lpPath with its
// extension replaced by lpExt, tried from 999 down to 000.
BOOL FindLastNumberedFile(char* lpOut, const char* lpPath, const char* lpExt);
BOOL FindLastNumberedFileStr(std::string& strOut, const std::string& strPath, const char* lpExt);
// Removes the folder and everything in it; the first failure stops the walk.
// A linked folder (reparse point) inside is unlinked, never entered.
BOOL DeleteTree(const char* lpFolder);
// Makes lpDest (with a trailing backslash) an exact copy of lpSource (with a
// trailing backslash). The copy is made beside the destination and swapped in
// only when it has succeeded: on failure the old destination stays as it was.
BOOL CopyTree(HWND hOwner, const char* lpDest, const char* lpSource);

// The file's attributes can be read.
BOOL FileExists(const char* lpPath);
// The three file times of an existing file opened without sharing; 0 when it
// is missing or open elsewhere.
BOOL GetFileTimes(const char* lpPath, FILETIME* lpCreation, FILETIME* lpLastAccess, FILETIME* lpLastWrite);
// Starts Explorer with the file selected; a failure is not reported.
void OpenExplorerSelect(const char* lpPath, HWND hOwner);
