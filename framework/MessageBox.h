// Message and error boxes of both programs.
#pragma once
#include "framework/Base.h"

// A box captioned "エラー" with the formatted text.
void ErrorBox(const char* lpFormat, ...) __attribute__((format(printf, 1, 2)));
