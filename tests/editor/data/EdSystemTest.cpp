#include "framework/Base.h"
#include "editor/data/EdSystem.h"
#include "tests/support/SystemFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

template <class T>
std::vector<T> Plain(const cVector<T>& v)
{
    return std::vector<T>(v.begin(), v.end());
}

int g_nTestBgmCount = 0;
int GetTestBgmCount() { return g_nTestBgmCount; }

class cEdSystemTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override
    {
        cEdSystem::SetBgmCountSource(nullptr);
        ResetFrameworkState();
    }
    std::unique_ptr<cEdSystem> Load(const cSystemFixture& fix, BOOL bExpectOk = TRUE)
    {
        EXPECT_TRUE(fix.Build().WriteTo("EdSystem.dat"));
        std::unique_ptr<cEdSystem> sys(new cEdSystem);
        EXPECT_EQ(bExpectOk, sys->Load("EdSystem.dat"));
        return sys;
    }
};

struct FIELD_DEFAULT {
    const char* lpName;
    int cEdSystem::*pnField;
    int nDefault;
};
#define DEF(field, value) { #field, &cEdSystem::field, value }

const FIELD_DEFAULT g_FieldDefaultTable[] = {
    DEF(m_bOneUpOnClear, 0), DEF(m_nOneUpScore, 100), DEF(m_bPauseKey, 0), DEF(m_bHideObjectsOnPause, 1),
    DEF(m_bSymbolImages, 0), DEF(m_nFont, 60), DEF(m_bEvenPitch, 0), DEF(m_bTestFlowsAlways, 0),
    DEF(m_nCharaDrawType, 0), DEF(m_bAllowReplaySave, 1), DEF(m_bAllowManualReplaySave, 0),
    DEF(m_nReplayNameStyle, 0), DEF(m_bOldFileDialog, 0), DEF(m_bTitleImage, 1), DEF(m_bNewGameChoosesFile, 1),
    DEF(m_bShowNote, 1), DEF(m_bShareLives, 1), DEF(m_bMapOnEachDeath, 1), DEF(m_bShowLivesOnMap, 1),
    DEF(m_bAutoSaveEachStage, 0), DEF(m_nChallengeWorlds, 40), DEF(m_bAllWorldsOpen, 1),
    DEF(m_bStoryHighScore, 1), DEF(m_bStoryTotalScore, 1), DEF(m_bStoryResetVars, 1), DEF(m_bStoryRetry, 1),
    DEF(m_bChallengeHighScore, 1), DEF(m_bChallengeTotalScore, 1), DEF(m_bChallengeResetVars, 1),
    DEF(m_bChallengeRetry, 1), DEF(m_bFreeResetVars, 1), DEF(m_bTestResetVars, 0), DEF(m_nBitmapFormat, 0),
    DEF(m_bCompat1, 0), DEF(m_bCompat2, 0), DEF(m_bDeathEffectOnKill, 0), DEF(m_bInvincibleEffect, 0),
    DEF(m_nInvincibleEffectSpeed, 16), DEF(m_bColourAnim256, 0), DEF(m_bStoryMapReturn, 1),
    DEF(m_bCompat3, 0), DEF(m_bCompat9, 0), DEF(m_bCompat33, 0), DEF(m_bCompat49, 0),
    DEF(m_nD3DAutoBpp, 0), DEF(m_nDDAutoBpp, 2), DEF(m_bFreeStageToTitle, 0),
};

TEST_F(cEdSystemTest, NewRecordHasTheDefaultFields)
{
    cEdSystem sys;
    for (const FIELD_DEFAULT& d : g_FieldDefaultTable) {
        EXPECT_EQ(d.nDefault, sys.*d.pnField) << d.lpName;
    }
    EXPECT_EQ(0, sys.m_byTransparentR);
    EXPECT_EQ(0, sys.m_byTransparentG);
    EXPECT_EQ(0, sys.m_byTransparentB);
    EXPECT_STREQ("", sys.m_strTitle.c_str());
    EXPECT_EQ(0, strncmp(sys.m_strNote.c_str(), "「手動登録」によるランキング登録は", 20));
    EXPECT_NE(nullptr, strstr(sys.m_strNote.c_str(), "保存できます。\r\nF1キー:現在"));
    EXPECT_NE(nullptr, strstr(sys.m_strNote.c_str(), "「_CLEAR_」となっているリプレイのみが再生対象となります。"));
}

TEST_F(cEdSystemTest, NewRecordHasTheDefaultLists)
{
    cEdSystem sys;
    std::vector<BYTE> stock(25, 0);
    for (int i : { 0, 1, 13, 14, 16, 17, 19, 20, 21 }) stock[i] = 1;
    EXPECT_EQ(stock, Plain(sys.m_bbStock));
    std::vector<BYTE> reset(25, 0);
    reset[11] = reset[12] = 1;
    EXPECT_EQ(reset, Plain(sys.m_bbStockReset));
    EXPECT_EQ((std::vector<int>{ 5, 5, 5, 99 }), Plain(sys.m_nnLives));
    EXPECT_EQ((std::vector<int>{ 1, 1, 1, 1 }), Plain(sys.m_nnInfiniteLives));
    ASSERT_EQ(4u, sys.m_vModeRankings.size());
    for (int m = 0; m < 4; m++) {
        EXPECT_EQ(m < 3 ? 1 : 0, sys.m_vModeRankings[m].m_bOn) << m;
        EXPECT_EQ(std::vector<BYTE>(5, m < 3 ? 1 : 0), Plain(sys.m_vModeRankings[m].m_bbItems)) << m;
    }
    EXPECT_EQ(std::vector<int>(6, 0), Plain(sys.m_nnBgm));
    EXPECT_EQ(std::vector<BYTE>(6, 1), Plain(sys.m_bbBgmLoop));
    ASSERT_EQ(17u, sys.m_vstrSounds.size());
    for (auto& s : sys.m_vstrSounds) EXPECT_TRUE(s.empty());
    ASSERT_EQ(5u, sys.m_vStatusItems.size());
    const int digits[5] = { 4, 3, 0, 0, 2 };
    const char* labels[5] = { "スコア", "スコア", "HP", "SP", "人" };
    for (int i = 0; i < 5; i++) {
        const cStatusItem& it = sys.m_vStatusItems[i];
        EXPECT_EQ(1, it.m_bShown);
        EXPECT_EQ(1, it.m_bSymbol);
        EXPECT_EQ(digits[i], it.m_nDigits) << i;
        EXPECT_EQ(0, it.m_bShowValue + it.m_nWarnValue + it.m_nWarnUnit) << i;
        EXPECT_STREQ(labels[i], it.m_strLabel.c_str()) << i;
    }
    ASSERT_EQ(11u, sys.m_vIniOptions.size());
    EXPECT_STREQ("Midi_DirectMusic", sys.m_vIniOptions[10].m_strKey.c_str());
}

const char* const g_ExpectedTerms[39] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間",
    "残りHP", "残りSP", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる", "オートセーブＯＮ",
    "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！", "タイトルへ戻る", "やっぱりやめる",
    "しゅうりょう", "つづける", "リトライ", "マップへ戻る", "次のリプレイへ", "前のリプレイへ", "リプレイの選択へ",
    "リトライ", "マップへ戻る", "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
    "F3キーでランキングへ登録", "Cキー：ソートの切り替え", "Vキー：エクスプローラーで開く",
    "Aキー：ファイル情報の更新", "更新日時順↓（推奨）", "更新日時順↑", "ファイル名順↓", "ファイル名順↑",
};

void ExpectTexts(const std::vector<const char*>& expected, const cVector<cString>& v)
{
    ASSERT_EQ(expected.size(), v.size());
    for (size_t i = 0; i < v.size(); i++) EXPECT_STREQ(expected[i], v[i].c_str()) << i;
}

void ExpectMenu(const std::vector<const char*>& expected, const cVector<cCmd>& v)
{
    ASSERT_EQ(expected.size(), v.size());
    for (size_t i = 0; i < v.size(); i++) {
        EXPECT_STREQ(expected[i], v[i].m_strLabel.c_str()) << i;
        EXPECT_EQ(1, v[i].m_bShown) << i;
    }
}

TEST_F(cEdSystemTest, NewRecordHasTheDefaultTextsAndMenus)
{
    cEdSystem sys;
    ExpectTexts(std::vector<const char*>(std::begin(g_ExpectedTerms), std::end(g_ExpectedTerms)), sys.m_vstrTerms);
    ExpectMenu({ "はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう" },
               sys.m_vTitleMenu);
    ExpectMenu({ "セーブ", "オートセーブ", "もどる", "タイトルへ" }, sys.m_vMapMenu);
    ExpectMenu({ "カラー", "ゲームパッド", "BGM", "SE", "ランキング登録", "ランキング登録名", "リプレイ自動保存",
                 "リプレイ再生順", "リプレイのメッセージ自動進行秒数", "もどる" },
               sys.m_vOptionMenu);
    ExpectTexts({ "手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）", "自動登録（登録名固定）" },
                sys.m_vstrRankingModes);
    ExpectTexts({ "自動保存しない", "ステージクリア時のみ", "全て保存" }, sys.m_vstrReplaySaveModes);
    ExpectTexts({ "ソート順", "ソート順＆ステージクリアのみ", "同じリプレイをリピート" }, sys.m_vstrReplayOrders);
}

TEST_F(cEdSystemTest, ValueTablesEndWithAnEmptyText)
{
    EXPECT_STREQ("System", g_FontNameTable[0]);
    EXPECT_STREQ("ＭＳ Ｐゴシック", g_FontNameTable[60]);
    EXPECT_STREQ("HG丸ｺﾞｼｯｸM-PRO", g_FontNameTable[89]);
    EXPECT_STREQ("Sydnie", g_FontNameTable[121]);
    EXPECT_STREQ("", g_FontNameTable[122]);
    EXPECT_STREQ("互換性重視", g_CharaDrawTypeTable[1]);
    EXPECT_STREQ("", g_CharaDrawTypeTable[2]);
    EXPECT_STREQ("", g_ReplayNameTable[2]);
    EXPECT_STREQ("1677万色(24bit) カラーパレットなし", g_BitmapFormatTable[1]);
    EXPECT_STREQ("", g_D3DDepthTable[2]);
    EXPECT_STREQ("8bit(256色)", g_DDDepthTable[2]);
    EXPECT_STREQ("", g_DDDepthTable[3]);
}

TEST_F(cEdSystemTest, TermLengthLimitsByIndex)
{
    struct { int nIndex; int nLimit; } cases[] = {
        { 0, 8 }, { 9, 8 }, { 10, 12 }, { 15, 12 }, { 16, 24 }, { 17, 12 }, { 27, 12 },
        { 28, 16 }, { 34, 16 }, { 35, 10 }, { 38, 10 }, { 39, 0 }, { -1, 0 },
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.nLimit, GetTermLengthLimit(c.nIndex)) << c.nIndex;
    }
}

TEST_F(cEdSystemTest, MusicOutsideTheBgmListReadsAndWritesAsZero)
{
    g_nTestBgmCount = 3;
    cEdSystem::SetBgmCountSource(GetTestBgmCount);
    cSystemFixture fix(962);
    fix.m_Bgm = { 0, 2, 3, -1, 1, 2 };
    auto sys = Load(fix);
    EXPECT_EQ((std::vector<int>{ 0, 2, 0, 0, 1, 2 }), Plain(sys->m_nnBgm));
    sys->m_nnBgm[5] = 3;
    CreateDirectoryA("data", nullptr);
    ASSERT_TRUE(sys->Save(FALSE));
    cEdSystem back;
    ASSERT_TRUE(back.Load("data\\System.dat"));
    EXPECT_EQ(0, back.m_nnBgm[5]);
}

TEST_F(cEdSystemTest, EveryListHasItsFixedLengthWhateverTheFileHeld)
{
    cSystemFixture fix(962);
    fix.m_Terms = { "a", "b", "c" };
    fix.m_TitleMenu = cSystemFixture::Menu("X", 9);
    fix.m_Ini.resize(5);
    fix.m_Bgm = { 1, 1 };
    fix.m_Lives = { 9, 9, 9, 9, 9, 9 };
    fix.m_Status.resize(2);
    fix.m_Rankings = { { 1, { 0, 0 } } };
    fix.m_Sounds.clear();
    fix.m_ReplayOrders = { "z" };
    auto sys = Load(fix);
    cEdSystem def;
    ASSERT_EQ(39u, sys->m_vstrTerms.size());
    EXPECT_STREQ("c", sys->m_vstrTerms[2].c_str());
    EXPECT_STREQ(g_ExpectedTerms[3], sys->m_vstrTerms[3].c_str());
    EXPECT_STREQ(g_ExpectedTerms[38], sys->m_vstrTerms[38].c_str());
    ASSERT_EQ(7u, sys->m_vTitleMenu.size());
    EXPECT_STREQ("X6", sys->m_vTitleMenu[6].m_strLabel.c_str());
    ASSERT_EQ(11u, sys->m_vIniOptions.size());
    EXPECT_STREQ("K4", sys->m_vIniOptions[4].m_strKey.c_str());
    EXPECT_STREQ("DD_VideoStretch", sys->m_vIniOptions[6].m_strKey.c_str());
    EXPECT_EQ((std::vector<int>{ 1, 1, 0, 0, 0, 0 }), Plain(sys->m_nnBgm));
    EXPECT_EQ((std::vector<int>{ 9, 9, 9, 9 }), Plain(sys->m_nnLives));
    ASSERT_EQ(5u, sys->m_vStatusItems.size());
    EXPECT_STREQ("人", sys->m_vStatusItems[4].m_strLabel.c_str());
    ASSERT_EQ(4u, sys->m_vModeRankings.size());
    EXPECT_EQ(std::vector<BYTE>(5, 0), Plain(sys->m_vModeRankings[0].m_bbItems));
    EXPECT_EQ(1, sys->m_vModeRankings[1].m_bOn);
    EXPECT_EQ(17u, sys->m_vstrSounds.size());
    ExpectTexts({ "z", "ソート順＆ステージクリアのみ", "同じリプレイをリピート" }, sys->m_vstrReplayOrders);
}

TEST_F(cEdSystemTest, ByteAndIntListsOfCountZeroKeepTheirValues)
{
    cSystemFixture fix(962);
    fix.m_Stock.clear();
    fix.m_Lives.clear();
    fix.m_BgmLoop.clear();
    auto sys = Load(fix);
    cEdSystem def;
    EXPECT_EQ(Plain(def.m_bbStock), Plain(sys->m_bbStock));
    EXPECT_EQ(Plain(def.m_nnLives), Plain(sys->m_nnLives));
    EXPECT_EQ(Plain(def.m_bbBgmLoop), Plain(sys->m_bbBgmLoop));
    // The lists after them are read from their own places.
    EXPECT_EQ((std::vector<int>{ 0, 1, 0, 1 }), Plain(sys->m_nnInfiniteLives));
}

TEST_F(cEdSystemTest, TestPlayEntriesSurviveALoadAndSave)
{
    cSystemFixture fix(962);
    fix.m_Lives[3] = 42;
    fix.m_InfiniteLives[3] = 0;
    fix.m_Rankings[3] = { 1, { 1, 1, 0, 0, 1 } };
    auto sys = Load(fix);
    CreateDirectoryA("data", nullptr);
    ASSERT_TRUE(sys->Save(FALSE));
    cEdSystem back;
    ASSERT_TRUE(back.Load("data\\System.dat"));
    EXPECT_EQ(42, back.m_nnLives[3]);
    EXPECT_EQ(0, back.m_nnInfiniteLives[3]);
    EXPECT_EQ(1, back.m_vModeRankings[3].m_bOn);
    EXPECT_EQ((std::vector<BYTE>{ 1, 1, 0, 0, 1 }), Plain(back.m_vModeRankings[3].m_bbItems));
}

TEST_F(cEdSystemTest, CopyKeepsEveryFieldAndList)
{
    cSystemFixture fix(962);
    auto sys = Load(fix);
    cEdSystem copy(*sys);
    cEdSystem assigned;
    assigned = *sys;
    for (cEdSystem* p : { &copy, &assigned }) {
        EXPECT_TRUE(cRecord::IsEqual(*sys, *p));
        EXPECT_EQ(fix.Value("Compat49"), p->m_bCompat49);
        EXPECT_STREQ("T38", p->m_vstrTerms[38].c_str());
        EXPECT_STREQ("K10", p->m_vIniOptions[10].m_strKey.c_str());
    }
}

} // namespace
