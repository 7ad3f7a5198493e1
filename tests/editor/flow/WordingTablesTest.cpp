#include "framework/Base.h"
#include "editor/flow/WordingTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Words(const cString* lpWords)
{
    std::vector<std::string> v;
    for (int i = 0; i < WordCount(lpWords); i++) {
        v.push_back(lpWords[i]);
    }
    return v;
}

} // namespace

TEST(WordingTables, TheFourTablesInCodeOrder)
{
    const std::vector<std::string> vars = { "1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3", "4 キャラ変数-4",
                                            "5 キャラ変数-5", "6 キャラ変数-6", "7 キャラ変数-7", "8 キャラ変数-8" };
    const std::vector<std::string> ops = { "＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％" };
    const std::vector<std::string> cmps = { "である", "でない", "以上", "以下", "より上", "より下", "の倍数である", "の倍数でない" };
    const std::vector<std::string> truth = { "なら", "でないなら" };
    EXPECT_EQ(vars, Words(CharaVarWords()));
    EXPECT_EQ(ops, Words(OperationWords()));
    EXPECT_EQ(cmps, Words(ComparisonWords()));
    EXPECT_EQ(truth, Words(TruthWords()));
    // Each ends in the empty string a combo stops at.
    EXPECT_TRUE(CharaVarWords()[8].empty());
    EXPECT_TRUE(OperationWords()[7].empty());
    EXPECT_TRUE(ComparisonWords()[8].empty());
    EXPECT_TRUE(TruthWords()[2].empty());
}

TEST(WordingTables, CodesOutsideATableReadEmpty)
{
    EXPECT_EQ(std::string("以下"), std::string(WordAt(ComparisonWords(), 3)));
    EXPECT_EQ(std::string("3 キャラ変数-3"), std::string(WordAt(CharaVarWords(), 3 - CHARA_VAR_FIRST)));
    EXPECT_TRUE(WordAt(ComparisonWords(), 8).empty());
    EXPECT_TRUE(WordAt(TruthWords(), -1).empty());
    EXPECT_TRUE(WordAt(CharaVarWords(), 0 - CHARA_VAR_FIRST).empty());
}
