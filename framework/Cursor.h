// The system wait and arrow cursors.
#pragma once
#include "framework/Base.h"

void SetWaitCursor();
void SetArrowCursor();
