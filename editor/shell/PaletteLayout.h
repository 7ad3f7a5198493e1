// Where the six palette windows go when they have no stored places: beside
// the stage editor when the screen has room, otherwise where they hide the
// least of its map.
#pragma once
#include "framework/Base.h"

const int PALETTE_LAYOUT_COUNT = 6;

// The places of the six palettes (common block, character, item; stage
// block, character, item), each of the given outer size, for a main window
// at rcMain whose map is rcMap (screen coordinates) on the work area rcWork.
// The common and the stage palettes each stay together in a column or a row.
void LayOutPalettes(const RECT& rcMain, const RECT& rcMap, const RECT& rcWork, SIZE size,
                    RECT aPlaces[PALETTE_LAYOUT_COUNT]);
// The area of rcMap that the places cover, plus the area where two of them
// cover each other.
long long CoveredByPalettes(const RECT& rcMap, const RECT aPlaces[PALETTE_LAYOUT_COUNT]);
