// The game's own pictures and work surfaces: the built-in surface table with
// its records, the lists of entries each screen loads, and the font and
// digit-surface tables.
#pragma once
#include "framework/Base.h"
#include "game/media/DDFontInfo.h"
#include "game/media/DDSurface.h"

// The entries of the built-in surface table, by number. Each row of the
// table names its entry: rows in another order make the same table, and an
// entry left out or given twice breaks the build. A "linked" entry is a second record of the picture before it (or
// of the one named): Direct3D draws it through that one's texture.
enum eBuiltinSurface {
    BUILTIN_PALETTE = 0,
    BUILTIN_DEBUG = 1,
    BUILTIN_BLOCK = 2,
    BUILTIN_BLOCK_LINKED = 3,
    // Character sheet i: BUILTIN_CHARA_FIRST + 2i, its mirrored copy after it.
    BUILTIN_CHARA_FIRST = 4,
    BUILTIN_CHARA_SHEETS = 8,
    BUILTIN_SHOT = 20,
    BUILTIN_SHOT_MIRROR = 21,
    // The copies of the character and shot sheets facing the other way, in
    // the same order (DirectDraw).
    BUILTIN_FACING_COPY_FIRST = 22,
    BUILTIN_ITEM = 40,
    BUILTIN_ITEM_LINKED = 41,
    BUILTIN_ITEM_MINI = 42,
    BUILTIN_MARK = 43,
    BUILTIN_MARK_LINKED = 44,
    BUILTIN_LOADING = 45,
    BUILTIN_WINDOW = 46,
    BUILTIN_STATUS_WINDOW = 47,
    BUILTIN_TITLE = 48,
    BUILTIN_GAME_MODE = 49,
    BUILTIN_ACCESSORY = 50,
    BUILTIN_SYMBOL = 51,
    BUILTIN_WORD = 52,
    BUILTIN_WORLD_CHIP = 53,
    BUILTIN_WORLD_EVENT = 54,
    BUILTIN_WORLD_BACK = 55,
    // The stage's 8 backgrounds, rewritten per stage.
    BUILTIN_BACKGROUND_FIRST = 56,
    BUILTIN_BACKGROUND_COUNT = 8,
    // The shot cells (a shot frame centred in 32 x 32), then the mirrored ones.
    BUILTIN_SHOT_CELLS = 64,
    BUILTIN_SHOT_CELLS_MIRROR = 65,
    BUILTIN_SIGHT_MASK = 66,
    BUILTIN_SIGHT_CIRCLE = 67,
    // The 640 x 480 work surface of the transitions and the world map.
    BUILTIN_WORK = 68,
    BUILTIN_WORK_LINKED = 69,
    BUILTIN_WORK_3D = 70,
    BUILTIN_RANGE_WORK = 71,
    BUILTIN_SURFACE_COUNT = 72,
};

const int BUILTIN_FONT_COUNT = 3;

// The backgrounds' entries are rewritten per stage; the rest stay as they are.
extern DDSURFACEINFO (&g_BuiltinSurfaceTable)[BUILTIN_SURFACE_COUNT];
extern DDSURFACEDATA g_BuiltinSurfaces[BUILTIN_SURFACE_COUNT];
// The loading screen's picture: entry 45 made once at start-up in a record
// of its own, so that it shows while the built-in surfaces load.
extern DDSURFACEDATA g_LoadingPicture;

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
