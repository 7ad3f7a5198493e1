#include "framework/Base.h"
#include "game/shell/PaletteVariant.h"

#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/ScopedHandle.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/media/DDSurface.h"

#include <cstdio>
#include <cstring>

namespace {


} // namespace

void ApplyPaletteVariant(PALETTEENTRY* lpPalette, int nVariant)
{
    if (nVariant < 12) {
        PALETTEENTRY src[256];
        memcpy(src, lpPalette, sizeof(src));
        int nShift = 16 * nVariant;
        if (nShift >= 0 && nShift <= 192) {
            DDRotatePalette(lpPalette, 16, 207, nShift, 0, src);
        }
        return;
    }
    int nFrom = 16 * (nVariant - 11);
    if (nFrom + 16 > 256) {
        return;
    }
    PALETTEENTRY block[16];
    memcpy(block, &lpPalette[nFrom], sizeof(block));
    for (int b = 0; b < 12; b++) {
        memcpy(&lpPalette[16 + 16 * b], block, sizeof(block));
    }
}

bool LoadPaletteVariant(int nVariant)
{
    if (lpDTCon || g_DD.nBpp != 8) {
        return true;
    }
    char szPath[MAX_PATH];
    snprintf(szPath, sizeof(szPath), "bmp\\hbt\\hbt%02d.dat", nVariant);
    if (!DDReadBlendTable(g_by8BitColorTable, szPath)) {
        ErrorBox("%s の読み込みに失敗！", szPath);
        return false;
    }
    if (!DDLoadPaletteFromFile(g_DD.Palette, g_BuiltinSurfaceTable[BUILTIN_PALETTE].szFile)) {
        WriteTrace("DDLoadPaletteFromFile失敗");
        return false;
    }
    ApplyPaletteVariant(g_DD.Palette, nVariant);
    if (g_DD.lpPalette) {
        g_DD.lpPalette->SetEntries(0, 0, 255, g_DD.Palette);
    }
    return true;
}
