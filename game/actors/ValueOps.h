// The assignment operators of the status operations and arrangements:
// 0 =, 1 +, 2 -, 3 × (saturating at the range end when the sign overflows),
// 4 ÷ and 5 remainder (a zero operand keeps the value), 6 percent (value ×
// operand × 0.01, halves away from zero); then the clamp to the range.
// Arithmetic wraps in 32 bits as replays expect, without undefined behaviour.
#pragma once
#include "framework/Base.h"

// Applies the operator in place and clamps; returns the value before the clamp.
int ApplyValueOp(int& nValue, int nOperand, int nOperator, int nMin, int nMax);
// The same on an 8-bit and a 16-bit value.
int ApplyValueOp8(char& cValue, int nOperand, int nOperator, int nMin, int nMax);
int ApplyValueOp16(short& sValue, int nOperand, int nOperator, int nMin, int nMax);
