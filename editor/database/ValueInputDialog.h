// The modal value input "値の入力": one number within a range, placed beside
// the control that asked for it.
#pragma once
#include "framework/Base.h"

class cControl;
class cWindow;

// TRUE after OK with the value in nValue; Cancel leaves it as it was.
BOOL InputValue(cWindow* lpOwner, cControl* lpBeside, const char* lpCaption, int& nValue, int nMin, int nMax);
