// Bitmap files written by hand for fixtures.
#pragma once
#include "framework/Base.h"

#include <functional>

// A 24-bit bottom-up BMP of the given size whose pixel (x, y) is
// pixel(x, y) = 0xRRGGBB, written by hand.
bool WriteBmp24(const char* lpPath, int nWidth, int nHeight, const std::function<DWORD(int, int)>& pixel);
