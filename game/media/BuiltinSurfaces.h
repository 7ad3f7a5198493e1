// The game's own pictures and work surfaces: the built-in surface table with
// its records, the lists of entries each screen loads, and the font and
// digit-surface tables.
#pragma once
#include "framework/Base.h"
#include "game/media/DDFontInfo.h"
#include "game/media/DDSurface.h"

const int BUILTIN_SURFACE_COUNT = 72;
const int BUILTIN_FONT_COUNT = 3;

// Entries named by the start-up and the fonts.
enum eBuiltinSurface {
    BUILTIN_PALETTE = 0,
    BUILTIN_LOADING = 45,
    BUILTIN_WINDOW = 46,
    BUILTIN_SYMBOL = 51,
    BUILTIN_BACKGROUND_FIRST = 56,
    BUILTIN_BACKGROUND_COUNT = 8,
};

// Entries 56 to 63 are rewritten per stage; the rest stay as they are.
extern DDSURFACEINFO g_BuiltinSurfaceTable[BUILTIN_SURFACE_COUNT];
extern DDSURFACEDATA g_BuiltinSurfaces[BUILTIN_SURFACE_COUNT];

// Face names and cache modes are set once at start-up.
extern DDFONTINFO g_FontInfoTable[BUILTIN_FONT_COUNT];
extern DDSURFACEINFO g_DigitSurfaceTable[BUILTIN_FONT_COUNT];
extern DDSURFACEDATA g_DigitSurfaces[BUILTIN_FONT_COUNT];

// The game's picture surfaces and their creation records; the menu screens
// draw their pre-rendered list into the first one.
extern cSurfaceVector g_vPictureSurfaces;
extern cSurfaceInfoVector g_vPictureInfos;

// A list of the entries one screen loads, in loading order.
struct SURFACELIST {
    const int* lpIndices;
    int nCount;
};

extern const SURFACELIST g_StartupSurfaceList;     // after the loading picture is shown
extern const SURFACELIST g_StageSurfaceList;       // stage play entered from another screen
extern const SURFACELIST g_BackgroundSurfaceList;  // stage retry and set-up
extern const SURFACELIST g_ListScreenSurfaceList;  // stage-file, option, replay-list, stage-select
extern const SURFACELIST g_SystemMenuSurfaceList;
extern const SURFACELIST g_TitleSurfaceList;
extern const SURFACELIST g_WorldMapSurfaceList;

// Direct3D: lets the second record of each shared sheet draw the texture of
// the first. Does nothing under DirectDraw.
void LinkBuiltinSurfaces();
