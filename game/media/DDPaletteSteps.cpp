#include "framework/Base.h"
#include "game/media/DDEffects.h"

namespace {

int Clamp(int n, int nLow, int nHigh)
{
    return std::max(nLow, std::min(n, nHigh));
}

} // namespace

void DDBlendPalette(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nLevel, int nRed, int nGreen, int nBlue,
                    const PALETTEENTRY* lpSource)
{
    nFirst = Clamp(nFirst, 0, 255);
    nLast = Clamp(nLast, 0, 255);
    nLevel = Clamp(nLevel, 0, 256);
    const int nTarget[3] = { (BYTE)nRed, (BYTE)nGreen, (BYTE)nBlue };
    for (int i = nFirst; i <= nLast; i++) {
        const PALETTEENTRY& s = lpSource[i];
        const int nSource[3] = { s.peRed, s.peGreen, s.peBlue };
        BYTE out[3];
        for (int c = 0; c < 3; c++) {
            out[c] = (BYTE)((nTarget[c] * (256 - nLevel) + nLevel * nSource[c]) >> 8);
        }
        lpPalette[i] = PALETTEENTRY{ out[0], out[1], out[2], PC_RESERVED };
    }
}

void DDRotatePalette(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nCount, int nDirection,
                     const PALETTEENTRY* lpSource)
{
    if (g_DD.nBpp == 24) {
        return;
    }
    memmove(lpPalette, lpSource, 256 * sizeof(PALETTEENTRY));
    nFirst = Clamp(nFirst, 0, 255);
    nLast = Clamp(nLast, nFirst, 255);
    nCount = Clamp(nCount, 0, nLast - nFirst + 1);
    if (nDirection == 0) {
        for (int i = nFirst; i <= nLast - nCount; i++) {
            lpPalette[i + nCount] = lpSource[i];
        }
        for (int k = 0; k < nCount; k++) {
            lpPalette[nFirst + k] = lpSource[nLast - nCount + 1 + k];
        }
    } else if (nDirection == 1) {
        for (int i = nFirst; i <= nLast - nCount; i++) {
            lpPalette[i] = lpSource[i + nCount];
        }
        for (int k = 0; k < nCount; k++) {
            lpPalette[nLast - nCount + 1 + k] = lpSource[nFirst + k];
        }
    }
}
