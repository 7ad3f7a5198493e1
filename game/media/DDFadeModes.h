// The drawing-mode bodies behind the fades of DDEffects.h.
#pragma once
#include "framework/Base.h"
#include "game/media/DDBatch.h"
#include "game/media/DDContext.h"

// Direct3D: one quad of dwColor (ARGB) over the whole screen; false when the
// scene or a render target could not be set.
bool DDFadeQuadDirect3D(DWORD dwColor);
// DirectDraw: the screen (or in 8 bits the palette) blended toward the colour
// by nLevel (0 … 256); bSave first keeps the screen to blend from.
void DDFadeScreenDirectDraw(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nLevel, int nRed, int nGreen,
                            int nBlue, const PALETTEENTRY* lpSource, bool bSave);
