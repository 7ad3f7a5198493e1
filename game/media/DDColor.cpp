#include "framework/Base.h"
#include "game/media/DDColor.h"

void DDScanChannelMask(DWORD dwMask, int nBitCount, int* lpShift, int* lpMax)
{
    for (int nBit = 0; nBit < nBitCount && nBit < 32; nBit++) {
        if (dwMask & (1u << nBit)) {
            *lpMax = (int)(dwMask >> nBit);
            return;
        }
        *lpShift += 1;
    }
}

WORD DDPackChannels16(int nRed, int nGreen, int nBlue, int nRedShift, int nGreenShift, int nBlueShift,
                      int nRedMax, int nGreenMax, int nBlueMax)
{
    WORD wBlue = (WORD)((nBlue & nBlueMax) << nBlueShift);
    WORD wGreen = (WORD)((nGreen & nGreenMax) << nGreenShift);
    WORD wRed = (WORD)((nRed & nRedMax) << nRedShift);
    return (WORD)(wBlue | wGreen | wRed);
}
