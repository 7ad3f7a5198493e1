#include "framework/Base.h"
#include "editor/data/EffectKinds.h"

#include <gtest/gtest.h>

namespace {

struct CATALOGUE {
    const char* lpName;
    const cString* lpNames;
    const cString* lpNotes;
    const cEffectParam (*lpParams)[EFFECT_PARAM_COUNT];
    int nKinds;
    // Parameters used by kinds 1..n, from the catalogue's tables.
    std::vector<int> vUsed;
};

std::vector<CATALOGUE> Catalogues()
{
    return {
        { "chara", g_CharaEffectNameTable, g_CharaEffectNoteTable, g_CharaEffectParamTable, CHARA_EFFECT_KIND_COUNT,
          { 3, 4, 4, 5, 5, 2, 3, 3, 3, 4, 3, 5, 4, 2, 3, 3 } },
        { "screen", g_ScrEffectNameTable, g_ScrEffectNoteTable, g_ScrEffectParamTable, SCR_EFFECT_KIND_COUNT,
          { 5, 3, 3, 4, 4, 5, 5, 2, 3, 4, 3, 5, 3 } },
    };
}

TEST(cEffectKindsTest, TablesHoldEveryKindAndEndEmpty)
{
    EXPECT_EQ(16, CHARA_EFFECT_KIND_COUNT);
    EXPECT_EQ(13, SCR_EFFECT_KIND_COUNT);
    for (const CATALOGUE& c : Catalogues()) {
        for (int i = 0; i < c.nKinds; i++) {
            EXPECT_TRUE(c.lpNames[i].HasText()) << c.lpName << " " << i;
            EXPECT_EQ(0u, c.lpNotes[i].find("Direct3D有効時：")) << c.lpName << " " << i;
            EXPECT_NE(string::npos, c.lpNotes[i].find("\nDirect3D無効時：")) << c.lpName << " " << i;
        }
        EXPECT_TRUE(c.lpNames[c.nKinds].IsEmpty()) << c.lpName;
        EXPECT_TRUE(c.lpNotes[c.nKinds].IsEmpty()) << c.lpName;
    }
    EXPECT_EQ("破裂", g_CharaEffectNameTable[0]);
    EXPECT_EQ("回転（奥）", g_CharaEffectNameTable[8]);
    EXPECT_EQ("ぼかし", g_CharaEffectNameTable[15]);
    EXPECT_EQ("移動", g_ScrEffectNameTable[0]);
    EXPECT_EQ("点滅", g_ScrEffectNameTable[7]);
    EXPECT_EQ("モザイク", g_ScrEffectNameTable[12]);
}

TEST(cEffectKindsTest, NotesGiveBothRemarks)
{
    EXPECT_EQ("Direct3D有効時：\nDirect3D無効時：やや遅い", g_CharaEffectNoteTable[3]);
    EXPECT_EQ("Direct3D有効時：やや遅い\nDirect3D無効時：画面が16bit色以上でのみ有効。遅い", g_CharaEffectNoteTable[15]);
    EXPECT_EQ("Direct3D有効時：\nDirect3D無効時：", g_ScrEffectNoteTable[0]);
    EXPECT_EQ("Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ", g_ScrEffectNoteTable[12]);
}

TEST(cEffectKindsTest, UsedParametersComeFirstAndHoldTheirDefaults)
{
    for (const CATALOGUE& c : Catalogues()) {
        for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
            const cEffectParam& p = c.lpParams[0][i];
            EXPECT_TRUE(p.m_strLabel.IsEmpty() && p.m_nMin == 0 && p.m_nMax == 0 && p.m_nDefault == 0)
                << c.lpName << " kind 0 parameter " << i;
        }
        for (int k = 1; k <= c.nKinds; k++) {
            EXPECT_EQ("実行時間(1/10s)", c.lpParams[k][0].m_strLabel) << c.lpName << " " << k;
            for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
                const cEffectParam& p = c.lpParams[k][i];
                if (i < c.vUsed[k - 1]) {
                    EXPECT_TRUE(p.m_strLabel.HasText()) << c.lpName << " " << k << "/" << i;
                    EXPECT_TRUE(p.m_nMin <= p.m_nDefault && p.m_nDefault <= p.m_nMax) << c.lpName << " " << k << "/" << i;
                } else {
                    EXPECT_TRUE(p.m_strLabel.IsEmpty() && p.m_nMin == 0 && p.m_nMax == 0 && p.m_nDefault == 0)
                        << c.lpName << " " << k << "/" << i;
                }
            }
        }
    }
}

TEST(cEffectKindsTest, DescriptorsAsCatalogued)
{
    struct CASE { bool bScreen; int nKind; int nParam; const char* lpLabel; int nMin; int nMax; int nDefault; };
    const CASE cases[] = {
        { false, 1, 0, "実行時間(1/10s)", 1, 9999, 5 },
        { false, 6, 0, "実行時間(1/10s)", 1, 9999, 10 },
        { false, 3, 3, "分割数", 2, 16, 4 },
        { false, 4, 4, "波の粗さ(dot)", 1, 4, 2 },
        { false, 5, 4, "波の粗さ(dot)", 1, 4, 2 },
        { false, 9, 2, "終了位置(dot)", 0, 9999, 256 },
        { false, 10, 0, "実行時間(1/10s)", 1, 9999, 5 },
        { false, 10, 3, "円の粗さ(dot)", 1, 4, 2 },
        { false, 12, 3, "ズレX(dot)", -16, 16, 0 },
        { false, 13, 3, "色", 16, 207, 16 },
        { false, 14, 1, "点滅間隔(1/60s)", 1, 9999, 9999 },
        { false, 16, 2, "終了強度", 1, 4, 4 },
        { true, 1, 3, "終了座標X(dot)", -640, 640, 640 },
        { true, 1, 4, "終了座標Y(dot)", -480, 480, 0 },
        { true, 5, 3, "分割数", 2, 320, 20 },
        { true, 6, 4, "波の粗さ(dot)", 1, 48, 8 },
        { true, 7, 4, "波の粗さ(dot)", 1, 64, 10 },
        { true, 8, 1, "点滅間隔(1/60s)", 1, 9999, 10 },
        { true, 10, 3, "円の粗さ(dot)", 1, 48, 8 },
        { true, 11, 2, "終了幅(dot)", 0, 6400, 1280 },
        { true, 12, 4, "ズレY(dot)", -240, 240, 0 },
        { true, 13, 2, "終了強度", 1, 240, 60 },
    };
    for (const CASE& c : cases) {
        const cEffectParam& p = (c.bScreen ? g_ScrEffectParamTable : g_CharaEffectParamTable)[c.nKind][c.nParam];
        EXPECT_EQ(c.lpLabel, p.m_strLabel) << c.bScreen << " " << c.nKind << "/" << c.nParam;
        EXPECT_EQ(c.nMin, p.m_nMin) << c.bScreen << " " << c.nKind << "/" << c.nParam;
        EXPECT_EQ(c.nMax, p.m_nMax) << c.bScreen << " " << c.nKind << "/" << c.nParam;
        EXPECT_EQ(c.nDefault, p.m_nDefault) << c.bScreen << " " << c.nKind << "/" << c.nParam;
    }
}

} // namespace
