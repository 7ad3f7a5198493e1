// The "#" escapes of message texts: #C<n> shows common variable n, #S<n> a
// stage variable, with the options after "_" (a minimum width, "P" for a plus
// sign, "Z" for zero padding) and an optional closing ".". Message texts are
// the author's: they are only ever copied as data.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include <string>

// Replaces the escapes of lpText in place with the variables' values (common
// and stage variables by their own numbers, 1..1000). An escape naming no
// variable of its vector is left as written.
void ExpandMessageVars(std::string& text, const cVector<int>& common, const cVector<int>& stage);
// The same with the running stage's variables.
void ExpandMessageVars(std::string& text);
// The shown form of one value: the digits of its magnitude, at least nWidth
// of them (spaces in front unless bZero), then a sign: "-" for a negative
// value, "+" for another when bPlus.
std::string FormatMessageValue(int nValue, int nWidth, BOOL bZero, BOOL bPlus);
