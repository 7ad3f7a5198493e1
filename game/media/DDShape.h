// Frames, circles and pixels, built on the copies and fills.
#pragma once
#include "framework/Base.h"
#include "game/media/DDSurface.h"

// The points of the midpoint circle of radius nRadius around (nCX, nCY), eight
// per step in drawing order (points on the axes and diagonals come more than
// once, as they are drawn). Nothing for a radius below 1.
std::vector<POINT> DDCirclePoints(int nCX, int nCY, int nRadius);

// Frames and points; colours are palette numbers.
int DDDrawFrame(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nThickness, DWORD dwColor);
void DDBltFramed(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nThickness,
                 DWORD dwColor);
void DDDrawCircle(DDSURFACEDATA* lpDst, int nCX, int nCY, int nRadius, DWORD dwColor);
void DDDrawPixel(DDSURFACEDATA* lpDst, int x, int y, DWORD dwColor);
