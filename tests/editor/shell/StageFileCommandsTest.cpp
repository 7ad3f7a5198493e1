#include "framework/Base.h"
#include "framework/Failure.h"
#include "framework/KeptBlock.h"
#include "editor/data/EdStage.h"
#include "editor/data/EditConfig.h"
#include "editor/data/PrjOption.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/PaletteClip.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageTools.h"
#include "editor/shell/StageFileCommands.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"

namespace {

const char SAMPLE[] = "data\\stg4\\Sample.stg4_962";

class cStageFileTest : public cProjectTest {
protected:
    void SetUp() override
    {
        cProjectTest::SetUp();
        cBoxAnswerer boxes;
        ASSERT_TRUE(LoadProject());
        ASSERT_TRUE(LoadLastStage(SAMPLE));
    }
    // A change that survives the save's normalising.
    void ChangeStage()
    {
        g_EdStage.m_nTimeLimit = 123;
        g_EditBuffer.m_bStageChanged = 1;
    }
};

TEST_F(cStageFileTest, SaveOverWritesTheChangeAndLeavesNoWorkCopy)
{
    cBoxAnswerer boxes;
    std::string strOld = ReadBytes(SAMPLE);
    // Unchanged: nothing is written.
    EXPECT_TRUE(SaveStage(nullptr, TRUE));
    EXPECT_EQ(strOld, ReadBytes(SAMPLE));
    ChangeStage();
    EXPECT_TRUE(SaveStage(nullptr, TRUE));
    EXPECT_TRUE(strOld != ReadBytes(SAMPLE));
    EXPECT_FALSE(Exists("data\\work\\Sample.stg4_962"));
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
    cEdStage back;
    ASSERT_TRUE(back.Load(SAMPLE));
    EXPECT_EQ(123, back.m_nTimeLimit);
    for (const BOXSEEN& box : MessageBoxes(boxes)) {
        ADD_FAILURE() << box.strText;
    }
}

TEST_F(cStageFileTest, FailedSaveLeavesTheOldFileByteForByteAndSaysSo)
{
    cBoxAnswerer boxes;
    std::string strOld = ReadBytes(SAMPLE);
    // The save's temporary file cannot be made: a folder holds its name.
    ASSERT_TRUE(CreateDirectoryA("data\\stg4\\Sample.stg4_962.temp", nullptr));
    ChangeStage();
    EXPECT_FALSE(SaveStage(nullptr, TRUE));
    EXPECT_TRUE(strOld == ReadBytes(SAMPLE));
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    ASSERT_TRUE(boxes.WaitFor(1));
    ASSERT_GE(MessageBoxes(boxes).size(), 1u);
    EXPECT_NE(std::string::npos, MessageBoxes(boxes)[0].strText.find("保存に失敗")) << MessageBoxes(boxes)[0].strText;
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cStageFileTest, StageWithoutPlayerIsWarnedAboutAndStillSaved)
{
    cBoxAnswerer boxes;
    for (cEdChara& c : g_EdStage.m_vCharaCell) {
        c = cEdChara();
    }
    ASSERT_FALSE(g_EdStage.HasPlayer());
    g_EditBuffer.m_bStageChanged = 1;
    EXPECT_TRUE(SaveStage(nullptr, TRUE));
    ASSERT_TRUE(boxes.WaitFor(1));
    ASSERT_GE(MessageBoxes(boxes).size(), 1u);
    EXPECT_EQ("警告", MessageBoxes(boxes)[0].strCaption);
    EXPECT_EQ("まだプレイヤーが配置されていないので遊ぶことはできません！", MessageBoxes(boxes)[0].strText);
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
}

TEST_F(cStageFileTest, SaveAsUnderTheCurrentExtensionFollowsTheOldFileSetting)
{
    struct { int nMode; bool bOldThere; bool bMoved; } cases[] = {
        { OLD_STAGE_MOVE, false, true },
        { OLD_STAGE_KEEP, true, false },
        { OLD_STAGE_DELETE, false, false },
    };
    std::string strBytes = ReadBytes(SAMPLE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMode);
        cBoxAnswerer boxes;
        WriteBytes("data\\stg4\\Old.stg4_961", strBytes);
        DeleteFileA("data\\stg4\\old_ver\\Old.stg4_961");
        g_EditBuffer.m_strStagePath = ".\\data\\stg4\\Old.stg4_961";
        g_EdPrjOption.m_nOldStageFiles = c.nMode;
        ASSERT_TRUE(WriteStageAs(nullptr, (m_strFolder + "\\data\\stg4\\Old.stg4_962").c_str()));
        EXPECT_EQ(".\\data\\stg4\\Old.stg4_962", g_EditBuffer.m_strStagePath);
        EXPECT_TRUE(Exists("data\\stg4\\Old.stg4_962"));
        EXPECT_EQ(c.bOldThere, Exists("data\\stg4\\Old.stg4_961"));
        EXPECT_EQ(c.bMoved, Exists("data\\stg4\\old_ver\\Old.stg4_961"));
        if (c.bMoved) {
            EXPECT_EQ(strBytes, ReadBytes("data\\stg4\\old_ver\\Old.stg4_961"));
        }
    }
}

TEST_F(cStageFileTest, SaveAsUnderAnotherNameKeepsTheOldFile)
{
    cBoxAnswerer boxes;
    g_EdPrjOption.m_nOldStageFiles = OLD_STAGE_DELETE;
    ASSERT_TRUE(WriteStageAs(nullptr, (m_strFolder + "\\data\\stg4\\Copy.stg4_962").c_str()));
    EXPECT_TRUE(Exists(SAMPLE));
    EXPECT_EQ(".\\data\\stg4\\Copy.stg4_962", g_EditBuffer.m_strStagePath);
}

TEST_F(cStageFileTest, SaveDialogIsAnsweredAndTheStageGoesUnderTheChosenName)
{
    cBoxAnswerer boxes;
    boxes.SetFileName(m_strFolder + "\\data\\stg4\\Chosen.stg4_962");
    EXPECT_TRUE(SaveStage(nullptr, FALSE));
    EXPECT_TRUE(Exists("data\\stg4\\Chosen.stg4_962"));
    EXPECT_EQ(".\\data\\stg4\\Chosen.stg4_962", g_EditBuffer.m_strStagePath);
    // Cancelled: nothing changes.
    boxes.SetAnswer(IDCANCEL);
    boxes.SetFileName("");
    EXPECT_FALSE(SaveStage(nullptr, FALSE));
    EXPECT_EQ(".\\data\\stg4\\Chosen.stg4_962", g_EditBuffer.m_strStagePath);
}

TEST_F(cStageFileTest, OpenDialogOpensTheChosenStageAndABadFileKeepsTheOpenOne)
{
    cBoxAnswerer boxes;
    boxes.SetFileName(m_strFolder + "\\data\\stg4\\World1-1.stg4_962");
    EXPECT_TRUE(OpenStageCommand(nullptr));
    EXPECT_EQ(".\\data\\stg4\\World1-1.stg4_962", g_EditBuffer.m_strStagePath);
    int nWidth = g_EdStage.m_nWidth;
    WriteBytes("data\\stg4\\Bad.stg4_962", std::string("\xc2\x03\x00\x00garbage", 11));
    EXPECT_FALSE(OpenStageFile(nullptr, ".\\data\\stg4\\Bad.stg4_962"));
    EXPECT_EQ(".\\data\\stg4\\World1-1.stg4_962", g_EditBuffer.m_strStagePath);
    EXPECT_EQ(nWidth, g_EdStage.m_nWidth);
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cStageFileTest, NewStageMakesThePalettesOfEachMode)
{
    cBoxAnswerer boxes;
    ASSERT_TRUE(g_EdStage.WritePaletteFile("data\\plt4\\Mine.plt4"));
    size_t nSampleBlocks = g_EdStage.m_vBlockPalette.size();
    // Keep: the template's palettes.
    ASSERT_TRUE(NewStage(nullptr, NEWSTAGE_PALETTE_KEEP, "data\\stg4\\Sample.stg4", ""));
    EXPECT_EQ(nSampleBlocks, g_EdStage.m_vBlockPalette.size());
    EXPECT_EQ("", g_EditBuffer.m_strStagePath);
    EXPECT_EQ(1, g_EditBuffer.m_bStageOpen);
    // Empty: one entry each (normalising adds the second).
    ASSERT_TRUE(NewStage(nullptr, NEWSTAGE_PALETTE_EMPTY, "", ""));
    EXPECT_LE(g_EdStage.m_vCharaPalette.size(), 2u);
    // Common: the common lists, each entry from 1 on inheriting its own index.
    ASSERT_TRUE(NewStage(nullptr, NEWSTAGE_PALETTE_COMMON, "", ""));
    ASSERT_EQ(g_EdCommonPalette.m_vBlock.size(), g_EdStage.m_vBlockPalette.size());
    for (size_t i = 1; i < g_EdStage.m_vBlockPalette.size(); i++) {
        EXPECT_EQ((short)i, g_EdStage.m_vBlockPalette[i].m_sSrcIndex);
        EXPECT_EQ(g_EdPrjOption.m_nStageSrcBlock, g_EdStage.m_vBlockPalette[i].m_cSrcKind);
    }
    EXPECT_EQ(0, g_EdStage.m_vBlockPalette[0].m_sGraphic);
    // File: the palette file's lists.
    ASSERT_TRUE(NewStage(nullptr, NEWSTAGE_PALETTE_FILE, "", "data\\plt4\\Mine.plt4"));
    EXPECT_EQ(nSampleBlocks, g_EdStage.m_vBlockPalette.size());
    EXPECT_EQ(0u, MessageBoxes(boxes).size());
}

TEST_F(cStageFileTest, ANewStageAfterALargeOneGivesTheKeptLayersBack)
{
    cBoxAnswerer boxes;
    cEdStage big;
    ASSERT_TRUE(big.SetSize(512, 512, 0, 0));
    ASSERT_TRUE(big.Save("data\\stg4\\Big.stg4_962"));
    // The second open leaves the first one's layers kept for reuse.
    ASSERT_TRUE(OpenStageFile(nullptr, "data\\stg4\\Big.stg4_962"));
    ASSERT_TRUE(OpenStageFile(nullptr, "data\\stg4\\Big.stg4_962"));
    ASSERT_GT(GetSpareLayerCells(), 0u);
    ASSERT_TRUE(NewStage(nullptr, NEWSTAGE_PALETTE_EMPTY, "", ""));
    EXPECT_EQ(0u, GetSpareLayerCells());
    EXPECT_EQ(0u, GetKeptBlockBytes());
}

TEST_F(cStageFileTest, NewStageThatCannotBeMadeKeepsTheOpenStage)
{
    cBoxAnswerer boxes;
    std::string strPath = g_EditBuffer.m_strStagePath;
    int nWidth = g_EdStage.m_nWidth;
    EXPECT_FALSE(NewStage(nullptr, NEWSTAGE_PALETTE_FILE, "", "data\\plt4\\None.plt4"));
    EXPECT_FALSE(NewStage(nullptr, NEWSTAGE_PALETTE_KEEP, "data\\stg4\\Nothing.stg4", ""));
    ASSERT_TRUE(boxes.WaitFor(2));
    ASSERT_GE(MessageBoxes(boxes).size(), 2u);
    EXPECT_EQ("ステージパレットファイル data\\plt4\\None.plt4 が見つかりません！", MessageBoxes(boxes)[0].strText);
    EXPECT_EQ("ステージファイル data\\stg4\\Nothing.stg4 が見つかりません！", MessageBoxes(boxes)[1].strText);
    EXPECT_EQ(strPath, g_EditBuffer.m_strStagePath);
    EXPECT_EQ(nWidth, g_EdStage.m_nWidth);
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cStageFileTest, AnImportedPaletteReachesThePlacedCellsThatInheritFromIt)
{
    cBoxAnswerer boxes;
    // A block placed from stage palette entry 1, taking all its values.
    ASSERT_GE(g_EdStage.m_vBlockPalette.size(), 2u);
    g_EdStage.m_vBlockPalette[1].m_sGraphic = 5;
    cEdBlock placed = g_EdStage.m_vBlockPalette[1];
    placed.m_cSrcKind = SRC_STAGE;
    placed.m_sSrcIndex = 1;
    placed.m_bbInherit.Fill(1);
    const int nCell = g_EdStage.GetCellIndex(3, 2);
    g_EdStage.m_vBlockCell[nCell] = placed;
    // The palette file holds entry 1 with another graphic.
    cEdStage other = g_EdStage;
    other.m_vBlockPalette[1].m_sGraphic = 9;
    other.m_vBlockPalette[1].m_strName = "imported";
    CreateDirectoryA("data\\plt4", nullptr);
    ASSERT_TRUE(other.WritePaletteFile("data\\plt4\\Other.plt4"));

    ASSERT_TRUE(ImportStagePalette(nullptr, "data\\plt4\\Other.plt4"));
    EXPECT_EQ(9, g_EdStage.m_vBlockPalette[1].m_sGraphic);
    // What the map shows now, not only once the stage is saved.
    EXPECT_EQ(9, g_EdStage.m_vBlockCell[nCell].m_sGraphic);
    EXPECT_STREQ("imported", g_EdStage.m_vBlockCell[nCell].m_strName.CStr());
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    for (const BOXSEEN& box : MessageBoxes(boxes)) {
        ADD_FAILURE() << box.strText;
    }
}

// A cut stage-palette entry is taken from its palette only when it is
// pasted. Once another stage (or another palette) is open its old place is
// gone: the paste then puts the cut entry in as a copy, and moves nothing of
// the palette now open.
TEST_F(cStageFileTest, AnEntryCutBeforeAnotherStageOpensIsPastedAsACopy)
{
    cBoxAnswerer boxes;
    cEdStage other = g_EdStage;
    other.m_vBlockPalette.resize(4);
    for (int i = 1; i < 4; i++) {
        other.m_vBlockPalette[i] = cEdBlock();
        other.m_vBlockPalette[i].m_sGraphic = (short)(20 + i);
        other.m_vBlockPalette[i].m_strName = "other";
    }
    ASSERT_TRUE(other.Save("data\\stg4\\Other.stg4_962"));
    g_EdStage.m_vBlockPalette.resize(3);
    g_EdStage.m_vBlockPalette[2].m_sGraphic = 7;
    g_EdStage.m_vBlockPalette[2].m_strName = "cut";
    ASSERT_TRUE(CutPaletteEntry(g_EditBuffer, g_EdStage, 0, TRUE, 2));

    for (int nWay = 0; nWay < 2; nWay++) {
        SCOPED_TRACE(nWay == 0 ? "opened" : "imported");
        if (nWay == 0) {
            ASSERT_TRUE(OpenStageFile(nullptr, "data\\stg4\\Other.stg4_962"));
        } else {
            CreateDirectoryA("data\\plt4", nullptr);
            ASSERT_TRUE(other.WritePaletteFile("data\\plt4\\Other.plt4"));
            ASSERT_TRUE(CutPaletteEntry(g_EditBuffer, g_EdStage, 0, TRUE, 1));
            ASSERT_TRUE(ImportStagePalette(nullptr, "data\\plt4\\Other.plt4"));
        }
        ASSERT_EQ(4u, g_EdStage.m_vBlockPalette.size());
        ASSERT_TRUE(PastePaletteEntry(g_EditBuffer, g_EdStage, 0, TRUE, 3));
        EXPECT_EQ(nWay == 0 ? 7 : 21, g_EdStage.m_vBlockPalette[3].m_sGraphic);
        EXPECT_STREQ(nWay == 0 ? "cut" : "other", g_EdStage.m_vBlockPalette[3].m_strName.CStr());
        // The open palette's own entries stay where they are.
        EXPECT_EQ(21, g_EdStage.m_vBlockPalette[1].m_sGraphic);
        EXPECT_EQ(22, g_EdStage.m_vBlockPalette[2].m_sGraphic);
    }
    for (const BOXSEEN& box : MessageBoxes(boxes)) {
        ADD_FAILURE() << box.strText;
    }
}

// The pen holds a copy of the stage-palette entry the palette window shows
// chosen; when another stage opens, the window shows the new palette's entry
// of that number, and that entry is what the pen then draws.
TEST_F(cStageFileTest, APenTakenFromTheStagePaletteFollowsTheStageThatOpens)
{
    cBoxAnswerer boxes;
    cEdStage other = g_EdStage;
    other.m_vBlockPalette.resize(3);
    other.m_vBlockPalette[1] = cEdBlock();
    other.m_vBlockPalette[1].m_sGraphic = 31;
    other.m_vBlockPalette[1].m_strName = "other";
    ASSERT_TRUE(other.Save("data\\stg4\\Other.stg4_962"));
    g_EdStage.m_vBlockPalette[1].m_sGraphic = 8;
    ASSERT_TRUE(ChoosePaletteEntry(g_EditBuffer, g_EdStage, 0, TRUE, 1));
    ASSERT_EQ(8, g_EditBuffer.m_vPenBlock[0].m_sGraphic);

    ASSERT_TRUE(OpenStageFile(nullptr, "data\\stg4\\Other.stg4_962"));
    EXPECT_EQ(1, g_EditBuffer.m_nPenEntry);
    ASSERT_EQ(1u, g_EditBuffer.m_vPenBlock.size());
    EXPECT_EQ(31, g_EditBuffer.m_vPenBlock[0].m_sGraphic);
    EXPECT_STREQ("other", g_EditBuffer.m_vPenBlock[0].m_strName.CStr());

    // A stage palette too short for the entry: the pen takes entry 1, never
    // the empty definition (which would erase what it touches).
    g_EditBuffer.m_nPenEntry = 2;
    ASSERT_TRUE(NewStage(nullptr, NEWSTAGE_PALETTE_EMPTY, "", ""));
    EXPECT_EQ(1, g_EditBuffer.m_nPenEntry);
    EXPECT_NE(0, g_EditBuffer.m_vPenBlock[0].m_sGraphic);
    for (const BOXSEEN& box : MessageBoxes(boxes)) {
        ADD_FAILURE() << box.strText;
    }
}

TEST_F(cStageFileTest, DamagedPaletteImportKeepsThePaletteAndTheEditorRunning)
{
    cBoxAnswerer boxes;
    size_t nBlocks = g_EdStage.m_vBlockPalette.size();
    WriteBytes("data\\plt4\\Bad.plt4", std::string("\xc2\x03\x00\x00\xff\xff\xff\x7f", 8));
    EXPECT_FALSE(ImportStagePalette(nullptr, "data\\plt4\\Bad.plt4"));
    EXPECT_EQ(nBlocks, g_EdStage.m_vBlockPalette.size());
    EXPECT_FALSE(g_bFatalError);
    EXPECT_GE(MessageBoxes(boxes).size(), 1u);
}

} // namespace
