// Messages of the DD graphics layer that go beyond the log and the trace.
#pragma once
#include "framework/Base.h"

// A texture that cannot be created ends the game: the context's texture
// error text (when set), the error flag and WM_CLOSE.
void DDFailTextureCreation();
