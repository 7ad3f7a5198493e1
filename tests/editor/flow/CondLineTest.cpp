#include "framework/Base.h"
#include "editor/data/Cond.h"
#include "editor/data/EdStageParts.h"
#include "editor/flow/CondLine.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "tests/editor/flow/FlowTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

struct cLineCase {
    const char* lpName;
    int nWindow;
    std::function<void(cCond&)> fill;
    const char* lpLine;
};

class cCondLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetVarNames(m_vCommon, { "", "A", "B", "C", "D", "E" });
        SetVarNames(m_vStage, { "", "扉", "宝" });
        cFlowProject project;
        project.m_lpCommonVars = &m_vCommon;
        project.m_lpStageVars = &m_vStage;
        SetFlowProject(project);
    }
    void TearDown() override
    {
        FlowEditContext() = cFlowEditContext();
        SetFlowProject(cFlowProject());
    }
    cVector<cEdVarName> m_vCommon, m_vStage;
};

void Status(cCond& c, int nLeftType, int nRightType, int nCompare)
{
    c.m_cKind = COND_STATUS;
    c.m_cLeftType = (char)nLeftType;
    c.m_cRightType = (char)nRightType;
    c.m_cCompare = (char)nCompare;
}

TEST_F(cCondLineTest, EveryKindReadsAsItsLine)
{
    const int B = DATA_WINDOW_BLOCK, C = DATA_WINDOW_CHARA;
    const cLineCase cases[] = {
        { "blank", B, [](cCond& c) { c.m_cKind = 0; }, "" },
        { "common variable", B,
          [](cCond& c) { c.m_cKind = COND_COMMON_VAR; c.m_sVarNo = 3; c.m_nValue = 10; c.m_cCompare = 2; },
          "コモン変数条件 ： 「003 C」 が 10 以上" },
        { "stage variable", B,
          [](cCond& c) { c.m_cKind = COND_STAGE_VAR; c.m_sVarNo = 2; c.m_nValue = -5; c.m_cCompare = 1; },
          "ステージ変数条件 ： 「002 宝」 が -5 でない" },
        { "stage variable past its list", B,
          [](cCond& c) { c.m_cKind = COND_STAGE_VAR; c.m_sVarNo = 120; c.m_nValue = 0; c.m_cCompare = 0; },
          "ステージ変数条件 ： 「120 」 が 0 である" },
        { "character variable", B,
          [](cCond& c) { c.m_cKind = COND_CHARA_VAR; c.m_sVarNo = 2; c.m_nValue = 7; c.m_cCompare = 6; },
          "キャラ変数条件 ： キャラ変数 「2 キャラ変数-2」が 7 の倍数である" },
        { "status: variable against a constant in percent", B,
          [](cCond& c) { Status(c, 1, 0, 3); c.m_cLeftScope = 0; c.m_sVarNo = 1; c.m_nValue = 50; c.m_cPercent = 1; },
          "ステータス条件 ： 「001 A」が 50% 以下" },
        { "status: character variable against a random range", B,
          [](cCond& c) {
              Status(c, 0, 1, 0);
              c.m_cLeftSubject = 0; c.m_cLeftStatus = 0; c.m_sVarNo = 8; c.m_nRandMin = 1; c.m_nRandMax = 6;
          },
          "ステータス条件 ： 主人公 の 「8 キャラ変数-8」 が 1～6 である" },
        { "status: a coordinate against another character's status", B,
          [](cCond& c) {
              Status(c, 0, 2, 4);
              c.m_cLeftSubject = 2; c.m_cLeftStatus = 7; c.m_cLeftCoord = 2;
              c.m_cRightSubject = 1; c.m_cRightStatus = 1;
          },
          "ステータス条件 ： ターゲット2 の Y座標 (画面座標) が ターゲット1 の HP が より上" },
        { "status: a system value against a stage variable", B,
          [](cCond& c) {
              Status(c, 0, 3, 5);
              c.m_cLeftSubject = 5; c.m_cLeftStatus = 3; c.m_cRightScope = 1; c.m_sRightVarNo = 1;
          },
          "ステータス条件 ： スコア が 「001 扉」 より下" },
        { "status: against a system value", B,
          [](cCond& c) {
              Status(c, 0, 2, 0);
              c.m_cLeftSubject = 4; c.m_cLeftStatus = 13; c.m_cRightSubject = 5; c.m_cRightStatus = 4;
          },
          "ステータス条件 ： ターゲット4 の 防御力 が 残り人数 である" },
        { "status: right character variable and a left scope of no list", B,
          [](cCond& c) {
              Status(c, 1, 2, 1);
              c.m_cLeftScope = 2; c.m_cRightSubject = 3; c.m_cRightStatus = 0; c.m_sRightVarNo = 1;
          },
          "ステータス条件 ： ターゲット3 の 「1 キャラ変数-1」 が でない" },
        { "status: right coordinate", B,
          [](cCond& c) {
              Status(c, 2, 2, 1);
              c.m_cRightSubject = 3; c.m_cRightStatus = 6; c.m_cRightCoord = 0;
          },
          "ステータス条件 ： ターゲット3 の X座標 (相対座標) が でない" },
        { "status: unknown left type and right type", B, [](cCond& c) { Status(c, 2, 4, 2); },
          "ステータス条件 ： 以上" },
        { "status: subject past the list", B,
          [](cCond& c) { Status(c, 0, 0, 0); c.m_cLeftSubject = 6; c.m_nValue = 0; },
          "ステータス条件 ： 0 である" },
        { "state of a character", B,
          [](cCond& c) { c.m_cKind = COND_STATE; c.m_cLeftSubject = 1; c.m_cLeftStatus = 3; c.m_sVarNo = 2; },
          "ステータス条件2 ： ターゲット1 の 飛行 が ON (ブロックに当たる) である" },
        { "state 巨大化 names value v by entry v - 1", B,
          [](cCond& c) {
              c.m_cKind = COND_STATE; c.m_cLeftSubject = 0; c.m_cLeftStatus = 5; c.m_sVarNo = 3; c.m_cCompare = 1;
          },
          "ステータス条件2 ： 主人公 の 巨大化 が ×9 でない" },
        { "state 消滅", B,
          [](cCond& c) { c.m_cKind = COND_STATE; c.m_cLeftSubject = 0; c.m_cLeftStatus = 0; c.m_sVarNo = 0; },
          "ステータス条件2 ： 主人公 の 消滅 が ON である" },
        { "state of the scrolling", B,
          [](cCond& c) { c.m_cKind = COND_STATE; c.m_cLeftSubject = 5; c.m_cLeftStatus = 1; c.m_sVarNo = 1; },
          "ステータス条件2 ： 縦スクロール が オートスクロール である" },
        { "state with a subject past the list", B,
          [](cCond& c) { c.m_cKind = COND_STATE; c.m_cLeftSubject = 7; c.m_cCompare = 2; },
          "ステータス条件2 ： 以上" },
        { "situation does not hold", B,
          [](cCond& c) { c.m_cKind = COND_SITUATION; c.m_cLeftSubject = 3; c.m_cLeftStatus = 2; c.m_cCompare = 1; },
          "ステータス条件3 ： ターゲット3 が ブロックに乗っている(ブロックキャラも含む) でないなら" },
        { "situation in the character window", C,
          [](cCond& c) { c.m_cKind = COND_SITUATION; c.m_cLeftSubject = 0; c.m_cLeftStatus = 3; c.m_cCompare = 0; },
          "ステータス条件3 ： 自分 が 画面内にいる なら" },
        { "distance inside", B,
          [](cCond& c) { c.m_cKind = COND_DISTANCE; c.m_cLeftSubject = 0; c.m_cDirection = 0; c.m_nValue = 100; },
          "距離条件 ： 主人公 が 横 100 以内" },
        { "distance outside", B,
          [](cCond& c) {
              c.m_cKind = COND_DISTANCE; c.m_cLeftSubject = 4; c.m_cDirection = 6; c.m_nValue = 3; c.m_cCompare = 1;
          },
          "距離条件 ： ターゲット4 が 円 3 外" },
        { "unknown kind", B, [](cCond& c) { c.m_cKind = 9; }, "" },
    };
    for (const cLineCase& lc : cases) {
        FlowEditContext().m_nOpenWindow = lc.nWindow;
        cCond cond;
        lc.fill(cond);
        cString strLine;
        CondRowText(strLine, 0, &cond);
        EXPECT_STREQ(lc.lpLine, strLine.CStr()) << lc.lpName;
    }
}

TEST_F(cCondLineTest, ANullRecordAddsNothing)
{
    cString strLine = "x";
    FormatCondLine(strLine, 3, nullptr);
    EXPECT_STREQ("x", strLine.CStr());
}

} // namespace
