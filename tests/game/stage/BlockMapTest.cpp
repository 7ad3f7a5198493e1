#include "framework/Base.h"
#include "StageTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(BlockMap, StrideIsThePowerOfTwoOfTheWidthWithItsMargins)
{
    struct {
        int w, stride, shift;
    } cases[] = { { 20, 64, 6 }, { 45, 128, 7 }, { 44, 64, 6 }, { 1, 32, 5 }, { 12, 32, 5 }, { 13, 64, 6 } };
    for (const auto& c : cases) {
        cBlockMap map;
        ASSERT_TRUE(map.SetUp(c.w, 15, nullptr)) << c.w;
        EXPECT_EQ(c.stride, map.Stride()) << c.w;
        EXPECT_EQ(c.shift, map.Shift()) << c.w;
        EXPECT_EQ(35 * c.stride, map.Size()) << c.w;
    }
}

TEST(BlockMap, CellIndexOfAPixelAndPlacedBlocksBehindTheMargin)
{
    cBlockMap map;
    ASSERT_TRUE(map.SetUp(20, 15, nullptr));
    // (x >> 5) + ((y >> 5) << 6)
    EXPECT_EQ(3 + (2 << 6), map.IndexOfPixel(100, 70));
    EXPECT_EQ(0, map.IndexOfPixel(31, 31));
    cVector<cEdBlock> blocks;
    blocks.push_back(MakeBlock(0, 0));
    blocks.push_back(MakeBlock(19, 14, BLOCK_TYPE_DEADLY));
    blocks.push_back(MakeBlock(20, 0)); // outside the stage
    blocks.push_back(MakeBlock(-1, 3));
    EXPECT_EQ(2, map.Build(blocks));
    EXPECT_EQ(1, map.At(10 + (10 << 6))->m_sGraphic);
    EXPECT_EQ(BLOCK_TYPE_DEADLY, map.At(29 + (24 << 6))->m_cBlockType);
    int nBlocks = 0;
    for (const cBlockCell& c : map.m_Cells) {
        nBlocks += c.m_sGraphic != 0;
    }
    EXPECT_EQ(2, nBlocks);
}

TEST(BlockMap, SizesBeyondTheMapAreRefusedWithAMessage)
{
    for (int w : { 0, -1, 513, 100000 }) {
        cBlockMap map;
        cString why;
        EXPECT_FALSE(map.SetUp(w, 15, &why)) << w;
        EXPECT_EQ(0, map.Size());
        EXPECT_NE(nullptr, strstr(why.c_str(), "ステージの大きさ"));
    }
    cBlockMap map;
    EXPECT_FALSE(map.SetUp(20, 513, nullptr));
    EXPECT_TRUE(map.SetUp(512, 512, nullptr));
    EXPECT_EQ(532 << 10, map.Size());
}

TEST(BlockMap, ARefusedStageLeavesNothingRunning)
{
    cStagePlay play;
    cEdStage st = MakeStage(20, 15, 2, 2, 2, 10);
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    st.m_nWidth = 600;
    cString why;
    EXPECT_FALSE(play.SetupStage(st, &why));
    EXPECT_TRUE(play.m_Players.empty());
    EXPECT_EQ(0, play.m_Map.Size());
    EXPECT_EQ(nullptr, play.CellAtColRow(10, 10));
    EXPECT_EQ(PLAY_GO_ON, play.PlayFrame(0, 0)); // and a frame does nothing
}

TEST(Scroll, LimitsFromTheStageSizeAndTheLimitSwitches)
{
    cScroll s;
    s.SetUp(0, 45);
    EXPECT_EQ(320, s.m_nLower);
    EXPECT_EQ(55 * 32, s.m_nUpper);
    EXPECT_EQ(45 * 32 + 640, s.m_nExtent);
    EXPECT_EQ(128, s.m_nStride);
    s.m_dPos = 5000;
    s.Clamp();
    EXPECT_EQ(55 * 32 - 640, s.m_dPos);
    EXPECT_EQ(1, s.m_bAtLimit);
    s.SetLimits(5, 30, TRUE, TRUE);
    EXPECT_EQ(320 + 160, s.m_nLower);
    EXPECT_EQ(320 + 31 * 32, s.m_nUpper);
    s.SetLimits(30, 5, TRUE, TRUE); // a high cell below the low one
    EXPECT_EQ(s.m_nLower, s.m_nUpper);
    s.m_dPos = 2000;
    s.Clamp();
    EXPECT_EQ(s.m_nLower, s.m_dPos);
    // A stage narrower than the view stays at its left edge.
    cScroll n;
    n.SetUp(0, 10);
    n.m_dPos = 400;
    n.Clamp();
    EXPECT_EQ(320, n.m_dPos);
    // Automatic scroll: tenths of a pixel per frame over the time factor.
    cScroll a;
    a.SetUp(1, 100);
    a.SetAutoScroll(TRUE, 20, 4.0);
    EXPECT_DOUBLE_EQ(0.5, a.m_dAutoSpeed);
    a.Step();
    EXPECT_DOUBLE_EQ(320.5, a.m_dPos);
}

namespace {

struct SummonFixture : testing::Test {
    SummonFixture()
    {
        st = MakeStage(20, 15, 2, 2, 2, 10);
        play.SetupStage(st, nullptr);
        def = MakeBlock(0, 0);
        summon.m_nSummonType = 2;
        summon.m_bFailIfHero = summon.m_bFailIfEnemy = 0;
    }
    cBlockCell& Cell(int col, int row) { return *play.CellAtColRow(col, row); }
    cEdStage st;
    cStagePlay play;
    cEdBlock def;
    cEdShot summon;
};

} // namespace

TEST_F(SummonFixture, AToggleChangesACellOncePerSceneAlsoAfterARetry)
{
    const double x = 15 * 32, y = 15 * 32; // map cell (15, 15)
    play.SpawnBlock(x, y, summon, def);
    EXPECT_EQ(1, Cell(15, 15).m_sGraphic);
    play.SpawnBlock(x + 3, y, summon, def); // a second element in the same cell
    EXPECT_EQ(1, Cell(15, 15).m_sGraphic);
    ASSERT_TRUE(play.SetupStage(st, nullptr)); // retry: the map is rebuilt
    EXPECT_EQ(0, Cell(15, 15).m_sGraphic);
    play.SpawnBlock(x, y, summon, def);
    EXPECT_EQ(0, Cell(15, 15).m_sGraphic);
    // Another cell still toggles, and an existing block is erased.
    play.SpawnBlock(12 * 32, 20 * 32, summon, def);
    EXPECT_EQ(0, Cell(12, 20).m_sGraphic);
}

TEST_F(SummonFixture, PlaceEraseOutsideAndProtection)
{
    summon.m_nSummonType = 0;
    play.SpawnBlock(-16.5, 0, summon, def); // column -1: nothing
    play.SpawnBlock(1e12, 0, summon, def);
    play.SpawnBlock(0, 1e9, summon, def);
    play.SpawnBlock(14 * 32 - 16, 14 * 32 - 16, summon, def); // rounds to (14, 14)
    EXPECT_EQ(1, Cell(14, 14).m_sGraphic);
    summon.m_nSummonType = 1;
    play.SpawnBlock(14 * 32, 14 * 32, summon, def);
    EXPECT_EQ(0, Cell(14, 14).m_sGraphic);
    // A protected block whose condition is false: placing succeeds unless
    // the old summon rule is on.
    cBlockCell& c = Cell(16, 16);
    c.m_sGraphic = 5;
    c.m_cSummonLock = 1;
    cCond never;
    never.m_cKind = 99; // an unknown kind is false
    c.m_vCond.push_back(never);
    summon.m_nSummonType = 0;
    play.m_Compat[COMPAT_SUMMON_DISABLED_616] = TRUE;
    play.SpawnBlock(16 * 32, 16 * 32, summon, def);
    EXPECT_EQ(5, Cell(16, 16).m_sGraphic);
    play.m_Compat[COMPAT_SUMMON_DISABLED_616] = FALSE;
    play.SpawnBlock(16 * 32, 16 * 32, summon, def);
    EXPECT_EQ(1, Cell(16, 16).m_sGraphic);
}

// The summoned cell is the truncated centre of the element, x + 16.5 and
// y + 16.5: from -1 up that is still column and row 0, the map's first cell;
// at -1 or below the cell lies before the map and nothing changes.
TEST_F(SummonFixture, TheCellIsTheTruncatedCentreOfTheElement)
{
    summon.m_nSummonType = 0;
    play.SpawnBlock(-17.5, -17.5, summon, def); // centre -1: before the map
    EXPECT_EQ(0, Cell(0, 0).m_sGraphic);
    play.SpawnBlock(-17.4, 5 * 32, summon, def); // column -1 would be row 4's end
    EXPECT_EQ(0, Cell(play.m_Map.Stride() - 1, 4).m_sGraphic);
    play.SpawnBlock(-17.0, -17.0, summon, def); // centre -0.5: cell (0, 0)
    EXPECT_EQ(1, Cell(0, 0).m_sGraphic);
    play.SpawnBlock(-16.5, 3 * 32, summon, def); // centre 0: column 0
    EXPECT_EQ(1, Cell(0, 3).m_sGraphic);
    play.SpawnBlock(3 * 32 + 15.4, 2 * 32 + 15.5, summon, def); // 127.9 and 96: cell (3, 3)
    EXPECT_EQ(1, Cell(3, 3).m_sGraphic);
    EXPECT_EQ(0, Cell(3, 2).m_sGraphic);
}

TEST_F(SummonFixture, FailIfHeroAndFliersThatPassBlocks)
{
    cPlayer& p = play.m_Players.front();
    const int col = (int)p.m_dX >> 5, row = (int)p.m_dY >> 5;
    summon.m_nSummonType = 0;
    summon.m_bFailIfHero = 1;
    play.SpawnBlock(col * 32, row * 32, summon, def);
    EXPECT_EQ(0, Cell(col, row).m_sGraphic);
    EXPECT_EQ(2, p.m_nSettleSteps);
    p.SetFlight(1); // flies through blocks
    play.SpawnBlock(col * 32, row * 32, summon, def);
    EXPECT_EQ(1, Cell(col, row).m_sGraphic);
    static_cast<cEdBlock&>(Cell(col, row)) = play.m_ErasedBlock;
    play.m_Compat[COMPAT_SUMMON_FAIL_FLIERS_836] = TRUE;
    play.SpawnBlock(col * 32, row * 32, summon, def);
    EXPECT_EQ(0, Cell(col, row).m_sGraphic);
}

namespace {

// Each cell's collision, read as the probes read it (the collision byte), for
// every faction, against the full check of the cell's record; the number of
// mismatches, the first one described in *lpFirst.
int CollisionMismatches(cStagePlay& play, std::string* lpFirst)
{
    int nBad = 0;
    for (int i = 0; i < play.m_Map.Size(); i++) {
        for (int f = 0; f < 8; f++) {
            const int nByte = play.m_Map.CollisionAt(i, f), nFull = GetCollision(play.m_Map.m_Cells[(size_t)i], f);
            if (nByte != nFull && nBad++ == 0) {
                *lpFirst = "cell " + std::to_string(i) + " faction " + std::to_string(f) + ": " +
                           std::to_string(nByte) + " instead of " + std::to_string(nFull);
            }
        }
    }
    return nBad;
}

cCond NeverTrue()
{
    cCond c;
    c.m_cKind = 99; // an unknown kind is false
    return c;
}

} // namespace

TEST(BlockMap, EveryWriterOfACellKeepsItsCollisionByteRight)
{
    const int M = MAP_MARGIN_CELLS;
    cEdStage st = MakeStage(20, 15, 2, 2, 2, 10);
    st.m_vBlockCell.push_back(MakeBlock(3, 3));                     // plain: the byte is the type
    st.m_vBlockCell.push_back(MakeBlock(4, 3, BLOCK_TYPE_DEADLY)); // passed by force 3
    st.m_vBlockCell.back().m_cDisabledForce = 3;
    st.m_vBlockCell.push_back(MakeBlock(5, 3)); // a condition that never holds
    st.m_vBlockCell.back().m_vCond.push_back(NeverTrue());
    cEdBlock plain = MakeBlock(0, 0), forced = MakeBlock(0, 0, BLOCK_TYPE_DEADLY), conditioned = MakeBlock(0, 0);
    forced.m_cDisabledForce = 2;
    conditioned.m_vCond.push_back(NeverTrue());
    cStagePlay play;
    cEdShot summon;
    summon.m_bFailIfHero = summon.m_bFailIfEnemy = 0;
    cPlayer* lpHero = nullptr;
    auto spawn = [&](int nType, int col, int row, const cEdBlock& def) {
        summon.m_nSummonType = nType;
        play.SpawnBlock(col * 32.0, row * 32.0, summon, def);
    };
    // Each writer changes a cell's collision; then the cell gives the
    // expected value for forces 0 and 2 (and 3), and every cell of the map
    // reads the same through its byte as through its record.
    struct {
        const char* lpWriter;
        std::function<void()> write;
        int col, row;
        int nForce0, nForce2, nForce3;
    } cases[] = {
        { "stage set-up: plain block", [&] { ASSERT_TRUE(play.SetupStage(st, nullptr)); }, 3 + M, 3 + M, 1, 1, 1 },
        { "stage set-up: disabled force", [] {}, 4 + M, 3 + M, 2, 2, 0 },
        { "stage set-up: condition", [] {}, 5 + M, 3 + M, 0, 0, 0 },
        { "summon places a forced block over a plain one", [&] { spawn(0, 3 + M, 3 + M, forced); }, 3 + M, 3 + M, 2, 0, 2 },
        { "summon places a conditioned block on an empty cell", [&] { spawn(0, 7 + M, 3 + M, conditioned); }, 7 + M,
          3 + M, 0, 0, 0 },
        { "summon places a plain block over a forced one", [&] { spawn(0, 4 + M, 3 + M, plain); }, 4 + M, 3 + M, 1, 1, 1 },
        { "summon erases a conditioned block", [&] { spawn(1, 5 + M, 3 + M, plain); }, 5 + M, 3 + M, 0, 0, 0 },
        { "summon erases a plain block", [&] { spawn(1, 4 + M, 3 + M, plain); }, 4 + M, 3 + M, 0, 0, 0 },
        { "toggle erases a floor block", [&] { spawn(2, 6 + M, 10 + M, plain); }, 6 + M, 10 + M, 0, 0, 0 },
        { "toggle places a block on an empty cell", [&] { spawn(2, 8 + M, 3 + M, plain); }, 8 + M, 3 + M, 1, 1, 1 },
        { "a place that fails where the hero stands restores the cell",
          [&] {
              summon.m_bFailIfHero = 1;
              spawn(0, (int)lpHero->m_dX >> 5, (int)lpHero->m_dY >> 5, plain);
              summon.m_bFailIfHero = 0;
          },
          -1, -1, 0, 0, 0 },
        { "retry: the map is rebuilt from the stage", [&] { ASSERT_TRUE(play.SetupStage(st, nullptr)); }, 3 + M, 3 + M,
          1, 1, 1 },
        { "retry: a summoned block is gone", [] {}, 7 + M, 3 + M, 0, 0, 0 },
        { "retry: the erased floor is back", [] {}, 6 + M, 10 + M, 1, 1, 1 },
    };
    for (const auto& k : cases) {
        k.write();
        ASSERT_FALSE(play.m_Players.empty()) << k.lpWriter;
        lpHero = &play.m_Players.front();
        const int col = k.col >= 0 ? k.col : (int)lpHero->m_dX >> 5, row = k.row >= 0 ? k.row : (int)lpHero->m_dY >> 5;
        const int nIndex = play.m_Map.IndexOf(col, row);
        EXPECT_EQ(k.nForce0, play.m_Map.CollisionAt(nIndex, 0)) << k.lpWriter;
        EXPECT_EQ(k.nForce2, play.m_Map.CollisionAt(nIndex, 2)) << k.lpWriter;
        EXPECT_EQ(k.nForce3, play.m_Map.CollisionAt(nIndex, 3)) << k.lpWriter;
        std::string strFirst;
        EXPECT_EQ(0, CollisionMismatches(play, &strFirst)) << k.lpWriter << ": " << strFirst;
    }
    // A map only set up (not yet built) already agrees with its cells.
    cBlockMap map;
    ASSERT_TRUE(map.SetUp(20, 15, nullptr));
    for (int i = 0; i < map.Size(); i++) {
        ASSERT_EQ(GetCollision(map.m_Cells[(size_t)i], 0), map.CollisionAt(i, 0)) << i;
    }
    // Outside the map: nothing, as for a missing cell.
    EXPECT_EQ(0, play.m_Map.CollisionAt(-1, 0));
    EXPECT_EQ(0, play.m_Map.CollisionAt(play.m_Map.Size(), 0));
}
