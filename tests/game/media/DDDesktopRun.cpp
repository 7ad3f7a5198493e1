#include "framework/Base.h"
#include "tests/game/media/DDDesktopRun.h"

#include "framework/ScopedHandle.h"
#include "tests/support/TestEnv.h"

std::string FindLineStarting(const std::vector<std::string>& vLines, const char* lpStart)
{
    for (const std::string& line : vLines) {
        if (line.compare(0, strlen(lpStart), lpStart) == 0) {
            return line;
        }
    }
    return "";
}

void AppendDesktopLine(const char* lpOutVar, const std::string& strLine)
{
    const char* lpPath = getenv(lpOutVar);
    FILE* fp = lpPath ? fopen(lpPath, "at") : nullptr;
    if (fp) {
        fprintf(fp, "%s\n", strLine.c_str());
        fclose(fp);
    }
}

std::vector<std::string> RunInVirtualDesktop(const char* lpFilter, const char* lpOutVar)
{
    char szExe[MAX_PATH], szOut[MAX_PATH];
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    std::string strOut = std::string(lpOutVar) + ".txt";
    GetFullPathNameA(strOut.c_str(), MAX_PATH, szOut, nullptr);
    DeleteFileA(szOut);
    SetEnvironmentVariableA(lpOutVar, szOut);
    std::string strCmd = std::string("explorer.exe /desktop=ZtFullScreen,640x480 \"") + szExe +
                         "\" --gtest_also_run_disabled_tests --gtest_filter=" + lpFilter;
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    std::vector<std::string> vLines;
    if (CreateProcessA(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        cHandle hProcess(pi.hProcess);
        cHandle hThread(pi.hThread);
        for (int i = 0; i < 600 && FindLineStarting(vLines, "END").empty(); i++) {
            Sleep(100);
            vLines = ReadLines(szOut);
        }
        WaitForSingleObject(hProcess.Get(), 10000);
    }
    SetEnvironmentVariableA(lpOutVar, nullptr);
    if (FindLineStarting(vLines, "END").empty()) {
        vLines.clear();
    }
    return vLines;
}
