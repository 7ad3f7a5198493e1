// Loads that fail leave their record as it was; grids refuse places outside
// them and sizes no file can hold; inheritance of kind 0 keeps its index.
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdSystem.h"
#include "editor/data/PrjOption.h"
#include "editor/data/SheetSize.h"
#include "editor/data/StageGrid.h"
#include "editor/data/WorldMap.h"
#include "framework/DataFile.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const LOAD_FILE = "RecordLoadTest.dat";
const char* const BYTES_FILE = "RecordLoadTest_bytes.dat";

class cRecordLoadTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        DeleteFileA(LOAD_FILE);
    }
    void TearDown() override { ResetFrameworkState(); }
};

// Through the base: some records have a Save of their own.
std::vector<unsigned char> BytesOf(cRecord& rec)
{
    EXPECT_TRUE(rec.Save(BYTES_FILE));
    return ReadWholeFile(BYTES_FILE);
}

// The file holds inFile; cut short at a third, a half and one byte before
// its end, it must fail to load and leave current exactly as it was.
void ExpectFailedLoadsChangeNothing(cRecord& current, cRecord& inFile)
{
    ASSERT_TRUE(inFile.Save(LOAD_FILE));
    const std::vector<unsigned char> full = ReadWholeFile(LOAD_FILE);
    const std::vector<unsigned char> before = BytesOf(current);
    ASSERT_NE(before, full) << "the file must hold other values than the record";
    for (size_t n : { full.size() / 3, full.size() / 2, full.size() - 1 }) {
        ASSERT_TRUE(WriteWholeFile(LOAD_FILE, std::vector<unsigned char>(full.begin(), full.begin() + n)));
        EXPECT_FALSE(current.Load(LOAD_FILE)) << "cut at " << n;
        EXPECT_EQ(before, BytesOf(current)) << "cut at " << n << " of " << full.size();
    }
    // Whole, the file loads and its values arrive.
    ASSERT_TRUE(WriteWholeFile(LOAD_FILE, full));
    EXPECT_TRUE(current.Load(LOAD_FILE));
    EXPECT_EQ(full, BytesOf(current));
}

TEST_F(cRecordLoadTest, TheSystemDataIsUnchangedByAFailedLoad)
{
    cEdSystem current, inFile;
    inFile.m_bOneUpOnClear = 1;
    inFile.m_nOneUpScore = 12345;
    inFile.m_nFont = 3;
    inFile.m_vstrTerms.At(0) = "残り";
    ExpectFailedLoadsChangeNothing(current, inFile);
}

TEST_F(cRecordLoadTest, TheProjectOptionsAreUnchangedByAFailedLoad)
{
    cEdPrjOption current, inFile;
    inFile.m_DefBlock.m_strName = "テンプレート";
    inFile.m_DefChara.m_sGraphic = 4;
    inFile.m_nBackupHours = 7;
    inFile.m_strGamePath = "game.exe";
    ExpectFailedLoadsChangeNothing(current, inFile);
}

TEST_F(cRecordLoadTest, TheCommonPaletteIsUnchangedByAFailedLoad)
{
    cEdCommonPalette current, inFile;
    inFile.m_vBlock.resize(4);
    inFile.m_vBlock[2].m_sGraphic = 9;
    inFile.m_vBlock[3].m_strName = "壁";
    inFile.m_vChara.resize(3);
    inFile.m_vChara[2].m_sGraphic = 5;
    ExpectFailedLoadsChangeNothing(current, inFile);
}

TEST_F(cRecordLoadTest, TheWorldMapIsUnchangedByAFailedLoad)
{
    cEdWorldMap current, inFile;
    ASSERT_TRUE(inFile.SetSize(30, 12));
    inFile.m_strLabel = "ファイル";
    inFile.m_nStartX = 25;
    ExpectFailedLoadsChangeNothing(current, inFile);
}

TEST_F(cRecordLoadTest, TheSheetSizeCacheIsUnchangedByAFailedLoad)
{
    cSheetSize current, inFile;
    inFile.m_nWinMajor = 6;
    inFile.m_strFontFace = "ＭＳ ゴシック";
    inFile.m_dRateX = 1.25;
    ExpectFailedLoadsChangeNothing(current, inFile);
}

// A map file whose height no map can have: refused, the map keeps its size,
// and checking, saving and indexing it stay within its grid.
TEST_F(cRecordLoadTest, ARefusedWorldMapSizeDoesNotStayInTheMap)
{
    cByteBuilder b;
    b.I32(962).Fields(8).I32(20).I32(0x4000000F).I32(32).I32(5).I32(3).I32(4).I32(17).I32(1);
    b.Strings(2).Str("").Str("").I32(0).I32(0).I32(0).I32(0).I32(0).I8(0);
    ASSERT_TRUE(b.WriteTo(LOAD_FILE));
    EXPECT_EQ(73u, b.Size());

    cEdWorldMap map;
    ASSERT_TRUE(map.SetSize(25, 10));
    EXPECT_FALSE(map.Load(LOAD_FILE));
    EXPECT_EQ(25, map.m_nWidth);
    EXPECT_EQ(10, map.m_nHeight);
    map.Validate();
    ASSERT_TRUE(map.Save(BYTES_FILE));
    cEdWorldMap back;
    ASSERT_TRUE(back.Load(BYTES_FILE));
    EXPECT_EQ(10, back.m_nHeight);
}

TEST_F(cRecordLoadTest, GridCellsOutsideTheGridHaveNoIndex)
{
    cEdStage stage; // 20 x 15, rows 32 apart
    cEdWorldMap map;
    ASSERT_TRUE(map.SetSize(20, 15));
    struct {
        int x, y, nIndex;
    } cases[] = {
        { 0, 0, 0 }, { 19, 14, 19 + 14 * 32 }, { 31, 0, 31 }, { 32, 0, -1 }, { 0, 15, -1 }, { -1, 1, -1 },
        { 3, -1, -1 }, { 0, 0x4000000E, -1 }, { 0x7FFFFFFF, 0, -1 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nIndex, stage.GetCellIndex(c.x, c.y)) << c.x << "," << c.y;
        EXPECT_EQ(c.nIndex, map.GetCellIndex(c.x, c.y)) << c.x << "," << c.y;
    }
    // Sizes as poisoned as a refused file's: the index still cannot overflow.
    stage.m_nHeight = 0x4000000F;
    map.m_nHeight = 0x4000000F;
    EXPECT_EQ(-1, stage.GetCellIndex(1, 0x4000000E));
    EXPECT_EQ(-1, map.GetCellIndex(1, 0x4000000E));
    stage.m_nPitchShift = 31;
    EXPECT_EQ(-1, stage.GetCellIndex(0, 1)) << "a shift that cannot be right";
}

TEST_F(cRecordLoadTest, SizesNoFileCanHoldAreRefused)
{
    int nPitch = 7, nShift = 7;
    for (int nWidth : { 0, -1, 513, 0x10000000, 0x7FFFFFFF }) {
        EXPECT_FALSE(ComputePitch(nWidth, &nPitch, &nShift)) << nWidth;
        EXPECT_EQ(7, nPitch);
        EXPECT_EQ(7, nShift);
    }
    EXPECT_TRUE(ComputePitch(512, &nPitch, &nShift));
    EXPECT_EQ(512, nPitch);

    cEdStage stage;
    EXPECT_FALSE(stage.SetSize(513, 20, 0, 0));
    EXPECT_FALSE(stage.SetSize(20, 0x10000000, 0, 0));
    EXPECT_FALSE(stage.RebuildLayers(0x10000, 0x10000));
    EXPECT_EQ(20, stage.m_nWidth);
    EXPECT_EQ(15, stage.m_nHeight);
    EXPECT_EQ(32u * 15, stage.m_vBlockCell.size());
    EXPECT_TRUE(stage.SetSize(512, 512, 0, 0));

    cEdWorldMap map;
    EXPECT_FALSE(map.SetSize(201, 10));
    EXPECT_FALSE(map.SetSize(10, 151));
    EXPECT_FALSE(map.SetSize(0x10000000, 0x10000000));
    EXPECT_EQ(20, map.m_nWidth);
    EXPECT_TRUE(map.SetSize(200, 150));
}

// Only the common and stage palettes have a range; with no source kind the
// index is kept as given, a negative one too.
TEST_F(cRecordLoadTest, InheritanceOfKindZeroKeepsANegativeIndex)
{
    cVector<BYTE> flags(BLOCK_GROUP_COUNT, 0);
    flags[3] = 1;
    struct {
        int nKind, nIndex, nExpectKind, nExpectIndex;
        BYTE nExpectFlag;
    } cases[] = {
        { SRC_NONE, -5, SRC_NONE, -5, 1 }, { SRC_NONE, 7, SRC_NONE, 7, 1 },
        { SRC_COMMON, -5, SRC_NONE, 0, 0 }, { SRC_STAGE, -1, SRC_NONE, 0, 0 },
    };
    for (const auto& c : cases) {
        cEdBlock def;
        SetInheritBlock(def, PALETTE_TYPE_BLOCK, c.nKind, (short)c.nIndex, flags);
        EXPECT_EQ(c.nExpectKind, def.m_cSrcKind) << c.nKind << " " << c.nIndex;
        EXPECT_EQ(c.nExpectIndex, def.m_sSrcIndex) << c.nKind << " " << c.nIndex;
        EXPECT_EQ(c.nExpectFlag, def.m_bbInherit[3]) << c.nKind << " " << c.nIndex;
    }
}

} // namespace
