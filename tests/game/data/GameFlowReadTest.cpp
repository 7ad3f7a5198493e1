#include "framework/Base.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/ReadRules.h"
#include "framework/DataFile.h"
#include "game/data/GameRules.h"
#include "tests/support/FlowFixtures.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// A command of family 0, kind 0, whose nested flows are A (test play only),
// B and C (test play only), each with a memo.
cByteBuilder CommandWithNestedFlows(std::initializer_list<int> testPlayFlags)
{
    cByteBuilder bb;
    bb.I32(DATA_VERSION);
    bb.Fields(8).I8(0).I8(0).I16(0).I16(0).I8(0).I16(0).I8(1).I16(0).Strings(1).Str("");
    bb.I32(0).I32(0).I32(0); // no movement, shot or condition set
    bb.I32((int)testPlayFlags.size());
    int nId = 1;
    for (int nTestPlay : testPlayFlags) {
        cFlowBytes flow;
        flow.nId = nId++;
        flow.nTestPlay = nTestPlay;
        flow.lpMemo = "memo\r\n";
        flow.AppendTo(bb, DATA_VERSION);
    }
    bb.I32(0); // no parameters
    return bb;
}

std::string FlowIds(const cVector<cEdFlow>& vFlows)
{
    std::string s;
    for (const cEdFlow& f : vFlows) {
        s += (char)('A' + f.m_nId - 1);
    }
    return s;
}

class cGameFlowReadTest : public testing::Test {
protected:
    void SetUp() override { ResetGameDataState(); }
    void TearDown() override { ResetGameDataState(); }

    static BOOL ReadCommand(const cByteBuilder& bb, cEdFlowCmd& cmd)
    {
        if (!bb.WriteTo("cmd.dat")) {
            return FALSE;
        }
        FILE* fp = OpenLoadFile("cmd.dat");
        if (!fp) {
            return FALSE;
        }
        cmd.Read(fp);
        return CloseDataFile(fp);
    }
};

TEST_F(cGameFlowReadTest, NestedTestPlayFlowsByRule)
{
    struct CASE {
        bool bGame;
        BOOL bTestPlay;
        int bAlways;
        const char* lpIds;
        const char* lpMemo;
    };
    const CASE cases[] = {
        { true, FALSE, 0, "B", "" },
        { true, TRUE, 0, "ABC", "" },
        { true, FALSE, 1, "ABC", "" },
        { false, FALSE, 0, "ABC", "memo\r\n" },
    };
    for (const CASE& c : cases) {
        ResetGameDataState();
        if (c.bGame) {
            UseGameDataRules();
            SetTestPlayFlowsKept(c.bTestPlay || c.bAlways);
        }
        cEdFlowCmd cmd;
        ASSERT_TRUE(ReadCommand(CommandWithNestedFlows({ 1, 0, 1 }), cmd));
        EXPECT_EQ(c.lpIds, FlowIds(cmd.m_vecFlow)) << c.bGame << c.bTestPlay << c.bAlways;
        for (const cEdFlow& f : cmd.m_vecFlow) {
            EXPECT_EQ(c.lpMemo, std::string(f.m_strMemo)) << c.bGame << c.bTestPlay;
        }
    }
}

TEST_F(cGameFlowReadTest, AllNestedFlowsTestPlayOnlyLeavesNone)
{
    UseGameDataRules();
    cEdFlowCmd cmd;
    ASSERT_TRUE(ReadCommand(CommandWithNestedFlows({ 1, 1 }), cmd));
    EXPECT_TRUE(cmd.m_vecFlow.empty());
}

TEST_F(cGameFlowReadTest, CopyWrittenInATestPlayLosesItsFlowsOutsideOne)
{
    UseGameDataRules();
    FILE* fp = nullptr;
    // A copy made during a test play keeps its flows; read outside one they go.
    SetTestPlayFlowsKept(TRUE);
    cEdFlowCmd kept;
    ASSERT_TRUE(ReadCommand(CommandWithNestedFlows({ 1, 0, 1, 0 }), kept));
    ASSERT_EQ("ABCD", FlowIds(kept.m_vecFlow));
    fp = OpenSaveFile("copy.dat");
    ASSERT_TRUE(fp != nullptr);
    kept.Write(fp);
    ASSERT_TRUE(CloseDataFile(fp));
    SetTestPlayFlowsKept(FALSE);
    fp = OpenLoadFile("copy.dat");
    ASSERT_TRUE(fp != nullptr);
    cEdFlowCmd back;
    back.Read(fp);
    ASSERT_TRUE(CloseDataFile(fp));
    EXPECT_EQ("BD", FlowIds(back.m_vecFlow));
}

} // namespace
