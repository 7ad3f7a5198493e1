// A real mouse click, as the user gives one (SendInput).
#pragma once
#include "framework/Base.h"

// The cursor put at the screen point, then the left button pressed and
// released there.
void ClickAt(int x, int y);
