// The fades of the whole screen: a quarter sine walked a step a call.
#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "game/media/DDFadeModes.h"

#include <cmath>

namespace {

const double DEGREE = 0.017453292519943295;

struct FADEANGLES {
    double dOutDirect3D = 90.0;
    double dOutDirectDraw = 90.0;
    double dInDirect3D = 0.0;
    double dInDirectDraw = 0.0;
};
FADEANGLES s_Angles;

// One step: a fade out falls to 0 and ends there, a fade in rises to 90.
bool StepAngle(double& dAngle, double dStep, bool bOut)
{
    if (bOut) {
        if (dAngle > 0.0) {
            dAngle = std::max(0.0, dAngle - dStep);
            return false;
        }
        dAngle = 90.0;
        return true;
    }
    if (dAngle < 90.0) {
        dAngle = std::min(90.0, dAngle + dStep);
        return false;
    }
    dAngle = 0.0;
    return true;
}

bool Fade(bool bOut, PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
          const PALETTEENTRY* lpSource, BYTE bFinish)
{
    if (lpDTCon) {
        double& dAngle = bOut ? s_Angles.dOutDirect3D : s_Angles.dInDirect3D;
        if (bFinish) {
            dAngle = bOut ? 0.0 : 90.0;
        }
        int a = (int)(std::sin(dAngle * DEGREE) * 255.0);
        DWORD dwColor = (DWORD)(255 - a) << 24;
        if (!DDFadeQuadDirect3D(dwColor)) {
            return false;
        }
        return StepAngle(dAngle, dStep, bOut);
    }
    double& dAngle = bOut ? s_Angles.dOutDirectDraw : s_Angles.dInDirectDraw;
    bool bSave = dAngle == (bOut ? 90.0 : 0.0);
    if (bFinish) {
        dAngle = bOut ? 0.0 : 90.0;
    }
    int v = (int)(std::sin(dAngle * DEGREE) * 256.0);
    DDFadeScreenDirectDraw(lpPalette, nFirst, nLast, v, nRed, nGreen, nBlue, lpSource, bSave);
    return StepAngle(dAngle, dStep, bOut);
}

} // namespace

bool DDFadeOut(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
               const PALETTEENTRY* lpSource, BYTE bFinish)
{
    return Fade(true, lpPalette, nFirst, nLast, nRed, nGreen, nBlue, dStep, lpSource, bFinish);
}

bool DDFadeIn(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
              const PALETTEENTRY* lpSource, BYTE bFinish)
{
    return Fade(false, lpPalette, nFirst, nLast, nRed, nGreen, nBlue, dStep, lpSource, bFinish);
}
