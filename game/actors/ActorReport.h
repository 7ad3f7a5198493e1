// How actor code reports what goes wrong. Handlers run on the game thread,
// which must never open a box: the program's reporter hands the text to the
// window thread, a test's reporter records it.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

class cErrorReporter {
public:
    virtual ~cErrorReporter() {}
    // A message for the author (an error box in the program).
    virtual void Error(const char* lpText) = 0;
    // A message shown only while debug messages are on.
    virtual void Debug(const char* lpText) = 0;
};

// Writes the line to the log the first time its flag is seen clear, so a
// fault that repeats every frame leaves one line.
void LogOnce(bool& bLogged, const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));
