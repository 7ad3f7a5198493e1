#include "framework/Base.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/OptionTables.h"

const cTextTable g_InheritSourceTable = { "継承しない", "コモンパレット", "ステージパレット" };
const cTextTable g_InheritSourceCommonTable = { "継承しない", "コモンパレット" };
const cTextTable g_InheritSourceNoneTable = { "継承しない" };
const cTextTable g_DefaultSourceCommonTable = { "継承しない", "コモンパレット" };
const cTextTable g_DefaultSourceStageTable = { "継承しない", "ステージパレット" };
const cTextTable g_JudgeTable = { "全ての条件が真なら成立", "1つ以上の条件が真なら成立" };
const cTextTable g_GraphicSheetTable = { "ブロック", "キャラ", "アイテム", "ショット", "専用bmp" };
const cTextTable g_SwitchTable = { "OFF", "ON" };
const cTextTable g_MarkTable = { "表示しない", "表示する", "エディターでのみ表示" };
const cTextTable g_GiantTable = { "しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100" };
const cTextTable g_ItemSourceTable = { "なし", "コモンパレット", "ステージパレット" };
const cTextTable g_ItemSourceCommonTable = { "なし", "コモンパレット" };
const cTextTable g_GiantBmpTable = { "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100" };

const cTextTable g_BlockTypeTable = { "当たらない", "当たる", "主人公が当たると即死" };
const cTextTable g_DisabledForceTable = { "なし", "0", "1", "2", "3", "4", "5", "6", "7" };
const cTextTable g_BlockActionTable = { "なし", "ジャンプ X=高さ(hbl)", "ジャンプ禁止", "移動速度変更 X=％",
                                        "左移動 X=移動速度", "右移動 X=移動速度" };

const cTextTable g_EffectRunTypeTable = { "通常実行", "反転実行", "往復実行" };
const cTextTable g_ControlTable = { "プレイヤー", "コンピューター" };
const cTextTable g_FlightTable = { "OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)",
                                   "ON (ブロックに当たると即死)" };
const cTextTable g_InvincibleTable = { "OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)" };
const cTextTable g_SightTable = { "画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
                                  "キャラを中心とした正方形", "キャラの前方に正方形" };
const cTextTable g_BodyHitRangeTable = { "キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲",
                                         "ショット対キャラの当たり判定範囲", "32×32" };
const cTextTable g_ActionRangeTable = { "画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲" };
const cTextTable g_ActionJudgeTable = { "範囲かグループが真なら成立",
                                        "一度範囲かグループが真になると、以後無条件で成立",
                                        "範囲とグループが偽なら成立" };

const cTextTable g_PickupTypeTable = { "1回だけ取れる", "何回でも取れる", "取れない" };

namespace {
void SetLabels(int nState, const cTextTable& table)
{
    cStateInfo* lpState = g_CharaStateTable.Edit(nState);
    if (!lpState) {
        return;
    }
    lpState->m_vLabels.clear();
    for (int i = 0; i < table.GetCount(); i++) {
        lpState->m_vLabels.push_back(table[i]);
    }
}
} // namespace

void InstallCharaStateLabels()
{
    // Rows 1 to 6 of the state table; row 0 "消滅" keeps its own label.
    SetLabels(1, g_SwitchTable);
    SetLabels(2, g_SwitchTable);
    SetLabels(3, g_FlightTable);
    SetLabels(4, g_InvincibleTable);
    SetLabels(5, g_GiantTable);
    SetLabels(6, g_SwitchTable);
}
