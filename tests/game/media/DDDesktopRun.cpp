#include "framework/Base.h"
#include "tests/game/media/DDDesktopRun.h"

#include "framework/ScopedHandle.h"
#include "tests/support/PumpWait.h"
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
    std::vector<std::string> vLines;
    // Starting a mode inside the desktop has been seen to hang now and then on a
    // loaded machine; a hung run is killed with everything it started (else its
    // processes keep the test's output open and the whole run waits) and tried once more.
    for (int nTry = 0; nTry < 2 && FindLineStarting(vLines, "END").empty(); nTry++) {
        if (nTry > 0) {
            printf("the run in the virtual desktop did not end; trying it once more\n");
            DeleteFileA(szOut);
        }
        cHandle hJob(CreateJobObjectA(nullptr, nullptr));
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit = {};
        limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (hJob.IsValid()) {
            SetInformationJobObject(hJob.Get(), JobObjectExtendedLimitInformation, &limit, sizeof(limit));
        }
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        std::string strRun = strCmd;
        if (!CreateProcessA(nullptr, &strRun[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &si,
                            &pi)) {
            break;
        }
        cHandle hProcess(pi.hProcess);
        cHandle hThread(pi.hThread);
        if (hJob.IsValid()) {
            AssignProcessToJobObject(hJob.Get(), hProcess.Get());
        }
        ResumeThread(hThread.Get());
        vLines.clear();
        PumpUntil(
            [&] {
                vLines = ReadLines(szOut);
                return !FindLineStarting(vLines, "END").empty();
            },
            60000);
        if (WaitForSingleObject(hProcess.Get(), 10000) != WAIT_OBJECT_0) {
            if (hJob.IsValid()) {
                TerminateJobObject(hJob.Get(), 1);
            }
            TerminateProcess(hProcess.Get(), 1);
        }
    }
    SetEnvironmentVariableA(lpOutVar, nullptr);
    if (FindLineStarting(vLines, "END").empty()) {
        vLines.clear();
    }
    return vLines;
}
