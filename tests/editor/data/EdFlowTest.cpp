#include "framework/Base.h"
#include "editor/data/EdFlow.h"
#include "tests/support/FlowFixtures.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cEdFlowTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }

    // Reads one flow of the given version and checks that the sentinel after
    // it is where it should be.
    cEdFlow ReadFlow(const cFlowBytes& fb, int nVersion)
    {
        cByteBuilder bb;
        bb.I32(nVersion);
        fb.AppendTo(bb, nVersion);
        bb.I32(FIXTURE_SENTINEL);
        EXPECT_TRUE(bb.WriteTo("flow.dat"));
        cEdFlow flow;
        FILE* fp = OpenLoadFile("flow.dat");
        EXPECT_NE(nullptr, fp);
        if (!fp) {
            return flow;
        }
        flow.Read(fp);
        int nSentinel = 0;
        EXPECT_TRUE(DataReadInt(fp, &nSentinel));
        EXPECT_EQ(FIXTURE_SENTINEL, nSentinel) << "version " << nVersion;
        EXPECT_TRUE(CloseDataFile(fp));
        return flow;
    }
};

TEST_F(cEdFlowTest, NewFlowDefaults)
{
    cEdFlow flow;
    EXPECT_EQ(3, flow.m_nKeyEase);
    EXPECT_EQ(0, flow.m_nTrigger);
    EXPECT_EQ(0, flow.m_nId);
    EXPECT_TRUE(flow.m_strMemo.empty());
    EXPECT_TRUE(flow.m_vecCmd.empty());
    EXPECT_EQ(10, flow.GetFieldCount());
    EXPECT_EQ(1, flow.GetStringCount());
}

TEST_F(cEdFlowTest, TriggerRenumberingByVersion)
{
    // (file version, stored trigger) -> trigger after reading. The steps:
    // up to 131 triggers from 11 move up one; before 164 from 5 up two; before
    // 762 from 18 up three; before 900 four triggers are inserted.
    struct { int nVersion, nStored, nExpected; } cases[] = {
        { 131, 11, 16 }, // from 11 (12), from 5 (14), the insertions (15, 16)
        { 132, 11, 15 }, // the step from 11 is skipped
        { 131, 10, 14 }, // from 5 (12), the insertions (13, 14)
        { 163, 3, 5 },   // below the step from 5; the insertions (4, 5)
        { 163, 5, 9 },   // from 5 (7), the insertions (8, 9)
        { 164, 5, 7 },   // the insertions only (6, 7)
        { 761, 18, 25 }, // from 18 (21), the insertions (22, 23, 24, 25)
        { 762, 18, 20 }, // the insertions only (19, 20)
        { 899, 3, 5 },
        { 899, 20, 24 },
        { 899, 1, 1 },
        { 900, 3, 3 },   // no renumbering
        { 900, 20, 20 },
        { 962, 26, 26 },
    };
    for (auto& c : cases) {
        cFlowBytes fb;
        fb.nTrigger = c.nStored;
        EXPECT_EQ(c.nExpected, ReadFlow(fb, c.nVersion).m_nTrigger)
            << "version " << c.nVersion << " trigger " << c.nStored;
    }
}

TEST_F(cEdFlowTest, GroupClearedForTriggeredFlowsBefore163)
{
    struct { int nVersion, nTrigger, nGroup, nExpected; } cases[] = {
        { 162, 1, 4, 0 },
        { 162, 0, 4, 4 },
        { 163, 1, 4, 4 },
    };
    for (auto& c : cases) {
        cFlowBytes fb;
        fb.nTrigger = c.nTrigger;
        fb.nGroup = c.nGroup;
        EXPECT_EQ(c.nExpected, ReadFlow(fb, c.nVersion).m_nGroup) << c.nVersion << "/" << c.nTrigger;
    }
}

TEST_F(cEdFlowTest, FieldGatesOfOlderFiles)
{
    cFlowBytes fb;
    fb.nTargetFromTrigger = 1;
    fb.nTargetSlot = 2;
    fb.lpMemo = "メモ";
    fb.nKeyEase = 7;
    fb.nRepeat = 1;
    // A command inside: its own form changes at 764 (the condition-set flag).
    cCmdBytes jump;
    jump.nKind = CMD_JUMP;
    jump.vParam = { 1, 2, 3, 4, 5 };
    fb.vCmd.push_back(jump);
    for (int nVersion : { 675, 763, 764, DATA_VERSION }) {
        cEdFlow flow = ReadFlow(fb, nVersion);
        ASSERT_EQ(1u, flow.m_vecCmd.size());
        EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4, 5 }), (std::vector<int>)flow.m_vecCmd[0].m_vecParam) << nVersion;
    }

    cEdFlow f675 = ReadFlow(fb, 675);
    EXPECT_TRUE(f675.m_strMemo.empty());
    cEdFlow f676 = ReadFlow(fb, 676);
    EXPECT_STREQ("メモ", f676.m_strMemo.c_str());
    cEdFlow f761 = ReadFlow(fb, 761);
    EXPECT_EQ(0, f761.m_bTargetFromTrigger);
    EXPECT_EQ(7, f761.m_nKeyEase);
    EXPECT_EQ(1, f761.m_bRepeatWhileHeld);
    cEdFlow f766 = ReadFlow(fb, 766);
    EXPECT_EQ(1, f766.m_bTargetFromTrigger);
    EXPECT_EQ(0, f766.m_nTargetSlot);
    cEdFlow f767 = ReadFlow(fb, 767);
    EXPECT_EQ(2, f767.m_nTargetSlot);
    EXPECT_EQ(7, f767.m_nKeyEase);
}

TEST_F(cEdFlowTest, WrittenFormMatchesTheLayout)
{
    cEdFlow flow;
    flow.m_nId = 2;
    flow.m_nTrigger = 11;
    flow.m_strMemo = "abc";
    flow.m_vecCmd.resize(1);
    flow.m_vecCmd[0].m_nKind = CMD_FACING;
    FILE* fp = OpenSaveFile("flow_out.dat");
    ASSERT_NE(nullptr, fp);
    flow.Write(fp);
    ASSERT_TRUE(CloseDataFile(fp));

    cFlowBytes fb;
    fb.nId = 2;
    fb.nTrigger = 11;
    fb.lpMemo = "abc";
    cCmdBytes cb;
    cb.nKind = CMD_FACING;
    cb.vParam = { 0 }; // validated before writing: one parameter
    fb.vCmd.push_back(cb);
    cByteBuilder expect;
    expect.I32(DATA_VERSION);
    fb.AppendTo(expect, DATA_VERSION);
    EXPECT_EQ(expect.Data(), ReadWholeFile("flow_out.dat"));

    cEdFlow back = ReadFlow(fb, DATA_VERSION);
    EXPECT_TRUE(back == flow);
    back.m_vecCmd[0].m_vecParam[0] = 3;
    EXPECT_TRUE(back != flow);
    back = flow;
    back.m_vecKeyCond.resize(1);
    EXPECT_TRUE(back != flow);
    flow.m_vecKeyCond.resize(1);
    EXPECT_TRUE(back == flow);
    back.m_vecKeyCond[0].m_vKeyState[3] = 1;
    EXPECT_TRUE(back != flow);
    back = flow;
    back.m_vecCond.resize(1);
    EXPECT_TRUE(back != flow);
}

TEST_F(cEdFlowTest, RemoveTestPlayFlowsKeepsTheOthersInOrder)
{
    cVector<cEdFlow> v(5);
    for (int i = 0; i < 5; i++) {
        v[i].m_nId = (char)(i + 1);
        v[i].m_bTestPlayOnly = (i == 0 || i == 2 || i == 3);
    }
    RemoveTestPlayFlows(v);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(2, v[0].m_nId);
    EXPECT_EQ(5, v[1].m_nId);
}

// A flow holding one command holding one flow ... nDepth flows deep.
void AppendNested(cByteBuilder& bb, int nDepth)
{
    bb.Fields(10).Bytes({ 0, 0, 0, 0, 0, 0, 0, 0, 3, 0 }).Strings(1).Str("");
    bb.I32(0).I32(0);
    if (nDepth <= 1) {
        bb.I32(0);
        return;
    }
    bb.I32(1);
    bb.Fields(8).Bytes({ 0, CMD_WAIT, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0 }).Strings(1).Str("");
    bb.I32(0).I32(0).I32(0);
    bb.I32(1);
    AppendNested(bb, nDepth - 1);
    bb.I32(0);
}

TEST_F(cEdFlowTest, NestingIsReadToABoundedDepth)
{
    struct { int nDepth; bool bOk; } cases[] = { { 5, true }, { MAX_FLOW_DEPTH, true }, { MAX_FLOW_DEPTH + 1, false }, { 5000, false } };
    for (auto& c : cases) {
        cByteBuilder bb;
        bb.I32(DATA_VERSION);
        AppendNested(bb, c.nDepth);
        ASSERT_TRUE(bb.WriteTo("nested.dat"));
        cEdFlow flow;
        FILE* fp = OpenLoadFile("nested.dat");
        ASSERT_NE(nullptr, fp);
        flow.Read(fp);
        EXPECT_EQ(c.bOk, CloseDataFile(fp) != FALSE) << c.nDepth;
        EXPECT_FALSE(g_bFatalError);
    }
    // The depth counter is back at zero: a shallow file reads again.
    cByteBuilder bb;
    bb.I32(DATA_VERSION);
    AppendNested(bb, 3);
    ASSERT_TRUE(bb.WriteTo("nested.dat"));
    cEdFlow flow;
    FILE* fp = OpenLoadFile("nested.dat");
    ASSERT_NE(nullptr, fp);
    flow.Read(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    ASSERT_EQ(1u, flow.m_vecCmd.size());
    ASSERT_EQ(1u, flow.m_vecCmd[0].m_vecFlow.size());
    EXPECT_EQ(1u, flow.m_vecCmd[0].m_vecFlow[0].m_vecCmd.size());
}

} // namespace
