// A move of common-palette entries carried into a project's stage files and
// its common palette, all of them or none.
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdFlow.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdStage.h"
#include "editor/data/PaletteMoveFiles.h"
#include "editor/data/StageGrid.h"
#include "framework/ScopedHandle.h"
#include "tests/editor/data/ProjectDirFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

const char* const COMMON = "data\\CommonPalette.cplt4";
const char* const STAGE_A = "data\\stg4\\A.stg4_962";
const char* const STAGE_B = "data\\stg4\\B.stg4_962";

// What a stage says of the common blocks: the source of its stage-palette
// block 2 and of its placed block at (0, 0), and the block its stage
// character 1 summons from the common palette.
struct STAGEREFS {
    int nPalette, nCell, nSummon;
};

cEdFlowCmd SummonCommonBlock(int nEntry)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = CMD_FAMILY_FLOW;
    cmd.m_nKind = CMD_SUMMON_BLOCK;
    cmd.m_shot.Create();
    cmd.m_shot->m_nSummonPalette = 0;
    cmd.m_shot->m_nSummonNo = (short)nEntry;
    return cmd;
}

void InheritName(cEdBlock& block, int nIndex)
{
    block.m_cSrcKind = SRC_COMMON;
    block.m_sSrcIndex = (short)nIndex;
    block.m_bbInherit.At(0) = 1;
}

class cPaletteMoveFilesTest : public cProjectDirTest {
protected:
    void SetUp() override
    {
        cProjectDirTest::SetUp();
        ASSERT_TRUE(CreateDirectoryA("data", nullptr));
        ASSERT_TRUE(CreateDirectoryA("data\\stg4", nullptr));
        WriteFiles();
    }
    // The common palette and stages A and B, written anew.
    void WriteFiles()
    {
        m_Common = cEdCommonPalette();
        // Common blocks 1..5 named "c1".."c5"; common character 1 summons
        // common block 3.
        m_Common.m_vBlock.resize(6);
        for (int i = 1; i < 6; i++) {
            m_Common.m_vBlock[i].m_strName = ("c" + std::to_string(i)).c_str();
            m_Common.m_vBlock[i].m_sGraphic = (short)i;
        }
        m_Common.m_vChara.resize(2);
        m_Common.m_vChara[1].m_vFlow.resize(1);
        m_Common.m_vChara[1].m_vFlow[0].m_vecCmd.push_back(SummonCommonBlock(3));
        cPaletteScope common(SRC_COMMON, m_Common.GetPaletteLists());
        ASSERT_TRUE(m_Common.Save(COMMON));
        WriteStage(STAGE_A, { 4, 2, 5 });
        WriteStage(STAGE_B, { 1, 3, 2 });
    }
    void WriteStage(const char* lpPath, STAGEREFS refs)
    {
        cEdStage stage;
        ASSERT_TRUE(stage.RebuildLayers(4, 3));
        stage.m_vBlockPalette.resize(3);
        stage.m_vBlockPalette[1].m_sGraphic = 7;
        stage.m_vBlockPalette[2].m_sGraphic = 8;
        InheritName(stage.m_vBlockPalette[2], refs.nPalette);
        cEdBlock& cell = stage.m_vBlockCell.At(stage.GetCellIndex(0, 0));
        cell.m_sGraphic = 9;
        InheritName(cell, refs.nCell);
        stage.m_vCharaPalette.resize(2);
        stage.m_vCharaPalette[1].m_vFlow.resize(1);
        stage.m_vCharaPalette[1].m_vFlow[0].m_vecCmd.push_back(SummonCommonBlock(refs.nSummon));
        cPaletteScope common(SRC_COMMON, m_Common.GetPaletteLists());
        ASSERT_TRUE(stage.Save(lpPath)) << lpPath;
    }
    // The stage as read back with the palette written to COMMON.
    STAGEREFS ReadRefs(const char* lpPath, cString* lpNames = nullptr)
    {
        cEdCommonPalette common;
        EXPECT_TRUE(common.Load(COMMON));
        cPaletteScope scope(SRC_COMMON, common.GetPaletteLists());
        cEdStage stage;
        EXPECT_TRUE(stage.Load(lpPath)) << lpPath;
        const cEdBlock& entry = stage.m_vBlockPalette[2];
        const cEdBlock& cell = stage.m_vBlockCell.At(stage.GetCellIndex(0, 0));
        if (lpNames) {
            *lpNames = entry.m_strName;
            *lpNames += "/";
            *lpNames += cell.m_strName;
        }
        const cEdFlowCmd& cmd = stage.m_vCharaPalette[1].m_vFlow[0].m_vecCmd[0];
        return { entry.m_cSrcKind == SRC_COMMON ? entry.m_sSrcIndex : -1,
                 cell.m_cSrcKind == SRC_COMMON ? cell.m_sSrcIndex : -1, cmd.m_shot->m_nSummonNo };
    }
    int Rewrite(int nOp, int nFirst, int nLast, int nDest, std::vector<std::string> vStages = { STAGE_A, STAGE_B },
                std::vector<std::string> vPalettes = {})
    {
        std::vector<PALETTEPLACE> vPlan;
        EXPECT_EQ(PALETTE_MOVE_DONE, PlanPaletteMove(6, nOp, nFirst, nLast, nDest, vPlan));
        return RewriteFilesForCommonMove(vStages, vPalettes, m_Common, COMMON, PALETTE_TYPE_BLOCK, vPlan, m_strError);
    }

    cEdCommonPalette m_Common;
    std::string m_strError;
};

TEST_F(cPaletteMoveFilesTest, TheStageFilesAreListedByTheirNumberedExtension)
{
    WriteTestFile("data\\stg4\\C.stg4_900", "x");
    WriteTestFile("data\\stg4\\D.stg4_962.renumber", "x");
    WriteTestFile("data\\stg4\\E.stg4_", "x");
    WriteTestFile("data\\stg4\\F.plt4", "x");
    ASSERT_TRUE(CreateDirectoryA("data\\stg4\\old_ver", nullptr));
    WriteTestFile("data\\stg4\\old_ver\\G.stg4_962", "x");
    WriteTestFile("data\\stg4\\H.plt4x", "x");
    std::vector<std::string> v = ListStageFiles("data\\stg4\\");
    std::sort(v.begin(), v.end());
    EXPECT_EQ((std::vector<std::string>{ STAGE_A, STAGE_B, "data\\stg4\\C.stg4_900" }), v);
    EXPECT_EQ((std::vector<std::string>{ "data\\stg4\\F.plt4" }), ListStagePaletteFiles("data\\stg4"));
}

TEST_F(cPaletteMoveFilesTest, AStagePaletteFileFollowsTheCommonBlocksOrStopsTheStep)
{
    const char* const lpPalette = "data\\P.plt4";
    {
        cEdStage holder;
        holder.m_vBlockPalette.resize(3);
        holder.m_vBlockPalette[2].m_sGraphic = 8;
        InheritName(holder.m_vBlockPalette[2], 4);
        cPaletteScope common(SRC_COMMON, m_Common.GetPaletteLists());
        ASSERT_TRUE(holder.WritePaletteFile(lpPalette));
    }
    // Move 4..5 to 1: 4->1.
    ASSERT_EQ(PALETTE_FILES_DONE, Rewrite(PALETTE_OP_MOVE, 4, 5, 1, { STAGE_A }, { lpPalette })) << m_strError;
    {
        cEdCommonPalette common;
        ASSERT_TRUE(common.Load(COMMON));
        cPaletteScope scope(SRC_COMMON, common.GetPaletteLists());
        cEdStage holder;
        ASSERT_TRUE(holder.ReadPaletteFile(lpPalette, FALSE));
        EXPECT_EQ(1, holder.m_vBlockPalette[2].m_sSrcIndex);
        EXPECT_EQ(cString("c4"), holder.m_vBlockPalette[2].m_strName);
    }
    EXPECT_EQ(1, ReadRefs(STAGE_A).nPalette);
    EXPECT_EQ(1, ReadRefs(STAGE_B).nPalette);  // not given: as it was

    // A damaged palette file stops the whole step.
    WriteTestFile(lpPalette, "bad");
    const std::map<std::string, std::string> before = ReadTree("data");
    EXPECT_EQ(PALETTE_FILES_UNCHANGED, Rewrite(PALETTE_OP_MOVE, 4, 5, 1, { STAGE_A }, { lpPalette }));
    EXPECT_NE(std::string::npos, m_strError.find("ステージパレットファイル data\\P.plt4 を読み込めない")) << m_strError;
    EXPECT_EQ(before, ReadTree("data"));
}

TEST_F(cPaletteMoveFilesTest, EveryStageFileNamesTheSameCommonBlocksAfterTheStep)
{
    // Worked from the step's order (old entry at each new place):
    // move 4..5 to 1: 0 4 5 1 2 3, so 1->3 2->4 3->5 4->1 5->2;
    // move 1..2 to 6 (the count): 0 3 4 5 1 2, so 1->4 2->5 3->1 4->2 5->3;
    // copy 2..3 to 2: 0 1 2' 3' 2 3 4 5, so 2->4 3->5 4->6 5->7.
    struct {
        const char* lpName;
        int nOp, nFirst, nLast, nDest;
        STAGEREFS a, b;
        int nCommonSummon;          // common character 1's summon (was 3)
        const char* lpCommonOrder;  // the common blocks' names after the step
    } cases[] = {
        { "move 4..5 to 1", PALETTE_OP_MOVE, 4, 5, 1, { 1, 4, 2 }, { 3, 5, 4 }, 5, "c4 c5 c1 c2 c3" },
        { "move 1..2 to the end", PALETTE_OP_MOVE, 1, 2, 6, { 2, 5, 3 }, { 4, 1, 5 }, 1, "c3 c4 c5 c1 c2" },
        { "copy 2..3 to 2", PALETTE_OP_COPY, 2, 3, 2, { 6, 4, 7 }, { 1, 5, 4 }, 5, "c1 c2 c3 c2 c3 c4 c5" },
    };
    for (const auto& c : cases) {
        WriteFiles();
        ASSERT_EQ(PALETTE_FILES_DONE, Rewrite(c.nOp, c.nFirst, c.nLast, c.nDest)) << c.lpName << m_strError;
        STAGEREFS a = ReadRefs(STAGE_A);
        STAGEREFS b = ReadRefs(STAGE_B);
        EXPECT_EQ(c.a.nPalette, a.nPalette) << c.lpName;
        EXPECT_EQ(c.a.nCell, a.nCell) << c.lpName;
        EXPECT_EQ(c.a.nSummon, a.nSummon) << c.lpName;
        EXPECT_EQ(c.b.nPalette, b.nPalette) << c.lpName;
        EXPECT_EQ(c.b.nCell, b.nCell) << c.lpName;
        EXPECT_EQ(c.b.nSummon, b.nSummon) << c.lpName;
        cEdCommonPalette common;
        ASSERT_TRUE(common.Load(COMMON));
        std::string strOrder;
        for (size_t i = 1; i < common.m_vBlock.size(); i++) {
            strOrder += (i > 1 ? " " : "") + std::string(common.m_vBlock[i].m_strName.CStr());
        }
        EXPECT_EQ(c.lpCommonOrder, strOrder) << c.lpName;
        EXPECT_EQ(c.nCommonSummon, common.m_vChara[1].m_vFlow[0].m_vecCmd[0].m_shot->m_nSummonNo) << c.lpName;
        // Nothing is left beside the files; the palette in memory is as it was.
        std::map<std::string, std::string> tree = ReadTree("data");
        EXPECT_EQ(4u, tree.size()) << c.lpName;
        EXPECT_EQ(cString("c4"), m_Common.m_vBlock[4].m_strName) << c.lpName;
    }
}

TEST_F(cPaletteMoveFilesTest, AStageInheritingFromADeletedBlockLosesItsInheritanceAndKeepsItsName)
{
    // Delete 2..3: 0 1 4 5, so 1->1 4->2 5->3; 2 and 3 are gone. A summon of a
    // gone block becomes a summon of entry 1, as for one past the palette.
    ASSERT_EQ(PALETTE_FILES_DONE, Rewrite(PALETTE_OP_DELETE, 2, 3, 1)) << m_strError;
    cString strNames;
    STAGEREFS a = ReadRefs(STAGE_A, &strNames);
    EXPECT_EQ(2, a.nPalette);
    EXPECT_EQ(-1, a.nCell);
    EXPECT_EQ(cString("c4/c2"), strNames);
    EXPECT_EQ(3, a.nSummon);
    STAGEREFS b = ReadRefs(STAGE_B, &strNames);
    EXPECT_EQ(1, b.nPalette);
    EXPECT_EQ(-1, b.nCell);
    EXPECT_EQ(cString("c1/c3"), strNames);
    EXPECT_EQ(1, b.nSummon);
}

TEST_F(cPaletteMoveFilesTest, AFailureBeforeAnyReplaceLeavesEveryFileAsItWas)
{
    const std::map<std::string, std::string> before = ReadTree("data");
    // B's new file cannot be written: a folder stands where its save goes.
    ASSERT_TRUE(CreateDirectoryA("data\\stg4\\B.stg4_962.renumber.temp", nullptr));
    EXPECT_EQ(PALETTE_FILES_UNCHANGED, Rewrite(PALETTE_OP_MOVE, 4, 5, 1));
    EXPECT_NE(std::string::npos, m_strError.find("B.stg4_962.renumber の保存に失敗しました！")) << m_strError;
    ASSERT_TRUE(RemoveDirectoryA("data\\stg4\\B.stg4_962.renumber.temp"));
    EXPECT_EQ(before, ReadTree("data"));

    // The common palette's new file cannot be written.
    ASSERT_TRUE(CreateDirectoryA("data\\CommonPalette.cplt4.renumber.temp", nullptr));
    EXPECT_EQ(PALETTE_FILES_UNCHANGED, Rewrite(PALETTE_OP_MOVE, 4, 5, 1));
    ASSERT_TRUE(RemoveDirectoryA("data\\CommonPalette.cplt4.renumber.temp"));
    EXPECT_EQ(before, ReadTree("data"));

    // A stage that cannot be read: nothing is written at all.
    WriteTestFile("data\\stg4\\C.stg4_962", "damaged");
    const std::map<std::string, std::string> withC = ReadTree("data");
    EXPECT_EQ(PALETTE_FILES_UNCHANGED,
              Rewrite(PALETTE_OP_MOVE, 4, 5, 1, { STAGE_A, "data\\stg4\\C.stg4_962", STAGE_B }));
    EXPECT_NE(std::string::npos, m_strError.find("C.stg4_962 を読み込めないため")) << m_strError;
    EXPECT_EQ(withC, ReadTree("data"));
}

TEST_F(cPaletteMoveFilesTest, AStageThatCannotBeReplacedKeepsItsOldFileTheOthersFollow)
{
    std::map<std::string, std::string> before = ReadTree("data");
    // B is held open without leave to be replaced.
    cHandle hHeld(CreateFileA(STAGE_B, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(hHeld);
    EXPECT_EQ(PALETTE_FILES_PARTIAL, Rewrite(PALETTE_OP_MOVE, 4, 5, 1));
    hHeld = cHandle();
    EXPECT_NE(std::string::npos, m_strError.find("B.stg4_962 の保存に失敗しました！")) << m_strError;
    std::map<std::string, std::string> after = ReadTree("data");
    EXPECT_EQ(before["stg4\\B.stg4_962"], after["stg4\\B.stg4_962"]);
    EXPECT_NE(before["stg4\\A.stg4_962"], after["stg4\\A.stg4_962"]);
    EXPECT_EQ(4u, after.size());
    STAGEREFS a = ReadRefs(STAGE_A);
    EXPECT_EQ(1, a.nPalette);

    // The common palette held: the first replace fails, so nothing changes.
    before = after;
    hHeld = cHandle(CreateFileA(COMMON, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(hHeld);
    EXPECT_EQ(PALETTE_FILES_UNCHANGED, Rewrite(PALETTE_OP_MOVE, 4, 5, 1));
    hHeld = cHandle();
    EXPECT_NE(std::string::npos, m_strError.find("CommonPalette.cplt4 の保存に失敗しました！")) << m_strError;
    EXPECT_EQ(before, ReadTree("data"));
}

} // namespace
