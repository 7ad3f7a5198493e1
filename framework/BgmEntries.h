// The music entry tables that the owner of the music manager keeps.
#pragma once
#include "framework/Base.h"

struct BGMOGGENTRY {
    char szPath[MAX_PATH];
    int nVolume;  // percent
};

struct BGMMIDIENTRY {
    char szPath[MAX_PATH];
    int nUnused;
    int nVolume;  // percent
};

// The folder of the program's own executable with its trailing backslash;
// the music libraries are loaded from there, never from the current folder.
std::wstring GetProgramFolderW();
// Tests point the music libraries at a folder of their own; null restores
// the program's folder.
void SetMusicLibraryFolder(const wchar_t* lpFolder);
// The full path of a music library: the folder above and the file name.
std::wstring GetMusicLibraryPath(const wchar_t* lpName);
