// The 8-bit mode's palette variants: a colour table and the base palette
// with its colour blocks turned or repeated.
#pragma once
#include "framework/Base.h"

// Below 12: entries 16-207 turned up by 16 x variant; from 12 on: the 16
// entries from 16 x (variant - 11) repeated into each of the twelve blocks.
void ApplyPaletteVariant(PALETTEENTRY* lpPalette, int nVariant);
// 8-bit DirectDraw only (true at once otherwise): reads
// "bmp\\hbt\\hbt%02d.dat" and the base palette, applies the variant and sets
// the palette; false after its message when a file cannot be read.
bool LoadPaletteVariant(int nVariant);
