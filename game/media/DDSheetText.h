// Single-byte text copied cell by cell from a character sheet of 16 cells a
// row (the frame gate's FPS text).
#pragma once
#include "framework/Base.h"
#include "game/media/DDSurface.h"

int DDDrawSheetText(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                    const char* lpText);
int DDDrawSheetTextF(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                     const char* lpFormat, ...) __attribute__((format(printf, 7, 8)));

// The frame gate's FPS text: 8 x 16 cells of the sheet on the back buffer.
void DDDrawFpsSheetText(DDSURFACEDATA* lpSheet, int x, int y, const char* lpText);
