// Messages of the DD graphics layer that go beyond the log and the trace.
#pragma once
#include "framework/Base.h"

// An error box shown only while tracing is enabled.
void DDDebugErrorBox(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
// "メモリが不足しています！", the error flag and WM_CLOSE to the main window.
void DDOutOfMemory();
// A texture that cannot be created ends the game: the context's texture
// error text (when set), the error flag and WM_CLOSE.
void DDFailTextureCreation();
