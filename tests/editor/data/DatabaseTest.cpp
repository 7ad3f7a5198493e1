#include "framework/Base.h"
#include "editor/data/Database.h"
#include "framework/Failure.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const SOUND_FILE = "data\\database\\Sound.dat";
const char* const PICTURE_FILE = "data\\database\\Picture.dat";

class cEdDatabaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\database", nullptr);
        for (const char* lpPath : g_DatabaseFileTable) {
            DeleteFileA(lpPath);
            RemoveDirectoryA(lpPath);
        }
    }
    void TearDown() override { ResetFrameworkState(); }

    // The ten files of a database whose every list is marked by its first name.
    void SaveMarked(const char* lpMark)
    {
        cEdDatabase db;
        MarkAll(db, lpMark);
        ASSERT_TRUE(db.SaveFiles(0));
    }
    static void MarkAll(cEdDatabase& db, const char* lpMark)
    {
        db.m_vAnimeSets[0].m_strName = lpMark;
        db.m_vAnimes[0].m_strName = lpMark;
        db.m_vBmpCharaExcs[0].m_strName = lpMark;
        db.m_vSwordTypes[0].m_strName = lpMark;
        db.m_vEffects[0].m_strName = lpMark;
        db.m_vCharaEffects[0].m_strName = lpMark;
        db.m_vScrEffects[0].m_strName = lpMark;
        db.m_vPictures[0].m_strName = lpMark;
        db.m_vSounds[0].m_strName = lpMark;
        db.m_vBgms[0].m_strName = lpMark;
    }
    static std::vector<std::string> Marks(cEdDatabase& db)
    {
        return { db.m_vAnimeSets[0].m_strName, db.m_vAnimes[0].m_strName, db.m_vBmpCharaExcs[0].m_strName,
                 db.m_vSwordTypes[0].m_strName, db.m_vEffects[0].m_strName, db.m_vCharaEffects[0].m_strName,
                 db.m_vScrEffects[0].m_strName, db.m_vPictures[0].m_strName, db.m_vSounds[0].m_strName,
                 db.m_vBgms[0].m_strName };
    }
};

TEST_F(cEdDatabaseTest, NewDatabaseDefaults)
{
    cEdDatabase db;
    EXPECT_EQ(1u, db.m_vAnimeSets.size());
    EXPECT_EQ(2u, db.m_vAnimes.size());
    EXPECT_EQ(2u, db.m_vBmpCharaExcs.size());
    EXPECT_EQ(1u, db.m_vSwordTypes.size());
    EXPECT_EQ(2u, db.m_vEffects.size());
    EXPECT_EQ(2u, db.m_vCharaEffects.size());
    EXPECT_EQ(2u, db.m_vScrEffects.size());
    EXPECT_EQ(2u, db.m_vPictures.size());
    EXPECT_EQ(2u, db.m_vSounds.size());
    EXPECT_EQ(2u, db.m_vBgms.size());
    EXPECT_EQ("なし", db.m_vAnimes[0].m_strName);
    EXPECT_EQ("アクションA", db.m_vAnimes[1].m_strName);
    EXPECT_EQ(4u, db.m_vAnimeSets[0].m_vAnimes.size()) << "entries are their class's defaults";
    EXPECT_EQ(100, db.m_vBgms[1].m_nVolume);

    db.m_vSounds.resize(9);
    db.SetDefaults();
    EXPECT_EQ(2u, db.m_vSounds.size());
    EXPECT_EQ("", db.m_vSounds[0].m_strName);
}

TEST_F(cEdDatabaseTest, EmptyListFileAndCountsOfZeroOrLess)
{
    cVector<cEdSound> empty;
    ASSERT_TRUE(SaveListFile(empty, SOUND_FILE));
    const std::vector<unsigned char> expect = { 0xC2, 0x03, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(expect, ReadWholeFile(SOUND_FILE));

    for (int nCount : { 0, -1 }) {
        cByteBuilder b;
        b.I32(962).I32(nCount);
        ASSERT_TRUE(b.WriteTo(SOUND_FILE));
        cVector<cEdSound> v(3);
        v[2].m_strName = "kept";
        EXPECT_TRUE(LoadListFile(v, SOUND_FILE)) << nCount;
        ASSERT_EQ(3u, v.size()) << nCount;
        EXPECT_EQ("kept", v[2].m_strName) << nCount;
    }
}

TEST_F(cEdDatabaseTest, ListFileLayoutAndMerge)
{
    cVector<cEdPicture> v(2);
    v[1].m_strPath = "p.bmp";
    ASSERT_TRUE(SaveListFile(v, PICTURE_FILE));
    cByteBuilder expect;
    expect.I32(962).I32(2);
    expect.Fields(1).I32(0).Strings(2).Str("").Str("");
    expect.Fields(1).I32(0).Strings(2).Str("").Str("p.bmp");
    EXPECT_EQ(expect.Data(), ReadWholeFile(PICTURE_FILE));

    // A longer list is cut to the file's count; fields the file's version lacks keep their values.
    cByteBuilder old;
    old.I32(150).I32(1).Fields(0).Strings(2).Str("a").Str("a.bmp");
    ASSERT_TRUE(old.WriteTo(PICTURE_FILE));
    cVector<cEdPicture> w(4);
    w[0].m_bSameAsFile = TRUE;
    ASSERT_TRUE(LoadListFile(w, PICTURE_FILE));
    ASSERT_EQ(1u, w.size());
    EXPECT_EQ("a.bmp", w[0].m_strPath);
    EXPECT_EQ(0, w[0].m_bSameAsFile) << "cleared by the upgrade of files before 153";
}

TEST_F(cEdDatabaseTest, DamagedListFileLeavesTheListAsItWas)
{
    struct CASE { const char* lpName; cByteBuilder bytes; };
    std::vector<CASE> cases;
    { cByteBuilder b; b.I32(962).I32(0x7FFFFFFF); cases.push_back({ "huge count", b }); }
    { cByteBuilder b; b.I32(962).I32(2).Fields(1).I32(0).Strings(2).Str("x").Str(""); cases.push_back({ "short", b }); }
    { cByteBuilder b; b.I32(962).I32(1).Fields(1).I32(0).Strings(2).Str("x"); cases.push_back({ "cut", b }); }
    for (auto& c : cases) {
        ASSERT_TRUE(c.bytes.WriteTo(SOUND_FILE));
        cVector<cEdSound> v(3);
        v[0].m_strName = "old";
        EXPECT_FALSE(LoadListFile(v, SOUND_FILE)) << c.lpName;
        ASSERT_EQ(3u, v.size()) << c.lpName;
        EXPECT_EQ("old", v[0].m_strName) << c.lpName;
        EXPECT_FALSE(g_bFatalError) << c.lpName;
    }
}

TEST_F(cEdDatabaseTest, LoadReadsAllTenAndResetsTheNoneEffects)
{
    cEdDatabase src;
    MarkAll(src, "saved");
    src.m_vSounds.resize(5);
    src.m_vSounds[4].m_strPath = "wave\\e.wav";
    src.m_vSwordTypes[0].m_vPositions.resize(3);
    ASSERT_TRUE(src.SaveFiles(0));
    // A no-effect entry stored with another kind.
    cVector<cEdCharaEffect> chara(1);
    chara[0].m_nKind = 3;
    ASSERT_TRUE(SaveListFile(chara, "data\\database\\CharaEffect.dat"));
    cVector<cEdScrEffect> scr(2);
    scr[0].m_nKind = 5;
    scr[1].m_nKind = 5;
    ASSERT_TRUE(SaveListFile(scr, "data\\database\\ScrEffect.dat"));

    cBoxAnswerer answerer;
    cEdDatabase db;
    EXPECT_TRUE(db.LoadFiles());
    EXPECT_EQ(0u, answerer.Count());
    std::vector<std::string> marks = Marks(db);
    marks[DBLIST_CHARAEFFECT] = marks[DBLIST_SCREFFECT] = "saved";
    EXPECT_EQ(std::vector<std::string>(10, "saved"), marks);
    ASSERT_EQ(5u, db.m_vSounds.size());
    EXPECT_EQ("wave\\e.wav", db.m_vSounds[4].m_strPath);
    EXPECT_EQ(3u, db.m_vSwordTypes[0].m_vPositions.size());
    ASSERT_EQ(1u, db.m_vCharaEffects.size());
    EXPECT_EQ(0, db.m_vCharaEffects[0].m_nKind);
    EXPECT_EQ(0, db.m_vScrEffects[0].m_nKind);
    EXPECT_EQ(5, db.m_vScrEffects[1].m_nKind);
}

TEST_F(cEdDatabaseTest, MissingFileStopsTheLoadAndNamesIt)
{
    SaveMarked("saved");
    ASSERT_TRUE(DeleteFileA(SOUND_FILE));
    cBoxAnswerer answerer;
    cEdDatabase db;
    MarkAll(db, "before");
    EXPECT_FALSE(db.LoadFiles());
    std::vector<std::string> expect(8, "saved");
    expect.push_back("before");
    expect.push_back("before");
    EXPECT_EQ(expect, Marks(db));
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_EQ("data\\database\\Sound.dat の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。",
              seen[0].strText);
}

TEST_F(cEdDatabaseTest, NewerOrDamagedFileStopsTheLoad)
{
    struct CASE { const char* lpFile; cByteBuilder bytes; const char* lpText; };
    std::vector<CASE> cases;
    {
        cByteBuilder b;
        b.I32(963).I32(0);
        cases.push_back({ "data\\database\\Effect.dat", b,
                          "data\\database\\Effect.dat の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。" });
    }
    {
        cByteBuilder b;
        b.I32(962).I32(0x40000000);
        cases.push_back({ "data\\database\\Anime.dat", b,
                          "data\\database\\Anime.dat の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。" });
    }
    for (auto& c : cases) {
        SaveMarked("saved");
        ASSERT_TRUE(c.bytes.WriteTo(c.lpFile));
        cBoxAnswerer answerer;
        cEdDatabase db;
        EXPECT_FALSE(db.LoadFiles()) << c.lpFile;
        std::vector<BOXSEEN> seen = answerer.Seen();
        ASSERT_EQ(1u, seen.size()) << c.lpFile;
        EXPECT_EQ(c.lpText, seen[0].strText);
        EXPECT_FALSE(g_bFatalError);
    }
}

TEST_F(cEdDatabaseTest, OldSwordTypeFilesAreCutTo128)
{
    struct CASE { int nVersion; size_t nCount; size_t nExpect; };
    const CASE cases[] = { { 827, 130, 128 }, { 828, 130, 130 }, { 827, 128, 128 }, { 962, 130, 130 } };
    for (const CASE& c : cases) {
        SaveMarked("saved");
        cVector<cEdSwordType> v(c.nCount);
        SetDataVersion(c.nVersion, 0);
        ASSERT_TRUE(SaveListFile(v, "data\\database\\SwordType.dat"));
        SetDataVersion(DATA_VERSION, 0);
        cBoxAnswerer answerer;
        cEdDatabase db;
        EXPECT_TRUE(db.LoadFiles()) << c.nVersion;
        EXPECT_EQ(c.nExpect, db.m_vSwordTypes.size()) << c.nVersion << " " << c.nCount;
    }
}

TEST_F(cEdDatabaseTest, UpgradeRewritesOnlyOlderExistingFiles)
{
    SaveMarked("saved");
    DeleteFileA(SOUND_FILE);
    cVector<cEdPicture> pics(1);
    pics[0].m_strName = "old";
    SetDataVersion(900, 0);
    ASSERT_TRUE(SaveListFile(pics, PICTURE_FILE));
    SetDataVersion(DATA_VERSION, 0);
    std::vector<std::vector<unsigned char>> before;
    for (const char* lpPath : g_DatabaseFileTable) before.push_back(ReadWholeFile(lpPath));

    cEdDatabase db;
    MarkAll(db, "memory");
    EXPECT_TRUE(db.SaveFiles(1));
    EXPECT_FALSE(FileExists(SOUND_FILE)) << "an upgrade creates no file";
    for (int i = 0; i < DBLIST_COUNT; i++) {
        if (i != DBLIST_PICTURE && i != DBLIST_SOUND) {
            EXPECT_EQ(before[i], ReadWholeFile(g_DatabaseFileTable[i])) << g_DatabaseFileTable[i];
        }
    }
    cVector<cEdPicture> back;
    ASSERT_TRUE(LoadListFile(back, PICTURE_FILE));
    EXPECT_EQ(962, g_nFileVersion);
    EXPECT_EQ("memory", back[0].m_strName);

    // Everything current: nothing is written.
    MarkAll(db, "again");
    EXPECT_TRUE(db.SaveFiles(1));
    for (int i = 0; i < DBLIST_COUNT; i++) {
        if (i != DBLIST_PICTURE && i != DBLIST_SOUND) {
            EXPECT_EQ(before[i], ReadWholeFile(g_DatabaseFileTable[i])) << g_DatabaseFileTable[i];
        }
    }
}

TEST_F(cEdDatabaseTest, SaveResetsNoneEffectsAndWritesEveryList)
{
    cEdDatabase db;
    db.m_vCharaEffects[0].m_nKind = 7;
    db.m_vScrEffects[0].m_nKind = 2;
    ASSERT_TRUE(db.SaveFiles(0));
    EXPECT_EQ(0, db.m_vCharaEffects[0].m_nKind);
    EXPECT_EQ(0, db.m_vScrEffects[0].m_nKind);
    for (const char* lpPath : g_DatabaseFileTable) {
        EXPECT_TRUE(FileExists(lpPath)) << lpPath;
    }
}

TEST_F(cEdDatabaseTest, FailedListIsReportedAndOthersAreWritten)
{
    SaveMarked("saved");
    std::vector<unsigned char> oldSound = ReadWholeFile(SOUND_FILE);
    // A folder where the picture file should be: it cannot be replaced.
    ASSERT_TRUE(DeleteFileA(PICTURE_FILE));
    ASSERT_TRUE(CreateDirectoryA(PICTURE_FILE, nullptr));

    cBoxAnswerer answerer;
    cEdDatabase db;
    MarkAll(db, "new");
    EXPECT_FALSE(db.SaveFiles(0));
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("data\\database\\Picture.dat"));
    EXPECT_EQ(std::string::npos, seen[0].strText.find("Sound.dat"));
    EXPECT_NE(oldSound, ReadWholeFile(SOUND_FILE)) << "the lists after the failed one are written";
    EXPECT_FALSE(FileExists("data\\database\\Picture.dat.temp"));
    RemoveDirectoryA(PICTURE_FILE);
}

TEST_F(cEdDatabaseTest, NothingIsWrittenAfterAnInternalError)
{
    SaveMarked("saved");
    std::vector<unsigned char> oldSound = ReadWholeFile(SOUND_FILE);
    ASSERT_TRUE(DeleteFileA(PICTURE_FILE));
    g_bFatalError = TRUE;
    cBoxAnswerer answerer;
    cEdDatabase db;
    EXPECT_FALSE(db.SaveFiles(0));
    EXPECT_FALSE(db.SaveFiles(1));
    EXPECT_EQ(0u, answerer.Count());
    EXPECT_EQ(oldSound, ReadWholeFile(SOUND_FILE));
    EXPECT_FALSE(FileExists(PICTURE_FILE));
}

} // namespace
