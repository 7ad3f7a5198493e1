#include "framework/Base.h"
#include "game/media/DDShape.h"

std::vector<POINT> DDCirclePoints(int nCX, int nCY, int nRadius)
{
    std::vector<POINT> vPoints;
    if (nRadius < 1) {
        return vPoints;
    }
    int x = 0;
    int y = nRadius;
    int d = 3 - 2 * nRadius;
    while (x <= y) {
        const POINT aStep[8] = {
            {nCX + x, nCY + y}, {nCX - x, nCY + y}, {nCX + x, nCY - y}, {nCX - x, nCY - y},
            {nCX + y, nCY + x}, {nCX - y, nCY + x}, {nCX + y, nCY - x}, {nCX - y, nCY - x},
        };
        vPoints.insert(vPoints.end(), aStep, aStep + 8);
        if (d < 0) {
            d += 4 * x + 6;
        } else {
            d += 4 * (x - y) + 10;
            y -= 1;
        }
        x += 1;
    }
    return vPoints;
}
