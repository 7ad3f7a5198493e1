#include "framework/Base.h"
#include "game/media/BuiltinSurfaces.h"

#include "game/media/DDContext.h"

// File, key, DirectDraw memory, Direct3D kind, linked, index map, optional,
// mirror width, mirror height, width, height.
DDSURFACEINFO g_BuiltinSurfaceTable[BUILTIN_SURFACE_COUNT] = {
    { "bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 },  // 0
    { "bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 1
    { "bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 2
    { "bmp\\Block.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 },  // 3 -> 2
    { "bmp\\Character1.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 4
    { "bmp\\Character1.bmp", 1, 0, 0, 1, 0, 0, 32, 0, 0, 0 },  // 5 -> 4
    { "bmp\\Character2.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 6
    { "bmp\\Character2.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 },  // 7 -> 6
    { "bmp\\Character3.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 8
    { "bmp\\Character3.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 },  // 9 -> 8
    { "bmp\\Character4.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 10
    { "bmp\\Character4.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 },  // 11 -> 10
    { "bmp\\Character5.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 12
    { "bmp\\Character5.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 },  // 13 -> 12
    { "bmp\\Character6.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 14
    { "bmp\\Character6.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 },  // 15 -> 14
    { "bmp\\Character7.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 16
    { "bmp\\Character7.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 },  // 17 -> 16
    { "bmp\\Character8.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 18
    { "bmp\\Character8.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 },  // 19 -> 18
    { "bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 20
    { "bmp\\Shot.bmp", 1, 0, 0, 1, 0, 0, 16, 0, 0, 0 },  // 21 -> 20
    { "bmp\\Character1.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 },  // 22 -> 4
    { "bmp\\Character1.bmp", 1, 1, 0, 1, 0, 0, 32, 0, 0, 0 },  // 23 -> 4
    { "bmp\\Character2.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 },  // 24 -> 6
    { "bmp\\Character2.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 },  // 25 -> 6
    { "bmp\\Character3.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 },  // 26 -> 8
    { "bmp\\Character3.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 },  // 27 -> 8
    { "bmp\\Character4.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 },  // 28 -> 10
    { "bmp\\Character4.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 },  // 29 -> 10
    { "bmp\\Character5.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 },  // 30 -> 12
    { "bmp\\Character5.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 },  // 31 -> 12
    { "bmp\\Character6.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 },  // 32 -> 14
    { "bmp\\Character6.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 },  // 33 -> 14
    { "bmp\\Character7.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 },  // 34 -> 16
    { "bmp\\Character7.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 },  // 35 -> 16
    { "bmp\\Character8.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 },  // 36 -> 18
    { "bmp\\Character8.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 },  // 37 -> 18
    { "bmp\\Shot.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 },  // 38 -> 20
    { "bmp\\Shot.bmp", 1, 1, 0, 1, 0, 0, 16, 0, 0, 0 },  // 39 -> 20
    { "bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 40
    { "bmp\\Item.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 },  // 41 -> 40
    { "bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 42
    { "bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 43
    { "bmp\\Mark.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 },  // 44 -> 43
    { "bmp\\Loading.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 45
    { "bmp\\Window.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 46
    { "bmp\\StatusWindow.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 47
    { "bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 48
    { "bmp\\GameMode.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 49
    { "bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 50
    { "bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 51
    { "bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 52
    { "bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },  // 53
    { "bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 },  // 54
    { "bmp\\WorldBack.bmp", 0, 1, 0, 0, 0, 1, 0, 0, 0, 0 },  // 55
    { "背景その1.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 56
    { "背景その2.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 57
    { "背景その3.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 58
    { "背景その4.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 59
    { "背景その5.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 60
    { "背景その6.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 61
    { "背景その7.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 62
    { "背景その8.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 },  // 63
    { "E", 1, 1, 0, 0, 0, 0, 0, 0, 256, 960 },  // 64
    { "E", 1, 1, 0, 0, 0, 0, 0, 0, 256, 960 },  // 65
    { "E", 1, 1, 0, 0, 0, 0, 0, 0, 640, 480 },  // 66
    { "E", 0, 1, 0, 0, 0, 0, 0, 0, 640, 480 },  // 67
    { "E", 1, 0, 0, 0, 0, 0, 0, 0, 640, 480 },  // 68
    { "E", 1, 1, 0, 1, 0, 0, 0, 0, 640, 480 },  // 69 -> 68
    { "E", 1, 0, 2, 0, 0, 0, 0, 0, 1024, 1024 },  // 70
    { "E", 1, 1, 1, 0, 0, 0, 0, 0, 1024, 1024 },  // 71
};

DDSURFACEDATA g_BuiltinSurfaces[BUILTIN_SURFACE_COUNT];
cSurfaceVector g_vPictureSurfaces;
cSurfaceInfoVector g_vPictureInfos;

DDFONTINFO g_FontInfoTable[BUILTIN_FONT_COUNT] = {
    { "ＭＳ ゴシック", 0, 10, 10, 10, 241, BUILTIN_WINDOW, 1, 240, BUILTIN_SYMBOL, 2 },
    { "ＭＳ ゴシック", 0, 16, 16, 16, 241, BUILTIN_WINDOW, 1, 240, BUILTIN_SYMBOL, 2 },
    { "ＭＳ ゴシック", 0, 30, 32, 32, 241, BUILTIN_WINDOW, 1, 240, BUILTIN_SYMBOL, 0 },
};

DDSURFACEINFO g_DigitSurfaceTable[BUILTIN_FONT_COUNT] = {
    { "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
};

DDSURFACEDATA g_DigitSurfaces[BUILTIN_FONT_COUNT];

namespace {

const int g_StartupIndices[] = { 1, 51, 45 };
const int g_StageIndices[] = {
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 50, 52,
    56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
};
const int g_BackgroundIndices[] = { 56, 57, 58, 59, 60, 61, 62, 63 };
const int g_ListScreenIndices[] = { 50, 46 };
const int g_SystemMenuIndices[] = { 46, 50 };
const int g_TitleIndices[] = { 48, 49, 50, 46 };
const int g_WorldMapIndices[] = { 55, 53, 54, 50, 46, 68 };

template <size_t N>
constexpr SURFACELIST MakeList(const int (&indices)[N])
{
    return SURFACELIST{ indices, (int)N };
}

// {record, the record whose texture it draws}.
const int g_BuiltinLinkTable[][2] = {
    { 3, 2 }, { 5, 4 }, { 7, 6 }, { 9, 8 }, { 11, 10 }, { 13, 12 }, { 15, 14 }, { 17, 16 }, { 19, 18 }, { 21, 20 },
    { 22, 4 }, { 23, 4 }, { 24, 6 }, { 25, 6 }, { 26, 8 }, { 27, 8 }, { 28, 10 }, { 29, 10 }, { 30, 12 },
    { 31, 12 }, { 32, 14 }, { 33, 14 }, { 34, 16 }, { 35, 16 }, { 36, 18 }, { 37, 18 }, { 38, 20 }, { 39, 20 },
    { 41, 40 }, { 44, 43 }, { 69, 68 },
};

} // namespace

const SURFACELIST g_StartupSurfaceList = MakeList(g_StartupIndices);
const SURFACELIST g_StageSurfaceList = MakeList(g_StageIndices);
const SURFACELIST g_BackgroundSurfaceList = MakeList(g_BackgroundIndices);
const SURFACELIST g_ListScreenSurfaceList = MakeList(g_ListScreenIndices);
const SURFACELIST g_SystemMenuSurfaceList = MakeList(g_SystemMenuIndices);
const SURFACELIST g_TitleSurfaceList = MakeList(g_TitleIndices);
const SURFACELIST g_WorldMapSurfaceList = MakeList(g_WorldMapIndices);

void LinkBuiltinSurfaces()
{
    if (!lpDTCon) {
        return;
    }
    for (const auto& link : g_BuiltinLinkTable) {
        g_BuiltinSurfaces[link[0]].lpLink = &g_BuiltinSurfaces[link[1]];
    }
}
