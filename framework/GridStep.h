// Moving a point toward a grid cell in small steps, and random ranges.
#pragma once
#include "framework/Base.h"

// Up to 10 sub-steps of 0.1 x speed along the major axis; TRUE when the
// truncated point has reached the target.
BOOL StepToward(double* lpX, double* lpY, int nTargetX, int nTargetY, double dSpeed);
// A random integer between a and b inclusive, in either order.
int RandomRange(int a, int b);
