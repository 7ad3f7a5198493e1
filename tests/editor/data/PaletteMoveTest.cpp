#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdFlow.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdStage.h"
#include "editor/data/PaletteMove.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MOVECASE {
    const char* lpName;
    int nCount, nOp, nFirst, nLast, nDest;
    int nResult;
    std::vector<int> vOrder;  // old entry at each new place; copies as old + 100
};

std::vector<int> OrderOf(const std::vector<PALETTEPLACE>& vPlan)
{
    std::vector<int> v;
    for (const PALETTEPLACE& place : vPlan) {
        v.push_back(place.nFrom + (place.bCopy ? 100 : 0));
    }
    return v;
}

const std::vector<int> IDENTITY = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };

TEST(cPaletteMoveTest, ThePlanOfEachOperationAsATable)
{
    const MOVECASE cases[] = {
        { "move 3..5 to 8", 10, PALETTE_OP_MOVE, 3, 5, 8, PALETTE_MOVE_DONE, { 0, 1, 2, 6, 7, 3, 4, 5, 8, 9 } },
        { "move 3..5 to 1", 10, PALETTE_OP_MOVE, 3, 5, 1, PALETTE_MOVE_DONE, { 0, 3, 4, 5, 1, 2, 6, 7, 8, 9 } },
        { "move 3..5 to 3", 10, PALETTE_OP_MOVE, 3, 5, 3, PALETTE_MOVE_DONE, IDENTITY },
        { "move 3..5 to 4", 10, PALETTE_OP_MOVE, 3, 5, 4, PALETTE_MOVE_DONE, IDENTITY },
        { "move 3..5 to 6", 10, PALETTE_OP_MOVE, 3, 5, 6, PALETTE_MOVE_DONE, IDENTITY },
        { "move first to the end", 10, PALETTE_OP_MOVE, 1, 1, 10, PALETTE_MOVE_DONE,
          { 0, 2, 3, 4, 5, 6, 7, 8, 9, 1 } },
        { "move last to the front", 10, PALETTE_OP_MOVE, 9, 9, 1, PALETTE_MOVE_DONE,
          { 0, 9, 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "move 4..6 to 2 (middle)", 10, PALETTE_OP_MOVE, 4, 6, 2, PALETTE_MOVE_DONE,
          { 0, 1, 4, 5, 6, 2, 3, 7, 8, 9 } },
        { "copy 2..3 to the count", 10, PALETTE_OP_COPY, 2, 3, 10, PALETTE_MOVE_DONE,
          { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 102, 103 } },
        { "copy 2..3 into itself", 10, PALETTE_OP_COPY, 2, 3, 3, PALETTE_MOVE_DONE,
          { 0, 1, 2, 102, 103, 3, 4, 5, 6, 7, 8, 9 } },
        { "copy 5 to 1", 10, PALETTE_OP_COPY, 5, 5, 1, PALETTE_MOVE_DONE, { 0, 105, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
        { "delete 1", 10, PALETTE_OP_DELETE, 1, 1, 0, PALETTE_MOVE_DONE, { 0, 2, 3, 4, 5, 6, 7, 8, 9 } },
        { "delete 4..6", 10, PALETTE_OP_DELETE, 4, 6, 1, PALETTE_MOVE_DONE, { 0, 1, 2, 3, 7, 8, 9 } },
        { "delete 9", 10, PALETTE_OP_DELETE, 9, 9, 1, PALETTE_MOVE_DONE, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "delete all but one", 10, PALETTE_OP_DELETE, 1, 8, 1, PALETTE_MOVE_DONE, { 0, 9 } },
        { "delete every entry", 10, PALETTE_OP_DELETE, 1, 9, 1, PALETTE_MOVE_TOO_FEW, {} },
        { "delete the only entry", 2, PALETTE_OP_DELETE, 1, 1, 1, PALETTE_MOVE_TOO_FEW, {} },
        { "last before first", 10, PALETTE_OP_DELETE, 5, 3, 1, PALETTE_MOVE_DONE, IDENTITY },
        { "entry 0 is no range", 10, PALETTE_OP_MOVE, 0, 3, 5, PALETTE_MOVE_BAD_RANGE, {} },
        { "last past the list", 10, PALETTE_OP_MOVE, 1, 10, 5, PALETTE_MOVE_BAD_RANGE, {} },
        { "destination past the count", 10, PALETTE_OP_COPY, 1, 2, 11, PALETTE_MOVE_BAD_RANGE, {} },
        { "destination 0", 10, PALETTE_OP_MOVE, 2, 2, 0, PALETTE_MOVE_BAD_RANGE, {} },
        { "unknown operation", 10, 3, 2, 2, 1, PALETTE_MOVE_BAD_RANGE, {} },
    };
    for (const MOVECASE& c : cases) {
        std::vector<PALETTEPLACE> vPlan;
        EXPECT_EQ(c.nResult, PlanPaletteMove(c.nCount, c.nOp, c.nFirst, c.nLast, c.nDest, vPlan)) << c.lpName;
        if (c.nResult == PALETTE_MOVE_DONE) {
            EXPECT_EQ(c.vOrder, OrderOf(vPlan)) << c.lpName;
        }
    }
}

TEST(cPaletteMoveTest, TheRenumberingFollowsTheOriginalsAndDropsTheDeleted)
{
    std::vector<PALETTEPLACE> vPlan;
    ASSERT_EQ(PALETTE_MOVE_DONE, PlanPaletteMove(6, PALETTE_OP_COPY, 1, 1, 3, vPlan));
    EXPECT_EQ((std::vector<int>{ 0, 1, 2, 4, 5, 6 }), PaletteRenumbering(6, vPlan));
    ASSERT_EQ(PALETTE_MOVE_DONE, PlanPaletteMove(6, PALETTE_OP_DELETE, 2, 3, 1, vPlan));
    EXPECT_EQ((std::vector<int>{ 0, 1, -1, -1, 2, 3 }), PaletteRenumbering(6, vPlan));
}

// A fresh stage of 4 x 3 cells and a fresh common palette, both registered
// by the fixture's set-up and unregistered when it ends.
class cPaletteStageFixture : public testing::Test {
protected:
    void Begin()
    {
        ResetFrameworkState();
        m_Stage = cEdStage();
        m_Common = cEdCommonPalette();
        m_Stage.RebuildLayers(4, 3);
    }
    void TearDown() override
    {
        SetStagePaletteLists({});
        SetCommonPaletteLists({});
        ResetFrameworkState();
    }

    cEdCommonPalette m_Common;
    cEdStage m_Stage;
};

// A stage whose palettes name each entry and whose cells inherit names.
class cPaletteMoveStageTest : public cPaletteStageFixture {
protected:
    void SetUp() override
    {
        Begin();
        m_Common.m_vBlock.resize(6);
        m_Stage.m_vBlockPalette.resize(6);
        for (int i = 1; i < 6; i++) {
            m_Common.m_vBlock[i].m_strName = ("common" + std::to_string(i)).c_str();
            m_Common.m_vBlock[i].m_sGraphic = (short)i;
            cEdBlock& entry = m_Stage.m_vBlockPalette[i];
            entry.m_strName = ("stage" + std::to_string(i)).c_str();
            entry.m_sGraphic = (short)(10 + i);
        }
        // Stage entry 2 inherits its name from common entry 4.
        Inherit(m_Stage.m_vBlockPalette[2], SRC_COMMON, 4);
        m_Common.RegisterAsCommon();
        SetStagePaletteLists(m_Stage.GetPaletteLists());
        // Cells (0..4, 0): common 1, common 3, stage 2, stage 5, nothing.
        PlaceCell(0, SRC_COMMON, 1);
        PlaceCell(1, SRC_COMMON, 3);
        PlaceCell(2, SRC_STAGE, 2);
        PlaceCell(3, SRC_STAGE, 5);
        m_Stage.ReapplyBlockInheritance();
    }
    static void Inherit(cEdBlock& block, int nKind, int nIndex)
    {
        block.m_cSrcKind = (char)nKind;
        block.m_sSrcIndex = (short)nIndex;
        block.m_bbInherit.At(0) = 1;
    }
    void PlaceCell(int x, int nKind, int nIndex)
    {
        cEdBlock& cell = m_Stage.m_vBlockCell.At(m_Stage.GetCellIndex(x, 0));
        cell.m_sGraphic = 1;
        Inherit(cell, nKind, nIndex);
    }
    const cEdBlock& Cell(int x) { return m_Stage.m_vBlockCell.At(m_Stage.GetCellIndex(x, 0)); }
    // The graphic of the definition the record inherits from (its identity).
    int SourceGraphic(const cEdBlock& block)
    {
        const cVector<cEdBlock>& list = block.m_cSrcKind == SRC_COMMON ? m_Common.m_vBlock : m_Stage.m_vBlockPalette;
        if (block.m_cSrcKind == SRC_NONE || block.m_sSrcIndex <= 0 || block.m_sSrcIndex >= (int)list.size()) {
            return -1;
        }
        return list[(size_t)block.m_sSrcIndex].m_sGraphic;
    }
};

TEST_F(cPaletteMoveStageTest, EveryReferenceNamesTheSameDefinitionAfterAMoveOrCopy)
{
    struct {
        BOOL bStage;
        int nOp, nFirst, nLast, nDest;
    } cases[] = {
        { FALSE, PALETTE_OP_MOVE, 3, 4, 1 }, { FALSE, PALETTE_OP_MOVE, 1, 2, 6 }, { FALSE, PALETTE_OP_COPY, 1, 3, 2 },
        { TRUE, PALETTE_OP_MOVE, 2, 2, 6 },  { TRUE, PALETTE_OP_MOVE, 4, 5, 1 },  { TRUE, PALETTE_OP_COPY, 2, 5, 1 },
        { TRUE, PALETTE_OP_MOVE, 2, 3, 3 },
    };
    for (const auto& c : cases) {
        SetUp();
        const int before[] = { SourceGraphic(Cell(0)), SourceGraphic(Cell(1)), SourceGraphic(Cell(2)),
                               SourceGraphic(Cell(3)) };
        ASSERT_EQ(PALETTE_MOVE_DONE,
                  MovePaletteEntries(m_Stage, m_Common, 0, c.bStage, c.nOp, c.nFirst, c.nLast, c.nDest));
        const int after[] = { SourceGraphic(Cell(0)), SourceGraphic(Cell(1)), SourceGraphic(Cell(2)),
                              SourceGraphic(Cell(3)) };
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(before[i], after[i]) << "cell " << i << " op " << c.nOp << " " << c.nFirst << ".." << c.nLast;
        }
        // The inherited names came from those same definitions again.
        EXPECT_EQ(cString("common1"), Cell(0).m_strName);
        EXPECT_EQ(cString("common3"), Cell(1).m_strName);
        EXPECT_EQ(cString("common4"), Cell(2).m_strName);  // stage 2 inherits common 4's name
        EXPECT_EQ(cString("stage5"), Cell(3).m_strName);
        TearDown();
    }
}

TEST_F(cPaletteMoveStageTest, ReferencesToDeletedEntriesLoseTheirInheritanceOthersFollow)
{
    ASSERT_EQ(PALETTE_MOVE_DONE, MovePaletteEntries(m_Stage, m_Common, 0, FALSE, PALETTE_OP_DELETE, 1, 2, 1));
    EXPECT_EQ(SRC_NONE, Cell(0).m_cSrcKind);
    EXPECT_EQ(0, Cell(0).m_sSrcIndex);
    EXPECT_EQ(cString("common1"), Cell(0).m_strName);  // keeps what it had
    EXPECT_EQ(SRC_COMMON, Cell(1).m_cSrcKind);
    EXPECT_EQ(1, Cell(1).m_sSrcIndex);
    EXPECT_EQ(2, m_Stage.m_vBlockPalette[2].m_sSrcIndex);
    EXPECT_EQ(cString("common4"), Cell(2).m_strName);
    ASSERT_EQ(4u, m_Common.m_vBlock.size());
}

TEST_F(cPaletteMoveStageTest, ARefusedStepChangesNothing)
{
    cEdStage before = m_Stage;
    cVector<cEdBlock> common = m_Common.m_vBlock;
    EXPECT_EQ(PALETTE_MOVE_TOO_FEW, MovePaletteEntries(m_Stage, m_Common, 0, TRUE, PALETTE_OP_DELETE, 1, 5, 1));
    EXPECT_EQ(PALETTE_MOVE_BAD_RANGE, MovePaletteEntries(m_Stage, m_Common, 0, FALSE, PALETTE_OP_MOVE, 1, 6, 1));
    EXPECT_EQ(PALETTE_MOVE_BAD_RANGE, MovePaletteEntries(m_Stage, m_Common, 3, FALSE, PALETTE_OP_MOVE, 1, 1, 3));
    EXPECT_TRUE(cRecord::IsEqual(before, m_Stage));
    ASSERT_EQ(common.size(), m_Common.m_vBlock.size());
    for (size_t i = 0; i < common.size(); i++) {
        EXPECT_TRUE(cRecord::IsEqual(common[i], m_Common.m_vBlock[i]));
    }
}

// The commands and blocks of a stage and a common palette that name item
// entries by number: what each names after a step on an item list.
class cPaletteMoveNamedTest : public cPaletteStageFixture {
protected:
    void SetUp() override
    {
        Begin();
        m_Common.m_vItem.resize(6);
        m_Stage.m_vItemPalette.resize(6);
        // Stage character 1: a summon of common item 4, the acquisition of
        // common item 5, a shot that leaves common item 2, and nested in the
        // summon a flow acquiring stage item 3.
        m_Stage.m_vCharaPalette.resize(2);
        cVector<cEdFlow>& flows = m_Stage.m_vCharaPalette[1].m_vFlow;
        flows.resize(1);
        cEdFlowCmd summon = Cmd(CMD_FAMILY_FLOW, CMD_SUMMON_ITEM);
        summon.m_shot->m_nSummonPalette = 0;
        summon.m_shot->m_nSummonNo = 4;
        summon.m_vecFlow.resize(1);
        summon.m_vecFlow[0].m_vecCmd.push_back(Get(CMD_FAMILY_FLOW, CMD_GET_ITEM, 1, 3));
        flows[0].m_vecCmd.push_back(summon);
        flows[0].m_vecCmd.push_back(Get(CMD_FAMILY_FLOW, CMD_GET_ITEM, 0, 5));
        cEdFlowCmd shot = Cmd(CMD_FAMILY_FLOW, CMD_SHOT);
        shot.m_shot->m_nItemPalette = 1;
        shot.m_shot->m_nItem = 2;
        flows[0].m_vecCmd.push_back(shot);
        // The placed block at (0, 0) holds common item 3; the placed item at
        // (1, 0) acquires common item 2 (an item's effect, family 1).
        cEdBlock& block = m_Stage.m_vBlockCell.At(m_Stage.GetCellIndex(0, 0));
        block.m_sGraphic = 1;
        block.m_cItemSrc = SRC_COMMON;
        block.m_sItemIndex = 3;
        cEdItem& item = m_Stage.m_vItemCell.At(m_Stage.GetCellIndex(1, 0));
        item.m_sGraphic = 1;
        item.m_vEffect.push_back(Get(CMD_FAMILY_ITEM, 10, 0, 2));
        // Common character 1 summons common item 4.
        m_Common.m_vChara.resize(2);
        m_Common.m_vChara[1].m_vFlow.resize(1);
        cEdFlowCmd common = Cmd(CMD_FAMILY_FLOW, CMD_SUMMON_ITEM);
        common.m_shot->m_nSummonPalette = 0;
        common.m_shot->m_nSummonNo = 4;
        m_Common.m_vChara[1].m_vFlow[0].m_vecCmd.push_back(common);
        m_Common.RegisterAsCommon();
        SetStagePaletteLists(m_Stage.GetPaletteLists());
    }
    static cEdFlowCmd Cmd(int nFamily, int nKind)
    {
        cEdFlowCmd cmd;
        cmd.m_nFamily = (char)nFamily;
        cmd.m_nKind = (char)nKind;
        cmd.m_shot.Create();
        return cmd;
    }
    static cEdFlowCmd Get(int nFamily, int nKind, int nPalette, int nItem)
    {
        cEdFlowCmd cmd;
        cmd.m_nFamily = (char)nFamily;
        cmd.m_nKind = (char)nKind;
        cmd.m_vecParam = { nPalette, nItem };
        return cmd;
    }
    // Summon, nested acquisition, acquisition, shot palette and item, block
    // source and item, item effect, the common character's summon.
    std::vector<int> Named()
    {
        const cVector<cEdFlowCmd>& cmds = m_Stage.m_vCharaPalette[1].m_vFlow[0].m_vecCmd;
        const cEdBlock& block = m_Stage.m_vBlockCell.At(m_Stage.GetCellIndex(0, 0));
        const cEdItem& item = m_Stage.m_vItemCell.At(m_Stage.GetCellIndex(1, 0));
        return { cmds[0].m_shot->m_nSummonNo, cmds[0].m_vecFlow[0].m_vecCmd[0].m_vecParam[1],
                 cmds[1].m_vecParam[1], cmds[2].m_shot->m_nItemPalette, cmds[2].m_shot->m_nItem,
                 block.m_cItemSrc, block.m_sItemIndex, item.m_vEffect[0].m_vecParam[1],
                 m_Common.m_vChara[1].m_vFlow[0].m_vecCmd[0].m_shot->m_nSummonNo };
    }
};

TEST_F(cPaletteMoveNamedTest, CommandsAndBlocksNamingMovedItemsFollowThem)
{
    // Before: summon c4, nested get s3, get c5, shot item c2, block item c3,
    // effect c2, common summon c4.
    struct {
        const char* lpName;
        BOOL bStage;
        int nOp, nFirst, nLast, nDest;
        std::vector<int> vNamed;
    } cases[] = {
        // 0 4 5 1 2 3: 1->3 2->4 3->5 4->1 5->2.
        { "common: move 4..5 to 1", FALSE, PALETTE_OP_MOVE, 4, 5, 1, { 1, 3, 2, 1, 4, 1, 5, 4, 1 } },
        // 0 1 4 5: 4->2 5->3, 2 and 3 gone: a summon or an acquisition of a
        // gone entry names entry 1, a shot's item and a block's item go.
        { "common: delete 2..3", FALSE, PALETTE_OP_DELETE, 2, 3, 1, { 2, 3, 3, 0, 0, 0, 0, 1, 2 } },
        // Stage 0 3 4 5 1 2: 3->1; no common reference moves.
        { "stage: move 1..2 to the end", TRUE, PALETTE_OP_MOVE, 1, 2, 6, { 4, 1, 5, 1, 2, 1, 3, 2, 4 } },
        { "common: move onto itself", FALSE, PALETTE_OP_MOVE, 2, 3, 3, { 4, 3, 5, 1, 2, 1, 3, 2, 4 } },
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(PALETTE_MOVE_DONE,
                  MovePaletteEntries(m_Stage, m_Common, 2, c.bStage, c.nOp, c.nFirst, c.nLast, c.nDest));
        EXPECT_EQ(c.vNamed, Named()) << c.lpName;
        TearDown();
    }
}

} // namespace
