#include "framework/Base.h"
#include "editor/data/EdRecPtr.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/data/FlowTables.h"
#include "framework/Record.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cFlowCmdKindsTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(cFlowCmdKindsTest, FamilyZeroParameterCounts)
{
    // Parameter counts of the 40 kinds, as the command-kind table lists them.
    const int anCount[CMD_KIND_COUNT] = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 0, 0, 4, 11, 1, 19,
        0, 16, 22, 5, 3, 2, 3, 1, 2, 9, 3, 3, 16, 8, 2, 1, 2, 0, 5, 2,
    };
    for (int k = 0; k < CMD_KIND_COUNT; k++) {
        EXPECT_EQ(anCount[k], g_CmdKindTable[k].m_nParamCount) << "kind " << k;
    }
    EXPECT_STREQ("", g_CmdKindTable[0].m_strName.c_str());
    EXPECT_STREQ("ウエイト", g_CmdKindTable[1].m_strName.c_str());
    EXPECT_STREQ("ソード", g_CmdKindTable[12].m_strName.c_str());
    EXPECT_STREQ("アイテムの取得", g_CmdKindTable[25].m_strName.c_str());
    EXPECT_STREQ("ループ", g_CmdKindTable[39].m_strName.c_str());
}

TEST_F(cFlowCmdKindsTest, FamilyOneRowsRepeatFamilyZeroFromSeventeen)
{
    EXPECT_STREQ("", g_FlowCmdKindTable[0].m_strName.c_str());
    EXPECT_EQ(0, g_FlowCmdKindTable[0].m_nParamCount);
    EXPECT_STREQ("フローの変更", g_FlowCmdKindTable[1].m_strName.c_str());
    EXPECT_EQ(2, g_FlowCmdKindTable[1].m_nParamCount);
    for (int k = 2; k < FLOW_CMD_KIND_COUNT; k++) {
        EXPECT_EQ(g_CmdKindTable[k + 15].m_strName, g_FlowCmdKindTable[k].m_strName) << k;
        EXPECT_EQ(g_CmdKindTable[k + 15].m_nParamCount, g_FlowCmdKindTable[k].m_nParamCount) << k;
    }
    EXPECT_STREQ("アレンジ", g_FlowCmdKindTable[23].m_strName.c_str());
    EXPECT_EQ(5, g_FlowCmdKindTable[23].m_nParamCount);
}

TEST_F(cFlowCmdKindsTest, KindLookupRefusesWhatIsOutsideTheTables)
{
    struct { int nFamily, nKind; bool bFound; int nEquiv; } cases[] = {
        { 0, 0, true, 0 },    { 0, 39, true, 39 },  { 0, 40, false, -1 }, { 0, -1, false, -1 },
        { 1, 0, true, -1 },   { 1, 1, true, -1 },   { 1, 2, true, 17 },   { 1, 10, true, 25 },
        { 1, 24, true, 39 },  { 1, 25, false, -1 }, { 2, 0, false, -1 },  { -1, 3, false, -1 },
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.bFound, GetCmdKindInfo(c.nFamily, c.nKind) != nullptr) << c.nFamily << "/" << c.nKind;
        EXPECT_EQ(c.nEquiv, GetEquivalentCmdKind(c.nFamily, c.nKind)) << c.nFamily << "/" << c.nKind;
    }
    EXPECT_EQ(&g_FlowCmdKindTable[7], GetCmdKindInfo(1, 7));
    EXPECT_EQ(2, GetFlowCmdKindOf(17));
    EXPECT_EQ(24, GetFlowCmdKindOf(39));
    EXPECT_EQ(-1, GetFlowCmdKindOf(16));
    EXPECT_EQ(-1, GetFlowCmdKindOf(40));
}

TEST_F(cFlowCmdKindsTest, OperatorTableHasSevenRowsAndAnEnd)
{
    const char* aszOps[] = { "＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％" };
    for (int i = 0; i < 7; i++) {
        EXPECT_STREQ(aszOps[i], g_CalcOpTable[i].c_str());
    }
    EXPECT_TRUE(g_CalcOpTable[7].empty());
}

TEST_F(cFlowCmdKindsTest, TriggerAndLabelTables)
{
    EXPECT_STREQ("常時", g_TriggerTable[0].c_str());
    EXPECT_STREQ("ブロックに当たった時", g_TriggerTable[11].c_str());
    EXPECT_STREQ("ステージ開始前", g_TriggerTable[25].c_str());
    EXPECT_STREQ("なし（フローの操作コマンドで実行）", g_TriggerTable[26].c_str());
    for (int i = 0; i < TRIGGER_COUNT; i++) {
        EXPECT_FALSE(g_TriggerTable[i].empty()) << i;
    }
    EXPECT_TRUE(g_TriggerTable[TRIGGER_COUNT].empty());

    struct { cString* lpTable; const char* lpFirst; const char* lp1; const char* lp26; } tables[] = {
        { g_FlowIdTable, "-", "A", "Z" },
        { g_FlowGroupTable, "-", "a", "z" },
        { g_FlowIdFilterTable, "全て", "A", "Z" },
    };
    for (auto& t : tables) {
        EXPECT_STREQ(t.lpFirst, t.lpTable[0].c_str());
        EXPECT_STREQ(t.lp1, t.lpTable[1].c_str());
        EXPECT_STREQ(t.lp26, t.lpTable[26].c_str());
        EXPECT_TRUE(t.lpTable[27].empty());
    }
    EXPECT_STREQ("M", g_FlowIdTable[13].c_str());
}

// A small record to hold: one int32 field.
class cHeldRec : public cRecord {
public:
    cHeldRec() { DeclareFields(DATA_VERSION); Clear(); }
    void DeclareFields(int nVersion) override
    {
        ClearFieldTables();
        DeclareField(&m_nValue);
    }
    bool operator==(const cHeldRec& o) const { return m_nValue == o.m_nValue; }
    int m_nValue = 0;
};

TEST_F(cFlowCmdKindsTest, HolderCopiesItsRecordDeeply)
{
    cEdRecPtr<cHeldRec> a;
    EXPECT_EQ(nullptr, a.Get());
    EXPECT_EQ(1, a.Create());
    a->m_nValue = 5;
    cEdRecPtr<cHeldRec> b(a);
    ASSERT_NE(nullptr, b.Get());
    EXPECT_NE(a.Get(), b.Get());
    b->m_nValue = 9;
    EXPECT_EQ(5, a->m_nValue);
    EXPECT_FALSE(a.IsSame(b));

    cEdRecPtr<cHeldRec> c;
    c = a;
    EXPECT_TRUE(c.IsSame(a));
    c = cEdRecPtr<cHeldRec>();
    EXPECT_EQ(nullptr, c.Get());
    EXPECT_FALSE(c.IsSame(a));
    EXPECT_TRUE(c.IsSame(cEdRecPtr<cHeldRec>()));
}

TEST_F(cFlowCmdKindsTest, HolderFileForm)
{
    // flag 1 + record, flag 0, then a flag that cannot be right.
    cByteBuilder bb;
    bb.I32(DATA_VERSION).I32(1).Fields(1).I32(77).Strings(0).I32(0).I32(2).I32(0);
    ASSERT_TRUE(bb.WriteTo("holder.dat"));
    FILE* fp = OpenLoadFile("holder.dat");
    ASSERT_NE(nullptr, fp);
    cEdRecPtr<cHeldRec> p;
    p.Read(fp);
    ASSERT_TRUE(p.IsHeld());
    EXPECT_EQ(77, p->m_nValue);
    p.Read(fp);
    EXPECT_FALSE(p.IsHeld());
    p.Create();
    p.Read(fp);
    EXPECT_TRUE(DataIsFailed(fp));
    EXPECT_FALSE(CloseDataFile(fp));

    cEdRecPtr<cHeldRec> w;
    w.Create();
    w->m_nValue = 3;
    cEdRecPtr<cHeldRec> none;
    fp = OpenSaveFile("holder_out.dat");
    ASSERT_NE(nullptr, fp);
    w.Write(fp);
    none.Write(fp);
    ASSERT_TRUE(CloseDataFile(fp));
    cByteBuilder expect;
    expect.I32(DATA_VERSION).I32(1).Fields(1).I32(3).Strings(0).I32(0);
    EXPECT_EQ(expect.Data(), ReadWholeFile("holder_out.dat"));
}

} // namespace
