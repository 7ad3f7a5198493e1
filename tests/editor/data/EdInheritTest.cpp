#include "framework/Base.h"
#include "tests/editor/data/EdObjectTestKit.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class cEdInheritTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

// A source entry read from a file whose every field k from 3 on holds k.
template <class T>
T FilledSource(const std::vector<cFieldSpec>& fieldTable, const cByteBuilder& tail)
{
    std::map<int, int> values;
    for (int k = 3; k <= (int)fieldTable.size(); k++) {
        values[k] = k;
    }
    cByteBuilder body = BaseForm(fieldTable, 962, values, "src");
    body.Raw(tail.Data().data(), tail.Size());
    T src;
    EXPECT_TRUE(ReadFromBytes(src, WithVersion(962, body)));
    cCond cond;
    cond.m_cKind = COND_CHARA_VAR;
    src.m_vCond.push_back(cond);
    return src;
}

bool InGroup(const std::vector<int>& group, int k)
{
    return std::find(group.begin(), group.end(), k) != group.end();
}

// Takes each group alone from entry 1 of the common palette and checks that
// exactly the group's members changed.
// listOf gives the kind's list (an empty one for a block).
template <class T, class F>
void CheckEachGroup(const std::vector<cFieldSpec>& fieldTable, const std::vector<std::vector<int>>& groups,
                    cVector<T>& vCommon, const T& src, F listOf)
{
    vCommon.push_back(src);
    T def;
    std::vector<unsigned char> defBytes = BaseFormBytes(def);
    std::vector<unsigned char> srcBytes = BaseFormBytes(vCommon[1]);
    for (size_t g = 0; g < groups.size(); g++) {
        SCOPED_TRACE(testing::Message() << "group " << g);
        T tgt;
        tgt.m_cSrcKind = SRC_COMMON;
        tgt.m_sSrcIndex = 1;
        tgt.m_bbInherit.At((int)g) = 1;
        tgt.ApplyInheritance();
        EXPECT_EQ(SRC_COMMON, tgt.m_cSrcKind);
        std::vector<unsigned char> bytes = BaseFormBytes(tgt);
        ASSERT_GE(bytes.size(), FieldOffset(fieldTable, (int)fieldTable.size() + 1));
        for (int k = 3; k <= (int)fieldTable.size(); k++) {
            size_t nOff = FieldOffset(fieldTable, k);
            const auto& expect = InGroup(groups[g], k) ? srcBytes : defBytes;
            EXPECT_TRUE(std::equal(bytes.begin() + nOff, bytes.begin() + nOff + fieldTable[k - 1].nWidth,
                                   expect.begin() + nOff))
                << "field " << k;
        }
        EXPECT_EQ(InGroup(groups[g], GROUP_NAME) ? cString("src") : cString(""), tgt.m_strName);
        EXPECT_EQ(InGroup(groups[g], GROUP_CONDS) ? src.m_vCond : def.m_vCond, tgt.m_vCond);
        EXPECT_TRUE(InGroup(groups[g], GROUP_LIST) ? listOf(tgt) == listOf(src) : listOf(tgt).empty());
    }
}

TEST_F(cEdInheritTest, EachBlockGroupCopiesExactlyItsMembers)
{
    cTestPalettes pal;
    cByteBuilder tail;
    tail.I16(0).I16(0).I32(0).I32(0);
    cEdBlock src = FilledSource<cEdBlock>(g_BlockFieldSpec, tail);
    ASSERT_EQ(5, src.m_sGraphic);
    CheckEachGroup(g_BlockFieldSpec, g_BlockGroupSpec, pal.vCommonBlocks, src,
                   [](const cEdBlock&) { return std::vector<int>(); });
}

TEST_F(cEdInheritTest, EachCharaGroupCopiesExactlyItsMembers)
{
    cTestPalettes pal;
    cByteBuilder tail;
    tail.I16(0).I16(0).I32(0).I32(0).I32(0).I32(0);
    cEdChara src = FilledSource<cEdChara>(g_CharaFieldSpec, tail);
    ASSERT_EQ(13, src.m_sGraphic);
    cEdFlow flow;
    flow.m_nTrigger = 5;
    src.m_vFlow.push_back(flow);
    CheckEachGroup(g_CharaFieldSpec, g_CharaGroupSpec, pal.vCommonCharas, src,
                   [](const cEdChara& c) { return c.m_vFlow; });
}

TEST_F(cEdInheritTest, EachItemGroupCopiesExactlyItsMembers)
{
    cTestPalettes pal;
    cByteBuilder tail;
    tail.I16(0).I16(0).I32(0).I32(0).I32(0);
    cEdItem src = FilledSource<cEdItem>(g_ItemFieldSpec, tail);
    ASSERT_EQ(7, src.m_sGraphic);
    cEdFlowCmd cmd;
    cmd.m_nFamily = 1;
    cmd.m_nKind = 3;
    src.m_vEffect.push_back(cmd);
    CheckEachGroup(g_ItemFieldSpec, g_ItemGroupSpec, pal.vCommonItems, src,
                   [](const cEdItem& i) { return i.m_vEffect; });
}

TEST_F(cEdInheritTest, InheritedFlowsAreNeverEmpty)
{
    cTestPalettes pal;
    pal.vStageCharas.resize(2);
    pal.vStageCharas[1].m_sGraphic = 4;
    cEdChara c;
    c.m_cSrcKind = SRC_STAGE;
    c.m_sSrcIndex = 1;
    c.m_bbInherit.At(CHARA_GROUP_FLOWS) = 1;
    c.ApplyInheritance();
    ASSERT_EQ(1u, c.m_vFlow.size());
    EXPECT_TRUE(c.m_vFlow[0] == cEdFlow());
}

TEST_F(cEdInheritTest, SourceIndexZeroCopiesNothingAndKeepsTheKind)
{
    cTestPalettes pal;
    pal.vCommonBlocks[0].m_strName = "zero";
    cEdBlock b;
    b.m_cSrcKind = SRC_COMMON;
    b.m_sSrcIndex = 0;
    b.m_bbInherit.assign(BLOCK_GROUP_COUNT, 1);
    b.ApplyInheritance();
    EXPECT_EQ(SRC_COMMON, b.m_cSrcKind);
    EXPECT_EQ(cString(""), b.m_strName);
}

// Index at the end of the list (and a negative one) on reading: kind 0, the
// index kept; nothing copied.
TEST_F(cEdInheritTest, ReadingAnIndexPastThePaletteEndDropsTheKindOnly)
{
    cTestPalettes pal;
    pal.vCommonItems.resize(3);
    pal.vCommonItems[2].m_strName = "two";
    struct {
        int nIndex;
        int nKind;
        const char* lpName;
    } cases[] = { { 3, 0, "" }, { -1, 0, "" }, { 2, 1, "two" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nIndex);
        cByteBuilder body = BaseForm(g_ItemFieldSpec, 962, { { 1, 1 }, { 2, c.nIndex }, { 7, 3 } });
        body.I16(0).I16(0).I32(ITEM_GROUP_COUNT);
        for (int i = 0; i < ITEM_GROUP_COUNT; i++) body.I8(1);
        body.I32(0).I32(0);
        cEdItem item;
        ASSERT_TRUE(ReadFromBytes(item, WithVersion(962, body)));
        EXPECT_EQ(c.nKind, item.m_cSrcKind);
        EXPECT_EQ(c.nIndex, item.m_sSrcIndex);
        EXPECT_EQ(cString(c.lpName), item.m_strName);
    }
}

TEST_F(cEdInheritTest, WritingAfterThePaletteShrankStoresNoSource)
{
    cTestPalettes pal;
    pal.vCommonCharas.resize(5);
    cEdChara c;
    c.m_sGraphic = 2;
    c.m_cSrcKind = SRC_COMMON;
    c.m_sSrcIndex = 4;
    c.ApplyInheritance();
    EXPECT_EQ(SRC_COMMON, c.m_cSrcKind);
    pal.vCommonCharas.resize(4);
    std::vector<unsigned char> v = BaseFormBytes(c); // before validation
    EXPECT_EQ(1, v[4]);
    v = WrittenBytes(c);
    EXPECT_EQ(0, v[4]);
    EXPECT_EQ(0, v[5] | v[6]);
    EXPECT_EQ(0, c.m_sSrcIndex);
}

TEST_F(cEdInheritTest, WithoutRegisteredPalettesSourcesStayAsTheyAre)
{
    cEdBlock b;
    b.m_sGraphic = 1;
    b.m_cSrcKind = SRC_STAGE;
    b.m_sSrcIndex = 9;
    b.m_bbInherit.assign(BLOCK_GROUP_COUNT, 1);
    b.ApplyInheritance();
    b.Validate();
    EXPECT_EQ(SRC_STAGE, b.m_cSrcKind);
    EXPECT_EQ(9, b.m_sSrcIndex);
}

TEST_F(cEdInheritTest, AnEntryThatNamesItselfKeepsItsValues)
{
    cTestPalettes pal;
    pal.vStageItems.resize(2);
    cEdItem& e = pal.vStageItems[1];
    e.m_sGraphic = 9;
    e.m_strName = "self";
    e.m_cSrcKind = SRC_STAGE;
    e.m_sSrcIndex = 1;
    e.m_vEffect.resize(2);
    e.m_bbInherit.assign(ITEM_GROUP_COUNT, 1);
    e.ApplyInheritance();
    EXPECT_EQ(9, e.m_sGraphic);
    EXPECT_EQ(cString("self"), e.m_strName);
    EXPECT_EQ(2u, e.m_vEffect.size());
}

TEST_F(cEdInheritTest, FlagsPastTheGroupTableAreIgnored)
{
    cTestPalettes pal;
    pal.vCommonBlocks.resize(2);
    pal.vCommonBlocks[1].m_strName = "one";
    cEdBlock b;
    b.m_cSrcKind = SRC_COMMON;
    b.m_sSrcIndex = 1;
    b.m_bbInherit.assign(40, 0);
    b.m_bbInherit[0] = 1;
    b.m_bbInherit[39] = 1;
    b.ApplyInheritance();
    EXPECT_EQ(cString("one"), b.m_strName);
}

} // namespace
