#include "framework/Base.h"
#include "tests/game/data/GameTestEnv.h"
#include "editor/data/Database.h"
#include "framework/Log.h"
#include "game/data/GameRules.h"
#include "tests/support/TestEnv.h"

void ResetGameDataState()
{
    ResetFrameworkState();
    UseSharedDataRules();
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
