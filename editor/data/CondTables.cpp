#include "framework/Base.h"
#include "editor/data/CondTables.h"

const cTextTable g_CondKindTable = {
    "", "コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件", "ステータス条件2",
    "ステータス条件3", "距離条件"
};
const cTextTable g_CompareTable = {
    "である", "でない", "以上", "以下", "より上", "より下", "の倍数である", "の倍数でない"
};
const cTextTable g_SituationCompareTable = { "なら", "でないなら" };
const cTextTable g_CharaVarTable = {
    "1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3", "4 キャラ変数-4",
    "5 キャラ変数-5", "6 キャラ変数-6", "7 キャラ変数-7", "8 キャラ変数-8"
};
const cTextTable g_DistDirectionTable = { "横", "前", "後", "縦", "前Y", "後Y", "円" };
const cTextTable g_DistInsideTable = { "以内", "外" };
const cTextTable g_DistDisplayTable = { "表示しない", "表示する", "テストプレイ時のみ表示" };
const cTextTable g_DistColorTable = { "赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹" };
