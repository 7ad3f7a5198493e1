#include "framework/Base.h"
#include "framework/SystemReport.h"
#include "framework/Log.h"
#include "framework/String.h"

#include <cpuid.h>
#include <system_error>
#include <x86intrin.h>

namespace {
const double MEGABYTE = 1.0 / 1048576.0;

OSVERSIONINFOA QueryVersion()
{
    OSVERSIONINFOA vi;
    memset(&vi, 0, sizeof(vi));
    vi.dwOSVersionInfoSize = sizeof(vi);
    GetVersionExA(&vi);
    return vi;
}

const char* NtName(DWORD nMajor, DWORD nMinor)
{
    static const struct { DWORD nMajor, nMinor; const char* lpName; } s_Names[] = {
        { 5, 0, "Windows 2000" },
        { 5, 1, "Windows XP" },
        { 5, 2, "Windows XP Professional x64 Edition ?" },
        { 6, 0, "Windows Vista" },
        { 6, 1, "Windows 7" },
        { 6, 2, "Windows 8.0？" },
        { 6, 3, "Windows 8.1？" },
    };
    for (const auto& n : s_Names) {
        if (n.nMajor == nMajor && n.nMinor == nMinor) {
            return n.lpName;
        }
    }
    return nullptr;
}
} // namespace

void FormatOsName(const OSVERSIONINFOA& vi, char* lpName, int* lpMajor, int* lpMinor)
{
    char szName[256];
    int nMajor = (int)vi.dwMajorVersion;
    int nMinor = (int)vi.dwMinorVersion;
    snprintf(szName, sizeof(szName), "Windows ？ (%d.%d)", nMajor, nMinor);
    if (vi.dwPlatformId == 0) {
        strcpy(szName, "Windows 3.1");
        nMajor = 1;
        nMinor = 0;
    } else if (vi.dwPlatformId == 1) {
        const char* lp = nMinor == 0 ? "Windows 95" : nMinor == 10 ? "Windows 98"
                       : nMinor == 90 ? "Windows Me" : nullptr;
        if (lp) {
            strcpy(szName, lp);
            nMajor = 1;
        }
    } else if (vi.dwPlatformId == 2) {
        const char* lp = NtName(vi.dwMajorVersion, vi.dwMinorVersion);
        if (vi.dwMajorVersion == 3) {
            strcpy(szName, "Windows NT 3.51");
        } else if (vi.dwMajorVersion == 4) {
            strcpy(szName, "Windows NT 4.0");
        } else if (lp) {
            strcpy(szName, lp);
        } else if (vi.dwMajorVersion == 6) {
            snprintf(szName, sizeof(szName), "Windows 8.X？ (%d,%d)", nMajor, nMinor);
        } else if (vi.dwMajorVersion == 10) {
            snprintf(szName, sizeof(szName), "Windows 10.%d？", nMinor);
        }
    }
    if (lpName) {
        // The name buffers of the callers are 256 bytes.
        snprintf(lpName, 256, "%s %s PID %d Build %d", szName, vi.szCSDVersion,
                 (int)vi.dwPlatformId, (int)vi.dwBuildNumber);
    }
    if (lpMajor) {
        *lpMajor = nMajor;
    }
    if (lpMinor) {
        *lpMinor = nMinor;
    }
}

void GetOsName(char* lpName, int* lpMajor, int* lpMinor)
{
    FormatOsName(QueryVersion(), lpName, lpMajor, lpMinor);
}

BOOL IsWindowsVersion(int nMajor, int nMinor)
{
    int a = 0, b = 0;
    GetOsName(nullptr, &a, &b);
    return a == nMajor && b == nMinor;
}

BOOL IsWindowsVersionOrLater(int nMajor, int nMinor)
{
    int a = 0, b = 0;
    GetOsName(nullptr, &a, &b);
    return a > nMajor || (a == nMajor && b >= nMinor);
}

void GetMemoryStatus(MEMORYSTATUS* lpStatus)
{
    lpStatus->dwLength = sizeof(MEMORYSTATUS);
    GlobalMemoryStatus(lpStatus);
}

SIZE_T GetAvailPhysMemory()
{
    MEMORYSTATUS ms;
    GetMemoryStatus(&ms);
    return ms.dwAvailPhys;
}

double MeasureCpuClock()
{
    LARGE_INTEGER t0, t1, t2, f;
    QueryPerformanceCounter(&t0);
    QueryPerformanceCounter(&t1);
    unsigned long long c0 = __rdtsc();
    DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < 1000) {
    }
    QueryPerformanceCounter(&t2);
    unsigned long long c1 = __rdtsc();
    QueryPerformanceFrequency(&f);
    double dSeconds = (double)(t2.QuadPart - 2 * t1.QuadPart + t0.QuadPart) / (double)f.QuadPart;
    return dSeconds > 0 ? (double)(c1 - c0) / dSeconds : 0.0;
}

void GetCpuInfo(CPUINFO* lpInfo)
{
    memset(lpInfo, 0, sizeof(*lpInfo));
    unsigned int a, b, c, d;
    // __get_cpuid_max reports 0 where CPUID itself is missing.
    if (__get_cpuid_max(0, nullptr) >= 1) {
        __cpuid(0, a, b, c, d);
        memcpy(lpInfo->szVendor, &b, 4);
        memcpy(lpInfo->szVendor + 4, &d, 4);
        memcpy(lpInfo->szVendor + 8, &c, 4);
        __cpuid(1, a, b, c, d);
        lpInfo->nMMX = (d >> 23) & 1;
        lpInfo->nSSE = (d >> 25) & 1;
        lpInfo->nSSE2 = (d >> 26) & 1;
        unsigned int nExt = __get_cpuid_max(0x80000000, nullptr);
        if (nExt >= 0x80000001) {
            __cpuid(0x80000001, a, b, c, d);
            lpInfo->n3DNow = (d >> 31) & 1;
            lpInfo->n3DNowExt = (d >> 30) & 1;
        }
        if (nExt >= 0x80000004) {
            unsigned int regs[12];
            for (unsigned int i = 0; i < 3; i++) {
                __cpuid(0x80000002 + i, regs[i * 4], regs[i * 4 + 1], regs[i * 4 + 2], regs[i * 4 + 3]);
            }
            memcpy(lpInfo->szBrand, regs, 48);
            lpInfo->szBrand[48] = 0;
        }
    }
    lpInfo->dClock = MeasureCpuClock();
}

DWORD ClampDiskFree(ULONGLONG nBytes)
{
    return nBytes > 2147483647ULL ? 2147483647UL : (DWORD)nBytes;
}

DWORD GetDiskFree(const char* lpRoot)
{
    typedef BOOL (WINAPI* LPGETDISKFREE)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    HMODULE hKernel = GetModuleHandleA("kernel32.dll");
    LPGETDISKFREE lpFunc = hKernel ? (LPGETDISKFREE)(void*)GetProcAddress(hKernel, "GetDiskFreeSpaceExA") : nullptr;
    if (!lpFunc) {
        return 0;
    }
    ULARGE_INTEGER nAvail, nTotal, nFree;
    if (!lpFunc(lpRoot, &nAvail, &nTotal, &nFree)) {
        return 0;
    }
    return ClampDiskFree(nAvail.QuadPart);
}

BOOL WriteSystemReport()
{
    return AppendLogText(SystemReportText().GetStr());
}

void cStartupReport::Start()
{
    if (m_Worker.joinable()) {
        return;
    }
    HoldLogLines();
    try {
        m_Worker = std::thread([]() { ReleaseLogLines(SystemReportText().GetStr()); });
    } catch (const std::system_error&) {
        // No thread to be had: measured here, as the program waits.
        ReleaseLogLines(SystemReportText().GetStr());
    }
}

void cStartupReport::Finish()
{
    if (m_Worker.joinable()) {
        m_Worker.join();
    }
}

cString SystemReportText()
{
    char szOs[256];
    GetOsName(szOs, nullptr, nullptr);
    CPUINFO cpu;
    GetCpuInfo(&cpu);
    MEMORYSTATUS ms;
    GetMemoryStatus(&ms);
    LOGFONTA lf;
    memset(&lf, 0, sizeof(lf));
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);

    cString strFont;
    strFont.Format("System Font : %s (%d,%d) %u\n", lf.lfFaceName, (int)lf.lfWidth, (int)lf.lfHeight,
                   (unsigned)lf.lfPitchAndFamily);

    cString strReport;
    strReport.Format("OS : %s\n", szOs);
    strReport.AppendFormat("CPU : %s %s %d\n", cpu.szVendor, cpu.szBrand, (int)(cpu.dClock * 1e-6));
    strReport.AppendFormat("Mem Total : %.3fMB\n", ms.dwTotalPhys * MEGABYTE);
    strReport.AppendFormat("Mem Free : %3.fMB\n", ms.dwAvailPhys * MEGABYTE);
    strReport.AppendFormat("Vir Total : %.3fMB\n", ms.dwTotalVirtual * MEGABYTE);
    strReport.AppendFormat("Vir Free : %3.fMB\n", ms.dwAvailVirtual * MEGABYTE);
    strReport.AppendFormat("HD Free : %3.fMB\n", GetDiskFree(nullptr) * MEGABYTE);
    strReport.AppendFormat("Display : (%d,%d)\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    strReport += strFont;
    return strReport;
}
