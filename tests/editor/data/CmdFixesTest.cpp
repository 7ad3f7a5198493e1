#include "framework/Base.h"
#include "editor/data/CmdFixes.h"
#include "editor/data/EdFlow.h"
#include "tests/support/FlowFixtures.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class cCmdFixesTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override
    {
        EXPECT_FALSE(g_bFatalError);
        ResetFrameworkState();
    }
};

// A parameter vector of n slots, 0 but where given.
std::vector<int> P(int n, std::map<int, int> slots = {})
{
    std::vector<int> v(n, 0);
    for (auto& s : slots) {
        v[s.first] = s.second;
    }
    return v;
}
std::vector<int> Seq(int nFrom, int nTo)
{
    std::vector<int> v;
    for (int i = nFrom; i <= nTo; i++) {
        v.push_back(i);
    }
    return v;
}

// One rule looked at alone: a file of version nThreshold - 1, with only the
// fixes for files older than nThreshold applied. Kinds are family-0 numbers;
// a rule for both families is also checked in family 1, 15 kinds lower.
struct cRuleCase {
    const char* lpRule;
    int nThreshold;
    bool bBoth;
    int nKind;
    std::vector<int> vIn;
    int nKindOut;
    std::vector<int> vOut;
};

void CheckRule(const cRuleCase& c, int nFamily)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = (char)nFamily;
    int nShift = nFamily == 1 ? 15 : 0;
    cmd.m_nKind = (char)(c.nKind - nShift);
    cmd.m_vecParam.assign(c.vIn.begin(), c.vIn.end());
    ApplyCmdVersionFixes(cmd, c.nThreshold - 1, c.nThreshold);
    EXPECT_EQ(c.nKindOut - nShift, cmd.m_nKind) << "rule " << c.lpRule << " family " << nFamily;
    EXPECT_EQ(c.vOut, (std::vector<int>)cmd.m_vecParam) << "rule " << c.lpRule << " family " << nFamily;
}

TEST_F(cCmdFixesTest, ParameterRulesOneByOne)
{
    const cRuleCase cases[] = {
        { "1", 145, true, 17, { 1, 2, 3 }, 17, P(11, { { 0, 1 }, { 1, 2 }, { 2, 3 } }) },
        { "2", 166, true, 35, { 7 }, 35, { 7, 1 } },
        { "3", 168, true, 22, P(22, { { 4, 10 }, { 6, 2 }, { 12, 1 }, { 13, 12 } }), 22,
          P(22, { { 4, 11 }, { 6, 2 }, { 12, 1 }, { 13, 13 } }) },
        { "3 system", 168, true, 22, P(22, { { 3, 2 }, { 4, 10 }, { 6, 2 }, { 12, 2 }, { 13, 12 } }), 22,
          P(22, { { 3, 2 }, { 4, 10 }, { 6, 2 }, { 12, 2 }, { 13, 12 } }) },
        { "3 below", 168, true, 22, P(22, { { 4, 9 }, { 13, 12 } }), 22, P(22, { { 4, 9 }, { 13, 12 } }) },
        { "4", 189, true, 21, Seq(1, 16), 21, { 1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { "5", 194, true, 31, Seq(1, 15), 31, { 1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { "6 (29)", 195, true, 29, { 5, 6 }, 29, { 5, 0, 6 } },
        { "6 (30)", 195, true, 30, { 5, 6, 7, 8 }, 30, { 5, 0, 6 } },
        { "7c", 203, true, 22, P(22, { { 3, 1 }, { 4, 5 } }), 22, P(22, { { 3, 1 }, { 4, 6 } }) },
        { "8", 210, true, 23, { 0, 6 }, 23, { 0, 7 } },
        { "8 system", 210, true, 23, { 2, 6 }, 23, { 2, 6 } },
        { "9", 219, true, 25, { 3, 5 }, 25, { 3, 6 } },
        { "9 cap", 219, true, 25, { 3, 119 }, 25, { 3, 119 } },
        { "9 other source", 219, true, 25, { 2, 5 }, 25, { 2, 5 } },
        { "12", 545, true, 19, { 4 }, 19, P(19, { { 0, 4 }, { 10, 1 } }) },
        { "12b", 545, true, 31, P(16, { { 11, 5 } }), 31, P(16) },
        { "13 (0)", 546, true, 19, P(19), 19, P(19, { { 10, 1 } }) },
        { "13 (7)", 546, true, 19, P(19, { { 0, 7 } }), 19, P(19, { { 0, 7 }, { 10, 1 } }) },
        { "13 (3)", 546, true, 19, P(19, { { 0, 3 }, { 10, 1 } }), 19, P(19, { { 0, 3 } }) },
        { "14", 547, true, 19, P(19, { { 11, 5 }, { 12, 5 }, { 13, 5 }, { 15, 5 } }), 19, P(19, { { 14, 1 } }) },
        { "14b", 547, true, 31, P(16, { { 12, 5 }, { 13, 5 }, { 14, 5 } }), 31, P(16, { { 14, 5 } }) },
        { "15", 556, true, 19, P(19), 19, P(19, { { 16, 1 } }) },
        { "16", 722, true, 17, P(11, { { 0, 2 } }), 17, P(11, { { 0, 3 } }) },
        { "16 below", 722, true, 17, P(11, { { 0, 1 } }), 17, P(11, { { 0, 1 } }) },
        { "17", 723, true, 19, P(19, { { 17, 1 } }), 19, P(19) },
        { "17b", 723, true, 31, P(16, { { 14, 1 } }), 31, P(16) },
        { "18", 726, true, 37, {}, 37, { 11, 0, 0, 0, 0 } },
        { "21", 747, true, 21, P(16, { { 10, 5 }, { 11, 0 }, { 14, 5 } }), 21, P(16, { { 11, 1 } }) },
        { "24c", 767, true, 21, Seq(1, 16), 21, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { "24d", 767, true, 22, P(22, { { 3, 2 }, { 6, 2 }, { 12, 1 } }), 22, P(22, { { 3, 5 }, { 6, 2 }, { 12, 1 } }) },
        { "24d right", 767, true, 22, P(22, { { 0, 1 }, { 3, 2 }, { 6, 2 }, { 12, 2 } }), 22,
          P(22, { { 0, 1 }, { 3, 2 }, { 6, 2 }, { 12, 5 } }) },
        { "24e", 767, true, 23, { 2, 0 }, 23, { 5, 0 } },
        { "24e below", 767, true, 23, { 1, 0 }, 23, { 1, 0 } },
        { "25", 820, true, 23, Seq(1, 7), 23, Seq(1, 5) },
        { "26", 879, true, 28, { 5, 9, 9 }, 28, { 5, 0 } },
        { "27b", 882, true, 22, P(20, { { 4, 6 }, { 6, 2 }, { 12, 5 }, { 13, 9 } }), 22,
          P(22, { { 4, 8 }, { 6, 2 }, { 12, 5 }, { 13, 9 } }) },
        { "27b at 5", 882, true, 22, P(22, { { 4, 5 }, { 18, 1 }, { 19, 1 } }), 22, P(22, { { 4, 5 } }) },
        { "28a", 891, true, 19, P(19, { { 0, 8 } }), 19, P(19, { { 0, 9 } }) },
        { "28b", 891, true, 29, P(9, { { 1, 4 } }), 29, P(9, { { 1, 5 } }) },
        { "28c", 891, true, 32, P(16, { { 1, 4 } }), 32, P(16, { { 1, 5 } }) },
        { "28c other", 891, true, 32, P(16, { { 1, 3 } }), 32, P(16, { { 1, 3 } }) },
        { "29b", 892, true, 22, P(22, { { 21, 4 } }), 22, P(22, { { 20, 2 } }) },
        { "30", 898, true, 38, { 32, 0, 0, 0, 0 }, 38, { 32, 1, 0, 0, 0 } },
        { "30 other", 898, true, 38, { 31, 0, 0, 0, 0 }, 38, { 31, 0, 0, 0, 0 } },
        { "31 (11)", 899, true, 38, { 11, 14 }, 38, { 11, 15 } },
        { "31 (11) below", 899, true, 38, { 11, 13 }, 38, { 11, 13 } },
        { "31 (13)", 899, true, 38, { 13, 0 }, 38, { 13, 1 } },
        { "31 (29)", 899, true, 38, { 29, 5 }, 38, { 29, 6 } },
        { "31 (22)", 899, true, 38, { 22, 0 }, 38, { 22, 2 } },
        { "31 (12)", 899, true, 38, { 12, 0 }, 38, { 12, 0 } },
        { "32", 915, true, 17, Seq(1, 12), 17, Seq(1, 11) },
        { "33", 944, true, 17, P(11), 17, P(11, { { 10, 1 } }) },
        // Family 0 only.
        { "7a", 203, false, 14, { 1, 2 }, 14, {} },
        { "7b", 203, false, 16, { 1 }, 16, { 1, 0, 0, 0 } },
        { "22", 760, false, 16, { 1, 2, 3, 4 }, 16, { 1, 2, 3, 0 } },
        { "24a", 767, false, 9, { 4 }, 9, { 10 } },
        { "24a below", 767, false, 9, { 3 }, 9, { 3 } },
    };
    for (const auto& c : cases) {
        CheckRule(c, 0);
        if (c.bBoth) {
            CheckRule(c, 1);
        }
    }
}

TEST_F(cCmdFixesTest, FamilyZeroOnlyRulesLeaveFamilyOneAlone)
{
    // Family-1 kinds 1 ("フローの変更") and 9 are not family-0 kinds 16 and 24a's 9.
    struct { int nThreshold, nKind; std::vector<int> vIn; } cases[] = {
        { 203, 1, { 1 } }, { 760, 1, { 1, 2, 3, 4 } }, { 767, 9, { 4 } },
    };
    for (auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nFamily = 1;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_vecParam.assign(c.vIn.begin(), c.vIn.end());
        ApplyCmdVersionFixes(cmd, c.nThreshold - 1, c.nThreshold);
        EXPECT_EQ(c.vIn, (std::vector<int>)cmd.m_vecParam) << c.nThreshold;
        EXPECT_EQ(nullptr, cmd.m_condList.Get());
    }
}

TEST_F(cCmdFixesTest, ArrangedStatusStepsOverTheInsertedStatusItems)
{
    // Slot 1 of an "アレンジ" of "ステータスの操作" in a version-726 file.
    struct { int nIn, nOut; } cases[] = { { 1, 1 }, { 2, 5 }, { 10, 13 }, { 11, 18 }, { 0, 0 }, { 16, 23 } };
    for (auto& c : cases) {
        for (int nFamily : { 0, 1 }) {
            cEdFlowCmd cmd;
            cmd.m_nFamily = (char)nFamily;
            cmd.m_nKind = (char)(37 - 15 * nFamily);
            cmd.m_vecParam = { 11, c.nIn, 0, 0, 0 };
            ApplyCmdVersionFixes(cmd, 726, 727);
            EXPECT_EQ(c.nOut, cmd.m_vecParam[1]) << c.nIn << " family " << nFamily;
        }
    }
    // Another arranged kind is left alone.
    cEdFlowCmd cmd;
    cmd.m_nKind = 37;
    cmd.m_vecParam = { 12, 11, 0, 0, 0 };
    ApplyCmdVersionFixes(cmd, 726, 727);
    EXPECT_EQ(11, cmd.m_vecParam[1]);
}

TEST_F(cCmdFixesTest, FilesBefore734GetTheInsertedGetItemKind)
{
    // (family, stored kind, slot 0) -> (kind, slot 0), a version-733 file, all later fixes too.
    struct { int nFamily, nKind; std::vector<int> vIn; int nKindOut; int nSlot0Out; } cases[] = {
        { 0, 24, { 1, 2, 3 }, 25, 1 },
        { 0, 23, { 0, 0, 0, 0, 0 }, 23, 0 },
        { 0, 22, P(22), 22, 0 },
        { 0, 37, { 24, 0, 0, 0, 0 }, 38, 25 },
        { 0, 37, { 23, 0, 0, 0, 0 }, 38, 23 },
        { 0, 38, { 2, 0 }, 39, 2 },
        { 1, 9, { 1, 2, 3 }, 10, 1 },
        { 1, 8, { 0, 0, 0, 0, 0 }, 8, 0 },
        { 1, 22, { 24, 0, 0, 0, 0 }, 23, 25 },
        { 1, 1, { 1, 2 }, 1, 1 },
    };
    for (auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nFamily = (char)c.nFamily;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_vecParam.assign(c.vIn.begin(), c.vIn.end());
        ApplyCmdVersionFixes(cmd, 733);
        EXPECT_EQ(c.nKindOut, cmd.m_nKind) << c.nFamily << "/" << c.nKind;
        EXPECT_EQ(c.nSlot0Out, cmd.m_vecParam.At(0)) << c.nFamily << "/" << c.nKind;
    }
}

TEST_F(cCmdFixesTest, WholeChainsFromOlderFiles)
{
    struct { int nVersion, nFamily, nKind; std::vector<int> vIn; int nKindOut; std::vector<int> vOut; } cases[] = {
        // An "アレンジ" of version 725 is kind 37: the fix before 726 arranges
        // the status (slot 0 = 11), the one before 727 steps over the inserted
        // status items (slot 1: 5 -> 8), then the inserted get-item kind makes it 38.
        { 725, 0, 37, { 5, 5 }, 38, { 11, 8, 0, 0, 0 } },
        { 725, 1, 22, {}, 23, { 11, 0, 0, 0, 0 } },
        // Version 726: the inserted status items (11 -> 18), then the status
        // arrangement before 899 (>= 14: 19).
        { 726, 0, 37, { 11, 11, 0, 0, 0 }, 38, { 11, 19, 0, 0, 0 } },
        { 726, 0, 37, { 11, 10, 0, 0, 0 }, 38, { 11, 13, 0, 0, 0 } },
        // "ステージクリア": 944 gets nothing, 943 gets slot 10 = 1.
        { 944, 0, 17, P(11, { { 0, 2 } }), 17, P(11, { { 0, 2 } }) },
        { 943, 0, 17, P(11, { { 0, 2 } }), 17, P(11, { { 0, 2 }, { 10, 1 } }) },
        { 943, 1, 2, P(11), 2, P(11, { { 10, 1 } }) },
        { 900, 0, 38, { 22, 0, 0, 0, 0 }, 38, { 22, 0, 0, 0, 0 } },
        { 962, 0, 17, P(3), 17, P(3) },
    };
    for (auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nFamily = (char)c.nFamily;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_vecParam.assign(c.vIn.begin(), c.vIn.end());
        if (c.nVersion < DATA_VERSION) {
            ApplyCmdVersionFixes(cmd, c.nVersion);
        }
        EXPECT_EQ(c.nKindOut, cmd.m_nKind) << c.nVersion << "/" << c.nKind;
        EXPECT_EQ(c.vOut, (std::vector<int>)cmd.m_vecParam) << c.nVersion << "/" << c.nKind;
    }
}

TEST_F(cCmdFixesTest, SubRecordRules)
{
    // Files before 220: the shot's graphic moves up by one, at most 119.
    struct { int nIn, nOut; } graphics[] = { { 5, 6 }, { 118, 119 }, { 119, 119 }, { 0, 1 } };
    for (auto& g : graphics) {
        cEdFlowCmd cmd;
        cmd.m_nKind = CMD_SHOT;
        cmd.m_shot.Create();
        cmd.m_shot->m_nGraphic = (short)g.nIn;
        ApplyCmdVersionFixes(cmd, 219, 220);
        EXPECT_EQ(g.nOut, cmd.m_shot->m_nGraphic);
    }
    // Files before 514: "突撃移動" loses its angles and mirrors its rotation.
    cEdFlowCmd charge;
    charge.m_nKind = CMD_MOVE_CHARGE;
    charge.m_move.Create();
    charge.m_move->m_nAngle = 90;
    charge.m_move->m_nAnglePerClone = 5;
    charge.m_move->m_bMirrorRotation = 0;
    ApplyCmdVersionFixes(charge, 513, 514);
    EXPECT_EQ(0, charge.m_move->m_nAngle);
    EXPECT_EQ(0, charge.m_move->m_nAnglePerClone);
    EXPECT_EQ(1, charge.m_move->m_bMirrorRotation);

    // "ワープ" in both families: its designation (767), its targets (882) and
    // its giant reference (892).
    for (int nFamily : { 0, 1 }) {
        struct { int nDesignation, nOut; } modes[] = { { 0, 0 }, { 1, 1 }, { 2, 5 }, { 3, 6 } };
        for (auto& m : modes) {
            cEdFlowCmd warp;
            warp.m_nFamily = (char)nFamily;
            warp.m_nKind = (char)(CMD_WARP - 15 * nFamily);
            warp.m_move.Create();
            warp.m_move->m_nDesignation = (char)m.nDesignation;
            warp.m_move->m_bTargetX = 0;
            warp.m_move->m_bTargetY = 0;
            warp.m_move->m_nGiantRef = 0;
            ApplyCmdVersionFixes(warp, 766);
            EXPECT_EQ(m.nOut, warp.m_move->m_nDesignation) << nFamily;
            EXPECT_EQ(1, warp.m_move->m_bTargetX);
            EXPECT_EQ(1, warp.m_move->m_bTargetY);
            EXPECT_EQ(2, warp.m_move->m_nGiantRef);
        }
    }

    // Rules that need a sub-record the command lacks skip it.
    for (int nKind : { CMD_SHOT, CMD_MOVE_CHARGE, CMD_WARP }) {
        cEdFlowCmd bare;
        bare.m_nKind = (char)nKind;
        ApplyCmdVersionFixes(bare, 100);
        EXPECT_EQ(nullptr, bare.m_move.Get());
        EXPECT_EQ(nullptr, bare.m_shot.Get());
    }
}

TEST_F(cCmdFixesTest, FlowOperationBefore764GetsADisabledConditionSet)
{
    for (int nVersion : { 763, 700 }) {
        cCmdBytes cb;
        cb.nKind = CMD_FLOW_OP;
        cb.vParam = { 1, 2, 3, 0 };
        cByteBuilder bb;
        bb.I32(nVersion);
        cb.AppendTo(bb, nVersion);
        bb.I32(FIXTURE_SENTINEL);
        ASSERT_TRUE(bb.WriteTo("flowop.dat"));
        cEdFlowCmd cmd;
        cmd.m_condList.Create();
        cmd.m_condList->m_cEnabled = 1;
        FILE* fp = OpenLoadFile("flowop.dat");
        ASSERT_NE(nullptr, fp);
        cmd.Read(fp);
        int nSentinel = 0;
        EXPECT_TRUE(DataReadInt(fp, &nSentinel));
        EXPECT_EQ(FIXTURE_SENTINEL, nSentinel);
        EXPECT_TRUE(CloseDataFile(fp));
        ASSERT_NE(nullptr, cmd.m_condList.Get()) << nVersion;
        EXPECT_EQ(0, cmd.m_condList->m_cEnabled);
        EXPECT_TRUE(cmd.m_condList->m_vCond.empty());
    }
    // Other kinds get none.
    cEdFlowCmd wait;
    wait.m_nKind = CMD_WAIT;
    ApplyCmdVersionFixes(wait, 763);
    EXPECT_EQ(nullptr, wait.m_condList.Get());
}

TEST_F(cCmdFixesTest, ShortParameterListsOfOldFilesAreSafe)
{
    // Every kind of both families with no parameters at all, from the oldest files.
    for (int nFamily : { 0, 1 }) {
        for (int nKind = 0; nKind < (nFamily ? FLOW_CMD_KIND_COUNT : CMD_KIND_COUNT); nKind++) {
            cEdFlowCmd cmd;
            cmd.m_nFamily = (char)nFamily;
            cmd.m_nKind = (char)nKind;
            ApplyCmdVersionFixes(cmd, 1);
            cmd.Validate();
            EXPECT_EQ(cmd.GetKindInfo()->m_nParamCount, (int)cmd.m_vecParam.size());
        }
    }
    // A missing slot counts as 0 and is filled when a rule writes it.
    cEdFlowCmd cmd;
    cmd.m_nKind = 25; // "グラフィックの変更" of before 734
    cmd.m_vecParam = { 3 };
    ApplyCmdVersionFixes(cmd, 218, 219);
    EXPECT_EQ((std::vector<int>{ 3, 1 }), (std::vector<int>)cmd.m_vecParam);
}

} // namespace
