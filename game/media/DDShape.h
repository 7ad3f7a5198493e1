// Frames, circles and pixels, built on the copies and fills.
#pragma once
#include "framework/Base.h"
#include "game/media/DDSurface.h"

// Visits the points of the midpoint circle of radius nRadius around (nCX, nCY),
// eight per step in drawing order (points on the axes and diagonals come more
// than once, as they are drawn). Nothing for a radius below 1.
template <class VisitFn>
void DDForEachCirclePoint(int nCX, int nCY, int nRadius, VisitFn Visit)
{
    if (nRadius < 1) {
        return;
    }
    int x = 0;
    int y = nRadius;
    int d = 3 - 2 * nRadius;
    while (x <= y) {
        Visit(nCX + x, nCY + y);
        Visit(nCX - x, nCY + y);
        Visit(nCX + x, nCY - y);
        Visit(nCX - x, nCY - y);
        Visit(nCX + y, nCY + x);
        Visit(nCX - y, nCY + x);
        Visit(nCX + y, nCY - x);
        Visit(nCX - y, nCY - x);
        if (d < 0) {
            d += 4 * x + 6;
        } else {
            d += 4 * (x - y) + 10;
            y -= 1;
        }
        x += 1;
    }
}
// The same points collected.
std::vector<POINT> DDCirclePoints(int nCX, int nCY, int nRadius);

// Frames and points; colours are palette numbers.
int DDDrawFrame(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nThickness, DWORD dwColor);
void DDBltFramed(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nThickness,
                 DWORD dwColor);
void DDDrawCircle(DDSURFACEDATA* lpDst, int nCX, int nCY, int nRadius, DWORD dwColor);
void DDDrawPixel(DDSURFACEDATA* lpDst, int x, int y, DWORD dwColor);
