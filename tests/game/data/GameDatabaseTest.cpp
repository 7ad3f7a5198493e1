#include "framework/Base.h"
#include "game/data/GameDatabase.h"
#include "framework/DataFile.h"
#include "game/data/GameRules.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

struct ROW {
    int nValue, nDuration, nFlag;
    bool operator==(const ROW& o) const { return nValue == o.nValue && nDuration == o.nDuration && nFlag == o.nFlag; }
};

std::vector<ROW> Rows(const cAnimPatternRows& rows)
{
    std::vector<ROW> v;
    for (const cAnimPatternRow& r : rows) {
        v.push_back({ r.m_nValue, r.m_nDuration, r.m_nFlag });
    }
    return v;
}

void PrintTo(const ROW& r, std::ostream* os)
{
    *os << "{" << r.nValue << "," << r.nDuration << "," << r.nFlag << "}";
}

class cGameDatabaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        UseGameDataRules();
        PrepareProjectFolders();
        ClearGameDatabase();
    }
    static void ClearGameDatabase()
    {
        g_Database.SetDefaults();
        g_vCharaEffectsWork.clear();
        g_vScrEffectsWork.clear();
        g_AnimePatternTable.clear();
        g_EffectPatternTable.clear();
        g_vCharaEffectRuns.clear();
        g_vCharaEffectWorkRuns.clear();
        g_vScrEffectRuns.clear();
        g_vScrEffectWorkRuns.clear();
    }
    void TearDown() override
    {
        ClearGameDatabase();
        ResetGameDataState();
    }

    // The ten files as the editor writes them, every list's entry 1 named by
    // its file number and its length 3 + file number.
    static void SaveEditorDatabase()
    {
        SetDataVersion(DATA_VERSION, 0);
        cEdDatabase db;
        db.m_vAnimeSets.resize(3);
        db.m_vAnimes.resize(4);
        db.m_vBmpCharaExcs.resize(5);
        db.m_vSwordTypes.resize(6);
        db.m_vEffects.resize(7);
        db.m_vCharaEffects.resize(8);
        db.m_vScrEffects.resize(9);
        db.m_vPictures.resize(10);
        db.m_vSounds.resize(11);
        db.m_vBgms.resize(12);
        db.m_vCharaEffects[0].m_nKind = 3;
        db.m_vPictures[1].m_strName = "line1\r\nline2";
        db.m_vSounds[1].m_strName = "sound";
        ASSERT_TRUE(db.SaveFiles(0));
        SetDataVersion(DATA_VERSION, TRUE);
    }

    static std::vector<size_t> Sizes(cEdDatabase& db)
    {
        return { db.m_vAnimeSets.size(), db.m_vAnimes.size(), db.m_vBmpCharaExcs.size(), db.m_vSwordTypes.size(),
                 db.m_vEffects.size(), db.m_vCharaEffects.size(), db.m_vScrEffects.size(), db.m_vPictures.size(),
                 db.m_vSounds.size(), db.m_vBgms.size() };
    }
};

TEST_F(cGameDatabaseTest, EditorFilesLoadWithTablesBuilt)
{
    SaveEditorDatabase();
    ASSERT_TRUE(LoadGameDatabase());
    EXPECT_EQ((std::vector<size_t>{ 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }), Sizes(g_Database));
    EXPECT_EQ("line1\nline2", g_Database.m_vPictures[1].m_strName) << "carriage returns stripped";
    EXPECT_EQ("sound", g_Database.m_vSounds[1].m_strName);
    EXPECT_EQ(0, g_Database.m_vCharaEffects[0].m_nKind) << "entry 0 is the no-effect entry";

    EXPECT_EQ(4u, g_AnimePatternTable.size());
    EXPECT_EQ(7u, g_EffectPatternTable.size());
    ASSERT_EQ(8u, g_vCharaEffectRuns.size());
    ASSERT_EQ(8u, g_vCharaEffectWorkRuns.size());
    ASSERT_EQ(9u, g_vScrEffectRuns.size());
    ASSERT_EQ(9u, g_vScrEffectWorkRuns.size());
    EXPECT_EQ(8u, g_vCharaEffectsWork.size());
    EXPECT_EQ(9u, g_vScrEffectsWork.size());
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(&g_Database.m_vCharaEffects[i], g_vCharaEffectRuns[i].m_lpEffect) << i;
        EXPECT_EQ(&g_vCharaEffectsWork[i], g_vCharaEffectWorkRuns[i].m_lpEffect) << i;
    }
    EXPECT_EQ(&g_Database.m_vScrEffects[8], g_vScrEffectRuns[8].m_lpEffect);
    EXPECT_EQ(&g_vScrEffectsWork[8], g_vScrEffectWorkRuns[8].m_lpEffect);
}

TEST_F(cGameDatabaseTest, MissingFileStopsTheLoadThere)
{
    SaveEditorDatabase();
    DeleteFileA("data\\database\\Picture.dat");
    cBoxAnswerer answerer;
    EXPECT_FALSE(LoadGameDatabase());
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_EQ("data\\database\\Picture.dat の読み込みに失敗しました！", seen[0].strText);
    EXPECT_EQ("data\\database\\Picture.dat の読み込みに失敗しました！", LastLogLine());
    // The first seven were read; Picture.dat, Sound.dat and Bgm.dat keep the defaults.
    EXPECT_EQ((std::vector<size_t>{ 3, 4, 5, 6, 7, 8, 9, 2, 2, 2 }), Sizes(g_Database));
    EXPECT_EQ("", g_Database.m_vSounds[1].m_strName);
    EXPECT_TRUE(g_AnimePatternTable.empty()) << "no tables after a failure";
}

TEST_F(cGameDatabaseTest, NewerFileIsRefusedWithTheTwoLineMessage)
{
    SaveEditorDatabase();
    cByteBuilder b;
    b.I32(DATA_VERSION + 1).I32(0);
    ASSERT_TRUE(b.WriteTo("data\\database\\Anime.dat"));
    cBoxAnswerer answerer;
    EXPECT_FALSE(LoadGameDatabase());
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("data\\database\\Anime.dat の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
              seen[0].strText);
    EXPECT_EQ(3u, g_Database.m_vAnimeSets.size());
    EXPECT_EQ(2u, g_Database.m_vAnimes.size());
}

TEST_F(cGameDatabaseTest, DamagedFileFailsTheLoad)
{
    SaveEditorDatabase();
    std::vector<unsigned char> bytes = ReadWholeFile("data\\database\\Effect.dat");
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(WriteWholeFile("data\\database\\Effect.dat", bytes));
    cBoxAnswerer answerer;
    EXPECT_FALSE(LoadGameDatabase());
    ASSERT_EQ(1u, answerer.Seen().size());
    EXPECT_EQ("data\\database\\Effect.dat の読み込みに失敗しました！", answerer.Seen()[0].strText);
    EXPECT_EQ(2u, g_Database.m_vEffects.size()) << "a damaged list is not half taken";
}

void SetFrames(cEdAnime& anime, std::initializer_list<std::array<int, 3>> frames)
{
    anime.m_vFrames.clear();
    for (auto& f : frames) {
        cEdAnimeFrame frame;
        frame.m_nFrame = f[0];
        frame.m_nTime = f[1];
        frame.m_bRunCommand = f[2];
        anime.m_vFrames.push_back(frame);
    }
}

TEST_F(cGameDatabaseTest, AnimePatterns)
{
    g_Database.m_vAnimes.resize(6);
    SetFrames(g_Database.m_vAnimes[0], { { 10, 1, 0 }, { 11, 2, 1 }, { 12, 3, 0 } });
    SetFrames(g_Database.m_vAnimes[4], { { 10, 1, 0 }, { 11, 2, 1 }, { 12, 3, 0 } });
    SetFrames(g_Database.m_vAnimes[5], {});
    cAnimPatternTable table(9);
    BuildAnimePatternTable(table);
    ASSERT_EQ(6u, table.size());
    EXPECT_EQ((std::vector<ROW>{ { 10, 6, 0 }, { 11, 12, 1 }, { 12, 18, 1 }, { -4, 0, 0 } }), Rows(table[4]));
    EXPECT_EQ((std::vector<ROW>{ { 10, 0, 1 }, { 11, 0, 1 }, { 12, 0, 1 }, { -2, 0, 1 } }), Rows(table[0]));
    EXPECT_EQ((std::vector<ROW>{ { -4, 0, 0 } }), Rows(table[5]));
}

// The sequencer takes the game's tables whole and stops on their end marks.
TEST_F(cGameDatabaseTest, TheSequencerPlaysTheGameTables)
{
    g_Database.m_vAnimes.resize(3);
    SetFrames(g_Database.m_vAnimes[0], {});
    SetFrames(g_Database.m_vAnimes[1], { { 10, 1, 0 }, { 11, 2, 0 } });
    SetFrames(g_Database.m_vAnimes[2], {});
    cAnimPatternTable table;
    BuildAnimePatternTable(table);
    cAnimPattern anim;
    ASSERT_TRUE(anim.SetPatterns(table));
    ASSERT_TRUE(anim.Select(1, TRUE));
    std::vector<int> vGot;
    for (int i = 0; i < 22; i++) vGot.push_back(anim.Tick());
    std::vector<int> vExpect(5, 10);
    vExpect.resize(17, 11);
    vExpect.resize(22, ANIME_END_MARK);
    EXPECT_EQ(vExpect, vGot);
    ASSERT_TRUE(anim.Select(2, TRUE));
    EXPECT_EQ(ANIME_END_MARK, anim.Tick());
    ASSERT_TRUE(anim.Select(0, TRUE));
    EXPECT_EQ(cAnimPatternRow::RESTART, anim.Tick());
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cGameDatabaseTest, EffectPatterns)
{
    g_Database.m_vEffects.resize(3);
    for (int i : { 0, 2 }) {
        g_Database.m_vEffects[i].m_vFrames.resize(2);
        g_Database.m_vEffects[i].m_vFrames[0].m_nFrame = 4;
        g_Database.m_vEffects[i].m_vFrames[0].m_nTime = 5;
        g_Database.m_vEffects[i].m_vFrames[1].m_nFrame = 7;
        g_Database.m_vEffects[i].m_vFrames[1].m_nTime = 1;
    }
    g_Database.m_vEffects[1].m_vFrames.clear();
    cAnimPatternTable table;
    BuildEffectPatternTable(table);
    ASSERT_EQ(3u, table.size());
    EXPECT_EQ((std::vector<ROW>{ { 4, 0, 1 }, { 7, 0, 1 }, { -2, 0, 1 } }), Rows(table[0]));
    EXPECT_EQ((std::vector<ROW>{ { -4, 0, 0 } }), Rows(table[1]));
    EXPECT_EQ((std::vector<ROW>{ { 4, 30, 0 }, { 7, 6, 0 }, { -4, 0, 0 } }), Rows(table[2]));
}

TEST_F(cGameDatabaseTest, RunTablesDropSurplusEntries)
{
    g_vCharaEffectsWork = g_Database.m_vCharaEffects;
    cVector<cCharaEffectRun> a(5), b(1);
    BuildCharaEffectRunTables(a, b);
    ASSERT_EQ(2u, a.size());
    ASSERT_EQ(2u, b.size());
    EXPECT_EQ(1, a[1].m_nIndex);
    EXPECT_EQ(EFFECT_RUN_DATABASE, a[1].m_nSource);
    EXPECT_EQ(EFFECT_RUN_WORK_COPY, b[1].m_nSource);
    EXPECT_EQ(&g_vCharaEffectsWork[1], b[1].m_lpEffect);
}

} // namespace
