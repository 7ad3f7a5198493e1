#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "tests/editor/data/EdObjectTestKit.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cEdVersionGateTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

// A character read at each version next to a gate: every field the version
// holds lands in its own member, the others take the fixes' values.
TEST_F(cEdVersionGateTest, CharaFieldsLandInTheirMembersAtEveryGate)
{
    const int versions[] = { 167, 168, 195, 196, 200, 201, 205, 206, 209, 210, 218, 219, 284, 285, 962 };
    for (int v : versions) {
        SCOPED_TRACE(v);
        std::map<int, int> values;
        for (int k = 5; k <= (int)g_CharaFieldSpec.size(); k++) values[k] = k;
        values[42] = 1; // body-hit range within its table
        cByteBuilder body = BaseForm(g_CharaFieldSpec, v, values, "n");
        body.I16(0).I16(0).I32(0).I32(0).I32(0).I32(0);
        cEdChara c;
        ASSERT_TRUE(ReadFromBytes(c, WithVersion(v, body)));
        std::map<int, int> expect = values;
        if (v < 168) expect[46] = 0;
        if (v < 196) expect[20] = expect[23] = 0;
        if (v <= 200) expect[42] = 0;
        if (v < 210) expect[36] = 0;
        if (v < 285) expect[33] = 1;
        cByteBuilder want = BaseForm(g_CharaFieldSpec, 962, expect, "n");
        EXPECT_EQ(want.Data(), BaseFormBytes(c));
    }
}

TEST_F(cEdVersionGateTest, BackgroundFieldsLandInTheirMembers)
{
    // 61: no shown-from-start, rates and switches, no speeds, two int32 extras.
    cByteBuilder b61;
    b61.I32(61).Fields(9).I32(1).I32(30).I32(1).F64(0.5).F64(-0.25).I32(1).I32(0).I32(7).I32(8);
    b61.Strings(1).Str("a.bmp");
    cEdBackground bg;
    ASSERT_TRUE(ReadFromBytes(bg, b61));
    EXPECT_EQ(1, bg.m_nShowFromStart);
    EXPECT_EQ(30, bg.m_nColorNo);
    EXPECT_EQ(0.5, bg.m_dScrollRateX);
    EXPECT_EQ(-0.25, bg.m_dScrollRateY);
    EXPECT_EQ(1, bg.m_nAutoScrollX);
    EXPECT_EQ(0, bg.m_nAutoScrollY);
    EXPECT_EQ(0.0, bg.m_dExtra[0]);

    cByteBuilder b875;
    b875.I32(875).Fields(10).I32(0).I32(1).I32(40).I32(0).F64(2.0).F64(3.0).I32(0).I32(1).F64(4.5).F64(5.5);
    b875.Strings(1).Str("");
    cEdBackground bg2;
    ASSERT_TRUE(ReadFromBytes(bg2, b875));
    EXPECT_EQ(0, bg2.m_nShowFromStart);
    EXPECT_EQ(40, bg2.m_nColorNo);
    EXPECT_EQ(1, bg2.m_nAutoScrollY);
    EXPECT_EQ(0.0, bg2.m_dAutoSpeedX);
    EXPECT_EQ(4.5, bg2.m_dExtra[0]);
    EXPECT_EQ(5.5, bg2.m_dExtra[1]);
}

TEST_F(cEdVersionGateTest, MarginBefore125HoldsOnlyTheLeftSwitch)
{
    cByteBuilder b;
    b.I32(124).Fields(5).I32(1).I32(2).I32(3).I32(4).I32(5).Strings(0);
    cEdStageMargin m;
    m.Set(0, 9, 9, 9, 0, 0, 0, 0);
    ASSERT_TRUE(ReadFromBytes(m, b));
    EXPECT_EQ(1, m.m_nLeftOn);
    EXPECT_EQ(9, m.m_nRightOn);
    EXPECT_EQ(2, m.m_nLeft);
    EXPECT_EQ(5, m.m_nBottom);
}

// The stage's settings of a version-154 file: no block areas, no flying areas
// against characters, no BGM loop, keep-BGM, status window, no-wait or READY.
TEST_F(cEdVersionGateTest, StageSettingsOf154LandInTheirMembers)
{
    cByteBuilder f;
    int n = 0;
    auto i32 = [&](int v) { f.I32(v); n++; };
    for (int k = 1; k <= 20; k++) i32(100 + k);
    f.F64(0.7); n++;
    i32(122); i32(123); i32(124); // level, precision, BGM
    i32(127); i32(128); i32(129); // Z, from stock, to stock
    i32(132);                     // show STAGE
    i32(134); i32(135);           // CLEAR, GAMEOVER
    i32(240); i32(241);           // hero walking against characters
    for (int k = 44; k <= 47; k++) i32(200 + k);
    for (int k = 53; k <= 55; k++) i32(200 + k);
    for (int k = 57; k <= 59; k++) i32(200 + k);
    i32(264); i32(265); i32(268); i32(269); // enemy walking vs characters, vs shots
    for (int k = 74; k <= 86; k++) i32(200 + k);
    i32(287);
    for (int k = 0; k < 5; k++) { f.F64(k + 0.5); n++; }
    for (int k = 93; k <= 98; k++) i32(200 + k);
    cByteBuilder b;
    b.I32(154).Fields(n).Raw(f.Data().data(), f.Size()).Strings(1).Str("s");
    EXPECT_EQ(71, n);
    cEdStage s;
    // The declared fields alone: the stage file's other parts and its upgrades
    // are the stage file tests' subject.
    struct cDeclaredFields {
        cEdStage& m_Stage;
        void Read(FILE* fp) { m_Stage.cRecord::Read(fp); }
    } fields{ s };
    ASSERT_TRUE(ReadFromBytes(fields, b));
    EXPECT_EQ(101, s.m_nWidth);
    EXPECT_EQ(120, s.m_nAutoScrollSpeedY);
    EXPECT_EQ(0.7, s.m_dGravity);
    EXPECT_EQ(124, s.m_nBgm);
    EXPECT_EQ(0, s.m_nBgmLoop);
    EXPECT_EQ(127, s.m_nZOn);
    EXPECT_EQ(1, s.m_nStatusWindow);
    EXPECT_EQ(132, s.m_nShowStage);
    EXPECT_EQ(1, s.m_nShowReady);
    EXPECT_EQ(134, s.m_nShowClear);
    EXPECT_EQ(16, s.m_nHeroArea[0]);
    EXPECT_EQ(240, s.m_nHeroArea[4]);
    EXPECT_EQ(16, s.m_nHeroArea[6]);
    EXPECT_EQ(244, s.m_nHeroArea[8]);
    EXPECT_EQ(247, s.m_nHeroArea[11]);
    EXPECT_EQ(1, s.m_nHeroAreaPos[0]);
    EXPECT_EQ(0, s.m_nHeroAreaDisplay[0]);
    EXPECT_EQ(253, s.m_nHeroAreaDisplay[1]);
    EXPECT_EQ(257, s.m_nHeroAreaColor[1]);
    EXPECT_EQ(264, s.m_nEnemyArea[4]);
    EXPECT_EQ(12, s.m_nEnemyArea[6]);
    EXPECT_EQ(268, s.m_nEnemyArea[8]);
    EXPECT_EQ(274, s.m_nItemArea[0]);
    EXPECT_EQ(283, s.m_nShotArea[7]);
    EXPECT_EQ(284, s.m_nUndoSteps);
    EXPECT_EQ(286, s.m_nPixelHeight);
    EXPECT_EQ(287, s.m_nHitSteps);
    EXPECT_EQ(0.5, s.m_dHitSteps);
    EXPECT_EQ(2.5, s.m_dSpeedLimit);
    EXPECT_EQ(3.5, s.m_dGravityPerStep2);
    EXPECT_EQ(4.5, s.m_dSpeedPerStep);
    EXPECT_EQ(293, s.m_nHitSteps8);
    EXPECT_EQ(298, s.m_nEnemyGuard);
    EXPECT_EQ(cString("s"), s.m_strName);
}

} // namespace
