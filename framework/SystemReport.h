// The system report at the head of the log, and Windows-version queries.
#pragma once
#include "framework/Base.h"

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
