#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdStageTables.h"
#include "tests/editor/data/FlowRecordTestIo.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class cEdStageTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(cEdStageTest, AResetStageIsAnEmpty20By15Grid)
{
    cEdStage s;
    s.m_vBlockPalette.resize(4);
    s.m_nWidth = 100;
    s.m_strName = "old";
    s.m_nBgm = 3;
    s.Reset();
    EXPECT_EQ(20, s.m_nWidth);
    EXPECT_EQ(15, s.m_nHeight);
    EXPECT_EQ(32, s.m_nPitch);
    EXPECT_EQ(5, s.m_nPitchShift);
    EXPECT_EQ(640, s.m_nPixelWidth);
    EXPECT_EQ(480, s.m_nPixelHeight);
    EXPECT_EQ(480u, s.m_vBlockCell.size());
    EXPECT_EQ(480u, s.m_vCharaCell.size());
    EXPECT_EQ(480u, s.m_vItemCell.size());
    for (const auto& b : s.m_vBlockCell) EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(1u, s.m_vBlockPalette.size());
    EXPECT_EQ(1u, s.m_vCharaPalette.size());
    EXPECT_EQ(1u, s.m_vItemPalette.size());
    EXPECT_EQ(cString(""), s.m_strName);
    EXPECT_EQ(0, s.m_nBgm);

    ASSERT_EQ(1u, s.m_vBackground.size());
    EXPECT_EQ(1, s.m_vBackground[0].m_nByColor);
    EXPECT_EQ(16, s.m_vBackground[0].m_nColorNo);
    EXPECT_EQ(1, s.m_vBackground[0].m_nShowFromStart);
    ASSERT_EQ(1000u, s.m_vVarName.size());
    EXPECT_EQ(cString(""), s.m_vVarName[999].m_strName);
    EXPECT_EQ(std::vector<int>(5, 1), s.m_vRankingItem);
}

TEST_F(cEdStageTest, AResetStageHoldsThePlaySettingsOfANewStage)
{
    cEdStage s;
    struct {
        const char* lpName;
        int nValue, nExpect;
    } cases[] = {
        { "time limit on", s.m_nTimeLimitOn, 0 }, { "time limit", s.m_nTimeLimit, 200 },
        { "warning", s.m_nWarningStart, 20 }, { "frame rate", s.m_nFrameRate, 60 },
        { "hit level", s.m_nHitLevel, 10 }, { "shot precision", s.m_nShotPrecision, 0 },
        { "z on", s.m_nZOn, 1 }, { "no damage off screen", s.m_nNoDamageOffScreen, 1 },
        { "status window", s.m_nStatusWindow, 1 }, { "no wait", s.m_nNoWaitAfterClear, 0 },
        { "show stage", s.m_nShowStage, 0 }, { "show ready", s.m_nShowReady, 1 },
        { "show clear", s.m_nShowClear, 1 }, { "show gameover", s.m_nShowGameOver, 1 },
        { "hero guard", s.m_nHeroGuard, 0 }, { "hero same guard", s.m_nHeroSameGuard, 30 },
        { "enemy guard", s.m_nEnemyGuard, 0 }, { "enemy same guard", s.m_nEnemySameGuard, 30 },
        { "undo", s.m_nUndoSteps, 1 }, { "bgm loop", s.m_nBgmLoop, 0 }, { "steps", s.m_nHitSteps, 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nExpect, c.nValue) << c.lpName;
    }
    EXPECT_EQ(0.4, s.m_dGravity);
}

TEST_F(cEdStageTest, MarginsAndHitAreasTakeTheirDefaults)
{
    cEdStage s;
    const int margins[MARGIN_COUNT][8] = {
        { 0, 0, 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0, 0, 0 },
        { 1, 1, 1, 1, 0, 0, 0, 0 }, { 1, 1, 1, 1, 10, 10, 10, 10 },
    };
    for (int i = 0; i < MARGIN_COUNT; i++) {
        const cEdStageMargin& m = s.m_Margin[i];
        int got[8] = { m.m_nLeftOn, m.m_nRightOn, m.m_nTopOn, m.m_nBottomOn,
                       m.m_nLeft, m.m_nRight, m.m_nTop, m.m_nBottom };
        EXPECT_EQ(std::vector<int>(margins[i], margins[i] + 8), std::vector<int>(got, got + 8)) << i;
    }
    EXPECT_EQ(std::vector<int>({ 16, 24, 16, 16, 16, 24, 16, 16, 12, 8, 16, 16 }),
              std::vector<int>(s.m_nHeroArea, s.m_nHeroArea + 12));
    EXPECT_EQ(std::vector<int>({ 16, 24, 16, 16, 12, 24, 12, 16, 30, 30 }),
              std::vector<int>(s.m_nEnemyArea, s.m_nEnemyArea + 10));
    EXPECT_EQ(std::vector<int>({ 1, 0, 1, 0 }), std::vector<int>(s.m_nHeroAreaPos, s.m_nHeroAreaPos + 4));
    EXPECT_EQ(std::vector<int>({ 1, 0, 1, 0 }), std::vector<int>(s.m_nEnemyAreaPos, s.m_nEnemyAreaPos + 4));
    EXPECT_EQ(std::vector<int>({ 28, 28 }), std::vector<int>(s.m_nItemArea, s.m_nItemArea + 2));
    EXPECT_EQ(std::vector<int>(8, 16), std::vector<int>(s.m_nShotArea, s.m_nShotArea + 8));

    // Display modes and colours are left alone.
    s.m_nHeroAreaDisplay[2] = 2;
    s.m_nHeroAreaColor[1] = 7;
    s.m_nShotArea[3] = 1;
    s.ResetHitAreas();
    EXPECT_EQ(2, s.m_nHeroAreaDisplay[2]);
    EXPECT_EQ(7, s.m_nHeroAreaColor[1]);
    EXPECT_EQ(16, s.m_nShotArea[3]);
}

TEST_F(cEdStageTest, HitLevelsGiveTheirDerivedValues)
{
    struct {
        int nLevel, nStored, nSteps;
        double dSpeedLimit;
    } cases[] = {
        { 5, 5, 5, 30.0 }, { 15, 15, 5, 60.0 }, { 10, 10, 10, 60.0 }, { 1, 1, 1, 6.0 }, { 11, 11, 1, 60.0 },
        { 19, 19, 9, 60.0 },
        // Outside the table (a damaged file): brought to its ends first.
        { 0, 1, 1, 6.0 }, { -7, 1, 1, 6.0 }, { 20, 19, 9, 60.0 }, { 1000000, 19, 9, 60.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLevel);
        cEdStage s;
        s.SetHitLevel(c.nLevel);
        const double b = c.nSteps;
        EXPECT_EQ(c.nStored, s.m_nHitLevel);
        EXPECT_EQ(c.nSteps, s.m_nHitSteps);
        EXPECT_EQ(b, s.m_dHitSteps);
        EXPECT_EQ(b * b, s.m_dHitSteps2);
        EXPECT_EQ(6 * c.nSteps, s.m_nHitSteps6);
        EXPECT_EQ(c.dSpeedLimit, s.m_dSpeedLimit);
        EXPECT_EQ(c.dSpeedLimit / b, s.m_dSpeedPerStep);
        EXPECT_EQ(0.4 / (b * b), s.m_dGravityPerStep2);
        EXPECT_EQ(8 * c.nSteps, s.m_nHitSteps8);
        EXPECT_TRUE(std::isfinite(s.m_dSpeedPerStep) && std::isfinite(s.m_dGravityPerStep2));
    }
    cEdStage s;
    s.SetHitLevel(10);
    EXPECT_EQ(6.0, s.m_dSpeedPerStep);
    EXPECT_NEAR(0.004, s.m_dGravityPerStep2, 1e-15);
}

TEST_F(cEdStageTest, TheLevelTableShowsTenTimesTheSpeedLimit)
{
    ASSERT_EQ(HIT_LEVEL_MAX, g_HitLevelTable.GetCount());
    for (int level = HIT_LEVEL_MIN; level <= HIT_LEVEL_MAX; level++) {
        cEdStage s;
        s.SetHitLevel(level);
        cString str;
        str.Format("(速度制限=%d)", (int)(10 * s.m_dSpeedLimit));
        EXPECT_NE(std::string::npos, g_HitLevelTable[level - 1].find(str)) << level;
    }
}

TEST_F(cEdStageTest, PitchIsTheSmallestPowerOfTwoAtLeastTheWidth)
{
    struct {
        int nWidth, nPitch, nShift;
    } cases[] = { { 1, 1, 0 }, { 2, 2, 1 }, { 20, 32, 5 }, { 32, 32, 5 }, { 33, 64, 6 }, { 512, 512, 9 } };
    for (const auto& c : cases) {
        int nPitch = -1, nShift = -1;
        ComputePitch(c.nWidth, &nPitch, &nShift);
        EXPECT_EQ(c.nPitch, nPitch) << c.nWidth;
        EXPECT_EQ(c.nShift, nShift) << c.nWidth;
    }
    cEdStage s;
    s.RebuildLayers(33, 16);
    EXPECT_EQ(64u * 16, s.m_vItemCell.size());
    EXPECT_EQ(3 + (2 << 6), s.GetCellIndex(3, 2));
}

// Field counts of the stage's base form by file version.
TEST_F(cEdStageTest, TheSettingsFieldsFollowTheirVersions)
{
    struct {
        int nVersion, nFields;
    } cases[] = { { 962, 98 }, { 225, 98 }, { 224, 97 }, { 200, 97 }, { 199, 83 }, { 198, 82 },
                  { 184, 82 }, { 183, 81 }, { 182, 80 }, { 166, 80 }, { 165, 79 }, { 155, 79 }, { 154, 71 } };
    for (const auto& c : cases) {
        cEdStage s;
        s.DeclareFields(c.nVersion);
        EXPECT_EQ(c.nFields, s.GetFieldCount()) << c.nVersion;
        EXPECT_EQ(1, s.GetStringCount());
    }
}

TEST_F(cEdStageTest, TheBaseFormHoldsTheSettingsInFileOrder)
{
    cEdStage s;
    s.m_strName = "st";
    s.SetHitLevel(15);
    s.m_nStatusWindow = 7;
    s.m_nNoWaitAfterClear = 8;
    s.m_nEnemyGuard = 99;
    cRecord& rec = s;
    std::vector<unsigned char> v = WrittenBytes(rec);
    // The whole stage follows its base form, starting with the five ranking items.
    const size_t nBaseForm = 4u + 92 * 4 + 6 * 8 + 4 + 4 + 3;
    ASSERT_LE(nBaseForm + 4, v.size());
    int nRankingCount;
    memcpy(&nRankingCount, &v[nBaseForm], 4);
    EXPECT_EQ(5, nRankingCount);
    auto intAt = [&](int nField) {
        // Fields before 21 and after the gravity are int32; 88 to 92 are doubles.
        size_t off = 4 + (nField - 1) * 4;
        if (nField > 21) off += 4;
        if (nField > 88) off += 4 * std::min(nField - 88, 5);
        int n;
        memcpy(&n, &v[off], 4);
        return n;
    };
    int nFields;
    memcpy(&nFields, &v[0], 4);
    EXPECT_EQ(98, nFields);
    EXPECT_EQ(20, intAt(1));
    EXPECT_EQ(32, intAt(2));
    EXPECT_EQ(15, intAt(22));
    EXPECT_EQ(7, intAt(30));
    EXPECT_EQ(8, intAt(31));
    EXPECT_EQ(640, intAt(85));
    EXPECT_EQ(5, intAt(87));
    EXPECT_EQ(40, intAt(93));
    EXPECT_EQ(99, intAt(98));
    double d[6];
    memcpy(&d[0], &v[4 + 20 * 4], 8);
    memcpy(&d[1], &v[4 + 21 * 4 + 8 + 65 * 4], 8 * 5);
    EXPECT_EQ(0.4, d[0]);
    EXPECT_EQ(5.0, d[1]);
    EXPECT_EQ(25.0, d[2]);
    EXPECT_EQ(60.0, d[3]);
    EXPECT_EQ(0.4 / 25, d[4]);
    EXPECT_EQ(12.0, d[5]);
}

TEST_F(cEdStageTest, MarginAndBackgroundFieldsFollowTheirVersions)
{
    struct {
        int nVersion, nMargin, nBackground;
    } cases[] = { { 962, 8, 12 }, { 876, 8, 12 }, { 875, 8, 10 }, { 125, 8, 10 }, { 124, 5, 10 },
                  { 62, 5, 10 }, { 61, 5, 9 }, { 60, 5, 5 } };
    for (const auto& c : cases) {
        cEdStageMargin m;
        m.DeclareFields(c.nVersion);
        EXPECT_EQ(c.nMargin, m.GetFieldCount()) << c.nVersion;
        cEdBackground bg;
        bg.DeclareFields(c.nVersion);
        EXPECT_EQ(c.nBackground, bg.GetFieldCount()) << c.nVersion;
        EXPECT_EQ(1, bg.GetStringCount());
    }
}

TEST_F(cEdStageTest, AVersion60BackgroundKeepsWhatItsFileLacks)
{
    cByteBuilder b;
    b.I32(60).Fields(5).I32(1).I32(40).I32(1).I32(77).I32(88).Strings(1).Str("bg\\sky.bmp");
    cEdBackground bg;
    ASSERT_TRUE(ReadFromBytes(bg, b));
    EXPECT_EQ(1, bg.m_nByColor);
    EXPECT_EQ(40, bg.m_nColorNo);
    EXPECT_EQ(1, bg.m_nFront);
    EXPECT_EQ(cString("bg\\sky.bmp"), bg.m_strPicture);
    EXPECT_EQ(1, bg.m_nShowFromStart);
    EXPECT_EQ(0.1, bg.m_dScrollRateX);
    EXPECT_EQ(0.1, bg.m_dScrollRateY);
    EXPECT_EQ(0, bg.m_nAutoScrollX);
}

TEST_F(cEdStageTest, ABackgroundRoundTripsAtTheCurrentVersion)
{
    cEdBackground bg;
    bg.m_dAutoSpeedX = -2.5;
    bg.m_dExtra[1] = 3.25;
    bg.m_strPicture = "p.bmp";
    std::vector<unsigned char> v = WrittenBytes(bg);
    // Field count, 6 int32 and 6 doubles, one string.
    EXPECT_EQ(4u + 6 * 4 + 6 * 8 + 4 + 4 + 6, v.size());
    cByteBuilder b;
    b.I32(962).Raw(v.data(), v.size());
    cEdBackground back;
    ASSERT_TRUE(ReadFromBytes(back, b));
    EXPECT_EQ(-2.5, back.m_dAutoSpeedX);
    EXPECT_EQ(3.25, back.m_dExtra[1]);
    EXPECT_EQ(cString("p.bmp"), back.m_strPicture);
    cEdBackground copy(back);
    EXPECT_TRUE(cRecord::IsEqual(copy, back));
}

TEST_F(cEdStageTest, AStageCopyIsIndependent)
{
    cEdStage a;
    a.m_vVarName[3].m_strName = "v3";
    cEdStage b(a);
    b.m_vVarName[3].m_strName = "changed";
    b.m_Margin[MARGIN_ITEM].m_nLeft = 9;
    EXPECT_EQ(cString("v3"), a.m_vVarName[3].m_strName);
    EXPECT_EQ(0, a.m_Margin[MARGIN_ITEM].m_nLeft);
    b = a;
    EXPECT_TRUE(cRecord::IsEqual(a, b));
    EXPECT_EQ(cString("v3"), b.m_vVarName[3].m_strName);
}

TEST_F(cEdStageTest, TheStagePaletteServesAsTheOpenStagesPalette)
{
    cEdStage s;
    s.m_vItemPalette.resize(3);
    s.m_vItemPalette[2].m_strName = "gem";
    SetStagePaletteLists(s.GetPaletteLists());
    cEdItem item;
    item.m_cSrcKind = SRC_STAGE;
    item.m_sSrcIndex = 2;
    item.m_bbInherit.At(0) = 1;
    item.ApplyInheritance();
    EXPECT_EQ(cString("gem"), item.m_strName);
    EXPECT_EQ(&s.m_vItemPalette[2], GetPaletteItem(SRC_STAGE, 2));
    SetStagePaletteLists({});
}

TEST_F(cEdStageTest, TheNameTablesHoldTheirRows)
{
    EXPECT_EQ(2, g_ScrollModeTable.GetCount());
    EXPECT_STREQ("オートスクロール", g_ScrollModeTable[1].c_str());
    EXPECT_STREQ("左方向へ拡張（または左を削除）", g_ResizeDirXTable[1].c_str());
    EXPECT_STREQ("上方向へ拡張（または上を削除）", g_ResizeDirYTable[1].c_str());
    EXPECT_EQ(6, g_ShotPrecisionTable.GetCount());
    EXPECT_STREQ("下", g_AreaPosShortTable[1].c_str());
    EXPECT_STREQ("枠のみ表示", g_AreaDisplayTable[2].c_str());
    EXPECT_EQ(8, g_AreaColorTable.GetCount());
    EXPECT_STREQ("虹", g_AreaColorTable[7].c_str());
    EXPECT_STREQ("垂直方向", g_WheelDirectionTable[1].c_str());
    EXPECT_STREQ("", g_WheelDirectionTable[2].c_str());
}

} // namespace

namespace {

// Whether a cell holds exactly what a new cell holds.
template <class T>
bool IsNewCell(const T& cell)
{
    const T fresh;
    return cRecord::IsEqual(cell, fresh) && cell.m_bbInherit == fresh.m_bbInherit && cell.m_vCond.empty()
           && cell.m_sCellX == 0 && cell.m_sCellY == 0;
}

template <class T>
size_t CountNotNew(const cVector<T>& v)
{
    size_t n = 0;
    for (const T& cell : v) {
        n += IsNewCell(cell) ? 0 : 1;
    }
    return n;
}

// Every cell of every layer changed, conditions and flows included.
void Scribble(cEdStage& s)
{
    cCond cond;
    cEdFlow flow;
    for (auto& b : s.m_vBlockCell) {
        b.m_sGraphic = 4;
        b.m_strName = "a block name longer than a short text";
        b.m_bbInherit.Fill(1);
        b.m_vCond.push_back(cond);
        b.m_sCellX = 3;
    }
    for (auto& c : s.m_vCharaCell) {
        c.m_sGraphic = 5;
        c.m_nCarryItem = 7;
        c.m_vFlow.push_back(flow);
    }
    for (auto& i : s.m_vItemCell) {
        i.m_sGraphic = 6;
        i.m_strName = "item";
    }
}

} // namespace

// Large layers take the storage a freed one leaves: whatever that held, a
// new grid is all new cells, at the largest size, a smaller one and after a
// resize.
TEST_F(cEdStageTest, LargeGridsMadeAfterOthersWereFreedHoldOnlyNewCells)
{
    const struct {
        int nWidth, nHeight;
    } sizes[] = { { 512, 512 }, { 300, 300 }, { 512, 512 }, { 512, 300 } };
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.nWidth << " x " << size.nHeight);
        {
            cEdStage old;
            ASSERT_TRUE(old.SetSize(512, 512, 0, 0));
            Scribble(old);
        }
        cEdStage s;
        ASSERT_TRUE(s.SetSize(size.nWidth, size.nHeight, 0, 0));
        size_t nCells = (size_t)s.m_nPitch * (size_t)size.nHeight;
        ASSERT_EQ(nCells, s.m_vBlockCell.size());
        ASSERT_EQ(nCells, s.m_vCharaCell.size());
        ASSERT_EQ(nCells, s.m_vItemCell.size());
        EXPECT_EQ(0u, CountNotNew(s.m_vBlockCell));
        EXPECT_EQ(0u, CountNotNew(s.m_vCharaCell));
        EXPECT_EQ(0u, CountNotNew(s.m_vItemCell));
        for (const auto& c : s.m_vCharaCell) {
            ASSERT_TRUE(c.m_vFlow.empty());
            ASSERT_EQ(0, c.m_nCarryItem);
        }
        // The stage's own layers, remade in place.
        Scribble(s);
        ASSERT_TRUE(s.RebuildLayers(size.nWidth, size.nHeight));
        EXPECT_EQ(0u, CountNotNew(s.m_vBlockCell));
        EXPECT_EQ(0u, CountNotNew(s.m_vCharaCell));
        EXPECT_EQ(0u, CountNotNew(s.m_vItemCell));
    }
    FreeSpareLayers();
}
