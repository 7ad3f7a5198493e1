#include "framework/Base.h"
#include "game/shell/PaletteVariant.h"

#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/ScopedHandle.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDContext.h"
#include "game/media/DDSurface.h"

#include <cstdio>
#include <cstring>

namespace {

const int COLOR_TABLE_SIZE = 65536;

// The whole table or nothing: a short or longer file is not the table.
bool ReadColorTable(const char* lpPath)
{
    cHandle hFile(CreateFileA(lpPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size = {};
    if (!hFile || !GetFileSizeEx(hFile.Get(), &size) || size.QuadPart != COLOR_TABLE_SIZE) {
        return false;
    }
    static BYTE s_byTable[COLOR_TABLE_SIZE];
    DWORD dwRead = 0;
    if (!ReadFile(hFile.Get(), s_byTable, COLOR_TABLE_SIZE, &dwRead, nullptr) || dwRead != COLOR_TABLE_SIZE) {
        return false;
    }
    memcpy(g_by8BitColorTable, s_byTable, COLOR_TABLE_SIZE);
    return true;
}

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
    if (!ReadColorTable(szPath)) {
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
