#include "framework/Base.h"
#include "editor/data/FlowTables.h"

cString g_TriggerTable[TRIGGER_COUNT + 1] = {
    "常時",
    "ダメージを受けた時（設定値「威力」が0以外）",
    "ダメージを受けた時（受けたダメージが1以上）",
    "衝撃を受けた時（設定値「衝撃」が0以外）",
    "衝撃を受けた時（受けた衝撃が1以上か-1以下）",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "アタックでダメージを与えた時（設定値「威力」が0以外）",
    "アタックでダメージを与えた時（与えたダメージが1以上）",
    "アタックで衝撃を与えた時（設定値「衝撃」が0以外）",
    "アタックで衝撃を与えた時（与えた衝撃が1以上か-1以下）",
    "アタックを当てた時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
    "",
};

namespace {
// A label table: the first row, then the 26 letters from cFirst.
void FillLetterTable(cString* lpTable, const char* lpFirst, char cFirst)
{
    lpTable[0] = lpFirst;
    for (int i = 1; i < FLOW_LABEL_COUNT; i++) {
        char sz[2] = { (char)(cFirst + i - 1), 0 };
        lpTable[i] = sz;
    }
    lpTable[FLOW_LABEL_COUNT] = "";
}

struct cFlowLabelBuilder {
    cFlowLabelBuilder()
    {
        FillLetterTable(g_FlowIdTable, "-", 'A');
        FillLetterTable(g_FlowGroupTable, "-", 'a');
        FillLetterTable(g_FlowIdFilterTable, "全て", 'A');
    }
};
} // namespace

cString g_FlowIdTable[FLOW_LABEL_COUNT + 1];
cString g_FlowGroupTable[FLOW_LABEL_COUNT + 1];
cString g_FlowIdFilterTable[FLOW_LABEL_COUNT + 1];

// Built after the arrays above (same file, later definition).
static cFlowLabelBuilder s_FlowLabelBuilder;
