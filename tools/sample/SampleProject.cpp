#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "editor/data/ProjectFolders.h"
#include "framework/Log.h"

#include <string>

namespace {

// Folders the sample writes into beyond those the editor's start-up makes.
const char* const SAMPLE_FOLDERS[] = { "default", "default\\database", "default\\stg4" };

} // namespace

BOOL WriteSampleProject(const char* lpFolder)
{
    char szPrevious[MAX_PATH];
    if (!GetCurrentDirectoryA(MAX_PATH, szPrevious)) {
        return FALSE;
    }
    CreateDirectoryA(lpFolder, nullptr);
    if (!SetCurrentDirectoryA(lpFolder)) {
        WriteLog("%s が開けません！", lpFolder);
        return FALSE;
    }
    BOOL bOk = CreateStartupFolders();
    for (const char* lpSub : SAMPLE_FOLDERS) {
        CreateDirectoryA(lpSub, nullptr);
    }
    bOk = bOk && WriteSamplePictures() && WriteSampleSounds() && WriteSampleSystemIni() && WriteSampleData() && WriteSampleEditConfig();
    SetCurrentDirectoryA(szPrevious);
    return bOk;
}
