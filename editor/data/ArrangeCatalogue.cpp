#include "framework/Base.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/EdFlowCmd.h"

#include <climits>

cVector<cVector<cArrangeParam>> g_ArrangeCatalogue;

namespace {
// Where a setting lives in a command: its address (null when the command does
// not hold it) and its width in bytes.
struct cArrangeField {
    void* (*lpAddr)(cEdFlowCmd& cmd);
    int nWidth;
};

template <class T>
struct cMemberOf;
template <class C, class M>
struct cMemberOf<M C::*> {
    using Type = M;
};

template <auto P>
void* MoveAddr(cEdFlowCmd& cmd)
{
    cEdMove* lpMove = cmd.m_move.Get();
    return lpMove ? &(lpMove->*P) : nullptr;
}
template <auto P>
void* ShotAddr(cEdFlowCmd& cmd)
{
    cEdShot* lpShot = cmd.m_shot.Get();
    return lpShot ? &(lpShot->*P) : nullptr;
}
template <auto P, int I>
void* ShotElemAddr(cEdFlowCmd& cmd)
{
    cEdShot* lpShot = cmd.m_shot.Get();
    return lpShot ? &(lpShot->*P)[I] : nullptr;
}
template <int N>
void* SlotAddr(cEdFlowCmd& cmd)
{
    return N < (int)cmd.m_vecParam.size() ? &cmd.m_vecParam[N] : nullptr;
}
void* SoundAddr(cEdFlowCmd& cmd)
{
    return &cmd.m_nSound;
}

template <auto P>
constexpr cArrangeField Move()
{
    return { &MoveAddr<P>, (int)sizeof(typename cMemberOf<decltype(P)>::Type) };
}
template <auto P>
constexpr cArrangeField Shot()
{
    return { &ShotAddr<P>, (int)sizeof(typename cMemberOf<decltype(P)>::Type) };
}
template <int I>
constexpr cArrangeField Formation()
{
    return { &ShotElemAddr<&cEdShot::m_anFormationParam, I>, (int)sizeof(short) };
}
template <int I>
constexpr cArrangeField Aim()
{
    return { &ShotElemAddr<&cEdShot::m_anAimParam, I>, (int)sizeof(short) };
}
template <int N>
constexpr cArrangeField Slot()
{
    return { &SlotAddr<N>, (int)sizeof(int) };
}
constexpr cArrangeField Sound()
{
    return { &SoundAddr, (int)sizeof(short) };
}

struct cArrangeRow {
    int nKind;
    const char* lpName;
    int nMin;
    int nMax;
    cArrangeField field;
};

// The catalogue, kind by kind in parameter order.
const cArrangeRow s_aRows[] = {
    { 2, "目標X", -16383, 16383, Move<&cEdMove::m_nTargetX>() },
    { 2, "目標X(dot)", -640, 640, Move<&cEdMove::m_nTargetDotX>() },
    { 2, "目標Y", -16383, 16383, Move<&cEdMove::m_nTargetY>() },
    { 2, "目標Y(dot)", -640, 640, Move<&cEdMove::m_nTargetDotY>() },
    { 2, "角度", -7200, 7200, Move<&cEdMove::m_nAngle>() },
    { 2, "分身値による増加角度", -7200, 7200, Move<&cEdMove::m_nAnglePerClone>() },

    { 5, "目標のズレX(bl)", -640, 640, Move<&cEdMove::m_nTargetX>() },
    { 5, "目標Xのズレ(dot)", -640, 640, Move<&cEdMove::m_nTargetDotX>() },
    { 5, "目標Yのズレ(bl)", -640, 640, Move<&cEdMove::m_nTargetY>() },
    { 5, "目標Yのズレ(dot)", -640, 640, Move<&cEdMove::m_nTargetDotY>() },
    { 5, "角度", -7200, 7200, Move<&cEdMove::m_nAngle>() },
    { 5, "分身値による増加角度", -7200, 7200, Move<&cEdMove::m_nAnglePerClone>() },

    { 6, "誘導性能の悪さ", 0, 10, Move<&cEdMove::m_nHoming>() },
    { 6, "分身値による増加誘導性能の悪さ", 0, 10, Move<&cEdMove::m_nHomingPerClone>() },
    { 6, "目標Xのズレ(bl)", -640, 640, Move<&cEdMove::m_nTargetX>() },
    { 6, "目標Xのズレ(dot)", -640, 640, Move<&cEdMove::m_nTargetDotX>() },
    { 6, "目標Yのズレ(bl)", -640, 640, Move<&cEdMove::m_nTargetY>() },
    { 6, "目標Yのズレ(dot)", -640, 640, Move<&cEdMove::m_nTargetDotY>() },

    { 9, "効果音", 1, 9999, Sound() },
    { 10, "効果音", 1, 9999, Sound() },

    { 11, "グラフィック", 1, 120, Shot<&cEdShot::m_nGraphic>() },
    { 11, "Z座標", 0, 7, Shot<&cEdShot::m_nZ>() },
    { 11, "フォーメーション固有1", 0, INT_MAX, Formation<0>() },
    { 11, "フォーメーション固有2", 0, INT_MAX, Formation<1>() },
    { 11, "フォーメーション固有3", 0, INT_MAX, Formation<2>() },
    { 11, "発射数", 1, 127, Shot<&cEdShot::m_nCount>() },
    { 11, "発射数に対する分身数", 0, 20, Shot<&cEdShot::m_nClonesPerShot>() },
    { 11, "角度のズレ", -7200, 7200, Shot<&cEdShot::m_nAngleOffset>() },
    { 11, "分身値による角度のズレ", -7200, 7200, Shot<&cEdShot::m_nAngleOffsetPerClone>() },
    { 11, "分散角度", 0, 180, Shot<&cEdShot::m_nSpread>() },
    { 11, "発射位置のズレX(dot)", -640, 640, Shot<&cEdShot::m_nOffsetX>() },
    { 11, "分身値による発射位置のズレX(dot)", -640, 640, Shot<&cEdShot::m_nOffsetXPerClone>() },
    { 11, "発射位置のズレY(dot)", -640, 640, Shot<&cEdShot::m_nOffsetY>() },
    { 11, "分身値による発射位置のズレY(dot)", -640, 640, Shot<&cEdShot::m_nOffsetYPerClone>() },
    { 11, "効果音", 1, 9999, Sound() },
    { 11, "勢力", 0, 7, Shot<&cEdShot::m_nForce>() },
    { 11, "移動タイプ固有1", 0, INT_MAX, Aim<0>() },
    { 11, "移動タイプ固有2", 0, INT_MAX, Aim<1>() },
    { 11, "移動タイプ固有3", 0, INT_MAX, Aim<2>() },
    { 11, "速度", -200, 200, Shot<&cEdShot::m_nSpeed>() },
    { 11, "分身値による増加速度", -200, 200, Shot<&cEdShot::m_nSpeedPerClone>() },
    { 11, "加速度", -200, 200, Shot<&cEdShot::m_nAccel>() },
    { 11, "分身値による増加加速度", -200, 200, Shot<&cEdShot::m_nAccelPerClone>() },
    { 11, "飛距離(hbl)", 0, 64, Shot<&cEdShot::m_nRange>() },
    { 11, "分身値による増加飛距離", -40, 40, Shot<&cEdShot::m_nRangePerClone>() },
    { 11, "存在時間(1/10s)", 1, 999, Shot<&cEdShot::m_nLifeTime>() },
    { 11, "分身値よる増加存在時間", -99, 99, Shot<&cEdShot::m_nLifeTimePerClone>() },
    { 11, "消滅値", 1, 9, Shot<&cEdShot::m_nVanish>() },
    { 11, "威力", -999999, 999999, Shot<&cEdShot::m_nPower>() },
    { 11, "衝撃", -20, 20, Shot<&cEdShot::m_nImpact>() },
    { 11, "エフェクト", 1, 999, Shot<&cEdShot::m_nEffect>() },
    { 11, "取得アイテム", 1, 9999, Shot<&cEdShot::m_nItem>() },

    { 12, "勢力", 0, 7, Shot<&cEdShot::m_nForce>() },
    { 12, "Z座標", 0, 7, Shot<&cEdShot::m_nZ>() },
    { 12, "威力", -999999, 999999, Shot<&cEdShot::m_nPower>() },
    { 12, "衝撃", -20, 20, Shot<&cEdShot::m_nImpact>() },
    { 12, "エフェクト", 1, 999, Shot<&cEdShot::m_nEffect>() },
    { 12, "取得アイテム", 1, 9999, Shot<&cEdShot::m_nItem>() },
    { 12, "効果音", 1, 9999, Sound() },

    { 13, "ブロック", 1, 9999, Shot<&cEdShot::m_nSummonNo>() },
    { 13, "フォーメーション固有1", 0, INT_MAX, Formation<0>() },
    { 13, "フォーメーション固有2", 0, INT_MAX, Formation<1>() },
    { 13, "フォーメーション固有3", 0, INT_MAX, Formation<2>() },
    { 13, "数", 1, 127, Shot<&cEdShot::m_nCount>() },
    { 13, "召喚位置のズレX(dot)", -640, 640, Shot<&cEdShot::m_nOffsetX>() },
    { 13, "召喚位置のズレY(dot)", -640, 640, Shot<&cEdShot::m_nOffsetY>() },
    { 13, "効果音", 1, 9999, Sound() },

    { 14, "キャラ", 1, 9999, Shot<&cEdShot::m_nSummonNo>() },
    { 14, "存在時間(1/10s)", 1, 9999, Shot<&cEdShot::m_nRange>() },
    { 14, "勢力", 0, 7, Shot<&cEdShot::m_nForce>() },
    { 14, "フォーメーション固有1", 0, INT_MAX, Formation<0>() },
    { 14, "フォーメーション固有2", 0, INT_MAX, Formation<1>() },
    { 14, "フォーメーション固有3", 0, INT_MAX, Formation<2>() },
    { 14, "数", 1, 127, Shot<&cEdShot::m_nCount>() },
    { 14, "召喚位置のズレX(dot)", -640, 640, Shot<&cEdShot::m_nOffsetX>() },
    { 14, "召喚位置のズレY(dot)", -640, 640, Shot<&cEdShot::m_nOffsetY>() },
    { 14, "効果音", 1, 9999, Sound() },

    { 15, "アイテム", 1, 9999, Shot<&cEdShot::m_nSummonNo>() },
    { 15, "存在時間(1/10s)", 1, 9999, Shot<&cEdShot::m_nRange>() },
    { 15, "フォーメーション固有1", 0, INT_MAX, Formation<0>() },
    { 15, "フォーメーション固有2", 0, INT_MAX, Formation<1>() },
    { 15, "フォーメーション固有3", 0, INT_MAX, Formation<2>() },
    { 15, "数", 1, 127, Shot<&cEdShot::m_nCount>() },
    { 15, "召喚位置のズレX(dot)", -640, 640, Shot<&cEdShot::m_nOffsetX>() },
    { 15, "召喚位置のズレY(dot)", -640, 640, Shot<&cEdShot::m_nOffsetY>() },
    { 15, "効果音", 1, 9999, Sound() },

    { 17, "次のステージの番号", 1, 99, Slot<1>() },
    { 17, "次のステージの初期位置X(bl)", 0, 999, Slot<6>() },
    { 17, "次のステージの初期位置Y(bl)", 0, 999, Slot<7>() },
    { 17, "クリア後のワールドマップの位置X", 0, 999, Slot<3>() },
    { 17, "クリア後のワールドマップの位置Y", 0, 999, Slot<4>() },

    { 19, "メッセージID", 0, 999, Slot<13>() },
    { 19, "座標X", 0, 16383, Slot<1>() },
    { 19, "座標Y", 0, 16383, Slot<2>() },
    { 19, "表示位置のズレX(dot)", -999, 999, Slot<3>() },
    { 19, "表示位置のズレY(dot)", -999, 999, Slot<4>() },

    { 20, "距離(hbl)", 0, 64, Move<&cEdMove::m_nDistance>() },
    { 20, "分身値による増加距離(hbl)", -40, 40, Move<&cEdMove::m_nDistancePerClone>() },
    { 20, "目標X", -16383, 16383, Move<&cEdMove::m_nTargetX>() },
    { 20, "目標Y", -16383, 16383, Move<&cEdMove::m_nTargetY>() },
    { 20, "目標Xのズレ(dot)", -640, 640, Move<&cEdMove::m_nTargetDotX>() },
    { 20, "目標Yのズレ(dot)", -640, 640, Move<&cEdMove::m_nTargetDotY>() },

    { 21, "対象勢力", 0, 7, Slot<2>() },
    { 21, "対象キャラID", 0, 99, Slot<10>() },
    { 21, "キャラ変数と比較する数値", -999999, 999999, Slot<13>() },

    { 22, "変数（左辺）", 1, 999, Slot<2>() },
    { 22, "定数", -999999, 999999, Slot<7>() },
    { 22, "乱数の最小値", -999999, 999999, Slot<8>() },
    { 22, "乱数の最大値", -999999, 999999, Slot<9>() },
    { 22, "変数（右辺）", 1, 999, Slot<11>() },

    { 24, "対象勢力", 0, 7, Slot<1>() },
    { 25, "アイテム", 1, 9999, Slot<1>() },

    { 26, "グラフィック", 1, 999, Slot<1>() },
    { 26, "ズレ", -999, 999, Slot<2>() },

    { 29, "エフェクト", 1, 999, Slot<0>() },
    { 29, "座標X", 0, 16383, Slot<2>() },
    { 29, "座標Y", 0, 16383, Slot<3>() },
    { 29, "表示位置のズレX(dot)", -999, 999, Slot<4>() },
    { 29, "表示位置のズレY(dot)", -999, 999, Slot<5>() },
    { 29, "表示倍率(%)", 1, 1000, Slot<6>() },

    { 30, "キャラエフェクト", 1, 999, Slot<0>() },
    { 31, "画面エフェクト", 1, 999, Slot<0>() },

    { 32, "ピクチャー", 1, 9999, Slot<0>() },
    { 32, "ピクチャーID", 0, 999, Slot<13>() },
    { 32, "座標X", 0, 16383, Slot<2>() },
    { 32, "座標Y", 0, 16383, Slot<3>() },
    { 32, "表示位置のズレX(dot)", -999, 999, Slot<4>() },
    { 32, "表示位置のズレY(dot)", -999, 999, Slot<5>() },
    { 32, "表示倍率(%)", 1, 1000, Slot<7>() },

    { 33, "R", 0, 255, Slot<0>() },
    { 33, "G", 0, 255, Slot<1>() },
    { 33, "B", 0, 255, Slot<2>() },
    { 33, "%", 0, 100, Slot<3>() },

    { 34, "背景番号", 1, 8, Slot<0>() },
    { 35, "効果音", 1, 9999, Slot<0>() },
    { 36, "BGM", 1, 999, Slot<0>() },
};

// The row of the kind's parameter, or null.
const cArrangeRow* FindRow(int nKind, unsigned nParam)
{
    unsigned n = 0;
    for (const auto& row : s_aRows) {
        if (row.nKind == nKind && n++ == nParam) {
            return &row;
        }
    }
    return nullptr;
}

void* FieldAddr(int nKind, unsigned nParam, cEdFlowCmd& cmd, int* lpWidth)
{
    const cArrangeRow* lpRow = FindRow(nKind, nParam);
    if (!lpRow) {
        return nullptr;
    }
    *lpWidth = lpRow->field.nWidth;
    return lpRow->field.lpAddr(cmd);
}

template <int K>
void GetArrangeOf(int* lpOut, unsigned nParam, cEdFlowCmd& cmd)
{
    int nWidth = 0;
    void* p = FieldAddr(K, nParam, cmd, &nWidth);
    if (!p) {
        return;
    }
    switch (nWidth) {
    case 1: *lpOut = *(signed char*)p; break;
    case 2: *lpOut = *(short*)p; break;
    default: *lpOut = *(int*)p; break;
    }
}

template <int K>
void SetArrangeOf(int nValue, unsigned nParam, cEdFlowCmd& cmd)
{
    int nWidth = 0;
    void* p = FieldAddr(K, nParam, cmd, &nWidth);
    if (!p) {
        return;
    }
    switch (nWidth) {
    case 1: *(signed char*)p = (signed char)nValue; break;
    case 2: *(short*)p = (short)nValue; break;
    default: *(int*)p = nValue; break;
    }
}
} // namespace

// Kinds 3, 4 and 7 have entries that change nothing; the kinds left null
// (8, 16, 18, 23, 27, 28, 37-41) cannot be arranged.
#define ZT_ARRANGE_TABLE(F)                                                                   \
    {                                                                                         \
        F<2>, F<3>, F<4>, F<5>, F<6>, F<7>, nullptr, F<9>, F<10>, F<11>, F<12>, F<13>, F<14>, \
            F<15>, nullptr, F<17>, nullptr, F<19>, F<20>, F<21>, F<22>, nullptr, F<24>,      \
            F<25>, F<26>, nullptr, nullptr, F<29>, F<30>, F<31>, F<32>, F<33>, F<34>, F<35>, \
            F<36>, nullptr, nullptr, nullptr, nullptr, nullptr                                \
    }

const tGetArrangeParam g_GetArrangeParamTable[ARRANGE_TABLE_SIZE] = ZT_ARRANGE_TABLE(GetArrangeOf);
const tSetArrangeParam g_SetArrangeParamTable[ARRANGE_TABLE_SIZE] = ZT_ARRANGE_TABLE(SetArrangeOf);

void BuildArrangeCatalogue()
{
    g_ArrangeCatalogue.Free();
    g_ArrangeCatalogue.resize(CMD_KIND_COUNT);
    for (const auto& row : s_aRows) {
        cVector<cArrangeParam>& vKind = g_ArrangeCatalogue.At(row.nKind);
        vKind.emplace_back();
        vKind.back().Set(row.lpName, row.nMin, row.nMax);
    }
}

BOOL GetArrangeParam(int nKind, int* lpOut, unsigned nParam, cEdFlowCmd& cmd)
{
    int i = nKind - ARRANGE_FIRST_KIND;
    if (i < 0 || i >= ARRANGE_TABLE_SIZE || !g_GetArrangeParamTable[i]) {
        return FALSE;
    }
    g_GetArrangeParamTable[i](lpOut, nParam, cmd);
    return TRUE;
}

BOOL SetArrangeParam(int nKind, int nValue, unsigned nParam, cEdFlowCmd& cmd)
{
    int i = nKind - ARRANGE_FIRST_KIND;
    if (i < 0 || i >= ARRANGE_TABLE_SIZE || !g_SetArrangeParamTable[i]) {
        return FALSE;
    }
    g_SetArrangeParamTable[i](nValue, nParam, cmd);
    return TRUE;
}
