#include "framework/Base.h"
#include "game/media/BuiltinSurfaces.h"

#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDScene.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <set>

namespace {

void ClearLinks()
{
    for (DDSURFACEDATA& sd : g_BuiltinSurfaces) {
        sd.lpLink = nullptr;
    }
}

class cBuiltinTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ClearLinks();
    }
    void TearDown() override
    {
        lpDTCon = nullptr;
        ClearLinks();
        ResetFrameworkState();
    }
    DTCONTEXT m_Context = {};
};

TEST_F(cBuiltinTableTest, ScreenListsNameEntriesOfTheTable)
{
    const SURFACELIST* lists[] = { &g_StartupSurfaceList, &g_StageSurfaceList, &g_BackgroundSurfaceList,
        &g_ListScreenSurfaceList, &g_SystemMenuSurfaceList, &g_TitleSurfaceList, &g_WorldMapSurfaceList };
    const int counts[] = { 3, 64, 8, 2, 2, 4, 6 };
    for (int k = 0; k < 7; k++) {
        EXPECT_EQ(counts[k], lists[k]->nCount) << k;
        std::set<int> seen;
        for (int i = 0; i < lists[k]->nCount; i++) {
            int n = lists[k]->lpIndices[i];
            // Entry 0 is the palette bitmap, never a surface.
            EXPECT_TRUE(n > 0 && n < BUILTIN_SURFACE_COUNT) << k << ": " << n;
            EXPECT_TRUE(seen.insert(n).second) << k << ": " << n;
        }
    }
    EXPECT_EQ(45, g_StartupSurfaceList.lpIndices[2]);
    EXPECT_EQ(68, g_WorldMapSurfaceList.lpIndices[5]);
}

// Each name the code draws through stands at the entry number that holds
// its picture (the numbers and files as the built-in surface table gives them).
TEST_F(cBuiltinTableTest, EveryNamedEntryIsTheNumberOfItsPicture)
{
    const struct {
        int nName;
        int nNumber;
        const char* lpFile;
    } cases[] = {
        { BUILTIN_PALETTE, 0, "bmp\\plt\\Palette.bmp" },
        { BUILTIN_DEBUG, 1, "bmp\\Debug.bmp" },
        { BUILTIN_BLOCK, 2, "bmp\\Block.bmp" },
        { BUILTIN_BLOCK_LINKED, 3, "bmp\\Block.bmp" },
        { BUILTIN_CHARA_FIRST, 4, "bmp\\Character1.bmp" },
        { BUILTIN_CHARA_FIRST + 2 * (BUILTIN_CHARA_SHEETS - 1) + 1, 19, "bmp\\Character8.bmp" },
        { BUILTIN_SHOT, 20, "bmp\\Shot.bmp" },
        { BUILTIN_SHOT_MIRROR, 21, "bmp\\Shot.bmp" },
        { BUILTIN_FACING_COPY_FIRST, 22, "bmp\\Character1.bmp" },
        { BUILTIN_ITEM, 40, "bmp\\Item.bmp" },
        { BUILTIN_ITEM_LINKED, 41, "bmp\\Item.bmp" },
        { BUILTIN_ITEM_MINI, 42, "bmp\\Item_Mini.bmp" },
        { BUILTIN_MARK, 43, "bmp\\Mark.bmp" },
        { BUILTIN_MARK_LINKED, 44, "bmp\\Mark.bmp" },
        { BUILTIN_LOADING, 45, "bmp\\Loading.bmp" },
        { BUILTIN_WINDOW, 46, "bmp\\Window.bmp" },
        { BUILTIN_STATUS_WINDOW, 47, "bmp\\StatusWindow.bmp" },
        { BUILTIN_TITLE, 48, "bmp\\Title.bmp" },
        { BUILTIN_GAME_MODE, 49, "bmp\\GameMode.bmp" },
        { BUILTIN_ACCESSORY, 50, "bmp\\Accessory.bmp" },
        { BUILTIN_SYMBOL, 51, "bmp\\Symbol.bmp" },
        { BUILTIN_WORD, 52, "bmp\\Word.bmp" },
        { BUILTIN_WORLD_CHIP, 53, "bmp\\WorldMapChip.bmp" },
        { BUILTIN_WORLD_EVENT, 54, "bmp\\WorldEvent.bmp" },
        { BUILTIN_BACKGROUND_FIRST, 56, nullptr },
        { BUILTIN_SHOT_CELLS, 64, "E" },
        { BUILTIN_SHOT_CELLS_MIRROR, 65, "E" },
        { BUILTIN_SIGHT_MASK, 66, "E" },
        { BUILTIN_SIGHT_CIRCLE, 67, "E" },
        { BUILTIN_WORK, 68, "E" },
        { BUILTIN_WORK_LINKED, 69, "E" },
        { BUILTIN_WORK_3D, 70, "E" },
        { BUILTIN_RANGE_WORK, 71, "E" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nNumber, c.nName);
        if (c.lpFile) {
            EXPECT_STREQ(c.lpFile, g_BuiltinSurfaceTable[c.nNumber].szFile) << c.nNumber;
        }
    }
    EXPECT_EQ(640, g_BuiltinSurfaceTable[BUILTIN_WORK].nWidth);
    EXPECT_EQ(480, g_BuiltinSurfaceTable[BUILTIN_WORK].nHeight);
    EXPECT_EQ(1024, g_BuiltinSurfaceTable[BUILTIN_RANGE_WORK].nWidth);
    EXPECT_EQ(72, BUILTIN_SURFACE_COUNT);
}

TEST_F(cBuiltinTableTest, Direct3DLinksEveryLinkedEntryToItsSheet)
{
    lpDTCon = &m_Context;
    LinkBuiltinSurfaces();
    int nLinks = 0;
    for (int i = 0; i < BUILTIN_SURFACE_COUNT; i++) {
        const DDSURFACEINFO& info = g_BuiltinSurfaceTable[i];
        DDSURFACEDATA* lpLink = g_BuiltinSurfaces[i].lpLink;
        EXPECT_EQ(info.bLinked != 0, lpLink != nullptr) << i;
        if (lpLink) {
            nLinks++;
            int nTarget = (int)(lpLink - g_BuiltinSurfaces);
            // A link always leads to an unlinked record of the same sheet.
            EXPECT_STREQ(g_BuiltinSurfaceTable[nTarget].szFile, info.szFile) << i;
            EXPECT_EQ(0, g_BuiltinSurfaceTable[nTarget].bLinked) << i;
            EXPECT_EQ(g_BuiltinSurfaceTable[nTarget].bOptional, info.bOptional) << i;
        }
    }
    EXPECT_EQ(31, nLinks);
    EXPECT_EQ(&g_BuiltinSurfaces[4], g_BuiltinSurfaces[23].lpLink);
    EXPECT_EQ(&g_BuiltinSurfaces[68], g_BuiltinSurfaces[69].lpLink);
    EXPECT_EQ(32, g_BuiltinSurfaceTable[23].nMirrorWidth);
    EXPECT_EQ(16, g_BuiltinSurfaceTable[39].nMirrorWidth);
}

TEST_F(cBuiltinTableTest, DirectDrawKeepsEveryLinkNull)
{
    LinkBuiltinSurfaces();
    for (int i = 0; i < BUILTIN_SURFACE_COUNT; i++) {
        EXPECT_EQ(nullptr, g_BuiltinSurfaces[i].lpLink) << i;
    }
}

TEST_F(cBuiltinTableTest, FontTablesAsStartUpReadsThem)
{
    EXPECT_EQ(2, g_FontInfoTable[0].nCacheMode);
    EXPECT_EQ(2, g_FontInfoTable[1].nCacheMode);
    EXPECT_EQ(0, g_FontInfoTable[2].nCacheMode);
    for (int i = 0; i < BUILTIN_FONT_COUNT; i++) {
        EXPECT_STREQ("bmp\\Window.bmp", g_BuiltinSurfaceTable[g_FontInfoTable[i].nWindowSurface].szFile);
        EXPECT_STREQ("bmp\\Symbol.bmp", g_BuiltinSurfaceTable[g_FontInfoTable[i].nSymbolSurface].szFile);
        EXPECT_STREQ("", g_DigitSurfaceTable[i].szFile);
        EXPECT_EQ(1, g_DigitSurfaceTable[i].bColorKey);
    }
}

// ---- Loading the stage list from a project folder.

DWORD SheetPixel(int x, int y)
{
    return ((DWORD)(x * 4 + 8) << 16) | ((DWORD)(y * 8 + 4) << 8) | 0x40;
}

// The stage's bitmaps in bmp\ of the scratch folder, Character5 left out.
bool WriteStageBitmaps()
{
    CreateDirectoryA("bmp", nullptr);
    const char* sheets[] = { "Block", "Character1", "Character2", "Character3", "Character4", "Character6",
        "Character7", "Character8", "Shot", "Item", "Mark", "Item_Mini", "Window", "StatusWindow", "Title",
        "Accessory", "Word" };
    for (const char* lpName : sheets) {
        std::string strPath = std::string("bmp\\") + lpName + ".bmp";
        if (!WriteBmp24(strPath.c_str(), 64, 16, SheetPixel)) {
            return false;
        }
    }
    return true;
}

class cBuiltinLoadTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ClearLinks();
        ASSERT_TRUE(WriteStageBitmaps());
        ASSERT_TRUE(StartWindowed(GetParam(), m_Window.Handle(), g_BuiltinSurfaces, g_BuiltinSurfaceTable,
            BUILTIN_SURFACE_COUNT));
        LinkBuiltinSurfaces();
    }
    void TearDown() override
    {
        for (DDSURFACEDATA& sd : g_BuiltinSurfaces) {
            DDReleaseSurface(&sd);
        }
        ClearLinks();
        DDReleaseAll();
        ResetFrameworkState();
    }
    bool HasImage(int n)
    {
        DDSURFACEDATA& sd = g_BuiltinSurfaces[n];
        return GetParam() ? (sd.lpDT && sd.lpDT->lpTexture) : (sd.lpDD && sd.lpDD->lpSurface);
    }
    cDDTestWindow m_Window;
};

TEST_P(cBuiltinLoadTest, StageWithoutCharacter5LoadsAndLeavesItsEntriesEmpty)
{
    // A message box here would stop the test: none is expected.
    ASSERT_TRUE(DDLoadTableSurfaces(g_BuiltinSurfaces, g_StageSurfaceList.lpIndices, g_StageSurfaceList.nCount));
    for (int n : { 12, 13, 30, 31, 56, 57, 63 }) {
        EXPECT_FALSE(HasImage(n)) << n;
    }
    for (int n : { 2, 4, 6, 14, 20, 40, 43, 46, 52 }) {
        EXPECT_TRUE(HasImage(n)) << n;
        EXPECT_EQ(64, g_BuiltinSurfaces[n].nWidth) << n;
    }
    EXPECT_TRUE(HasImage(70));
    EXPECT_EQ(1024, g_BuiltinSurfaces[70].nWidth);
    EXPECT_EQ(960, g_BuiltinSurfaces[64].nHeight);
}

TEST_P(cBuiltinLoadTest, MirroredCopyOfACharacterSheet)
{
    ASSERT_TRUE(DDLoadTableSurfaces(g_BuiltinSurfaces, g_StageSurfaceList.lpIndices, g_StageSurfaceList.nCount));
    DDSURFACEDATA& copy = g_BuiltinSurfaces[23];
    EXPECT_EQ(32, copy.nMirrorWidth);
    if (GetParam()) {
        // Direct3D: no texture of its own; it draws record 4's.
        EXPECT_EQ(&g_BuiltinSurfaces[4], copy.lpLink);
        EXPECT_TRUE(copy.lpDT == nullptr || copy.lpDT->lpTexture == nullptr);
        return;
    }
    // DirectDraw: its own copy in system memory, mirrored frame by frame.
    ASSERT_TRUE(HasImage(23));
    EXPECT_EQ(1, copy.nDDMemory);
    DDSURFACEDATA& sheet = g_BuiltinSurfaces[4];
    for (int x : { 0, 5, 31, 32, 40, 63 }) {
        int nMirrored = (x / 32) * 32 + 31 - (x % 32);
        EXPECT_EQ(ReadPixel(&sheet, nMirrored, 3), ReadPixel(&copy, x, 3)) << x;
    }
    EXPECT_NE(ReadPixel(&sheet, 0, 3), ReadPixel(&copy, 0, 3));
}

// Drawing the mirrored copy frame by frame shows each frame of the sheet
// reversed: under Direct3D from record 4's texture, under DirectDraw from the
// copy's own mirrored pixels.
TEST_P(cBuiltinLoadTest, MirroredCopyDrawsItsSheetReversedFrameByFrame)
{
    ASSERT_TRUE(DDLoadTableSurfaces(g_BuiltinSurfaces, g_StageSurfaceList.lpIndices, g_StageSurfaceList.nCount));
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateSurface(&target, 64, 32, 0, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    DDFillSurfaceColor(&target, 0xFF000000);
    DDSURFACEDATA* lpCopy = &g_BuiltinSurfaces[23];
    DDBltFast(&target, 0, 0, 32, 16, lpCopy, 0, 0, 1);   // frame 0
    DDBltFast(&target, 32, 0, 32, 16, lpCopy, 32, 0, 1); // frame 1
    DDBltFast(&target, 0, 16, 8, 16, lpCopy, 36, 0, 1);  // 8 columns inside frame 1
    DDEndScene();
    for (int y : { 0, 7, 15 }) {
        for (int x = 0; x < 64; x++) {
            int nMirrored = (x / 32) * 32 + 31 - (x % 32);
            EXPECT_EQ(SheetPixel(nMirrored, y) & 0xFFFFFF, ReadPixel(&target, x, y) & 0xFFFFFF) << x << ", " << y;
        }
        for (int j = 0; j < 8; j++) {
            EXPECT_EQ(SheetPixel(59 - j, y) & 0xFFFFFF, ReadPixel(&target, j, 16 + y) & 0xFFFFFF) << j << ", " << y;
        }
    }
    DDReleaseSurface(&target);
}

INSTANTIATE_TEST_SUITE_P(Modes, cBuiltinLoadTest, testing::Values(0, 1),
    [](const testing::TestParamInfo<int>& info) { return info.param ? "Direct3D" : "DirectDraw"; });

} // namespace
