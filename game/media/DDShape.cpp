#include "framework/Base.h"
#include "game/media/DDShape.h"

#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDLock.h"

std::vector<POINT> DDCirclePoints(int nCX, int nCY, int nRadius)
{
    std::vector<POINT> vPoints;
    DDForEachCirclePoint(nCX, nCY, nRadius, [&](int x, int y) { vPoints.push_back({x, y}); });
    return vPoints;
}

namespace {

// One point of an outline, when it lies inside the surface.
void DrawPoint(DDSURFACEDATA* lpDst, int x, int y, DWORD dwColor)
{
    if (!lpDst || x < 0 || y < 0 || x >= lpDst->nWidth || y >= lpDst->nHeight) {
        return;
    }
    if (lpDTCon) {
        DDFillRect(lpDst, x, y, 1, 1, dwColor);
        return;
    }
    if (!lpDst->lpDD || !lpDst->lpDD->lpSurface) {
        return;
    }
    RECT rc = {x, y, x + 1, y + 1};
    DDBLTFX fx = {};
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = PalNumToRGB(dwColor);
    lpDst->lpDD->lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

} // namespace

int DDDrawFrame(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nThickness, DWORD dwColor)
{
    DDBeginFillBatch();
    DDFillRect(lpDst, x, y, nWidth, nThickness, dwColor);
    DDFillRect(lpDst, x, y + nHeight - nThickness, nWidth, nThickness, dwColor);
    DDFillRect(lpDst, x, y, nThickness, nHeight, dwColor);
    DDFillRect(lpDst, x + nWidth - nThickness, y, nThickness, nHeight, dwColor);
    return DDEndFillBatch();
}

void DDBltFramed(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int nThickness,
                 DWORD dwColor)
{
    DDBltFast(lpDst, x, y, nWidth, nHeight, lpSrc, 0, 0, 1);
    DDDrawFrame(lpDst, x - nThickness, y - nThickness, nWidth + 2 * nThickness, nHeight + 2 * nThickness,
                nThickness, dwColor);
}

void DDDrawCircle(DDSURFACEDATA* lpDst, int nCX, int nCY, int nRadius, DWORD dwColor)
{
    DDForEachCirclePoint(nCX, nCY, nRadius, [&](int x, int y) { DrawPoint(lpDst, x, y, dwColor); });
}

void DDDrawPixel(DDSURFACEDATA* lpDst, int x, int y, DWORD dwColor)
{
    DrawPoint(lpDst, x, y, dwColor);
}
