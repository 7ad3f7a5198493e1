#include "framework/Base.h"
#include "editor/data/WorldMap.h"
#include "framework/DataFile.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const WORLD_FILE = "WorldMapTest.dat";

class cWorldMapTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        DeleteFileA(WORLD_FILE);
    }
    void TearDown() override { ResetFrameworkState(); }
};

struct WORLDPAGE {
    int nType = 0, nWorld = 0, nVarOn = 0, nVar = 1, nValue = 0;
    const char* lpStage = "";
};

// One page in the form of a file of the given version.
void AddPage(cByteBuilder& b, int nVersion, const WORLDPAGE& p)
{
    int nInts = 10 + (nVersion >= 209 ? 1 : 0) + (nVersion >= 758 ? 3 : 0);
    b.Fields(nInts).I32(p.nType).I32(7).I32(p.nWorld);
    for (int i = 3; i < 10; i++) b.I32(0);
    if (nVersion >= 209) b.I32(500);
    if (nVersion >= 758) b.I32(p.nVarOn).I32(p.nVar).I32(p.nValue);
    b.Strings(2).Str("W").Str(p.lpStage);
}

void AddEvent(cByteBuilder& b, int nVersion, int x, int y, const char* lpName, std::vector<WORLDPAGE> pages)
{
    b.Fields(2).I32(x).I32(y).Strings(1).Str(lpName).I32((int)pages.size());
    for (const auto& p : pages) AddPage(b, nVersion, p);
}

struct WORLDFILE {
    int nVersion = 962;
    int nWidth = 20, nHeight = 15, nPitch = 32, nShift = 5;
    int nChips = 2;
    int nGridCells = -1; // -1: pitch x height, from the width
    int nGridValue = 1;
    std::vector<std::tuple<int, int, WORLDPAGE>> events;
};

// A world map file built by hand: every cell holds nGridValue.
cByteBuilder BuildWorldFile(const WORLDFILE& f)
{
    cByteBuilder b;
    b.I32(f.nVersion);
    b.Fields(8).I32(f.nWidth).I32(f.nHeight).I32(f.nPitch).I32(f.nShift).I32(3).I32(4).I32(17).I32(1);
    b.Strings(2).Str("ラベル").Str("bg.bmp");
    b.I32(f.nChips);
    for (int i = 0; i < f.nChips; i++) {
        b.Fields(3).I32(i).I32(i % 2).I32(40 + i).Strings(2).Str("チップ").Str("x");
    }
    int nCells = f.nGridCells;
    if (nCells < 0) {
        int nPitch = 1;
        while (nPitch < f.nWidth) nPitch *= 2;
        nCells = nPitch * f.nHeight;
    }
    b.I32(nCells);
    for (int i = 0; i < nCells; i++) b.I32(f.nGridValue);
    b.I32((int)f.events.size());
    for (const auto& e : f.events) AddEvent(b, f.nVersion, std::get<0>(e), std::get<1>(e), "ev", { std::get<2>(e) });
    b.I32(1);
    AddEvent(b, f.nVersion, 0, 0, "デフォルト", { WORLDPAGE() });
    return b;
}

BOOL LoadWorld(cEdWorldMap& map, const WORLDFILE& f)
{
    EXPECT_TRUE(BuildWorldFile(f).WriteTo(WORLD_FILE));
    return map.Load(WORLD_FILE);
}

TEST_F(cWorldMapTest, ANewMapIs20By15WithOneDefaultTemplate)
{
    cEdWorldMap map;
    EXPECT_EQ(20, map.m_nWidth);
    EXPECT_EQ(15, map.m_nHeight);
    EXPECT_EQ(32, map.m_nPitch);
    EXPECT_EQ(5, map.m_nPitchShift);
    EXPECT_EQ(32u * 15, map.m_vGrid.size());
    EXPECT_EQ(9, map.m_nStartX);
    EXPECT_EQ(7, map.m_nStartY);
    EXPECT_EQ(16, map.m_nBackColor);
    EXPECT_STREQ("ワールド", map.m_strLabel.CStr());
    EXPECT_TRUE(map.m_vChip.empty());
    EXPECT_TRUE(map.m_vEvent.empty());
    ASSERT_EQ(1u, map.m_vTemplate.size());
    EXPECT_STREQ("デフォルト", map.m_vTemplate[0].m_strName.CStr());
    ASSERT_EQ(1u, map.m_vTemplate[0].m_vPage.size());
    EXPECT_EQ(1, map.m_vTemplate[0].m_vPage[0].m_nVariationVar);
}

TEST_F(cWorldMapTest, RoundTripAt962IsByteIdentical)
{
    WORLDFILE f;
    WORLDPAGE page;
    page.nWorld = 3;
    page.nVarOn = 1;
    page.nVar = 12;
    page.nValue = -5;
    page.lpStage = ".\\data\\stg4\\a-1.stg4_962";
    f.events.push_back({ 2, 3, page });
    cByteBuilder b = BuildWorldFile(f);
    ASSERT_TRUE(b.WriteTo(WORLD_FILE));
    cEdWorldMap map;
    ASSERT_TRUE(map.Load(WORLD_FILE));
    ASSERT_EQ(1u, map.m_vEvent.size());
    EXPECT_EQ(-5, map.m_vEvent[0].m_vPage[0].m_nVariationValue);
    EXPECT_EQ(500, map.m_vEvent[0].m_vPage[0].m_nTotalScore);
    ASSERT_TRUE(map.Save(WORLD_FILE));
    EXPECT_EQ(b.Data(), ReadWholeFile(WORLD_FILE));
}

TEST_F(cWorldMapTest, AFileOf811GetsTenChips)
{
    WORLDFILE f;
    f.nVersion = 811;
    f.nChips = 3;
    cEdWorldMap map;
    ASSERT_TRUE(LoadWorld(map, f));
    ASSERT_EQ(10u, map.m_vChip.size());
    for (int i = 0; i < 10; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i, map.m_vChip[i].m_nID);
        EXPECT_EQ(i < 5 ? 1 : 0, map.m_vChip[i].m_nImpassable);
        EXPECT_STREQ(i < 5 ? "移動不可" : "移動可", map.m_vChip[i].m_strName.CStr());
        EXPECT_STREQ("", map.m_vChip[i].m_strText2.CStr());
    }
    // Chips kept from the file keep their graphic.
    EXPECT_EQ(42, map.m_vChip[2].m_nGraphic);
    EXPECT_EQ(0, map.m_vChip[7].m_nGraphic);
}

TEST_F(cWorldMapTest, AFileOf812KeepsItsChips)
{
    WORLDFILE f;
    f.nVersion = 812;
    f.nChips = 3;
    cEdWorldMap map;
    ASSERT_TRUE(LoadWorld(map, f));
    ASSERT_EQ(3u, map.m_vChip.size());
    EXPECT_EQ(1, map.m_vChip[1].m_nImpassable);
    EXPECT_STREQ("x", map.m_vChip[1].m_strText2.CStr());
}

TEST_F(cWorldMapTest, OlderPagesLackTheScoreAndVariationFields)
{
    struct {
        int nVersion, nScore, nVarOn, nVar;
    } cases[] = { { 208, 0, 0, 1 }, { 209, 500, 0, 1 }, { 757, 500, 0, 1 }, { 758, 500, 1, 9 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        WORLDFILE f;
        f.nVersion = c.nVersion;
        f.nChips = 10;
        WORLDPAGE page;
        page.nWorld = 4;
        page.nVarOn = 1;
        page.nVar = 9;
        page.lpStage = "s.stg4";
        f.events.push_back({ 1, 1, page });
        cEdWorldMap map;
        ASSERT_TRUE(LoadWorld(map, f));
        ASSERT_EQ(1u, map.m_vEvent.size());
        const cEdWorldEventCmd& p = map.m_vEvent[0].m_vPage[0];
        EXPECT_EQ(4, p.m_nWorldNo);
        EXPECT_EQ(c.nScore, p.m_nTotalScore);
        EXPECT_EQ(c.nVarOn, p.m_nVariationOn);
        EXPECT_EQ(c.nVar, p.m_nVariationVar);
        EXPECT_STREQ("s.stg4", p.m_strStartStage.CStr());
    }
}

TEST_F(cWorldMapTest, PitchAndShiftComeFromTheWidthNotTheFile)
{
    WORLDFILE f;
    f.nWidth = 40;
    f.nPitch = 7;
    f.nShift = 1;
    cEdWorldMap map;
    ASSERT_TRUE(LoadWorld(map, f));
    EXPECT_EQ(64, map.m_nPitch);
    EXPECT_EQ(6, map.m_nPitchShift);
    EXPECT_EQ(64u * 15, map.m_vGrid.size());
}

TEST_F(cWorldMapTest, SizesAndGridsThatCannotBeRightAreDamagedFiles)
{
    struct {
        const char* lpWhat;
        int nWidth, nHeight, nGridCells;
    } cases[] = {
        { "width 0", 0, 15, 0 },          { "negative width", -3, 15, 10 }, { "width 201", 201, 15, 256 * 15 },
        { "height 151", 20, 151, 32 * 151 }, { "height 0", 20, 0, 0 },       { "grid short", 20, 15, 32 * 15 - 1 },
        { "grid of the file's own pitch", 40, 15, 40 * 15 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        WORLDFILE f;
        f.nWidth = c.nWidth;
        f.nHeight = c.nHeight;
        f.nGridCells = c.nGridCells;
        cEdWorldMap map;
        EXPECT_FALSE(LoadWorld(map, f));
    }
}

TEST_F(cWorldMapTest, AFileWithoutGridGetsAnEmptyOne)
{
    WORLDFILE f;
    f.nWidth = 100;
    f.nGridCells = 0;
    cEdWorldMap map;
    ASSERT_TRUE(LoadWorld(map, f));
    EXPECT_EQ(128u * 15, map.m_vGrid.size());
}

TEST_F(cWorldMapTest, ReadingResetsChipNumbersPastTheChipList)
{
    struct {
        int nValue, nExpect;
    } cases[] = { { 1, 1 }, { 2, 0 }, { -1, 0 }, { 0x7fffffff, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nValue);
        WORLDFILE f;
        f.nGridValue = c.nValue;
        cEdWorldMap map;
        ASSERT_TRUE(LoadWorld(map, f));
        EXPECT_EQ(c.nExpect, map.m_vGrid[map.GetCellIndex(19, 14)]);
        // Cells past the width belong to no cell and are left as they are.
        EXPECT_EQ(c.nValue, map.m_vGrid[map.GetCellIndex(25, 0)]);
    }
}

TEST_F(cWorldMapTest, ValidateBringsTheStartOntoTheMap)
{
    struct {
        int nX, nY, nExpectX, nExpectY;
    } cases[] = { { 9, 7, 9, 7 }, { 20, 15, 19, 14 }, { 500, 3, 19, 3 }, { -4, -1, 0, 0 } };
    for (const auto& c : cases) {
        cEdWorldMap map;
        map.m_nStartX = c.nX;
        map.m_nStartY = c.nY;
        map.Validate();
        EXPECT_EQ(c.nExpectX, map.m_nStartX) << c.nX;
        EXPECT_EQ(c.nExpectY, map.m_nStartY) << c.nY;
    }
}

TEST_F(cWorldMapTest, AnEventOffTheMapDisappearsWhenSaved)
{
    cEdWorldMap map;
    ASSERT_TRUE(map.SetSize(40, 15));
    cEdWorldEvent e;
    map.PlaceEvent(e, 25, 3);
    map.PlaceEvent(e, 19, 3);
    map.PlaceEvent(e, 5, -1);
    ASSERT_TRUE(map.SetSize(20, 15));
    ASSERT_TRUE(map.Save(WORLD_FILE));
    ASSERT_EQ(1u, map.m_vEvent.size());
    EXPECT_EQ(19, map.m_vEvent[0].m_nX);
    cEdWorldMap loaded;
    ASSERT_TRUE(loaded.Load(WORLD_FILE));
    ASSERT_EQ(1u, loaded.m_vEvent.size());
    EXPECT_TRUE(loaded.HasEventAt(19, 3));
    EXPECT_FALSE(loaded.HasEventAt(25, 3));
}

TEST_F(cWorldMapTest, GrowingKeepsTheOldChipsInPlace)
{
    cEdWorldMap map;
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++) map.m_vGrid[map.GetCellIndex(x, y)] = 100 * y + x;
    ASSERT_TRUE(map.SetSize(40, 15));
    EXPECT_EQ(64, map.m_nPitch);
    EXPECT_EQ(6, map.m_nPitchShift);
    ASSERT_EQ(64u * 15, map.m_vGrid.size());
    for (int y = 0; y < 15; y++) {
        for (int x = 0; x < 40; x++) {
            ASSERT_EQ(x < 20 ? 100 * y + x : 0, map.m_vGrid[x + y * 64]) << x << "," << y;
        }
    }
    // Shrinking again keeps the shared region of both.
    ASSERT_TRUE(map.SetSize(10, 5));
    EXPECT_EQ(16u * 5, map.m_vGrid.size());
    EXPECT_EQ(409, map.m_vGrid[9 + 4 * 16]);
}

TEST_F(cWorldMapTest, SetSizeWithZeroChangesNothing)
{
    cEdWorldMap map;
    map.m_vGrid[3] = 2;
    EXPECT_FALSE(map.SetSize(0, 15));
    EXPECT_FALSE(map.SetSize(30, 0));
    EXPECT_EQ(20, map.m_nWidth);
    EXPECT_EQ(15, map.m_nHeight);
    EXPECT_EQ(32u * 15, map.m_vGrid.size());
    EXPECT_EQ(2, map.m_vGrid[3]);
}

TEST_F(cWorldMapTest, ClearGridEmptiesEveryCell)
{
    cEdWorldMap map;
    map.m_vGrid[3] = 2;
    map.m_vGrid[479] = 5;
    map.ClearGrid();
    EXPECT_EQ(std::vector<int>(480, 0), map.m_vGrid);
}

// A placed event with one world page of the given number.
cEdWorldEvent WorldEvent(int nWorld, int nType = WORLD_EVENT_WORLD)
{
    cEdWorldEvent e;
    e.m_vPage[0].m_nType = nType;
    e.m_vPage[0].m_nWorldNo = nWorld;
    return e;
}

TEST_F(cWorldMapTest, PlacingAnEventReplacesWhatStoodThere)
{
    cEdWorldMap map;
    cEdWorldEvent a = WorldEvent(1);
    a.m_strName = "a";
    cEdWorldEvent b = WorldEvent(2);
    b.m_strName = "b";
    map.PlaceEvent(a, 3, 4);
    map.PlaceEvent(a, 5, 4);
    map.PlaceEvent(b, 3, 4);
    ASSERT_EQ(2u, map.m_vEvent.size());
    ASSERT_TRUE(map.FindEvent(3, 4) != nullptr);
    EXPECT_STREQ("b", map.FindEvent(3, 4)->m_strName.CStr());
    EXPECT_EQ(3, map.FindEvent(3, 4)->m_nX);
    POINT pt = { 5, 4 };
    ASSERT_TRUE(map.FindEventAtCursor(pt) != nullptr);
    EXPECT_STREQ("a", map.FindEventAtCursor(pt)->m_strName.CStr());
    EXPECT_TRUE(map.FindEvent(4, 5) == nullptr);
    // Placing an event onto its own cell keeps it.
    map.PlaceEvent(*map.FindEvent(5, 4), 5, 4);
    EXPECT_EQ(2u, map.m_vEvent.size());
    EXPECT_STREQ("a", map.FindEvent(5, 4)->m_strName.CStr());
}

TEST_F(cWorldMapTest, EventsAreRemovedByCellOrByIdentity)
{
    cEdWorldMap map;
    map.PlaceEvent(WorldEvent(1), 1, 1);
    map.PlaceEvent(WorldEvent(2), 2, 1);
    cEdWorldEvent outside = map.m_vEvent[0];
    EXPECT_FALSE(map.RemoveEvent(&outside));
    EXPECT_EQ(2u, map.m_vEvent.size());
    EXPECT_TRUE(map.RemoveEvent(&map.m_vEvent[0]));
    ASSERT_EQ(1u, map.m_vEvent.size());
    EXPECT_EQ(2, map.m_vEvent[0].m_nX);
    EXPECT_FALSE(map.RemoveEventsAt(1, 1));
    EXPECT_TRUE(map.RemoveEventsAt(2, 1));
    EXPECT_TRUE(map.m_vEvent.empty());
}

TEST_F(cWorldMapTest, NextWorldNumberIsTheSmallestFreeOne)
{
    cEdWorldMap map;
    map.PlaceEvent(WorldEvent(1), 0, 0);
    map.PlaceEvent(WorldEvent(2), 1, 0);
    map.PlaceEvent(WorldEvent(4), 2, 0);
    // Roads and walls do not take numbers.
    map.PlaceEvent(WorldEvent(3, WORLD_EVENT_ROAD), 3, 0);
    EXPECT_EQ(3, map.NextWorldNumber(nullptr));
    // The event given is skipped.
    EXPECT_EQ(1, map.NextWorldNumber(map.FindEvent(0, 0)));
}

TEST_F(cWorldMapTest, NextWorldNumberIsZeroWhenAllAreUsed)
{
    cEdWorldMap map;
    cEdWorldEvent e;
    e.m_vPage.resize(999);
    for (int i = 0; i < 999; i++) e.m_vPage[i].m_nWorldNo = i + 1;
    map.PlaceEvent(e, 0, 0);
    EXPECT_EQ(0, map.NextWorldNumber(nullptr));
}

TEST_F(cWorldMapTest, NumberWorldsFillsTheLowestFreeNumber)
{
    cEdWorldMap map;
    map.PlaceEvent(WorldEvent(1), 0, 0);
    map.PlaceEvent(WorldEvent(3), 1, 0);
    cEdWorldEvent e = WorldEvent(77);
    e.m_vPage.resize(3);
    e.m_vPage[1].m_nType = WORLD_EVENT_WALL;
    e.m_vPage[1].m_nWorldNo = 50;
    map.NumberWorlds(e, nullptr);
    EXPECT_EQ(2, e.m_vPage[0].m_nWorldNo);
    EXPECT_EQ(50, e.m_vPage[1].m_nWorldNo);
    EXPECT_EQ(2, e.m_vPage[2].m_nWorldNo);
    // A placed event renumbered against the others, itself skipped.
    map.NumberWorlds(*map.FindEvent(1, 0), map.FindEvent(1, 0));
    EXPECT_EQ(2, map.FindEvent(1, 0)->m_vPage[0].m_nWorldNo);
}

TEST_F(cWorldMapTest, WorldStageKeys)
{
    struct {
        const char* lpStage;
        const char* lpKey;
    } cases[] = {
        { ".\\data\\stg4\\w1-1.stg4_962", ".\\data\\stg4\\w1." },
        { ".\\data\\stg4\\w1-2.stg4_962", ".\\data\\stg4\\w1-2." },
        { ".\\data\\stg4\\w1-10.stg4_962", ".\\data\\stg4\\w1-10." },
        { ".\\data\\stg4\\w-1x.stg4_962", ".\\data\\stg4\\w-1x." },
        { ".\\data\\stg4\\plain", ".\\data\\stg4\\plain." },
        { "stage-1", "stage." },
        { "", "." },
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.lpKey, MakeWorldStageKey(c.lpStage).CStr()) << c.lpStage;
    }
}

TEST_F(cWorldMapTest, IsWorldStageMatchesTheFirstStageOfAWorld)
{
    cEdWorldMap map;
    cEdWorldEvent plain = WorldEvent(1);
    plain.m_vPage[0].m_strStartStage = ".\\data\\stg4\\a-1.stg4_962";
    map.PlaceEvent(plain, 0, 0);
    cEdWorldEvent varied = WorldEvent(2);
    varied.m_vPage[0].m_strStartStage = ".\\data\\stg4\\b-1.stg4_962";
    varied.m_vPage[0].m_nVariationOn = 1;
    varied.m_vPage[0].m_nVariationVar = 5;
    varied.m_vPage[0].m_nVariationValue = 7;
    map.PlaceEvent(varied, 1, 0);
    cEdWorldEvent road = WorldEvent(0, WORLD_EVENT_ROAD);
    road.m_vPage[0].m_strStartStage = ".\\data\\stg4\\c-1.stg4_962";
    map.PlaceEvent(road, 2, 0);
    cEdWorldEvent tenth = WorldEvent(3);
    tenth.m_vPage[0].m_strStartStage = ".\\data\\stg4\\d-10.stg4_962";
    map.PlaceEvent(tenth, 3, 0);

    struct {
        const char* lpText;
        BOOL bByVariation;
        int nVar, nValue;
        BOOL bExpect;
    } cases[] = {
        { ".\\data\\stg4\\a.", FALSE, 0, 0, TRUE },  { ".\\data\\stg4\\a.", TRUE, 0, 0, FALSE },
        { ".\\data\\stg4\\b.", FALSE, 0, 0, FALSE }, { ".\\data\\stg4\\b.", TRUE, 5, 7, TRUE },
        { ".\\data\\stg4\\b.", TRUE, 5, 8, FALSE },  { ".\\data\\stg4\\b.", TRUE, 6, 7, FALSE },
        { ".\\data\\stg4\\c.", FALSE, 0, 0, FALSE }, { ".\\data\\stg4\\d.", FALSE, 0, 0, FALSE },
        { ".\\data\\stg4\\d-10.", FALSE, 0, 0, TRUE }, { ".\\data\\stg4\\a", FALSE, 0, 0, FALSE },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bExpect, map.IsWorldStage(c.lpText, c.bByVariation, c.nVar, c.nValue))
            << c.lpText << " " << c.bByVariation << " " << c.nVar << " " << c.nValue;
    }
}

TEST_F(cWorldMapTest, TheNameTablesEndWithAnEmptyRow)
{
    EXPECT_EQ(3, g_WorldEventTypeTable.GetCount());
    EXPECT_STREQ("壁", g_WorldEventTypeTable[2].CStr());
    EXPECT_STREQ("", g_WorldEventTypeTable.GetRows()[3].CStr());
    EXPECT_EQ(3, g_WorldGameClearTable.GetCount());
    EXPECT_STREQ("2周目へ突入", g_WorldGameClearTable[1].CStr());
}

} // namespace
