#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/PrjOption.h"
#include "editor/data/StageGrid.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cStageGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        g_EdPrjOption.SetDefaults();
    }
    void TearDown() override
    {
        g_EdPrjOption.SetDefaults();
        ResetFrameworkState();
    }
};

cEdChara Chara(int nGraphic, int nControl)
{
    cEdChara c;
    c.m_sGraphic = (short)nGraphic;
    c.m_cControl = (char)nControl;
    return c;
}

cEdChara Hero(int nGraphic = 1)
{
    return Chara(nGraphic, CONTROL_PLAYER);
}

cEdChara Enemy(int nGraphic = 2)
{
    return Chara(nGraphic, CONTROL_COMPUTER);
}

// Each block cell of the stage holds 1000 + column * 10 + row (the graphic).
void MarkBlocks(cEdStage& s)
{
    for (int y = 0; y < s.m_nHeight; y++)
        for (int x = 0; x < s.m_nWidth; x++) s.m_vBlockCell[s.GetCellIndex(x, y)].m_sGraphic = (short)(1000 + x * 10 + y);
}

short BlockAt(const cEdStage& s, int x, int y)
{
    return s.m_vBlockCell[s.GetCellIndex(x, y)].m_sGraphic;
}

TEST_F(cStageGridTest, ComputePitchGivesThePowerOfTwoAtLeastTheWidth)
{
    struct {
        int nWidth, nPitch, nShift;
    } cases[] = { { 1, 1, 0 }, { 2, 2, 1 }, { 20, 32, 5 }, { 32, 32, 5 }, { 33, 64, 6 }, { 512, 512, 9 } };
    for (const auto& c : cases) {
        int nPitch = 0, nShift = 0;
        ComputePitch(c.nWidth, &nPitch, &nShift);
        EXPECT_EQ(c.nPitch, nPitch) << c.nWidth;
        EXPECT_EQ(c.nShift, nShift) << c.nWidth;
    }
}

TEST_F(cStageGridTest, SetSizeKeepsTheRegionTheAnchorsSay)
{
    struct {
        int nW, nH, nAnchorX, nAnchorY;
        int nX, nY;       // a new cell
        int nExpect;      // the old cell's mark there, 0 for a new cell
    } cases[] = {
        { 40, 15, 1, 0, 20, 0, 1000 },      { 40, 15, 1, 0, 0, 0, 0 },         { 40, 15, 1, 0, 39, 14, 1000 + 190 + 14 },
        { 40, 15, 0, 0, 0, 0, 1000 },       { 40, 15, 0, 0, 19, 3, 1000 + 193 }, { 40, 15, 0, 0, 20, 3, 0 },
        { 20, 25, 0, 1, 0, 10, 1000 },      { 20, 25, 0, 1, 0, 9, 0 },         { 20, 25, 0, 0, 0, 14, 1014 },
        { 20, 25, 0, 0, 0, 15, 0 },
        // Shrinking drops from the side the anchor names.
        { 15, 10, 1, 1, 0, 0, 1000 + 50 + 5 }, { 15, 10, 0, 0, 14, 9, 1000 + 140 + 9 },
    };
    for (const auto& c : cases) {
        cEdStage s;
        MarkBlocks(s);
        ASSERT_TRUE(s.SetSize(c.nW, c.nH, c.nAnchorX, c.nAnchorY));
        ASSERT_EQ((size_t)s.m_nPitch * c.nH, s.m_vBlockCell.size());
        EXPECT_EQ(c.nExpect, BlockAt(s, c.nX, c.nY))
            << c.nW << "x" << c.nH << " anchors " << c.nAnchorX << c.nAnchorY << " at " << c.nX << "," << c.nY;
    }
}

TEST_F(cStageGridTest, SetSizeSetsTheSizesAndKeepsEveryLayer)
{
    cEdStage s;
    s.m_vCharaCell[s.GetCellIndex(3, 4)] = Enemy(7);
    s.m_vItemCell[s.GetCellIndex(19, 14)].m_sGraphic = 8;
    s.m_nScrollLimit[0] = 30;
    s.m_nScrollLimit[1] = 500;
    s.m_nScrollLimit[2] = 10;
    s.m_nScrollLimit[3] = 500;
    ASSERT_TRUE(s.SetSize(100, 30, 0, 0));
    EXPECT_EQ(100, s.m_nWidth);
    EXPECT_EQ(30, s.m_nHeight);
    EXPECT_EQ(128, s.m_nPitch);
    EXPECT_EQ(7, s.m_nPitchShift);
    EXPECT_EQ(3200, s.m_nPixelWidth);
    EXPECT_EQ(960, s.m_nPixelHeight);
    EXPECT_EQ(7, s.m_vCharaCell[s.GetCellIndex(3, 4)].m_sGraphic);
    EXPECT_EQ(8, s.m_vItemCell[s.GetCellIndex(19, 14)].m_sGraphic);
    // The scroll limits are clamped as normalisation does.
    EXPECT_EQ(30, s.m_nScrollLimit[0]);
    EXPECT_EQ(99, s.m_nScrollLimit[1]);
    EXPECT_EQ(10, s.m_nScrollLimit[2]);
    EXPECT_EQ(29, s.m_nScrollLimit[3]);
}

TEST_F(cStageGridTest, SetSizeWithZeroChangesNothing)
{
    cEdStage s;
    MarkBlocks(s);
    EXPECT_FALSE(s.SetSize(0, 15, 0, 0));
    EXPECT_FALSE(s.SetSize(20, 0, 1, 1));
    EXPECT_EQ(20, s.m_nWidth);
    EXPECT_EQ(480u, s.m_vBlockCell.size());
    EXPECT_EQ(1000 + 193, BlockAt(s, 19, 3));
}

TEST_F(cStageGridTest, AHeroOutsideTheNewSizeIsKeptInTheFirstCell)
{
    struct {
        int nAnchorX;
        int nCopyX;  // where the copy in cell 0 ends up, -1 dropped
        int nHeroX;  // where the hero itself ends up, -1 dropped
    } cases[] = { { 0, 0, -1 }, { 1, -1, 23 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAnchorX);
        cEdStage s;
        s.SetSize(32, 15, 0, 0);
        s.m_vCharaCell[s.GetCellIndex(30, 2)] = Hero(5);
        ASSERT_TRUE(s.SetSize(25, 15, c.nAnchorX, 0));
        int nHeroes = 0;
        for (int y = 0; y < 15; y++)
            for (int x = 0; x < 25; x++) nHeroes += s.m_vCharaCell[s.GetCellIndex(x, y)].m_sGraphic == 5;
        EXPECT_EQ(1, nHeroes);
        if (c.nCopyX >= 0) {
            EXPECT_EQ(5, s.m_vCharaCell[s.GetCellIndex(c.nCopyX, 0)].m_sGraphic);
        }
        if (c.nHeroX >= 0) {
            EXPECT_EQ(5, s.m_vCharaCell[s.GetCellIndex(c.nHeroX, 2)].m_sGraphic);
        }
    }
}

TEST_F(cStageGridTest, FindPlayerGivesTheFirstHeroInRowOrder)
{
    cEdStage s;
    EXPECT_EQ(-1, s.FindPlayer().x);
    EXPECT_EQ(-1, s.FindPlayer().y);
    EXPECT_FALSE(s.HasPlayer());
    s.m_vCharaCell[s.GetCellIndex(2, 1)] = Enemy();
    // An empty cell whose control says hero is no hero.
    s.m_vCharaCell[s.GetCellIndex(0, 0)] = Chara(0, CONTROL_PLAYER);
    EXPECT_FALSE(s.HasPlayer());
    s.m_vCharaCell[s.GetCellIndex(1, 3)] = Hero();
    s.m_vCharaCell[s.GetCellIndex(9, 2)] = Hero();
    EXPECT_TRUE(s.HasPlayer());
    EXPECT_EQ(9, s.FindPlayer().x);
    EXPECT_EQ(2, s.FindPlayer().y);
}

TEST_F(cStageGridTest, PlacingAHeroRemovesTheOldOne)
{
    cEdStage s;
    s.m_vCharaCell[s.GetCellIndex(4, 4)] = Hero(1);
    s.m_vCharaCell[s.GetCellIndex(5, 4)] = Enemy(2);
    s.PutCharaAt(s.GetCellIndex(10, 10), Hero(3));
    EXPECT_TRUE(s.m_vCharaCell[s.GetCellIndex(4, 4)].IsEmpty());
    EXPECT_EQ(2, s.m_vCharaCell[s.GetCellIndex(5, 4)].m_sGraphic);
    EXPECT_EQ(3, s.m_vCharaCell[s.GetCellIndex(10, 10)].m_sGraphic);
    EXPECT_EQ(10, s.FindPlayer().x);
    // A hero over the hero just replaces it.
    s.PutCharaAt(s.GetCellIndex(10, 10), Hero(4));
    EXPECT_EQ(4, s.m_vCharaCell[s.GetCellIndex(10, 10)].m_sGraphic);
}

TEST_F(cStageGridTest, AnEnemyPlacedOnTheHeroMovesTheHeroToTheFirstEmptyCell)
{
    cEdStage s;
    s.m_vCharaCell[s.GetCellIndex(0, 0)] = Enemy(2);
    s.m_vCharaCell[s.GetCellIndex(1, 0)] = Enemy(2);
    s.m_vCharaCell[s.GetCellIndex(3, 0)] = Hero(1);
    s.PutCharaAt(s.GetCellIndex(3, 0), Enemy(9));
    EXPECT_EQ(9, s.m_vCharaCell[s.GetCellIndex(3, 0)].m_sGraphic);
    EXPECT_EQ(1, s.m_vCharaCell[s.GetCellIndex(2, 0)].m_sGraphic);
    EXPECT_EQ(2, s.FindPlayer().x);
}

TEST_F(cStageGridTest, TheHeroGoesToTheFirstCellWhenNoCellIsEmpty)
{
    cEdStage s;
    s.SetSize(2, 2, 0, 0);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++) s.m_vCharaCell[s.GetCellIndex(x, y)] = Enemy(2);
    s.m_vCharaCell[s.GetCellIndex(1, 1)] = Hero(1);
    s.PutCharaAt(s.GetCellIndex(1, 1), Enemy(9));
    EXPECT_EQ(1, s.m_vCharaCell[0].m_sGraphic);
    EXPECT_EQ(9, s.m_vCharaCell[s.GetCellIndex(1, 1)].m_sGraphic);
}

TEST_F(cStageGridTest, APlacedCharacterKeepsItsOwnControl)
{
    cEdStage s;
    cEdChara c = Enemy(2);
    c.m_bbInherit.Fill(1);
    s.PutCharaAt(5, c);
    EXPECT_EQ(0, s.m_vCharaCell[5].m_bbInherit[1]);
    EXPECT_EQ(1, s.m_vCharaCell[5].m_bbInherit[0]);
    EXPECT_EQ(1, s.m_vCharaCell[5].m_bbInherit[2]);
}

TEST_F(cStageGridTest, KeepLastPlayerOnlyEmptiesAllButTheLastHero)
{
    cEdStage s;
    s.m_vCharaCell[s.GetCellIndex(9, 0)] = Hero(1);
    s.m_vCharaCell[s.GetCellIndex(2, 3)] = Hero(2);
    s.m_vCharaCell[s.GetCellIndex(0, 3)] = Hero(3);
    s.m_vCharaCell[s.GetCellIndex(5, 0)] = Enemy(4);
    s.KeepLastPlayerOnly();
    EXPECT_TRUE(s.m_vCharaCell[s.GetCellIndex(9, 0)].IsEmpty());
    EXPECT_TRUE(s.m_vCharaCell[s.GetCellIndex(0, 3)].IsEmpty());
    EXPECT_EQ(CONTROL_COMPUTER, s.m_vCharaCell[s.GetCellIndex(0, 3)].m_cControl);
    EXPECT_EQ(2, s.m_vCharaCell[s.GetCellIndex(2, 3)].m_sGraphic);
    EXPECT_EQ(4, s.m_vCharaCell[s.GetCellIndex(5, 0)].m_sGraphic);
    // One hero: nothing changes.
    s.KeepLastPlayerOnly();
    EXPECT_EQ(2, s.m_vCharaCell[s.GetCellIndex(2, 3)].m_sGraphic);
}

TEST_F(cStageGridTest, NormalizeGivesAShortPaletteItsSecondEntryFromTheProjectOptions)
{
    g_EdPrjOption.m_DefBlock.m_sGraphic = 7;
    g_EdPrjOption.m_DefBlock.m_sFrame = 3;
    g_EdPrjOption.DefaultSource(PLACE_STAGE_PALETTE, OBJ_KIND_BLOCK) = SRC_COMMON;
    g_EdPrjOption.DefaultFlags(PLACE_STAGE_PALETTE, OBJ_KIND_BLOCK)[2] = 1;
    g_EdPrjOption.m_DefChara.m_sGraphic = 8;
    cEdCommonPalette common;
    common.m_vBlock.resize(2);
    common.m_vBlock[1].m_sGraphic = 40;
    common.m_vBlock[1].m_sFrame = 41;
    cPaletteScope scope(SRC_COMMON, common.GetPaletteLists());
    cEdStage s;
    s.m_vItemPalette.resize(3);
    s.m_vItemPalette[2].m_sGraphic = 5;
    s.Normalize();
    ASSERT_EQ(2u, s.m_vBlockPalette.size());
    const cEdBlock& b = s.m_vBlockPalette[1];
    EXPECT_EQ(SRC_COMMON, b.m_cSrcKind);
    EXPECT_EQ(1, b.m_sSrcIndex);
    EXPECT_EQ(1, b.m_bbInherit[2]);
    // The graphic group came from the common palette's entry 1.
    EXPECT_EQ(40, b.m_sGraphic);
    EXPECT_EQ(41, b.m_sFrame);
    ASSERT_EQ(2u, s.m_vCharaPalette.size());
    EXPECT_EQ(8, s.m_vCharaPalette[1].m_sGraphic);
    EXPECT_EQ(SRC_NONE, s.m_vCharaPalette[1].m_cSrcKind);
    // A palette of two or more is left as it is.
    ASSERT_EQ(3u, s.m_vItemPalette.size());
    EXPECT_EQ(0, s.m_vItemPalette[1].m_sGraphic);
}

TEST_F(cStageGridTest, NormalizeClampsTheScrollLimitsToTheSize)
{
    cEdStage s;
    s.SetSize(25, 40, 0, 0);
    s.m_nScrollLimit[0] = 10;
    s.m_nScrollLimit[1] = 30;
    s.m_nScrollLimit[2] = 30;
    s.m_nScrollLimit[3] = 30;
    s.m_nHitLevel = 15;
    s.Normalize();
    EXPECT_EQ(5, s.m_nScrollLimit[0]);
    EXPECT_EQ(24, s.m_nScrollLimit[1]);
    EXPECT_EQ(25, s.m_nScrollLimit[2]);
    EXPECT_EQ(30, s.m_nScrollLimit[3]);
    // The hit level's derived values follow.
    EXPECT_EQ(5, s.m_nHitSteps);
    EXPECT_EQ(60.0, s.m_dSpeedLimit);
}

TEST_F(cStageGridTest, SetInheritClearsASourcePastThePalette)
{
    cEdStage s;
    s.m_vCharaPalette.resize(3);
    cPaletteScope scope(s);
    cVector<BYTE> flags(CHARA_GROUP_COUNT, 1);
    struct {
        int nKind, nIndex;
        int nExpectKind, nExpectIndex;
        BYTE nExpectFlag;
    } cases[] = {
        { SRC_STAGE, 2, SRC_STAGE, 2, 1 }, { SRC_STAGE, 3, SRC_NONE, 0, 0 }, { SRC_STAGE, -1, SRC_NONE, 0, 0 },
        { SRC_NONE, 0, SRC_NONE, 0, 1 },
    };
    for (const auto& c : cases) {
        cEdChara def;
        def.m_cSrcKind = SRC_COMMON;
        def.m_sSrcIndex = 9;
        SetInheritChara(def, PALETTE_TYPE_CHARA, c.nKind, (short)c.nIndex, flags);
        EXPECT_EQ(c.nExpectKind, def.m_cSrcKind) << c.nKind << " " << c.nIndex;
        EXPECT_EQ(c.nExpectIndex, def.m_sSrcIndex) << c.nKind << " " << c.nIndex;
        EXPECT_EQ(c.nExpectFlag, def.m_bbInherit[5]) << c.nKind << " " << c.nIndex;
    }
}

TEST_F(cStageGridTest, SetInheritAppliesTheSource)
{
    cEdStage s;
    s.m_vBlockPalette.resize(2);
    s.m_vBlockPalette[1].m_sGraphic = 12;
    s.m_vBlockPalette[1].m_cFront = 1;
    cPaletteScope scope(s);
    cEdBlock def;
    cVector<BYTE> flags(BLOCK_GROUP_COUNT, 0);
    flags[2] = 1;
    SetInheritBlock(def, PALETTE_TYPE_BLOCK, SRC_STAGE, 1, flags);
    EXPECT_EQ(12, def.m_sGraphic);
    EXPECT_EQ(0, def.m_cFront);
}

TEST_F(cStageGridTest, ReapplyTakesTheChangedPaletteEntries)
{
    cEdCommonPalette common;
    common.m_vItem.resize(2);
    common.m_vItem[1].m_sGraphic = 20;
    cPaletteScope commonScope(SRC_COMMON, common.GetPaletteLists());
    cEdStage s;
    s.m_vItemPalette.resize(2);
    s.m_vItemPalette[1].m_sGraphic = 30;
    cPaletteScope stageScope(s);
    cVector<BYTE> flags(ITEM_GROUP_COUNT, 0);
    flags[4] = 1; // the graphic
    // A stage entry from the common palette, and a cell of each source.
    SetInheritItem(s.m_vItemPalette[1], PALETTE_TYPE_ITEM, SRC_COMMON, 1, flags);
    cEdItem fromCommon, fromStage;
    SetInheritItem(fromCommon, PALETTE_TYPE_ITEM, SRC_COMMON, 1, flags);
    SetInheritItem(fromStage, PALETTE_TYPE_ITEM, SRC_STAGE, 1, flags);
    s.m_vItemCell[0] = fromCommon;
    s.m_vItemCell[1] = fromStage;
    ASSERT_EQ(20, s.m_vItemCell[1].m_sGraphic);
    common.m_vItem[1].m_sGraphic = 21;
    s.ReapplyStageItemInheritance();
    EXPECT_EQ(20, s.m_vItemCell[0].m_sGraphic);
    EXPECT_EQ(20, s.m_vItemCell[1].m_sGraphic);
    s.ReapplyItemInheritance();
    EXPECT_EQ(21, s.m_vItemPalette[1].m_sGraphic);
    EXPECT_EQ(21, s.m_vItemCell[0].m_sGraphic);
    // The stage cells follow the stage entry, which took the common one first.
    EXPECT_EQ(21, s.m_vItemCell[1].m_sGraphic);
}

TEST_F(cStageGridTest, APaletteScopeRestoresTheRegistrationBeforeIt)
{
    cEdStage outer, inner;
    {
        cPaletteScope a(outer);
        {
            cPaletteScope b(inner);
            EXPECT_EQ(&inner.m_vBlockPalette, GetPaletteLists(SRC_STAGE).m_lpBlocks);
        }
        EXPECT_EQ(&outer.m_vBlockPalette, GetPaletteLists(SRC_STAGE).m_lpBlocks);
    }
    EXPECT_FALSE(GetPaletteLists(SRC_STAGE).IsRegistered());
}

} // namespace
