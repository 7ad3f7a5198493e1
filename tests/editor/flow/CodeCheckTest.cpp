#include "framework/Base.h"
#include "editor/flow/CodeCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct cRecordSink : cCodeCheckSink {
    void Error(const char* lpText) override { m_Errors.push_back(lpText); }
    void Debug(const char* lpText) override { m_Debug.push_back(lpText); }
    std::vector<std::string> m_Errors, m_Debug;
};

// The messages of one check; empty when the line passes.
std::vector<std::string> Check(const char* lpText, BOOL* lpPassed = nullptr)
{
    cRecordSink sink;
    const BOOL bPassed = CheckCodeWith(lpText, FALSE, sink);
    if (lpPassed) {
        *lpPassed = bPassed;
    }
    EXPECT_EQ(bPassed, sink.m_Errors.empty()) << lpText;
    return sink.m_Errors;
}

} // namespace

TEST(CodeCheck, LinesOfTheLanguage)
{
    struct {
        const char* text;
        const char* message; // null: passes
    } cases[] = {
        {"hp = hp + 10", nullptr},
        {"sys.time = tg1.v3", nullptr},
        {"C5 = rand(0,5)", nullptr},
        {"C1 = rand(1, rand(2,3))", nullptr},
        {"hp=hp+10", "定数 \"hp=hp+10\" が認識できません！"},
        {"x = (1 + 2", "\")\"が見つかりません！"},
        {"C1 = rand(5)", "関数 rand の引数が不正です！"},
        {"C1 = rand()", "関数 rand の引数が不正です！"},
        {"foo.hp = 1", "オブジェクト \"foo.\" が認識できません！"},
        {".hp = 1", "オブジェクト \".\" が認識できません！"},
        {"sys.hp = 1", nullptr},
        {"hp = 2*(3)", "定数 \"2*(3)\" が認識できません！"},
        {"1 = 2", "代入先が不正です！"},
        {"C1 = C2 = 3", "代入先が不正です！"},
        {"= 5", "演算子 \"=\" の使い方が不正です！"},
        {"hp =", "演算子 \"=\" の使い方が不正です！"},
        {"Cat = 1", nullptr},
        {"hp = 5 / 0", nullptr},
        {"hp = -5 % +3", nullptr},
        {"1 2", nullptr},
        {"1 + + 2", nullptr},
        {"", nullptr},
    };
    for (auto& c : cases) {
        BOOL bPassed = FALSE;
        const std::vector<std::string> errors = Check(c.text, &bPassed);
        if (!c.message) {
            EXPECT_TRUE(bPassed) << c.text;
            continue;
        }
        EXPECT_FALSE(bPassed) << c.text;
        ASSERT_EQ(1u, errors.size()) << c.text;
        EXPECT_EQ(c.message, errors[0]) << c.text;
    }
}

TEST(CodeCheck, EveryFaultOfEachLevelIsShown)
{
    const std::vector<std::string> errors = Check("( foo ) + bar");
    ASSERT_EQ(2u, errors.size());
    EXPECT_EQ("定数 \"foo\" が認識できません！", errors[0]);
    EXPECT_EQ("定数 \"bar\" が認識できません！", errors[1]);
}

// The lines of the game's evaluator table: the checker refuses every line the
// game cannot run as written, and the lines the game reads by its lenient
// rules (a word that is no keyword as atoi, a dropped prefix) as well.
TEST(CodeCheck, VerdictsOnTheEvaluatorsLines)
{
    struct {
        const char* text;
        bool passes;
    } cases[] = {
        {"C1 = 2 + 3 * 4", true},
        {"C1 = 1 + 2 + 3", true},
        {"C1 = (1 + 2) * 3", true},
        {"C1=5", true},      // one variable word, as in the game: nothing assigned
        {"C1 = 2+3", false}, // the game reads "2+3" as 2
        {"C1 = 3.5", false}, // the game drops "3."
        {"C1 = (1 / 0) + 1", true}, // the division fault is the game's alone
        {"x = 1", false},
        {"C1 = rand(1)", false},
        {"C1 = rand(5,1)", true},
    };
    for (auto& c : cases) {
        BOOL bPassed = FALSE;
        Check(c.text, &bPassed);
        EXPECT_EQ(c.passes, bPassed != FALSE) << c.text;
    }
}

TEST(CodeCheck, OldReductionChangesOnlyTheValue)
{
    cRecordSink sink;
    EXPECT_TRUE(CheckCodeWith("C1 = 1 + 2 + 3", TRUE, sink));
    EXPECT_FALSE(CheckCodeWith("C1 = 1 + 2 + 3 =", TRUE, sink));
}

TEST(CodeCheck, HostileLinesFailWithoutCrashing)
{
    const std::string texts[] = {std::string(5000, '('), std::string(2000, '(') + std::string(2000, ')'),
                                 "C1 = " + std::string(10240, '7')};
    for (const std::string& t : texts) {
        cRecordSink sink;
        EXPECT_FALSE(CheckCodeWith(t.c_str(), FALSE, sink));
        EXPECT_FALSE(sink.m_Errors.empty());
    }
}
