#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/PrjOption.h"
#include "editor/data/StageGrid.h"
#include "framework/DataFile.h"
#include "tests/editor/data/FlowRecordTestIo.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const PALETTE_FILE = "CommonPalette.cplt4";
const char* const STAGE_PALETTE_FILE = "test.plt4";

class cCommonPaletteTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        g_EdPrjOption.SetDefaults();
        DeleteFileA(PALETTE_FILE);
        DeleteFileA(STAGE_PALETTE_FILE);
    }
    void TearDown() override
    {
        g_EdPrjOption.SetDefaults();
        ResetFrameworkState();
    }
};

template <class T>
void AddRecords(cByteBuilder& b, std::vector<T> v)
{
    b.I32((int)v.size());
    for (auto& rec : v) {
        std::vector<unsigned char> bytes = WrittenBytes(rec);
        b.Raw(bytes.data(), bytes.size());
    }
}

template <class T>
T Def(int nGraphic, const char* lpName = "", BYTE nFlags = 0)
{
    T def;
    def.m_sGraphic = (short)nGraphic;
    def.m_strName = lpName;
    def.m_bbInherit.Fill(nFlags);
    return def;
}

TEST_F(cCommonPaletteTest, ANewCommonPaletteHoldsOneEmptyEntryPerList)
{
    cEdCommonPalette pal;
    EXPECT_EQ(1u, pal.m_vBlock.size());
    EXPECT_EQ(1u, pal.m_vChara.size());
    EXPECT_EQ(1u, pal.m_vItem.size());
    EXPECT_TRUE(pal.m_vBlock[0].IsEmpty());
    EXPECT_EQ(0, pal.GetFieldCount());
    EXPECT_EQ(0, pal.GetStringCount());
}

TEST_F(cCommonPaletteTest, AListOfOneEntryGetsItsSecondFromTheProjectOptionsAndNoFlags)
{
    g_EdPrjOption.m_DefBlock.m_sGraphic = 17;
    g_EdPrjOption.m_DefBlock.m_strName = "既定";
    cByteBuilder b;
    b.I32(962).Fields(0).Strings(0);
    AddRecords(b, std::vector<cEdBlock>{ Def<cEdBlock>(5, "zero", 1) });
    AddRecords(b, std::vector<cEdChara>{ Def<cEdChara>(0), Def<cEdChara>(3, "c", 1), Def<cEdChara>(4) });
    AddRecords(b, std::vector<cEdItem>{ Def<cEdItem>(0), Def<cEdItem>(6, "i", 1) });
    ASSERT_TRUE(b.WriteTo(PALETTE_FILE));
    cEdCommonPalette pal;
    ASSERT_TRUE(pal.Load(PALETTE_FILE));
    ASSERT_EQ(2u, pal.m_vBlock.size());
    // Entry 0 is the empty definition whatever the file held.
    EXPECT_TRUE(pal.m_vBlock[0].IsEmpty());
    EXPECT_STREQ("", pal.m_vBlock[0].m_strName.CStr());
    EXPECT_EQ(17, pal.m_vBlock[1].m_sGraphic);
    EXPECT_STREQ("既定", pal.m_vBlock[1].m_strName.CStr());
    EXPECT_EQ(SRC_NONE, pal.m_vBlock[1].m_cSrcKind);
    ASSERT_EQ(3u, pal.m_vChara.size());
    EXPECT_EQ(3, pal.m_vChara[1].m_sGraphic);
    ASSERT_EQ(2u, pal.m_vItem.size());
    EXPECT_EQ(6, pal.m_vItem[1].m_sGraphic);
    for (const auto& c : pal.m_vChara) EXPECT_EQ(cVector<BYTE>(CHARA_GROUP_COUNT, 0), c.m_bbInherit);
    for (const auto& i : pal.m_vItem) EXPECT_EQ(cVector<BYTE>(ITEM_GROUP_COUNT, 0), i.m_bbInherit);
}

TEST_F(cCommonPaletteTest, WritingGivesTheLayoutWithTwoEntriesAList)
{
    cEdCommonPalette pal;
    pal.m_vChara.push_back(Def<cEdChara>(3, "c"));
    ASSERT_TRUE(pal.Save(PALETTE_FILE));
    cByteBuilder expect;
    expect.I32(962).Fields(0).Strings(0);
    AddRecords(expect, std::vector<cEdBlock>{ cEdBlock(), g_EdPrjOption.m_DefBlock });
    AddRecords(expect, std::vector<cEdChara>{ cEdChara(), Def<cEdChara>(3, "c") });
    AddRecords(expect, std::vector<cEdItem>{ cEdItem(), g_EdPrjOption.m_DefItem });
    EXPECT_EQ(expect.Data(), ReadWholeFile(PALETTE_FILE));
    cEdCommonPalette back;
    ASSERT_TRUE(back.Load(PALETTE_FILE));
    ASSERT_TRUE(back.Save(PALETTE_FILE));
    EXPECT_EQ(expect.Data(), ReadWholeFile(PALETTE_FILE));
}

TEST_F(cCommonPaletteTest, ADamagedCommonPaletteFailsToLoad)
{
    cByteBuilder b;
    b.I32(962).Fields(0).Strings(0);
    AddRecords(b, std::vector<cEdBlock>{ cEdBlock(), Def<cEdBlock>(2) });
    b.I32(1000);
    ASSERT_TRUE(b.WriteTo(PALETTE_FILE));
    cEdCommonPalette pal;
    EXPECT_FALSE(pal.Load(PALETTE_FILE));
}

TEST_F(cCommonPaletteTest, AStagePaletteFileOfANewStageHoldsTheThreeLists)
{
    struct {
        bool bNormalised;
        int nCount;
    } cases[] = { { false, 1 }, { true, 2 } };
    for (const auto& c : cases) {
        cEdStage s;
        if (c.bNormalised) s.Normalize();
        ASSERT_TRUE(s.WritePaletteFile(STAGE_PALETTE_FILE));
        cByteBuilder expect;
        expect.I32(962);
        AddRecords(expect, std::vector<cEdBlock>(s.m_vBlockPalette.begin(), s.m_vBlockPalette.end()));
        AddRecords(expect, std::vector<cEdChara>(s.m_vCharaPalette.begin(), s.m_vCharaPalette.end()));
        AddRecords(expect, std::vector<cEdItem>(s.m_vItemPalette.begin(), s.m_vItemPalette.end()));
        EXPECT_EQ((size_t)c.nCount, s.m_vBlockPalette.size());
        EXPECT_EQ(expect.Data(), ReadWholeFile(STAGE_PALETTE_FILE)) << c.nCount;
    }
}

TEST_F(cCommonPaletteTest, ImportingReplacesTheStagePalettesAndReappliesTheCells)
{
    cEdStage s;
    s.m_vCharaPalette.resize(4);
    s.m_vCharaPalette[3].m_sGraphic = 9;
    cEdChara cell = Def<cEdChara>(9, "keeps");
    cell.m_cSrcKind = SRC_STAGE;
    cell.m_sSrcIndex = 3;
    cell.m_bbInherit.Fill(1);
    s.m_vCharaCell[7] = cell;
    cEdBlock blockCell = Def<cEdBlock>(4);
    blockCell.m_cSrcKind = SRC_STAGE;
    blockCell.m_sSrcIndex = 1;
    blockCell.m_bbInherit[2] = 1;
    s.m_vBlockCell[8] = blockCell;

    cByteBuilder b;
    b.I32(962);
    AddRecords(b, std::vector<cEdBlock>{ Def<cEdBlock>(1, "b0"), Def<cEdBlock>(12, "b1") });
    AddRecords(b, std::vector<cEdChara>{ cEdChara(), Def<cEdChara>(2, "c1\r\n") });
    AddRecords(b, std::vector<cEdItem>{ cEdItem() });
    ASSERT_TRUE(b.WriteTo(STAGE_PALETTE_FILE));
    ASSERT_TRUE(s.ReadPaletteFile(STAGE_PALETTE_FILE, FALSE));
    ASSERT_EQ(2u, s.m_vBlockPalette.size());
    // Taken as the file holds them: entry 0 is not reset here.
    EXPECT_STREQ("b0", s.m_vBlockPalette[0].m_strName.CStr());
    EXPECT_STREQ("c1\r\n", s.m_vCharaPalette[1].m_strName.CStr());
    ASSERT_EQ(1u, s.m_vItemPalette.size());
    // The character's source is past the imported list: it keeps its values.
    EXPECT_EQ(SRC_NONE, s.m_vCharaCell[7].m_cSrcKind);
    EXPECT_EQ(9, s.m_vCharaCell[7].m_sGraphic);
    EXPECT_STREQ("keeps", s.m_vCharaCell[7].m_strName.CStr());
    // The block takes the imported entry's graphic.
    EXPECT_EQ(12, s.m_vBlockCell[8].m_sGraphic);

    ASSERT_TRUE(s.ReadPaletteFile(STAGE_PALETTE_FILE, TRUE));
    EXPECT_STREQ("c1\n", s.m_vCharaPalette[1].m_strName.CStr());
}

TEST_F(cCommonPaletteTest, AFailedImportChangesNothing)
{
    cEdStage s;
    s.Normalize();
    s.m_vBlockPalette[1].m_sGraphic = 33;
    EXPECT_FALSE(s.ReadPaletteFile("missing.plt4", FALSE));
    cByteBuilder b;
    b.I32(962);
    AddRecords(b, std::vector<cEdBlock>{ cEdBlock(), Def<cEdBlock>(12) });
    b.I32(5);
    ASSERT_TRUE(b.WriteTo(STAGE_PALETTE_FILE));
    EXPECT_FALSE(s.ReadPaletteFile(STAGE_PALETTE_FILE, FALSE));
    ASSERT_EQ(2u, s.m_vBlockPalette.size());
    EXPECT_EQ(33, s.m_vBlockPalette[1].m_sGraphic);
    ASSERT_TRUE(cByteBuilder().I32(963).I32(0).I32(0).I32(0).WriteTo(STAGE_PALETTE_FILE));
    EXPECT_FALSE(s.ReadPaletteFile(STAGE_PALETTE_FILE, FALSE));
}

TEST_F(cCommonPaletteTest, ValidateAllRepairsReferencesPastThePalette)
{
    cEdCommonPalette pal;
    pal.m_vBlock.resize(3);
    pal.m_vBlock[2].m_cSrcKind = SRC_COMMON;
    pal.m_vBlock[2].m_sSrcIndex = 7;
    cPaletteScope scope(SRC_COMMON, pal.GetPaletteLists());
    pal.ValidateAll(FALSE);
    EXPECT_EQ(SRC_NONE, pal.m_vBlock[2].m_cSrcKind);
    EXPECT_EQ(0, pal.m_vBlock[2].m_sSrcIndex);
}

} // namespace
