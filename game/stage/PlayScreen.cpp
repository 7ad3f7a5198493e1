#include "framework/Base.h"
#include "game/stage/PlayScreen.h"
#include "game/actors/StageServices.h"

#include <cstring>

int HintX(const char* lpText)
{
    return 320 - 8 * (int)strlen(lpText ? lpText : "");
}

int GaugeFill(int nValue, int nMaximum, int nWidth)
{
    if (nMaximum <= 0 || nValue <= 0 || nWidth <= 0) {
        return 0;
    }
    const long long n = (long long)nValue * nWidth / nMaximum;
    return n > nWidth ? nWidth : (int)n;
}

cString LivesText(const char* lpLabel, int nLives)
{
    cString s;
    if (nLives == INFINITE_LIVES) {
        s.Format("%s-", lpLabel ? lpLabel : "");
    } else {
        s.Format("%s%d", lpLabel ? lpLabel : "", nLives);
    }
    return s;
}

BOOL IsStatusLow(int nValue, int nMaximum, int nThreshold, BOOL bPercent)
{
    if (!bPercent) {
        return nValue <= nThreshold;
    }
    if (nMaximum <= 0) {
        return TRUE;
    }
    return (double)nThreshold >= (double)nValue * 100.0 / nMaximum;
}
