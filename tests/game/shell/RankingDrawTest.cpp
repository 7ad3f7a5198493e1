#include "framework/Base.h"
#include "game/shell/Ranking.h"

#include <gtest/gtest.h>

// Where the ranking table and the clear-result window put their texts.
namespace {

cRankingTable TableOf(std::vector<std::pair<const char*, int>> vEntries, int bHigherBetter)
{
    cRankingTable t;
    t.m_bHigherBetter = bHigherBetter;
    for (size_t i = 0; i < vEntries.size(); i++) {
        t.m_vEntries[i].m_bInUse = 1;
        t.m_vEntries[i].m_strName = vEntries[i].first;
        t.m_vEntries[i].m_nScore = vEntries[i].second;
    }
    return t;
}

struct TEXTAT {
    int x, y;
    const char* lpText;
    BOOL bNoSymbols;
};

void ExpectTexts(const std::vector<TEXTAT>& vWant, const std::vector<RANKINGTEXT>& vGot)
{
    ASSERT_EQ(vWant.size(), vGot.size());
    for (size_t i = 0; i < vWant.size(); i++) {
        EXPECT_EQ(vWant[i].x, vGot[i].x) << i << " " << vGot[i].strText;
        EXPECT_EQ(vWant[i].y, vGot[i].y) << i << " " << vGot[i].strText;
        EXPECT_EQ(vWant[i].lpText, vGot[i].strText) << i;
        EXPECT_EQ(vWant[i].bNoSymbols, vGot[i].bNoSymbols) << i << " " << vGot[i].strText;
    }
}

TEST(RankingDraw, ScoresLineUpOnTheirLastDigitAndEmptyRowsDrawNothing)
{
    // Entry 0 has 4 digits: its score starts at x + (4 - 4 + 9) * 16, a
    // 2-digit one two cells further right.
    cRankingTable t = TableOf({{"AAA", 1200}, {"BB", 35}}, 1);
    ExpectTexts({{100, 50, "ランキング    スコア", FALSE},
                 {116, 66, "1", FALSE}, {164, 66, "AAA", TRUE}, {244, 66, "1200", FALSE},
                 {116, 82, "2", FALSE}, {164, 82, "BB", TRUE}, {276, 82, "35", FALSE}},
                RankingTableTexts(t, 100, 50, 0, FALSE, "スコア", FALSE, ""));
}

TEST(RankingDraw, TheClearTimeTableShowsTimesAndTheHintStandsUnderTheList)
{
    cRankingTable t = TableOf({{"C", 123456}}, 0);
    // 20 entries: the hint stands at y + 16 * 21; 4 characters: x + 136 - 32.
    ExpectTexts({{0, 0, "Ranking     Time", TRUE},
                 {16, 16, "1", FALSE}, {64, 16, "C", TRUE}, {144, 16, "20:34.56", FALSE},
                 {104, 336, "Vkey", FALSE}},
                RankingTableTexts(t, 0, 0, 2, TRUE, "Time", TRUE, "Vkey"));
}

TEST(RankingDraw, TablesPastTheFifthShowNoScore)
{
    cRankingTable t = TableOf({{"D", 7}}, 1);
    ExpectTexts({{0, 0, "ランキング    ", FALSE}, {16, 16, "1", FALSE}, {64, 16, "D", TRUE}},
                RankingTableTexts(t, 0, 0, 5, FALSE, "", FALSE, ""));
}

TEST(RankingDraw, TheClearResultWindowWithRowsZeroAndTwo)
{
    CLEARRESULTS r = {};
    r.bShown[0] = r.bShown[2] = TRUE;
    r.nValue[0] = 12345;
    r.nValue[2] = 6000;
    const char* labels[5] = {"スコア", "残り時間", "クリア時間", "残りHP", "残りSP"};
    for (int i = 0; i < 5; i++) {
        r.lpLabel[i] = labels[i];
    }
    CLEARRESULTLAYOUT l = ClearResultsLayout(r, 200, 100);
    // w = 5 ("クリア時間"), c = 8 (the clear time): (8 + 5 + 3) x 16 wide, two lines high.
    EXPECT_EQ(256, l.nWidth);
    EXPECT_EQ(32, l.nHeight);
    ExpectTexts({{216, 100, "スコア", FALSE}, {312, 100, "12345", FALSE},
                 {216, 116, "クリア時間", FALSE}, {312, 116, "01:00.00", FALSE}},
                l.vTexts);
    r.bShown[0] = r.bShown[2] = FALSE;
    l = ClearResultsLayout(r, 0, 0);
    EXPECT_EQ(0, l.nHeight);
    EXPECT_TRUE(l.vTexts.empty());
}

TEST(RankingDraw, CountValueCountsEqualElements)
{
    EXPECT_EQ(3, CountValue({-1, 2, -1, -1, 0}, -1));
    EXPECT_EQ(0, CountValue({}, -1));
}

} // namespace
