// The system report at the head of the log, and Windows-version queries.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

#include <thread>

struct CPUINFO {
    char szBrand[256];
    char szVendor[256];
    int nMMX;
    int nSSE;
    int nSSE2;
    int n3DNow;
    int n3DNowExt;
    double dClock;
};

BOOL WriteSystemReport();
// The report's text, its clock measured (a second's busy wait).
cString SystemReportText();

// The report of a program's start-up: its clock is measured on a worker
// while the program goes on opening its window; the log's lines meanwhile
// wait and follow the report, which keeps its place after the version line.
class cStartupReport {
public:
    cStartupReport() = default;
    cStartupReport(const cStartupReport&) = delete;
    cStartupReport& operator=(const cStartupReport&) = delete;
    // Waits for the report (it is in the log when this returns).
    ~cStartupReport() { Finish(); }
    void Start();
    void Finish();

private:
    std::thread m_Worker;
};
void GetOsName(char* lpName, int* lpMajor, int* lpMinor);
// The name for one set of version figures; GetOsName applies it to this system.
void FormatOsName(const OSVERSIONINFOA& vi, char* lpName, int* lpMajor, int* lpMinor);
BOOL IsWindowsVersion(int nMajor, int nMinor);
BOOL IsWindowsVersionOrLater(int nMajor, int nMinor);
void GetMemoryStatus(MEMORYSTATUS* lpStatus);
SIZE_T GetAvailPhysMemory();
void GetCpuInfo(CPUINFO* lpInfo);
double MeasureCpuClock();
DWORD GetDiskFree(const char* lpRoot);
// The figure the report prints for a number of free bytes.
DWORD ClampDiskFree(ULONGLONG nBytes);
