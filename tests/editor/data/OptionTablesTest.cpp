#include "framework/Base.h"
#include "editor/data/OptionTables.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

struct TEXTTABLECASE {
    const cTextTable* lpTable;
    const char* lpName;
    std::vector<const char*> vRows;
};

// Tables whose row numbers some record stores; the rows come from the table
// lists, in their order.
const std::vector<TEXTTABLECASE>& TextCases()
{
    static const std::vector<TEXTTABLECASE> v = {
        { &g_FlowOperationTable, "flow operation", { "開始", "終了", "一時停止", "再開", "削除", "永久停止" } },
        { &g_StatusSubjectSysTable, "status subject with system",
          { "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "システム" } },
        { &g_HeroSubjectTable, "hero subject", { "主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4" } },
        { &g_OperandTable, "operand", { "定数", "乱数", "ステータス", "変数" } },
        { &g_OnTable, "on", { "ON" } },
        { &g_KeyStateTable, "key state", { "--", "押", "離" } },
        { &g_TargetChoiceTable, "target choice",
          { "主人公", "自分", "最も近いキャラ", "キャラ（キャラIDで指定）", "親キャラ（自分を召喚したキャラ）",
            "子キャラ（最後に召喚したキャラ）", "子キャラ（条件付き。後で召喚したキャラ優先)", "ターゲット1",
            "ターゲット2", "ターゲット3", "ターゲット4" } },
        { &g_ShowHideTable, "show or hide", { "表示", "非表示", "反転(表示⇔非表示)" } },
        { &g_DirectionTable, "direction",
          { "前", "後", "左", "右", "前Y", "後Y", "上", "下", "左上", "左下", "右上", "右下", "入力方向" } },
        { &g_TargetCoordTable, "target coordinates", { "配置位置からの相対座標", "相対座標", "絶対座標", "画面座標" } },
        { &g_RotationTable, "rotation",
          { "右回り", "左回り", "左向きなら右回り、右向きなら左回り", "左向きなら左回り、右向きなら右回り" } },
        { &g_DistanceUnitTable, "distance unit", { "(hbl)で指定", "(dot)で指定" } },
        { &g_FormationTable, "formation", { "直進A", "直進B", "拡散", "落雷", "爆発", "包囲" } },
        { &g_AimTable, "movement type",
          { "直進", "主人公を狙う", "近いキャラを狙う", "ターゲットを狙う", "主人公へ誘導",
            "近いキャラへ誘導（対象死亡時、誘導を無効化）", "ターゲットへ誘導",
            "近いキャラへ誘導（対象死亡時、対象を変更）", "ウェーブ", "落下" } },
        { &g_ForceModeTable, "summoned force", { "パレットの設定に準ずる", "使用者と同じ", "番号で指定" } },
        { &g_SummonPaletteCommonTable, "summon palette, common only", { "コモンパレット" } },
    };
    return v;
}

TEST(cOptionTablesTest, RowsAreInTheirStoredOrderAndEndWithAnEmptyRow)
{
    for (const TEXTTABLECASE& c : TextCases()) {
        SCOPED_TRACE(c.lpName);
        ASSERT_EQ((int)c.vRows.size(), c.lpTable->GetCount());
        const cString* lpRows = c.lpTable->GetRows();
        for (size_t i = 0; i < c.vRows.size(); i++) {
            EXPECT_STREQ(c.vRows[i], lpRows[i].c_str()) << "row " << i;
        }
        // A list filled from the array stops at the closing empty row.
        EXPECT_TRUE(lpRows[c.vRows.size()].empty());
    }
}

TEST(cOptionTablesTest, RowCountsOfTheOtherTables)
{
    struct { const cTextTable* lpTable; int nRows; } cases[] = {
        { &g_FlowSubjectTable, 5 }, { &g_FlowSelectionTable, 3 }, { &g_StatusSubjectTable, 5 },
        { &g_HeroSubjectSysTable, 6 }, { &g_OperandShortTable, 2 }, { &g_VarScope2Table, 2 },
        { &g_VarScopeTable, 3 }, { &g_CalcTable, 3 }, { &g_CoordKindTable, 3 },
        { &g_CharaSituationTable, 5 }, { &g_KeyJudgeTable, 3 }, { &g_ClearDestTable, 4 },
        { &g_ClearFacingTable, 3 }, { &g_MesPosTable, 11 }, { &g_MesDurationTable, 3 },
        { &g_TargetRangeTable, 3 }, { &g_TargetFallbackTable, 2 }, { &g_VanishSubjectTable, 6 },
        { &g_VanishRangeTable, 2 }, { &g_ItemPaletteTable, 2 }, { &g_ItemPaletteCommonTable, 1 },
        { &g_DisplayPosTable, 7 }, { &g_PictureDurationTable, 3 }, { &g_PlaybackTable, 3 },
        { &g_MoveDesignationTable, 2 }, { &g_WarpDesignationTable, 6 }, { &g_UnitTable, 2 },
        { &g_WarpCoordTable, 3 }, { &g_RefPointTable, 3 }, { &g_TargetSlotTable, 4 },
        { &g_AnimeKindTable, 3 }, { &g_FacingTable, 12 }, { &g_TimeModeTable, 3 },
        { &g_CircleTimeModeTable, 2 }, { &g_JumpHeightTable, 3 }, { &g_DirRefTable, 3 },
        { &g_BlockSummonTable, 3 }, { &g_SummonPaletteTable, 2 },
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.nRows, c.lpTable->GetCount()) << c.lpTable->Get(0).c_str();
        EXPECT_TRUE(c.lpTable->GetRows()[c.nRows].empty());
    }
    EXPECT_STREQ("ステージ座標で指定（中心を指定）", g_MesPosTable[10].c_str());
    EXPECT_STREQ("最後にブロックが当たった方の逆を向く", g_FacingTable[11].c_str());
}

TEST(cOptionTablesTest, AValueOutsideATableGivesTheEmptyRow)
{
    EXPECT_TRUE(g_DirectionTable[13].empty());
    EXPECT_TRUE(g_DirectionTable[-1].empty());
    EXPECT_TRUE(g_DirectionTable[127].empty());
    EXPECT_FALSE(g_DirectionTable.IsRow(13));
    EXPECT_TRUE(g_DirectionTable.IsRow(12));
    EXPECT_TRUE(g_CharaStatusTable[17].m_strName.empty());
}

TEST(cOptionTablesTest, StatusTablesHoldTheirRanges)
{
    ASSERT_EQ(17, g_CharaStatusTable.GetCount());
    ASSERT_EQ(5, g_SystemStatusTable.GetCount());
    const cStatusInfo& mark = g_CharaStatusTable[9];
    EXPECT_STREQ("マーク番号", mark.m_strName.c_str());
    EXPECT_EQ(0, mark.m_nValueMin);
    EXPECT_EQ(119, mark.m_nValueMax);
    EXPECT_EQ(-121, mark.m_nOperandMin);
    EXPECT_EQ(119, mark.m_nOperandMax);
    const cStatusInfo& hp = g_CharaStatusTable[1];
    EXPECT_STREQ("HP", hp.m_strName.c_str());
    EXPECT_EQ(1, hp.m_nSwitch1);
    EXPECT_EQ(1, hp.m_nSwitch2);
    const cStatusInfo& x = g_CharaStatusTable[6];
    EXPECT_STREQ("X座標", x.m_strName.c_str());
    EXPECT_EQ(-16384, x.m_nValueMin);
    EXPECT_EQ(0, x.m_nSwitch2);
    EXPECT_STREQ("倒したら獲得するスコア", g_CharaStatusTable[16].m_strName.c_str());
    const cStatusInfo& scroll = g_SystemStatusTable[1];
    EXPECT_STREQ("横スクロール速度", scroll.m_strName.c_str());
    EXPECT_EQ(-480, scroll.m_nValueMin);
    EXPECT_EQ(480, scroll.m_nOperandMax);
    EXPECT_STREQ("残り人数", g_SystemStatusTable[4].m_strName.c_str());
    for (int i = 0; i < 17; i++) {
        EXPECT_EQ(0, g_CharaStatusTable[i].m_nReserved);
    }
}

TEST(cOptionTablesTest, StateTablesHoldTheirRangesAndLabels)
{
    ASSERT_EQ(7, g_CharaStateTable.GetCount());
    ASSERT_EQ(2, g_SystemStateTable.GetCount());
    const cStateInfo& vanish = g_CharaStateTable[0];
    EXPECT_STREQ("消滅", vanish.m_strName.c_str());
    EXPECT_EQ(0, vanish.m_nMin);
    EXPECT_EQ(0, vanish.m_nMax);
    ASSERT_EQ(1u, vanish.m_vLabels.size());
    EXPECT_STREQ("ON", vanish.m_vLabels[0].c_str());
    const cStateInfo& giant = g_CharaStateTable[5];
    EXPECT_STREQ("巨大化", giant.m_strName.c_str());
    EXPECT_EQ(1, giant.m_nMin);
    EXPECT_EQ(10, giant.m_nMax);
    EXPECT_EQ(1, giant.m_nDefault);
    EXPECT_STREQ("オートスクロールとシンクロ", g_CharaStateTable[6].m_strName.c_str());
    EXPECT_STREQ("縦スクロール", g_SystemStateTable[1].m_strName.c_str());
    EXPECT_STREQ("オートスクロール", g_SystemStateTable[1].m_vLabels.At(1).c_str());
}

TEST(cOptionTablesTest, ParameterLabelsAreThreePerChoice)
{
    EXPECT_EQ(g_FormationTable.GetCount(), g_FormationParamTable.GetChoiceCount());
    EXPECT_EQ(g_AimTable.GetCount(), g_AimParamTable.GetChoiceCount());
    const cParamLabel& rows = g_FormationParamTable.GetParam(3, 1);
    EXPECT_STREQ("列の数", rows.m_strLabel.c_str());
    EXPECT_EQ(1, rows.m_sMin);
    EXPECT_EQ(50, rows.m_sMax);
    EXPECT_EQ(1, rows.m_sDefault);
    EXPECT_EQ(30, g_FormationParamTable.GetParam(2, 0).m_sDefault);
    EXPECT_EQ(6, g_FormationParamTable.GetParam(5, 0).m_sDefault);
    for (int p = 0; p < 3; p++) {
        EXPECT_TRUE(g_FormationParamTable.GetParam(4, p).m_strLabel.empty()) << p;
    }
    const cParamLabel& force = g_AimParamTable.GetParam(5, 2);
    EXPECT_STREQ("対象勢力", force.m_strLabel.c_str());
    EXPECT_EQ(7, force.m_sMax);
    const cParamLabel& end = g_AimParamTable.GetParam(6, 1);
    EXPECT_STREQ("誘導終了(hbl)", end.m_strLabel.c_str());
    EXPECT_EQ(999, end.m_sDefault);
    EXPECT_STREQ("開始角度", g_AimParamTable.GetParam(8, 2).m_strLabel.c_str());
    EXPECT_EQ(359, g_AimParamTable.GetParam(8, 2).m_sMax);
    EXPECT_STREQ("軌道変更(hbl)", g_AimParamTable.GetParam(9, 0).m_strLabel.c_str());
    EXPECT_TRUE(g_AimParamTable.GetParam(0, 0).m_strLabel.empty());
    // Outside the table: an unused parameter.
    EXPECT_TRUE(g_AimParamTable.GetParam(10, 0).m_strLabel.empty());
    EXPECT_TRUE(g_AimParamTable.GetParam(1, 3).m_strLabel.empty());
    EXPECT_TRUE(g_AimParamTable.GetParam(-1, 0).m_strLabel.empty());
}

} // namespace
