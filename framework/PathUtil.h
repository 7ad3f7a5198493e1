// Path manipulation on 260-byte (MAX_PATH) buffers and on std::string.
// Buffers are changed in place; a result that would not fit is refused and
// leaves the buffer as it was.
#pragma once
#include "framework/Base.h"

// An absolute path becomes relative to the current directory (".\\..." unless
// bDropDot). A relative path stays as it is. 0 when no relative form exists
// (another drive) or the current directory cannot be read; the path is kept.
BOOL MakeRelativePath(char* lpPath, BOOL bDropDot);
BOOL MakeRelativePathStr(std::string& strPath, BOOL bDropDot);
// A relative path becomes the full path against the current directory.
BOOL MakeFullPath(char* lpPath);
// Keeps the text after the last separating backslash.
void StripDirectory(char* lpPath);
void StripDirectoryStr(std::string& strPath);
// Keeps the text up to and including the last separating backslash.
void StripFileName(char* lpPath);

// Copies lpPath into lpOut with everything after its last '.' replaced by
// lpExt (a null lpExt removes the '.' too). 0 when there is no '.'.
BOOL ReplaceExtension(char* lpOut, const char* lpPath, const char* lpExt);
// Removes the last '.' and all after it; 0 when there is none.
BOOL StripExtension(char* lpPath);
BOOL StripExtensionStr(std::string& strPath);
// The text after the last '.' into lpOut (260 bytes); 0 when there is none.
BOOL GetExtension(char* lpOut, const char* lpPath);
// 1 when the path's extension is lpExt (case-sensitive).
BOOL HasExtension(const char* lpPath, const char* lpExt);

// MakeFullPath on a string (at most 259 characters); its result.
BOOL MakeFullPathStr(std::string& strPath);
// "name (n).ext" of a path "name.ext" into lpOut (260 bytes). The extension is
// looked for in the file name only; 0 (lpOut = the path) when it has none or
// the result would not fit.
BOOL MakeNumberedFileName(char* lpOut, const char* lpPath, int nNumber);
