#include "framework/Base.h"
#include "game/media/BuiltinSurfaces.h"

#include "game/media/DDContext.h"

namespace {

// One row of the table: the entry it stands for, then its record: file,
// key, DirectDraw memory, Direct3D kind, linked, index map, optional, mirror
// width, mirror height, width, height.
struct cBuiltinRow {
    int n;
    DDSURFACEINFO info;
};

constexpr cBuiltinRow s_Rows[] = {
    { BUILTIN_PALETTE, { "bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_DEBUG, { "bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_BLOCK, { "bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_BLOCK_LINKED, { "bmp\\Block.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 0, { "bmp\\Character1.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 1, { "bmp\\Character1.bmp", 1, 0, 0, 1, 0, 0, 32, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 2, { "bmp\\Character2.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 3, { "bmp\\Character2.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 4, { "bmp\\Character3.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 5, { "bmp\\Character3.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 6, { "bmp\\Character4.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 7, { "bmp\\Character4.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 8, { "bmp\\Character5.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 9, { "bmp\\Character5.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 10, { "bmp\\Character6.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 11, { "bmp\\Character6.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 12, { "bmp\\Character7.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 13, { "bmp\\Character7.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 14, { "bmp\\Character8.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_CHARA_FIRST + 15, { "bmp\\Character8.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_SHOT, { "bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_SHOT_MIRROR, { "bmp\\Shot.bmp", 1, 0, 0, 1, 0, 0, 16, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 0, { "bmp\\Character1.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 1, { "bmp\\Character1.bmp", 1, 1, 0, 1, 0, 0, 32, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 2, { "bmp\\Character2.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 3, { "bmp\\Character2.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 4, { "bmp\\Character3.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 5, { "bmp\\Character3.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 6, { "bmp\\Character4.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 7, { "bmp\\Character4.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 8, { "bmp\\Character5.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 9, { "bmp\\Character5.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 10, { "bmp\\Character6.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 11, { "bmp\\Character6.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 12, { "bmp\\Character7.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 13, { "bmp\\Character7.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 14, { "bmp\\Character8.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 15, { "bmp\\Character8.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 16, { "bmp\\Shot.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_FACING_COPY_FIRST + 17, { "bmp\\Shot.bmp", 1, 1, 0, 1, 0, 0, 16, 0, 0, 0 } },
    { BUILTIN_ITEM, { "bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_ITEM_LINKED, { "bmp\\Item.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_ITEM_MINI, { "bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_MARK, { "bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_MARK_LINKED, { "bmp\\Mark.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_LOADING, { "bmp\\Loading.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_WINDOW, { "bmp\\Window.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_STATUS_WINDOW, { "bmp\\StatusWindow.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_TITLE, { "bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_GAME_MODE, { "bmp\\GameMode.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_ACCESSORY, { "bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_SYMBOL, { "bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_WORD, { "bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_WORLD_CHIP, { "bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_WORLD_EVENT, { "bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
    { BUILTIN_WORLD_BACK, { "bmp\\WorldBack.bmp", 0, 1, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_BACKGROUND_FIRST + 0, { "背景その1.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_BACKGROUND_FIRST + 1, { "背景その2.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_BACKGROUND_FIRST + 2, { "背景その3.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_BACKGROUND_FIRST + 3, { "背景その4.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_BACKGROUND_FIRST + 4, { "背景その5.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_BACKGROUND_FIRST + 5, { "背景その6.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_BACKGROUND_FIRST + 6, { "背景その7.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_BACKGROUND_FIRST + 7, { "背景その8.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0 } },
    { BUILTIN_SHOT_CELLS, { "E", 1, 1, 0, 0, 0, 0, 0, 0, 256, 960 } },
    { BUILTIN_SHOT_CELLS_MIRROR, { "E", 1, 1, 0, 0, 0, 0, 0, 0, 256, 960 } },
    { BUILTIN_SIGHT_MASK, { "E", 1, 1, 0, 0, 0, 0, 0, 0, 640, 480 } },
    { BUILTIN_SIGHT_CIRCLE, { "E", 0, 1, 0, 0, 0, 0, 0, 0, 640, 480 } },
    { BUILTIN_WORK, { "E", 1, 0, 0, 0, 0, 0, 0, 0, 640, 480 } },
    { BUILTIN_WORK_LINKED, { "E", 1, 1, 0, 1, 0, 0, 0, 0, 640, 480 } },
    { BUILTIN_WORK_3D, { "E", 1, 0, 2, 0, 0, 0, 0, 0, 1024, 1024 } },
    { BUILTIN_RANGE_WORK, { "E", 1, 1, 1, 0, 0, 0, 0, 0, 1024, 1024 } },
};

// TRUE when every entry has exactly one row.
constexpr bool EachEntryOnce()
{
    int nSeen[BUILTIN_SURFACE_COUNT] = {};
    for (const cBuiltinRow& row : s_Rows) {
        if (row.n < 0 || row.n >= BUILTIN_SURFACE_COUNT || nSeen[row.n]++) {
            return false;
        }
    }
    return sizeof(s_Rows) / sizeof(s_Rows[0]) == BUILTIN_SURFACE_COUNT;
}
static_assert(EachEntryOnce(), "the built-in surface table has one row for every entry");

struct cBuiltinTable {
    DDSURFACEINFO a[BUILTIN_SURFACE_COUNT];
};

constexpr cBuiltinTable MakeTable()
{
    cBuiltinTable t = {};
    for (const cBuiltinRow& row : s_Rows) {
        t.a[row.n] = row.info;
    }
    return t;
}

// Made when the program is built: each record at its entry's number.
cBuiltinTable s_Table = MakeTable();

} // namespace

DDSURFACEINFO (&g_BuiltinSurfaceTable)[BUILTIN_SURFACE_COUNT] = s_Table.a;

DDSURFACEDATA g_BuiltinSurfaces[BUILTIN_SURFACE_COUNT];
DDSURFACEDATA g_LoadingPicture;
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

const int g_StartupIndices[] = { BUILTIN_DEBUG, BUILTIN_SYMBOL, BUILTIN_LOADING };
const int g_StageIndices[] = {
    BUILTIN_BLOCK, BUILTIN_BLOCK_LINKED, BUILTIN_CHARA_FIRST + 0, BUILTIN_CHARA_FIRST + 1, BUILTIN_CHARA_FIRST + 2,
    BUILTIN_CHARA_FIRST + 3, BUILTIN_CHARA_FIRST + 4, BUILTIN_CHARA_FIRST + 5, BUILTIN_CHARA_FIRST + 6,
    BUILTIN_CHARA_FIRST + 7, BUILTIN_CHARA_FIRST + 8, BUILTIN_CHARA_FIRST + 9, BUILTIN_CHARA_FIRST + 10,
    BUILTIN_CHARA_FIRST + 11, BUILTIN_CHARA_FIRST + 12, BUILTIN_CHARA_FIRST + 13, BUILTIN_CHARA_FIRST + 14,
    BUILTIN_CHARA_FIRST + 15, BUILTIN_SHOT, BUILTIN_SHOT_MIRROR, BUILTIN_FACING_COPY_FIRST + 0,
    BUILTIN_FACING_COPY_FIRST + 1, BUILTIN_FACING_COPY_FIRST + 2, BUILTIN_FACING_COPY_FIRST + 3,
    BUILTIN_FACING_COPY_FIRST + 4, BUILTIN_FACING_COPY_FIRST + 5, BUILTIN_FACING_COPY_FIRST + 6,
    BUILTIN_FACING_COPY_FIRST + 7, BUILTIN_FACING_COPY_FIRST + 8, BUILTIN_FACING_COPY_FIRST + 9,
    BUILTIN_FACING_COPY_FIRST + 10, BUILTIN_FACING_COPY_FIRST + 11, BUILTIN_FACING_COPY_FIRST + 12,
    BUILTIN_FACING_COPY_FIRST + 13, BUILTIN_FACING_COPY_FIRST + 14, BUILTIN_FACING_COPY_FIRST + 15,
    BUILTIN_FACING_COPY_FIRST + 16, BUILTIN_FACING_COPY_FIRST + 17, BUILTIN_ITEM, BUILTIN_ITEM_LINKED,
    BUILTIN_ITEM_MINI, BUILTIN_MARK, BUILTIN_MARK_LINKED, BUILTIN_WINDOW, BUILTIN_STATUS_WINDOW, BUILTIN_TITLE,
    BUILTIN_ACCESSORY, BUILTIN_WORD, BUILTIN_BACKGROUND_FIRST + 0, BUILTIN_BACKGROUND_FIRST + 1,
    BUILTIN_BACKGROUND_FIRST + 2, BUILTIN_BACKGROUND_FIRST + 3, BUILTIN_BACKGROUND_FIRST + 4,
    BUILTIN_BACKGROUND_FIRST + 5, BUILTIN_BACKGROUND_FIRST + 6, BUILTIN_BACKGROUND_FIRST + 7, BUILTIN_SHOT_CELLS,
    BUILTIN_SHOT_CELLS_MIRROR, BUILTIN_SIGHT_MASK, BUILTIN_SIGHT_CIRCLE, BUILTIN_WORK, BUILTIN_WORK_LINKED,
    BUILTIN_WORK_3D, BUILTIN_RANGE_WORK,
};
const int g_BackgroundIndices[] = {
    BUILTIN_BACKGROUND_FIRST + 0, BUILTIN_BACKGROUND_FIRST + 1, BUILTIN_BACKGROUND_FIRST + 2,
    BUILTIN_BACKGROUND_FIRST + 3, BUILTIN_BACKGROUND_FIRST + 4, BUILTIN_BACKGROUND_FIRST + 5,
    BUILTIN_BACKGROUND_FIRST + 6, BUILTIN_BACKGROUND_FIRST + 7,
};
const int g_ListScreenIndices[] = { BUILTIN_ACCESSORY, BUILTIN_WINDOW };
const int g_SystemMenuIndices[] = { BUILTIN_WINDOW, BUILTIN_ACCESSORY };
const int g_TitleIndices[] = { BUILTIN_TITLE, BUILTIN_GAME_MODE, BUILTIN_ACCESSORY, BUILTIN_WINDOW };
const int g_WorldMapIndices[] = {
    BUILTIN_WORLD_BACK, BUILTIN_WORLD_CHIP, BUILTIN_WORLD_EVENT, BUILTIN_ACCESSORY, BUILTIN_WINDOW, BUILTIN_WORK,
};

template <size_t N>
constexpr SURFACELIST MakeList(const int (&indices)[N])
{
    return SURFACELIST{ indices, (int)N };
}

// {record, the record whose texture it draws}.
const int g_BuiltinLinkTable[][2] = {
    { BUILTIN_BLOCK_LINKED, BUILTIN_BLOCK },
    { BUILTIN_CHARA_FIRST + 1, BUILTIN_CHARA_FIRST + 0 },
    { BUILTIN_CHARA_FIRST + 3, BUILTIN_CHARA_FIRST + 2 },
    { BUILTIN_CHARA_FIRST + 5, BUILTIN_CHARA_FIRST + 4 },
    { BUILTIN_CHARA_FIRST + 7, BUILTIN_CHARA_FIRST + 6 },
    { BUILTIN_CHARA_FIRST + 9, BUILTIN_CHARA_FIRST + 8 },
    { BUILTIN_CHARA_FIRST + 11, BUILTIN_CHARA_FIRST + 10 },
    { BUILTIN_CHARA_FIRST + 13, BUILTIN_CHARA_FIRST + 12 },
    { BUILTIN_CHARA_FIRST + 15, BUILTIN_CHARA_FIRST + 14 },
    { BUILTIN_SHOT_MIRROR, BUILTIN_SHOT },
    { BUILTIN_FACING_COPY_FIRST + 0, BUILTIN_CHARA_FIRST + 0 },
    { BUILTIN_FACING_COPY_FIRST + 1, BUILTIN_CHARA_FIRST + 0 },
    { BUILTIN_FACING_COPY_FIRST + 2, BUILTIN_CHARA_FIRST + 2 },
    { BUILTIN_FACING_COPY_FIRST + 3, BUILTIN_CHARA_FIRST + 2 },
    { BUILTIN_FACING_COPY_FIRST + 4, BUILTIN_CHARA_FIRST + 4 },
    { BUILTIN_FACING_COPY_FIRST + 5, BUILTIN_CHARA_FIRST + 4 },
    { BUILTIN_FACING_COPY_FIRST + 6, BUILTIN_CHARA_FIRST + 6 },
    { BUILTIN_FACING_COPY_FIRST + 7, BUILTIN_CHARA_FIRST + 6 },
    { BUILTIN_FACING_COPY_FIRST + 8, BUILTIN_CHARA_FIRST + 8 },
    { BUILTIN_FACING_COPY_FIRST + 9, BUILTIN_CHARA_FIRST + 8 },
    { BUILTIN_FACING_COPY_FIRST + 10, BUILTIN_CHARA_FIRST + 10 },
    { BUILTIN_FACING_COPY_FIRST + 11, BUILTIN_CHARA_FIRST + 10 },
    { BUILTIN_FACING_COPY_FIRST + 12, BUILTIN_CHARA_FIRST + 12 },
    { BUILTIN_FACING_COPY_FIRST + 13, BUILTIN_CHARA_FIRST + 12 },
    { BUILTIN_FACING_COPY_FIRST + 14, BUILTIN_CHARA_FIRST + 14 },
    { BUILTIN_FACING_COPY_FIRST + 15, BUILTIN_CHARA_FIRST + 14 },
    { BUILTIN_FACING_COPY_FIRST + 16, BUILTIN_SHOT },
    { BUILTIN_FACING_COPY_FIRST + 17, BUILTIN_SHOT },
    { BUILTIN_ITEM_LINKED, BUILTIN_ITEM },
    { BUILTIN_MARK_LINKED, BUILTIN_MARK },
    { BUILTIN_WORK_LINKED, BUILTIN_WORK },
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
