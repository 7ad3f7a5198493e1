#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageFile.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "tests/editor/data/FlowRecordTestIo.h"
#include "tests/editor/data/StageFixture.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const STAGE_FILE = "data\\stg4\\test.stg4_962";

class cStageFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\stg4", nullptr);
        DeleteFileA(STAGE_FILE);
    }
    void TearDown() override { ResetFrameworkState(); }
};

std::vector<unsigned char> Slice(const std::vector<unsigned char>& v, size_t nFrom, size_t nCount)
{
    if (nFrom > v.size()) return {};
    nCount = std::min(nCount, v.size() - nFrom);
    return std::vector<unsigned char>(v.begin() + nFrom, v.begin() + nFrom + nCount);
}

// The margins of a new stage, by hand.
cByteBuilder NewStageMargins()
{
    cByteBuilder b;
    const int rules[5][8] = { { 0 }, { 0 }, { 0 }, { 1, 1, 1, 1, 0, 0, 0, 0 }, { 1, 1, 1, 1, 10, 10, 10, 10 } };
    for (const auto& r : rules) {
        b.Fields(8);
        for (int v : r) b.I32(v);
        b.Strings(0);
    }
    return b;
}

// What follows the palettes in a new stage: three empty layers, the colour
// background, 1000 empty variable names and the end marker.
cByteBuilder NewStageTail()
{
    cByteBuilder b;
    b.I32(0).I32(0).I32(0);
    b.I32(1).Fields(12).I32(1).I32(1).I32(16).I32(0).F64(0.1).F64(0.1).I32(0).I32(0).F64(0).F64(0).F64(0).F64(0);
    b.Strings(1).Str("");
    b.I32(1000);
    for (int i = 0; i < 1000; i++) b.Fields(0).Strings(1).Str("");
    b.Bytes({ 0x15, 0xCD, 0x5B, 0x07 });
    return b;
}

// The bytes of the three palettes as the stage's palette file holds them.
std::vector<unsigned char> PaletteBytes(cEdStage& s)
{
    EXPECT_TRUE(s.WritePaletteFile("pal.plt4"));
    std::vector<unsigned char> v = ReadWholeFile("pal.plt4");
    return Slice(v, 4, v.size());
}

TEST_F(cStageFileTest, AnEmptyStageWritesItsBaseFormEmptyLayersAndTheMarker)
{
    cEdStage s;
    ASSERT_TRUE(s.Save(STAGE_FILE));
    std::vector<unsigned char> v = ReadWholeFile(STAGE_FILE);

    cByteBuilder head;
    head.I32(962);
    cByteBuilder base = cStageFixture().BaseForm();
    head.Raw(base.Data().data(), base.Size());
    head.I32(5).I32(1).I32(1).I32(1).I32(1).I32(1);
    cByteBuilder margins = NewStageMargins();
    head.Raw(margins.Data().data(), margins.Size());
    EXPECT_EQ(head.Data(), Slice(v, 0, head.Size()));

    cByteBuilder tail = NewStageTail();
    ASSERT_GT(v.size(), head.Size() + tail.Size());
    EXPECT_EQ(tail.Data(), Slice(v, v.size() - tail.Size(), tail.Size()));
    // In between: the three palettes, each normalised to two entries.
    std::vector<unsigned char> pal = PaletteBytes(s);
    EXPECT_EQ(head.Size() + pal.size() + tail.Size(), v.size());
    EXPECT_EQ(pal, Slice(v, head.Size(), pal.size()));
}

// A block of the given graphic.
cEdBlock Block(int nGraphic)
{
    cEdBlock b;
    b.m_sGraphic = (short)nGraphic;
    return b;
}

TEST_F(cStageFileTest, UsedCellsAreWrittenInRisingIndexOrderWithTheirPositions)
{
    cEdStage s;
    s.Normalize();
    s.m_vBlockCell[s.GetCellIndex(5, 2)] = Block(3);
    s.m_vBlockCell[s.GetCellIndex(1, 0)] = Block(3);
    s.m_vBlockCell[s.GetCellIndex(19, 1)] = Block(3);
    // Past the width: no cell, never written.
    s.m_vBlockCell[s.GetCellIndex(25, 1)] = Block(3);
    ASSERT_TRUE(s.Save(STAGE_FILE));
    std::vector<unsigned char> v = ReadWholeFile(STAGE_FILE);
    size_t nLayer = 4 + cStageFixture().BaseForm().Size() + 24 + NewStageMargins().Size() + PaletteBytes(s).size();
    cEdBlock probe = Block(3);
    size_t nRecord = WrittenBytes(probe).size();
    cByteBuilder expect;
    expect.I32(3);
    struct { int x, y; } cells[] = { { 1, 0 }, { 19, 1 }, { 5, 2 } };
    for (const auto& c : cells) {
        expect.I32(c.x + (c.y << 5));
        cEdBlock rec = Block(3);
        rec.m_sCellX = (short)c.x;
        rec.m_sCellY = (short)c.y;
        std::vector<unsigned char> r = WrittenBytes(rec);
        ASSERT_EQ(nRecord, r.size());
        expect.Raw(r.data(), r.size());
    }
    EXPECT_EQ(expect.Data(), Slice(v, nLayer, expect.Size()));
    // The character and item layers follow, empty.
    EXPECT_EQ((std::vector<unsigned char>{ 0, 0, 0, 0, 0, 0, 0, 0 }), Slice(v, nLayer + expect.Size(), 8));
}

TEST_F(cStageFileTest, ARoundTripAt962IsByteIdentical)
{
    cEdStage s;
    s.m_strName = "ステージ";
    s.m_nTimeLimitOn = 1;
    s.m_dGravity = 0.7;
    s.SetSize(40, 20, 0, 0);
    s.m_vBlockCell[s.GetCellIndex(39, 19)] = Block(8);
    cEdChara c;
    c.m_sGraphic = 4;
    s.m_vCharaCell[s.GetCellIndex(2, 3)] = c;
    cEdItem it;
    it.m_sGraphic = 6;
    s.m_vItemCell[s.GetCellIndex(2, 3)] = it;
    s.m_vVarName[7].m_strName = "残機";
    s.m_vBackground.resize(2);
    ASSERT_TRUE(s.Save(STAGE_FILE));
    std::vector<unsigned char> first = ReadWholeFile(STAGE_FILE);
    cEdStage t;
    ASSERT_TRUE(t.Load(STAGE_FILE));
    EXPECT_EQ(40, t.m_nWidth);
    EXPECT_EQ(64, t.m_nPitch);
    EXPECT_EQ(8, t.m_vBlockCell[t.GetCellIndex(39, 19)].m_sGraphic);
    EXPECT_EQ(4, t.m_vCharaCell[t.GetCellIndex(2, 3)].m_sGraphic);
    EXPECT_STREQ("残機", t.m_vVarName[7].m_strName.CStr());
    ASSERT_TRUE(t.Save(STAGE_FILE));
    EXPECT_EQ(first, ReadWholeFile(STAGE_FILE));
}

TEST_F(cStageFileTest, ACarrierIsSavedWithThePositionOfItsItem)
{
    struct {
        int nControl, nCarry, nExpect;
    } cases[] = { { CONTROL_COMPUTER, 1, 2 }, { CONTROL_PLAYER, 1, -1 }, { CONTROL_COMPUTER, 0, -1 } };
    for (const auto& c : cases) {
        cEdStage s;
        cEdItem it;
        it.m_sGraphic = 2;
        s.m_vItemCell[s.GetCellIndex(0, 0)] = it;
        s.m_vItemCell[s.GetCellIndex(10, 0)] = it;
        s.m_vItemCell[s.GetCellIndex(4, 1)] = it;
        s.m_vItemCell[s.GetCellIndex(6, 1)] = it;
        cEdChara ch;
        ch.m_sGraphic = 1;
        ch.m_cControl = (char)c.nControl;
        ch.m_cCarrySameCell = (char)c.nCarry;
        s.m_vCharaCell[s.GetCellIndex(4, 1)] = ch;
        // No item under this one.
        s.m_vCharaCell[s.GetCellIndex(5, 1)] = ch;
        ASSERT_TRUE(s.Save(STAGE_FILE));
        EXPECT_EQ(c.nExpect, s.m_vCharaCell[s.GetCellIndex(4, 1)].m_nCarryItem) << c.nControl << c.nCarry;
        EXPECT_EQ(-1, s.m_vCharaCell[s.GetCellIndex(5, 1)].m_nCarryItem);
        cEdStage t;
        ASSERT_TRUE(t.Load(STAGE_FILE));
        EXPECT_EQ(c.nExpect, t.m_vCharaCell[t.GetCellIndex(4, 1)].m_nCarryItem);
    }
}

TEST_F(cStageFileTest, WritingAppliesInheritanceToTheSavedCells)
{
    cEdStage s;
    s.Normalize();
    s.m_vBlockPalette[1].m_sGraphic = 9;
    s.m_vBlockPalette[1].m_sFrame = 44;
    cEdBlock cell = Block(9);
    cell.m_cSrcKind = SRC_STAGE;
    cell.m_sSrcIndex = 1;
    cell.m_bbInherit.Fill(1);
    s.m_vBlockCell[s.GetCellIndex(3, 3)] = cell;
    ASSERT_TRUE(s.Save(STAGE_FILE));
    EXPECT_EQ(44, s.m_vBlockCell[s.GetCellIndex(3, 3)].m_sFrame);
    cEdStage t;
    ASSERT_TRUE(t.Load(STAGE_FILE));
    EXPECT_EQ(44, t.m_vBlockCell[t.GetCellIndex(3, 3)].m_sFrame);
}

// A cell that its source empties on saving is not counted: the layer's count
// is that of the cells written, and a carrier's item is numbered among them.
TEST_F(cStageFileTest, ACellEmptiedByItsSourceOnSavingIsNotCounted)
{
    cEdStage s;
    s.Normalize();
    // Entry 1 of each stage palette was given an empty graphic since.
    s.m_vBlockPalette[1].m_sGraphic = 0;
    s.m_vItemPalette[1].m_sGraphic = 0;
    cEdBlock block = Block(9);
    block.m_cSrcKind = SRC_STAGE;
    block.m_sSrcIndex = 1;
    block.m_bbInherit.Fill(1);
    s.m_vBlockCell[s.GetCellIndex(2, 0)] = block;
    s.m_vBlockCell[s.GetCellIndex(4, 0)] = Block(5);
    cEdItem item;
    item.m_sGraphic = 2;
    cEdItem gone = item;
    gone.m_cSrcKind = SRC_STAGE;
    gone.m_sSrcIndex = 1;
    gone.m_bbInherit.Fill(1);
    s.m_vItemCell[s.GetCellIndex(1, 1)] = gone;
    s.m_vItemCell[s.GetCellIndex(3, 1)] = item;
    cEdChara chara;
    chara.m_sGraphic = 1;
    chara.m_cControl = CONTROL_COMPUTER;
    chara.m_cCarrySameCell = 1;
    s.m_vCharaCell[s.GetCellIndex(3, 1)] = chara;
    ASSERT_TRUE(s.Save(STAGE_FILE));
    cEdStage t;
    ASSERT_TRUE(t.Load(STAGE_FILE));
    EXPECT_EQ(0, t.m_vBlockCell[t.GetCellIndex(2, 0)].m_sGraphic);
    EXPECT_EQ(5, t.m_vBlockCell[t.GetCellIndex(4, 0)].m_sGraphic);
    EXPECT_EQ(0, t.m_vItemCell[t.GetCellIndex(1, 1)].m_sGraphic);
    EXPECT_EQ(2, t.m_vItemCell[t.GetCellIndex(3, 1)].m_sGraphic);
    EXPECT_EQ(1, t.m_vCharaCell[t.GetCellIndex(3, 1)].m_sGraphic);
    EXPECT_EQ(0, t.m_vCharaCell[t.GetCellIndex(3, 1)].m_nCarryItem);
}

TEST_F(cStageFileTest, AHandBuiltFileReadsIntoItsMembers)
{
    cStageFixture f;
    f.m_lpName = "名前";
    f.m_Ints[1] = 100;  // width
    f.m_Ints[2] = 3;    // pitch and shift from the file are not trusted
    f.m_Ints[3] = 1;
    f.m_Ints[4] = 30;
    f.m_Ints[13] = 90;
    f.m_Ints[30] = 0;   // status window, stored before no-wait
    f.m_Ints[31] = 1;
    f.m_Ints[98] = 77;
    f.m_lpVarName0 = "v0";
    cEdBlock cell = Block(5);
    std::vector<unsigned char> rec = WrittenBytes(cell);
    cByteBuilder layer;
    layer.I32(1).I32(99 + (29 << 7)).Raw(rec.data(), rec.size());
    f.m_Layers[0] = layer.Data();
    ASSERT_TRUE(f.Build().WriteTo(STAGE_FILE));
    cEdStage s;
    ASSERT_TRUE(s.Load(STAGE_FILE));
    EXPECT_STREQ("名前", s.m_strName.CStr());
    EXPECT_EQ(100, s.m_nWidth);
    EXPECT_EQ(128, s.m_nPitch);
    EXPECT_EQ(7, s.m_nPitchShift);
    EXPECT_EQ(30, s.m_nHeight);
    EXPECT_EQ(128u * 30, s.m_vBlockCell.size());
    EXPECT_EQ(90, s.m_nFrameRate);
    EXPECT_EQ(0, s.m_nStatusWindow);
    EXPECT_EQ(1, s.m_nNoWaitAfterClear);
    EXPECT_EQ(77, s.m_nEnemyGuard);
    EXPECT_EQ(5, s.m_vBlockCell[s.GetCellIndex(99, 29)].m_sGraphic);
    EXPECT_EQ(2.5, s.m_vBackground[0].m_dScrollRateX);
    EXPECT_STREQ("v0", s.m_vVarName[0].m_strName.CStr());
    // The empty palettes were normalised.
    EXPECT_EQ(2u, s.m_vBlockPalette.size());
}

TEST_F(cStageFileTest, TheEndMarkerIsReadFrom173On)
{
    struct {
        int nVersion, nMarker;
        BOOL bLoads;
    } cases[] = {
        { 172, -1, TRUE }, { 173, -1, TRUE }, { 173, -2, FALSE }, { 962, -2, FALSE },
        // Its value is not checked when read.
        { 180, 5, TRUE },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        cStageFixture f(c.nVersion);
        f.m_nMarker = c.nMarker;
        cByteBuilder b = f.Build();
        if (c.nMarker == -2) b = cByteBuilder().Raw(b.Data().data(), b.Size() - 4);
        ASSERT_TRUE(b.WriteTo(STAGE_FILE));
        cEdStage s;
        EXPECT_EQ(c.bLoads, s.Load(STAGE_FILE));
    }
}

TEST_F(cStageFileTest, OlderFilesGetTheirFixes)
{
    struct CASE {
        const char* lpWhat;
        int nVersion;
        std::function<int(const cEdStage&)> get;
        int nExpect;
    };
    auto heroFly = [](const cEdStage& s) { return s.m_nHeroArea[6] * 100 + s.m_nHeroArea[7]; };
    auto enemyFly = [](const cEdStage& s) { return s.m_nEnemyArea[6] * 100 + s.m_nEnemyArea[7]; };
    auto heroCharaPos = [](const cEdStage& s) { return s.m_nHeroAreaPos[2] * 10 + s.m_nHeroAreaPos[3]; };
    auto loop = [](const cEdStage& s) { return s.m_nBgmLoop; };
    auto ranking = [](const cEdStage& s) {
        int n = 0;
        for (int v : s.m_vRankingItem) n = n * 10 + v;
        return n;
    };
    auto status = [](const cEdStage& s) { return s.m_nStatusWindow; };
    auto nowait = [](const cEdStage& s) { return s.m_nNoWaitAfterClear; };
    auto keep = [](const cEdStage& s) { return s.m_nKeepSameBgm; };
    auto heroBlocks = [](const cEdStage& s) {
        return s.m_nHeroArea[0] * 1000000 + s.m_nHeroArea[1] * 10000 + s.m_nHeroArea[2] * 100 + s.m_nHeroArea[3];
    };
    auto heroBlockLook = [](const cEdStage& s) {
        return s.m_nHeroAreaPos[0] * 1000 + s.m_nHeroAreaPos[1] * 100 + s.m_nHeroAreaDisplay[0] * 10 +
               s.m_nHeroAreaColor[0];
    };
    auto enemyBlocks = [](const cEdStage& s) {
        return s.m_nEnemyArea[0] * 1000000 + s.m_nEnemyArea[1] * 10000 + s.m_nEnemyArea[2] * 100 +
               s.m_nEnemyArea[3];
    };
    auto enemyBlockPos = [](const cEdStage& s) { return s.m_nEnemyAreaPos[0] * 10 + s.m_nEnemyAreaPos[1]; };
    auto wheel = [](const cEdStage& s) { return s.m_nWheelDirection; };
    auto ready = [](const cEdStage& s) { return s.m_nShowReady; };
    auto names = [](const cEdStage& s) { return (int)s.m_vVarName.size(); };
    auto autoX = [](const cEdStage& s) {
        return (int)(s.m_vBackground[0].m_dAutoSpeedX * 10) * 100 + (int)(s.m_vBackground[0].m_dScrollRateX * 10);
    };
    // The fixture stores 40 x 41 walking against characters (fields 40-41 /
    // 64-65), 7 x 8 flying, positions 3, 4; BGM loop 0; ranking 1 1 1 1 1 or
    // what the case gives; status window 0; no-wait 1; keep BGM 1; READY 0/1;
    // background auto-scroll on with rate 2.5; 3 variable names.
    const CASE cases[] = {
        { "fly areas", 154, heroFly, 4041 },      { "fly areas", 155, heroFly, 708 },
        { "enemy fly", 154, enemyFly, 4041 },     { "enemy fly", 155, enemyFly, 708 },
        { "chara pos", 154, heroCharaPos, 0 },    { "chara pos", 155, heroCharaPos, 34 },
        { "bgm loop", 165, loop, 1 },             { "bgm loop", 166, loop, 0 },
        { "ranking", 180, ranking, 11100 },     { "ranking", 181, ranking, 11111 },
        { "status", 182, status, 1 },             { "status", 183, status, 0 },
        { "no wait", 183, nowait, 0 },            { "no wait", 184, nowait, 1 },
        { "keep bgm", 198, keep, 0 },             { "keep bgm", 199, keep, 1 },
        { "hero blocks", 199, heroBlocks, 16241616 }, { "hero blocks", 200, heroBlocks, 11121314 },
        { "hero look", 199, heroBlockLook, 1005 },    { "hero look", 200, heroBlockLook, 3456 },
        { "enemy blocks", 199, enemyBlocks, 16301630 }, { "enemy blocks", 200, enemyBlocks, 11121314 },
        { "enemy pos", 199, enemyBlockPos, 11 },  { "enemy pos", 200, enemyBlockPos, 34 },
        { "wheel", 207, wheel, 0 },               { "wheel", 208, wheel, 1 },
        { "ready", 224, ready, 0 },               { "ready", 225, ready, 1 },
        { "names", 753, names, 1000 },            { "names", 754, names, 3 },
        { "auto x", 875, autoX, 2510 },           { "auto x", 876, autoX, 25 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lpWhat) + " " + std::to_string(c.nVersion));
        cStageFixture f(c.nVersion);
        f.m_Ints[40] = 40, f.m_Ints[41] = 41, f.m_Ints[42] = 7, f.m_Ints[43] = 8;
        f.m_Ints[64] = 40, f.m_Ints[65] = 41, f.m_Ints[66] = 7, f.m_Ints[67] = 8;
        f.m_Ints[50] = 3, f.m_Ints[51] = 4, f.m_Ints[72] = 3, f.m_Ints[73] = 4;
        f.m_Ints[25] = 0, f.m_Ints[30] = 0, f.m_Ints[31] = 1, f.m_Ints[26] = 1;
        f.m_Ints[36] = 11, f.m_Ints[37] = 12, f.m_Ints[38] = 13, f.m_Ints[39] = 14;
        f.m_Ints[60] = 11, f.m_Ints[61] = 12, f.m_Ints[62] = 13, f.m_Ints[63] = 14;
        f.m_Ints[48] = 3, f.m_Ints[49] = 4, f.m_Ints[52] = 5, f.m_Ints[56] = 6;
        f.m_Ints[70] = 3, f.m_Ints[71] = 4;
        f.m_Ints[33] = 1;
        f.m_nVarNames = 3;
        ASSERT_TRUE(f.Build().WriteTo(STAGE_FILE));
        cEdStage s;
        s.m_nWheelDirection = 1;
        s.m_nShowReady = 1;
        ASSERT_TRUE(s.Load(STAGE_FILE));
        EXPECT_EQ(c.nExpect, c.get(s));
    }
}

TEST_F(cStageFileTest, AFile180GetsFiveRankingItemsWithTheLastTwoOff)
{
    cStageFixture f(180);
    f.m_vRanking = { 1, 0, 1 };
    ASSERT_TRUE(f.Build().WriteTo(STAGE_FILE));
    cEdStage s;
    ASSERT_TRUE(s.Load(STAGE_FILE));
    EXPECT_EQ((std::vector<int>{ 1, 0, 1, 0, 0 }), s.m_vRankingItem);
}

TEST_F(cStageFileTest, SizesAndCellIndicesThatCannotBeRightAreDamagedFiles)
{
    cEdBlock cell = Block(5);
    std::vector<unsigned char> rec = WrittenBytes(cell);
    struct {
        const char* lpWhat;
        int nWidth, nHeight, nIndex;
    } cases[] = {
        { "width 0", 0, 15, -1 },        { "width 513", 513, 15, -1 },     { "height 0", 20, 0, -1 },
        { "height 600", 20, 600, -1 },   { "negative", -20, 15, -1 },      { "huge", 0x40000000, 0x40000000, -1 },
        { "index past the layer", 20, 15, 32 * 15 }, { "negative index", 20, 15, -1000 },
        { "index past the width", 20, 15, 25 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cStageFixture f;
        f.m_Ints[1] = c.nWidth;
        f.m_Ints[4] = c.nHeight;
        if (c.nIndex != -1) {
            cByteBuilder layer;
            layer.I32(1).I32(c.nIndex).Raw(rec.data(), rec.size());
            f.m_Layers[0] = layer.Data();
        }
        ASSERT_TRUE(f.Build().WriteTo(STAGE_FILE));
        cEdStage s;
        EXPECT_FALSE(s.Load(STAGE_FILE));
        EXPECT_FALSE(g_bFatalError);
    }
}

TEST_F(cStageFileTest, ALayerCountBeyondTheFileIsDamaged)
{
    cStageFixture f;
    f.m_Layers[1] = cByteBuilder().I32(100000).Data();
    ASSERT_TRUE(f.Build().WriteTo(STAGE_FILE));
    cEdStage s;
    EXPECT_FALSE(s.Load(STAGE_FILE));
}

TEST_F(cStageFileTest, TheStageExtensionCarriesTheDataVersion)
{
    EXPECT_STREQ("stg4_962", GetStageExtension().CStr());
}

} // namespace

namespace {

// A stage that a failed load must leave as it is.
void MarkKept(cEdStage& s)
{
    s.m_strName = "kept";
    ASSERT_TRUE(s.SetSize(30, 20, 0, 0));
    s.m_vBlockCell[s.GetCellIndex(7, 3)].m_sGraphic = 9;
}

void ExpectKept(const cEdStage& s)
{
    EXPECT_EQ("kept", s.m_strName);
    EXPECT_EQ(30, s.m_nWidth);
    EXPECT_EQ(20, s.m_nHeight);
    EXPECT_EQ(9, s.m_vBlockCell[s.GetCellIndex(7, 3)].m_sGraphic);
    EXPECT_TRUE(s.m_vCharaCell[s.GetCellIndex(2, 2)].IsEmpty());
}

} // namespace

// A file cut short anywhere (its settings, a palette, each layer's count,
// cell index and record, the backgrounds, the names, the marker) is a
// damaged file, and the stage stays as it was.
TEST_F(cStageFileTest, AStageCutShortAnywhereFailsAndLeavesTheStageAsItWas)
{
    cEdChara chara;
    chara.m_sGraphic = 3;
    chara.m_strName = "c";
    cEdFlow flow;
    flow.m_nTrigger = 1;
    cEdFlowCmd cmd;
    cmd.m_nKind = 1;
    cmd.m_vecParam = { 1, 2, 3 };
    flow.m_vecCmd.push_back(cmd);
    chara.m_vFlow.push_back(flow);
    cEdItem item;
    item.m_sGraphic = 2;
    cStageFixture f;
    f.m_nVarNames = 3;
    cEdBlock empty = Block(0), entry = Block(6), placed = Block(5);
    std::vector<unsigned char> vEmpty = WrittenBytes(empty), vEntry = WrittenBytes(entry);
    f.m_Palettes[0] = cByteBuilder().I32(2).Raw(vEmpty.data(), vEmpty.size()).Raw(vEntry.data(), vEntry.size()).Data();
    std::vector<unsigned char> vBlock = WrittenBytes(placed), vChara = WrittenBytes(chara), vItem = WrittenBytes(item);
    f.m_Layers[0] = cByteBuilder().I32(1).I32(3).Raw(vBlock.data(), vBlock.size()).Data();
    f.m_Layers[1] = cByteBuilder().I32(1).I32(34).Raw(vChara.data(), vChara.size()).Data();
    f.m_Layers[2] = cByteBuilder().I32(1).I32(35).Raw(vItem.data(), vItem.size()).Data();
    const std::vector<unsigned char> full = f.Build().Data();
    for (size_t n = 0; n < full.size(); n++) {
        SCOPED_TRACE(testing::Message() << "cut at " << n << " of " << full.size());
        ASSERT_TRUE(WriteWholeFile(STAGE_FILE, std::vector<unsigned char>(full.begin(), full.begin() + n)));
        cEdStage s;
        MarkKept(s);
        ASSERT_FALSE(s.Load(STAGE_FILE));
        ExpectKept(s);
        ASSERT_FALSE(g_bFatalError);
    }
    ASSERT_TRUE(WriteWholeFile(STAGE_FILE, full));
    cEdStage s;
    ASSERT_TRUE(s.Load(STAGE_FILE));
    EXPECT_EQ(5, s.m_vBlockCell[3].m_sGraphic);
    ASSERT_EQ(2u, s.m_vBlockPalette.size());
    EXPECT_EQ(6, s.m_vBlockPalette[1].m_sGraphic);
    EXPECT_EQ(3, s.m_vCharaCell[34].m_sGraphic);
    EXPECT_EQ(1u, s.m_vCharaCell[34].m_vFlow.size());
    EXPECT_EQ(2, s.m_vItemCell[35].m_sGraphic);
}

// The cells of a large layer all take their inherited values as they are
// read; a cell the layer gives again holds the later record.
TEST_F(cStageFileTest, ALargeLayerReadsEveryCellWithItsInheritedValues)
{
    cStageFixture f;
    f.m_Ints[1] = 512; // width
    f.m_Ints[4] = 200; // height
    f.m_nVarNames = 3;
    cEdBlock empty = Block(0), entry = Block(9);
    entry.m_sFrame = 44;
    std::vector<unsigned char> vEmpty = WrittenBytes(empty), vEntry = WrittenBytes(entry);
    f.m_Palettes[0] = cByteBuilder().I32(2).Raw(vEmpty.data(), vEmpty.size()).Raw(vEntry.data(), vEntry.size()).Data();
    // Inherits the graphic group (sheet, graphic, frame) of stage entry 1.
    cEdBlock inheriting = Block(1);
    inheriting.m_cSrcKind = SRC_STAGE;
    inheriting.m_sSrcIndex = 1;
    inheriting.m_bbInherit.Fill(0);
    inheriting.m_bbInherit[2] = 1;
    cEdBlock own = Block(7);
    own.m_sFrame = 3;
    const std::vector<unsigned char> vInheriting = WrittenBytes(inheriting), vOwn = WrittenBytes(own);
    const int CELLS = 70000, AGAIN = 10;
    cByteBuilder layer;
    layer.I32(CELLS + 1);
    for (int i = 0; i < CELLS; i++) {
        layer.I32(i).Raw(vInheriting.data(), vInheriting.size());
    }
    layer.I32(AGAIN).Raw(vOwn.data(), vOwn.size());
    f.m_Layers[0] = layer.Data();
    ASSERT_TRUE(f.Build().WriteTo(STAGE_FILE));
    cEdStage s;
    ASSERT_TRUE(s.Load(STAGE_FILE));
    ASSERT_EQ(512u * 200, s.m_vBlockCell.size());
    for (int i = 0; i < CELLS; i++) {
        const cEdBlock& b = s.m_vBlockCell[i];
        const int nGraphic = i == AGAIN ? 7 : 9, nFrame = i == AGAIN ? 3 : 44;
        if (b.m_sGraphic != nGraphic || b.m_sFrame != nFrame) {
            ADD_FAILURE() << "cell " << i << " holds " << b.m_sGraphic << ", " << b.m_sFrame;
            return;
        }
    }
    EXPECT_EQ(0, s.m_vBlockCell[CELLS].m_sGraphic);
    FreeSpareLayers();
}

// A large stage cut in its block layer fails after its grid was made (from
// the storage of a layer freed before it) and leaves the stage as it was; the
// whole file then reads with every other cell new.
TEST_F(cStageFileTest, ALargeStageCutInItsLayerFailsAndTheWholeOneReads)
{
    {
        cEdStage big;
        ASSERT_TRUE(big.SetSize(512, 512, 0, 0));
        for (int i = 0; i < 512; i++) {
            big.m_vBlockCell[big.GetCellIndex(i, i)] = Block(1 + i % 7);
        }
        ASSERT_TRUE(big.Save(STAGE_FILE));
        for (auto& b : big.m_vBlockCell) {
            b = Block(8); // left in the storage a later grid takes
        }
    }
    const std::vector<unsigned char> full = ReadWholeFile(STAGE_FILE);
    cEdStage s;
    MarkKept(s);
    for (size_t n : { full.size() / 2, full.size() - 5 }) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(WriteWholeFile(STAGE_FILE, std::vector<unsigned char>(full.begin(), full.begin() + n)));
        EXPECT_FALSE(s.Load(STAGE_FILE));
        ExpectKept(s);
    }
    ASSERT_TRUE(WriteWholeFile(STAGE_FILE, full));
    ASSERT_TRUE(s.Load(STAGE_FILE));
    int nPlaced = 0;
    for (int y = 0; y < 512; y++) {
        for (int x = 0; x < 512; x++) {
            const cEdBlock& b = s.m_vBlockCell[s.GetCellIndex(x, y)];
            if (x == y) {
                EXPECT_EQ(1 + x % 7, b.m_sGraphic);
                nPlaced++;
            } else if (b.m_sGraphic != 0) {
                ADD_FAILURE() << "cell " << x << ", " << y << " holds " << b.m_sGraphic;
                return;
            }
        }
    }
    EXPECT_EQ(512, nPlaced);
    FreeSpareLayers();
}
