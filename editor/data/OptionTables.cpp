#include "framework/Base.h"
#include "editor/data/OptionTables.h"

// Flow and command tables.
const cTextTable g_FlowSubjectTable = { "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4" };
const cTextTable g_FlowOperationTable = { "開始", "終了", "一時停止", "再開", "削除", "永久停止" };
const cTextTable g_FlowSelectionTable = { "このフロー", "このフロー以外全て", "指定IDのフロー" };
const cTextTable g_StatusSubjectTable = { "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4" };
const cTextTable g_StatusSubjectSysTable = { "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "システム" };
const cTextTable g_HeroSubjectTable = { "主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4" };
const cTextTable g_HeroSubjectSysTable = { "主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "システム" };
const cTextTable g_OperandShortTable = { "ステータス", "変数" };
const cTextTable g_OperandTable = { "定数", "乱数", "ステータス", "変数" };
const cTextTable g_VarScope2Table = { "コモン変数", "ステージ変数" };
const cTextTable g_VarScopeTable = { "コモン変数", "ステージ変数", "キャラ変数" };
const cTextTable g_CalcTable = { "通常の計算", "最大値に対する％で指定", "現在値に対する％で指定" };
const cTextTable g_CoordKindTable = { "相対座標", "絶対座標", "画面座標" };
const cTextTable g_OnTable = { "ON" };
const cTextTable g_CharaSituationTable = {
    "左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)", "画面内にいる", "存在している"
};
const cTextTable g_KeyJudgeTable = { "全てのキーが真なら成立", "1つ以上のキーが真なら成立", "1つだけキーが真なら成立" };
const cTextTable g_KeyStateTable = { "--", "押", "離" };
const cTextTable g_ClearDestTable = { "次のステージへ", "番号で指定", "パスで指定", "ワールドクリア" };
const cTextTable g_ClearFacingTable = { "左向き", "右向き", "ステージクリア時の向きと同じ" };
const cTextTable g_MesPosTable = {
    "画面中央に表示", "自分の上に表示", "自分の下に表示", "自分の中心に表示", "主人公の上に表示", "主人公の下に表示", "主人公の中心に表示",
    "画面座標で指定（左上を指定）", "画面座標で指定（中心を指定）", "ステージ座標で指定（左上を指定）", "ステージ座標で指定（中心を指定）"
};
const cTextTable g_MesDurationTable = { "進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定" };
const cTextTable g_TargetChoiceTable = {
    "主人公", "自分", "最も近いキャラ", "キャラ（キャラIDで指定）", "親キャラ（自分を召喚したキャラ）", "子キャラ（最後に召喚したキャラ）",
    "子キャラ（条件付き。後で召喚したキャラ優先)", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4"
};
const cTextTable g_TargetRangeTable = { "全範囲（画面内のキャラ優先）", "全範囲", "画面内" };
const cTextTable g_TargetFallbackTable = { "ターゲット無し", "ターゲットを変更しない" };
const cTextTable g_VanishSubjectTable = {
    "キャラ", "ショット", "子以下のキャラ", "子のショット", "子以下のキャラと子以下のショット", "子以下のキャラと孫以下のショット"
};
const cTextTable g_VanishRangeTable = { "画面内", "全範囲" };
const cTextTable g_ItemPaletteTable = { "コモンパレット", "ステージパレット" };
const cTextTable g_ItemPaletteCommonTable = { "コモンパレット" };
const cTextTable g_DisplayPosTable = {
    "画面中央に表示", "キャラの中心に表示", "主人公の中心に表示", "画面座標で指定（左上を指定）", "画面座標で指定（中心を指定）",
    "ステージ座標で指定（左上を指定）", "ステージ座標で指定（中心を指定）"
};
const cTextTable g_PictureDurationTable = { "進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定" };
const cTextTable g_PlaybackTable = { "通常実行", "反転実行", "往復実行" };
const cTextTable g_ShowHideTable = { "表示", "非表示", "反転(表示⇔非表示)" };

// Movement tables.
const cTextTable g_MoveDesignationTable = { "方向で指定", "目標座標で指定" };
const cTextTable g_WarpDesignationTable = {
    "方向と距離で指定", "ターゲット1からの方向と距離で指定", "ターゲット2からの方向と距離で指定", "ターゲット3からの方向と距離で指定",
    "ターゲット4からの方向と距離で指定", "目標座標で指定"
};
const cTextTable g_DirectionTable = {
    "前", "後", "左", "右", "前Y", "後Y", "上", "下", "左上", "左下", "右上", "右下", "入力方向"
};
const cTextTable g_TargetCoordTable = { "配置位置からの相対座標", "相対座標", "絶対座標", "画面座標" };
const cTextTable g_UnitTable = { "(bl)で指定", "(dot)で指定" };
const cTextTable g_WarpCoordTable = { "相対座標", "絶対座標", "画面座標" };
const cTextTable g_RefPointTable = { "キャラの中心", "キャラの中央下", "歩行なら中央下、飛行なら中心" };
const cTextTable g_TargetSlotTable = { "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4" };
const cTextTable g_RotationTable = { "右回り", "左回り", "左向きなら右回り、右向きなら左回り", "左向きなら左回り、右向きなら右回り" };
const cTextTable g_AnimeKindTable = { "移動アニメ", "静止アニメ", "その他" };
const cTextTable g_FacingTable = {
    "左を向く", "右を向く", "ターゲット1がいる方を向く", "ターゲット1がいる方の逆を向く", "ターゲット2がいる方を向く", "ターゲット2がいる方の逆を向く",
    "ターゲット3がいる方を向く", "ターゲット3がいる方の逆を向く", "ターゲット4がいる方を向く", "ターゲット4がいる方の逆を向く", "最後にブロックが当たった方を向く",
    "最後にブロックが当たった方の逆を向く"
};
const cTextTable g_TimeModeTable = { "時間と速度を指定", "時間と距離を指定", "速度と距離を指定" };
const cTextTable g_CircleTimeModeTable = { "時間を指定", "速度を指定" };
const cTextTable g_JumpHeightTable = {
    "高さがキーで調節できない", "高さがキーで調節できる(主人公のみ有効)", "慣性移動速度に応じて高さを決定(主人公のみ有効)"
};
const cTextTable g_DistanceUnitTable = { "(hbl)で指定", "(dot)で指定" };

// Shot, sword and summon tables.
const cTextTable g_FormationTable = { "直進A", "直進B", "拡散", "落雷", "爆発", "包囲" };
const cTextTable g_DirRefTable = { "ターゲット", "主人公", "自分" };
const cTextTable g_AimTable = {
    "直進", "主人公を狙う", "近いキャラを狙う", "ターゲットを狙う", "主人公へ誘導", "近いキャラへ誘導（対象死亡時、誘導を無効化）", "ターゲットへ誘導",
    "近いキャラへ誘導（対象死亡時、対象を変更）", "ウェーブ", "落下"
};
const cTextTable g_BlockSummonTable = { "ブロックを召喚", "ブロックを消す", "ブロックがなければ召喚、ブロックがあれば消す" };
const cTextTable g_SummonPaletteTable = { "コモンパレット", "ステージパレット" };
const cTextTable g_SummonPaletteCommonTable = { "コモンパレット" };
const cTextTable g_ForceModeTable = { "パレットの設定に準ずる", "使用者と同じ", "番号で指定" };

// Status tables.
const cOptionTable<cStatusInfo> g_CharaStatusTable = {
    { "キャラ変数", -999999, 999999, -999999, 999999, 0, 0, 1 },
    { "HP", 0, 999999, -999999, 999999, 0, 1, 1 },
    { "SP", 0, 999999, -999999, 999999, 0, 1, 1 },
    { "最大HP", 0, 999999, -999999, 999999, 0, 0, 1 },
    { "最大SP", 0, 999999, -999999, 999999, 0, 0, 1 },
    { "キャラID", 0, 99, -99, 99, 0, 0, 0 },
    { "X座標", -16384, 16384, -16384, 16384, 0, 0, 0 },
    { "Y座標", -16384, 16384, -16384, 16384, 0, 0, 0 },
    { "Z座標", 0, 8, -8, 8, 0, 0, 0 },
    { "マーク番号", 0, 119, -121, 119, 0, 0, 0 },
    { "視界範囲(hbl)", 0, 40, -40, 40, 0, 0, 1 },
    { "体当たりの威力", -999999, 999999, -999999, 999999, 0, 0, 1 },
    { "体当たりの衝撃", -20, 20, -20, 20, 0, 0, 1 },
    { "防御力", 0, 999999, -999999, 999999, 0, 0, 1 },
    { "衝撃耐性", 0, 20, -20, 20, 0, 0, 1 },
    { "止まりやすさ", 0, 200, -200, 200, 0, 0, 1 },
    { "倒したら獲得するスコア", -999999, 999999, -999999, 999999, 0, 0, 1 },
};
const cOptionTable<cStatusInfo> g_SystemStatusTable = {
    { "時間", 0, 999, -999, 999, 0, 0, 1 },
    { "横スクロール速度", -480, 480, -480, 480, 0, 0, 1 },
    { "縦スクロール速度", -480, 480, -480, 480, 0, 0, 1 },
    { "スコア", 0, 999999, -999999, 999999, 0, 0, 1 },
    { "残り人数", 0, 99, -99, 99, 0, 0, 1 },
};

// State tables.
cOptionTable<cStateInfo> g_CharaStateTable = {
    { "消滅", 0, 0, { g_OnTable[0] }, 0 },
    { "透明", 0, 1, {}, 0 },
    { "向き固定", 0, 1, {}, 0 },
    { "飛行", 0, 3, {}, 0 },
    { "無敵", 0, 2, {}, 0 },
    { "巨大化", 1, 10, {}, 1 },
    { "オートスクロールとシンクロ", 0, 1, {}, 0 },
};
cOptionTable<cStateInfo> g_SystemStateTable = {
    { "横スクロール", 0, 1, { "主人公の位置に合わせてスクロール", "オートスクロール" }, 0 },
    { "縦スクロール", 0, 1, { "主人公の位置に合わせてスクロール", "オートスクロール" }, 0 },
};

// Parameter labels: three per choice, in the order of the owner table.
const cParamLabelTable g_FormationParamTable = {
    { "間隔(hbl)", 0, 40, 0 }, {}, {},                                  // 直進A
    { "間隔(hbl)", 0, 40, 0 }, {}, {},                                  // 直進B
    { "角度", 0, 180, 30 }, {}, {},                                     // 拡散
    { "間隔(hbl)", 0, 40, 0 }, { "列の数", 1, 50, 1 }, { "列の間隔(hbl)", 0, 40, 0 }, // 落雷
    {}, {}, {},                                                         // 爆発
    { "距離(hbl)", 0, 40, 6 }, {}, {},                                  // 包囲
};
const cParamLabelTable g_AimParamTable = {
    {}, {}, {}, // 直進
    { "軌道変更(hbl)", 0, 40, 0 }, {}, {},
    { "軌道変更(hbl)", 0, 40, 0 }, { "対象勢力", 0, 7, 0 }, {},
    { "軌道変更(hbl)", 0, 40, 0 }, {}, {},
    { "誘導開始(hbl)", 0, 40, 0 }, { "誘導終了(hbl)", 0, 999, 999 }, {},
    { "誘導開始(hbl)", 0, 40, 0 }, { "誘導終了(hbl)", 0, 999, 999 }, { "対象勢力", 0, 7, 0 },
    { "誘導開始(hbl)", 0, 40, 0 }, { "誘導終了(hbl)", 0, 999, 999 }, {},
    { "誘導開始(hbl)", 0, 40, 0 }, { "誘導終了(hbl)", 0, 999, 999 }, { "対象勢力", 0, 7, 0 },
    { "波の最大(hbl)", 0, 100, 4 }, { "波の速度", 0, 100, 4 }, { "開始角度", 0, 359, 0 },
    { "軌道変更(hbl)", 0, 40, 0 }, {}, {}, // 落下
};
