// The CPU the real game uses while it plays the sample stage at 60 frames a
// second, in each drawing mode: the game's own threads (the window thread,
// the game loop and the others it starts; not the software renderer's
// threads that Wine's graphics and sound run beside them) over 10 s, against
// a target of 25 % of one core, with the system's threads' figure beside it.
#include "framework/Base.h"
#include "framework/FileUtil.h"
#include "framework/PathUtil.h"
#include "framework/ScopedHandle.h"
#include "framework/DataFile.h"
#include "game/data/GameRules.h"
#include "game/data/UserOptions.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const double TARGET_PERCENT = 25.0;
const DWORD MEASURE_MS = 10000;

struct BENCHMODE {
    const char* lpName;
    const char* lpIni;
};

const BENCHMODE MODES[] = {
    { "DirectDraw window (shipped)", "Direct3D=0\nWindowMode=1\nBpp=0\nVSync=2\n" },
    { "Direct3D window VSync=0", "Direct3D=1\nWindowMode=1\nBpp=0\nVSync=0\n" },
    { "Direct3D window VSync=2", "Direct3D=1\nWindowMode=1\nBpp=0\nVSync=2\n" },
    { "Direct3D window, font caches", "Direct3D=1\nWindowMode=1\nBpp=0\nVSync=2\nD3D_FontCache=1\n" },
};

ULONGLONG FileTime(const FILETIME& ft)
{
    return ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
}

// The address a thread started at (the system's own query).
ULONG_PTR ThreadStart(HANDLE hThread)
{
    typedef LONG(WINAPI * LPQUERYTHREAD)(HANDLE, int, PVOID, ULONG, PULONG);
    static LPQUERYTHREAD s_lpQuery =
        (LPQUERYTHREAD)(void*)GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread");
    ULONG_PTR nStart = 0;
    const int THREAD_START_ADDRESS = 9;
    if (!s_lpQuery || s_lpQuery(hThread, THREAD_START_ADDRESS, &nStart, sizeof(nStart), nullptr) != 0) {
        return 0;
    }
    return nStart;
}

// The file of the image that holds the address in the process, lower case.
std::string ImageAt(HANDLE hProcess, ULONG_PTR nAddress)
{
    char szName[MAX_PATH] = "";
    GetMappedFileNameA(hProcess, (void*)nAddress, szName, MAX_PATH);
    std::string str = szName;
    for (char& c : str) {
        c = (char)tolower((unsigned char)c);
    }
    return str;
}

struct CPUTIMES {
    std::map<DWORD, ULONGLONG> game;    // per thread, 100 ns units
    std::map<DWORD, ULONGLONG> system;
};

// User and kernel time of each thread of the process. The game's own threads
// start in its program (the window thread) or in the C runtime (the threads
// it starts); the others are the system's graphics and sound threads.
CPUTIMES ThreadTimes(HANDLE hProcess, DWORD nPid)
{
    CPUTIMES times;
    cHandle hSnap(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 te = {};
    te.dwSize = sizeof(te);
    for (BOOL b = Thread32First(hSnap.Get(), &te); b; b = Thread32Next(hSnap.Get(), &te)) {
        if (te.th32OwnerProcessID != nPid) {
            continue;
        }
        cHandle hThread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, te.th32ThreadID));
        FILETIME c, e, k, u;
        if (!hThread.Get() || !GetThreadTimes(hThread.Get(), &c, &e, &k, &u)) {
            continue;
        }
        const std::string strImage = ImageAt(hProcess, ThreadStart(hThread.Get()));
        const bool bGame = strImage.find("zantomir_game.exe") != std::string::npos ||
                           strImage.find("msvcrt.dll") != std::string::npos;
        (bGame ? times.game : times.system)[te.th32ThreadID] = FileTime(k) + FileTime(u);
    }
    return times;
}

// The time the threads of after used since before.
ULONGLONG Used(const std::map<DWORD, ULONGLONG>& before, const std::map<DWORD, ULONGLONG>& after)
{
    ULONGLONG n = 0;
    for (const auto& t : after) {
        auto it = before.find(t.first);
        n += t.second - (it == before.end() ? 0 : it->second);
    }
    return n;
}

bool FileHas(const std::string& strPath, const char* lpText)
{
    FILE* fp = fopen(strPath.c_str(), "rb");
    if (!fp) {
        return false;
    }
    std::string strAll;
    char sz[4096];
    for (size_t n; (n = fread(sz, 1, sizeof(sz), fp)) > 0;) {
        strAll.append(sz, n);
    }
    fclose(fp);
    return strAll.find(lpText) != std::string::npos;
}

bool WriteText(const std::string& strPath, const std::string& strText)
{
    FILE* fp = fopen(strPath.c_str(), "wb");
    bool bOk = fp && fwrite(strText.data(), 1, strText.size(), fp) == strText.size();
    return fp && fclose(fp) == 0 && bOk;
}

HWND GameWindow(DWORD nPid)
{
    HWND h = nullptr;
    while ((h = FindWindowExA(nullptr, h, "Zantomir", nullptr)) != nullptr) {
        DWORD n = 0;
        GetWindowThreadProcessId(h, &n);
        if (n == nPid && IsWindowVisible(h)) {
            return h;
        }
    }
    return nullptr;
}

// One mode: the game started on the copy playing the sample stage, measured
// once its frames run.
void RunMode(const std::string& strFolder, const BENCHMODE& m)
{
    std::string strIni = std::string(m.lpIni) + "ShowFps=1\nFreeStage=data\\stg4\\Sample.stg4\nExit\n";
    std::string strLog = strFolder + "\\Report_Game.txt";
    DeleteFileA(strLog.c_str());
    if (!WriteText(strFolder + "\\System.ini", strIni)) {
        printf("%-30s System.ini not written\n", m.lpName);
        return;
    }
    std::string strCmd = "\"" + strFolder + "\\Zantomir_Game.exe\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, strFolder.c_str(), &si, &pi)) {
        printf("%-30s the game did not start\n", m.lpName);
        return;
    }
    cHandle hProcess(pi.hProcess);
    cHandle hThread(pi.hThread);
    // The game runs frames while it is the active application.
    bool bRunning = false;
    for (int i = 0; i < 300 && !bRunning && WaitForSingleObject(hProcess.Get(), 100) == WAIT_TIMEOUT; i++) {
        if (HWND hWnd = GameWindow(pi.dwProcessId)) {
            SetForegroundWindow(hWnd);
        }
        bRunning = FileHas(strLog, "first frame");
    }
    if (!bRunning) {
        printf("%-30s no frames ran\n", m.lpName);
        TerminateProcess(hProcess.Get(), 1);
        return;
    }
    Sleep(2000);  // past the stage's loading
    CPUTIMES before = ThreadTimes(hProcess.Get(), pi.dwProcessId);
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t0);
    Sleep(MEASURE_MS);
    CPUTIMES after = ThreadTimes(hProcess.Get(), pi.dwProcessId);
    QueryPerformanceCounter(&t1);
    const double dWall = (double)(t1.QuadPart - t0.QuadPart) / f.QuadPart * 1e7;
    const double dGame = Used(before.game, after.game) * 100.0 / dWall;
    const double dSystem = Used(before.system, after.system) * 100.0 / dWall;
    printf("%-30s game threads %6.1f %% of a core (target %.0f %%, ratio %.2f)   system's graphics and sound "
           "threads %6.1f %%\n",
           m.lpName, dGame, TARGET_PERCENT, dGame / TARGET_PERCENT, dSystem);
    TerminateProcess(hProcess.Get(), 0);
    WaitForSingleObject(hProcess.Get(), 5000);
}

} // namespace

int main()
{
    char szExe[MAX_PATH], szFolder[MAX_PATH];
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    StripFileName(szExe);
    // The build's sample project, beside the benchmarks' folder.
    std::string strProject = std::string(szExe) + "..\\project";
    GetFullPathNameA("cpu_bench_project", MAX_PATH, szFolder, nullptr);
    DeleteTree(szFolder);
    if (!CopyTree(nullptr, szFolder, strProject.c_str())) {
        printf("the sample project %s could not be copied\n", strProject.c_str());
        return 1;
    }
    // The music off: without its playback library the game would ask first.
    SetDataVersion(DATA_VERSION, 0);
    cOption option;
    option.m_nBgm = FALSE;
    if (!option.Save((std::string(szFolder) + "\\user_data\\Option.dat").c_str())) {
        printf("the options could not be written\n");
        return 1;
    }
    SetDataVersion(DATA_VERSION, TRUE);
    for (const BENCHMODE& m : MODES) {
        RunMode(szFolder, m);
    }
    return 0;
}
