// The game's three fonts (small, menu, large), made at start-up from the
// built-in font table and drawn with by every screen.
#pragma once
#include "framework/Base.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDFont.h"

extern Font g_GameFonts[BUILTIN_FONT_COUNT];
