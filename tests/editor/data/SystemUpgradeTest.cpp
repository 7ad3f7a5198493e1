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

class cSystemUpgradeTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }

    // A fresh record loaded from the fixture.
    std::unique_ptr<cEdSystem> Load(const cSystemFixture& fix)
    {
        EXPECT_TRUE(fix.Build().WriteTo("SystemUpgrade.dat"));
        std::unique_ptr<cEdSystem> sys(new cEdSystem);
        EXPECT_TRUE(sys->Load("SystemUpgrade.dat")) << "version " << fix.m_nVersion;
        return sys;
    }
    std::unique_ptr<cEdSystem> Load(int nVersion) { return Load(cSystemFixture(nVersion)); }
};

// A field that files older than nBelow lack and get as nRuleValue; a file of
// version nBelow holds it.
struct UPGRADE_EDGE {
    const char* lpName;
    int cEdSystem::*pnField;
    int nBelow;
    int nRuleValue;
};

#define EDGE(field, below, value) { #field, &cEdSystem::field, below, value }

const UPGRADE_EDGE g_UpgradeEdgeTable[] = {
    EDGE(m_bTestFlowsAlways, 113, 0), EDGE(m_bTitleImage, 157, 0),
    EDGE(m_bStoryHighScore, 167, 1), EDGE(m_bStoryTotalScore, 167, 1),
    EDGE(m_bChallengeHighScore, 167, 1), EDGE(m_bChallengeTotalScore, 167, 1),
    EDGE(m_bEvenPitch, 170, 0), EDGE(m_bAllowReplaySave, 184, 1), EDGE(m_bOneUpOnClear, 185, 1),
    EDGE(m_nBitmapFormat, 187, 0), EDGE(m_bStoryResetVars, 188, 1), EDGE(m_bChallengeResetVars, 188, 1),
    EDGE(m_bFreeResetVars, 188, 1), EDGE(m_bMapOnEachDeath, 191, 0), EDGE(m_bShowLivesOnMap, 191, 0),
    EDGE(m_bTestResetVars, 192, 1), EDGE(m_nFont, 205, 60), EDGE(m_bCompat1, 214, 1),
    EDGE(m_bStoryRetry, 224, 0), EDGE(m_bChallengeRetry, 224, 0), EDGE(m_bCompat2, 261, 1),
    EDGE(m_bDeathEffectOnKill, 272, 0), EDGE(m_bInvincibleEffect, 287, 0),
    EDGE(m_nInvincibleEffectSpeed, 515, 16), EDGE(m_bCompat3, 525, 1), EDGE(m_bCompat4, 555, 1),
    EDGE(m_bCompat5, 637, 0), EDGE(m_bCompat6, 669, 1), EDGE(m_nD3DAutoBpp, 670, 0),
    EDGE(m_nDDAutoBpp, 670, 2), EDGE(m_bCompat7, 677, 1), EDGE(m_bCompat8, 695, 1),
    EDGE(m_bCompat9, 696, 1), EDGE(m_bCompat10, 697, 1), EDGE(m_bCompat11, 721, 1),
    EDGE(m_bCompat12, 728, 1), EDGE(m_bCompat13, 733, 1), EDGE(m_bCompat14, 744, 1),
    EDGE(m_bCompat15, 749, 1), EDGE(m_bCompat16, 752, 1), EDGE(m_bStoryMapReturn, 757, 0),
    EDGE(m_bCompat17, 763, 1), EDGE(m_bCompat18, 763, 1), EDGE(m_bCompat19, 768, 1),
    EDGE(m_bCompat20, 773, 1), EDGE(m_bCompat21, 781, 1), EDGE(m_bCompat22, 782, 1),
    EDGE(m_bCompat23, 783, 1), EDGE(m_bCompat24, 793, 1), EDGE(m_bCompat25, 805, 1),
    EDGE(m_bCompat26, 808, 1), EDGE(m_bCompat27, 818, 1), EDGE(m_bCompat28, 818, 1),
    EDGE(m_bCompat29, 819, 1), EDGE(m_bNewGameChoosesFile, 821, 0), EDGE(m_bCompat30, 822, 1),
    EDGE(m_bCompat31, 827, 1), EDGE(m_bCompat32, 831, 1), EDGE(m_bCompat33, 833, 1),
    EDGE(m_bCompat34, 837, 1), EDGE(m_bPauseKey, 838, 1), EDGE(m_bCompat35, 839, 1),
    EDGE(m_bCompat36, 841, 1), EDGE(m_bCompat37, 845, 1), EDGE(m_bCompat38, 845, 1),
    EDGE(m_bCompat39, 845, 1), EDGE(m_bCompat40, 845, 1), EDGE(m_nCharaDrawType, 855, 1),
    EDGE(m_bCompat41, 861, 1), EDGE(m_bCompat42, 875, 1), EDGE(m_bCompat43, 894, 1),
    EDGE(m_bCompat44, 895, 1), EDGE(m_bCompat45, 896, 1), EDGE(m_bCompat46, 897, 1),
    EDGE(m_bCompat47, 904, 1), EDGE(m_bCompat48, 912, 1), EDGE(m_bCompat49, 913, 1),
    EDGE(m_bShowNote, 932, 0), EDGE(m_bOldFileDialog, 943, 1),
};

TEST_F(cSystemUpgradeTest, EachFieldRuleAppliesJustBelowItsThreshold)
{
    for (const UPGRADE_EDGE& e : g_UpgradeEdgeTable) {
        EXPECT_EQ(e.nRuleValue, Load(e.nBelow - 1).get()->*e.pnField) << e.lpName << " at " << e.nBelow - 1;
        EXPECT_EQ(cSystemFixture(0).Stored(e.lpName), Load(e.nBelow).get()->*e.pnField)
            << e.lpName << " at " << e.nBelow;
    }
}

// The rules that hold only within a range of versions, or depend on the version.
struct UPGRADE_RANGE {
    const char* lpName;
    int cEdSystem::*pnField;
    int nVersion;
    int nExpected;
};

#define RANGE(field, version, expected) { #field, &cEdSystem::field, version, expected }
// Expected: what the fixture stores in the field, or in m_bAllowReplaySave.
const int STORED = -1000;
const int REPLAY_SAVE = -1001;

const UPGRADE_RANGE g_UpgradeRangeTable[] = {
    RANGE(m_bCompat5, 616, 1), RANGE(m_bCompat5, 617, 0), RANGE(m_bCompat5, 636, 0),
    RANGE(m_bCompat33, 816, 0), RANGE(m_bCompat33, 817, 1), RANGE(m_bCompat33, 830, 1),
    RANGE(m_bCompat33, 832, 1), RANGE(m_bCompat43, 821, 0), RANGE(m_bCompat43, 822, 1),
    RANGE(m_bCompat43, 830, 1), RANGE(m_bCompat43, 891, 1), RANGE(m_bCompat43, 893, 1),
    RANGE(m_bCompat45, 830, 0), RANGE(m_bCompat45, 889, 0), RANGE(m_bCompat45, 890, 1),
    RANGE(m_bCompat45, 891, 1), RANGE(m_bCompat45, 895, 1), RANGE(m_bCompat40, 655, 0),
    RANGE(m_bCompat40, 656, 1), RANGE(m_bCompat40, 844, 1),
    // Files before 289 animate at 256 colours when their bitmaps are 8-bit.
    RANGE(m_bColourAnim256, 186, 1), RANGE(m_bColourAnim256, 288, 0), RANGE(m_bColourAnim256, 289, STORED),
    // The manual replay save follows the replay save of older files.
    RANGE(m_bAllowManualReplaySave, 183, 1), RANGE(m_bAllowManualReplaySave, 942, REPLAY_SAVE),
    RANGE(m_bAllowManualReplaySave, 943, STORED),
    // Fields without a rule keep their defaults.
    RANGE(m_nReplayNameStyle, 932, 0), RANGE(m_bAutoSaveEachStage, 914, 0), RANGE(m_bFreeStageToTitle, 879, 0),
    RANGE(m_nOneUpScore, 100, STORED),
};

TEST_F(cSystemUpgradeTest, RangeRulesHoldOnlyInsideTheirVersions)
{
    for (const UPGRADE_RANGE& r : g_UpgradeRangeTable) {
        cSystemFixture fix(r.nVersion);
        int nExpected = r.nExpected == STORED        ? fix.Stored(r.lpName)
                        : r.nExpected == REPLAY_SAVE ? fix.Value("AllowReplaySave")
                                                     : r.nExpected;
        EXPECT_EQ(nExpected, Load(fix).get()->*r.pnField) << r.lpName << " at " << r.nVersion;
    }
}

TEST_F(cSystemUpgradeTest, FilesBefore289TakeTheColourAnimationFromTheBitmapFormat)
{
    cSystemFixture fix(288);
    fix.m_Values["BitmapFormat"] = 0;
    EXPECT_EQ(1, Load(fix)->m_bColourAnim256);
}

TEST_F(cSystemUpgradeTest, TransparentColourOfFilesBefore187IsGreen)
{
    auto old = Load(186);
    EXPECT_EQ(0, old->m_byTransparentR);
    EXPECT_EQ(177, old->m_byTransparentG);
    EXPECT_EQ(0, old->m_byTransparentB);
    auto held = Load(187);
    EXPECT_EQ(cSystemFixture(187).Value("TransparentG"), held->m_byTransparentG);
    EXPECT_EQ(cSystemFixture(187).Value("TransparentB"), held->m_byTransparentB);
}

TEST_F(cSystemUpgradeTest, ScratchNumberOfFiles221To259IsDropped)
{
    for (int v : { 220, 221, 259, 260 }) {
        cSystemFixture fix(v);
        fix.m_Values["Compat1"] = 1;
        fix.m_Values["Scratch"] = 555;
        fix.m_strTitle = "After";
        auto sys = Load(fix);
        // What follows the slot still lands in its own place.
        EXPECT_EQ(1, sys->m_bCompat1) << v;
        EXPECT_STREQ("After", sys->m_strTitle.c_str()) << v;
    }
}

// The term table of a file of 168, as it stood before the insertions of the
// later versions.
const char* const g_Terms168[] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間",
    "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる", "タイトルへ戻る", "やっぱりやめる",
    "しゅうりょう", "つづける", "リトライ", "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る",
    "スペースキーで終了", "F3キーでランキングへ登録",
};

TEST_F(cSystemUpgradeTest, TermsOf168BecomeTheDefaultTermTable)
{
    cSystemFixture fix(168);
    fix.m_Terms.assign(std::begin(g_Terms168), std::end(g_Terms168));
    fix.m_MapMenu = { { 1, "セーブ" }, { 1, "もどる" }, { 1, "タイトルへ" } };
    auto sys = Load(fix);
    ASSERT_EQ(39u, sys->m_vstrTerms.size());
    for (int i = 0; i < 39; i++) {
        EXPECT_STREQ(GetDefaultTerm(i), sys->m_vstrTerms[i].c_str()) << i;
    }
    EXPECT_STREQ("オートセーブＯＮ", sys->m_vstrTerms[14].c_str());
    EXPECT_STREQ("オートセーブＯＦＦ", sys->m_vstrTerms[15].c_str());
    ASSERT_EQ(4u, sys->m_vMapMenu.size());
    const char* const lpMap[] = { "セーブ", "オートセーブ", "もどる", "タイトルへ" };
    for (int i = 0; i < 4; i++) {
        EXPECT_STREQ(lpMap[i], sys->m_vMapMenu[i].m_strLabel.c_str()) << i;
        EXPECT_EQ(1, sys->m_vMapMenu[i].m_bShown) << i;
    }
}

// Which numbered terms of the fixture ("T0".."T38") each version keeps where,
// and which texts the rules put in between.
struct TERM_CASE {
    int nVersion;
    int nIndex;
    const char* lpExpected;
};

const TERM_CASE g_TermCaseTable[] = {
    { 169, 8, "残りHP" }, { 169, 9, "残りSP" }, { 169, 10, "T8" }, { 181, 8, "T8" },
    { 192, 22, "マップへ戻る" }, { 192, 23, "次のリプレイへ" }, { 192, 26, "リトライ" }, { 192, 27, "マップへ戻る" },
    { 192, 28, "T22" }, { 193, 22, "マップへ戻る" }, { 193, 26, "T22" }, { 193, 27, "T23" },
    { 755, 22, "マップへ戻る" }, { 755, 23, "次のリプレイへ" }, { 755, 26, "T22" }, { 756, 22, "T22" },
    { 931, 23, "次のリプレイへ" }, { 931, 24, "前のリプレイへ" }, { 931, 26, "T23" }, { 932, 23, "T23" }, { 932, 25, "リプレイの選択へ" },
    { 942, 25, "リプレイの選択へ" }, { 942, 26, "T25" }, { 942, 32, "Cキー：ソートの切り替え" },
    { 942, 38, "ファイル名順↑" }, { 943, 25, "T25" }, { 943, 32, "T32" },
};

TEST_F(cSystemUpgradeTest, TermInsertionsOnBothSidesOfTheirThresholds)
{
    for (const TERM_CASE& c : g_TermCaseTable) {
        auto sys = Load(c.nVersion);
        ASSERT_EQ(39u, sys->m_vstrTerms.size());
        EXPECT_STREQ(c.lpExpected, sys->m_vstrTerms[c.nIndex].c_str()) << c.nVersion << " [" << c.nIndex << "]";
    }
}

TEST_F(cSystemUpgradeTest, OptionMenuOf931GainsTheReplayAndGamepadEntries)
{
    cSystemFixture fix(931);
    fix.m_OptionMenu = { { 1, "カラー" }, { 1, "BGM" }, { 1, "SE" }, { 1, "ランキング登録" },
                         { 1, "ランキング登録名" }, { 1, "もどる" } };
    auto sys = Load(fix);
    const SYSFIX_CMD expected[10] = { { 1, "カラー" }, { 1, "ゲームパッド" }, { 1, "BGM" }, { 1, "SE" },
                                      { 1, "ランキング登録" }, { 1, "ランキング登録名" }, { 0, "リプレイ自動保存" },
                                      { 0, "リプレイ再生順" }, { 0, "リプレイのメッセージ自動進行秒数" },
                                      { 1, "もどる" } };
    ASSERT_EQ(10u, sys->m_vOptionMenu.size());
    for (int i = 0; i < 10; i++) {
        EXPECT_STREQ(expected[i].strLabel.c_str(), sys->m_vOptionMenu[i].m_strLabel.c_str()) << i;
        EXPECT_EQ(expected[i].nShown, sys->m_vOptionMenu[i].m_bShown) << i;
    }
}

TEST_F(cSystemUpgradeTest, OptionMenuThresholds)
{
    EXPECT_STREQ("O5", Load(932)->m_vOptionMenu[6].m_strLabel.c_str());
    EXPECT_STREQ("O6", Load(934)->m_vOptionMenu[7].m_strLabel.c_str());
    EXPECT_STREQ("リプレイのメッセージ自動進行秒数", Load(933)->m_vOptionMenu[8].m_strLabel.c_str());
    EXPECT_STREQ("ゲームパッド", Load(951)->m_vOptionMenu[1].m_strLabel.c_str());
    EXPECT_STREQ("O1", Load(952)->m_vOptionMenu[1].m_strLabel.c_str());
    EXPECT_STREQ("M1", Load(169)->m_vMapMenu[1].m_strLabel.c_str());
}

TEST_F(cSystemUpgradeTest, StockInsertionsAndResetFlags)
{
    // The fixture stores 2 in every stock entry and 3 in every reset flag.
    std::vector<BYTE> v167(25, 2);
    v167[9] = 0;  // inserted for 210
    v167[15] = 0; // inserted at 14 for 201, moved up by the insertion at 9
    v167[18] = 1; // inserted at 16 for 168, moved up by both later insertions
    auto sys = Load(167);
    EXPECT_EQ(v167, Plain(sys->m_bbStock));
    // From 168 the entry of 16 is stored, from 201 that of 14, from 210 that of 9.
    std::vector<BYTE> v168(25, 2);
    v168[9] = 0;
    v168[15] = 0;
    EXPECT_EQ(v168, Plain(Load(168)->m_bbStock));
    EXPECT_EQ(v168, Plain(Load(200)->m_bbStock));
    std::vector<BYTE> v201(25, 2);
    v201[9] = 0;
    EXPECT_EQ(v201, Plain(Load(201)->m_bbStock));
    EXPECT_EQ(v201, Plain(Load(209)->m_bbStock));
    EXPECT_EQ(std::vector<BYTE>(25, 2), Plain(Load(210)->m_bbStock));
    EXPECT_EQ(std::vector<BYTE>(25, 0), Plain(Load(500)->m_bbStockReset));
    EXPECT_EQ(std::vector<BYTE>(25, 3), Plain(Load(501)->m_bbStockReset));
}

TEST_F(cSystemUpgradeTest, IniOptionTableOfOldFilesIsBroughtToElevenEntries)
{
    cSystemFixture fix(285);
    fix.m_Ini = { { 0, "WindowMode", 1, "" }, { 0, "Bpp", 16, "" }, { 0, "VSync", 5, "" },
                  { 0, "ShowFps", 0, "" }, { 1, "FreeStage", 0, "a.stg4" } };
    auto sys = Load(fix);
    const SYSFIX_INI expected[11] = {
        { 0, "Direct3D", 1, "" }, { 0, "WindowMode", 1, "" }, { 0, "Bpp", 16, "" }, { 0, "VSync", 2, "" },
        { 0, "D3D_FontCache", 0, "" }, { 0, "DD_FontCache", 1, "" }, { 0, "DD_VideoStretch", 0, "" },
        { 0, "ShowFps", 0, "" }, { 1, "FreeStage", 0, "a.stg4" }, { 0, "English", 0, "" },
        { 0, "Midi_DirectMusic", 1, "" },
    };
    ASSERT_EQ(11u, sys->m_vIniOptions.size());
    for (int i = 0; i < 11; i++) {
        const cIniOption& o = sys->m_vIniOptions[i];
        EXPECT_EQ(expected[i].nKind, o.m_nKind) << i;
        EXPECT_STREQ(expected[i].strKey.c_str(), o.m_strKey.c_str()) << i;
        EXPECT_EQ(expected[i].nValue, o.m_nValue) << i;
        EXPECT_STREQ(expected[i].strText.c_str(), o.m_strText.c_str()) << i;
    }
}

TEST_F(cSystemUpgradeTest, IniOptionInsertsOf566To568AndTheLaterSets)
{
    // The fixture's entries are K0..K10 with values 20..30.
    struct { int nVersion; int nIndex; const char* lpKey; int nValue; } cases[] = {
        { 286, 0, "K0", 20 },
        { 285, 0, "Direct3D", 1 }, { 285, 3, "K2", 2 },
        { 566, 4, "D3D_FontCache", 0 }, { 566, 5, "DD_FontCache", 1 }, { 566, 6, "DD_VideoStretch", 0 },
        { 566, 7, "K4", 24 },
        { 567, 4, "D3D_FontCache", 0 }, { 567, 5, "DD_FontCache", 1 }, { 567, 6, "K4", 24 },
        { 568, 4, "K4", 24 }, { 568, 6, "K6", 26 },
        { 671, 9, "English", 0 }, { 672, 9, "K9", 29 },
        { 841, 10, "Midi_DirectMusic", 1 }, { 842, 10, "K10", 30 },
    };
    for (auto& c : cases) {
        auto sys = Load(c.nVersion);
        EXPECT_STREQ(c.lpKey, sys->m_vIniOptions[c.nIndex].m_strKey.c_str()) << c.nVersion << " [" << c.nIndex << "]";
        EXPECT_EQ(c.nValue, sys->m_vIniOptions[c.nIndex].m_nValue) << c.nVersion << " [" << c.nIndex << "]";
    }
}

TEST_F(cSystemUpgradeTest, VSyncBelowThreeIsKeptFor285)
{
    cSystemFixture fix(285);
    fix.m_Ini[2].nValue = 1;
    EXPECT_EQ(1, Load(fix)->m_vIniOptions[3].m_nValue);
}

TEST_F(cSystemUpgradeTest, MusicOfReplayAndOptionScreensBefore942)
{
    cSystemFixture fix(941);
    fix.m_Bgm = { 1, 2, 3, 4 };
    fix.m_BgmLoop = { 1, 0, 1, 0 };
    auto sys = Load(fix);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4, 4, 4 }), Plain(sys->m_nnBgm));
    EXPECT_EQ((std::vector<BYTE>{ 1, 0, 1, 0, 0, 0 }),
              Plain(sys->m_bbBgmLoop));
    auto cur = Load(942);
    EXPECT_EQ((std::vector<int>{ 0, 1, 2, 3, 4, 5 }), Plain(cur->m_nnBgm));
    // Before 202 every screen loops.
    auto old = Load(201);
    EXPECT_EQ((std::vector<BYTE>{ 1, 1, 1, 1, 1, 1 }),
              Plain(old->m_bbBgmLoop));
    // From 202 the loop flags are stored; before 942 screens 4 and 5 take screen 3's.
    auto with = Load(202);
    EXPECT_EQ((std::vector<BYTE>{ 0, 1, 0, 1, 1, 1 }),
              Plain(with->m_bbBgmLoop));
}

TEST_F(cSystemUpgradeTest, ModeListsOfOldFiles)
{
    // Before 191: infinite lives only in test play; before 181: no HP and SP ranking.
    auto v180 = Load(180);
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 1 }),
              Plain(v180->m_nnInfiniteLives));
    // The rankings are stored only from 186: the defaults lose their HP and SP flags.
    for (int m = 0; m < 4; m++) {
        const cModeRanking& r = v180->m_vModeRankings[m];
        ASSERT_EQ(5u, r.m_bbItems.size());
        std::vector<BYTE> expected = m < 3 ? std::vector<BYTE>{ 1, 1, 1, 0, 0 } : std::vector<BYTE>(5, 0);
        EXPECT_EQ(expected, Plain(r.m_bbItems)) << m;
    }
    auto v181 = Load(181);
    EXPECT_EQ(std::vector<BYTE>(5, 1), Plain(v181->m_vModeRankings[0].m_bbItems));
    auto v190 = Load(190);
    EXPECT_EQ(1, v190->m_vModeRankings[1].m_bOn);
    EXPECT_EQ((std::vector<BYTE>{ 1, 0, 1, 0, 1 }),
              Plain(v190->m_vModeRankings[1].m_bbItems));
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 1 }),
              Plain(v190->m_nnInfiniteLives));
    auto v191 = Load(191);
    EXPECT_EQ((std::vector<int>{ 0, 1, 0, 1 }),
              Plain(v191->m_nnInfiniteLives));
    // Whatever count a file holds, every mode keeps its five flags.
    cSystemFixture fix(186);
    fix.m_Rankings[0].items = { 1, 1, 1 };
    auto short186 = Load(fix);
    ASSERT_EQ(5u, short186->m_vModeRankings[0].m_bbItems.size());
    EXPECT_EQ(0, short186->m_vModeRankings[0].m_bbItems[4]);
}

TEST_F(cSystemUpgradeTest, StatusItemsBefore587And204)
{
    auto v586 = Load(586);
    EXPECT_EQ(33, v586->m_vStatusItems[2].m_nWarnValue);
    EXPECT_EQ(1, v586->m_vStatusItems[3].m_nWarnUnit);
    EXPECT_EQ(0, v586->m_vStatusItems[1].m_nWarnValue);
    auto v587 = Load(587);
    EXPECT_EQ(12, v587->m_vStatusItems[2].m_nWarnValue);
    EXPECT_EQ(0, v587->m_vStatusItems[3].m_nWarnUnit);
    EXPECT_EQ(1, Load(203)->m_vStatusItems[0].m_bShowValue);
    EXPECT_EQ(0, Load(204)->m_vStatusItems[0].m_bShowValue);
}

TEST_F(cSystemUpgradeTest, NoteOfFilesBefore932IsTheDefault)
{
    EXPECT_STREQ(g_lpDefaultSystemNote, Load(931)->m_strNote.c_str());
    EXPECT_STREQ("Note", Load(932)->m_strNote.c_str());
}

TEST_F(cSystemUpgradeTest, ListsMissingFromOldFilesKeepTheirDefaults)
{
    auto sys = Load(673);
    cEdSystem def;
    for (int i = 0; i < 4; i++) {
        EXPECT_STREQ(def.m_vstrRankingModes[i].c_str(), sys->m_vstrRankingModes[i].c_str());
    }
    EXPECT_STREQ("R0", Load(674)->m_vstrRankingModes[0].c_str());
    EXPECT_STREQ("自動保存しない", Load(960)->m_vstrReplaySaveModes[0].c_str());
    EXPECT_STREQ("ソート順", Load(960)->m_vstrReplayOrders[0].c_str());
    EXPECT_STREQ("P0", Load(961)->m_vstrReplaySaveModes[0].c_str());
    EXPECT_STREQ("Q2", Load(961)->m_vstrReplayOrders[2].c_str());
}

} // namespace
