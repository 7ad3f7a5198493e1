// Numeric constants of the object code, fixed before start-up.
#pragma once

// The square root of 2 and its reciprocal, computed as 1.0 / sqrt(2.0) in
// double precision.
constexpr double SQRT2 = 1.4142135623730951;
constexpr double INV_SQRT2 = 1.0 / SQRT2;
