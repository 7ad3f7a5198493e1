#include "framework/Base.h"
#include "editor/data/FlowCmdKinds.h"

// Both programs build these tables in this order; the row numbers are what
// the files store.
cCmdKindInfo g_CmdKindTable[CMD_KIND_COUNT] = {
    { "", 0 },
    { "ウエイト", 0 },
    { "直線移動", 0 },
    { "地上折り返し移動", 0 },
    { "円移動", 0 },
    { "突撃移動", 0 },
    { "誘導移動", 0 },
    { "画面外回避移動", 0 },
    { "移動の無効化", 0 },
    { "向き変更", 1 },
    { "ジャンプ", 5 },
    { "ショット", 0 },
    { "ソード", 0 },
    { "ブロック召喚", 0 },
    { "キャラ召喚", 0 },
    { "アイテム召喚", 0 },
    { "フローの操作", 4 },
    { "ステージクリア", 11 },
    { "ゲームウエイト", 1 },
    { "メッセージ", 19 },
    { "ワープ", 0 },
    { "ターゲットの設定", 16 },
    { "ステータスの操作", 22 },
    { "ステータスの操作2", 5 },
    { "消滅", 3 },
    { "アイテムの取得", 2 },
    { "グラフィックの変更", 3 },
    { "基本アニメセットの変更", 1 },
    { "アニメの実行", 2 },
    { "エフェクトの実行", 9 },
    { "キャラエフェクトの実行", 3 },
    { "画面エフェクトの実行", 3 },
    { "ピクチャーの表示", 16 },
    { "画面の色を変更", 8 },
    { "背景の変更", 2 },
    { "効果音の再生", 1 },
    { "BGMの再生", 2 },
    { "コードの実行", 0 },
    { "アレンジ", 5 },
    { "ループ", 2 },
};

cCmdKindInfo g_FlowCmdKindTable[FLOW_CMD_KIND_COUNT] = {
    { "", 0 },
    { "フローの変更", 2 },
    { "ステージクリア", 11 },
    { "ゲームウエイト", 1 },
    { "メッセージ", 19 },
    { "ワープ", 0 },
    { "ターゲットの設定", 16 },
    { "ステータスの操作", 22 },
    { "ステータスの操作2", 5 },
    { "消滅", 3 },
    { "アイテムの取得", 2 },
    { "グラフィックの変更", 3 },
    { "基本アニメセットの変更", 1 },
    { "アニメの実行", 2 },
    { "エフェクトの実行", 9 },
    { "キャラエフェクトの実行", 3 },
    { "画面エフェクトの実行", 3 },
    { "ピクチャーの表示", 16 },
    { "画面の色を変更", 8 },
    { "背景の変更", 2 },
    { "効果音の再生", 1 },
    { "BGMの再生", 2 },
    { "コードの実行", 0 },
    { "アレンジ", 5 },
    { "ループ", 2 },
};

cString g_CalcOpTable[8] = {
    "＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", "",
};

const cCmdKindInfo* GetCmdKindInfo(int nFamily, int nKind)
{
    if (nFamily == CMD_FAMILY_FLOW && nKind >= 0 && nKind < CMD_KIND_COUNT) {
        return &g_CmdKindTable[nKind];
    }
    if (nFamily == CMD_FAMILY_ITEM && nKind >= 0 && nKind < FLOW_CMD_KIND_COUNT) {
        return &g_FlowCmdKindTable[nKind];
    }
    return nullptr;
}

int GetEquivalentCmdKind(int nFamily, int nKind)
{
    if (!GetCmdKindInfo(nFamily, nKind)) {
        return -1;
    }
    if (nFamily == CMD_FAMILY_FLOW) {
        return nKind;
    }
    return nKind > FLOW_CMD_CHANGE_FLOW ? nKind + FLOW_CMD_KIND_OFFSET : -1;
}

int GetFlowCmdKindOf(int nCmdKind)
{
    if (nCmdKind >= CMD_STAGE_CLEAR && nCmdKind < CMD_KIND_COUNT) {
        return nCmdKind - FLOW_CMD_KIND_OFFSET;
    }
    return -1;
}
