// Digit counts, padded number texts and in-place clamping.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

// Decimal digits of the value's magnitude, 1 to 10.
template <class T>
int CountDigits(T value)
{
    int n = 0;
    while (n < 10) {
        value = (T)(value / 10);
        n++;
        if (value == 0) {
            break;
        }
    }
    return n;
}

// The value with at least nWidth digits, blank-padded (or zero-padded with
// bZeroFill), a minus before the padding, a plus for non-negative values with
// bPlusSign.
template <class T>
void NumToStr(cString& strText, T value, int nWidth, BOOL bZeroFill, BOOL bPlusSign)
{
    int n = CountDigits<T>(value);
    if (nWidth != 0 && nWidth >= n) {
        n = nWidth;
    }
    // The magnitude in a wider type, so the most negative value has one too.
    long long m = (long long)value;
    if (m < 0) {
        m = -m;
    }
    std::string strDigits((size_t)n, '0');
    for (int i = n - 1; i >= 0; i--) {
        strDigits[(size_t)i] = (char)('0' + m % 10);
        m /= 10;
    }
    if (!bZeroFill) {
        for (size_t i = 0; i + 1 < strDigits.size() && strDigits[i] == '0'; i++) {
            strDigits[i] = ' ';
        }
    }
    if (value < 0) {
        strDigits = "-" + strDigits;
    } else if (bPlusSign) {
        strDigits = "+" + strDigits;
    }
    strText = strDigits;
}

template <class T>
void NumToStrZero(cString& strText, T value, int nWidth)
{
    NumToStr<T>(strText, value, nWidth, TRUE, FALSE);
}

// Below low becomes low, otherwise above high becomes high.
template <class T>
T Clamp(T& variable, T low, T high)
{
    if (variable < low) {
        variable = low;
    } else if (variable > high) {
        variable = high;
    }
    return variable;
}
