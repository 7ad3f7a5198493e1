// Colour values of the graphics layer: palette numbers turned into device
// colours, 16-bit DirectDraw pixels, and the display's pixel format.
#pragma once
#include "framework/Base.h"

// One channel of a pixel-format mask: each clear bit below the lowest set bit
// (within nBitCount bits) adds 1 to *lpShift; at that bit *lpMax becomes the
// mask shifted down to bit 0. *lpShift is added to, not replaced.
void DDScanChannelMask(DWORD dwMask, int nBitCount, int* lpShift, int* lpMax);

// Packs channel values that are already in their channels' ranges into a
// 16-bit pixel: each masked with its maximum and moved to its shift.
WORD DDPackChannels16(int nRed, int nGreen, int nBlue, int nRedShift, int nGreenShift, int nBlueShift,
                      int nRedMax, int nGreenMax, int nBlueMax);
