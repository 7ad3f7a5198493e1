// The editor's check of a code-execution line before its dialog accepts it.
// It runs the language the game runs, over one scratch value in place of the
// game's statuses and variables: keywords must be known, constants must be
// plain decimals, and division is not performed.
#pragma once
#include "framework/Base.h"

class cEdSystem;

// Where the checker's messages go (the program: error boxes).
class cCodeCheckSink {
public:
    virtual ~cCodeCheckSink() {}
    virtual void Error(const char* lpText) = 0;
    virtual void Debug(const char* lpText) = 0;
};

// TRUE when the line passes; otherwise every fault met has been reported.
// bOldReduction selects the reduction of versions 7.51 and earlier.
BOOL CheckCodeWith(const char* lpText, BOOL bOldReduction, cCodeCheckSink& sink);
// The same with error boxes and the project's switch.
BOOL CheckCode(const char* lpText, const cEdSystem& system);
