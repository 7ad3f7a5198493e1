#include "framework/Base.h"
#include "framework/GridStep.h"

BOOL StepToward(double* lpX, double* lpY, int nTargetX, int nTargetY, double dSpeed)
{
    int dx = nTargetX - (int)*lpX;
    int dy = nTargetY - (int)*lpY;
    double sx = dx >= 0 ? 0.1 * dSpeed : -0.1 * dSpeed;
    double sy = dy >= 0 ? 0.1 * dSpeed : -0.1 * dSpeed;
    int ax = abs(dx);
    int ay = abs(dy);
    int nMajor = ax > ay ? ax : ay;
    int nMinor = ax > ay ? ay : ax;
    double* lpMajor = ax > ay ? lpX : lpY;
    double* lpMinor = ax > ay ? lpY : lpX;
    double sMajor = ax > ay ? sx : sy;
    double sMinor = ax > ay ? sy : sx;
    int err = nMajor / 2;
    for (int i = 0; i < 10; i++) {
        err += nMinor;
        if (err >= nMajor) {
            *lpMinor += sMinor;
            err -= nMajor;
        }
        *lpMajor += sMajor;
        if ((int)*lpX == nTargetX && (int)*lpY == nTargetY) {
            return TRUE;
        }
    }
    return FALSE;
}

int RandomRange(int a, int b)
{
    int nLow = a < b ? a : b;
    int nHigh = a < b ? b : a;
    return nLow + rand() % (nHigh - nLow + 1);
}
