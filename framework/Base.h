// The first header of every source file: the platform and the standard library.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <atomic>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

using std::string;

// Broken invariants of the program itself: stop a debug build at once.
#ifdef NDEBUG
#define CrashIf(cond) ((void)0)
#else
#define CrashIf(cond) do { if (cond) { __builtin_trap(); } } while (0)
#endif
