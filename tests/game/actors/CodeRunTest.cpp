#include "framework/Base.h"
#include "FakeStage.h"
#include "editor/data/CodeLanguage.h"
#include "game/actors/CodeRun.h"
#include "game/actors/ValueOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {

struct CodeFixture : testing::Test {
    CodeFixture()
    {
        a.Place(nullptr, 500, 500);
        a.m_Def.m_nHp = 100;
        a.m_nHp = 50;
    }
    int Run(const char* lpText) { return RunCode(lpText, a); }
    int C(int n) { return stage.m_CommonVars[n]; }
    const std::vector<std::string>& Errors() { return stage.m_Reporter.m_Errors; }

    cFakeStage stage;
    cTestActor a;
};

// At most one error for each evaluation of a text: the line's own, each
// parenthesised part's and each argument's.
size_t EvaluationsIn(const std::string& s)
{
    return 1 + (size_t)std::count(s.begin(), s.end(), '(') + (size_t)std::count(s.begin(), s.end(), ',');
}

} // namespace

TEST(ApplyValueOp, Table)
{
    struct {
        int value, operand, op, expect;
    } cases[] = {
        {30000, 100000, 3, 999999},   // the product overflows positive
        {-30000, 100000, 3, -999999}, // overflows with differing signs
        {65536, 65536, 3, 0},         // wraps to 0: neither rule applies
        {-7, -6, 3, 42},
        {3, 50, 6, 2},                // 1.5 rounds away from zero
        {-3, 50, 6, -2},
        {17, 0, 4, 17},               // division by zero keeps the value
        {17, 0, 5, 17},
        {-17, 5, 4, -3},
        {-17, 5, 5, -2},
        {5, 9, 0, 9},
        {5, 9, 1, 14},
        {5, 9, 2, -4},
        {5, 9, 7, 5},                 // unknown operator
        {5, 2000000, 0, 999999},      // then the clamp
        {INT_MIN, -1, 4, -999999},    // defined, then clamped
        {INT_MAX, 1, 1, -999999},     // wraps, then clamped
    };
    for (auto& c : cases) {
        int v = c.value;
        ApplyValueOp(v, c.operand, c.op, -999999, 999999);
        EXPECT_EQ(c.expect, v) << c.value << " op " << c.op << " " << c.operand;
    }
    char z = 5;
    ApplyValueOp8(z, 100, 1, 0, 7);
    EXPECT_EQ(7, z);
    short m = 100;
    ApplyValueOp16(m, 3, 3, 0, 119);
    EXPECT_EQ(119, m);
}

TEST_F(CodeFixture, EvaluatorTable)
{
    struct {
        const char* text;
        int ok;
        int c1;
    } cases[] = {
        {"C1 = 2 + 3 * 4", 1, 14},
        {"C1 = 1 + 2 + 3", 1, 6},
        {"C1 = (1 + 2) * 3", 1, 9},
        {"C1=5", 1, 77},        // one word: variable 1 read, nothing assigned
        {"C1 = 2+3", 1, 2},     // atoi of "2+3"
        {"C1 = 3.5", 1, 5},     // "3." after a token is dropped
        {"C1 = (1 / 0) + 1", 0, 1},
        {"C1 = 7 / -2", 1, -3},
        {"C1 = -7 % 2", 1, -1},
        {"C1 = 5000000", 1, 999999},
        {"C1 = rand(3,3)", 1, 3},
        {"C1 = rand( 4, rand(4,4))", 1, 4},
        {"", 1, 77},
    };
    for (auto& c : cases) {
        stage.m_CommonVars[1] = 77;
        EXPECT_EQ(c.ok, Run(c.text)) << c.text;
        EXPECT_EQ(c.c1, C(1)) << c.text;
    }
}

TEST_F(CodeFixture, OldReductionKeepsTheLeftmostResult)
{
    stage.m_Compat[COMPAT_CODE_751] = TRUE;
    EXPECT_EQ(1, Run("C1 = 1 + 2 + 3"));
    EXPECT_EQ(3, C(1));
}

TEST_F(CodeFixture, MessagesOfTheLanguage)
{
    struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"x = 1", "代入先が不正です！"},
        {"C1 = C2 = 3", "代入先が不正です！"},
        {"C1 = rand(1)", "関数 rand の引数が不正です！"},
        {"C1 = rand()", "関数 rand の引数が不正です！"},
        {"C1 = (1 + 2", "\")\"が見つかりません！"},
        {"foo.hp = 1", "オブジェクト \"foo.\" が認識できません！"},
        {"C1 = 5 / 0", "0除算が行われました！(C1 = 5 / 0)"},
        {"= 5", "演算子 \"=\" の使い方が不正です！"},
        {"C1 =", "演算子 \"=\" の使い方が不正です！"},
        {"C1 = C5000", "変数 \"C5000\" の番号が範囲外です！"},
        {"C1 = S-1", "変数 \"S-1\" の番号が範囲外です！"},
        {"sys.hp = 1", "オブジェクトの設定エラー!"},
    };
    for (auto& c : cases) {
        stage.m_Reporter.m_Errors.clear();
        EXPECT_EQ(0, Run(c.text)) << c.text;
        ASSERT_EQ(1u, Errors().size()) << c.text;
        EXPECT_EQ(c.message, Errors()[0]) << c.text;
    }
}

TEST_F(CodeFixture, StatusesAndTargets)
{
    EXPECT_EQ(1, Run("hp = hp + 10"));
    EXPECT_EQ(60, a.m_nHp);
    EXPECT_EQ(1, Run("hp = hp + 1000"));
    EXPECT_EQ(100, a.m_nHp); // clamped to the max HP
    EXPECT_EQ(1, Run("mhp = 10"));
    EXPECT_EQ(10, a.m_nHp);
    EXPECT_EQ(1, Run("v3 = 42"));
    EXPECT_EQ(42, a.m_CharaVars[3]);
    EXPECT_EQ(1, Run("z = 100"));
    EXPECT_EQ(7, a.m_Def.m_cZ);

    // No target: the command fails without a message.
    EXPECT_EQ(0, Run("tg.hp = 0"));
    EXPECT_TRUE(Errors().empty());
    cTestActor t;
    t.Place(nullptr, 600, 500);
    t.m_Def.m_nHp = 30;
    t.m_nHp = 30;
    a.SetTargetSlot(0, &t);
    EXPECT_EQ(1, Run("tg.hp = 0"));
    EXPECT_EQ(0, t.m_nHp);
    t.m_CharaVars[2] = 9;
    EXPECT_EQ(1, Run("C4 = tg1.v2 * 2"));
    EXPECT_EQ(18, C(4));
    a.SetTargetSlot(0, nullptr);
}

TEST_F(CodeFixture, AssignmentsTellTheGaugesAndTheStage)
{
    // A change of the running character's HP animates its gauge; a change of
    // the max HP does not.
    EXPECT_EQ(1, Run("hp = hp + 10"));
    EXPECT_EQ(120, a.m_HpGauge.m_nTimer);
    a.m_HpGauge.m_nTimer = 0;
    EXPECT_EQ(1, Run("mhp = 40"));
    EXPECT_EQ(0, a.m_HpGauge.m_nTimer);
    // The running character at 0 HP needs no death check; another does.
    EXPECT_EQ(1, Run("hp = 0"));
    EXPECT_EQ(0, stage.m_nDeathChecks);
    cTestActor t;
    t.Place(nullptr, 600, 500);
    t.m_Def.m_nHp = 30;
    t.m_nHp = 30;
    a.SetTargetSlot(1, &t);
    EXPECT_EQ(1, Run("tg2.hp = -5"));
    EXPECT_EQ(0, t.m_nHp);
    EXPECT_EQ(1, stage.m_nDeathChecks);
    a.SetTargetSlot(1, nullptr);
    // A player-controlled character's sight: 16 pixels a half block.
    a.m_nControl = 0;
    EXPECT_EQ(1, Run("sight = 3"));
    EXPECT_EQ(48, a.m_nSight);
    EXPECT_EQ(1, stage.m_nSightRebuilds);
    EXPECT_EQ(1, Run("sys.scrly = 1000"));
    EXPECT_EQ(480, stage.m_Status.m_nScrollSpeedY);
    EXPECT_EQ(std::vector<int>{1}, stage.m_AutoScrollChanges);
}

TEST_F(CodeFixture, SystemItems)
{
    stage.m_Status.m_nLives = INFINITE_LIVES;
    EXPECT_EQ(1, Run("sys.life = 5"));
    EXPECT_EQ(INFINITE_LIVES, stage.m_Status.m_nLives);
    EXPECT_EQ(1, Run("C1 = sys.life"));
    EXPECT_EQ(100, C(1));
    stage.m_Status.m_nLives = 3;
    EXPECT_EQ(1, Run("sys.life = sys.life + 200"));
    EXPECT_EQ(99, stage.m_Status.m_nLives);
    EXPECT_EQ(1, Run("sys.score = 123"));
    EXPECT_EQ(123, stage.m_Status.m_nScore);
}

TEST_F(CodeFixture, RandStaysInItsRangeAndDrawsFromTheStage)
{
    bool seen[6] = {};
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(1, Run("C1 = rand(5,1)"));
        ASSERT_GE(C(1), 1);
        ASSERT_LE(C(1), 5);
        seen[C(1)] = true;
    }
    for (int v = 1; v <= 5; ++v) {
        EXPECT_TRUE(seen[v]) << v;
    }
    stage.m_Random.Seed(7);
    Run("C1 = rand(0,999)");
    const int nFirst = C(1);
    stage.m_Random.Seed(7);
    Run("C1 = rand(0,999)");
    EXPECT_EQ(nFirst, C(1));
}

TEST_F(CodeFixture, WrappingArithmeticIsDefined)
{
    // Intermediate results wrap in 32 bits before the clamp of the assignment.
    EXPECT_EQ(1, Run("C1 = 2147483647 + 1 + 2147483647 + 2"));
    EXPECT_EQ(1, C(1));
    EXPECT_EQ(1, Run("C1 = 65536 * 65536"));
    EXPECT_EQ(0, C(1));
    EXPECT_EQ(1, Run("C1 = -2147483648 / -1 + 2147483647"));
    EXPECT_EQ(-1, C(1));
    EXPECT_EQ(1, Run("C1 = -2147483648 % -1"));
    EXPECT_EQ(0, C(1));
    EXPECT_EQ(1, Run("C1 = rand(-2147483648,2147483647) - rand(-2147483648,2147483647)"));
    EXPECT_EQ(1, Run("C1 = 99999999999999999999"));
    EXPECT_EQ(999999, C(1)); // atoi saturates
}

TEST_F(CodeFixture, HostileTextsAreOrdinaryErrors)
{
    std::string strDeep(3000, '(');
    strDeep += "1";
    strDeep += std::string(3000, ')');
    std::string strNested;
    for (int i = 0; i < 100; ++i) {
        strNested += "(";
    }
    strNested += "1";
    for (int i = 0; i < 100; ++i) {
        strNested += ")";
    }
    std::string strLong = "C1 = " + std::string(10240, '1');
    std::string strCalls = "C1 = ";
    for (int i = 0; i < 60; ++i) {
        strCalls += "rand(1,";
    }
    strCalls += "1" + std::string(60, ')');
    const std::string texts[] = {strDeep, strNested, strLong, strCalls, "+", "C1 = +", "* 3", "(", "."};
    for (const std::string& t : texts) {
        stage.m_Reporter.m_Errors.clear();
        EXPECT_EQ(0, Run(t.c_str())) << t.substr(0, 40);
        EXPECT_GE(Errors().size(), 1u) << t.substr(0, 40);
        EXPECT_LE(Errors().size(), EvaluationsIn(t)) << t.substr(0, 40);
    }
}

// Every run of a failing text reports its error, and an error inside a
// nested evaluation is reported beside the one of the evaluation around it.
TEST_F(CodeFixture, EveryErrorIsReported)
{
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(0, Run("C1 = 1 / 0"));
    }
    EXPECT_EQ(5u, Errors().size());
    stage.m_Reporter.m_Errors.clear();
    EXPECT_EQ(0, Run("C1 = (2 / 0) / 0"));
    EXPECT_EQ((std::vector<std::string>{ "0除算が行われました！(2 / 0)", "0除算が行われました！(C1 = 0 / 0)" }), Errors());
}

TEST_F(CodeFixture, FuzzedTextsNeverCrashOrHang)
{
    static const char* const tokens[] = {"C1", "S2", "hp", "mhp", "x_abs", "sys.", "tg.", "pl.", "my.", "v9",
                                         "=",  "+",  "-",  "*",   "/",     "%",    "(",   ")",   ",",   "rand(",
                                         " ",  "0",  "-1", "2147483647",  "-2147483648", "C999999", "S-5", ".",
                                         "life", "time", "12abc"};
    const int nTokens = sizeof(tokens) / sizeof(tokens[0]);
    cLogicRandom gen(12345);
    cTestActor t;
    t.Place(nullptr, 600, 500);
    a.SetTargetSlot(0, &t);
    for (int i = 0; i < 100000; ++i) {
        std::string s;
        const int n = gen.Next() % 24;
        for (int k = 0; k < n; ++k) {
            s += tokens[gen.Next() % nTokens];
            if (gen.Next() % 2) {
                s += ' ';
            }
        }
        stage.m_Reporter.m_Errors.clear();
        Run(s.c_str());
        ASSERT_LE(Errors().size(), EvaluationsIn(s)) << s;
    }
    a.SetTargetSlot(0, nullptr);
}

TEST_F(CodeFixture, TheCommandRunsItsText)
{
    InstallCodeCommand();
    cEdFlowCmd cmd = MakeCmd(37, 0);
    cmd.m_strText = "C9 = 9 * 9";
    cVector<cEdFlow> flows;
    flows.push_back(MakeFlow(TRIGGER_NONE, {cmd}));
    a.SetFlows(flows, FALSE, 0);
    cFlowRun& run = a.m_FlowRuns[0];
    run.Start(a);
    for (int i = 0; i < 3 && !run.Step(a); ++i) {
    }
    EXPECT_EQ(81, C(9));
    ResetCmdTables();
}
