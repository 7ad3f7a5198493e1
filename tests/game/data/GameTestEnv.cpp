#include "framework/Base.h"
#include "tests/game/data/GameTestEnv.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/Database.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ReadRules.h"
#include "framework/Log.h"
#include "tests/support/TestEnv.h"

void ResetGameDataState()
{
    ResetFrameworkState();
    SetReadRules(READ_RULES_EDITOR);
    SetTestPlayFlowsKept(FALSE);
    cEdSystem::SetBgmCountSource(nullptr);
    SetCmdRefSource(nullptr);
    SetCommonPaletteLists(cEdPaletteLists());
    SetStagePaletteLists(cEdPaletteLists());
}

std::string LastLogLine()
{
    std::vector<std::string> lines = ReadLines(GetLogFile());
    return lines.empty() ? std::string() : lines.back();
}

void PrepareProjectFolders()
{
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\database", nullptr);
    for (const char* lpPath : g_DatabaseFileTable) {
        DeleteFileA(lpPath);
    }
}
