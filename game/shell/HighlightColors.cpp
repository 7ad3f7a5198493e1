#include "framework/Base.h"
#include "game/shell/SceneManager.h"

#include "game/data/GameSystem.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"

#include <cstring>

HIGHLIGHTCOLOR g_HighlightColors[10] = {};

namespace {

// Nine pulsing levels (index 1-9), each rising or falling, and the phase of
// entry 9's colour.
struct PULSE {
    int nLevels[10];
    int bFalling[10];
    int nPhase;
    int nCalls;
};
PULSE s_Pulse = {};

DWORD Argb(int r, int g, int b)
{
    return 0xFF000000u | ((DWORD)r << 16) | ((DWORD)g << 8) | (DWORD)b;
}

void WriteEntries()
{
    const int* v = s_Pulse.nLevels;
    g_HighlightColors[1] = { Argb(v[1], v[1], v[1]), 7 };
    g_HighlightColors[2] = { Argb(v[2], v[2], v[2]), 10 };
    g_HighlightColors[3] = { Argb(v[3], 0, 0), 7 };
    g_HighlightColors[4] = { Argb(0, v[4], 0), 7 };
    g_HighlightColors[5] = { Argb(0, 0, v[5]), 7 };
    g_HighlightColors[6] = { Argb(v[6], v[6], 0), 7 };
    g_HighlightColors[7] = { Argb(v[7], 0, v[7] / 4), 7 };
    g_HighlightColors[8] = { Argb(v[8] / 4, 0, v[8]), 7 };
    const DWORD dwPhase[4] = { Argb(v[9], 0, 0), Argb(0, v[9], 0), Argb(0, 0, v[9]), Argb(v[9], v[9], 0) };
    g_HighlightColors[9] = { dwPhase[s_Pulse.nPhase & 3], 7 };
}

// A step that would reach either end is not taken; the level turns instead.
void StepLevels(int nStep)
{
    for (int i = 1; i <= 9; i++) {
        int& v = s_Pulse.nLevels[i];
        int& bFalling = s_Pulse.bFalling[i];
        int nNext = bFalling ? v - nStep : v + nStep;
        if (nNext >= 255 || nNext <= 0) {
            bFalling = !bFalling;
            if (i == 9 && !bFalling) {
                s_Pulse.nPhase = (s_Pulse.nPhase + 1) & 3;
            }
        } else {
            v = nNext;
        }
    }
}

// 8-bit DirectDraw: the eight groups of four entries 208-239 turn by one.
void RotatePaletteGroups()
{
    for (int g = 0; g < 8; g++) {
        PALETTEENTRY src[256];
        memcpy(src, g_DD.Palette, sizeof(src));
        DDRotatePalette(g_DD.Palette, 208 + 4 * g, 211 + 4 * g, 1, 0, src);
    }
    if (g_DD.lpPalette) {
        g_DD.lpPalette->SetEntries(0, 208, 32, &g_DD.Palette[208]);
    }
}

} // namespace

void ResetHighlightColors()
{
    s_Pulse = PULSE();
    for (HIGHLIGHTCOLOR& c : g_HighlightColors) {
        c = HIGHLIGHTCOLOR();
    }
}

int UpdateHighlightColors()
{
    if (lpDTCon) {
        WriteEntries();
        StepLevels(g_SystemData.m_nInvincibleEffectSpeed);
        return 1;
    }
    if (g_SystemData.m_bColourAnim256 && g_DD.nBpp == 8 && ++s_Pulse.nCalls % 6 == 0) {
        RotatePaletteGroups();
    }
    return 1;
}
