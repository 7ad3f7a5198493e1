#include "framework/Base.h"
#include "game/media/DDSheetText.h"

#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"

#include <cstdarg>
#include <cstdio>

void DDDrawFpsSheetText(DDSURFACEDATA* lpSheet, int x, int y, const char* lpText)
{
    DDDrawSheetText(&BackBuffer, x, y, 8, 16, lpSheet, lpText);
}

// Rows 0-1 of the sheet hold the half-width katakana 0xA6-0xBF, rows 2-7 the
// characters 0x20-0x7F and rows 8-9 the katakana 0xC0-0xDD.
int DDDrawSheetText(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                    const char* lpText)
{
    DDBeginBatch(0);
    int nTop = y;
    int nOffset = 0;
    for (const unsigned char* p = (const unsigned char*)lpText; p && *p; p++) {
        unsigned char c = *p;
        if (c == '\n') {
            nTop += nCellH;
            nOffset = 0;
            continue;
        }
        int nColumn = c & 15;
        int nRow = (c >> 4) & 15;
        if (c >= 0xA6 && c <= 0xBF) {
            nRow -= 10;
        } else if (c >= 0xC0 && c <= 0xDD) {
            nRow -= 4;
        }
        DDBltFast(lpDst, x + nOffset, nTop, nCellW, nCellH, lpSheet, nColumn * nCellW, nRow * nCellH, 1);
        nOffset += nCellW;
        if (nOffset >= g_DD.nWidth) {
            nTop += nCellH;
            nOffset = 0;
        }
    }
    return DDEndBatch();
}

int DDDrawSheetTextF(DDSURFACEDATA* lpDst, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpSheet,
                     const char* lpFormat, ...)
{
    char szText[256];
    va_list ap;
    va_start(ap, lpFormat);
    vsnprintf(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    return DDDrawSheetText(lpDst, x, y, nCellW, nCellH, lpSheet, szText);
}
