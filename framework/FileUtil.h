// File and path utilities on 260-byte path buffers and on std::string.
#pragma once
#include "framework/Base.h"

// Copies lpPath into lpOut with everything after its last '.' replaced by
// lpExt (a null lpExt removes the '.' too). 0 when there is no '.'.
BOOL ReplaceExtension(char* lpOut, const char* lpPath, const char* lpExt);
// The highest-numbered existing "<base>_NNN" file, base being lpPath with its
// extension replaced by lpExt, tried from 999 down to 000.
BOOL FindLastNumberedFile(char* lpOut, const char* lpPath, const char* lpExt);
BOOL FindLastNumberedFileStr(std::string& strOut, const std::string& strPath, const char* lpExt);
