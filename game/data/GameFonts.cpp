#include "framework/Base.h"
#include "game/data/GameFonts.h"

Font g_GameFonts[BUILTIN_FONT_COUNT];
