// The call record of a stand-in library: one line per call.
#pragma once
#include <windows.h>
#include <cstdio>
#include <string>

static std::string s_strCalls;

static void Record(const char* lpFormat, ...)
{
    char sz[512];
    va_list ap;
    va_start(ap, lpFormat);
    vsnprintf(sz, sizeof(sz), lpFormat, ap);
    va_end(ap);
    s_strCalls += sz;
    s_strCalls += "\n";
}

extern "C" const char* WINAPI StandInCalls() { return s_strCalls.c_str(); }
extern "C" void WINAPI StandInClear() { s_strCalls.clear(); }
