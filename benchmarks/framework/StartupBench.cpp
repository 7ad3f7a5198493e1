// Start-up to the first window: the game and the editor started on a copy of
// the build's sample project until a window of theirs shows, against the
// target, with a program that only opens a window (this benchmark started
// again with "window") as the floor. Medians of five starts.
#include "framework/Base.h"
#include "framework/FileUtil.h"
#include "framework/PathUtil.h"
#include "framework/ScopedHandle.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const double TARGET_MS = 600.0;
const int RUNS = 5;
const DWORD WAIT_MS = 30000;

struct cFind {
    DWORD m_nPid;
    BOOL m_bFound;
};

BOOL CALLBACK FindShown(HWND hWnd, LPARAM lParam)
{
    cFind* lpFind = (cFind*)lParam;
    DWORD n = 0;
    GetWindowThreadProcessId(hWnd, &n);
    if (n == lpFind->m_nPid && IsWindowVisible(hWnd)) {
        lpFind->m_bFound = TRUE;
        return FALSE;
    }
    return TRUE;
}

double NowMs()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return 1000.0 * (double)t.QuadPart / (double)f.QuadPart;
}

// Milliseconds from the start of the command until a window of its process
// shows; negative when none showed in time.
double TimeToWindow(const std::string& strCmd, const std::string& strFolder)
{
    std::string strLine = strCmd;
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    const double t0 = NowMs();
    if (!CreateProcessA(nullptr, &strLine[0], nullptr, nullptr, FALSE, 0, nullptr, strFolder.c_str(), &si, &pi)) {
        return -1;
    }
    cHandle hProcess(pi.hProcess);
    cHandle hThread(pi.hThread);
    double dMs = -1;
    while (NowMs() - t0 < WAIT_MS && WaitForSingleObject(hProcess.Get(), 1) == WAIT_TIMEOUT) {
        cFind find = { pi.dwProcessId, FALSE };
        EnumWindows(FindShown, (LPARAM)&find);
        if (find.m_bFound) {
            dMs = NowMs() - t0;
            break;
        }
    }
    TerminateProcess(hProcess.Get(), 0);
    WaitForSingleObject(hProcess.Get(), 5000);
    return dMs;
}

double Median(const std::string& strCmd, const std::string& strFolder)
{
    std::vector<double> v;
    for (int i = 0; i < RUNS; i++) {
        const double d = TimeToWindow(strCmd, strFolder);
        if (d < 0) {
            return -1;
        }
        v.push_back(d);
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The floor: a window made and shown, then kept until the process is ended.
int OnlyAWindow()
{
    HWND hWnd = CreateWindowExA(0, "STATIC", "floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    MSG msg;
    while (hWnd && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "window") == 0) {
        return OnlyAWindow();
    }
    char szExe[MAX_PATH], szFolder[MAX_PATH];
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    const std::string strSelf = szExe;
    StripFileName(szExe);
    const std::string strProject = std::string(szExe) + "..\\project";
    GetFullPathNameA("startup_bench_project", MAX_PATH, szFolder, nullptr);
    DeleteTree(szFolder);
    if (!CopyTree(nullptr, szFolder, strProject.c_str())) {
        printf("the sample project %s could not be copied\n", strProject.c_str());
        return 1;
    }
    const std::string strFolder = szFolder;
    const double dFloor = Median("\"" + strSelf + "\" window", strFolder);
    printf("a program that only opens a window: %.0f ms\n", dFloor);
    const char* const PROGRAMS[][2] = { { "game", "Zantomir_Game.exe" }, { "editor", "Zantomir.exe" } };
    for (const auto& p : PROGRAMS) {
        const double d = Median("\"" + strFolder + "\\" + p[1] + "\"", strFolder);
        if (d < 0) {
            printf("%-6s start-up: no window showed\n", p[0]);
            continue;
        }
        printf("%-6s start-up to the first window %7.0f ms (target %.0f ms, ratio %.2f; floor %.0f ms, ratio %.2f)\n",
               p[0], d, TARGET_MS, d / TARGET_MS, dFloor, dFloor > 0 ? d / dFloor : 0.0);
    }
    return 0;
}
