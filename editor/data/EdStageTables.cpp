#include "framework/Base.h"
#include "editor/data/EdStageTables.h"
#include "editor/data/CondTables.h"

const cTextTable g_ScrollModeTable = { "主人公の位置に合わせてスクロール", "オートスクロール" };
const cTextTable g_ResizeDirXTable = { "右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）" };
const cTextTable g_ResizeDirYTable = { "下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）" };
const cTextTable g_HitLevelTable = {
    "レベル1 (速度制限=60)",  "レベル2 (速度制限=120)", "レベル3 (速度制限=180)", "レベル4 (速度制限=240)",
    "レベル5 (速度制限=300)", "レベル6 (速度制限=360)", "レベル7 (速度制限=420)", "レベル8 (速度制限=480)",
    "レベル9 (速度制限=540)", "レベル10 (速度制限=600)", "レベル1 (速度制限=600)", "レベル2 (速度制限=600)",
    "レベル3 (速度制限=600)", "レベル4 (速度制限=600)", "レベル5 (速度制限=600)", "レベル6 (速度制限=600)",
    "レベル7 (速度制限=600)", "レベル8 (速度制限=600)", "レベル9 (速度制限=600)",
};
const cTextTable g_ShotPrecisionTable = { "最大 (当たり判定レベルと同じ)", "1 (対応速度=60)", "2 (対応速度=最大120)",
                                          "3 (対応速度=最大180)", "4 (対応速度=最大240)", "5 (対応速度=最大300)" };
const cTextTable g_AreaPosTable = { "中央", "下" };
const cTextTable g_AreaPosShortTable = { "中", "下" };
const cTextTable g_AreaDisplayTable = { "表示しない", "表示する", "枠のみ表示" };
const cTextTable& g_AreaColorTable = g_DistColorTable;
const cTextTable g_WheelDirectionTable = { "水平方向", "垂直方向" };
