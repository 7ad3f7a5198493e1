// Outline shapes drawn point by point: the points of a circle.
#pragma once
#include "framework/Base.h"

// The points of the midpoint circle of radius nRadius around (nCX, nCY), eight
// per step in drawing order (points on the axes and diagonals come more than
// once, as they are drawn). Nothing for a radius below 1.
std::vector<POINT> DDCirclePoints(int nCX, int nCY, int nRadius);
